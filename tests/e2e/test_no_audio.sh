#!/usr/bin/env bash
# No audio driver (Wine told to use none): DirectSound cannot start, the
# sound-card message shows and the program ends with 0.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d '' /f >/dev/null 2>&1 || fail "reg add Audio"
reg_set_dword Fullscreen 0
start_game
expect_box Error "The sound card could not be initialized.  The Kestrova will exit." 40
shot box >/dev/null
answer_box Error Return
expect_exit 0
[ -z "$(win_text Kestrova)" ] || fail "the window is still there"
exit 0
