#pragma once

#include "CActorButton.h"

class CActorHotspot;
class CActorSprite;
class CFont;
class CSprite;
class CSpriteArray;

// One of Quadrille's twelve score cells: a label showing the value scored
// into it, an invisible hotspot over the whole cell box and a highlight
// that blinks when a bonus was earned. The undo button is shared by all
// cells and sits under the cell scored last.
class AScoreCell : public CActorButton
{
public:
    // id 97..108; (x, y) the value's place; the hotspot covers box.
    AScoreCell(CScene* scene, int id, int x, int y, const CRect& box, CFont* font, CSpriteArray* frames,
               CSprite* highlight);

    void Reset(int gameNumber, int continuing) override;

    // 1 when the cell was free and now holds value; lastLine hides the undo
    // button instead of offering it.
    int Apply(int value, int lastLine);
    // 1 when the cell was filled and is free again.
    int Clear();
    void Blink();
    void HideHighlight();
    int IsFilled() const { return bFilled; }
    int GetValue() const { return value; }

    static void SetUndoButton(CActorButton* button) { undoButton = button; }
    static CActorButton* GetUndoButton() { return undoButton; }
    static void HideUndoButton();

    int id;
    int bFilled;
    int value;
    char caption[12];
    CActorHotspot* pHotspot;
    CActorSprite* pHighlight;

private:
    static CActorButton* undoButton;
};
