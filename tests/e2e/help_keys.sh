# shellcheck shell=bash
# Steps of the help-key tests: every key a game's help names is pressed in
# the real program and its effect is seen (sourced after lib.sh).

# The whole client in logical points.
FULL="3 13 797 588"
# Where the games' two-button dialogs stand, centred on (400, 267).
DIALOG="260 200 540 335"

# The share of a logical rectangle that changed between two shots.
region_diff() { # a b left top right bottom
  pixels diff "$1" "$2" "$(screen_x "$3")" "$(screen_y "$4")" "$(screen_x "$5")" "$(screen_y "$6")" 24
}

# enter_game LETTER TITLE: the menu key starts the game (pressed again when
# a busy machine lost it); the game's client is read.
enter_game() {
  local try
  for try in 1 2 3; do
    focus_window Kestrova
    key "$1"
    wait_title "$2" 20 && break
    [ "$try" = 3 ] && fail "key $1 did not start $2"
  done
  read_client "$2"
  shot intro >/dev/null
}

# start_in GAME_KEY LETTER TITLE: windowed, with hints that do not blink;
# the menu opens and the game is entered.
start_in() {
  reg_set_dword Fullscreen 0
  reg_set_dword ShowHints 1 "$1"
  open_menu
  enter_game "$2" "$3"
}

# wait_yellow LEFT TOP RIGHT BOTTOM [CARD_LEFT CARD_TOP CARD_RIGHT CARD_BOTTOM
# SHARE]: the intro is over once the initials box shows its yellow text
# there in two shots a second apart (and, where the about card's dice are
# yellow too, less than SHARE of the card's rectangle is still its ivory).
# A fade to yellow fills the rectangle: that is not the text.
wait_yellow() {
  local i f k c seen=0
  for ((i = 0; i < 90; i++)); do
    f=$(shot table)
    k=$(pixels share "$f" "$(screen_x "$1")" "$(screen_y "$2")" "$(screen_x "$3")" "$(screen_y "$4")" 255 255 0 80)
    if at_least "$k" 0.004 && at_least 0.3 "$k"; then
      if [ $# -ge 9 ]; then
        c=$(pixels share "$f" "$(screen_x "$5")" "$(screen_y "$6")" "$(screen_x "$7")" "$(screen_y "$8")" 243 240 230 20)
        at_least "$9" "$c" || k=0
      fi
    else
      k=0
    fi
    if [ "$k" = 0 ]; then seen=0; else seen=$((seen + 1)); fi
    [ $seen -ge 2 ] && return 0
    sleep 1
  done
  fail "the intro did not end (no initials box)"
}

# at_rest NAME LEFT TOP RIGHT BOTTOM: the logical rectangle is the same in
# three shots in a row, a second apart (frames are slow on a busy machine).
at_rest() {
  local i a b d same=0
  a=$(shot "$1-a")
  for ((i = 0; i < 90; i++)); do
    sleep 1
    b=$(shot "$1-b")
    d=$(region_diff "$a" "$b" "$2" "$3" "$4" "$5")
    if at_least 0.001 "$d"; then same=$((same + 1)); else same=0; fi
    mv "$b" "$a"
    [ $same -ge 2 ] && return 0
  done
  fail "$1 did not come to rest"
}

# changes NAME MIN LEFT TOP RIGHT BOTTOM COMMAND...: runs the command (a key
# or a click) until the logical rectangle differs by MIN from the shot
# before. A busy machine may lose a key or draw late, so it runs again only
# after eight seconds without a change (ACT_TRIES times, 4 unless set).
# Prints the shot after.
changes() {
  local name=$1 min=$2 l=$3 t=$4 r=$5 b=$6 before after d try i
  shift 6
  before=$(shot "$name-before")
  for ((try = 1; try <= ${ACT_TRIES:-4}; try++)); do
    "$@"
    for ((i = 0; i < 16; i++)); do
      sleep 0.5
      after=$(shot "$name")
      d=$(region_diff "$before" "$after" "$l" "$t" "$r" "$b")
      if at_least "$d" "$min"; then
        log "$name: $* acted ($d)"
        echo "$after"
        return 0
      fi
    done
    log "$name: $* changed nothing yet (try $try, $d)"
  done
  fail "$name: $* did not act ($d)"
}

# acts NAME MIN LEFT TOP RIGHT BOTTOM KEY...: changes, by pressing the key(s).
acts() {
  local args=("${@:1:6}")
  shift 6
  changes "${args[@]}" key "$@"
}

# clicks NAME MIN LEFT TOP RIGHT BOTTOM X Y: changes, by a click at (X, Y).
clicks() {
  changes "${@:1:6}" click_logical "$7" "$8"
}

# opens NAME KEY: the key opens a page over the whole client; prints the
# page once it stands still.
opens() {
  # shellcheck disable=SC2086
  acts "$1-opening" 0.3 $FULL "$2" >/dev/null
  wait_still "$1" 30
}

# back_to REF PAGE NAME KEY...: the key(s) leave a page (or answer a dialog)
# until the client looks like REF again; pressed again only while the
# client still shows PAGE, so a key never falls on the scene below.
back_to() {
  local ref=$1 page=$2 name=$3 i cur d p
  shift 3
  key "$@"
  for ((i = 1; i <= 100; i++)); do
    sleep 0.5
    cur=$(shot "$name")
    # shellcheck disable=SC2046
    d=$(pixels diff "$ref" "$cur" $(client_area) 24)
    if at_least 0.01 "$d"; then
      log "$name: $* went back"
      echo "$cur"
      return 0
    fi
    if ((i % 10 == 0)); then
      # shellcheck disable=SC2046
      p=$(pixels diff "$page" "$cur" $(client_area) 24)
      if at_least 0.003 "$p"; then
        log "$name: still on the page, $* again"
        key "$@"
      fi
    fi
  done
  fail "$name: $* did not go back ($d)"
}

# asks NAME KEY: the key opens a two-button dialog; No ('n') closes it and
# the table looks as before. Prints the dialog's shot.
asks() {
  local name=$1 before dialog
  before=$(wait_still "$name-before" 30)
  # shellcheck disable=SC2086
  acts "$name-opening" 0.05 $DIALOG "$2" >/dev/null
  dialog=$(wait_still "$name" 30)
  back_to "$before" "$dialog" "$name-no" n >/dev/null
  echo "$dialog"
}

# leave_game TITLE: Esc asks, Yes goes back to the menu.
leave_game() {
  wait_still leave-before 30 >/dev/null
  log "leaving $1"
  quit_to_menu leave-dialog
  wait_still menu-again 30 >/dev/null
}

# pages_and_quit TITLE [STATS_KEY]: the statistics (by that key, left by
# Enter) and the help (F1, left by Esc) each open and are left again; then
# Esc asks to leave: No stays, Yes goes back to the menu, where Esc ends
# the program.
pages_and_quit() {
  local table page
  table=$(wait_still table-before-pages 30)
  if [ -n "${2:-}" ]; then
    page=$(opens stats "$2")
    back_to "$table" "$page" stats-left Return >/dev/null
  fi
  page=$(opens help F1)
  back_to "$table" "$page" help-left Escape >/dev/null
  asks esc-asks Escape >/dev/null
  [ "$(window_title)" = "${WINDOW_TITLE:-$1}" ] || fail "quit No left $1"
  leave_game "$1"
  key Escape
  expect_exit 0
}
