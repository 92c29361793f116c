/*
 * Plays the dice game inside a run of the whole program, sending keys and mouse events and reading
 * results back from the live scene objects. Begin comes first: it reaches the game, waits until
 * the Roll button shows and types the initials. After that, throws and clicks act on the game, and
 * the waiting helpers run the program until the dice or rows settle. Click points are worked out
 * from the actors' current bounds at the moment of the call, so the helpers that use dice or
 * buttons need the game scene to be current.
 */
#include "NonesuchFixture.h"

#include "CActorButton.h"

#include <string>

namespace nonesuchtest
{
void NonesuchGame::StartProgram()
{
    // The predicate recognises arrival by scene type, so another scene that is current for a while
    // does not count as the game.
    ProgramFixture::StartProgram('B', [](CScene* scene) { return dynamic_cast<AGameNonesuch*>(scene) != nullptr; });
}

AGameNonesuch* NonesuchGame::Game() const
{
    return dynamic_cast<AGameNonesuch*>(Scene());
}

void NonesuchGame::WaitForIntro()
{
    ASSERT_TRUE(RunUntil([&] {
        AGameNonesuch* game = Game();
        return game && !game->intro && game->pRollButton && !game->pRollButton->IsHidden();
    })) << "the intro did not end";
}

void NonesuchGame::Begin(const char* initials)
{
    StartProgram();
    WaitForIntro();
    // Backspaces empty the initials box first, for up to eight characters already in it; otherwise
    // the new text would be added to the old.
    for (int i = 0; i < 8; ++i)
        Key(VK_BACK);
    for (const char* c = initials; *c; ++c)
        Key(*c);
}

bool NonesuchGame::AtRest() const
{
    const AGameNonesuch* game = Game();
    return game && !game->IsAnyRowMoving() && !game->IsCurrentRowRolling() && game->IsCurrentRowLanded();
}

void NonesuchGame::WaitForRest()
{
    // The state dump below is built only after a timeout. Heights are fixed-point and printed as
    // whole units, so raw 2560 reads as y 10; row -1 means that the game scene was gone.
    if (RunUntil([&] { return AtRest(); }))
        return;
    std::string states;
    const AGameNonesuch* game = Game();
    for (int r = 0; game && r < 5; ++r)
        for (const ADiceNonesuch* die : game->pDice[r])
            states += " (" + std::to_string(r) + ": y " + std::to_string(die->GetY().raw / 256) + " moving " +
                      std::to_string(die->bMoving) + " rolling " + std::to_string(die->bRolling) + " landed " +
                      std::to_string(die->bLanded) + " hidden " + std::to_string(die->IsHidden()) + ")";
    FAIL() << "the dice did not come to rest, row " << (game ? game->currentRow : -1) << ":" << states;
}

void NonesuchGame::ThrowAndLand()
{
    Key(VK_RETURN);
    WaitForRest();
}

void NonesuchGame::ClickButton(const CActor* button)
{
    ASSERT_NE(nullptr, button);
    const CRect& b = button->GetBounds();
    Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

void NonesuchGame::ClickScore()
{
    ClickButton(Game()->pScoreButton);
    // Waits for movement to end but, unlike WaitForRest, does not ask that the current row has
    // landed.
    ASSERT_TRUE(RunUntil([&] { return !Game()->IsAnyRowMoving(); })) << "the row did not drop into the grid";
}

void NonesuchGame::ClickUndo()
{
    ClickButton(Game()->pUndoButton);
}

int NonesuchGame::DieX(int row, int col) const
{
    const CRect& b = Game()->pDice[row][col]->GetBounds();
    return (b.left + b.right) / 2;
}

int NonesuchGame::DieY(int row, int col) const
{
    const CRect& b = Game()->pDice[row][col]->GetBounds();
    return (b.top + b.bottom) / 2;
}

void NonesuchGame::ClickDie(int row, int col)
{
    Click(DieX(row, col), DieY(row, col));
}

void NonesuchGame::RightClickDie(int row, int col)
{
    RightClick(DieX(row, col), DieY(row, col));
}

void NonesuchGame::DragDie(int row, int fromCol, int toCol)
{
    // All four coordinates are read before the drag begins, so dice that shift during it do not
    // move the end point.
    Drag(DieX(row, fromCol), DieY(row, fromCol), DieX(row, toCol), DieY(row, toCol));
}

int NonesuchGame::Shows(int row, int col) const
{
    const ADiceNonesuch* die = Game()->pDice[row][col];
    // Face 4 in colour 2 gives 42; the pair can be read back as long as colours stay below 10.
    return die->GetDieFace() * 10 + die->GetColour();
}
} // namespace nonesuchtest
