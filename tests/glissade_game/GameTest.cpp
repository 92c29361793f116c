// Glissade played in-process on the real screen and device: the deal, the
// drags and triples by mouse, whole games won and lost, the statistics they
// write, and the faults the scene must not run into.
#include "GlissadeFixture.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "COptions.h"
#include "CScore.h"
#include "CSceneDialog.h"
#include "CScene.h"

using namespace glissadetest;
using namespace GlissadeRules;

namespace
{
class GlissadePlay : public GlissadeGame
{
protected:
    long Stat(const char* name) { return ReadDword(name); }
};

TEST_F(GlissadePlay, EntersFromTheMenuAndDealsOnTheFirstGo)
{
    StartProgram();
    AGameGlissade* game = Game();
    ASSERT_NE(nullptr, game);
    EXPECT_EQ(game, AGameGlissade::Current());
    EXPECT_TRUE(game->pGo->IsHidden());
    // Enter during the intro does nothing.
    Key(VK_RETURN);
    EXPECT_FALSE(game->bDealt);
    WaitForIntro();
    EXPECT_FALSE(game->pInitials->IsHidden());
    EXPECT_EQ(CActorButton::StateDisabled, game->pNew->GetState());
    EXPECT_EQ(200, Score());
    EXPECT_TRUE(Status()->pDiceTriplesLeft->GetLabel()->IsHidden());

    GoAndDeal();
    EXPECT_TRUE(game->pInitials->IsHidden());
    EXPECT_NE(CActorButton::StateDisabled, game->pNew->GetState());
    EXPECT_EQ(CActorButton::StateDisabled, game->pGo->GetState()) << "Go stays off once the dealt dice spun";
    EXPECT_EQ(16, Status()->GetTriplesLeft());
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            ADiceGlissade* die = game->BoardDie(r, c);
            ASSERT_EQ((r + c) % 2 == 1, die != nullptr) << r << "," << c;
            if (!die)
                continue;
            EXPECT_EQ(CFix(CellX(c)).raw, die->GetX().raw);
            EXPECT_EQ(CFix(CellY(r)).raw, die->GetY().raw);
            EXPECT_TRUE(die->IsResting());
            EXPECT_FALSE(die->IsHidden());
            EXPECT_EQ(die->State().face, die->GetDieFace());
        }
    EXPECT_FALSE(game->bTriplePending) << "no triple on the dealt board";
    EXPECT_EQ(1, Stat("GamesStartedAllA"));
}
} // namespace
