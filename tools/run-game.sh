#!/usr/bin/env bash
# `make run`: installs what is missing, builds the program with its asset
# and data files, and starts it under Wine in the project's own prefix
# (build/wineprefix) on the user's display, with sound through the user's
# own audio (PulseAudio or ALSA, whichever Wine finds); desktop-check.sh
# falls back to a window and to no sound where those cannot be had.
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
# The user's own audio and display as they are, unless the check finds
# that the game could not start on them.
unset KESTROVA_AUDIO KESTROVA_WINEPREFIX
KESTROVA_BUILD_DIR=$build exec bash "$here/desktop-check.sh" "$build" "$here/winenv" wine Kestrova.exe
