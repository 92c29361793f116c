/*
 * Binds the shared statistics page and store to the chain variant. The constructor passes the base
 * a fixed description, and the store calls forward to the base with kChain added. No state of its
 * own is kept beyond that description.
 */
#include "ASceneStatsTether.h"

ASceneStatsTether::ASceneStatsTether(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : ASceneStatsSnarl(owner, gameScene, ox, oy, ChainVariant())
{
}

const ASceneStatsSnarl::Variant& ASceneStatsTether::ChainVariant()
{
    using A = CSceneAssets;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Variant chain = {kChain,
                                  {A::Surface(87), A::Texture(87), A::Texture(87), A::Surface(88), A::Array(11),
                                   A::Array(11), A::Array(11), A::Texture(11), A::Array(11), A::DigitFont(25)},
                                  366,
                                  CStatsPolicy::Tether};
    return chain;
}

int ASceneStatsTether::IsLevelSolved(int level)
{
    return ASceneStatsSnarl::IsLevelSolved(level, kChain);
}

void ASceneStatsTether::CountLevelStarted()
{
    ASceneStatsSnarl::CountLevelStarted(kChain);
}

void ASceneStatsTether::RecordLevelFinished(int level, int bSolved)
{
    ASceneStatsSnarl::RecordLevelFinished(level, bSolved, kChain);
}

int ASceneStatsTether::CountSolvedLevels(const char* initials)
{
    return ASceneStatsSnarl::CountSolvedLevels(initials, kChain);
}
