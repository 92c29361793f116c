#!/usr/bin/env bash
# The check `make run` makes before it starts the game (tools/desktop-check.sh).
# A first start (no stored Fullscreen) on a 1280 x 1024 display that has no
# 800 x 600 mode, with an ALSA set-up that has no devices and no PulseAudio:
# the check prints its two lines, stores Fullscreen 0, and the program shows
# its menu in a window instead of its full-screen or sound-card box. Then the
# check alone, by a table of cases: where display and audio work nothing
# changes, a stored windowed choice stays, and each fallback comes alone.
source "$(dirname "$0")/lib.sh"
e2e_begin "$1" 1280x1024x24

check=$E2E_ROOT/tools/desktop-check.sh
no_devices=$E2E_TMP/alsa-none.conf
printf '# An ALSA set-up without a single device.\n' >"$no_devices"
null_audio=$E2E_ROOT/tools/alsa-null.conf

xrandr --query | grep -qE '^ +800x600 ' && fail "the display offers 800x600"
[ "$(reg_get_dword Fullscreen)" = none ] || fail "a Fullscreen value is stored before the first start"

# The first start, as make run makes it.
(cd "$GAME_DIR" && exec env -u KESTROVA_AUDIO ALSA_CONFIG_PATH="$no_devices" PULSE_SERVER=unix:/nonexistent \
  bash "$check" "$E2E_BUILD" wine "$E2E_BUILD/e2e/wintext.exe" --run Kestrova.exe) >"$E2E_TMP/check.log" 2>&1 &
GAME_PID=$!
GAME_PIDS+=("$GAME_PID")
wait_window Kestrova 60 >/dev/null || fail "no window 'Kestrova'"
log "check said: $(grep '^make run:' "$E2E_TMP/check.log" | tr '\n' '|')"
grep -q '^make run: this display has no 800 x 600 mode' "$E2E_TMP/check.log" || fail "no display line"
grep -q '^make run: no audio output could be opened' "$E2E_TMP/check.log" || fail "no audio line"
[ "$(grep -c '^make run:' "$E2E_TMP/check.log")" = 2 ] || fail "not two lines"
read_client Kestrova
[ "$CLIENT_W" = 794 ] && [ "$CLIENT_H" = 575 ] || fail "client ${CLIENT_W}x${CLIENT_H}: not the window"
focus_window Kestrova
settle_menu
for title in Error Warning; do
  [ -z "$(win_text "$title")" ] || fail "a box '$title': $(win_text "$title")"
done
cp "$MENU_SHOT" "$SHOTS/first-start-menu.png"
[ "$(reg_get_dword Fullscreen)" = 0 ] || fail "Fullscreen is $(reg_get_dword Fullscreen), not 0"
key Escape
expect_exit 0

# The check alone. A display that has the mode: an 800 x 600 Xvfb of its own.
xvfb_file=$E2E_TMP/xvfb-800
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$xvfb_file" >/dev/null 2>&1 &
xvfb_pid=$!
GAME_PIDS+=("$xvfb_pid")
for _ in $(seq 1 100); do
  [ -s "$xvfb_file" ] && break
  sleep 0.1
done
[ -s "$xvfb_file" ] || fail "the 800 x 600 Xvfb did not start"
small=:$(head -n 1 "$xvfb_file")
big=$DISPLAY

# display | ALSA set-up | stored Fullscreen | lines printed | Fullscreen after | audio
cases="
$small|$null_audio|none|0|none|own
$small|$null_audio|1|0|1|own
$big|$null_audio|0|0|0|own
$big|$null_audio|1|1|0|own
$small|$no_devices|none|1|none|null
"
while IFS='|' read -r display alsa stored lines after audio; do
  [ -n "$display" ] || continue
  wine reg delete "$CONFIG_KEY" /v Fullscreen /f >/dev/null 2>&1
  [ "$stored" = none ] || reg_set_dword Fullscreen "$stored"
  # shellcheck disable=SC2016  # the command's own shell expands it
  out=$(env -u KESTROVA_AUDIO DISPLAY="$display" ALSA_CONFIG_PATH="$alsa" PULSE_SERVER=unix:/nonexistent \
    bash "$check" "$E2E_BUILD" sh -c 'echo "audio=${KESTROVA_AUDIO:-own}"' 2>&1)
  what="display $display, $(basename "$alsa"), stored $stored"
  log "$what: $(echo "$out" | tr '\n' '|')"
  [ "$(echo "$out" | grep -c '^make run:')" = "$lines" ] || fail "$what: not $lines lines"
  [ "$(reg_get_dword Fullscreen)" = "$after" ] || fail "$what: Fullscreen $(reg_get_dword Fullscreen), not $after"
  echo "$out" | grep -qx "audio=$audio" || fail "$what: audio not $audio"
done <<<"$cases"
exit 0
