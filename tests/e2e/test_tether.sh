#!/usr/bin/env bash
# Tether, game 6's chain variant, as a player meets it: entered by key F
# with UseRingMode 0, initials typed, Start, level 0 solved by the arrow keys
# and Insert; help and statistics (both views) opened and left; the options'
# ring radio then Cancel builds the chain game anew at level 0, which still
# moves; Restart answered No; OK; Esc, Yes back to the menu; the registry.
# (test_tether_variants.sh switches to the ring variant and back.)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tether_steps.sh"
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Snarl\Config'
reg_set_dword Fullscreen 0
reg_set_dword UseRingMode 0 "$GAME_KEY"
open_menu
menu=$MENU_SHOT

reg_string() { # name
  wine reg query "$GAME_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { print $3 }'
}
# The share of a logical rectangle that changed between two shots.
region_diff() { # a b left top right bottom
  pixels diff "$1" "$2" "$(screen_x "$3")" "$(screen_y "$4")" "$(screen_x "$5")" "$(screen_y "$6")" 24
}
PLAY="330 70 770 466"
# A move glides a cell in about a third of a second.
move() {
  key "$1"
  sleep 0.8
}

# ---- enter by key F; the intro, then the initials box and Start ---------------
enter_tether
table=$SHOTS/table.png
changed "$menu" "$table" 0.3 "the game table is not shown"
key BackSpace BackSpace BackSpace a b c
key Return
sleep 1
chain=$(wait_still chain 30)
# shellcheck disable=SC2086
d=$(region_diff "$table" "$chain" $PLAY)
at_least "$d" 0.01 || fail "Start showed no chain ($d)"
[ "$(reg_string Initials)" = ABC ] || fail "Start did not save the initials"

# ---- level 0 by its answer: the lead switched, then up, right, right ----------
key Insert
sleep 0.3
move Up
[ "$(reg_get_dword ABCLevelsStartedB "$GAME_KEY")" = 1 ] || fail "the first move did not count the level"
moved=$(shot moved-once)
# shellcheck disable=SC2086
d=$(region_diff "$chain" "$moved" $PLAY)
at_least "$d" 0.005 || fail "Up moved nothing ($d)"
move Right
move Right
solved=$(wait_still solved 30)
[ "$(reg_get_dword ABCLB0 "$GAME_KEY")" = 1 ] || fail "level 0 was not recorded solved"
[ "$(reg_get_dword BestScoreB "$GAME_KEY")" = 1000 ] || fail "BestScoreB is not 1000"
# The end message stands over the hint's place.
d=$(region_diff "$moved" "$solved" 44 84 330 140)
at_least "$d" 0.05 || fail "no end message ($d)"

# ---- F1: help, the about page, back --------------------------------------------
key F1
sleep 1.5
help=$(wait_still help 30)
changed "$solved" "$help" 0.15 "the help did not open"
click_logical 320 515
sleep 0.5
about=$(shot help-about)
changed "$help" "$about" 0.02 "the about page did not open"
key space
back=$(wait_like "$solved" back-from-help 40)

# ---- Stats: this player's view with level 0's mark, all players, back ------------
stats=$(open_page 511 517 stats-player "$back")
click_logical 280 524
sleep 0.5
shot stats-all >/dev/null
click_logical 280 496
sleep 0.5
key Return
wait_like "$solved" back-from-stats 40 >/dev/null

# ---- Options: the ring radio, then Cancel: Tether again at level 0 ---------------
options=$(open_page 427 517 options "$back")
click_logical 350 241
sleep 0.3
shot options-ring >/dev/null
key Escape
sleep 2
rebuilt=$(wait_still rebuilt 30)
changed "$options" "$rebuilt" 0.15 "Cancel did not go back to the game"
[ "$(reg_get_dword UseRingMode "$GAME_KEY")" = 0 ] || fail "Cancel saved the variant"
# No intro this time: the chain of level 0 is there and moves.
move Right
after=$(shot rebuilt-moved)
# shellcheck disable=SC2086
d=$(region_diff "$rebuilt" "$after" $PLAY)
at_least "$d" 0.005 || fail "the rebuilt game's chain does not move ($d)"

# ---- Restart answered No; Options OK --------------------------------------------
click_logical 140 507
sleep 1
shot restart-dialog >/dev/null
key n
sleep 1
kept=$(shot restart-no)
# shellcheck disable=SC2086
d=$(region_diff "$after" "$kept" $PLAY)
at_least 0.01 "$d" || fail "Restart No changed the chain ($d)"
open_page 427 517 options-again "$kept" >/dev/null
key Return
sleep 1.5
wait_still back-from-options 30 >/dev/null

# ---- Esc, Yes: the menu --------------------------------------------------------
quit_to_menu quit-dialog

# ---- the registry ---------------------------------------------------------------
log "registry: $(wine reg query "$GAME_KEY" 2>/dev/null | tr -d '\r' | grep -E 'B[0-9]*  |UseRingMode|Initials' | tr -s ' ' | tr '\n' ';')"
[ "$(reg_string InitsB0)" = ABC ] || fail "InitsB0 is not ABC"
[ "$(reg_get_dword ABCLevelsStartedB "$GAME_KEY")" = 2 ] || fail "ABCLevelsStartedB is not 2"
[ "$(reg_get_dword LevelsStartedAllB "$GAME_KEY")" = 2 ] || fail "LevelsStartedAllB is not 2"
[ "$(reg_get_dword ABCLevelsFinishedB "$GAME_KEY")" = 1 ] || fail "ABCLevelsFinishedB is not 1"
[ "$(reg_get_dword LevelsFinishedAllB "$GAME_KEY")" = 1 ] || fail "LevelsFinishedAllB is not 1"
[ "$(reg_get_dword ABCLevelsStartedA "$GAME_KEY")" = none ] || fail "the ring variant's values were written"
key Escape
expect_exit 0
exit 0
