#pragma once

#include "CLabelStyle.h"
#include "CLabelText.h"
#include "CScene.h"

class CActor;
class CDialogModal;
class CSprite;
class CSpriteArray;

// A message-box dialog above a game or menu: a panel picture with up to
// eight answer buttons. The answer goes to the parent's OnDialogAnswer; a
// dialog without buttons answers 0 every ten seconds.
class CSceneDialog : public CScene
{
public:
    enum
    {
        AutoAnswerTicks = 2560
    };

    // texts[0] is kept for a message, texts[1..count] are the captions; the
    // dialog keeps its own copies of texts and style. x or y -1 centres the
    // panel in the parent's view.
    CSceneDialog(CScreen* screen, CScene* parent, CSprite* panelImage, CSpriteArray* buttonImages,
                 CActor* messageActor, const CLabelText* texts, const CLabelStyle* style, int count, int x, int y,
                 int hotspotWidth, int hotspotHeight);
    ~CSceneDialog() override;

    int LoadAssets() override;
    int FreeAssets() override;
    int Enter() override;
    int OnKeyDown(int key) override;
    int OnKeyUp(int key) override;
    void Tick() override;

    void InitDialog();
    void BuildDialog();

    CDialogModal* GetButtonRow() const { return buttonRow; }

    int openTime;
    CScene* parent;
    CDialogModal* buttonRow;
    CSprite* panelImage;
    CSpriteArray* buttonImages;
    CActor* messageActor;
    int count;
    CLabelText* texts;
    CLabelStyle style;
    int x;
    int y;
    int hotspotWidth;
    int hotspotHeight;
    int autoAnswerLeft;

private:
    // The panel's top-left corner in the parent's view.
    void PanelCorner(int* left, int* top) const;
};
