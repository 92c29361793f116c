#!/usr/bin/env bash
# 'O' opens the options over the menu. OK with nothing touched stores
# nothing new (a Music of -1, music off, stays -1); the full-screen radio
# then Cancel stores nothing; the full-screen label then OK stores
# Fullscreen 1; the music slider dragged to its ends and OK stores 0 and 100.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

reg_set_dword Fullscreen 0
reg_set_dword Music -1
open_menu
menu=$MENU_SHOT
area() { client_area; }

open_options() { # shot name
  key o
  local f
  f=$(wait_still "$1" 30)
  # shellcheck disable=SC2046
  d=$(pixels diff "$menu" "$f" $(area) 24)
  at_least "$d" 0.3 || fail "'O' did not open the options ($d)"
}
back_in_menu() { # shot name
  local f
  f=$(wait_still "$1" 30)
  # shellcheck disable=SC2046
  d=$(pixels diff "$menu" "$f" $(area) 24)
  at_least 0.02 "$d" || fail "the options did not return to the menu ($d)"
}
expect_values() { # music fullscreen
  local m f
  m=$(reg_get_dword Music)
  f=$(reg_get_dword Fullscreen)
  log "stored Music $m, Fullscreen $f"
  [ "$m" = "$1" ] && [ "$f" = "$2" ] || fail "expected Music $1 and Fullscreen $2"
}

# OK untouched.
open_options options-1
key Return
back_in_menu menu-1
expect_values -1 0

# Full-screen radio (443, 226), then Cancel (Esc).
open_options options-2
click_logical 453 236
shot options-2-radio >/dev/null
key Escape
back_in_menu menu-2
expect_values -1 0

# The label beside the full-screen radio, then OK (270, 445).
open_options options-3
click_logical 517 241
click_logical 310 462
back_in_menu menu-3
expect_values -1 1

# The slider's thumb stands at Music x 2 + 300 = 298 (y 171): drag it far left.
open_options options-4
drag_logical 300 180 150 180
shot options-4-left >/dev/null
key Return
back_in_menu menu-4
expect_values 0 1

# Now at 300: drag it far right.
open_options options-5
drag_logical 302 180 700 180
shot options-5-right >/dev/null
key Return
back_in_menu menu-5
expect_values 100 1

key Escape
expect_exit 0
exit 0
