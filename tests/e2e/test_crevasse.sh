#!/usr/bin/env bash
# A game of Crevasse as a player plays it: entered by its tile and left,
# then entered by key D, initials typed, Go, dice dropped by reserve clicks
# with the keys L to P or the column buttons, each after the last landing,
# until a clash ends the game; New; the quit dialog's mouse No, then Esc and
# Y back to the menu; the game's values in the registry.
source "$(dirname "$0")/lib.sh"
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

# ---- the tile leads to the game; Esc and Y come back -----------------------------
focus_window Kestrova
click_logical 173 413
wait_title Crevasse 30 || fail "tile D did not start Crevasse"
read_client Crevasse
wait_initials || fail "the initials box did not appear after the tile"
quit_to_menu
read_client Kestrova
wait_still menu-after-tile 30 >/dev/null
[ "$(stat GamesStartedAll)" = 1 ] || fail "the game left before Go was not counted as started"

# ---- enter by key D: intro, initials, Go ------------------------------------------
focus_window Kestrova
key d
wait_title Crevasse 30 || fail "key D did not start Crevasse"
read_client Crevasse
shot intro >/dev/null
wait_initials || fail "the initials box did not appear"
table=$SHOTS/table.png
changed "$menu" "$table" 0.3 "the game table is not shown"
key BackSpace BackSpace BackSpace a b c
shot initials >/dev/null
key Return
sleep 0.2
shot opening >/dev/null
dice_at_rest
shot opening-landed >/dev/null
[ "$(stat ABCGamesStarted)" = 1 ] || fail "the game typed for did not count under ABC"
[ "$(stat GamesStartedAll)" = 2 ] || fail "GamesStartedAll is not 2"

# ---- drops until a clash ends the game -------------------------------------------
keys=(l m n o p)
over=0
for ((p = 0; p < 24; p++)); do
  x=$((252 + 42 * (p % 8)))
  y=$((172 + 42 * (p / 8)))
  column=$((p % 3 + 1))
  click_logical "$x" "$y"
  if ((p % 3 == 2)); then
    click_logical $((311 + 45 * column)) 320
  else
    key "${keys[$column]}"
  fi
  sleep 0.5
  [ $p = 1 ] && shot dropping >/dev/null
  dice_at_rest
  [ $p = 2 ] && shot three-drops >/dev/null
  if [ "$(stat GamesFinishedAll)" = 1 ]; then
    over=1
    break
  fi
done
[ $over = 1 ] || fail "no clash ended the game"
sleep 1
over_shot=$(shot game-over)

finished=$(stat ABCGamesFinished)
best=$(stat BestScore)
top=$(stat TS1All)
last=$(stat LS1All)
log "finished $finished, best $best, top $top, last $last, won $(stat ABCGamesWon)"
[ "$finished" = 1 ] || fail "the finished game was not counted once"
[ "$top" -gt 0 ] && [ "$best" = "$top" ] && [ "$last" = "$top" ] || fail "score lists and best score disagree"
[ "$(stat ABCGamesWon)" = none ] && [ "$(stat GamesWonAll)" = none ] || fail "a lost game counted as won"
[ "$(reg_string TSI1All)" = ABC ] || fail "the top-ten entry is not ABC's"

# New after the end starts the next game at once.
key F8
sleep 1
dice_at_rest
new_shot=$(shot new-game)
changed "$over_shot" "$new_shot" 0.01 "New did not start a new game"
[ "$(stat ABCGamesStarted)" = 2 ] || fail "New did not count a started game"

# ---- quit: the mouse No stays, Esc and Y leave ----------------------------------
click_logical 728 549
sleep 1
dialog=$(shot quit-dialog)
changed "$new_shot" "$dialog" 0.02 "the Exit button opened no dialog"
click_logical 459 305
sleep 1
[ "$(window_title)" = Crevasse ] || fail "the mouse No left the game"
stayed=$(wait_still quit-no 30)
changed "$dialog" "$stayed" 0.02 "the mouse No did not close the dialog"
quit_to_menu
back=$(wait_still menu-again 30)
changed "$new_shot" "$back" 0.3 "the menu is not shown again"

# ---- the registry ----------------------------------------------------------------
log "$(wine reg query "$GAME_KEY" 2>/dev/null | tr -d '\r' | grep -E 'Games|S1|Best|Show|Initials|DiceMove' | tr -s ' ' | tr '\n' ';')"
[ "$(stat GamesStartedAll)" = 3 ] || fail "GamesStartedAll is not 3"
[ "$(stat GamesFinishedAll)" = 1 ] || fail "GamesFinishedAll is not 1"
[ "$(stat LS1All)" = "$(stat BestScore)" ] && [ "$(stat TS1All)" = "$(stat BestScore)" ] ||
  fail "LS1All, TS1All and BestScore differ"
[ "$(reg_string Initials)" = ABC ] || fail "the typed initials were not saved"
[ "$(stat DiceMoveMode)" = none ] || fail "DiceMoveMode was written"

key Escape
expect_exit 0
exit 0
