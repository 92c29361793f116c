#!/usr/bin/env bash
# Nonesuch as a player meets it: entered by key B, initials typed, a row
# thrown, a die held, two dice swapped by a drag, two rows scored; the
# new-game dialog answered No with the mouse; quit with Esc then Y. Entered
# again by the tile B: help (About, any key), options (a caption click
# selects its radio, OK) and statistics (Esc stays, 'R' then N, Enter
# leaves); the game's key read back with wine reg query. A whole game is
# played in-process (tests/nonesuch_game).
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Nonesuch\Config'
reg_set_dword Fullscreen 0
open_menu
menu=$MENU_SHOT

reg_value() { # name: the value's data as wine reg query prints it
  wine reg query "$GAME_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n { print $3 }'
}

# ---- enter by key B; the intro, then the initials box -------------------------
focus_window Kestrova
key b
wait_title Nonesuch 30 || fail "key B did not start Nonesuch"
read_client Nonesuch
shot intro >/dev/null
wait_initials() {
  local i f k
  for ((i = 0; i < 80; i++)); do
    f=$(shot table)
    k=$(pixels share "$f" "$(screen_x 330)" "$(screen_y 240)" "$(screen_x 470)" "$(screen_y 280)" 255 255 0 80)
    at_least "$k" 0.004 && return 0
    sleep 0.5
  done
  return 1
}
wait_initials || fail "the initials box did not appear"
table=$SHOTS/table.png
changed "$menu" "$table" 0.3 "the game table is not shown"
key BackSpace BackSpace BackSpace a b c
shot initials >/dev/null

# ---- a row: throw, hold, throw again, swap by a drag, score -----------------------
# The slot where a row lands is still in two shots half a second apart.
row_at_rest() {
  local i a b d
  a=$(shot rolling-a)
  for ((i = 0; i < 60; i++)); do
    sleep 0.5
    b=$(shot rolling-b)
    d=$(pixels diff "$a" "$b" "$(screen_x 275)" "$(screen_y 145)" "$(screen_x 525)" "$(screen_y 200)" 24)
    at_least 0.001 "$d" && return 0
    mv "$b" "$a"
  done
  fail "the row did not come to rest"
}
# Score turns gold only once the row has landed and stopped rolling.
score_ready() {
  local i f k
  for ((i = 0; i < 60; i++)); do
    f=$(shot score-ready)
    k=$(pixels share "$f" "$(screen_x 512)" "$(screen_y 86)" "$(screen_x 600)" "$(screen_y 112)" 245 205 110 45)
    at_least "$k" 0.18 && return 0
    sleep 0.5
  done
  fail "Score was not offered after the throw"
}
throw() {
  key Return
  sleep 1
  row_at_rest
  score_ready
}
score_row() { # row name: the row cell on the left shows the score
  local before after d y=$((466 - 56 * $1))
  before=$(shot "before-$2")
  click_logical 556 99 # Score
  sleep 1.5
  after=$(shot "after-$2")
  d=$(pixels diff "$before" "$after" "$(screen_x 30)" "$(screen_y $((y - 22)))" \
    "$(screen_x 195)" "$(screen_y $((y + 22)))" 24)
  at_least "$d" 0.05 || fail "scoring $2 changed nothing in its cell ($d)"
}
throw
rolled=$(shot row1-rolled)
[ "$(reg_get_dword ABCGamesStarted "$GAME_KEY")" = 1 ] || fail "the first throw did not count the game"
[ "$(reg_get_dword GamesStartedAll "$GAME_KEY")" = 1 ] || fail "GamesStartedAll is not 1"
# Hold the first die; its marker frames it (a busy machine may take a
# while to draw the next frame).
click_logical 300 173
for ((i = 0; i < 40; i++)); do
  held=$(shot row1-held)
  d=$(pixels diff "$rolled" "$held" "$(screen_x 272)" "$(screen_y 145)" "$(screen_x 328)" "$(screen_y 201)" 24)
  at_least "$d" 0.02 && break
  [ "$i" = 39 ] && fail "the hold marker did not show ($d)"
  sleep 0.5
