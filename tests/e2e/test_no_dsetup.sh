#!/usr/bin/env bash
# Without the DirectSetup library the version counts as 0: the DirectX
# message, then the program ends with 0 and never opens its window.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

rm -f "$GAME_DIR/dsetup.dll"
reg_set_dword Fullscreen 0
start_game
expect_box Error "DirectX 8.1 or higher is not installed on this machine.  Please install using the CD or download from " 30
shot box >/dev/null
[ -z "$(win_text Kestrova)" ] || fail "the program window opened"
answer_box Error Return
expect_exit 0
exit 0
