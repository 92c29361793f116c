#!/usr/bin/env bash
# Quadrille's child scenes, entered by the tile A with a finished game of
# ABC's in the registry: help (both pages, about), options (OK, Cancel) and
# statistics (both views, reset No then Yes), then back to the menu.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Quadrille\Config'
reg_set_dword Fullscreen 0
reg_set_string() { # name value
  wine reg add "$GAME_KEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1 || fail "reg add $1"
}
reg_set_string Initials ABC
for name in ABCGamesStarted GamesStartedAll ABCGamesFinished GamesFinishedAll; do
  reg_set_dword "$name" 1 "$GAME_KEY"
done
for name in TS1All ABCTS1 LS1All ABCLS1 AverageScoreAll ABCAverageScore BestScore; do
  reg_set_dword "$name" 240 "$GAME_KEY"
done
for name in TSI1All ABCTSI1 LSI1All ABCLSI1; do
  reg_set_string "$name" ABC
done
open_menu
menu=$MENU_SHOT

# ---- enter by the tile A --------------------------------------------------------
focus_window Kestrova
click_logical 173 187
wait_title Quadrille 30 || fail "tile A did not start Quadrille"
read_client Quadrille
sleep 5
table=$(shot table)
changed "$menu" "$table" 0.3 "the game table is not shown"

# ---- help: page A, page B, about, back ----------------------------------------
key F1
sleep 1.5
help=$(wait_still help 30)
click_logical 146 445
sleep 0.5
page_a=$(shot help-page-a)
changed "$help" "$page_a" 0.05 "page A did not open"
click_logical 258 445
sleep 0.5
page_b=$(shot help-page-b)
changed "$page_a" "$page_b" 0.02 "page B did not replace page A"
click_logical 142 530
sleep 0.5
shot help-about >/dev/null
key Escape
sleep 1.5
wait_still back-from-help 30 >/dev/null

# ---- options: OK, then Cancel -------------------------------------------------
click_logical 44 557
sleep 1.5
options=$(wait_still options 30)
changed "$table" "$options" 0.15 "the options did not open"
click_logical 335 463
sleep 1.5
wait_still back-from-options-ok 30 >/dev/null
click_logical 44 557
sleep 1.5
wait_still options-again 30 >/dev/null
click_logical 465 463
sleep 1.5
wait_still back-from-options 30 >/dev/null

# ---- statistics: both views, reset No then Yes ---------------------------------
click_logical 584 557
sleep 1.5
stats=$(wait_still stats-player 30)
changed "$table" "$stats" 0.15 "the statistics did not open"
click_logical 211 527
sleep 0.5
all_view=$(shot stats-all)
changed "$stats" "$all_view" 0.0003 "the all-players view looks the same"
click_logical 211 499
sleep 0.5
click_logical 409 501
sleep 1
shot reset-dialog >/dev/null
key n
sleep 1
[ "$(reg_get_dword ABCGamesFinished "$GAME_KEY")" = 1 ] || fail "reset No changed the statistics"
[ "$(reg_get_dword TS1All "$GAME_KEY")" = 240 ] || fail "reset No changed the lists"
click_logical 409 501
sleep 1
key y
sleep 1
shot after-reset >/dev/null
[ "$(reg_get_dword ABCGamesFinished "$GAME_KEY")" = none ] || fail "reset Yes kept the player's count"
[ "$(reg_get_dword GamesFinishedAll "$GAME_KEY")" = 0 ] || fail "reset Yes kept the all-players count"
[ "$(reg_get_dword BestScore "$GAME_KEY")" = 0 ] || fail "reset Yes kept the best score"
key Escape
sleep 1.5
wait_still back-from-stats 30 >/dev/null

# ---- Exit, yes: back to the menu -------------------------------------------------
quit_to_menu
key Escape
expect_exit 0
exit 0
