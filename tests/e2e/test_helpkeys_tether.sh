#!/usr/bin/env bash
# Every key Tether's help names, pressed in the real program: Start;
# Insert makes the other end lead; each arrow key and 4, 8, 6 and 2 on the
# number pad move the lead a cell; F3 is Next, F5 Previous; F6 is Restart
# (an unsolved level asks first); F1 opens the help; Esc asks to leave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/help_keys.sh"
E2E_LIMIT=540
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Snarl\Config'
reg_set_dword UseRingMode 0 "$GAME_KEY"
start_in "$GAME_KEY" f Snarl
wait_yellow 70 465 250 495
PLAY="330 70 770 466"

# Eight moves of level 1's chain, led by end B (after Insert), that the
# rules allow one after the other without solving the level: each
# direction once by its arrow key and once on the number pad.
mapfile -t MOVES < <(python3 - "$E2E_ROOT/tools/assets" <<'PY'
import itertools, sys
sys.path.insert(0, sys.argv[1])
import make_data as m
level = m.chain_levels()[0]
arrow = {(-1, 0): 'Up', (0, 1): 'Right', (1, 0): 'Down', (0, -1): 'Left'}
pad = {(-1, 0): 'KP_8', (0, 1): 'KP_6', (1, 0): 'KP_2', (0, -1): 'KP_4'}
for order in itertools.permutations(list(arrow) * 2):
    model = m.ChainModel(level['start_cells'], m.CHAIN['play_rows'], m.CHAIN['play_cols'])
    model.lead_a = False
    if all(model.move(d) and not model.solved(level['path'], level['codes']) for d in order):
        seen = set()
        for d in order:
            print((pad if d in seen else arrow)[d])
            seen.add(d)
        break
PY
)
[ ${#MOVES[@]} = 8 ] || fail "no eight free moves found for level 1"
log "moves: ${MOVES[*]}"

# ---- Start shows the chain; Insert makes end B lead -----------------------------
# shellcheck disable=SC2086
ACT_TRIES=8 acts start 0.01 $PLAY Return >/dev/null
first=$(wait_still level-1 30)
# shellcheck disable=SC2086
acts insert-switches 0.001 $PLAY Insert >/dev/null

# ---- the arrow keys and the number pad move the lead ------------------------------
# Number pad keys give their digits with Num Lock on.
xdotool key Num_Lock
for k in "${MOVES[@]}"; do
  # shellcheck disable=SC2086
  acts "move-$k" 0.003 $PLAY "$k" >/dev/null
  # shellcheck disable=SC2086
  at_rest "moved-$k" $PLAY
done
xdotool key Num_Lock

# ---- F3 is Next, F5 Previous -------------------------------------------------------
wait_still moved 30 >/dev/null
# shellcheck disable=SC2086
acts f3-next 0.01 $FULL F3 >/dev/null
wait_still level-2 30 >/dev/null
# shellcheck disable=SC2086
acts f5-previous 0.01 $FULL F5 >/dev/null
again=$(wait_still level-1-again 30)
# shellcheck disable=SC2046
d=$(pixels diff "$first" "$again" $(client_area) 24)
at_least 0.01 "$d" || fail "Previous did not bring level 1 back at its start ($d)"

# ---- F6 is Restart: the moved level asks first ------------------------------------
# The new start leads with end A again.
# shellcheck disable=SC2086
acts insert-again 0.001 $PLAY Insert >/dev/null
# shellcheck disable=SC2086
acts move-again 0.003 $PLAY "${MOVES[0]}" >/dev/null
asks f6-restart-asks F6 >/dev/null

# ---- F1 the help; Esc asks to leave ----------------------------------------------
WINDOW_TITLE=Snarl pages_and_quit Tether
exit 0
