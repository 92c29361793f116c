#!/usr/bin/env bash
# Game 6's variant switch from the chain side: Tether entered by key F with
# UseRingMode 0, initials and Start; the options' ring radio and OK build
# Snarl at level 0 without the intro, whose statistics, help and options
# open and close as Tether's do; the chain radio and OK bring Tether back;
# Esc, Yes back to the menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tether_steps.sh"
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Snarl\Config'
reg_set_dword Fullscreen 0
reg_set_dword UseRingMode 0 "$GAME_KEY"
open_menu

# ---- enter by key F; initials and Start -------------------------------------------
enter_tether
key BackSpace BackSpace BackSpace a b c
key Return
sleep 1
kept=$(wait_still chain 30)

# ---- Options: the ring radio and OK build Snarl; its pages; the chain back ------
open_page 427 517 options-to-ring "$kept" >/dev/null
click_logical 350 241
key Return
sleep 2
snarl=$(wait_still snarl 30)
[ "$(reg_get_dword UseRingMode "$GAME_KEY")" = 1 ] || fail "OK did not save the ring variant"
changed "$kept" "$snarl" 0.15 "the Snarl boards did not appear"
[ "$(window_title)" = Snarl ] || fail "the ring variant left game 6"
for page in "340 535 snarl-stats Return" "418 535 snarl-help space" "254 535 snarl-options Escape"; do
  read -r bx by name leave <<<"$page"
  open_page "$bx" "$by" "$name" "$snarl" >/dev/null
  key "$leave"
  wait_like "$snarl" "back-from-$name" 40 >/dev/null
done
open_page 254 535 snarl-options-again "$snarl" >/dev/null
click_logical 517 241
key Return
sleep 2
tether=$(wait_still tether-again 30)
[ "$(reg_get_dword UseRingMode "$GAME_KEY")" = 0 ] || fail "OK did not save the chain variant"
changed "$snarl" "$tether" 0.15 "Tether did not come back"

# ---- Esc, Yes: the menu --------------------------------------------------------
quit_to_menu
[ "$(wine reg query "$GAME_KEY" /v InitsB0 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { print $3 }')" = "" ] ||
  fail "no level was started, yet the chain variant listed a player"
key Escape
expect_exit 0
exit 0
