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
  focus_window Kestrova
  key f
  wait_title Snarl 30 || fail "key F did not start game 6"
  read_client Snarl
  shot intro >/dev/null
  wait_initials || fail "the initials box did not appear"
}
