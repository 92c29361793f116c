#pragma once

#include "CScene.h"
#include "CStatsPolicy.h"
#include "CStatsStore.h"

class CActorButton;
class CActorHotspot;
class CActorSprite;
class CEditBox;
class CFont;
class CGame;
class CSceneDialog;
class CSprite;
class CSpriteArray;

// Quadrille's statistics page over the game: the ten best and the ten last
// scores with their initials, the counts and three means, for this player or
// for all players, and the reset of the player's statistics. Its static
// operations are the game's statistics store.
//
// The other score-list games use the same body with their own layout and
// policy (the protected constructor).
class ASceneStats : public CScene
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

    ASceneStats(CScreen* screen, CGame* game, CFix originX, CFix originY);
    ~ASceneStats() override;

    // The store under Quadrille's names.
    static int IsFirstGame();
    static void CountGameStarted();
    // Ranks 0-9 in the top tens, or -1.
    static void RecordGameEnd(int score, int* rankAll, int* rankPlayer);

    static const Layout& QuadrilleLayout();

    void OnDialogAnswer(CScene* dialog, int answer) override;
    void OnChildClosed(CScene* child, int result) override;
    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    // Starts the fade-in and reads the layout's entries.
    int LoadAssets() override;
    // BuildStats: the page of this player.
    int Enter() override;
    int FreeAssets() override;
    void Tick() override;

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

    CSprite* pBackgroundImage;
    CSpriteArray* pViewFrames;
    CSpriteArray* pResetFrames;
    CSpriteArray* pBackFrames;
    CSprite* pDialogPanel;
    CSpriteArray* pDialogButtons;
    CFont* pFont;

protected:
    ASceneStats(CScreen* screen, CGame* game, CFix originX, CFix originY, const Layout& layout,
                const CStatsPolicy& policy);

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
