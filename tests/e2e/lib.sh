# Shared steps of the end-to-end tests, sourced by each tests/e2e/test_*.sh.
#
# A test calls e2e_begin "$@" first: outside the Wine environment it makes a
# fresh Wine prefix (a copy of a template booted once per build tree) and
# runs the test again inside tools/winenv with a display of its own; inside,
# it copies the program and its files into a folder of the test's own.
# Every wait has a time limit; the exit trap ends the program and the
# prefix's wineserver.
set -u

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_ROOT=$(cd "$E2E_DIR/../.." && pwd)
# The logical screen's point (0, 0) lies at this client point's negative in a window.
ORIGIN_X=3
ORIGIN_Y=13

log() { echo "[$(date +%H:%M:%S)] $*" >&2; }
fail() {
  # The program's own output stays with the shots for a look afterwards.
  [ -n "${SHOTS:-}" ] && cp "${E2E_TMP:-/nonexistent}/game.log" "$SHOTS/game.log" 2>/dev/null
  log "FAIL: $*"
  exit 1
}

# Builds the template prefix once per build tree (under a lock of its own:
# winenv itself locks "<prefix>.lock" while it boots the prefix).
e2e_template() {
  local template=$E2E_BUILD/e2e/prefix-template
  mkdir -p "$E2E_BUILD/e2e"
  (
    flock 9
    # Booted again by winenv when it lacks the runner's settings.
    if [ ! -f "$template/system.reg" ] || ! grep -q '^"csmt"=dword:00000000' "$template/user.reg"; then
      log "booting the template Wine prefix"
      env -u DISPLAY -u KESTROVA_WINENV -u WINEPREFIX KESTROVA_WINEPREFIX="$template" \
        KESTROVA_BUILD_DIR="$E2E_BUILD" timeout 200 "$E2E_ROOT/tools/winenv" true </dev/null >/dev/null 2>&1
    fi
  ) 9>"$E2E_BUILD/e2e/template-boot.lock"
  [ -f "$template/system.reg" ] || fail "no template prefix"
  E2E_TEMPLATE=$template
}

# The message-box reader, built once per build tree.
e2e_wintext() {
  local exe=$E2E_BUILD/e2e/wintext.exe
  (
    flock 9
    if [ ! -f "$exe" ] || [ "$E2E_DIR/wintext.c" -nt "$exe" ]; then
      i686-w64-mingw32-gcc -O1 -o "$exe.tmp" "$E2E_DIR/wintext.c" && mv "$exe.tmp" "$exe"
    fi
  ) 9>"$E2E_BUILD/e2e/wintext.lock"
  [ -f "$exe" ] || fail "wintext.exe not built"
}

