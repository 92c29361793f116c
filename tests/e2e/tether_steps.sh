# Steps the chain variant's end-to-end tests share (sourced after lib.sh).

# The intro ends with the initials box: its yellow "???" shows.
wait_initials() {
  local i f k
  for ((i = 0; i < 80; i++)); do
    f=$(shot table)
    k=$(pixels share "$f" "$(screen_x 70)" "$(screen_y 465)" "$(screen_x 250)" "$(screen_y 495)" 255 255 0 80)
    at_least "$k" 0.004 && return 0
    sleep 0.5
  done
  return 1
}

# Enters game 6 by key F (the chain chosen in the registry) and waits for
# the initials box.
enter_tether() {
  local try
  for try in 1 2 3; do
    focus_window Kestrova
    key f
    wait_title Snarl 20 && break
    [ "$try" = 3 ] && fail "key F did not start game 6"
  done
  read_client Snarl
  shot intro >/dev/null
  wait_initials || fail "the initials box did not appear"
}

# wait_like REF NAME SECONDS: shots until the client looks like REF again
# (a page left, its fade-out and the game's fade-in over); prints the shot.
wait_like() {
  local ref=$1 name=$2 limit=$3 i cur d
  for ((i = 0; i < limit * 2; i++)); do
    cur=$(shot "$name")
    # shellcheck disable=SC2046
    d=$(pixels diff "$ref" "$cur" $(client_area) 24)
    if at_least 0.01 "$d"; then
      echo "$cur"
      return 0
    fi
    sleep 0.5
  done
  fail "the screen did not come back ($name, $d)"
}

# open_page X Y NAME REF: clicks a page's button until the page stands (a
# click during the table's fade-in is ignored); prints the page's shot.
open_page() {
  local x=$1 y=$2 name=$3 ref=$4 try page d
  for try in 1 2 3; do
    click_logical "$x" "$y"
    sleep 1.5
    page=$(wait_still "$name" 30)
    # shellcheck disable=SC2046
    d=$(pixels diff "$ref" "$page" $(client_area) 24)
    if at_least "$d" 0.15; then
      echo "$page"
      return 0
    fi
  done
  fail "$name did not open ($d)"
}
