/*
 * Plays the ring game through keys and mouse messages sent to the real window. Begin enters the
 * game, waits for the intro and types the initials; Solve then reads a level's steps with Answer
 * and plays each through TurnRing, which drags a corner die with DragDie. The board helpers need
 * the game scene to be current, so Begin or StartProgram comes first.
 */
#include "SnarlFixture.h"

#include "CActorButton.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace snarltest
{
void SnarlGame::StartProgram()
{
    ProgramFixture::StartProgram('F', [](CScene* scene) { return dynamic_cast<AGameSnarl*>(scene) != nullptr; });
}

AGameSnarl* SnarlGame::Game() const
{
    return dynamic_cast<AGameSnarl*>(Scene());
}

void SnarlGame::WaitForIntro()
{
    ASSERT_TRUE(RunUntil([&] {
        // Looked up on every pass, because the scene changes during the wait. A game without a
        // Start button never meets the condition.
        AGameSnarl* game = Game();
        return game && !game->intro && game->pStart && !game->pStart->IsHidden();
    })) << "the intro did not end";
}

void SnarlGame::Begin(const char* initials)
{
    StartProgram();
    WaitForIntro();
    for (int i = 0; i < 8; ++i)
        Key(VK_BACK);
    // Characters are sent as virtual key codes, which match only capitals and digits; a small 'a'
    // would be VK_NUMPAD1.
    for (const char* c = initials; *c; ++c)
        Key(*c);
    Key(VK_RETURN);
    ASSERT_TRUE(SnarlShared::bPlayerReady);
}

int SnarlGame::DieX(int cell) const
{
    const CRect& b = Game()->pDice[cell]->GetBounds();
    return (b.left + b.right) / 2;
}

int SnarlGame::DieY(int cell) const
{
    const CRect& b = Game()->pDice[cell]->GetBounds();
    return (b.top + b.bottom) / 2;
}

void SnarlGame::DragDie(int cell, int dx, int dy)
{
    HWND window = Screen()->GetHandle();
    const int x0 = DieX(cell), y0 = DieY(cell);
    Screen()->SetCursorPosition(x0, y0);
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x0, y0));
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
    Frame(4);
    // Rounds up to moves of at most 3 pixels: 15 pixels take 5 moves, 40 take 14, and no distance
    // makes a plain click.
    const int steps = (std::max(std::abs(dx), std::abs(dy)) + 2) / 3;
    int x = x0, y = y0;
    for (int s = 1; s <= steps; ++s)
    {
        // Measured from the start each time, so rounding does not add up and the last move lands
        // exactly on the full distance.
        x = x0 + dx * s / steps;
        y = y0 + dy * s / steps;
        Screen()->SetCursorPosition(x, y);
        SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
        Frame(4);
    }
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Frame(4);
}

void SnarlGame::TurnRing(int ring, int clockwise)
{
    // The left corner's die travels up its side clockwise, down the other
    // way; a little over one pitch makes one step and no more.
    const int pitch = Game()->Level().rowPitch;
    DragDie(4 - ring, 0, clockwise ? -(pitch + 6) : pitch + 6);
}

std::vector<std::pair<int, int>> SnarlGame::Answer(int level)
{
    std::vector<std::pair<int, int>> steps;
    std::ifstream in("kestrovadata00.answers");
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        std::string kind, word;
        int n = -1;
        // A line "ring 0 4+ 3-" gives level 0 the steps (4, 1) and (3, -1); other lines are
        // skipped. A file that cannot be opened gives no steps, which Solve reports.
        if (!(words >> kind >> n) || kind != "ring" || n != level)
            continue;
        while (words >> word)
            steps.push_back({word[0] - '0', word[1] == '+' ? 1 : -1});
    }
    return steps;
}

void SnarlGame::Solve(int level)
{
    const auto steps = Answer(level);
    ASSERT_FALSE(steps.empty());
    // The comparison matters: TurnRing takes any value but 0 as clockwise, so a bare -1 would turn
    // the wrong way.
    for (const auto& step : steps)
        TurnRing(step.first, step.second > 0);
}

std::string SnarlGame::PlayCodes() const
{
    char codes[AGameSnarl::Cells + 1];
    Game()->GetPlayCodes(codes);
    return codes;
}
} // namespace snarltest
