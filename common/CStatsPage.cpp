/*
 * Builds a statistics page when the scene is entered and then drives it by key codes. View keys
 * act on key down and end in ShowView, which sets the two latches. The latches are the sole record
 * of the view, so RefreshStats asks them through IsPlayerView. Back and reset act on key up. A
 * reset travels from the dialog through OnDialogAnswer to OnChildClosed, where the derived page
 * deletes its numbers.
 */
#include "CStatsPage.h"

#include "AnswerDialog.h"
#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CGame.h"
#include "COptions.h"
#include "CSceneDialog.h"
#include "CScreen.h"
#include "CStatsStore.h"
#include "PictureButtons.h"

namespace
{
const unsigned kInitialsColour = 0xFFFFFF00u;
const int kButtonDepth = 100;
const int kAnswerYes = 1;

const char* CurrentInitials()
{
    COptions* options = GetAppOptions();
    return options ? options->GetInitials() : "???";
}
} // namespace

CStatsPage::CStatsPage(CScreen* owner, CGame* owningGame, CFix ox, CFix oy, const Controls& pageControls)
    : CChildScene(owner, ox, oy, SceneKindStatistics), game(owningGame), pasBackground(nullptr),
      pButtonPlayer(nullptr), pButtonAll(nullptr), pButtonReset(nullptr), pButtonBack(nullptr),
      pHotspotPlayer(nullptr), pHotspotAll(nullptr), pInitialsBox(nullptr), pResetDialog(nullptr),
      controls(pageControls)
{
}

CStatsPage::~CStatsPage()
{
    FreeAssets();
}

int CStatsPage::Enter()
{
    BuildStats();
    return 0;
}

// ---- building -------------------------------------------------------------------------

void CStatsPage::BuildBackdrop()
{
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), assets.Picture(0), 0);
}

// Runs from Enter rather than the constructor because BuildBackdrop, BuildPage and RefreshStats
// are virtual and need the derived page. While ready is 0, OnKeyUp opens no reset dialog over a
// half-built page.
void CStatsPage::BuildStats()
{
    BuildBackdrop();
    if (screen)
        screen->StopMusic();
    ready = 0;
    Suspend(0);
    BuildControls();
    BuildPage();
    // Must follow BuildControls, which presses the player latch that decides the view, and
    // BuildPage, which makes the actors that show the numbers.
    RefreshStats();
    ready = 1;
    Resume();
}

