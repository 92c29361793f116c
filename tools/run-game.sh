#!/usr/bin/env bash
# `make run`: installs what is missing, builds the program with its asset
# and data files, and starts it under Wine in the project's own prefix
# (build/wineprefix) on the user's display, with sound through the user's
# own audio (PulseAudio or ALSA, whichever Wine finds).
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac

if [ -z "${DISPLAY:-}" ]; then
  echo "No display: make run needs a desktop to show the game on (DISPLAY is not set)." >&2
  echo "Run it from a terminal in your desktop session; make test runs without one." >&2
  exit 1
fi

bash "$here/install-deps.sh" || exit 1
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release || exit 1
fi
cmake --build "$build" -j "$(nproc)" --target kestrova kestrova_data dsetup || exit 1
if cmake --build "$build" --target help 2>/dev/null | grep -q kestrova_assets; then
  cmake --build "$build" --target kestrova_assets || exit 1
fi

exe="$build/bin/Kestrova.exe"
if [ ! -f "$exe" ]; then
  echo "The program is not built: $exe is missing." >&2
  exit 1
fi
cd "$build/bin"
# The user's own audio: no null device, and the user's display as it is.
unset KESTROVA_AUDIO KESTROVA_WINEPREFIX
KESTROVA_BUILD_DIR=$build exec "$here/winenv" wine Kestrova.exe
