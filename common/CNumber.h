#pragma once

#include "CFix3.h"

class CActorButton;
class CScene;
class CSpriteArray;
struct CLabelStyle;
struct CLabelText;

// A number shown through a label button; the text is rewritten in the
// frame after the value changed.
class CNumber
{
public:
    enum
    {
        MaxDigits = 10
    };

    // The caller's caption record is pointed at this number's text.
    CNumber(CScene* scene, CFix3 position, CLabelText* text, CLabelStyle* style, int digits, CSpriteArray* frames);
    CNumber(const CNumber&) = delete;
    CNumber& operator=(const CNumber&) = delete;
    // The label belongs to the scene.
    virtual ~CNumber();

    virtual void AddValue(int delta);
    virtual void Restart(int gameNumber, int continuing);
    virtual void Update();
    virtual void SetValue(int v);

    void ResetText();
    void Clamp();

    int GetValue() const { return value; }
    CActorButton* GetLabel() const { return label; }

    CActorButton* label;
    char text[12];
    int value;
    int maxValue;
    short digits;
    int dirty;
};

// The decimal digits of value from the 10^(width-1) place down; leading
// zeros only with zeroPad (the units digit always). Width 0 or less gives
// an empty text; out holds width + 1 characters.
void FormatDigits(char* out, int value, int width, int zeroPad);
