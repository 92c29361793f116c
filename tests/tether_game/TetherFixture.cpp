/*
 * Plays the chain game through key presses and checks that what is drawn agrees with the chain
 * model. Settings are stored before the program starts, Start must be showing before initials are
 * typed, and a move key is followed by a wait until the glide ends. The checks walk the chain from
 * end A along its next links. Swapped sounds are kept in two vectors matched by index until
 * teardown.
 */
#include "TetherFixture.h"

#include "CActorButton.h"
#include "CEditBox.h"
#include "Snarl/SnarlShared.h"
#include "Tether/TetherRules.h"
#include "snarl/LevelFiles.h"

#include <cstdlib>

using namespace TetherRules;

namespace tethertest
{
void TetherGame::TearDown()
{
    // A reload of the dice assets deletes a stand-in with the sounds it holds.
    for (size_t i = 0; i < replaced.size(); ++i)
        if (*replaced[i].first == fakes[i])
        {
            *replaced[i].first = replaced[i].second;
            delete fakes[i];
        }
    replaced.clear();
    fakes.clear();
    ProgramFixture::TearDown();
    // The program ended without going back to the menu, which forgets the player.
    SnarlShared::bPlayerReady = 0;
}

void TetherGame::StartProgram(int diceMoveMode)
{
    SnarlShared::bPlayerReady = 0;
    WriteDword("UseRingMode", 0);
    WriteDword("DiceMoveMode", static_cast<DWORD>(diceMoveMode));
    ProgramFixture::StartProgram('F', [](CScene* scene) { return dynamic_cast<AGameTether*>(scene) != nullptr; });
}

// Null while another kind of scene is current, such as the menu, so waits can poll it.
AGameTether* TetherGame::Game() const
{
    return dynamic_cast<AGameTether*>(Scene());
}

void TetherGame::WaitForStart()
{
    // The game is fetched anew on each poll, and pStart is tested because a game built without the
    // intro has none. A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(RunUntil([&] {
        AGameTether* game = Game();
        return game && !game->intro && game->pStart && !game->pStart->IsHidden();
    })) << "the intro did not end";
}

void TetherGame::EnterPlayer(const char* initials)
{
    WaitForStart();
    for (int i = 0; i < 8; ++i)
        Key(VK_BACK);
    // Characters go out as key codes, so letters must be capitals: 'a' has the code of VK_NUMPAD1.
    for (const char* c = initials; *c; ++c)
        Key(*c);
    Key(VK_RETURN);
}

void TetherGame::WaitForRest()
{
    ASSERT_TRUE(RunUntil([] { return !ADiceTether::IsChainGliding(); })) << "the chain never came to rest";
    // The link update runs in the tick after the lead's last step.
    Frame();
}

void TetherGame::Move(int vk)
{
    // A refused move starts no glide, so the wait then ends at once after its one extra frame.
    Key(vk);
    WaitForRest();
}

std::vector<std::string> TetherGame::Answer(int level)
{
    const auto answers = levelfiles::ShippedAnswers("chain");
    return level >= 0 && static_cast<size_t>(level) < answers.size() ? answers[level] : std::vector<std::string>{};
}

int TetherGame::KeyOfWord(const std::string& word)
{
    const char k = word.empty() ? '?' : word[0];
    // Only the first letter counts, and anything but L, U, R or D, even an empty word, becomes a
    // lead switch.
    return k == 'L' ? VK_LEFT : k == 'U' ? VK_UP : k == 'R' ? VK_RIGHT : k == 'D' ? VK_DOWN : VK_INSERT;
}

void TetherGame::Play(const std::vector<std::string>& words)
{
    for (const std::string& word : words)
    {
        if (KeyOfWord(word) == VK_INSERT)
            Key(VK_INSERT);
        else
            Move(KeyOfWord(word));
    }
}

std::string TetherGame::ChainCells() const
{
    const Chain& chain = Game()->chain;
    std::string out;
    for (int n = chain.endA; n != NoNode; n = chain.node[n].next)
    {
        if (!out.empty())
            out += ' ';
        // Row 1, column 2 gives "12"; cells stay distinct only while both numbers have one digit.
        out += std::to_string(chain.node[n].row) + std::to_string(chain.node[n].col);
    }
    return out;
}

std::string TetherGame::DiceOffTheirCells() const
{
    AGameTether* game = Game();
    const Chain& chain = game->chain;
    for (int n = chain.endA; n != NoNode; n = chain.node[n].next)
    {
        ADiceTether* die = game->ChainDie(n);
        int x, y;
        game->PlayCellPosition(chain.node[n].row, chain.node[n].col, &x, &y);
        const std::string at = "node " + std::to_string(n);
        // The comparison is exact, so a die still gliding between cells is reported.
        if (die->GetX() != CFix(x) || die->GetY() != CFix(y))
            return at + ": die off its cell";
        if (die->row != chain.node[n].row || die->col != chain.node[n].col)
            return at + ": die's cell is not the model's";
        if (die->paaChain->GetX() != CFix(x) || die->paaChain->GetY() != CFix(y))
            return at + ": link piece off its cell";
        if (die->GetLinkFrame() != LinkFrameOf(chain, n))
            return at + ": link frame " + std::to_string(die->GetLinkFrame()) + ", shape " +
                   std::to_string(LinkFrameOf(chain, n));
    }
    return "";
}

int TetherGame::KeyTowardFollower() const
{
    const Chain& chain = Game()->chain;
    const int lead = LeadNode(chain);
    // End A has its neighbour at next, end B at prev. With the lead at row 2, column 3 and the
    // follower at row 2, column 2, dr is 0 and dc is -1, giving VK_LEFT.
    const int follower = chain.leadIsA ? chain.node[lead].next : chain.node[lead].prev;
    const int dr = chain.node[follower].row - chain.node[lead].row;
    const int dc = chain.node[follower].col - chain.node[lead].col;
    return dr < 0 ? VK_UP : dr > 0 ? VK_DOWN : dc < 0 ? VK_LEFT : VK_RIGHT;
}

CountingSound* TetherGame::CountSound(BSound** slot)
{
    CountingSound* fake = new CountingSound();
    fakes.push_back(fake);
    // The slot's old pointer is saved before it is overwritten. The fixture owns the returned
    // object, so tests must not delete it.
    replaced.emplace_back(slot, *slot);
    *slot = fake;
    return fake;
}
} // namespace tethertest
