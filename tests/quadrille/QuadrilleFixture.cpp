/*
 * Drives the running program through its game scene: starts it, polls until a state holds, and
 * turns dice and score cells into points to click. The helpers cast the current scene afresh on
 * use, so StartProgram has to run first.
 */
#include "QuadrilleFixture.h"

#include "CActorHotspot.h"
#include "Quadrille/AScoreCell.h"

namespace quadrilletest
{
void QuadrilleGame::StartProgram()
{
    ProgramFixture::StartProgram('A', [](CScene* scene) { return dynamic_cast<AGameQuadrille*>(scene) != nullptr; });
}

AGameQuadrille* QuadrilleGame::Game() const
{
    return dynamic_cast<AGameQuadrille*>(Scene());
}

void QuadrilleGame::WaitForIntro()
{
    ASSERT_TRUE(RunUntil([&] {
        AGameQuadrille* game = Game();
        // Game() is null while another scene is current, and the wait then goes on.
        return game && !game->intro && game->pRoll && !game->pRoll->IsHidden();
    })) << "the intro did not end";
}

int QuadrilleGame::DieX(int row, int col)
{
    const CRect& b = Game()->pDice[row][col]->GetBounds();
    return (b.left + b.right) / 2;
}

int QuadrilleGame::DieY(int row, int col)
{
    const CRect& b = Game()->pDice[row][col]->GetBounds();
    return (b.top + b.bottom) / 2;
}

void QuadrilleGame::WaitForRow()
{
    ASSERT_TRUE(RunUntil([&] {
        AGameQuadrille* game = Game();
        return game->IsCurrentRowLanded() && !game->IsCurrentRowRolling() && !game->IsCurrentRowFalling();
    })) << "the row did not come to rest";
}

void QuadrilleGame::RollAndLand()
{
    Key(VK_RETURN);
    WaitForRow();
}

void QuadrilleGame::ClickCell(int cellId)
{
    AScoreCell* cell = Game()->GetStatus()->GetCell(cellId);
    // On null this returns from ClickCell alone, before the cell is used; the calling test runs
    // on.
    ASSERT_NE(nullptr, cell);
    const CRect& b = cell->pHotspot->GetBounds();
    Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}
} // namespace quadrilletest
