#include "DiceInput.h"

#include "CInputEvent.h"
#include "COptions.h"

int DiceMoveMode()
{
    const COptions* options = GetAppOptions();
    return options ? options->DiceMoveMode : 0;
}

int DiceWantsEvent(const CInputEvent* event, int rightClicks)
{
    switch (event->type)
    {
    case CInputEvent::LeftDown:
    case CInputEvent::LeftUp:
        return 1;
    case CInputEvent::RightDown:
    case CInputEvent::RightUp:
        return rightClicks ? 1 : 0;
    default:
        return 0;
    }
}