void CStatsPage::BuildControls()
{
    const Controls& c = controls;
    CSpriteArray* views = assets.Frames(c.firstRow + RowViewButtons);
    pButtonPlayer = MakeFrontendButton(this, c.viewPlayer.x, c.viewPlayer.y, kButtonDepth, CLabelStyle::KindLatch,
                                       KeyViewPlayer, views, kCaptionWhite, 8);
    pButtonAll = MakeFrontendButton(this, c.viewAll.x, c.viewAll.y, kButtonDepth, CLabelStyle::KindLatch, KeyViewAll,
                                    views, kCaptionWhite, 8);
    pButtonReset = MakePushButton(this, c.reset.x, c.reset.y, kButtonDepth, c.resetCode,
                                  assets.Frames(c.firstRow + RowResetButton), kCaptionWhite, 8);
    pButtonBack = MakePushButton(this, c.back.x, c.back.y, kButtonDepth, c.backCode,
                                 assets.Frames(c.firstRow + RowBackButton), kCaptionWhite, 8);
    pButtonPlayer->SetState(CActorButton::StatePressed);
    const CRect& p = c.playerCaption;
    const CRect& a = c.allCaption;
    // The hotspots carry the same codes as the latches, so OnKeyDown handles a caption and its
    // button alike.
    pHotspotPlayer = new CActorHotspot(this, p.left, p.top, p.right, p.bottom, CFix(200), KeyViewPlayer);
    pHotspotAll = new CActorHotspot(this, a.left, a.top, a.right, a.bottom, CFix(200), KeyViewAll);

    char box[CStatsStore::InitialsSize] = "";
    CLabelText boxText = {box, CStatsStore::InitialsSize, c.initials.alignX, 0, PageFont(), 0, kInitialsColour, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    pInitialsBox = new CEditBox(this, CFix(c.initials.x), CFix(c.initials.y), CFix(300), &boxText, &plain);
    // One less than the buffer, 7 of 8 characters, leaves room for the terminator.
    pInitialsBox->SetMaxLength(CStatsStore::InitialsSize - 1);
    pInitialsBox->SetReadOnly(1);
    SetInitialsText(CurrentInitials());
}

void CStatsPage::SetInitialsText(const char* text)
{
    if (!pInitialsBox)
        return;
    // A read-only box ignores new text.
    pInitialsBox->SetReadOnly(0);
    pInitialsBox->SetText(text, 0);
    pInitialsBox->SetReadOnly(1);
}

// ---- showing --------------------------------------------------------------------------

int CStatsPage::IsPlayerView() const
{
    // A page whose buttons are not built yet counts as the player's view.
    return !pButtonPlayer || pButtonPlayer->GetState() == CActorButton::StatePressed ? 1 : 0;
}

void CStatsPage::ShowView(int player)
{
    if (!pButtonPlayer || !pButtonAll)
        return;
    // Both latches are set on every call, so exactly one stays pressed even when the current view
    // is chosen again. RefreshStats reads them and therefore comes after.
    pButtonPlayer->SetState(player ? CActorButton::StatePressed : CActorButton::StateUp);
    pButtonAll->SetState(player ? CActorButton::StateUp : CActorButton::StatePressed);
    RefreshStats();
    SetInitialsText(player ? CurrentInitials() : "ALL");
}

// ---- commands -------------------------------------------------------------------------

int CStatsPage::OnKeyDown(int key)
{
    if (key == KeyViewPlayer || key == KeyViewAll)
    {
        ShowView(key == KeyViewPlayer);
        return 1;
    }
    return CScene::OnKeyDown(key);
}

// Once the page fades out it is about to end: nothing may open over it.
int CStatsPage::OnKeyUp(int key)
{
    if (key == controls.backCode)
    {
        if (pButtonBack)
            pButtonBack->SetState(CActorButton::StateUp);
        // A second back key during the fade starts no second fade, but the code still counts as
        // handled.
        if (!IsLeaving())
            FadeOut(1, 0);
        return 1;
    }
    if (key == controls.resetCode)
    {
        // A non-null pResetDialog means the question is already open, which keeps a repeated key
        // from stacking dialogs.
        if (!IsLeaving() && ready && !pResetDialog)
            ShowResetStatsConfirm();
        return 1;
    }
    return CScene::OnKeyUp(key);
}

void CStatsPage::ShowResetStatsConfirm()
{
    pResetDialog = OpenAnswerDialog(this, assets.Picture(controls.firstRow + RowDialogPanel),
                                    assets.Frames(controls.firstRow + RowDialogButtons), 2, controls.dialog.x,
                                    controls.dialog.y);
    if (pResetDialog && game)
        game->PlayClickSound();
}

void CStatsPage::OnDialogAnswer(CScene* dialog, int answer)
{
    if (screen)
        screen->EndScene(dialog, answer, 1);
}

void CStatsPage::OnChildClosed(CScene* child, int result)
{
    // The null test matters: with no dialog open pResetDialog is null too, and a null child would
    // compare equal to it.
    if (!child || child != pResetDialog)
        return;
    // Cleared before the answer is examined, so that the reset can be asked for again after a no.
    pResetDialog = nullptr;
    if (result != kAnswerYes)
        return;
    // The stored values go first, then the display reads them again, so AfterReset finds the new
    // numbers in place.
    ResetPlayerStats();
    RefreshStats();
    AfterReset();
}
