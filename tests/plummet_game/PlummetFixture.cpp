/*
 * Drives a real game of Plummet with a deal fixed by the test, by standing in for the random
 * source and sending keys and drags. PreparedDeal turns chosen dice into a full list of values,
 * PrepareDeal stores it and hooks DrawWanted into the game, and TearDown unhooks it. PrepareDeal
 * has to run before the deal it is to shape. The moves end in WaitForRest, so a test reads the
 * board only once the dice are still.
 */
#include "PlummetFixture.h"

#include "CActorButton.h"
#include "CEditBox.h"
#include "Plummet/PlummetRules.h"
#include "Random.h"

#include <algorithm>

using namespace PlummetRules;

namespace plummettest
{
namespace
{
// The deal being prepared and the bag as the game fills it.
std::vector<int> wanted;
std::vector<int> bag;
size_t drawn = 0;

// The game draws from a bag holding `left` values; the copy here shrinks
// with it, so a full bag starts the next deal.
int DrawWanted(unsigned left)
{
    // During a deal the copy shrinks in step with `left`. A mismatch, as after PrepareDeal empties
    // it, means a new deal, which replays `wanted` from its start.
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
    // The game gets a position, not a value, so both bags must keep the same order. A value
    // already used up falls back to position 0.
    const int pick = at == bag.end() ? 0 : static_cast<int>(at - bag.begin());
    bag.erase(bag.begin() + pick);
    ++drawn;
    return pick;
}
} // namespace

std::vector<int> PreparedDeal(int difficulty, const std::map<int, Die>& chosen)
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
        // Some count is still positive here, since the counts add up to the dice yet unset.
        // Choosing one value 5 times with 4 copies leaves -1 there and 1 elsewhere, which the
        // check below reports.
        v = static_cast<int>(std::find_if(left.begin(), left.end(), [](int n) { return n > 0; }) - left.begin());
        --left[static_cast<size_t>(v)];
    }
    for (int n : left)
        EXPECT_EQ(0, n) << "the chosen dice are a deal the bag can give";
    return values;
}

void PlummetGame::PrepareDeal(const std::vector<int>& values)
{
    wanted = values;
    bag.clear();
    drawn = 0;
    AGamePlummet::dealRandom = DrawWanted;
}

void PlummetGame::TearDown()
{
    // The hook is static and would otherwise carry over into the next test.
    AGamePlummet::dealRandom = Random;
    wanted.clear();
    ProgramFixture::TearDown();
}

AGamePlummet* PlummetGame::Game() const
{
    return dynamic_cast<AGamePlummet*>(Scene());
}

void PlummetGame::Begin(const char* initials)
{
    StartProgram('C', [](CScene* scene) { return dynamic_cast<AGamePlummet*>(scene) != nullptr; });
    ASSERT_TRUE(RunUntil([&] {
        AGamePlummet* game = Game();
        return game && !game->intro && game->pRoll && !game->pRoll->IsHidden();
    })) << "the intro did not end";
    // Clears initials already in the box, which would otherwise precede the typed ones.
    for (int i = 0; i < 8; ++i)
        Key(VK_BACK);
    for (const char* c = initials; *c; ++c)
        Key(*c);
    ASSERT_STREQ(initials, Game()->pInitials->GetText());
}

void PlummetGame::WaitForRest()
{
    ASSERT_TRUE(RunUntil(
        [&] {
            AGamePlummet* game = Game();
            // A game that has been left counts as rest.
            if (!game)
                return true;
            // Speed alone is not enough: a motionless die may still have checkTicks running.
            for (ADicePlummet* die : game->pDice)
                if (die && (die->bTumbling || die->vx.raw != 0 || die->vy.raw != 0 || die->toTarget ||
                            die->pNextDie || die->checkTicks > 0))
                    return false;
            return true;
        },
        900))
        << "the dice did not come to rest";
}

void PlummetGame::RollAndRest()
{
    Key(VK_RETURN);
    WaitForRest();
}

int PlummetGame::DieX(int index) const
{
    const CRect& b = Game()->pDice[index]->GetBounds();
    return (b.left + b.right) / 2;
}

int PlummetGame::DieY(int index) const
{
    const CRect& b = Game()->pDice[index]->GetBounds();
    return (b.top + b.bottom) / 2;
}

ADicePlummet* PlummetGame::EndDie(int column) const
{
    return Game()->DieAt(column, Game()->CountColumnDice(column) - 1);
}

void PlummetGame::MoveRun(int from, int row, int to)
{
    ADicePlummet* die = Game()->DieAt(from, row);
    ASSERT_NE(nullptr, die) << "no die at column " << from << " row " << row;
    ADicePlummet* end = EndDie(to);
    // Aims 40 pixels below the end die, or at the first row of an empty column, but no lower than
    // y 500. A refused drop is no failure here.
    const int y = end ? DieY(end->index) + 40 : ClientY(FirstY);
    Drag(DieX(die->index), DieY(die->index), ClientX(ColumnX(to)), std::min(y, ClientY(500)));
    WaitForRest();
}

void PlummetGame::MoveEnd(int from, int to)
{
    MoveRun(from, Game()->CountColumnDice(from) - 1, to);
}

void PlummetGame::Answer(int key)
{
    // A key sent before the dialog is on top would miss it.
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindDialog; }, 20));
    Key(key);
    Frame();
}
} // namespace plummettest
