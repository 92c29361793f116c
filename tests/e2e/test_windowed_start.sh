#!/usr/bin/env bash
# Windowed start: the window and its client size, the menu's background on
# screen, the title picture going after the intro, Esc quitting with 0; a
# second start while one runs leaves at once with 0 and no second window.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

reg_set_dword Fullscreen 0
start_game
wait_window Kestrova 30 >/dev/null || fail "no window 'Kestrova'"
read_client Kestrova
log "client ${CLIENT_W}x${CLIENT_H} at ${CLIENT_X},${CLIENT_Y}"
[ "$CLIENT_W" = 794 ] && [ "$CLIENT_H" = 575 ] || fail "client area ${CLIENT_W}x${CLIENT_H}, not 794x575"
wait_drawn 30

# The title picture stands at (271, 118) during the intro. Shots every half
# second until the screen has not changed for 10 s (the intro is far
# shorter): the last is the menu as it stays.
title_x0=$(screen_x 300) title_y0=$(screen_y 125) title_x1=$(screen_x 500) title_y1=$(screen_y 170)
n=0
still=0
prev=""
while [ $still -lt 20 ]; do
  n=$((n + 1))
  [ $n -le 120 ] || fail "the screen never settled"
  cur=$(shot "$(printf 'intro-%03d' $n)")
  if [ -n "$prev" ]; then
    # shellcheck disable=SC2046
    d=$(pixels diff "$prev" "$cur" $(client_area) 24)
    if at_least 0.005 "$d"; then still=$((still + 1)); else still=0; fi
  fi
  prev=$cur
  sleep 0.5
done
final=$(shot menu)

# Whole client: the menu's background, not the clear colour (blue).
blue=$(pixels share "$final" "$CLIENT_X" "$CLIENT_Y" $((CLIENT_X + CLIENT_W)) $((CLIENT_Y + CLIENT_H)) 0 0 255 40)
log "share of blue in the client: $blue"
at_least 0.01 "$blue" || fail "the client shows the clear colour ($blue blue)"
black=$(pixels share "$final" "$CLIENT_X" "$CLIENT_Y" $((CLIENT_X + CLIENT_W)) $((CLIENT_Y + CLIENT_H)) 0 0 0 8)
at_least 0.5 "$black" || fail "the client is mostly black ($black): no background"

# Some earlier shot shows the title picture over the background.
seen_title=0
for f in "$SHOTS"/intro-*.png; do
  d=$(pixels diff "$f" "$final" "$title_x0" "$title_y0" "$title_x1" "$title_y1" 24)
  # The black of the fade differs everywhere; the title only in its area.
  whole=$(pixels diff "$f" "$final" $(client_area) 24)
  log "$(basename "$f"): title area differs by $d, the client by $whole"
  at_least "$d" 0.2 && at_least 0.3 "$whole" && seen_title=1
done
[ $seen_title = 1 ] || fail "no shot showed the title picture"

# A second copy leaves at once, silently, with 0.
first=$GAME_PID
start_game
second=$GAME_PID
wait_exit "$second" 20
rc=$?
[ $rc = 0 ] || fail "second start ended with $rc"
count=$(win_text Kestrova | wc -l)
[ "$count" = 1 ] || fail "$count windows named Kestrova"

focus_window Kestrova
key Escape
wait_exit "$first" 20
rc=$?
[ $rc = 0 ] || fail "Esc ended the program with $rc"
[ -z "$(win_text Kestrova)" ] || fail "the window is still there"
exit 0