# e2e_begin BUILD_DIR [screen geometry]; a test that needs longer than
# 280 s sets E2E_LIMIT (seconds, below the ctest limit of 600) first.
e2e_begin() {
  E2E_BUILD=$(cd "${1:?build directory}" && pwd)
  local screen=${2:-1024x768x24}
  if [ -z "${KESTROVA_E2E_INNER:-}" ]; then
    local template tmp rc
    e2e_template
    template=$E2E_TEMPLATE
    e2e_wintext
    tmp=$(mktemp -d /tmp/kestrova-e2e.XXXXXX)
    # shellcheck disable=SC2064
    trap "rm -rf '$tmp'" EXIT
    # Hard links: nothing in a prefix is rewritten in place except the
    # registry files, which are real copies.
    cp -al "$template" "$tmp/prefix"
    for reg in "$tmp"/prefix/*.reg; do
      rm -f "$reg"
      cp "$template/$(basename "$reg")" "$reg"
    done
    env -u DISPLAY -u KESTROVA_WINENV -u WINEPREFIX KESTROVA_E2E_INNER=1 KESTROVA_E2E_TMP="$tmp" \
      KESTROVA_WINEPREFIX="$tmp/prefix" KESTROVA_SCREEN="$screen" KESTROVA_AUDIO=null \
      KESTROVA_BUILD_DIR="$E2E_BUILD" timeout "${E2E_LIMIT:-280}" "$E2E_ROOT/tools/winenv" bash "$0" "$E2E_BUILD"
    rc=$?
    [ $rc -eq 0 ] && log "PASS $(basename "$0")"
    exit $rc
  fi
  E2E_TMP=$KESTROVA_E2E_TMP
  GAME_DIR=$E2E_TMP/game
  SHOTS=$E2E_BUILD/e2e/shots/$(basename "$0" .sh)
  rm -rf "$SHOTS"
  mkdir -p "$GAME_DIR" "$SHOTS"
  cp "$E2E_BUILD/bin/Kestrova.exe" "$E2E_BUILD/bin/dsetup.dll" "$E2E_BUILD/bin/kestrovaassets.mm" \
    "$E2E_BUILD/bin/kestrovadata00.mm" "$GAME_DIR/"
  GAME_PIDS=()
  trap e2e_end EXIT
}

e2e_end() {
  local pid
  for pid in "${GAME_PIDS[@]}"; do
    kill "$pid" 2>/dev/null
  done
  timeout 20 wineserver -k 2>/dev/null
  return 0
}

CONFIG_KEY='HKLM\Software\Morvane\Kestrova\Config'

reg_set_dword() { # name value [key]
  local v=$2
  [ "$v" -lt 0 ] && v=$((v + 4294967296))
  set -- "$1" "$v" "${3:-}"
  wine reg add "${3:-$CONFIG_KEY}" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1 || fail "reg add $1"
}

# The value as a signed decimal, or "none".
reg_get_dword() { # name [key]
  local line
  line=$(wine reg query "${2:-$CONFIG_KEY}" /v "$1" 2>/dev/null | tr -d '\r' | grep -i "REG_DWORD") || {
    echo none
    return
  }
  local hex=${line##*0x}
  local v=$((16#$hex))
  [ $v -ge 2147483648 ] && v=$((v - 4294967296))
  echo $v
}

# Starts the program in the game folder through the launcher, whose exit
# code is the program's as Windows reports it; GAME_PID is the launcher.
start_game() {
  (cd "$GAME_DIR" && exec nice -n 5 wine "$E2E_BUILD/e2e/wintext.exe" --run Kestrova.exe) >>"$E2E_TMP/game.log" 2>&1 &
  GAME_PID=$!
  GAME_PIDS+=("$GAME_PID")
}

# wait_exit PID SECONDS: the exit code, or fails after the time.
wait_exit() {
  local pid=$1 limit=$2 i
  for ((i = 0; i < limit * 10; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      return $?
    fi
    sleep 0.1
  done
  fail "the program did not end within $limit s"
}

# Lines "title|class|texts..." of visible windows with that title (all with "").
win_text() { # title [action]
  wine "$E2E_BUILD/e2e/wintext.exe" "$@" 2>/dev/null | tr -d '\r'
}

# wait_window TITLE SECONDS: prints the window's wintext line.
wait_window() {
  local title=$1 limit=$2 i line
  for ((i = 0; i < limit * 2; i++)); do
    line=$(win_text "$title") && [ -n "$line" ] && {
      echo "$line"
      return 0
    }
    sleep 0.5
  done
  log "windows now: $(win_text '' | tr '\n' ';')"
  return 1
}

# The title of the program's window (the window of its own class).
window_title() {
  local t
  t=$(win_text '' | grep "|Kestrova Window Class" | head -1)
  echo "${t%%|*}"
}

# wait_title TITLE SECONDS: the program's window takes that title in time.
wait_title() {
  local i
  for ((i = 0; i < $2 * 4; i++)); do
    [ "$(window_title)" = "$1" ] && return 0
    sleep 0.25
  done
  return 1
}

# The X window of a title (the first one).
x_window() {
  xdotool search --name "^$1\$" 2>/dev/null | head -1
}

# Gives the window the keyboard focus: an inactive window runs no frames.
focus_window() { # title
  local id i
  for ((i = 0; i < 40; i++)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.25
  done
  [ -n "$id" ] || fail "no X window named $1"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.3
}

# wait_drawn SECONDS: focuses the program's window until its client shows
# something other than black (an inactive window runs no frames).
wait_drawn() {
  local i f k
  for ((i = 0; i < $1 * 2; i++)); do
    focus_window Kestrova
    f=$(shot drawn)
    # shellcheck disable=SC2046
    k=$(pixels share "$f" $(client_area) 0 0 0 8)
    at_least 0.5 "$k" && return 0
    sleep 0.2
  done
  fail "the window stays black"
}

key() { # key names for xdotool
  xdotool key --delay 80 "$@"
  sleep 0.2
}

# The client rectangle of the program's window: CLIENT_W CLIENT_H CLIENT_X CLIENT_Y.
read_client() { # title
  local line geo
  line=$(win_text "$1" client | head -1)
  geo=${line##*|}
  [[ $geo =~ ^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]] || fail "no client rectangle in '$line'"
  CLIENT_W=${BASH_REMATCH[1]}
  CLIENT_H=${BASH_REMATCH[2]}
  CLIENT_X=${BASH_REMATCH[3]}
  CLIENT_Y=${BASH_REMATCH[4]}
}

# Screen point of a logical point, for the run's origin (windowed by default).
screen_x() { echo $((CLIENT_X + $1 - ${RUN_ORIGIN_X:-$ORIGIN_X})); }
screen_y() { echo $((CLIENT_Y + $1 - ${RUN_ORIGIN_Y:-$ORIGIN_Y})); }

click_logical() { # x y [button]
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")"
  sleep 0.15
  xdotool click "${3:-1}"
  sleep 0.3
}

# drag_logical x0 y0 x1 y1: press, move in steps, release.
drag_logical() {
  local x0=$1 y0=$2 x1=$3 y1=$4 s
  xdotool mousemove "$(screen_x "$x0")" "$(screen_y "$y0")"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  for s in 1 2 3 4 5 6 7 8; do
    xdotool mousemove "$(screen_x $((x0 + (x1 - x0) * s / 8)))" "$(screen_y $((y0 + (y1 - y0) * s / 8)))"
    sleep 0.1
  done
  xdotool mouseup 1
  sleep 0.3
}

# shot NAME: a screenshot of the whole display; prints its path.
shot() {
  local file=$SHOTS/$1.png
  import -window root "$file" 2>/dev/null || fail "screenshot failed"
  echo "$file"
}

# Pixel questions about screenshots, answered by pixels.py.
pixels() {
  python3 "$E2E_DIR/pixels.py" "$@"
}

# changed BEFORE AFTER MINIMUM WHAT: the client area differs by at least
# that share between the two shots, else the test fails with WHAT.
changed() {
  local d
  # shellcheck disable=SC2046
  d=$(pixels diff "$1" "$2" $(client_area) 24)
  at_least "$d" "$3" || fail "$4 ($d)"
}

# Answers a message box: focus, then the key.
# expect_exit CODE: the program ends within 20 s with that exit code.
expect_exit() {
  local rc
  wait_exit "$GAME_PID" 20
  rc=$?
  [ "$rc" = "$1" ] || fail "exit code $rc, not $1"
}

answer_box() { # title key
  focus_window "$1"
  key "$2"
}

# at_least A B: A >= B as numbers.
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# expect_box TITLE TEXT SECONDS: a message box with that title shows that text.
expect_box() {
  local title=$1 text=$2 line
  line=$(wait_window "$title" "$3") || fail "no message box '$title'"
  log "box: $line"
  [[ $line == *"|$text"* ]] || fail "box '$title' does not say: $text"
}

client_area() { echo "$CLIENT_X $CLIENT_Y $((CLIENT_X + CLIENT_W)) $((CLIENT_Y + CLIENT_H))"; }

# wait_still NAME SECONDS: shots until three in a row (a second and more
# apart; frames are slow on a busy machine) show the same client; prints
# the last one's path.
wait_still() {
  local name=$1 limit=$2 prev cur d i same=0
  sleep 0.5
  prev=$(shot "$name-a")
  for ((i = 0; i < limit * 2; i++)); do
    sleep 0.5
    cur=$(shot "$name-b")
    # shellcheck disable=SC2046
    d=$(pixels diff "$prev" "$cur" $(client_area) 24)
    if at_least 0.005 "$d"; then same=$((same + 1)); else same=0; fi
    mv "$cur" "$prev"
    if [ $same -ge 2 ]; then
      mv "$prev" "$SHOTS/$name.png"
      echo "$SHOTS/$name.png"
      return 0
    fi
  done
  fail "the screen did not settle ($name)"
}

# quit_to_menu [NAME]: in a game, Esc opens the quit dialog (its shot is
# NAME, quit-dialog unless given) and Y goes back to the menu. A busy machine
# may lose a key, so each is pressed again after eight seconds, and only while
# the screen shows that it has not acted: no key falls on the scene below.
# The window is focused first: an inactive one draws no frames.
quit_to_menu() {
  local name=${1:-quit-dialog} title before dialog cur d try i
  local box=("$(screen_x 260)" "$(screen_y 200)" "$(screen_x 540)" "$(screen_y 335)")
  title=$(window_title)
  before=$(shot "$name-before")
  d=0
  for ((try = 1; try <= 4; try++)); do
    focus_window "$title"
    key Escape
    for ((i = 0; i < 16; i++)); do
      sleep 0.5
      dialog=$(shot "$name")
      d=$(pixels diff "$before" "$dialog" "${box[@]}" 24)
      at_least "$d" 0.3 && break 2
    done
    log "Esc opened no quit dialog yet (try $try, $d)"
  done
  at_least "$d" 0.3 || fail "Esc opened no quit dialog ($d)"
  for ((try = 1; try <= 4; try++)); do
    key y
    wait_title Kestrova 8 && return 0
    cur=$(shot "$name-after")
    d=$(pixels diff "$dialog" "$cur" "${box[@]}" 24)
    # The dialog gone means Y was taken and the way out is slow (a hint
    # blinking below it changes less).
    at_least 0.02 "$d" || break
    log "Y did not answer the quit dialog yet (try $try)"
    focus_window "$title"
  done
  wait_title Kestrova 30 || fail "quit Yes did not return to the menu"
}

# settle_menu: waits past the intro (keys are ignored until it is over) by
# opening the help page with F1 until it opens, and leaving it again;
# MENU_SHOT is then the menu as it stays.
settle_menu() {
  local still after d i k
  wait_drawn 30
  for ((i = 0; i < 20; i++)); do
    still=$(wait_still settle-before 30)
    focus_window Kestrova
    key F1
    after=$(wait_still settle-after 30)
    # shellcheck disable=SC2046
    d=$(pixels diff "$still" "$after" $(client_area) 24)
    # shellcheck disable=SC2046
    k=$(pixels share "$after" $(client_area) 0 0 0 8)
    if at_least "$d" 0.3 && at_least 0.5 "$k"; then
      key Escape
      MENU_SHOT=$(wait_still menu 30)
      # shellcheck disable=SC2046
      d=$(pixels diff "$still" "$MENU_SHOT" $(client_area) 24)
      log "menu settled (help opened on try $((i + 1)))"
      return 0
    fi
    sleep 0.5
  done
  fail "F1 never opened the help page"
}

# open_menu: starts the program windowed as the registry says, waits for its
# window, focuses it and waits past the intro; MENU_SHOT is the settled menu.
open_menu() {
  start_game
  wait_window Kestrova 30 >/dev/null || fail "no window 'Kestrova'"
  read_client Kestrova
  focus_window Kestrova
  settle_menu
}
