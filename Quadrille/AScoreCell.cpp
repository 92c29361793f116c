/*
 * Keeps one score cell's filled flag, value and on-screen parts in step. A cell starts hidden and
 * free; Apply fills it, and its result tells the caller whether the score was taken or the cell
 * was already in use. The undo button is one static pointer shared by the cells: Apply moves it to
 * the cell just scored, and Clear and Reset hide it whichever cell it sits under.
 */
#include "AScoreCell.h"

#include "CActorHotspot.h"
#include "CActorSprite.h"
#include "CFix.h"

#include <cstdio>

CActorButton* AScoreCell::undoButton = nullptr;

namespace
{
// The button copies both records when it is made.
const CLabelText* CellCaption(CFont* font)
{
    static char empty[] = "";
    static CLabelText caption;
    caption = CLabelText{empty, 8, 0, 2, font, 1, 0xFFFFFF00u, 1, 0};
    return &caption;
}

const CLabelStyle* CellStyle(int id)
{
    static CLabelStyle style;
    style = CLabelStyle{CLabelStyle::KindLabel, id, 1, 0xFFFFFF00u, 0, 0};
    return &style;
}
} // namespace

AScoreCell::AScoreCell(CScene* owner, int cellId, int px, int py, const CRect& box, CFont* font,
                       CSpriteArray* cellFrames, CSprite* highlight)
    : CActorButton(CellCaption(font), CellStyle(cellId), owner, CFix(px), CFix(py), CFix(1000), cellFrames, 0),
      id(cellId), bFilled(0), value(0), caption{}
{
    pHotspot = new CActorHotspot(owner, box.left, box.top, box.right, box.bottom, CFix(100), cellId);
    pHighlight = new CActorSprite(owner, CFix(px), CFix(py - 25), CFix(999), highlight, 0);
    pHighlight->Hide();
    SetText("0");
    Hide();
}

void AScoreCell::HideUndoButton()
{
    if (undoButton)
        undoButton->Hide();
}

int AScoreCell::Apply(int v, int lastLine)
{
    if (bFilled)
        return 0;
    Show();
    bFilled = 1;
    // value keeps the full signed number for the totals, while the caption is cut to its last
    // three digits: 1234 would show as 234 and -45 as 45.
    value = v;
    // The cell has room for three digits.
    std::snprintf(caption, sizeof caption, "%d", (v < 0 ? -v : v) % 1000);
    SetText(caption);
    if (undoButton)
    {
        if (lastLine)
        {
            undoButton->Hide();
        }
        else
        {
            undoButton->MoveToXY(GetX(), GetY() + CFix(30));
            undoButton->Show();
        }
    }
    return 1;
}

int AScoreCell::Clear()
{
    if (!bFilled)
        return 0;
    Hide();
    bFilled = 0;
    value = 0;
    SetText("0");
    HideUndoButton();
    HideHighlight();
    return 1;
}

void AScoreCell::Blink()
{
    if (!pHighlight)
        return;
    pHighlight->Show();
    pHighlight->Blink(3, 38, 38);
}

void AScoreCell::HideHighlight()
{
    if (!pHighlight)
        return;
    pHighlight->StopBlink();
    pHighlight->Hide();
}

// Empties the cell without testing bFilled first, and unlike Clear leaves the label's visibility
// as it is.
void AScoreCell::Reset(int, int)
{
    SetText("0");
    HideUndoButton();
    HideHighlight();
    bFilled = 0;
    value = 0;
}
