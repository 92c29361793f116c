#!/usr/bin/env bash
# Full screen (Fullscreen 1) on an 800 x 600 display: the window covers the
# display and the logical screen is shown from (0, 0), so the background
# reaches the bottom-right corner (an origin of (3, 13) would leave the last
# 3 columns and 13 rows to the blue clear colour).
source "$(dirname "$0")/lib.sh"
e2e_begin "$1" 800x600x24

reg_set_dword Fullscreen 1
start_game
wait_window Kestrova 30 >/dev/null || fail "no window 'Kestrova'"
read_client Kestrova
log "client ${CLIENT_W}x${CLIENT_H} at ${CLIENT_X},${CLIENT_Y}"
[ "$CLIENT_W" = 800 ] && [ "$CLIENT_H" = 600 ] && [ "$CLIENT_X" = 0 ] && [ "$CLIENT_Y" = 0 ] ||
  fail "client ${CLIENT_W}x${CLIENT_H}+${CLIENT_X}+${CLIENT_Y}, not the whole display"
wait_drawn 30
sleep 5
menu=$(shot menu)

blue=$(pixels share "$menu" 0 0 800 600 0 0 255 40)
at_least 0.001 "$blue" || fail "blue clear colour on screen ($blue)"
for strip in "797 0 800 600" "0 587 800 600" "0 0 3 600" "0 0 800 13"; do
  # shellcheck disable=SC2086
  b=$(pixels share "$menu" $strip 0 0 255 40)
  k=$(pixels share "$menu" $strip 0 0 0 8)
  log "strip $strip: blue $b, black $k"
  at_least 0 "$b" && [ "$b" = 0.0000 ] || fail "strip $strip shows the clear colour"
  at_least 0.5 "$k" || fail "strip $strip is black: no background there"
done
[ "$(reg_get_dword Fullscreen)" = 1 ] || fail "Fullscreen changed"

key Escape
expect_exit 0
exit 0
