#include "ASceneOptionsPlummet.h"

#include "ASceneStatsPlummet.h"
#include "CActorButton.h"
#include "CGame.h"
#include "CStatus.h"

namespace
{
enum
{
    KeyTwoColours = 115,
    KeyThreeColours = 116
};
} // namespace

const CSceneOptions::Layout& ASceneOptionsPlummet::PlummetLayout()
{
    using A = CSceneAssets;
    static const Layout layout = {
        {A::Surface(47), A::Array(9), A::Array(9), A::Array(9), A::Texture(9), A::DigitFont(25)},
        0, // background
        1, // OK
        2, // Cancel
        3, // radio
        4, // slider thumb
        5, // initials font
        {280, 445},
        {410, 445},
        {{&COptions::ShowHints, {{117, 277, 279, 2}, {118, 443, 279, 1}, {119, 622, 279, 0}}, 2},
         {&COptions::Difficulty, {{KeyTwoColours, 277, 331, 0}, {KeyThreeColours, 443, 331, 1}}, 1}},
        {{298, 283, 410, 306, 117, 117},
         {459, 283, 586, 306, 118, 118},
         {634, 283, 685, 306, 119, 119},
         {298, 336, 410, 359, KeyTwoColours, KeyTwoColours},
         {459, 336, 586, 359, KeyThreeColours, KeyThreeColours}},
        {395, 102}, // sound effects
        {395, 171}, // music
        {285, 397}, // initials
        1,
    };
    return layout;
}

ASceneOptionsPlummet::ASceneOptionsPlummet(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : CSceneOptions(owner, gameScene, ox, oy, PlummetLayout()), startDifficulty(0)
{
}

int ASceneOptionsPlummet::Enter()
{
    const COptions* options = GetAppOptions();
    startDifficulty = options && options->Difficulty != 0 ? 1 : 0;
    return CSceneOptions::Enter();
}

int ASceneOptionsPlummet::ChosenDifficulty() const
{
    const CActorButton* twoColours = GetRadio(KeyTwoColours);
    return twoColours && twoColours->GetState() == CActorButton::StatePressed ? 0 : 1;
}

void ASceneOptionsPlummet::RecordAbandonedGame()
{
    if (!game || game->gameOver)
        return;
    const int score = game->status ? game->status->GetScore() : StartScore;
    if (score != StartScore)
        ASceneStatsPlummet::RecordGameEnd(score, 0, nullptr, nullptr);
}

void ASceneOptionsPlummet::ApplyAndSave()
{
    const int changed = ChosenDifficulty() != startDifficulty;
    // Recorded before the options take the new difficulty: the old letter.
    if (changed)
        RecordAbandonedGame();
    CSceneOptions::ApplyAndSave();
    if (changed && game)
    {
        game->NewGame(1);
        game->LoadBestScore(1);
    }
}
