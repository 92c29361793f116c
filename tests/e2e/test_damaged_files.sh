#!/usr/bin/env bash
# Damaged asset and data files, chosen by a printed seed (KESTROVA_DAMAGE_SEED
# picks another), and the three asset files with a byte inverted every 4 KiB:
# each run ends in the exception report and exit code 1, in the asset prompt
# (cancelled: "Game cannot be loaded." and 0), or in the menu, which is drawn
# and quits with Esc and 0. Never Wine's crash dialog, a window that stays
# the clear colour or ignores Esc, or a process alive after 30 s.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

SEED=${KESTROVA_DAMAGE_SEED:-20240518}
COUNT=${KESTROVA_DAMAGE_COUNT:-20}
ONLY=${KESTROVA_DAMAGE_ONLY:-}   # one file's name, to replay it
log "damage seed $SEED ($COUNT files; set KESTROVA_DAMAGE_SEED to choose others)"
ORIGINALS=$E2E_TMP/originals
DAMAGED=$E2E_TMP/damaged
mkdir -p "$ORIGINALS"
cp "$GAME_DIR/kestrovaassets.mm" "$GAME_DIR/kestrovadata00.mm" "$ORIGINALS/"
python3 "$E2E_DIR/damage.py" "$SEED" "$ORIGINALS/kestrovaassets.mm" "$ORIGINALS/kestrovadata00.mm" \
  "$DAMAGED" "$COUNT" >"$E2E_TMP/cases.txt" || fail "no damaged files"
reg_set_dword Fullscreen 0

# Wine's dialog for a program that crashed, in the list of windows.
check_no_crash() {
  if grep -qi -e 'Program Error' -e 'serious problem' -e 'winedbg' <<<"$1"; then
    shot crash >/dev/null
    fail "$CASE: Wine's crash dialog: $(tr '\n' ';' <<<"$1")"
  fi
}

# The asset prompt: OK, cancel the folder dialog, OK on "Game cannot be loaded."
cancel_prompt() {
  local dialog="" i
  answer_box Message Return
  for ((i = 0; i < 40; i++)); do
    dialog=$(win_text '' | grep -v -e '^Kestrova|' -e '^Default IME' -e '^WineD3D' -e '^Message|' | head -1)
    [ -n "$dialog" ] && break
    sleep 0.5
  done
  [ -n "$dialog" ] || fail "$CASE: no folder dialog after the prompt"
  answer_box "${dialog%%|*}" Escape
  expect_box Message "Game cannot be loaded.  An asset file is missing." 20
  answer_box Message Return
}

# run_case NAME TARGET WHAT: one start on a damaged file; prints the outcome.
run_case() {
  local name=$1 target=$2 start all line rc shown=0 escaped=0 blue f k
  CASE="$name ($3)"
  cp "$ORIGINALS/kestrovaassets.mm" "$ORIGINALS/kestrovadata00.mm" "$GAME_DIR/"
  if [ "$target" = asset ]; then
    cp "$DAMAGED/$name" "$GAME_DIR/kestrovaassets.mm"
  else
    cp "$DAMAGED/$name" "$GAME_DIR/kestrovadata00.mm"
  fi
  start=$SECONDS
  start_game
  while :; do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"
      rc=$?
      [ $escaped -gt 0 ] || fail "$CASE: ended with $rc without a message or a menu"
      [ $rc = 0 ] || fail "$CASE: Esc ended the program with $rc"
      OUTCOME="menu (drawn after $((shown - start)) s, $escaped Esc)"
      return
    fi
    [ $((SECONDS - start)) -lt 30 ] || {
      log "windows now: $(win_text '' | tr '\n' ';')"
      shot "${name%.mm}-alive" >/dev/null
      fail "$CASE: the program is still running after 30 s (drawn after $((shown - start)) s, $escaped Esc)"
    }
    all=$(win_text '')
    check_no_crash "$all"
    line=$(grep '^Message|' <<<"$all" | head -1)
    if [ -n "$line" ]; then
      case $line in
      *"|file: "*"line: "*)
        OUTCOME="report (${line##*|})"
        shot "${name%.mm}-report" >/dev/null
        answer_box Message Return
        expect_exit 1
        ;;
      *"An asset file cannot be located."*)
        OUTCOME=prompt
        shot "${name%.mm}-prompt" >/dev/null
        cancel_prompt
        expect_exit 0
        ;;
      *) fail "$CASE: unexpected message: $line" ;;
      esac
      return
    fi
    if [ $shown = 0 ] && grep -q '^Kestrova|' <<<"$all"; then
      read_client Kestrova
      focus_window Kestrova
      f=$(shot "${name%.mm}-menu")
      # shellcheck disable=SC2046
      k=$(pixels share "$f" $(client_area) 0 0 0 8)
      at_least "$k" 0.5 || shown=$SECONDS
    elif [ $shown != 0 ] && [ $((SECONDS - shown)) -ge 2 ]; then
      # Past the intro: drawn, and not the clear colour alone.
      if [ $escaped = 0 ]; then
        f=$(shot "${name%.mm}-menu")
        # shellcheck disable=SC2046
        blue=$(pixels share "$f" $(client_area) 0 0 255 40)
        at_least "$blue" 0.9 && fail "$CASE: the window shows the clear colour ($blue blue)"
      fi
      focus_window Kestrova
      key Escape
      escaped=$((escaped + 1))
    fi
    sleep 0.3
  done
}

# The cases come on a descriptor of their own: nothing the runs start reads them.
n=0
while IFS=$'\t' read -r -u 3 name target what; do
  [ -z "$ONLY" ] || [ "$name" = "$ONLY" ] || continue
  n=$((n + 1))
  OUTCOME=""
  run_case "$name" "$target" "$what"
  log "$n. $name, $what: $OUTCOME"
  case $name in
  inverted-4k-*) [[ $OUTCOME == report* ]] || fail "$name: $OUTCOME, not the exception report" ;;
  esac
done 3<"$E2E_TMP/cases.txt"
[ -n "$ONLY" ] || [ $n -ge 23 ] || fail "only $n damaged files tried"
log "$n damaged files tried (seed $SEED)"
exit 0
