/*
 * Runs the score panel beside the board: the score, the best score, the reserve counter and the
 * message lines. A game starts from cleared counters; after that each triple passes through the
 * rules, which decide its points and whether they count in slowly or at once. The winning triple
 * first settles older points, then reports the win to the game. The best score is written at the
 * end from the record flags the game holds.
 */
#include "AStatusGlissade.h"

#include "AGameGlissade.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFont.h"
#include "COptions.h"
#include "CScore.h"
#include "CScreen.h"
#include "CSprite.h"
#include "GlissadeRules.h"

CSceneAssets AStatusGlissade::assets;

namespace
{
const unsigned kYellow = 0xFFFFFF00u;
const unsigned kMessageColour = 0xFFAFFF00u;
const int kImmediateStep = 25;
const int kCountStep = 10;

CStatus::ScoreLook NumberLook(CFont* font, int depth, int alignX)
{
    CStatus::ScoreLook look;
    look.font = font;
    look.depth = depth;
    look.alignX = alignX;
    look.fontIndex = 0;
    look.startsAtZero = 1;
    return look;
}

// Glissade's lines are longer and tinted, in the third font.
CEditBox* MakeTintedLine(CScene* scene, int x, int y)
{
    // Static, so the pointer stored in the label text stays valid after the return.
    static char empty[] = "";
    CLabelText line = {empty, 64, 0, 0, nullptr, 2, kMessageColour, 1, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0xFF7F007Fu, 0, 0};
    return new CEditBox(scene, CFix(x), CFix(y), CFix(100), &line, &plain);
}
} // namespace

AStatusGlissade::AStatusGlissade(CGame* owner)
    : CStatusRecords(owner, assets), triplesTaken(0), pDiceTriplesLeft(nullptr)
{
    CScene* scene = owner;
    CFont* digits = assets.Font(RowDigits);
    score = MakeScore(385, 51, NumberLook(digits, 100, 1));
    score->SetValue(0);
    bestScore = MakeScore(506, 51, NumberLook(digits, 100, 1));
    bestScore->SetValue(ReadBestScore(1));
    pDiceTriplesLeft = MakeScore(599, 357, NumberLook(nullptr, 200, 0));
    pDiceTriplesLeft->SetValue(TriplesLeftAtStart);
    // Comes after MakeScore, because the label it hides belongs to that counter.
    ShowTriplesLeft(0);

    MakeGameOver(275, 300, assets.Picture(RowGameOver));

    message1 = MakeTintedLine(scene, 400, 592);
    message1->SetReadOnly(1);
    message2 = MakeTintedLine(scene, 320, 250);
    message2->Hide();
}

AStatusGlissade::~AStatusGlissade()
{
    // The panel's pictures and sounds go with it.
    assets.Free();
    delete pDiceTriplesLeft;
}

// ---- the game ---------------------------------------------------------------------

void AStatusGlissade::StartGame(int gameNumber, int isContinuing)
{
    bFirstPlaceSounded = bTopTenSounded = 0;
    triplesTaken = 0;
    if (pasGameOver)
        pasGameOver->Hide();
    ShowTriplesLeft(0);
    if (pDiceTriplesLeft)
    {
        pDiceTriplesLeft->SetValue(TriplesLeftAtStart);
        pDiceTriplesLeft->Update();
    }
    // Points the last game was still counting in are not this game's.
    if (score)
    {
        score->pending = 0;
        score->step = 0;
    }
    SetScore(GlissadeRules::StartScore);
    CStatus::StartGame(gameNumber, isContinuing);
}

void AStatusGlissade::ShowTriplesLeft(int flag)
{
    CActorButton* label = pDiceTriplesLeft ? pDiceTriplesLeft->GetLabel() : nullptr;
    if (!label)
        return;
    if (flag)
        label->Show();
    else
        label->Hide();
}

void AStatusGlissade::DecrementTriplesLeft()
{
    // The counter stops at 0, so triples refilled by blockers cannot take it negative.
    if (!pDiceTriplesLeft || pDiceTriplesLeft->GetValue() <= 0)
        return;
    pDiceTriplesLeft->AddPoints(-1, 0, kImmediateStep);
    pDiceTriplesLeft->Update();
}

int AStatusGlissade::GetTriplesLeft() const
{
    return pDiceTriplesLeft ? pDiceTriplesLeft->GetValue() : 0;
}

// With 70 of 100 points still pending, the 70 go in as one step. Both fields are cleared before
// the add, so the same points are not counted in a second time.
void AStatusGlissade::FlushPendingPoints()
{
    if (!score || score->step == 0 || score->pending == 0)
        return;
    const int rest = score->pending;
    score->pending = 0;
    score->step = 0;
    score->AddPoints(rest, 0, kImmediateStep);
}

// Reads triplesTaken but does not raise it: the win is found only if the count already includes
// this triple, that is, stands at 24.
void AStatusGlissade::ScoreTriple(int bSameSuit)
{
    AGameGlissade* glissade = GameAs<AGameGlissade>();
    if (!score || !glissade)
        return;
    const GlissadeRules::TripleScore points =
        GlissadeRules::ScoreTriple(bSameSuit, triplesTaken, glissade->IsGameOverNow());
    // Zero points is the rules' answer for a game that is already over.
    if (points.points == 0)
        return;
    if (!points.immediate)
    {
        AddPoints(points.points, 1, kCountStep);
        return;
    }
    // Points of an earlier triple may still be counting in; they must be in the score before
    // GameWon is called below.
    FlushPendingPoints();
    AddPoints(points.points, 0, kImmediateStep);
    AddPoints(points.bonus, 0, kImmediateStep);
    if (points.won)
    {
        glissade->GameWon(0);
        ShowGameOver();
    }
}

// Returns 1 when a record sound was asked for, 0 otherwise. A first place, over all or for the
// player, goes before the top ten, so one call asks for at most one sound.
int AStatusGlissade::UpdateBestScore()
{
    AGameGlissade* glissade = GameAs<AGameGlissade>();
    if (!score)
        return 0;
    const int value = GetScore();
    const int recordAll = glissade && glissade->bRecordAll;
    // The record flag also lets a score through that does not exceed the stored best.
    if (value > ReadBestScore(1) || recordAll)
    {
        WriteBestScore(value, 1);
        SetBestScore(value);
    }
    if (recordAll || (glissade && glissade->bRecordPlayer))
    {
        PlayFirstPlaceSound();
        return 1;
    }
    if (glissade && glissade->bRecordTopTen)
    {
        PlayTopTenSound();
        return 1;
    }
    return 0;
}
