/*
 * Turns mouse events into the plain values dice work with, adding the move option and the scene's
 * capture holder.
 */
#include "DiceInput.h"

#include "CInputEvent.h"
#include "COptions.h"
#include "CScene.h"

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

DicePointer ReadDicePointer(const CActor* die, const CInputEvent* event)
{
    // The casts keep the low 16 bits, so an x of -1 reads as 65535.
    return {static_cast<unsigned short>(event->x), static_cast<unsigned short>(event->y),
            CScene::GetCaptureActor() == die ? 1 : 0};
}

DiceClick ReadDiceClick(const CActor* die, const CInputEvent* event)
{
    const DicePointer pointer = ReadDicePointer(die, event);
    // Only mode 1 counts; any other value gives 0.
    return {pointer.x, pointer.y, pointer.holder, DiceMoveMode() == 1 ? 1 : 0};
}
