/*
 * Turns a change of difficulty into the end of the running game. Enter notes the difficulty in
 * force, and ApplyAndSave compares it with the radios. When they differ, the abandoned game goes
 * to the statistics first, the shared scene then applies the options, and last the game deals anew
 * and reloads its best score.
 */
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
    static const Layout layout = [] {
        Layout l = HintsLayout(47, 9, {280, 445}, {410, 445}, {285, 397}, 1);
        l.groups.push_back({&COptions::Difficulty, {{KeyTwoColours, 277, 331, 0}, {KeyThreeColours, 443, 331, 1}}, 1});
        l.captions.push_back({298, 336, 410, 359, KeyTwoColours, KeyTwoColours});
        l.captions.push_back({459, 336, 586, 359, KeyThreeColours, KeyThreeColours});
        return l;
    }();
    return layout;
}

ASceneOptionsPlummet::ASceneOptionsPlummet(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : CSceneOptions(owner, gameScene, ox, oy, PlummetLayout()), startDifficulty(0)
{
}

int ASceneOptionsPlummet::Enter()
{
    const COptions* options = GetAppOptions();
    // Reduced to 0 or 1 to match what ChosenDifficulty returns: a stored 3 with the three-colour
    // radio pressed is no change.
    startDifficulty = options && options->Difficulty != 0 ? 1 : 0;
    return CSceneOptions::Enter();
}

int ASceneOptionsPlummet::ChosenDifficulty() const
{
    const CActorButton* twoColours = GetRadio(KeyTwoColours);
    // A missing or unpressed two-colour radio counts as three colours.
    return twoColours && twoColours->GetState() == CActorButton::StatePressed ? 0 : 1;
}

void ASceneOptionsPlummet::RecordAbandonedGame()
{
    if (!game || game->gameOver)
        return;
    // Without a panel the score reads as StartScore, so nothing is recorded.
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
