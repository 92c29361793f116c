#include "CSceneStats.h"

#include "AnswerDialog.h"
#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFont.h"
#include "CGame.h"
#include "COptions.h"
#include "CSceneDialog.h"
#include "CScreen.h"
#include "CStatus.h"
#include "PictureButtons.h"

#include <cstdio>

namespace
{
const unsigned kNumberColour = 0xFFFFFF00u;
const int kLabelRoom = 256;
const int kLabelDepth = 20;
const int kButtonDepth = 100;
// Lines of the columns when the font is missing.
const int kDefaultLineHeight = 22;
const int kAnswerYes = 1;

// The table's rows: the background, then the controls entry's view, reset
// and back buttons, the reset-dialog panel and its buttons, then the font.
enum
{
    AssetBackground,
    AssetViewButtons,
    AssetResetButton,
    AssetBackButton,
    AssetDialogPanel,
    AssetDialogButtons,
    AssetFont
};
} // namespace

CSceneStats::Layout CSceneStats::SharedLayout(int backgroundEntry, int controlsEntry, int resetCode, int backCode,
                                              int backShowsPressed, Place started, Place second, Place average)
{
    return {
        backgroundEntry, controlsEntry, 25,
        {201, 484, 0}, {201, 512, 0},
        {359, 483, 0}, resetCode,
        {473, 483, 0}, backCode, backShowsPressed,
        {223, 486, 341, 509}, {223, 518, 341, 540},
        {283, 34, 2},
        {152, 86, 2}, {242, 86, 2}, {481, 86, 2}, {571, 86, 2},
        started, second, average,
        {220, 332, 1}, {549, 332, 1},
        {400, 238, 0},
    };
}

CSceneStats::CSceneStats(CScreen* owner, CGame* owningGame, CFix ox, CFix oy, const Layout& pageLayout,
                         const CStatsPolicy& statsPolicy)
    : CChildScene(owner, ox, oy, SceneKindStatistics), game(owningGame), layout(pageLayout), policy(statsPolicy)
{
    canSuspend = 0;
    InitStats();
}

CSceneStats::~CSceneStats()
{
    FreeAssets();
}

void CSceneStats::InitStats()
{
    pasBackground = nullptr;
    pButtonPlayer = pButtonAll = pButtonReset = pButtonBack = nullptr;
    pHotspotPlayer = pHotspotAll = nullptr;
    pInitialsBox = nullptr;
    for (int i = 0; i < ListLines; ++i)
        pTopScores[i] = pTopInitials[i] = pLastScores[i] = pLastInitials[i] = nullptr;
    pStarted = pSecond = pAverage = pTopMean = pLastMean = nullptr;
    pResetDialog = nullptr;
}

// ---- assets ---------------------------------------------------------------------------

int CSceneStats::LoadAssets()
{
    FreeAssets();
    using A = CSceneAssets;
    const int c = layout.controlsEntry;
    LoadTable({A::Surface(layout.backgroundEntry), A::Array(c), A::Array(c), A::Array(c), A::Texture(c), A::Array(c),
               A::DigitFont(layout.fontEntry)});
    FadeIn();
    return 0;
}

// ---- building -------------------------------------------------------------------------

int CSceneStats::Enter()
{
    BuildStats();
    return 0;
}

CActorButton* CSceneStats::MakeLabel(const Place& place, int line)
{
    char empty[] = "";
    CFont* font = assets.Font(AssetFont);
    CLabelText caption = {empty, kLabelRoom, place.alignX, 0, font, 0, kNumberColour, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    const int lineHeight = font ? font->lineHeight : kDefaultLineHeight;
    return new CActorButton(&caption, &plain, this, CFix(place.x), CFix(place.y + line * lineHeight),
                            CFix(kLabelDepth), nullptr, 0);
}

// A bitmap caption is clipped to its first line, so each line of a column
// is a label of its own.
void CSceneStats::MakeColumn(CActorButton** lines, const Place& place)
{
    for (int i = 0; i < ListLines; ++i)
        lines[i] = MakeLabel(place, i);
}

void CSceneStats::BuildStats()
{
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), assets.Picture(AssetBackground), 0);
    if (screen)
        screen->StopMusic();
    ready = 0;
    Suspend(0);

    CSpriteArray* views = assets.Frames(AssetViewButtons);
    pButtonPlayer = MakeFrontendButton(this, layout.viewPlayer.x, layout.viewPlayer.y, kButtonDepth,
                                       CLabelStyle::KindLatch, KeyViewPlayer, views, kCaptionWhite, 8);
    pButtonAll = MakeFrontendButton(this, layout.viewAll.x, layout.viewAll.y, kButtonDepth, CLabelStyle::KindLatch,
                                    KeyViewAll, views, kCaptionWhite, 8);
    pButtonReset = MakePushButton(this, layout.reset.x, layout.reset.y, kButtonDepth, layout.resetCode,
                                  assets.Frames(AssetResetButton), kCaptionWhite, 8);
    pButtonBack = MakePushButton(this, layout.back.x, layout.back.y, kButtonDepth, layout.backCode,
                                 assets.Frames(AssetBackButton), kCaptionWhite, 8);
    pButtonPlayer->SetState(CActorButton::StatePressed);
    const CRect& p = layout.playerCaption;
    const CRect& a = layout.allCaption;
    pHotspotPlayer = new CActorHotspot(this, p.left, p.top, p.right, p.bottom, CFix(200), KeyViewPlayer);
    pHotspotAll = new CActorHotspot(this, a.left, a.top, a.right, a.bottom, CFix(200), KeyViewAll);

    char box[CStatsStore::InitialsSize] = "";
    CFont* font = assets.Font(AssetFont);
    CLabelText boxText = {box, CStatsStore::InitialsSize, layout.initials.alignX, 0, font, 0, kNumberColour, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    pInitialsBox = new CEditBox(this, CFix(layout.initials.x), CFix(layout.initials.y), CFix(300), &boxText, &plain);
    pInitialsBox->SetMaxLength(CStatsStore::InitialsSize - 1);
    pInitialsBox->SetReadOnly(1);
    COptions* options = GetAppOptions();
    SetInitialsText(options ? options->GetInitials() : "???");

    MakeColumn(pTopScores, layout.topScores);
    MakeColumn(pTopInitials, layout.topInitials);
    MakeColumn(pLastScores, layout.lastScores);
    MakeColumn(pLastInitials, layout.lastInitials);
    pStarted = MakeLabel(layout.started, 0);
    pSecond = MakeLabel(layout.second, 0);
    pAverage = MakeLabel(layout.average, 0);
    pTopMean = MakeLabel(layout.topMean, 0);
    pLastMean = MakeLabel(layout.lastMean, 0);

    RefreshStats();
    ready = 1;
    Resume();
}

