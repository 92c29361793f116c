#pragma once

// Plummet entered from the menu of the whole program in the test process,
// with the deal prepared by the test: each die draws the value the test
// chose for it from the real bag. Both of Plummet's in-process test
// executables include it.
#include "Plummet/ADicePlummet.h"
#include "Plummet/AGamePlummet.h"
#include "Plummet/AStatusPlummet.h"
#include "support/program/ProgramFixture.h"

#include "CActorButton.h"
#include "CEditBox.h"
#include "CNumber.h"
#include "Plummet/PlummetRules.h"
#include "Random.h"

#include <algorithm>
#include <map>
#include <vector>

namespace plummettest
{
using namespace PlummetRules;

struct Die
{
    int colour;
    int face;
};

// The values of a whole deal of the Difficulty: the dice named keep their
// value, the others take what the bag holds, lowest first.
std::vector<int> PreparedDeal(int difficulty, const std::map<int, Die>& chosen);

// Difficulty 0: after the four tray rows column 0 ends 3, 2 and column 1
// ends 4, 3 (a 2 can go back and forth between them); column 2 holds
// 6, 5, 4, 3, 2 of colour 0 and column 3 ends in its 1; column 4 starts
// with a 3 and ends in a 4, column 5 starts with a 2 of another colour.
inline std::vector<int> ShuttleDeal()
{
    const DealSetup setup = DealFor(0);
    std::map<int, Die> dice = {
        {TrayDie(setup, 2, 0), {1, 3}}, {TrayDie(setup, 3, 0), {1, 2}}, {TrayDie(setup, 2, 1), {1, 4}},
        {TrayDie(setup, 3, 1), {1, 3}}, {HouseDie(2, 0), {0, 6}},       {TrayDie(setup, 3, 3), {0, 1}},
        {HouseDie(4, 0), {0, 3}},       {HouseDie(5, 0), {1, 2}},       {TrayDie(setup, 3, 4), {0, 4}},
    };
    for (int r = 0; r < 4; ++r)
        dice[TrayDie(setup, r, 2)] = {0, 5 - r};
    return PreparedDeal(0, dice);
}

class PlummetGame : public programtest::ProgramFixture
{
protected:
    PlummetGame() : ProgramFixture("Plummet") {}
    void TearDown() override;

    // Deals the values in the order of the dice from the next new game on.
    static void PrepareDeal(const std::vector<int>& values);
    // Starts the program, enters Plummet by key C, waits out the intro and
    // types the initials.
    void Begin(const char* initials = "ABC");
    AGamePlummet* Game() const;
    AStatusPlummet* Panel() const { return Game()->GetStatus(); }
    int Score() const { return Panel()->GetScore(); }

