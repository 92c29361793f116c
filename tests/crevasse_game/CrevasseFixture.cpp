/*
 * Plays Crevasse through clicks and keys, as a player would, and runs the program until the effect
 * shows. A test starts the program, waits for the intro, types initials and presses Go, then waits
 * for rest before it drops dice. The waits give up after a limit and fail the test. Game() looks
 * the scene up afresh at each call, and most helpers use its result unchecked, so they need
 * Crevasse to be the current scene.
 */
#include "CrevasseFixture.h"

#include "CActorButton.h"
#include "CEditBox.h"

#include <algorithm>
#include <numeric>

namespace crevassetest
{
namespace
{
// Colour and face of each cell, top row first; ".." is the crevasse.
const char* const kFullBoard[5] = {"16 02 25 31 26", "23 34 13 04 15", "11 06 .. 22 36", "33 24 35 14 05",
                                   "01 12 03 21 32"};
} // namespace

void CrevasseGame::StartProgram()
{
    ProgramFixture::StartProgram('D', [](CScene* scene) { return dynamic_cast<AGameCrevasse*>(scene) != nullptr; });
}

AGameCrevasse* CrevasseGame::Game() const
{
    return dynamic_cast<AGameCrevasse*>(Scene());
}

void CrevasseGame::WaitForIntro()
{
    ASSERT_TRUE(RunUntil([&] {
        AGameCrevasse* game = Game();
        return game && !game->intro && game->pGoButton && !game->pGoButton->IsHidden();
    })) << "the intro did not end";
}

void CrevasseGame::TypeInitialsAndGo(const char* initials)
{
    for (int i = 0; i < 8; ++i)
        Key(VK_BACK);
    for (const char* c = initials; *c; ++c)
        Key(*c);
    Key(VK_RETURN);
}

void CrevasseGame::WaitForRest()
{
    // Both conditions are needed: before the automatic drop the opening die stands still, so a
    // test for movement alone would end too early.
    ASSERT_TRUE(RunUntil([&] { return !Game()->IsAnyDieMoving() && !Game()->bAutoDropPending; }, 1200))
        << "a die did not come to rest";
}

ADiceCrevasse* CrevasseGame::DieOf(CrevasseRules::Cell pair) const
{
    // Matches the look a die shows now, so it finds the right one only while the dice do not cycle
    // through their colours.
    for (ADiceCrevasse* die : Game()->pDice)
        if (die->GetColour() == pair.colour && die->GetDieFace() == pair.face)
            return die;
    return nullptr;
}

int CrevasseGame::CentreX(const CActor* actor) const
{
    return (actor->GetBounds().left + actor->GetBounds().right) / 2;
}

int CrevasseGame::CentreY(const CActor* actor) const
{
    return (actor->GetBounds().top + actor->GetBounds().bottom) / 2;
}

void CrevasseGame::ClickDie(const ADiceCrevasse* die)
{
    Click(CentreX(die), CentreY(die));
}

void CrevasseGame::ClickColumn(int column)
{
    const CActorButton* button = Game()->pColumnButton[column];
    Click(CentreX(button), CentreY(button));
}

void CrevasseGame::Drop(CrevasseRules::Cell pair, int column, bool byKey)
{
    ADiceCrevasse* die = DieOf(pair);
    ASSERT_NE(nullptr, die);
    ASSERT_TRUE(die->bInReserve) << "colour " << pair.colour << " face " << pair.face;
    const int drops = Game()->iDropCount;
    ClickDie(die);
    if (byKey)
        Key('L' + column);
    else
        ClickColumn(column);
    // The count rises when a drop starts, so a refused drop fails here and not in the wait below.
    ASSERT_EQ(drops + 1, Game()->iDropCount) << "the drop started";
    ASSERT_TRUE(RunUntil([&] { return !die->bMoving; }, 1200)) << "the die did not land";
}

Layout CrevasseGame::FullLayoutWith(int column, CrevasseRules::Cell pair)
{
    Layout layout;
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k < 5; ++k)
        {
            // A cell takes two characters and a space. The bottom row is the last string, so "01"
            // at row 4, k 0 becomes height 0, column 0, colour 0, face 1.
            const char* cell = kFullBoard[row] + 3 * k;
            if (cell[0] != '.')
                layout[{4 - row, k}] = {cell[0] - '0', cell[1] - '0'};
        }
    // Renaming colours or faces keeps every pair of neighbours apart.
    const CrevasseRules::Cell there = layout[{0, column}];
    // Swapping both ways keeps the 24 pairs distinct. For column 0 and pair (2, 5), "01" becomes
    // (2, 5) and "21" becomes (0, 5).
    for (auto& entry : layout)
    {
        CrevasseRules::Cell& c = entry.second;
        if (c.colour == there.colour)
            c.colour = pair.colour;
        else if (c.colour == pair.colour)
            c.colour = there.colour;
        if (c.face == there.face)
            c.face = pair.face;
        else if (c.face == pair.face)
            c.face = there.face;
    }
    return layout;
}

void CrevasseGame::PlayLayout(const Layout& layout, std::pair<int, int> except, int lastByRightClick)
{
    int n = 0;
    std::pair<int, int> last{-1, -1};
    for (const auto& entry : layout)
        if (entry.first != except)
            last = entry.first;
    for (const auto& entry : layout)
    {
        if (entry.first == except)
            continue;
        // Leaves the last cell unplayed, for the caller to drop in its own way.
        if (lastByRightClick && entry.first == last)
            return;
        // Clicks and keys in turn.
        Drop(entry.second, entry.first.second, (n++ % 2) == 0);
        // A failed assertion in Drop returns only from Drop, so the loop has to stop itself.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}
} // namespace crevassetest
