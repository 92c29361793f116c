#pragma once

#include "CChildScene.h"
#include "CStatsPolicy.h"
#include "CStatsStore.h"

class CActorButton;
class CActorHotspot;
class CActorSprite;
class CEditBox;
class CGame;
class CSceneDialog;

// A score-list game's statistics page over the game: the ten best and the
// ten last scores with their initials, the counts and three means, for this
// player or for all players, and the reset of the player's statistics. Each
// game passes its layout and its store's naming policy.
class CSceneStats : public CChildScene
{
public:
    struct Place
    {
        int x;
        int y;
        // CLabelText::alignX of a label.
        int alignX;
    };
    // Where a game's page puts its parts and which codes its buttons send.
    struct Layout
    {
        // Background first; then, from the controls entry's start (or after
        // the background when it is the same entry), the view, reset and
        // back buttons, the reset-dialog panel and its buttons.
        int backgroundEntry;
        int controlsEntry;
        int fontEntry;
        Place viewPlayer;
        Place viewAll;
        Place reset;
        int resetCode;
        Place back;
        int backCode;
        // Key-down of the back code shows the back button pressed.
        int backShowsPressed;
        CRect playerCaption;
        CRect allCaption;
        Place initials;
        // Ten lines each, one font line apart.
        Place topScores;
        Place topInitials;
        Place lastScores;
        Place lastInitials;
        Place started;
        Place second;
        Place average;
        Place topMean;
        Place lastMean;
        Place dialog;
    };
    enum
    {
        KeyViewPlayer = 104,
        KeyViewAll = 105,
        ListLines = CStatsStore::ListLength
    };

    // The page the score-list games share: lists, captions, view buttons,
    // initials and dialog in the same places; a game names its entries, its
    // reset and back codes, and where its three counters stand.
    static Layout SharedLayout(int backgroundEntry, int controlsEntry, int resetCode, int backCode,
                               int backShowsPressed, Place started, Place second, Place average);

    CSceneStats(CScreen* screen, CGame* game, CFix originX, CFix originY, const Layout& layout,
                const CStatsPolicy& policy);
    ~CSceneStats() override;

    void OnDialogAnswer(CScene* dialog, int answer) override;
    void OnChildClosed(CScene* child, int result) override;
    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    // Starts the fade-in and reads the layout's entries.
    int LoadAssets() override;
    // BuildStats: the page of this player.
    int Enter() override;

    void BuildStats();
    // The lists, counters and means of the view the buttons show.
    void RefreshStats();
    // player 1: this player's view, 0: all players'.
    void ShowView(int player);
    void ShowResetStatsConfirm();
    // The player's reset; the panel shows the new best score.
    void ResetPlayerStats();
    int IsPlayerView() const;

    CGame* game;
    CActorSprite* pasBackground;
    CActorButton* pButtonPlayer;
    CActorButton* pButtonAll;
    CActorButton* pButtonReset;
    CActorButton* pButtonBack;
    CActorHotspot* pHotspotPlayer;
    CActorHotspot* pHotspotAll;
    CEditBox* pInitialsBox;
    CActorButton* pTopScores[ListLines];
    CActorButton* pTopInitials[ListLines];
    CActorButton* pLastScores[ListLines];
    CActorButton* pLastInitials[ListLines];
    CActorButton* pStarted;
    CActorButton* pSecond;
    CActorButton* pAverage;
    CActorButton* pTopMean;
    CActorButton* pLastMean;
    CSceneDialog* pResetDialog;

protected:
    CStatsStore Store() const { return CStatsStore::ForProgram(policy); }

private:
    void InitStats();
    CActorButton* MakeLabel(const Place& place, int line);
    void MakeColumn(CActorButton** lines, const Place& place);
    void SetInitialsText(const char* text);
    static void SetNumber(CActorButton* label, int value, int shown);

    Layout layout;
    CStatsPolicy policy;
};
