#pragma once

#include "Snarl/ASceneStatsSnarl.h"

// The chain variant's statistics: the ring variant's page and store under
// the letter "B", with its own title.
class ASceneStatsTether : public ASceneStatsSnarl
{
public:
    ASceneStatsTether(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static const Variant& ChainVariant();

    // The store under the chain variant's names.
    static int IsLevelSolved(int level);
    static void CountLevelStarted();
    static void RecordLevelFinished(int level, int bSolved);
    static int CountSolvedLevels(const char* initials);
};
