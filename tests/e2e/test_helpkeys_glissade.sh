#!/usr/bin/env bash
# Every key Glissade's help names, pressed in the real program: Enter is
# Go, F1 opens the help, F7 the statistics, F8 asks for a new game, Esc and
# F9 ask to leave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/help_keys.sh"
E2E_LIMIT=540
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Glissade\Config'
start_in "$GAME_KEY" e Glissade
wait_yellow 300 200 500 235

# ---- Enter is Go: the board is dealt ------------------------------------------
# shellcheck disable=SC2086
ACT_TRIES=8 acts enter-goes 0.05 $FULL Return >/dev/null
wait_still dealt 40 >/dev/null

# ---- F8 asks for a new game, F9 asks to leave ------------------------------------
asks f8-asks F8 >/dev/null
asks f9-asks F9 >/dev/null
[ "$(window_title)" = Glissade ] || fail "quit No left the game"

# ---- F7 the statistics, F1 the help; Esc asks to leave ----------------------------
pages_and_quit Glissade F7
exit 0
