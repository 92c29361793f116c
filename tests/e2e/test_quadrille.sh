#!/usr/bin/env bash
# A game of Quadrille as a player plays it: entered by key A, initials
# typed, five rows rolled (a die held) and scored, a line chosen, the lines
# scored by clicks with one undo; the game's statistics in the registry;
# the quit dialog No, then Yes back to the menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quadrille_play.sh"
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Quadrille\Config'
reg_set_dword Fullscreen 0
open_menu
menu=$MENU_SHOT

reg_string() { # name
  wine reg query "$GAME_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { print $3 }'
}

# ---- enter by key A; the intro, then the initials box -------------------------
focus_window Kestrova
key a
wait_title Quadrille 30 || fail "key A did not start Quadrille"
read_client Quadrille
shot intro >/dev/null
wait_initials || fail "the initials box did not appear"
table=$SHOTS/table.png
changed "$menu" "$table" 0.3 "the game table is not shown"
key BackSpace BackSpace BackSpace a b c
shot initials >/dev/null

# ---- the row half: roll, hold a die, roll again, score -----------------------
roll
shot row1-rolled >/dev/null
click_logical 300 173 # hold the first die
shot row1-held >/dev/null
roll
score_cell 112 60 sixes
[ "$(reg_get_dword ABCGamesStarted "$GAME_KEY")" = 1 ] || fail "the first roll did not count the game"
[ "$(reg_get_dword GamesStartedAll "$GAME_KEY")" = 1 ] || fail "GamesStartedAll is not 1"
for cell in "112 140 fives" "112 460 chance" "686 60 five-of-a-kind" "686 380 full-house"; do
  roll
  # shellcheck disable=SC2086
  score_cell $cell
done
shot line-half >/dev/null

# ---- the line half: choose a line, score, undo, score again -------------------
key 2
sleep 0.5
shot line-chosen >/dev/null
score_cell 112 220 fours
key u
sleep 1
undone=$(shot undone)
click_logical 112 220
sleep 1
for cell in "112 300 threes" "112 380 twos" "686 140 one-colour" "686 220 four-of-a-kind" \
  "686 300 straight" "686 460 two-pair"; do
  # shellcheck disable=SC2086
  score_cell $cell
done
sleep 2
shot game-over >/dev/null

finished=$(reg_get_dword ABCGamesFinished "$GAME_KEY")
all=$(reg_get_dword GamesFinishedAll "$GAME_KEY")
best=$(reg_get_dword BestScore "$GAME_KEY")
top=$(reg_get_dword TS1All "$GAME_KEY")
average=$(reg_get_dword AverageScoreAll "$GAME_KEY")
log "finished $finished/$all, best $best, top $top, average $average, initials $(reg_string TSI1All)"
[ "$finished" = 1 ] && [ "$all" = 1 ] || fail "the finished game was not counted once"
[ "$top" -gt 0 ] && [ "$best" = "$top" ] && [ "$average" = "$top" ] || fail "score lists and best score disagree"
[ "$(reg_string TSI1All)" = ABC ] || fail "the top-ten entry is not ABC's"
[ "$(reg_string Initials)" = ABC ] || fail "the typed initials were not saved"
[ "$(reg_get_dword LS1All "$GAME_KEY")" = "$top" ] || fail "the last-ten list lacks the game"

# ---- quit: No stays, Yes leaves for the menu -----------------------------------
key Escape
sleep 1
shot quit-dialog >/dev/null
key n
sleep 1
[ "$(window_title)" = Quadrille ] || fail "quit No left the game"
quit_to_menu
back=$(wait_still menu-again 30)
changed "$table" "$back" 0.3 "the menu is not shown again"

key Escape
expect_exit 0
exit 0
