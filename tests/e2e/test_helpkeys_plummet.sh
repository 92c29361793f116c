#!/usr/bin/env bash
# Every key Plummet's help names, pressed in the real program: Enter rolls,
# F8 asks for a new game, F7 opens the statistics, F1 the help, Esc asks to
# leave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/help_keys.sh"
E2E_LIMIT=540
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Plummet\Config'
start_in "$GAME_KEY" c Plummet
wait_yellow 290 280 480 315

# ---- Enter rolls: the houses deal into the columns -----------------------------
ACT_TRIES=8 acts enter-rolls 0.01 150 60 650 500 Return >/dev/null
at_rest deal 150 60 650 500

# ---- F8 asks for a new game; F7 the statistics, F1 the help; Esc asks to leave
asks f8-asks F8 >/dev/null
pages_and_quit Plummet F7
exit 0
