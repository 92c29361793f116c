#!/usr/bin/env bash
# Values left in the registry by older or other programs: wrong types, out
# of range, oversized texts. Quadrille opens and plays with them as
# defaults, and the values it writes afterwards are sound.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quadrille_play.sh"
E2E_LIMIT=400
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Quadrille\Config'
reg_set_dword Fullscreen 0

reg_add() { # key name type data
  wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1 || fail "reg add $2"
}
reg_string() { # name
  wine reg query "$GAME_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { print $3 }'
}
long=$(printf 'X%.0s' $(seq 1 300))

# The program's own options: a text for a number, numbers out of range.
reg_add "$CONFIG_KEY" Music REG_SZ loud
reg_add "$CONFIG_KEY" SFX REG_DWORD 4294967246 # -50
reg_add "$CONFIG_KEY" ShowHints REG_DWORD 77
reg_add "$CONFIG_KEY" Players REG_BINARY 0102
reg_add "$CONFIG_KEY" Initials REG_SZ "$long"
# Quadrille's statistics and lists.
reg_add "$GAME_KEY" ABCGamesStarted REG_SZ many
reg_add "$GAME_KEY" GamesStartedAll REG_DWORD 4294967295 # -1
reg_add "$GAME_KEY" GamesFinishedAll REG_BINARY 0badf00d
reg_add "$GAME_KEY" AverageScoreAll REG_SZ "$long"
reg_add "$GAME_KEY" BestScore REG_SZ best
reg_add "$GAME_KEY" TS1All REG_DWORD 4294967291 # -5
reg_add "$GAME_KEY" TSI1All REG_SZ "$long"
reg_add "$GAME_KEY" TS11All REG_DWORD 5
reg_add "$GAME_KEY" ShowColMarkers REG_SZ yes
reg_add "$GAME_KEY" Initials REG_DWORD 7

open_menu
focus_window Kestrova
key a
wait_title Quadrille 30 || fail "key A did not start Quadrille with the bad values"
read_client Quadrille
wait_initials || fail "the initials box did not appear"
shot table >/dev/null
key BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace a b c
play_quadrille_game
sleep 2
shot game-over >/dev/null

top=$(reg_get_dword TS1All "$GAME_KEY")
log "written: started $(reg_get_dword ABCGamesStarted "$GAME_KEY")/$(reg_get_dword GamesStartedAll "$GAME_KEY")," \
  "finished $(reg_get_dword GamesFinishedAll "$GAME_KEY"), top $top, best $(reg_get_dword BestScore "$GAME_KEY")," \
  "average $(reg_get_dword AverageScoreAll "$GAME_KEY"), initials $(reg_string TSI1All)"
[ "$(reg_get_dword ABCGamesStarted "$GAME_KEY")" = 1 ] || fail "a text counter did not restart at 1"
[ "$(reg_get_dword GamesStartedAll "$GAME_KEY")" = 1 ] || fail "a negative counter did not count as 0"
[ "$(reg_get_dword GamesFinishedAll "$GAME_KEY")" = 1 ] || fail "a binary counter did not count as 0"
[ "$top" -gt 0 ] || fail "the game's score did not take the top of the list"
[ "$(reg_get_dword BestScore "$GAME_KEY")" = "$top" ] || fail "the best score is not the game's"
[ "$(reg_get_dword AverageScoreAll "$GAME_KEY")" = "$top" ] || fail "the average is not the game's score"
[ "$(reg_string TSI1All)" = ABC ] || fail "the top entry's initials are not ABC"
[ "$(reg_get_dword TS11All "$GAME_KEY")" = 5 ] || fail "a value past the list's end was touched"
[ "$(reg_string Initials)" = ABC ] || fail "the typed initials were not saved"

quit_to_menu
key Escape
expect_exit 0
exit 0
