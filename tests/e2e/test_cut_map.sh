#!/usr/bin/env bash
# An asset file whose map lists only three entries: the menu's first entry
# lies beyond it, the file error escapes, is reported with its source and
# line, and the program ends with 1.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# The entry count is the first value of the 'map ' chunk, at byte 20.
python3 - "$GAME_DIR/kestrovaassets.mm" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
assert data[12:16] == b' pam', data[12:16]
struct.pack_into('<I', data, 20, 3)
open(path, 'wb').write(data)
PY
reg_set_dword Fullscreen 0
start_game
line=$(wait_window Message 40) || fail "no exception report"
log "report: $line"
[[ $line == *"|file: "*"line: "* ]] || fail "the report does not name a file and a line"
[[ $line =~ line:\ [0-9]+$ ]] || fail "the report's line is not a number"
shot report >/dev/null
answer_box Message Return
expect_exit 1
exit 0
