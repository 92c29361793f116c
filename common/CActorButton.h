#pragma once

#include "CActor.h"
#include "CLabelStyle.h"
#include "CLabelText.h"
#include "CRect.h"

class CSpriteArray;

// A caption with an optional frame image or drawn box: label, number
// display, latch, toggle or push button. Clicks deliver the style's command
// to the top scene as a key.
class CActorButton : public CActor
{
public:
    enum State
    {
        StateUp = 0,
        StatePressed = 1,
        StateDisabled = 2
    };

    // x, y, z in scene coordinates; frames (not owned) may be null, the
    // images of state s are frames[baseFrame + s].
    CActorButton(const CLabelText* text, const CLabelStyle* style, CScene* scene, CFix x, CFix y, CFix z,
                 CSpriteArray* frames, int baseFrame);
    ~CActorButton() override;

    CSprite* GetImage() override;
    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;
    void RecalcBounds() override;
    void Draw(const CRect* clip) override;

    // Cut after maxLength characters.
    void SetText(const char* text);
    void SetLabel(const CLabelText* text);
    void SetState(short s);
    int GetStateCount();
    void ReleasePress();
    void LayoutText();

    const char* GetText() const { return label.text; }
    short GetState() const { return state; }
    const CRect& GetTextRect() const { return textRect; }

    // Pixels of a caption in a bitmap font, or in texture font fontIndex
    // when font is null; vertical captions are stacked.
    static void MeasureText(const char* text, CFont* font, int fontIndex, int vertical, int* width, int* height);
    // Red + green + blue above 256.
    static int IsBrightColour(unsigned int argb);

    CLabelText label;
    CLabelStyle style;
    CSpriteArray* frames;
    int baseFrame;
    short state;
    int disabled;
    CRect textRect;

private:
    void CopyText(const char* text);
    void DrawBitmapText(const CRect* clip, int left, int top);
    void DrawTextureText(int left, int top);
    float DrawDepth() const;
};