done
throw
before=$(shot before-swap)
drag_logical 350 173 450 173
sleep 0.5
swapped=$(shot row1-swapped)
d=$(pixels diff "$before" "$swapped" "$(screen_x 330)" "$(screen_y 153)" "$(screen_x 470)" "$(screen_y 193)" 24)
at_least "$d" 0.01 || log "the swapped dice look alike ($d)"
score_row 0 row1
throw
score_row 1 row2
shot two-rows >/dev/null

# ---- New: the dialog, No by the mouse keeps the game ----------------------------
key F8
sleep 1
# Its buttons answer once it has faded in.
dialog=$(wait_still new-dialog 30)
changed "$swapped" "$dialog" 0.02 "the new-game dialog did not open"
click_logical 466 317 # No
sleep 1.5
kept=$(shot new-no)
changed "$dialog" "$kept" 0.02 "No left the dialog open"
[ "$(reg_get_dword GamesStartedAll "$GAME_KEY")" = 1 ] || fail "No started a new game"

# ---- quit: Esc, then Y --------------------------------------------------------
quit_to_menu quit-dialog
back=$(wait_still menu-again 30)
changed "$table" "$back" 0.3 "the menu is not shown again"

# ---- enter by the tile B --------------------------------------------------------
focus_window Kestrova
click_logical 398 187
wait_title Nonesuch 30 || fail "tile B did not start Nonesuch"
read_client Nonesuch
sleep 2
shot about >/dev/null
sleep 3
table2=$(wait_still table-again 30)

# ---- help: About, then any key leaves ---------------------------------------------
key F1
sleep 1.5
help=$(wait_still help 30)
changed "$table2" "$help" 0.15 "the help did not open"
click_logical 142 530 # About
sleep 0.5
about=$(shot help-about)
changed "$help" "$about" 0.02 "the about page did not show"
key space
sleep 1.5
wait_still back-from-help 30 >/dev/null
[ "$(window_title)" = Nonesuch ] || fail "a key in the help left the game"

# ---- options: the middle caption selects its radio, OK ----------------------------
click_logical 45 557
sleep 1.5
options=$(wait_still options 30)
changed "$table2" "$options" 0.15 "the options did not open"
click_logical 520 294 # the caption of the middle radio
sleep 0.5
shot options-middle >/dev/null
click_logical 335 463 # OK
sleep 1.5
wait_still back-from-options 30 >/dev/null
[ "$(reg_get_dword ShowHints "$GAME_KEY")" = 1 ] || fail "OK with the middle radio did not store ShowHints 1"

# ---- statistics: Esc stays, R then N, Enter leaves --------------------------------
click_logical 584 557
sleep 1.5
stats=$(wait_still stats 30)
changed "$table2" "$stats" 0.15 "the statistics did not open"
key Escape
sleep 1.5
still=$(wait_still stats-after-esc 30)
# shellcheck disable=SC2046
d=$(pixels diff "$stats" "$still" $(client_area) 24)
at_least 0.02 "$d" || fail "Esc changed the statistics scene ($d)"
key r
sleep 1
wait_still reset-dialog 30 >/dev/null
key n
sleep 1
[ "$(reg_get_dword ABCGamesStarted "$GAME_KEY")" = 1 ] || fail "reset No changed the statistics"
key Return
sleep 1.5
wait_still back-from-stats 30 >/dev/null
[ "$(window_title)" = Nonesuch ] || fail "Enter in the statistics left the game"

# ---- quit: Esc, then Y; the registry ------------------------------------------------
quit_to_menu quit-again

initials=$(reg_value Initials)
hints=$(reg_value ShowHints)
started=$(reg_value GamesStartedAll)
log "Initials $initials, ShowHints $hints, GamesStartedAll $started"
[ "$initials" = ABC ] || fail "the typed initials were not saved"
[ "$hints" = 0x1 ] || fail "ShowHints is not 1"
[ "$started" = 0x1 ] || fail "GamesStartedAll is not 1"
[ -z "$(reg_value GamesWonAll)" ] || fail "Nonesuch wrote a won count"

key Escape
expect_exit 0
exit 0
