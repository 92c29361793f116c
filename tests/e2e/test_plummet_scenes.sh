#!/usr/bin/env bash
# Plummet's child scenes, entered by the tile C with two finished games of
# ABC's (one won) in the registry: help (the about page, any key leaves),
# statistics (Esc stays, reset answered No, Enter leaves), options (three
# colours by OK, then Cancel), and the deal of the new difficulty.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Plummet\Config'
reg_set_dword Fullscreen 0
reg_set_string() { # name value
  wine reg add "$GAME_KEY" /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1 || fail "reg add $1"
}
reg_set_string Initials ABC
for name in ABCGamesStartedA GamesStartedAllA ABCGamesFinishedA GamesFinishedAllA; do
  reg_set_dword "$name" 2 "$GAME_KEY"
done
# Another player started a game and left it: the all-players view differs.
reg_set_dword GamesStartedAllA 3 "$GAME_KEY"
reg_set_dword ABCGamesWonA 1 "$GAME_KEY"
reg_set_dword GamesWonAllA 1 "$GAME_KEY"
for list in TS LS; do
  for who in "ABC%s1A" "%s1AllA"; do
    # shellcheck disable=SC2059
    reg_set_dword "$(printf "$who" "$list")" 8860 "$GAME_KEY"
  done
  for who in "ABC%s2A" "%s2AllA"; do
    # shellcheck disable=SC2059
    reg_set_dword "$(printf "$who" "$list")" 390 "$GAME_KEY"
  done
  for n in 1 2; do
    reg_set_string "ABC${list}I${n}A" ABC
    reg_set_string "${list}I${n}AllA" ABC
  done
done
for name in ABCAverageScoreA AverageScoreAllA; do
  reg_set_dword "$name" 4625 "$GAME_KEY"
done
reg_set_dword BestScoreA 8860 "$GAME_KEY"
# settled NAME: a still screen that stays the same two seconds later, so a
# fade that crawls on a busy machine is not taken for the scene it leads to.
settled() {
  local a b d i
  a=$(wait_still "$1-first" 40)
  for ((i = 0; i < 10; i++)); do
    sleep 2
    b=$(wait_still "$1" 40)
    # shellcheck disable=SC2046
    d=$(pixels diff "$a" "$b" $(client_area) 24)
    at_least 0.005 "$d" && {
      echo "$b"
      return 0
    }
    mv "$b" "$a"
  done
  fail "the screen did not settle for good ($1)"
}
open_menu
menu=$MENU_SHOT

# ---- enter by the tile C -----------------------------------------------------------
focus_window Kestrova
click_logical 629 187
wait_title Plummet 30 || fail "tile C did not start Plummet"
read_client Plummet
table=$(settled table)
changed "$menu" "$table" 0.3 "the game table is not shown"

# ---- help: the about page, any key leaves --------------------------------------------
key F1
help=$(settled help)
changed "$table" "$help" 0.3 "the help did not open"
click_logical 333 530
about=$(wait_still help-about 30)
changed "$help" "$about" 0.02 "the about page did not open"
key space
back=$(settled back-from-help)
changed "$help" "$back" 0.3 "a key did not leave the help"

# ---- statistics: Esc stays, reset No, Enter leaves ----------------------------------------
key F7
sleep 1
stats=$(settled stats)
changed "$back" "$stats" 0.3 "the statistics did not open"
click_logical 211 523
all_view=$(wait_still stats-all 30)
click_logical 211 495
player=$(wait_still stats-player 30)
changed "$all_view" "$player" 0.0003 "the two views look the same"
key Escape
still=$(wait_still stats-after-esc 30)
# shellcheck disable=SC2046
d=$(pixels diff "$player" "$still" $(client_area) 24)
at_least 0.01 "$d" || fail "Esc changed the statistics page ($d)"
key r
wait_still reset-dialog 30 >/dev/null
key n
# The dialog is gone before the next key goes down, or its key-up is lost.
wait_still after-reset-no 30 >/dev/null
[ "$(reg_get_dword ABCGamesFinishedA "$GAME_KEY")" = 2 ] || fail "reset No changed the statistics"
[ "$(reg_get_dword ABCGamesWonA "$GAME_KEY")" = 1 ] || fail "reset No changed the won games"
key Return
back=$(settled back-from-stats)
changed "$stats" "$back" 0.3 "Enter did not leave the statistics"

# ---- options: three colours by OK, then Cancel ------------------------------------------
click_logical 712 293
options=$(settled options)
changed "$back" "$options" 0.3 "the options did not open"
click_logical 520 347
shot options-three-colours >/dev/null
click_logical 335 463
settled back-from-options >/dev/null
[ "$(reg_get_dword Difficulty "$GAME_KEY")" = 1 ] || fail "OK did not store the difficulty"
click_logical 712 293
settled options-again >/dev/null
click_logical 400 347
click_logical 465 463
settled back-from-cancel >/dev/null
[ "$(reg_get_dword Difficulty "$GAME_KEY")" = 1 ] || fail "Cancel changed the difficulty"

# ---- the new difficulty deals; quit Yes at 400 records nothing -----------------------------
key Return
wait_still dealt-three-colours 30 >/dev/null
[ "$(reg_get_dword GamesStartedAllB "$GAME_KEY")" = 1 ] || fail "the deal did not count under B"
quit_to_menu quit-dialog-again
[ "$(reg_get_dword GamesFinishedAllB "$GAME_KEY")" = none ] || fail "a game at 400 was recorded"
[ "$(reg_get_dword GamesFinishedAllA "$GAME_KEY")" = 2 ] || fail "the games under A changed"
key Escape
expect_exit 0
exit 0
