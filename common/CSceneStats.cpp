#include "CSceneStats.h"

#include "ActorCalls.h"
#include "CActorButton.h"
#include "CFont.h"
#include "CGame.h"
#include "CStatus.h"

#include <cstdio>

namespace
{
const unsigned kNumberColour = 0xFFFFFF00u;
const int kLabelRoom = 256;
const int kLabelDepth = 20;
// Lines of the columns when the font is missing.
const int kDefaultLineHeight = 22;

// The table's rows: the background, then the controls entry's view, reset
// and back buttons, the reset-dialog panel and its buttons, then the font.
enum
{
    AssetBackground,
    AssetControls
};
} // namespace

CSceneStats::Layout CSceneStats::SharedLayout(int backgroundEntry, int controlsEntry, int resetCode, int backCode,
                                              int backShowsPressed, Place started, Place second, Place average)
{
    return {
        {AssetControls,
         {201, 484, 0}, {201, 512, 0},
         {359, 483, 0}, resetCode,
         {473, 483, 0}, backCode,
         {223, 486, 341, 509}, {223, 518, 341, 540},
         {283, 34, 2},
         {400, 238, 0}},
        backgroundEntry, controlsEntry, 25, backShowsPressed,
        {152, 86, 2}, {242, 86, 2}, {481, 86, 2}, {571, 86, 2},
        started, second, average,
        {220, 332, 1}, {549, 332, 1},
    };
}

CSceneStats::CSceneStats(CScreen* owner, CGame* owningGame, CFix ox, CFix oy, const Layout& pageLayout,
                         const CStatsPolicy& statsPolicy)
    : CStatsPage(owner, owningGame, ox, oy, pageLayout), pStarted(nullptr), pSecond(nullptr),
      pAverage(nullptr), pTopMean(nullptr), pLastMean(nullptr), layout(pageLayout), policy(statsPolicy)
{
    canSuspend = 0;
    for (int i = 0; i < ListLines; ++i)
        pTopScores[i] = pTopInitials[i] = pLastScores[i] = pLastInitials[i] = nullptr;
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

CActorButton* CSceneStats::MakeLabel(const Place& place, int line)
{
    char empty[] = "";
    CFont* font = PageFont();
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

void CSceneStats::BuildPage()
{
    MakeColumn(pTopScores, layout.topScores);
    MakeColumn(pTopInitials, layout.topInitials);
    MakeColumn(pLastScores, layout.lastScores);
    MakeColumn(pLastInitials, layout.lastInitials);
    pStarted = MakeLabel(layout.started, 0);
    pSecond = MakeLabel(layout.second, 0);
    pAverage = MakeLabel(layout.average, 0);
    pTopMean = MakeLabel(layout.topMean, 0);
    pLastMean = MakeLabel(layout.lastMean, 0);
}

// ---- showing --------------------------------------------------------------------------

void CSceneStats::SetNumber(CActorButton* label, int value, int shown)
{
    if (!label)
        return;
    char text[CStatsStore::TextSize];
    std::snprintf(text, sizeof text, "%d", value);
    label->SetText(text);
    SetShown(label, shown);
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

// ---- commands -------------------------------------------------------------------------

int CSceneStats::OnKeyDown(int key)
{
    if (key == layout.backCode)
    {
        if (layout.backShowsPressed && pButtonBack && !IsFadingOut())
            pButtonBack->SetState(CActorButton::StatePressed);
        return 1;
    }
    if (key == layout.resetCode)
        return 1;
    return CStatsPage::OnKeyDown(key);
}

void CSceneStats::ResetPlayerStats()
{
    CStatsStore store = Store();
    const int best = store.ResetPlayerStats(game ? game->IsGameRunning() : 0);
    if (game && game->status)
        game->status->SetBestScore(best);
}
