/*
 * Hands shared tables from scene to scene; a Release by a former owner changes nothing.
 */
#include "CAssetOwner.h"

int CAssetOwner::TakeOver(const void* scene)
{
    if (!owner || owner == scene || !loaded)
        return 0;
    owner = scene;
    return 1;
}

int CAssetOwner::Release(const void* scene)
{
    if (owner != scene)
        return 0;
    owner = nullptr;
    loaded = 0;
    return 1;
}
