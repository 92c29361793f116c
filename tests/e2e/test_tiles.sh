#!/usr/bin/env bash
# The keys A to F and clicks on the six tiles start the switch to games 1
# to 6: a built game takes the window title of its own and its quit dialog
# leads back to the menu; a tile whose game is not built yet changes nothing
# on screen, and the menu goes on working.
source "$(dirname "$0")/lib.sh"
# Twelve entries into a game and back.
E2E_LIMIT=550
e2e_begin "$@"

# The games that exist in the program; each game adds its number.
BUILT_GAMES="1 2 3 4 5 6"
TITLES=(Quadrille Nonesuch Plummet Crevasse Glissade Snarl)
KEYS=(a b c d e f)
# A point inside each tile rectangle.
TILE_X=(173 398 629 173 402 629)
TILE_Y=(187 187 187 413 413 413)

reg_set_dword Fullscreen 0
running=0
launch() {
  open_menu
  menu=$MENU_SHOT
  running=1
}
area() { client_area; }

for i in 0 1 2 3 4 5; do
  game=$((i + 1))
  for how in key click; do
    [ $running = 1 ] || launch "$game-$how"
    focus_window Kestrova
    if [ $how = key ]; then
      key "${KEYS[$i]}"
    else
      click_logical "${TILE_X[$i]}" "${TILE_Y[$i]}"
    fi
    sleep 1.5
    after=$(wait_still "after-$game-$how" 30)
    title=$(win_text '' | grep -e "^Kestrova|" -e "^${TITLES[$i]}|" | head -1)
    title=${title%%|*}
    log "game $game by $how: window title '$title'"
    if [[ " $BUILT_GAMES " == *" $game "* ]]; then
      [ "$title" = "${TITLES[$i]}" ] || fail "game $game did not start"
      # Back to the menu by the quit dialog, once the intro lets Esc ask.
      back=0
      for try in 1 2 3 4 5 6 7 8; do
        sleep 2
        key Escape
        sleep 1
        key y
        if wait_title Kestrova 15; then
          back=1
          break
        fi
      done
      [ $back = 1 ] || fail "game $game did not go back to the menu"
      menu=$(wait_still "menu-after-$game-$how" 30)
    else
      [ "$title" = Kestrova ] || fail "the window title became '$title'"
      # shellcheck disable=SC2046
      d=$(pixels diff "$menu" "$after" $(area) 24)
      at_least 0.02 "$d" || fail "the menu changed ($d) for a game that is not built"
    fi
  done
done

[ $running = 1 ] || launch last
focus_window Kestrova
key Escape
expect_exit 0
exit 0
