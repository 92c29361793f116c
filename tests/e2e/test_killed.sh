#!/usr/bin/env bash
# The program ended abruptly (wineserver -k) in the middle of a game, right
# after a game ended, and while the statistics scene was open: everything
# recorded before the kill is still there and sound.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/quadrille_play.sh"
# Three starts and a whole game.
E2E_LIMIT=500
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Quadrille\Config'
reg_set_dword Fullscreen 0

reg_string() { # name
  wine reg query "$GAME_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { print $3 }'
}

# Quadrille from a fresh start of the program, past its intro.
enter_quadrille() {
  open_menu
  focus_window Kestrova
  key a
  wait_title Quadrille 30 || fail "key A did not start Quadrille"
  read_client Quadrille
  wait_initials || fail "the initials box did not appear"
}

kill_program() { # what
  local pid
  log "killing the program: $1"
  wineserver -k 2>/dev/null
  for pid in "${GAME_PIDS[@]}"; do
    wait_exit "$pid" 20 >/dev/null
  done
  GAME_PIDS=()
}

# Every statistic of one finished game by ABC: name=value pairs in order.
stats_line() {
  local name out=""
  for name in ABCGamesStarted GamesStartedAll ABCGamesFinished GamesFinishedAll BestScore TS1All LS1All ABCTS1 \
    AverageScoreAll; do
    out+="$name=$(reg_get_dword "$name" "$GAME_KEY") "
  done
  echo "$out TSI1All=$(reg_string TSI1All) Initials=$(reg_string Initials)"
}

# ---- in the middle of a game: its start is counted, nothing finished -----------
enter_quadrille
key BackSpace BackSpace BackSpace a b c
roll
score_cell 112 60 sixes
kill_program "after the first row"
[ "$(reg_get_dword ABCGamesStarted "$GAME_KEY")" = 1 ] || fail "the started game was lost"
[ "$(reg_get_dword GamesStartedAll "$GAME_KEY")" = 1 ] || fail "GamesStartedAll was lost"
[ "$(reg_get_dword GamesFinishedAll "$GAME_KEY")" = none ] || fail "a game killed half-way counts as finished"
[ "$(reg_string Initials)" = ABC ] || fail "the initials typed before the kill were lost"

# ---- right after a game ends ------------------------------------------------------
enter_quadrille
play_quadrille_game
kill_program "right after the game ended"
after_game=$(stats_line)
log "after the kill: $after_game"
case "$after_game" in
*"ABCGamesStarted=2 GamesStartedAll=2 ABCGamesFinished=1 GamesFinishedAll=1 "*) ;;
*) fail "the counts of the ended game are not sound: $after_game" ;;
esac
top=$(reg_get_dword TS1All "$GAME_KEY")
[ "$top" -gt 0 ] || fail "the ended game's score was lost"
for name in BestScore LS1All ABCTS1 AverageScoreAll; do
  [ "$(reg_get_dword "$name" "$GAME_KEY")" = "$top" ] || fail "$name disagrees with the recorded score $top"
done
[ "$(reg_string TSI1All)" = ABC ] || fail "the top-ten entry's initials were lost"

# ---- while the statistics scene is open ------------------------------------------
enter_quadrille
key 0
sleep 3
shot stats-open >/dev/null
kill_program "with the statistics open"
[ "$(stats_line)" = "$after_game" ] || fail "the statistics changed: $(stats_line)"
exit 0
