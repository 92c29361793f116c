#!/usr/bin/env bash
# Every key and button Quadrille's help names, pressed in the real program:
# Enter rolls, U takes the last score back, 1 to 7 choose the lines, F1
# opens the help, whose Playing, Scoring and About show their pages and a
# click on a page closes it, Esc asks to leave.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/help_keys.sh"
E2E_LIMIT=540
e2e_begin "$@"

GAME_KEY='HKLM\Software\Morvane\Quadrille\Config'
start_in "$GAME_KEY" a Quadrille
wait_yellow 330 240 470 280

# A roll ends when the top slot is still; a click on a free cell then shows
# its score in the cell's own box (a click a busy machine took while the
# row still moved is refused, and made again).
rolls() {
  # shellcheck disable=SC2086
  at_rest "$1-still" $SLOT
  # shellcheck disable=SC2086
  acts "$1" 0.01 $SLOT Return >/dev/null
  # shellcheck disable=SC2086
  at_rest "$1-rest" $SLOT
}
scores() { # x y name
  clicks "$3" 0.02 $(($1 - 60)) $(($2 - 25)) $(($1 + 60)) $(($2 + 10)) "$1" "$2" >/dev/null
  at_rest "$3-rest" $(($1 - 60)) $(($2 - 25)) $(($1 + 60)) $(($2 + 10))
}
SLOT="275 100 525 200"

# ---- Enter rolls the first row; U takes its score back ------------------------
ACT_TRIES=8 rolls enter-rolls
scores 112 60 sixes
acts u-undoes 0.02 52 35 172 70 u >/dev/null
# shellcheck disable=SC2086
at_rest row-back $SLOT
scores 112 60 sixes-again
for cell in "112 140 fives" "112 460 chance" "686 60 five-of-a-kind" "686 380 full-house"; do
  rolls enter-rolls-again
  # shellcheck disable=SC2086
  scores $cell
done

# ---- the line half: each of 1 to 7 chooses its line ---------------------------
# The chosen line's arrow is pressed and its dice show their markers.
for line in 1 2 3 4 5 6 7; do
  acts "line-$line" 0.004 200 80 600 380 "$line" >/dev/null
done

# ---- F1: the help; Playing, Scoring and About, each closed by a click --------
table=$(wait_still table-lines 30)
help=$(opens help F1)
PAGE="92 120 708 420"
for button in "146 445 playing" "258 445 scoring"; do
  read -r bx by name <<<"$button"
  # shellcheck disable=SC2086
  clicks "help-$name" 0.15 $PAGE "$bx" "$by" >/dev/null
  # shellcheck disable=SC2086
  clicks "help-$name-closed" 0.15 $PAGE 400 270 >/dev/null
done
clicks help-about 0.1 270 90 530 360 142 530 >/dev/null
clicks help-about-closed 0.1 270 90 530 360 400 200 >/dev/null
# shellcheck disable=SC2046
d=$(pixels diff "$help" "$(shot help-again)" $(client_area) 24)
at_least 0.01 "$d" || fail "the help page does not look as it did before its pages ($d)"
back_to "$table" "$help" help-left Escape >/dev/null

# ---- F1 again, left at once; Esc asks to leave ---------------------------------
pages_and_quit Quadrille
exit 0
