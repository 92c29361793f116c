#!/usr/bin/env bash
# desktop-check.sh BUILD_DIR COMMAND...: what `make run` does before it
# starts the game. The program stops with a message box of its own on a
# display that cannot switch to 800 x 600 full screen and on a machine
# whose audio cannot be opened; so first:
#  - a display without an 800 x 600 mode: the game's Fullscreen option
#    becomes 0 (windowed) in the project's prefix, unless it is 0 already;
#  - no audio output: the game runs with the project's null audio device.
# Each fallback prints one line. Then COMMAND runs with that environment.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:?build directory}
shift
config_key='HKLM\Software\Morvane\Kestrova\Config'

# Wine switches modes through RandR, so it offers the modes xrandr lists.
can_show_800x600() {
  local modes
  if modes=$(xrandr --query 2>/dev/null); then
    awk '/^[^ \t]/ { on = $2 == "connected" } on && $1 == "800x600" { found = 1 } END { exit !found }' <<<"$modes"
    return
  fi
  # Without RandR the display keeps the one size it has.
  xdpyinfo 2>/dev/null | grep -q 'dimensions: *800x600 pixels'
}

# Wine plays through PulseAudio when a server answers, else through ALSA's
# default device: one of the two must open for playback.
can_open_audio() {
  timeout 10 python3 - 2>/dev/null <<'EOF'
import ctypes, sys

def pulse():
    try:
        lib = ctypes.CDLL("libpulse-simple.so.0")
    except OSError:
        return False
    class SampleFormat(ctypes.Structure):
        _fields_ = [("format", ctypes.c_int), ("rate", ctypes.c_uint32), ("channels", ctypes.c_uint8)]
    sample_format = SampleFormat(3, 22050, 2)  # 16-bit little-endian stereo at 22050 Hz, as the game asks
    lib.pa_simple_new.restype = ctypes.c_void_p
    err = ctypes.c_int()
    s = lib.pa_simple_new(None, b"Kestrova", 1, None, b"check", ctypes.byref(sample_format), None, None, ctypes.byref(err))
    if not s:
        return False
    lib.pa_simple_free(ctypes.c_void_p(s))
    return True

def alsa():
    try:
        lib = ctypes.CDLL("libasound.so.2")
    except OSError:
        return False
    pcm = ctypes.c_void_p()
    # playback, without waiting for a busy device
    if lib.snd_pcm_open(ctypes.byref(pcm), b"default", 0, 1) < 0:
        return False
    lib.snd_pcm_close(pcm)
    return True

sys.exit(0 if pulse() or alsa() else 1)
EOF
}

# Exit 3 when it stored Fullscreen 0, 0 when the player had chosen windowed.
set_windowed() {
  # shellcheck disable=SC2016  # the inner shell expands them
  KESTROVA_BUILD_DIR=$build "$here/winenv" bash -c '
    stored=$(wine reg query "$1" /v Fullscreen 2>/dev/null | tr -d "\r" | grep -i REG_DWORD)
    [ -n "$stored" ] && [ $((16#${stored##*0x})) -eq 0 ] && exit 0
    wine reg add "$1" /v Fullscreen /t REG_DWORD /d 0 /f >/dev/null 2>&1 || exit 1
    exit 3' _ "$config_key"
}

if ! can_show_800x600; then
  set_windowed
  case $? in
    0) ;;
    3) echo "make run: this display has no 800 x 600 mode for full screen, so the game starts in a window (Fullscreen set to 0)." ;;
    *) echo "make run: this display has no 800 x 600 mode, and the Fullscreen option could not be set to 0." >&2 ;;
  esac
fi

if ! can_open_audio; then
  echo "make run: no audio output could be opened, so the game runs with the null audio device and plays no sound."
  export KESTROVA_AUDIO=null ALSA_CONFIG_PATH=$here/alsa-null.conf
fi

exec "$@"
