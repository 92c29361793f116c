#pragma once

#include "CChildScene.h"
#include "CRect.h"

class CActorButton;
class CActorHotspot;
class CActorSprite;
class CEditBox;
class CFont;
class CGame;
class CSceneDialog;

// What every statistics page has around its own numbers: the background,
// the latches of this player's and all players' view with their caption
// hotspots, the read-only initials box, the reset and back buttons and the
// reset's yes/no dialog. A page builds its numbers, shows them for the view
// and says what a reset takes away.
class CStatsPage : public CChildScene
{
public:
    struct Place
    {
        int x;
        int y;
        // CLabelText::alignX of a label.
        int alignX;
    };
    struct Controls
    {
        // The table row of the view buttons; the reset and back buttons,
        // the dialog's panel and buttons and the font follow it.
        int firstRow;
        Place viewPlayer;
        Place viewAll;
        Place reset;
        int resetCode;
        Place back;
        int backCode;
        CRect playerCaption;
        CRect allCaption;
        Place initials;
        Place dialog;
    };
    enum
    {
        KeyViewPlayer = 104,
        KeyViewAll = 105
    };

    CStatsPage(CScreen* screen, CGame* game, CFix originX, CFix originY, const Controls& controls);
    ~CStatsPage() override;

    void OnDialogAnswer(CScene* dialog, int answer) override;
    void OnChildClosed(CScene* child, int result) override;
    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    // BuildStats: the page of this player.
    int Enter() override;

    // The background (table row 0), the controls, the page's own actors,
    // then the numbers of this player's view.
    void BuildStats();
    // The numbers of the view the buttons show.
    virtual void RefreshStats() = 0;
    // player 1: this player's view, 0: all players'.
    void ShowView(int player);
    int IsPlayerView() const;
    void ShowResetStatsConfirm();
    virtual void ResetPlayerStats() = 0;

    CGame* game;
    CActorSprite* pasBackground;
    CActorButton* pButtonPlayer;
    CActorButton* pButtonAll;
    CActorButton* pButtonReset;
    CActorButton* pButtonBack;
    CActorHotspot* pHotspotPlayer;
    CActorHotspot* pHotspotAll;
    CEditBox* pInitialsBox;
    CSceneDialog* pResetDialog;

protected:
    // Called by BuildStats: what stands behind the controls (by default the
    // background alone) and the page's own actors after them.
    virtual void BuildBackdrop();
    virtual void BuildPage() = 0;
    // After a reset the player said yes to and the new numbers.
    virtual void AfterReset() {}
    CFont* PageFont() { return assets.Font(controls.firstRow + RowFont); }

private:
    // Rows after Controls::firstRow.
    enum
    {
        RowViewButtons,
        RowResetButton,
        RowBackButton,
        RowDialogPanel,
        RowDialogButtons,
        RowFont
    };
    void BuildControls();
    void SetInitialsText(const char* text);

    Controls controls;
};
