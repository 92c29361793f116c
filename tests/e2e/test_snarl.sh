#!/usr/bin/env bash
# The ring variant of game 6 as a player plays it: entered by key F,
# initials typed, Start, level 1 solved by dragging a die along its ring
# with the button held; Next by key, Previous by a click, Restart answered
# No then Yes; Options, Stats and Help each open their page and are left
# again; the level
# statistics in the registry; Esc and Yes back to the menu; then in again
# by a click on tile F.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Snarl\Config'
reg_set_dword Fullscreen 0
open_menu
menu=$MENU_SHOT

reg_string() { # name
  wine reg query "$GAME_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { print $3 }'
}
# The game's first level: the ring and sense of its one step, from the
# answers the build keeps with the data file.
read -r _ _ step < <(grep '^ring 0 ' "$E2E_BUILD/bin/kestrovadata00.answers")
[ -n "${step:-}" ] || fail "no answer kept for level 1"
ring=${step:0:1}
sense=${step:1:1}
# The play board's geometry (the same numbers drew entry 90).
read -r X0 Y0 PITCH < <(python3 -c "
import sys; sys.path.insert(0, '$E2E_ROOT/tools/assets'); import make_data as m
print(m.RING['play_x0'], m.RING['play_y0'], m.RING['pitch'])")

# The intro: the about card shows, then gives way to the initials box,
# whose yellow "???" shows (the card's dice are yellow too).
wait_initials() {
  local i f k a seen=0
  for ((i = 0; i < 80; i++)); do
    f=$(shot "$1")
    a=$(pixels share "$f" "$(screen_x 290)" "$(screen_y 335)" "$(screen_x 330)" "$(screen_y 360)" 234 228 212 20)
    if [ $seen = 0 ]; then
      at_least "$a" 0.5 && seen=1
    else
      k=$(pixels share "$f" "$(screen_x 300)" "$(screen_y 190)" "$(screen_x 500)" "$(screen_y 230)" 255 255 0 80)
      at_least "$k" 0.004 && at_least 0.1 "$a" && return 0
    fi
    sleep 0.5
  done
  return 1
}
# The client area changed by less than the share between two shots.
unchanged() { # before after what
  local d
  # shellcheck disable=SC2046
  d=$(pixels diff "$1" "$2" $(client_area) 24)
  at_least 0.01 "$d" || fail "$3 ($d)"
}

# ---- enter by key F; the intro, the initials, Start ---------------------------
focus_window Kestrova
key f
wait_title Snarl 30 || fail "key F did not start Snarl"
read_client Snarl
shot intro >/dev/null
wait_initials table || fail "the initials box did not appear"
table=$SHOTS/table.png
changed "$menu" "$table" 0.3 "the game's table is not shown"
key BackSpace BackSpace BackSpace a b c
shot initials >/dev/null
key Return
sleep 1.5
started=$(wait_still started 20)
changed "$table" "$started" 0.05 "Start did not lay out the boards"
[ "$(reg_string Initials)" = ABC ] || fail "the typed initials were not saved"

# ---- level 1: one drag along the ring, the button held ------------------------
# The ring's left corner die travels up its side clockwise, down the other way.
cx=$((X0 + (4 - ring) * PITCH))
cy=$((Y0 - (4 - ring) * PITCH))
dy=$((PITCH + 6))
[ "$sense" = + ] && dy=$((-dy))
log "level 1: ring $ring $sense, die at ($cx, $cy), drag $dy"
xdotool mousemove "$(screen_x "$cx")" "$(screen_y "$cy")"
sleep 0.3
xdotool mousedown 1
sleep 0.5
for ((s = 1; s <= 20; s++)); do
  xdotool mousemove "$(screen_x "$cx")" "$(screen_y $((cy + dy * s / 20)))"
  sleep 0.08
done
# The pointer rests at the end for some frames before the button comes up.
sleep 0.5
shot dragging >/dev/null
xdotool mouseup 1
sleep 1.5
solved=$(wait_still solved 20)
changed "$started" "$solved" 0.01 "the drag changed nothing"
for name in ABCLA0 ABCLevelsStartedA LevelsStartedAllA ABCLevelsFinishedA LevelsFinishedAllA; do
  [ "$(reg_get_dword "$name" "$GAME_KEY")" = 1 ] || fail "$name is $(reg_get_dword "$name" "$GAME_KEY"), not 1"
done
[ "$(reg_get_dword BestScoreA "$GAME_KEY")" = 1000 ] || fail "BestScoreA is not 1000"
[ "$(reg_string InitsA0)" = ABC ] || fail "ABC is not on the player list"

# ---- Next by key, Previous by a click, Restart No and Yes ---------------------
key F3
second=$(wait_still level2 20)
changed "$solved" "$second" 0.01 "Next did not change the level"
click_logical 311 477 # Previous
first=$(wait_still level1-again 20)
changed "$second" "$first" 0.01 "Previous did not change the level"
# An unsolved level asks before it restarts.
key F3
sleep 1
wait_still level2-again 20 >/dev/null
xdotool mousemove "$(screen_x $((X0 + 4 * PITCH)))" "$(screen_y $((Y0 - 4 * PITCH)))"
sleep 0.2
xdotool mousedown 1
for ((s = 1; s <= 12; s++)); do
  xdotool mousemove "$(screen_x $((X0 + 4 * PITCH + 4 * s)))" "$(screen_y $((Y0 - 4 * PITCH + 4 * s)))"
  sleep 0.06
done
xdotool mouseup 1
sleep 1
turned=$(wait_still turned 20)
key F6
sleep 1
shot restart-dialog >/dev/null
key n
sleep 1
kept=$(wait_still restart-no 20)
unchanged "$turned" "$kept" "Restart No changed the board"
key F6
sleep 1
key y
sleep 1.5
shot restart-yes >/dev/null
[ "$(window_title)" = Snarl ] || fail "Restart left the game"

# ---- Options, Stats and Help: each opens and is left again ---------------------
before=$(wait_still before-pages 20)
for button in "254 535 options Escape" "340 535 stats Return" "418 535 help space"; do
  read -r bx by name leave <<<"$button"
  click_logical "$bx" "$by"
  sleep 1.5
  page=$(wait_still "page-$name" 20)
  changed "$before" "$page" 0.15 "$name did not open its page"
  key "$leave"
  # Back when the table looks as before (the page's fade-out and the
  # table's fade-in take longer on a busy machine).
  for ((i = 0; i < 80; i++)); do
    sleep 0.5
    after=$(shot "after-$name")
    # shellcheck disable=SC2046
    d=$(pixels diff "$before" "$after" $(client_area) 24)
    at_least 0.01 "$d" && break
  done
  [ "$(window_title)" = Snarl ] || fail "$name left the game"
  unchanged "$before" "$after" "leaving $name changed the table"
done

# ---- Esc: No stays, Yes leaves for the menu -------------------------------------
key Escape
sleep 1
shot quit-dialog >/dev/null
key n
sleep 1
[ "$(window_title)" = Snarl ] || fail "quit No left the game"
quit_to_menu
back=$(wait_still menu-again 30)
changed "$started" "$back" 0.3 "the menu is not shown again"
log "statistics: $(wine reg query "$GAME_KEY" 2>/dev/null | tr -d '\r' | awk 'NF >= 3 { printf "%s=%s ", $1, $3 }')"

# ---- in again by a click on tile F --------------------------------------------
click_logical 629 413
wait_title Snarl 30 || fail "tile F did not start Snarl"
shot tile-entry >/dev/null
win_text Snarl close >/dev/null
wait_exit "$GAME_PID" 20 || true
exit 0
