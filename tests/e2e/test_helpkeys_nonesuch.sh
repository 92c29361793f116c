#!/usr/bin/env bash
# Every key and button Nonesuch's help names, pressed in the real program:
# Enter throws, Score drops the row into the grid, F6 takes it back, F7
# opens the statistics, F8 asks for a new game, F1 opens the help, Esc
# asks to leave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/help_keys.sh"
E2E_LIMIT=540
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Nonesuch\Config'
start_in "$GAME_KEY" b Nonesuch
wait_yellow 330 240 470 280

SLOT="275 100 525 200"
ROW_CELL="30 444 195 488"
# ---- Enter throws; Score drops the row; F6 takes it back ----------------------
# shellcheck disable=SC2086
ACT_TRIES=8 acts enter-throws 0.01 $SLOT Return >/dev/null
# shellcheck disable=SC2086
at_rest row $SLOT
# Score is offered once the row has landed; a click before that is refused.
# shellcheck disable=SC2086
clicks score 0.05 $ROW_CELL 556 99 >/dev/null
# The cell counts its score up first.
# shellcheck disable=SC2086
at_rest row-cell $ROW_CELL
# shellcheck disable=SC2086
acts f6-undoes 0.05 $ROW_CELL F6 >/dev/null

# ---- F8 asks for a new game; F7 the statistics, F1 the help; Esc asks to leave
asks f8-asks F8 >/dev/null
pages_and_quit Nonesuch F7
exit 0
