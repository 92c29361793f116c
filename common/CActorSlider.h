#pragma once

#include "CActorSprite.h"
#include "CFix3.h"

class CSpriteArray;

// A draggable thumb whose value is its pixel position (x, or y when
// vertical) in scene coordinates.
class CActorSlider : public CActorSprite
{
public:
    // A drag ends once the pointer is this far outside the range.
    enum
    {
        DragTolerance = 15
    };

    CActorSlider(CScene* scene, CFix3 position, int minValue, int maxValue, int value, int notifyCode,
                 CSprite* thumb, int vertical);

    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;

    void SetRange(int minValue, int maxValue, int value);
    void SetValue(int v);
    float GetFraction() const;
    int ClampValue(int v) const;
    void UpdateThumb();

    int GetValue() const { return value; }
    int IsDragging() const { return dragging; }

    float fraction;
    int value;
    int minValue;
    int maxValue;
    int limit;
    int notifyCode;
    int dragging;
    int vertical;
    CSpriteArray* thumbFrames;
};
