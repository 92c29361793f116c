#!/usr/bin/env bash
# Crevasse's child scenes as a player opens them from a game: the help with
# its about page (a click hides it, any key leaves), the statistics with the
# reset asked and refused and Enter back to the game, the options (a caption
# click selects its radio, OK writes the hints and the column markers).
source "$(dirname "$0")/lib.sh"
E2E_LIMIT=560
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Crevasse\Config'
reg_set_dword Fullscreen 0
open_menu
menu=$MENU_SHOT

reg_string() { # name
  wine reg query "$GAME_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { print $3 }'
}
stat() { reg_get_dword "$1" "$GAME_KEY"; }

# The intro ends with the initials box: the about card is gone and the
# box's yellow "???" shows.
wait_initials() {
  local i f k card
  for ((i = 0; i < 80; i++)); do
    f=$(shot table)
    card=$(pixels share "$f" "$(screen_x 300)" "$(screen_y 150)" "$(screen_x 500)" "$(screen_y 340)" 243 240 230 20)
    k=$(pixels share "$f" "$(screen_x 342)" "$(screen_y 208)" "$(screen_x 440)" "$(screen_y 236)" 255 255 0 80)
    at_least 0.02 "$card" && at_least "$k" 0.004 && return 0
    sleep 0.5
  done
  return 1
}

# The lane and the board stand still in two shots half a second apart.
dice_at_rest() {
  local i a b d
  a=$(shot moving-a)
  for ((i = 0; i < 40; i++)); do
    sleep 0.5
    b=$(shot moving-b)
    d=$(pixels diff "$a" "$b" "$(screen_x 226)" "$(screen_y 284)" "$(screen_x 574)" "$(screen_y 536)" 24)
    at_least 0.0005 "$d" && return 0
    mv "$b" "$a"
  done
  fail "the dice did not come to rest"
}

# wait_page NAME [TRIES]: the page's light panel covers the middle of the
# screen.
wait_page() {
  local i f k
  for ((i = 0; i < ${2:-60}; i++)); do
    f=$(shot "$1-coming")
    k=$(pixels share "$f" "$(screen_x 220)" "$(screen_y 180)" "$(screen_x 580)" "$(screen_y 260)" 240 236 224 24)
    at_least "$k" 0.4 && break
    sleep 0.5
  done
  at_least "$k" 0.4 || fail "the $1 page did not open"
  wait_still "$1" 30
}

focus_window Kestrova
key d
wait_title Crevasse 30 || fail "key D did not start Crevasse"
read_client Crevasse
wait_initials || fail "the initials box did not appear"
key BackSpace BackSpace BackSpace a b c
key Return
sleep 1
dice_at_rest
new_shot=$(shot in-game)

# ---- help: the about page, a click hides it, a key leaves ------------------------
key F1
help=$(wait_page help)
changed "$new_shot" "$help" 0.3 "the help page did not open"
click_logical 129 530
sleep 1
about=$(wait_still help-about 30)
changed "$help" "$about" 0.02 "the about page did not show"
click_logical 400 230
sleep 1
hidden=$(wait_still help-about-hidden 30)
changed "$about" "$hidden" 0.02 "a click did not hide the about page"
key x
sleep 2
back=$(wait_still back-from-help 30)
changed "$hidden" "$back" 0.3 "a key did not leave the help"

# ---- statistics: 'R' asks, N keeps, Enter leaves ---------------------------------
after_options=$(wait_still before-stats 30)
# The game takes commands again once its fade-in after the help is over.
for ((try = 0; try < 5; try++)); do
  ((try % 2)) && key F7 || click_logical 584 549
  sleep 2
  stats=$(wait_still stats 30)
  d=$(pixels diff "$after_options" "$stats" $(client_area) 24)
  at_least "$d" 0.15 && break
done
at_least "$d" 0.15 || fail "neither the Stats button nor F7 opened the statistics"
key r
sleep 1
shot stats-reset-dialog >/dev/null
key n
sleep 1
[ "$(stat GamesStartedAll)" = 1 ] || fail "N reset the statistics"
key Return
sleep 2
in_game=$(wait_still back-from-stats 30)
changed "$stats" "$in_game" 0.15 "Enter did not leave the statistics"

# ---- options: a caption click selects its radio, OK ------------------------------
# The game takes commands again once its fade-in after the statistics is over.
for ((try = 0; try < 6; try++)); do
  click_logical 44 549
  options=$(wait_page options 8 2>/dev/null) && break
done
[ -f "$SHOTS/options.png" ] || fail "the Options button did not open the options"
changed "$back" "$options" 0.3 "the options page did not open"
click_logical 480 294
sleep 0.5
shot options-hints-on >/dev/null
key Return
sleep 2
wait_still back-from-options 30 >/dev/null
[ "$(stat ShowHints)" = 1 ] || fail "the caption click did not choose 'hints on'"
[ "$(stat ShowColMarkers)" = 1 ] || fail "OK did not write ShowColMarkers"

quit_to_menu
key Escape
expect_exit 0
exit 0
