#!/usr/bin/env bash
# A game of Glissade as a player plays it: entered by the tile and again by
# key E, initials typed, Go, one drag along the top row; help with its about
# page, options with a hint radio chosen by its caption, statistics; a new
# game answered No; quit Yes back to the menu; the registry read back.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Glissade\Config'
reg_set_dword Fullscreen 0
open_menu
menu=$MENU_SHOT

reg_string() { # name
  wine reg query "$GAME_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { print $3 }'
}
# The initials box shows its yellow text once the intro is over.
wait_initials() {
  local i f k
  for ((i = 0; i < 80; i++)); do
    f=$(shot table)
    k=$(pixels share "$f" "$(screen_x 300)" "$(screen_y 200)" "$(screen_x 500)" "$(screen_y 235)" 255 255 0 80)
    at_least "$k" 0.004 && return 0
    sleep 0.5
  done
  return 1
}

# ---- enter by the tile, leave at once; then by key E ---------------------------
focus_window Kestrova
click_logical 402 413
wait_title Glissade 30 || fail "tile E did not start Glissade"
read_client Glissade
wait_initials || fail "the intro did not end"
mv "$SHOTS/table.png" "$SHOTS/tile-entered.png"
quit_to_menu
wait_still menu-back 30 >/dev/null
[ "$(reg_get_dword GamesStartedAllA "$GAME_KEY")" = none ] || fail "a game left before Go was counted"

focus_window Kestrova
key e
wait_title Glissade 30 || fail "key E did not start Glissade"
read_client Glissade
shot intro >/dev/null
wait_initials || fail "the initials box did not appear"
table=$SHOTS/table.png
changed "$menu" "$table" 0.3 "the game table is not shown"
key BackSpace BackSpace BackSpace a b c
shot initials >/dev/null

# ---- Go: the columns slide in and settle ---------------------------------------
key Return
sleep 2
dealt=$(wait_still dealt 40)
changed "$table" "$dealt" 0.02 "Go dealt nothing"
[ "$(reg_get_dword ABCGamesStartedA "$GAME_KEY")" = 1 ] || fail "Go did not count the game"

# ---- one drag: the die of row 0, column 1 pushed one cell right ----------------
# (nothing can line up with it there on a dealt board)
drag_logical 308 219 340 219
sleep 1
dragged=$(wait_still dragged 30)
d=$(pixels diff "$dealt" "$dragged" "$(screen_x 280)" "$(screen_y 196)" "$(screen_x 380)" "$(screen_y 242)" 24)
at_least "$d" 0.05 || fail "the drag moved nothing ($d)"

# ---- help, with its about page ---------------------------------------------------
key F1
sleep 1.5
help=$(wait_still help 30)
changed "$dragged" "$help" 0.3 "the help page did not open"
click_logical 318 530
sleep 0.5
about=$(shot help-about)
changed "$help" "$about" 0.03 "the about page did not open"
key Escape
sleep 1.5
wait_still back-from-help 30 >/dev/null

# ---- options: the hints-off radio by its caption, OK -----------------------------
click_logical 713 248
sleep 1.5
options=$(wait_still options 30)
changed "$dragged" "$options" 0.15 "the options did not open"
click_logical 660 294
sleep 0.5
shot options-hints-off >/dev/null
click_logical 330 462
sleep 1.5
wait_still back-from-options 30 >/dev/null
[ "$(reg_get_dword ShowHints "$GAME_KEY")" = 0 ] || fail "the caption did not choose hints off"

# ---- statistics, back with Enter ------------------------------------------------
key F7
sleep 1.5
stats=$(wait_still stats 30)
changed "$dragged" "$stats" 0.15 "the statistics did not open"
key Return
sleep 1.5
back=$(wait_still back-from-stats 30)

# ---- new game: No keeps the game -------------------------------------------------
key F8
sleep 1
shot new-dialog >/dev/null
key n
sleep 1
[ "$(window_title)" = Glissade ] || fail "new game No left the game"
[ "$(reg_get_dword ABCGamesFinishedA "$GAME_KEY")" = none ] || fail "new game No recorded the game"

# ---- quit: Yes records the game of 190 and leaves -------------------------------
quit_to_menu quit-dialog
again=$(wait_still menu-again 30)
changed "$back" "$again" 0.3 "the menu is not shown again"

log "initials $(reg_string Initials), started $(reg_get_dword ABCGamesStartedA "$GAME_KEY")," \
  "finished $(reg_get_dword ABCGamesFinishedA "$GAME_KEY"), last $(reg_get_dword LS1AllA "$GAME_KEY")," \
  "best $(reg_get_dword BestScoreA "$GAME_KEY")"
[ "$(reg_string Initials)" = ABC ] || fail "the typed initials were not saved"
[ "$(reg_get_dword ABCGamesStartedA "$GAME_KEY")" = 1 ] || fail "ABCGamesStartedA is not 1"
[ "$(reg_get_dword ABCGamesFinishedA "$GAME_KEY")" = 1 ] || fail "ABCGamesFinishedA is not 1"
[ "$(reg_get_dword LS1AllA "$GAME_KEY")" = 190 ] || fail "LS1AllA is not 190"
[ "$(reg_get_dword BestScoreA "$GAME_KEY")" = 190 ] || fail "BestScoreA is not 190"
[ "$(reg_get_dword GamesWonAllA "$GAME_KEY")" = none ] || fail "a lost game counted as won"

key Escape
expect_exit 0
exit 0
