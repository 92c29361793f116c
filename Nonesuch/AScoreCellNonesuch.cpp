/*
 * Shows a line's score as its sum times two factors read from the frames the factor dice show at
 * that moment. ShowLine starts the dice and stores the sum; Tick then rewrites the number while
 * they count and, in a row cell, plays one finishing sound when both have stopped. Clearing hides
 * the cell and rearms that sound.
 */
#include "AScoreCellNonesuch.h"

#include "ADiceNonesuch.h"
#include "AStatusNonesuch.h"
#include "BSound.h"
#include "CFileMM.h"
#include "CNumber.h"
#include "CScreen.h"
#include "CSpriteA.h"
#include "DeleteAndClear.h"

namespace
{
typedef NonesuchRules R;

const int kColourDieDx = -55;
const int kFaceDieDx = 57;

ADiceNonesuch* MakeFactorDie(CScene* scene, CFix x, CFix y, CFix z)
{
    ADiceNonesuch* die = new ADiceNonesuch(scene, x, y, z, 0, 0, nullptr);
    die->bStepSound = 1;
    die->bMovable = 0;
    die->SetAnimSet(ADiceNonesuch::SetFactor);
    die->stopped = 1;
    die->Hide();
    return die;
}
} // namespace

AScoreCellNonesuch::AScoreCellNonesuch(const CLabelText* text, const CLabelStyle* style, CScene* owner, CFix px,
                                       CFix py, CFont* font, int rowCell)
    : CActorButton(text, style, owner, px, py, CFix(1000), AStatusNonesuch::assets.Frames(AStatusNonesuch::RowCellFrames),
                   0), caption(*text), bRowCell(rowCell),
      bSoundPlayed(0), iSum(0), iColourFactor(1), iFaceFactor(1), szValue{}
{
    caption.font = font;
    // The text points into this object's own szValue, so the buffer must live as long as the
    // caption does.
    caption.text = szValue;
    caption.maxLength = 4;
    pColourDie = MakeFactorDie(owner, px + CFix(kColourDieDx), py, CFix(1000));
    pFaceDie = MakeFactorDie(owner, px + CFix(kFaceDieDx), py, CFix(1000));
}

int AScoreCellNonesuch::CountFactor(ADiceNonesuch* die, int& factor, int n, int bSound)
{
    const R::FactorCount count = R::SetFactor(factor, n);
    if (!die)
        return count.changed;
    if (!count.changed)
    {
        die->Show();
        return 0;
    }
    if (bSound)
        ADiceNonesuch::PlayCountSound();
    // The rewind comes before the test below, which compares the frame now shown with the stop
    // frame to decide whether the die runs.
    if (count.restart)
        die->SetFrame(0);
    die->SetStopFrame(count.stopFrame);
    // A die that only has to climb goes on from the frame it shows.
    die->stopped = count.run && die->frame != count.stopFrame ? 0 : 1;
    die->firstPending = 0;
    die->Show();
    die->frameLeft = die->frameInterval;
    return 1;
}

int AScoreCellNonesuch::SetColourFactor(int n, int bSound)
{
    return CountFactor(pColourDie, iColourFactor, n, bSound);
}

int AScoreCellNonesuch::SetFaceFactor(int n)
{
    return CountFactor(pFaceDie, iFaceFactor, n, 0);
}

int AScoreCellNonesuch::GetValue() const
{
    if (!pColourDie || !pFaceDie)
        return 0;
    // Frames count from 0, hence the added ones. With sum 14, face frame 3 and colour frame 2 this
    // gives 4 x 3 x 14 = 168; while the colour die is still on frame 0 it gives 56.
    return (pFaceDie->frame + 1) * (pColourDie->frame + 1) * iSum;
}

void AScoreCellNonesuch::SetValue(int sum)
{
    iSum = sum;
    FormatDigits(szValue, GetValue(), 3, 0);
    SetText(szValue);
    Show();
}

int AScoreCellNonesuch::IsCountDone() const
{
    // A missing die counts as stopped, so it cannot hold up code that waits for the count.
    return (!pColourDie || pColourDie->stopped) && (!pFaceDie || pFaceDie->stopped);
}

void AScoreCellNonesuch::ShowLine(const R::Line& line, int bSound)
{
    if (!line.scored)
    {
        Clear();
        return;
    }
    SetColourFactor(line.colourFactor, bSound);
    SetFaceFactor(line.faceFactor);
    SetValue(line.sum);
}

void AScoreCellNonesuch::ClearTo(int factor)
{
    bSoundPlayed = 0;
    iSum = 0;
    // Clear leaves 0 here and Reset leaves 1, although frame 0 reads as a factor of 1 in GetValue
    // after both.
    iColourFactor = iFaceFactor = factor;
    szValue[0] = '0';
    szValue[1] = 0;
    SetText(szValue);
    Hide();
    for (ADiceNonesuch* die : {pColourDie, pFaceDie})
        if (die)
        {
            die->SetFrame(0);
            die->SetStopFrame(-1);
            die->stopped = 1;
            die->Hide();
        }
}

void AScoreCellNonesuch::Clear()
{
    ClearTo(0);
}

void AScoreCellNonesuch::Reset(int, int)
{
    ClearTo(1);
}

void AScoreCellNonesuch::Tick(int dt)
{
    // SetValue also shows the cell, so a hidden cell stays hidden through a tick only while its
    // sum is 0.
    if (iSum != 0)
        SetValue(iSum);
    if (bRowCell && !bSoundPlayed && pFaceDie && !pFaceDie->IsHidden() && IsCountDone())
    {
        const int item = R::FinishingSound(1, iColourFactor + iFaceFactor);
        // The cells' sounds and plate are read with the panel's.
        if (BSound* sound = AStatusNonesuch::assets.Sound(AStatusNonesuch::RowCellSounds, item))
            sound->Play(0);
        // Set even when no sound was found, so the lookup is made once until ClearTo lowers the
        // flag.
        bSoundPlayed = 1;
    }
    CActorButton::Tick(dt);
}
