#!/usr/bin/env bash
# Frames paced by the display, and drawn only when they change: software GL
# in Xvfb presents at once instead of waiting for the display's refresh (60 Hz
# here), yet the scenes tick 55 to 65 times a second; at the idle menu 0 to 2
# of those frames a second are drawn, the menu's intro still ends on time,
# the options slider follows the mouse at the display's rate and a game's
# hint blinks on time. The program under test is the benchmark's build
# (the same program with a recorder of every frame linked in), whose log
# tells each frame's time, scene and whether it was drawn.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

[ -f "$E2E_BUILD/bin/KestrovaBench.exe" ] || fail "KestrovaBench.exe is not built"
cp "$E2E_BUILD/bin/KestrovaBench.exe" "$GAME_DIR/Kestrova.exe"
FRAMES=$GAME_DIR/kestrova-frames.log
# Room for the renderer to go well past the display's rate were the frames
# not paced.
export LP_NUM_THREADS=4

# The program's process in this test's prefix.
program_pid() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(cat "$p/comm" 2>/dev/null)" = Kestrova.exe ] || continue
    tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && {
      basename "$p"
      return 0
    }
  done
  return 1
}

# User and system ticks of a process or thread (its stat file).
ticks() { awk '{ print $14 + $15 }' "$1" 2>/dev/null; }
now_us() { date +%s%6N; }

# frames FROM TO [SCENE]: "<ticked per second> <drawn per second>" between
# two times (microseconds), of the frames whose top scene's name holds SCENE.
frames() {
  awk -v a="$1" -v b="$2" -v s="${3:-}" '
    NF == 6 && $1 >= a && $1 < b && index($2, s) { n++; d += $5 }
    END { t = (b - a) / 1e6; printf "%.1f %.1f\n", n / t, d / t }' "$FRAMES"
}

# drawn_times FROM TO [SCENE]: the drawn frames' times in seconds, one a line.
drawn_times() {
  awk -v a="$1" -v b="$2" -v s="${3:-}" 'NF == 6 && $5 == 1 && $1 >= a && $1 < b && index($2, s) {
    printf "%.3f\n", $1 / 1e6 }' "$FRAMES"
}

reg_set_dword Fullscreen 0
# The music slider's thumb at Music x 2 + 300.
reg_set_dword Music 0
reg_set_dword ShowHints 2 'HKLM\Software\Morvane\Quadrille\Config'
started=$(now_us)
open_menu
pid=$(program_pid) || fail "no Kestrova.exe process"
focus_window Kestrova
sleep 1

# ---- the intro: the title shows for 640 ticks after the fade-in ---------------
# What is drawn changes as the fade-in ends and again 2.5 s later, as the
# title leaves; frames drawn between (the window focused, say) draw the same.
cp "$FRAMES" "$SHOTS/frames.log"
gap=$(awk -v a="$started" 'NF == 6 && $1 >= a && index($2, "ASceneMain") && $5 == 1 && $6 != last {
    if (prev && $1 - prev > 1500000) { printf "%.2f\n", ($1 - prev) / 1e6; exit }
    prev = $1; last = $6 }' "$FRAMES")
log "the intro's title stayed $gap s"
[ -n "$gap" ] || fail "no still intro between the fade-in and the menu"
at_least "$gap" 2.3 || fail "the intro ended after $gap s, before its 2.5 s"
at_least 2.9 "$gap" || fail "the intro ended after $gap s, late"

# ---- the idle menu ---------------------------------------------------------------
all0=$(ticks "/proc/$pid/stat")
loop0=$(ticks "/proc/$pid/task/$pid/stat")
from=$(now_us)
sleep 8
to=$(now_us)
all1=$(ticks "/proc/$pid/stat")
loop1=$(ticks "/proc/$pid/task/$pid/stat")
hz=$(getconf CLK_TCK)
loop_share=$(((loop1 - loop0) * 100 / hz / 8))
log "processor share over 8 s: $(((all1 - all0) * 100 / hz / 8)) % in all, $loop_share % in the message loop's thread"
read -r ticked drawn < <(frames "$from" "$to")
log "idle menu: $ticked frames ticked, $drawn drawn a second"
at_least "$ticked" 55 || fail "the idle menu ticks $ticked times a second, below 55"
at_least 65 "$ticked" || fail "the idle menu ticks $ticked times a second, above 65"
at_least 2 "$drawn" || fail "the idle menu draws $drawn frames a second, above 2"
# Between frames the loop waits.
[ "$loop_share" -lt 50 ] || fail "the message loop's thread is busy $loop_share % of the time"

# ---- the options slider follows the mouse ------------------------------------------
key o
wait_still options 30 >/dev/null
# The music slider's thumb (at 300, y 171) dragged along its travel to 500
# and back, one move a display period: while it moves, every period draws.
moves=()
for ((s = 0; s <= 40; s++)); do
  x=$((s <= 20 ? 300 + s * 10 : 500 - (s - 20) * 10))
  moves+=(mousemove "$(screen_x "$x")" "$(screen_y 180)" sleep 0.016)
done
xdotool mousemove "$(screen_x 300)" "$(screen_y 180)"
sleep 0.3
xdotool mousedown 1
sleep 0.3
from=$(now_us)
xdotool "${moves[@]}"
to=$(now_us)
xdotool mouseup 1
cp "$FRAMES" "$SHOTS/frames.log"
count=$(drawn_times "$from" "$to" Options | grep -c .)
median=$(drawn_times "$from" "$to" Options | awk 'NR > 1 { printf "%.3f\n", $1 - prev } { prev = $1 }' | sort -n |
  awk '{ v[NR] = $1 } END { print NR ? v[int((NR + 1) / 2)] : 9 }')
log "dragging the slider: $count frames drawn, $median s apart (median)"
[ "$count" -ge 15 ] || fail "the slider was drawn $count times while it moved"
at_least 0.021 "$median" || fail "the slider's frames came $median s apart, slower than the display"
key Escape
wait_still menu-again 30 >/dev/null

# ---- a game's hint blinks on time: 102 ticks shown, 51 hidden ------------------------
from=$(now_us)
key a
wait_title Quadrille 30 || fail "A did not start Quadrille"
sleep 6
to=$(now_us)
# The gaps between drawn frames once the table stands: each near 0.4 s
# (shown) or 0.2 s (hidden).
cp "$FRAMES" "$SHOTS/frames.log"
gaps=$(drawn_times "$from" "$to" Quadrille | awk 'NR > 1 && $1 - prev > 0.12 { printf "%.2f ", $1 - prev } { prev = $1 }')
log "gaps between drawn frames in Quadrille: $gaps"
shown=0
hidden=0
for g in $gaps; do
  if at_least "$g" 0.32 && at_least 0.48 "$g"; then shown=$((shown + 1)); fi
  if at_least "$g" 0.14 && at_least 0.26 "$g"; then hidden=$((hidden + 1)); fi
done
[ "$shown" -ge 2 ] && [ "$hidden" -ge 2 ] || fail "the hint did not blink 0.4 s on, 0.2 s off ($gaps)"
shot quadrille >/dev/null

quit_to_menu
key Escape
expect_exit 0
exit 0