void CSceneStats::SetInitialsText(const char* text)
{
    if (!pInitialsBox)
        return;
    // A read-only box ignores new text.
    pInitialsBox->SetReadOnly(0);
    pInitialsBox->SetText(text, 0);
    pInitialsBox->SetReadOnly(1);
}

// ---- showing --------------------------------------------------------------------------

int CSceneStats::IsPlayerView() const
{
    return !pButtonPlayer || pButtonPlayer->GetState() == CActorButton::StatePressed ? 1 : 0;
}

void CSceneStats::SetNumber(CActorButton* label, int value, int shown)
{
    if (!label)
        return;
    char text[CStatsStore::TextSize];
    std::snprintf(text, sizeof text, "%d", value);
    label->SetText(text);
    if (shown)
        label->Show();
    else
        label->Hide();
}

void CSceneStats::RefreshStats()
{
    const CStatsStore store = Store();
    const int player = IsPlayerView();
    const int top = player ? CStatsStore::TopPlayer : CStatsStore::TopAll;
    const int last = player ? CStatsStore::LastPlayer : CStatsStore::LastAll;
    for (int i = 0; i < ListLines; ++i)
    {
        char score[CStatsStore::TextSize];
        char initials[CStatsStore::InitialsSize];
        store.ListLineTexts(top, i, score, initials);
        if (pTopScores[i])
            pTopScores[i]->SetText(score);
        if (pTopInitials[i])
            pTopInitials[i]->SetText(initials);
        store.ListLineTexts(last, i, score, initials);
        if (pLastScores[i])
            pLastScores[i]->SetText(score);
        if (pLastInitials[i])
            pLastInitials[i]->SetText(initials);
    }
    const CStatsStore::View view = store.ReadView(player);
    SetNumber(pStarted, view.started, 1);
    SetNumber(pSecond, view.second, 1);
    SetNumber(pAverage, view.average, view.showMeans);
    SetNumber(pTopMean, view.topMean, view.showMeans);
    SetNumber(pLastMean, view.lastMean, view.showMeans);
}

void CSceneStats::ShowView(int player)
{
    if (!pButtonPlayer || !pButtonAll)
        return;
    pButtonPlayer->SetState(player ? CActorButton::StatePressed : CActorButton::StateUp);
    pButtonAll->SetState(player ? CActorButton::StateUp : CActorButton::StatePressed);
    RefreshStats();
    COptions* options = GetAppOptions();
    SetInitialsText(player ? (options ? options->GetInitials() : "???") : "ALL");
}

// ---- commands -------------------------------------------------------------------------

int CSceneStats::OnKeyDown(int key)
{
    if (key == KeyViewPlayer || key == KeyViewAll)
    {
        ShowView(key == KeyViewPlayer);
        return 1;
    }
    if (key == layout.backCode)
    {
        if (layout.backShowsPressed && pButtonBack && !IsFadingOut())
            pButtonBack->SetState(CActorButton::StatePressed);
        return 1;
    }
    if (key == layout.resetCode)
        return 1;
    return CScene::OnKeyDown(key);
}

int CSceneStats::OnKeyUp(int key)
{
    // Once the page fades out it is about to end: nothing may open over it.
    const int leaving = IsFadingOut() || IsFadeOutDone();
    if (key == layout.backCode)
    {
        if (pButtonBack)
            pButtonBack->SetState(CActorButton::StateUp);
        if (!leaving)
            FadeOut(1, 0);
        return 1;
    }
    if (key == layout.resetCode)
    {
        if (!leaving && ready && !pResetDialog)
            ShowResetStatsConfirm();
        return 1;
    }
    return CScene::OnKeyUp(key);
}

void CSceneStats::ShowResetStatsConfirm()
{
    pResetDialog = OpenAnswerDialog(this, assets.Picture(AssetDialogPanel), assets.Frames(AssetDialogButtons), 2,
                                    layout.dialog.x, layout.dialog.y);
    if (pResetDialog && game)
        game->PlayClickSound();
}

void CSceneStats::OnDialogAnswer(CScene* dialog, int answer)
{
    if (screen)
        screen->EndScene(dialog, answer, 1);
}

void CSceneStats::OnChildClosed(CScene* child, int result)
{
    if (!child || child != pResetDialog)
        return;
    pResetDialog = nullptr;
    if (result != kAnswerYes)
        return;
    ResetPlayerStats();
    RefreshStats();
}

void CSceneStats::ResetPlayerStats()
{
    CStatsStore store = Store();
    const int best = store.ResetPlayerStats(game ? game->IsGameRunning() : 0);
    if (game && game->status)
        game->status->SetBestScore(best);
}
