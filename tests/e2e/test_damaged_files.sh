#!/usr/bin/env bash
# Damaged asset and data files, chosen by a printed seed (KESTROVA_DAMAGE_SEED
# picks another), and the three asset files with a byte inverted every 4 KiB:
# each run ends in the exception report and exit code 1, in the asset prompt
# (cancelled: "Game cannot be loaded." and 0), or in the menu, which is drawn
# and quits with Esc and 0. Never Wine's crash dialog, a window that stays
# the clear colour or ignores Esc, or a process alive after 30 s.
# The files are shared out among three lanes, each a Wine prefix and a
# display of its own (the program allows one copy of itself per prefix).
source "$(dirname "$0")/lib.sh"

LANES=3

# Wine's dialog for a program that crashed, in the list of windows.
check_no_crash() {
  if grep -qi -e 'Program Error' -e 'serious problem' -e 'winedbg' <<<"$1"; then
    shot "${NAME%.mm}-crash" >/dev/null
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

# Focuses the program's window if it has one now (an inactive window runs
# no frames); 1 when there is none, for the window may be gone already.
try_focus() {
  local id
  id=$(xdotool search --onlyvisible --name '^Kestrova$' 2>/dev/null | head -1)
  [ -n "$id" ] || return 1
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null
  sleep 0.3
}

# Whether the window shows something other than black now (CLIENT_* set).
menu_drawn() {
  local line geo f k
  line=$(win_text Kestrova client | head -1)
  geo=${line##*|}
  [[ $geo =~ ^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]] || return 1
  CLIENT_W=${BASH_REMATCH[1]} CLIENT_H=${BASH_REMATCH[2]} CLIENT_X=${BASH_REMATCH[3]} CLIENT_Y=${BASH_REMATCH[4]}
  try_focus || return 1
  f=$(shot "${NAME%.mm}-menu")
  # shellcheck disable=SC2046
  k=$(pixels share "$f" $(client_area) 0 0 0 8)
  ! at_least "$k" 0.5
}

# run_case NAME TARGET WHAT: one start on a damaged file; sets OUTCOME.
run_case() {
  local target=$2 start all line rc shown=0 escaped=0 blue f
  NAME=$1
  CASE="$1 ($3)"
  cp "$ORIGINALS/kestrovaassets.mm" "$ORIGINALS/kestrovadata00.mm" "$GAME_DIR/"
  if [ "$target" = asset ]; then
    cp "$DAMAGED/$NAME" "$GAME_DIR/kestrovaassets.mm"
  else
    cp "$DAMAGED/$NAME" "$GAME_DIR/kestrovadata00.mm"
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
      shot "${NAME%.mm}-alive" >/dev/null
      fail "$CASE: the program is still running after 30 s (drawn after $((shown - start)) s, $escaped Esc)"
    }
    all=$(win_text '')
    check_no_crash "$all"
    line=$(grep '^Message|' <<<"$all" | head -1)
    if [ -n "$line" ]; then
      case $line in
      *"|file: "*"line: "*)
        OUTCOME="report (${line##*|})"
        answer_box Message Return
        expect_exit 1
        ;;
      *"An asset file cannot be located."*)
        OUTCOME=prompt
        cancel_prompt
        expect_exit 0
        ;;
      *) fail "$CASE: unexpected message: $line" ;;
      esac
      return
    fi
    if [ $shown = 0 ] && grep -q '^Kestrova|' <<<"$all"; then
      menu_drawn && shown=$SECONDS
    elif [ $shown != 0 ] && [ $((SECONDS - shown)) -ge 2 ]; then
      # Past the intro: drawn, and not the clear colour alone.
      if [ $escaped = 0 ]; then
        f=$(shot "${NAME%.mm}-menu")
        # shellcheck disable=SC2046
        blue=$(pixels share "$f" $(client_area) 0 0 255 40)
        at_least "$blue" 0.9 && fail "$CASE: the window shows the clear colour ($blue blue)"
      fi
      try_focus && key Escape && escaped=$((escaped + 1))
    fi
    sleep 0.3
  done
}

