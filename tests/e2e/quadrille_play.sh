# Quadrille played through the real program, for the end-to-end tests that
# need a game of it (sourced after lib.sh, once the game's client is read).

# The intro ends with the initials box: its yellow "???" shows.
wait_initials() {
  local i f k
  for ((i = 0; i < 80; i++)); do
    f=$(shot table)
    k=$(pixels share "$f" "$(screen_x 330)" "$(screen_y 240)" "$(screen_x 470)" "$(screen_y 280)" 255 255 0 80)
    at_least "$k" 0.004 && return 0
    sleep 0.5
  done
  return 1
}
# The top slot (where a row rolls) is still in two shots half a second apart.
row_at_rest() {
  local i a b d
  a=$(shot rolling-a)
  for ((i = 0; i < 60; i++)); do
    sleep 0.5
    b=$(shot rolling-b)
    d=$(pixels diff "$a" "$b" "$(screen_x 275)" "$(screen_y 145)" "$(screen_x 525)" "$(screen_y 200)" 24)
    at_least 0.001 "$d" && return 0
    mv "$b" "$a"
  done
  fail "the row did not come to rest"
}
# Enter rolls the row; a key a busy machine lost is pressed again once the
# top slot stayed as it was.
roll() {
  local before after d try
  before=$(shot before-roll)
  for try in 1 2 3; do
    key Return
    sleep 1
    after=$(shot after-roll)
    d=$(pixels diff "$before" "$after" "$(screen_x 275)" "$(screen_y 100)" "$(screen_x 525)" "$(screen_y 200)" 24)
    at_least "$d" 0.01 && break
    log "the roll did not start (try $try)"
  done
  row_at_rest
}
# A click a busy machine took while the row still moved is refused by the
# game: it is clicked again (a scored cell refuses a second click).
score_cell() { # x y name: the cell's own box shows the score
  local before after d try
  before=$(shot "before-$3")
  for try in 1 2 3; do
    click_logical "$1" "$2"
    sleep 1.5
    after=$(shot "after-$3")
    d=$(pixels diff "$before" "$after" "$(screen_x $(($1 - 60)))" "$(screen_y $(($2 - 25)))" \
      "$(screen_x $(($1 + 60)))" "$(screen_y $(($2 + 10)))" 24)
    at_least "$d" 0.02 && return 0
    log "scoring $3 changed nothing yet (try $try)"
  done
  fail "scoring $3 changed nothing in its cell ($d)"
}

# A whole game from the first roll: five rows scored into the first half's
# cells, line 2 chosen, then the seven lines into the rest.
play_quadrille_game() {
  local cell
  for cell in "112 60 sixes" "112 140 fives" "112 460 chance" "686 60 five-of-a-kind" "686 380 full-house"; do
    roll
    # shellcheck disable=SC2086
    score_cell $cell
  done
  key 2
  sleep 0.5
  for cell in "112 220 fours" "112 300 threes" "112 380 twos" "686 140 one-colour" "686 220 four-of-a-kind" \
    "686 300 straight" "686 460 two-pair"; do
    # shellcheck disable=SC2086
    score_cell $cell
  done
}
