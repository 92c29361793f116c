#pragma once

#include "CSceneOptions.h"

// Plummet's options: the volumes, the hint radios (117 blinking, 118 on,
// 119 off), the difficulty radios (115 two colours, 116 three colours)
// and the initials; each caption posts its radio's code. OK with another
// difficulty records the running game under the old one and deals anew.
class ASceneOptionsPlummet : public CSceneOptions
{
public:
    enum
    {
        // The score a game starts with: a game still at it is not recorded.
        StartScore = 400
    };

    ASceneOptionsPlummet(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static const Layout& PlummetLayout();

    // Remembers the difficulty the scene starts with.
    int Enter() override;
    void ApplyAndSave() override;

    int startDifficulty;

private:
    // The difficulty the radios choose: 0 or 1.
    int ChosenDifficulty() const;
    // The running game, abandoned by the change, counts as finished and lost.
    void RecordAbandonedGame();
};
