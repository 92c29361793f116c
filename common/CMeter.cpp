/*
 * Setters change the wanted fraction; Update copies it to the shown one and calls GameLost while a
 * meter that is not inverted is below 0.005.
 */
#include "CMeter.h"

#include "CGame.h"

CMeter::CMeter(CGame* owner, int invert) : game(owner), fraction(1.0f), shown(1.0f), inverted(invert) {}

void CMeter::SetPercent(int percent)
{
    float f = percent / 100.0f;
    fraction = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

void CMeter::Restart(int, int continuing)
{
    // A new game fills either kind; when continuing, only an inverted meter is changed.
    if (!continuing)
        fraction = 1.0f;
    else if (inverted)
        fraction = 0.0f;
}

int CMeter::SetBarFraction(float f)
{
    f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
    if (f == shown)
        return 0;
    shown = f;
    return 1;
}

void CMeter::Update()
{
    if (fraction != shown)
        SetBarFraction(fraction);
    if (!inverted && fraction < 0.005f && game)
        game->GameLost(-1, 0);
}
