#!/usr/bin/env bash
# Every key and button Snarl's help names, pressed in the real program:
# Start, Next by F3, Previous by its button (it has no key), Restart by F6
# (an unsolved level asks first), F1 opens the help, Esc asks to leave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/help_keys.sh"
E2E_LIMIT=540
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Snarl\Config'
reg_set_dword UseRingMode 1 "$GAME_KEY"
start_in "$GAME_KEY" f Snarl
# The about card's dice are yellow too: the card must be gone.
wait_yellow 300 190 500 230 290 335 330 360 0.1

# ---- Start lays out the boards --------------------------------------------------
# shellcheck disable=SC2086
ACT_TRIES=8 acts start 0.05 $FULL Return >/dev/null
first=$(wait_still level-1 30)

# ---- F3 is Next; the Previous button goes back ---------------------------------
# shellcheck disable=SC2086
acts f3-next 0.01 $FULL F3 >/dev/null
wait_still level-2 30 >/dev/null
# shellcheck disable=SC2086
clicks previous-button 0.01 $FULL 311 477 >/dev/null
again=$(wait_still level-1-again 30)
# shellcheck disable=SC2046
d=$(pixels diff "$first" "$again" $(client_area) 24)
at_least 0.01 "$d" || fail "Previous did not go back to level 1 ($d)"

# ---- F6 is Restart: the unsolved level asks first --------------------------------
asks f6-restart-asks F6 >/dev/null

# ---- F1 the help; Esc asks to leave ----------------------------------------------
pages_and_quit Snarl
exit 0
