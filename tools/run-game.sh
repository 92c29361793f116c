#!/usr/bin/env bash
# Starts the built program under Wine on the user's display.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-build}
exe="$build/bin/Kestrova.exe"
if [ ! -f "$exe" ]; then
  echo "The program is not built yet: $exe is missing." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: make run needs a desktop (DISPLAY is not set)." >&2
  exit 1
fi
cd "$build/bin"
KESTROVA_BUILD_DIR=$(cd .. && pwd) exec "$here/winenv" wine Kestrova.exe
