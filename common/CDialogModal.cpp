/*
 * Builds a dialog's panel and its answer actors in the scene and later shows or hides the answers
 * as a group. The constructor does all the layout, placing the answers one depth unit in front of
 * the panel, and leaves them hidden until ShowButtons is called. The panel is not affected by
 * either call.
 */
#include "CDialogModal.h"

#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CActorSprite.h"
#include "CLabelStyle.h"
#include "CLabelText.h"
#include "CSprite.h"
#include "CSpriteA.h"

namespace
{
const int ButtonLift = 35; // pixels between the buttons' centre line and the panel's lower part
} // namespace

CDialogModal::CDialogModal(CScene* owner, CFix px, CFix py, CFix pz, CSprite* panelImage, CSpriteArray* buttonImages,
                           const CLabelText* texts, const CLabelStyle* style, int answers, int width, int height)
    : panel(nullptr), buttons{}, scene(owner), x(px), y(py), z(pz), count(answers), hotspotWidth(width),
      hotspotHeight(height)
{
    if (count < 0)
        count = 0;
    // The loop below writes buttons[i] for each i under count, so count must not exceed the array.
    if (count > MaxAnswers)
        count = MaxAnswers;

    panel = new CActorSprite(scene, x, y, z, panelImage, 0);
    panel->pinned = 1;

    const int panelWidth = panelImage ? panelImage->width : 0;
    const int panelHeight = panelImage ? panelImage->height : 0;
    CSprite* first = buttonImages ? buttonImages->GetAt(0) : nullptr;
    const int buttonHeight = first ? first->height : 0;
    const int imageCount = buttonImages ? buttonImages->count : 0;

    // The commands count up in a copy: the caller's style stays as it was.
    CLabelStyle own = *style;
    for (int i = 0; i < count; ++i)
    {
        CActor* actor;
        if (hotspotWidth)
        {
            const int left = x.Floor();
            const int top = y.Floor();
            actor = new CActorHotspot(scene, left, top, left + hotspotWidth, top + hotspotHeight, z - CFix(1),
                                      '0' + i);
        }
        else
        {
            // Raised before the button is made: a style command of 100 gives the buttons 101, 102
            // and so on.
            own.command += 1;
            // With four or more images each answer starts at its own pair (0, 2, 4); with fewer,
            // all start at image 0.
            const int base = imageCount < 4 ? 0 : 2 * i;
            // Spreads the buttons evenly: on a panel 300 pixels wide, two answers stand at x + 100
            // and x + 200.
            const CFix bx = x + CFix((i + 1) * panelWidth / (count + 1));
            const CFix by = y + CFix(panelHeight - buttonHeight / 2 - ButtonLift);
            actor = new CActorButton(&texts[i + 1], &own, scene, bx, by, z - CFix(1), buttonImages, base);
        }
        actor->pinned = 1;
        buttons[i] = actor;
    }
    HideButtons();
}

CDialogModal::~CDialogModal() {}

void CDialogModal::ShowButtons()
{
    for (int i = 0; i < count; ++i)
        if (buttons[i])
            buttons[i]->Show();
}

void CDialogModal::HideButtons()
{
    for (int i = 0; i < count; ++i)
        if (buttons[i])
            buttons[i]->Hide();
}