    // Frames until no die falls, rises, tumbles, flies or is laid out.
    void WaitForRest();
    // Roll by Enter, then rest.
    void RollAndRest();
    // The centre of a die in client pixels.
    int DieX(int index) const;
    int DieY(int index) const;
    ADicePlummet* EndDie(int column) const;
    // Drags the end die of a column (and the run it ends) onto another
    // column, below its end die, and lets the dice rest.
    void MoveEnd(int from, int to);
    // Drags the die at a place onto a column.
    void MoveRun(int from, int row, int to);
    // The answer of the dialog on top: 'Y' or 'N'.
    void Answer(int key);
    long Stat(const char* name) { return ReadDword(name); }
};

namespace detail
{
// The deal being prepared and the bag as the game fills it.
inline std::vector<int> wanted;
inline std::vector<int> bag;
inline size_t drawn = 0;

// The game draws from a bag holding `left` values; the copy here shrinks
// with it, so a full bag starts the next deal.
inline int DrawWanted(unsigned left)
{
    if (bag.size() != left)
    {
        // A new deal: the bag as the game fills it, every value copies times.
        const int copies = left == 48 ? 4 : 3;
        bag.clear();
        for (int copy = 0; copy < copies; ++copy)
            for (int v = 0; v < static_cast<int>(left) / copies; ++v)
                bag.push_back(v);
        drawn = 0;
    }
    const int value = drawn < wanted.size() ? wanted[drawn] : bag.front();
    const auto at = std::find(bag.begin(), bag.end(), value);
    const int pick = at == bag.end() ? 0 : static_cast<int>(at - bag.begin());
    bag.erase(bag.begin() + pick);
    ++drawn;
    return pick;
}
} // namespace detail

inline std::vector<int> PreparedDeal(int difficulty, const std::map<int, Die>& chosen)
{
    const DealSetup setup = DealFor(difficulty);
    std::vector<int> left(static_cast<size_t>(setup.diceCount / setup.copiesPerValue), setup.copiesPerValue);
    std::vector<int> values(static_cast<size_t>(setup.diceCount), -1);
    for (const auto& die : chosen)
    {
        const int v = DieValue(die.second.colour, die.second.face);
        values[static_cast<size_t>(die.first)] = v;
        --left[static_cast<size_t>(v)];
    }
    for (int& v : values)
    {
        if (v >= 0)
            continue;
        v = static_cast<int>(std::find_if(left.begin(), left.end(), [](int n) { return n > 0; }) - left.begin());
        --left[static_cast<size_t>(v)];
    }
    for (int n : left)
        EXPECT_EQ(0, n) << "the chosen dice are a deal the bag can give";
    return values;
}

inline void PlummetGame::PrepareDeal(const std::vector<int>& values)
{
    detail::wanted = values;
    detail::bag.clear();
    detail::drawn = 0;
    AGamePlummet::dealRandom = detail::DrawWanted;
}

inline void PlummetGame::TearDown()
{
    AGamePlummet::dealRandom = Random;
    detail::wanted.clear();
    ProgramFixture::TearDown();
}

inline AGamePlummet* PlummetGame::Game() const
{
    return dynamic_cast<AGamePlummet*>(Scene());
}

inline void PlummetGame::Begin(const char* initials)
{
    StartProgram('C', [](CScene* scene) { return dynamic_cast<AGamePlummet*>(scene) != nullptr; });
    ASSERT_TRUE(RunUntil([&] {
        AGamePlummet* game = Game();
        return game && !game->intro && game->pRoll && !game->pRoll->IsHidden();
    })) << "the intro did not end";
    for (int i = 0; i < 8; ++i)
        Key(VK_BACK);
    for (const char* c = initials; *c; ++c)
        Key(*c);
    ASSERT_STREQ(initials, Game()->pInitials->GetText());
}

inline void PlummetGame::WaitForRest()
{
    ASSERT_TRUE(RunUntil(
        [&] {
            AGamePlummet* game = Game();
            if (!game)
                return true;
            for (ADicePlummet* die : game->pDice)
                if (die && (die->bTumbling || die->vx.raw != 0 || die->vy.raw != 0 || die->toTarget ||
                            die->pNextDie || die->checkTicks > 0))
                    return false;
            return true;
        },
        900))
        << "the dice did not come to rest";
}

inline void PlummetGame::RollAndRest()
{
    Key(VK_RETURN);
    WaitForRest();
}

inline int PlummetGame::DieX(int index) const
{
    const CRect& b = Game()->pDice[index]->GetBounds();
    return (b.left + b.right) / 2;
}

inline int PlummetGame::DieY(int index) const
{
    const CRect& b = Game()->pDice[index]->GetBounds();
    return (b.top + b.bottom) / 2;
}

inline ADicePlummet* PlummetGame::EndDie(int column) const
{
    return Game()->DieAt(column, Game()->CountColumnDice(column) - 1);
}

inline void PlummetGame::MoveRun(int from, int row, int to)
{
    ADicePlummet* die = Game()->DieAt(from, row);
    ASSERT_NE(nullptr, die) << "no die at column " << from << " row " << row;
    ADicePlummet* end = EndDie(to);
    const int y = end ? DieY(end->index) + 40 : ClientY(FirstY);
    Drag(DieX(die->index), DieY(die->index), ClientX(ColumnX(to)), std::min(y, ClientY(500)));
    WaitForRest();
}

inline void PlummetGame::MoveEnd(int from, int to)
{
    MoveRun(from, Game()->CountColumnDice(from) - 1, to);
}

inline void PlummetGame::Answer(int key)
{
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindDialog; }, 20));
    Key(key);
    Frame();
}
class PlummetPlay : public PlummetGame
{
protected:
    // The 2 goes from column 0 to column 1 and back, `moves` times.
    void Shuttle(int moves)
    {
        for (int i = 0; i < moves; ++i)
        {
            const int from = i % 2, to = 1 - from;
            const int score = Score();
            MoveEnd(from, to);
            ASSERT_EQ(score - 10, Score()) << "move " << i + 1;
            if (Game()->gameOver)
                return;
        }
    }
    void DealAndRollTray()
    {
        for (int i = 0; i < 5; ++i)
            RollAndRest();
    }
    int ShownBest() { return Panel()->bestScore->GetValue(); }
    // Leaves the game by Quit, Yes and the fade-out.
    void QuitYes()
    {
        Key(VK_ESCAPE);
        ASSERT_NE(nullptr, Game()->pSceneQuitConfirm);
        Answer('Y');
    }
};
} // namespace plummettest
