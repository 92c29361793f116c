#include "CSprite.h"

int CSprite::IsTransparentAt(int, int, int, int) const
{
    return 0;
}
