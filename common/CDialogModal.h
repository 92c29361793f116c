#pragma once

#include "CFix.h"

class CActor;
class CActorSprite;
class CScene;
class CSprite;
class CSpriteArray;
struct CLabelStyle;
struct CLabelText;

// The panel and the row of answer buttons (or hotspots) of a dialog; the
// actors belong to the scene.
class CDialogModal
{
public:
    enum
    {
        MaxAnswers = 8
    };

    // Button i sends the style's command + i + 1; texts[i + 1] is its caption.
    // With hotspotWidth nonzero, hotspots sending '0' + i instead. Answers
    // beyond MaxAnswers are refused.
    CDialogModal(CScene* scene, CFix x, CFix y, CFix z, CSprite* panelImage, CSpriteArray* buttonImages,
                 const CLabelText* texts, const CLabelStyle* style, int count, int hotspotWidth, int hotspotHeight);
    CDialogModal(const CDialogModal&) = delete;
    CDialogModal& operator=(const CDialogModal&) = delete;
    virtual ~CDialogModal();

    void ShowButtons();
    void HideButtons();

    CActorSprite* panel;
    CActor* buttons[MaxAnswers];
    CScene* scene;
    CFix x;
    CFix y;
    CFix z;
    int count;
    int hotspotWidth;
    int hotspotHeight;
};
