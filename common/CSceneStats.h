#pragma once

#include "CStatsPage.h"
#include "CStatsPolicy.h"
#include "CStatsStore.h"

// A score-list game's statistics page over the game: the ten best and the
// ten last scores with their initials, the counts and three means, for this
// player or for all players, and the reset of the player's statistics. Each
// game passes its layout and its store's naming policy.
class CSceneStats : public CStatsPage
{
public:
    // Where a game's page puts its parts and which codes its buttons send:
    // the controls (their rows after the background) and the numbers.
    struct Layout : Controls
    {
        // Background first; then, from the controls entry's start (or after
        // the background when it is the same entry), the view, reset and
        // back buttons, the reset-dialog panel and its buttons.
        int backgroundEntry;
        int controlsEntry;
        int fontEntry;
        // Key-down of the back code shows the back button pressed.
        int backShowsPressed;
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
    };
    enum
    {
        ListLines = CStatsStore::ListLength
    };

    // The page the score-list games share: lists, captions, view buttons,
    // initials and dialog in the same places; a game names its entries, its
    // reset and back codes, and where its three counters stand.
    static Layout SharedLayout(int backgroundEntry, int controlsEntry, int resetCode, int backCode,
                               int backShowsPressed, Place started, Place second, Place average);

    CSceneStats(CScreen* screen, CGame* game, CFix originX, CFix originY, const Layout& layout,
                const CStatsPolicy& policy);

    int OnKeyDown(int key) override;
    // Starts the fade-in and reads the layout's entries.
    int LoadAssets() override;

    // The lists, counters and means of the view the buttons show.
    void RefreshStats() override;
    // The player's reset; the panel shows the new best score.
    void ResetPlayerStats() override;

    CActorButton* pTopScores[ListLines];
    CActorButton* pTopInitials[ListLines];
    CActorButton* pLastScores[ListLines];
    CActorButton* pLastInitials[ListLines];
    CActorButton* pStarted;
    CActorButton* pSecond;
    CActorButton* pAverage;
    CActorButton* pTopMean;
    CActorButton* pLastMean;

protected:
    void BuildPage() override;
    CStatsStore Store() const { return CStatsStore::ForProgram(policy); }

private:
    CActorButton* MakeLabel(const Place& place, int line);
    void MakeColumn(CActorButton** lines, const Place& place);
    static void SetNumber(CActorButton* label, int value, int shown);

    Layout layout;
    CStatsPolicy policy;
};
