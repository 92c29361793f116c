#!/usr/bin/env bash
# Every key Crevasse's help names, pressed in the real program: Enter
# starts, each of L to P chooses its column (a chosen column then takes the
# clicked die), F6 takes the die back, F8 asks for a new game, F7 opens the
# statistics, F1 the help, Esc asks to leave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/help_keys.sh"
E2E_LIMIT=540
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Crevasse\Config'
start_in "$GAME_KEY" d Crevasse
# The about card's dice are yellow too: the card must be gone.
wait_yellow 342 208 440 236 300 150 500 340 0.02
BOARD="226 284 574 536"
# Column k's lowest place: x 310 + 45 k, y 513.
cell() { echo "$((290 + 45 * $1)) 493 $((330 + 45 * $1)) 533"; }

# ---- Enter starts: the reserve shows and the opening die drops ------------------
empty=$(shot empty-board)
ACT_TRIES=8 acts enter-starts 0.05 230 150 590 270 Return >/dev/null
# shellcheck disable=SC2086
at_rest opening $BOARD
opened=$(shot opened)
opening=-1
for k in 0 1 2 3 4; do
  # shellcheck disable=SC2046
  d=$(region_diff "$empty" "$opened" $(cell $k))
  at_least "$d" 0.2 && opening=$k
done
[ $opening -ge 0 ] || fail "the opening die is not in a column's lowest place"
# A column two or more away from it: the next die has no neighbour.
safe=$((opening <= 2 ? 4 : 0))
log "the opening die stands in column $opening; the next goes to $safe"

# ---- L to P: each presses its column button; the safe one last -------------------
keys=(l m n o p)
for k in 0 1 2 3 4; do
  [ $k = $safe ] && continue
  acts "column-${keys[$k]}" 0.01 290 300 510 340 "${keys[$k]}" >/dev/null
done
acts "column-${keys[$safe]}" 0.01 290 300 510 340 "${keys[$safe]}" >/dev/null

# ---- a click on a reserve die drops it into the chosen column ---------------------
dropped=0
for p in 0 1; do
  before=$(shot "before-drop-$p")
  click_logical $((252 + 42 * p)) 172
  for ((i = 0; i < 8; i++)); do
    sleep 0.5
    # shellcheck disable=SC2046
    d=$(region_diff "$before" "$(shot "drop-$p")" $(cell $safe))
    at_least "$d" 0.2 && { dropped=1; break; }
  done
  [ $dropped = 1 ] && break
done
[ $dropped = 1 ] || fail "no die dropped into the chosen column $safe ($d)"
# shellcheck disable=SC2086
at_rest drop $BOARD

# ---- F6 takes it back ----------------------------------------------------------
# shellcheck disable=SC2046
acts f6-undoes 0.2 $(cell $safe) F6 >/dev/null
# shellcheck disable=SC2086
at_rest undone $BOARD

# ---- F8 asks for a new game; F7 the statistics, F1 the help; Esc asks to leave
asks f8-asks F8 >/dev/null
pages_and_quit Crevasse F7
exit 0
