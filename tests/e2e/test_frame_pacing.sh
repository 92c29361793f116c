#!/usr/bin/env bash
# Frames paced by the display: software GL in Xvfb presents at once instead
# of waiting for the display's refresh (60 Hz here), yet at the idle menu the
# frames come 50 to 70 a second, as Wine's own frame-rate reports count them,
# and the message loop's thread waits between them instead of spinning.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Wine's frame-rate reports, and nothing else of its debug output.
export WINEDEBUG=-all,+fps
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

reg_set_dword Fullscreen 0
open_menu
pid=$(program_pid) || fail "no Kestrova.exe process"
focus_window Kestrova

mark=$(stat -c %s "$E2E_TMP/game.log")
all0=$(ticks "/proc/$pid/stat")
loop0=$(ticks "/proc/$pid/task/$pid/stat")
sleep 8
all1=$(ticks "/proc/$pid/stat")
loop1=$(ticks "/proc/$pid/task/$pid/stat")
hz=$(getconf CLK_TCK)
loop_share=$(((loop1 - loop0) * 100 / hz / 8))
log "processor share over 8 s: $(((all1 - all0) * 100 / hz / 8)) % in all, $loop_share % in the message loop's thread"

# One report about every 1.5 s: "... present ... @ approx 59.94fps".
rates=$(tail -c +$((mark + 1)) "$E2E_TMP/game.log" | tr -d '\r' |
  sed -n 's/.*present.* @ approx \([0-9.]*\)fps.*/\1/p')
count=$(echo "$rates" | grep -c .)
log "frame rates reported: $(echo $rates)"
[ "$count" -ge 3 ] || fail "only $count frame-rate reports in 8 s"
median=$(echo "$rates" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
at_least "$median" 50 || fail "the idle menu runs at $median frames a second, below 50"
at_least 70 "$median" || fail "the idle menu runs at $median frames a second, above 70"
# Between frames the loop waits; the renderer's threads do the drawing.
[ "$loop_share" -lt 50 ] || fail "the message loop's thread is busy $loop_share % of the time"

key Escape
expect_exit 0
exit 0
