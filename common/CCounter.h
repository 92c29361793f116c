#pragma once

class CActor;
class CActorButton;

// A small count 0..maxValue (lives, bonus counts) on an optional label.
class CCounter
{
public:
    CCounter(CActorButton* label, int maxValue, CActor* marker);
    CCounter(const CCounter&) = delete;
    CCounter& operator=(const CCounter&) = delete;

    // A positive step hides the marker.
    void AddValue(int delta);
    void SetValue(int v);
    int GetValue() const { return value; }
    void Update();

    CActorButton* label;
    CActor* marker;
    int value;
    int maxValue;
    int dirty;
};
