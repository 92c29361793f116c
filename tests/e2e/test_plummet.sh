#!/usr/bin/env bash
# A game of Plummet as a player plays it: entered by key C, initials typed,
# the deal and a tray row rolled, an end die dragged onto a column whose end
# is one higher; the quit dialog No, then Yes, which records the game left at
# 390; the registry read back. (tests/e2e/test_plummet_scenes.sh opens the
# child scenes.)
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Plummet\Config'
reg_set_dword Fullscreen 0

column_x() { echo $((194 + 82 * $1)); }

# The faces of dice at rest, read from a shot by their ivory pips on the
# 3 x 3 grid of a face (9.6 px apart); prints one face per die.
read_faces() { # shot y x...
  local file=$1 y=$2
  shift 2
  python3 - "$file" "$y" "$CLIENT_X" "$CLIENT_Y" "${RUN_ORIGIN_X:-$ORIGIN_X}" "${RUN_ORIGIN_Y:-$ORIGIN_Y}" "$@" <<'EOF'
import subprocess
import sys
file, y, cx, cy, ox, oy = sys.argv[1], int(sys.argv[2]), *map(int, sys.argv[3:7])
xs = [int(a) for a in sys.argv[7:]]
size = subprocess.run(['identify', '-format', '%w %h', file], check=True, capture_output=True).stdout.split()
w = int(size[0])
data = subprocess.run(['convert', file, '-depth', '8', 'rgb:-'], check=True, capture_output=True).stdout
def bright(x, y):
    i = (y * w + x) * 3
    r, g, b = data[i], data[i + 1], data[i + 2]
    return r > 200 and g > 190 and b > 170
spots = [(-1, -1), (1, -1), (-1, 0), (0, 0), (1, 0), (-1, 1), (1, 1)]
for x in xs:
    sx, sy = cx + x - ox, cy + y - oy
    print(sum(1 for dx, dy in spots if bright(sx + round(dx * 9.6), sy + round(dy * 9.6))))
EOF
}

# ---- enter by key C; the about picture, then the initials box ----------------------
open_menu
menu=$MENU_SHOT
focus_window Kestrova
key c
wait_title Plummet 30 || fail "key C did not start Plummet"
read_client Plummet
sleep 2
shot intro >/dev/null
wait_initials() {
  local i f k
  for ((i = 0; i < 80; i++)); do
    f=$(shot table)
    k=$(pixels share "$f" "$(screen_x 290)" "$(screen_y 280)" "$(screen_x 480)" "$(screen_y 315)" 255 255 0 80)
    at_least "$k" 0.004 && return 0
    sleep 0.5
  done
  return 1
}
wait_initials || fail "the initials box did not appear"
table=$SHOTS/table.png
changed "$menu" "$table" 0.3 "the game table is not shown"
key BackSpace BackSpace BackSpace a b c
shot initials >/dev/null

# ---- Roll: the deal, then a tray row ---------------------------------------------
key Return
dealt=$(wait_still dealt 30)
[ "$(reg_get_dword ABCGamesStartedA "$GAME_KEY")" = 1 ] || fail "the deal did not count the game under A"
[ "$(reg_get_dword GamesStartedAllA "$GAME_KEY")" = 1 ] || fail "GamesStartedAllA is not 1"
xs=()
for c in 0 1 2 3 4 5; do xs+=("$(column_x $c)"); done
row=0
move=""
while [ -z "$move" ] && [ $row -lt 3 ]; do
  key Return
  row=$((row + 1))
  at_rest=$(wait_still "tray-row-$row" 30)
  y=$((214 + 40 * row))
  mapfile -t faces < <(read_faces "$at_rest" $y "${xs[@]}")
  log "row $row ends: ${faces[*]}"
  for f in "${faces[@]}"; do
    [ "$f" -ge 1 ] && [ "$f" -le 6 ] || fail "an end die's face did not read ($f)"
  done
  for from in 0 1 2 3 4 5; do
    for to in 0 1 2 3 4 5; do
      if [ -z "$move" ] && [ "${faces[$to]}" = $((faces[from] + 1)) ]; then
        move="$from $to"
      fi
    done
  done
done
[ -n "$move" ] || fail "no end die fits on another column"
read -r from to <<<"$move"
log "moving the ${faces[$from]} of column $from onto the ${faces[$to]} of column $to"

# ---- drag the end die onto the column one higher -----------------------------------
drag_logical "$(column_x "$from")" "$y" "$(column_x "$to")" $((y + 40))
moved=$(wait_still moved 30)
d=$(pixels diff "$at_rest" "$moved" "$(screen_x $(($(column_x "$to") - 18)))" "$(screen_y $((y + 22)))" \
  "$(screen_x $(($(column_x "$to") + 18)))" "$(screen_y $((y + 58)))" 24)
at_least "$d" 0.3 || fail "no die arrived below column $to's end ($d)"
mapfile -t landed < <(read_faces "$moved" $((y + 40)) "$(column_x "$to")")
[ "${landed[0]}" = "${faces[$from]}" ] || fail "column $to ends in a ${landed[0]}, not the ${faces[$from]} dragged"
# The score lost 10: its number changed.
d=$(pixels diff "$at_rest" "$moved" "$(screen_x 345)" "$(screen_y 38)" "$(screen_x 425)" "$(screen_y 64)" 24)
at_least "$d" 0.02 || fail "the score did not change ($d)"

# ---- quit: No stays, Yes records the game left at 390 --------------------------------
key Escape
wait_still quit-dialog 30 >/dev/null
key n
wait_still after-quit-no 30 >/dev/null
[ "$(window_title)" = Plummet ] || fail "quit No left the game"
[ "$(reg_get_dword GamesFinishedAllA "$GAME_KEY")" = none ] || fail "quit No recorded the game"
quit_to_menu quit-dialog-again
wait_still menu-again 30 >/dev/null
wine reg query "$GAME_KEY" 2>/dev/null | tr -d '\r' >"$SHOTS/registry.txt"
log "registry: $(grep -c REG_ "$SHOTS/registry.txt") values"
for name in ABCGamesFinishedA GamesFinishedAllA; do
  [ "$(reg_get_dword $name "$GAME_KEY")" = 1 ] || fail "$name is not 1"
done
for name in LS1AllA ABCLS1A TS1AllA BestScoreA; do
  [ "$(reg_get_dword $name "$GAME_KEY")" = 390 ] || fail "$name is not the 390 left"
done
[ "$(reg_get_dword GamesWonAllA "$GAME_KEY")" = none ] || fail "a lost game counted as won"
grep -q 'GamesStartedAll ' "$SHOTS/registry.txt" && fail "a statistics name without its letter"
key Escape
expect_exit 0
exit 0