# run_lane LANE: the lane's share of the cases, in this prefix and display.
run_lane() {
  local lane=$1 i=0 name target what
  reg_set_dword Fullscreen 0
  # The cases come on a descriptor of their own: nothing the runs start reads them.
  while IFS=$'\t' read -r -u 3 name target what; do
    i=$((i + 1))
    [ -z "$ONLY" ] || [ "$name" = "$ONLY" ] || continue
    [ -n "$ONLY" ] || [ $(((i - 1) % LANES)) = "$lane" ] || continue
    OUTCOME=""
    run_case "$name" "$target" "$what"
    log "$i. $name, $what: $OUTCOME"
    case $name in
    inverted-4k-*) [[ $OUTCOME == report* ]] || fail "$name: $OUTCOME, not the exception report" ;;
    esac
    echo "$name" >>"$(dirname "$CASES")/done-$lane"
  done 3<"$CASES"
}

ONLY=${KESTROVA_DAMAGE_ONLY:-} # one file's name, to replay it

if [ -n "${KESTROVA_DAMAGE_LANE:-}" ]; then
  # A lane of its own, started below by the first one.
  E2E_BUILD=$1
  E2E_TMP=$KESTROVA_DAMAGE_TMP
  ORIGINALS=$KESTROVA_DAMAGE_ORIGINALS
  DAMAGED=$KESTROVA_DAMAGE_FILES
  CASES=$KESTROVA_DAMAGE_CASES
  GAME_DIR=$E2E_TMP/game
  SHOTS=$KESTROVA_DAMAGE_SHOTS
  export LP_NUM_THREADS=2
  mkdir -p "$GAME_DIR" "$SHOTS"
  cp "$E2E_BUILD/bin/Kestrova.exe" "$E2E_BUILD/bin/dsetup.dll" "$GAME_DIR/"
  GAME_PIDS=()
  trap e2e_end EXIT
  run_lane "$KESTROVA_DAMAGE_LANE"
  exit 0
fi

e2e_begin "$@"
SEED=${KESTROVA_DAMAGE_SEED:-20240518}
COUNT=${KESTROVA_DAMAGE_COUNT:-20}
log "damage seed $SEED ($COUNT files; set KESTROVA_DAMAGE_SEED to choose others)"
ORIGINALS=$E2E_TMP/originals
DAMAGED=$E2E_TMP/damaged
CASES=$E2E_TMP/cases.txt
mkdir -p "$ORIGINALS"
cp "$GAME_DIR/kestrovaassets.mm" "$GAME_DIR/kestrovadata00.mm" "$ORIGINALS/"
python3 "$E2E_DIR/damage.py" "$SEED" "$ORIGINALS/kestrovaassets.mm" "$ORIGINALS/kestrovadata00.mm" \
  "$DAMAGED" "$COUNT" >"$CASES" || fail "no damaged files"

lane_pids=()
# A failure here ends the other lanes too.
trap 'kill "${lane_pids[@]}" 2>/dev/null; e2e_end' EXIT
if [ -z "$ONLY" ]; then
  for ((lane = 1; lane < LANES; lane++)); do
    dir=$E2E_TMP/lane$lane
    mkdir -p "$dir"
    # A prefix of its own, made as the first lane's was.
    cp -al "$E2E_BUILD/e2e/prefix-template" "$dir/prefix"
    for reg in "$dir"/prefix/*.reg; do
      rm -f "$reg"
      cp "$E2E_BUILD/e2e/prefix-template/$(basename "$reg")" "$reg"
    done
    env -u DISPLAY -u KESTROVA_WINENV -u WINEPREFIX KESTROVA_DAMAGE_LANE=$lane KESTROVA_DAMAGE_TMP="$dir" \
      KESTROVA_DAMAGE_ORIGINALS="$ORIGINALS" KESTROVA_DAMAGE_FILES="$DAMAGED" KESTROVA_DAMAGE_CASES="$CASES" \
      KESTROVA_DAMAGE_SHOTS="$SHOTS/lane$lane" KESTROVA_WINEPREFIX="$dir/prefix" KESTROVA_SCREEN=1024x768x24 \
      KESTROVA_AUDIO=null KESTROVA_BUILD_DIR="$E2E_BUILD" \
      timeout 250 "$E2E_ROOT/tools/winenv" bash "$0" "$E2E_BUILD" &
    lane_pids+=($!)
  done
fi
run_lane 0
failed=0
for pid in "${lane_pids[@]}"; do
  wait "$pid" || failed=1
done
[ $failed = 0 ] || fail "a lane failed (its message is above)"
n=$(cat "$(dirname "$CASES")"/done-* 2>/dev/null | wc -l)
[ -n "$ONLY" ] || [ "$n" -ge 23 ] || fail "only $n damaged files tried"
log "$n damaged files tried (seed $SEED)"
exit 0
