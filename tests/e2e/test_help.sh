#!/usr/bin/env bash
# F1 opens the help page over the menu, About shows the about page, a click
# inside it hides it, Esc goes back to the menu; the program still quits.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

reg_set_dword Fullscreen 0
open_menu
menu=$MENU_SHOT
area() { client_area; }

key F1
help=$(wait_still help 30)
# shellcheck disable=SC2046
d=$(pixels diff "$menu" "$help" $(area) 24)
log "help page differs from the menu by $d"
at_least "$d" 0.5 || fail "F1 did not open the help page"

# The about page stands at (261, 77); the About button at (278, 512).
about_box="$(screen_x 300) $(screen_y 120) $(screen_x 500) $(screen_y 300)"
click_logical 318 530
about=$(wait_still about 30)
# shellcheck disable=SC2086
d=$(pixels diff "$help" "$about" $about_box 24)
log "about page area differs by $d"
at_least "$d" 0.3 || fail "About did not show the about page"

click_logical 400 200
hidden=$(wait_still about-hidden 30)
# shellcheck disable=SC2086
d=$(pixels diff "$help" "$hidden" $about_box 24)
log "after the click inside it: $d"
at_least 0.02 "$d" || fail "a click inside the about page did not hide it"

key Escape
back=$(wait_still back 30)
# shellcheck disable=SC2046
d=$(pixels diff "$menu" "$back" $(area) 24)
log "back in the menu: differs by $d"
at_least 0.02 "$d" || fail "Esc did not return to the menu"

# The menu takes its keys again: Esc quits.
key Escape
expect_exit 0
exit 0
