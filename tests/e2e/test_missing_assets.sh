#!/usr/bin/env bash
# The asset file is neither beside the program nor in the folder "mmpath"
# names: the prompt, the folder dialog cancelled, then "Game cannot be
# loaded." and the program ends with 0.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

rm -f "$GAME_DIR/kestrovaassets.mm"
reg_set_dword Fullscreen 0
wine reg add "$CONFIG_KEY" /v mmpath /t REG_SZ /d 'C:\nowhere' /f >/dev/null 2>&1
start_game
expect_box Message "An asset file cannot be located.  Please point to the directory where it is located." 40
shot prompt >/dev/null
answer_box Message Return

# The folder dialog: cancel it.
dialog=""
for _ in $(seq 1 40); do
  dialog=$(win_text '' | grep -v -e '^Kestrova|' -e '^Default IME' -e '^WineD3D' | head -1)
  [ -n "$dialog" ] && break
  sleep 0.5
done
[ -n "$dialog" ] || fail "no file dialog"
log "dialog: $dialog"
shot dialog >/dev/null
answer_box "${dialog%%|*}" Escape

expect_box Message "Game cannot be loaded.  An asset file is missing." 30
shot missing >/dev/null
answer_box Message Return
expect_exit 0
exit 0
