/*
 * Builds a pinned picture button from a text and a style that are filled in on the stack.
 */
#include "PictureButtons.h"

#include "CFix.h"

CActorButton* MakeFrontendButton(CScene* scene, int x, int y, int z, int kind, int command, CSpriteArray* frames,
                                 unsigned captionColour, int maxLength)
{
    char caption[] = "";
    const int shadow = captionColour == kCaptionYellow ? 1 : 0;
    CLabelText text = {caption, maxLength, 0, 0, nullptr, 0, captionColour, shadow, 0};
    CLabelStyle style = {kind, command, 1, 0xFF7F0000u, 0, 0};
    // Callers pass plain integers; the position becomes fixed point here.
    CActorButton* button = new CActorButton(&text, &style, scene, CFix(x), CFix(y), CFix(z), frames, 0);
    button->pinned = 1;
    return button;
}
