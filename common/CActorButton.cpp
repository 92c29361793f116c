/*
 * Shows a caption by itself, on a bevelled box or over frames of an image array, and turns mouse
 * presses into key commands. LayoutText derives bounds and the text rectangle from position, state
 * and caption, and Draw uses the result. Changes of caption or state go through Redraw, which
 * reaches LayoutText by RecalcBounds. A push button captures the mouse on the press and gives it
 * up on the release. The button owns its caption buffer, which holds maxLength characters and the
 * terminator.
 */
#include "CActorButton.h"

#include "CFont.h"
#include "CScene.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "MFontManager.h"
#include "MGraphics.h"
#include "MTextFont.h"


#include <cstring>

namespace
{
const int TextRoom = 8;         // pixels around a caption without frames
const int PressShift = 2;       // a pressed box moves right and down
const int BevelWidth = -2;      // inside the box
const unsigned int BevelColour = 0xFFFFFFFF;
const unsigned int DisabledColour = 0xFFBFBFBF;
const unsigned int ShadowOnBright = 0xFF000000;
const unsigned int ShadowOnDark = 0xFFFFFFFF;
const int ShadowOffset = 2;

CSprite* FrameAt(CSpriteArray* frames, int index)
{
    return frames && index >= 0 ? frames->GetAt(index) : nullptr;
}

MTextFont* TextureFont(int index)
{
    MFontManager* manager = MFontManager::Get();
    return manager ? manager->GetFont(index) : nullptr;
}

void TextureExtent(MTextFont* font, const char* text, int* width, int* height)
{
    // A missing font or any result but S_OK gives a size of 0 by 0, so layout can go on without a
    // font.
    SIZE size = {0, 0};
    if (font && font->GetTextExtent(text, &size) == S_OK)
    {
        *width = size.cx;
        *height = size.cy;
    }
    else
    {
        *width = *height = 0;
    }
}
} // namespace

CActorButton::CActorButton(const CLabelText* text, const CLabelStyle* buttonStyle, CScene* owner, CFix px,
                           CFix py, CFix pz, CSpriteArray* images, int base)
    : CActor(owner, px, py, pz, CollisionNone, ShapeRect), label(*text), style(*buttonStyle), frames(images),
      baseFrame(base), state(StateUp), disabled(0), textRect{0, 0, 0, 0}
{
    // CopyText allocates maxLength + 1 bytes and writes a terminator, so the length must not be
    // negative.
    if (label.maxLength < 0)
        label.maxLength = 0;
    // The pointer copied with the struct is the caller's; clearing it keeps CopyText from deleting
    // it.
    label.text = nullptr;
    CopyText(text->text);
    // The zeros go into this button's copy; the caller's caption stays as it was.
    if (style.digits > 0)
    {
        // The zeros replace the whole caption and are cut to the buffer: 6 digits with a maxLength
        // of 4 give 0000.
        const int zeros = style.digits < label.maxLength ? style.digits : label.maxLength;
        std::memset(label.text, '0', zeros);
        label.text[zeros] = '\0';
    }
    LayoutText();
    // The base constructor ran with empty bounds, so the first real area is invalidated here.
    if (!hidden)
        scene->Invalidate(&bounds);
}

CActorButton::~CActorButton()
{
    delete[] label.text;
}

// Builds the new buffer before deleting the old one, so text may point into the current caption.
// Longer text is cut at maxLength, and null gives an empty caption.
void CActorButton::CopyText(const char* text)
{
    char* copy = new char[label.maxLength + 1];
    int n = 0;
    if (text)
        while (n < label.maxLength && text[n])
        {
            copy[n] = text[n];
            ++n;
        }
    copy[n] = '\0';
    delete[] label.text;
    label.text = copy;
}

void CActorButton::SetText(const char* text)
{
    CopyText(text);
    Redraw();
}

void CActorButton::SetLabel(const CLabelText* text)
{
    // The new caption may be this button's own text.
    const CLabelText next = *text;
    // The old buffer is held until the copy is done; label.text is cleared below so that CopyText
    // does not delete it too early.
    char* old = label.text;
    label = next;
    if (label.maxLength < 0)
        label.maxLength = 0;
    label.text = nullptr;
    CopyText(next.text);
    delete[] old;
    Redraw();
}

// Needs Redraw and not just an invalidation, because the state selects the frame and shifts the
// box, so bounds can change.
void CActorButton::SetState(short s)
{
    if (scene->suspended && style.kind == CLabelStyle::KindLabel)
        return;
    if (s == state)
        return;
    state = s;
    Redraw();
    disabled = (s == StateDisabled);
}

// HandleEvent asks this whether there is a further state to go to. With neither frames nor a box
// there is one state, so a push button of that sort ignores presses.
int CActorButton::GetStateCount()
{
    if (frames)
        return frames->count;
    if (!style.bDrawBox)
        return 1;
    return style.kind == CLabelStyle::KindLabel ? 2 : 3;
}

void CActorButton::ReleasePress()
{
    if (style.kind != CLabelStyle::KindLabel && !disabled && state == StatePressed)
        SetState(StateUp);
}

CSprite* CActorButton::GetImage()
{
    return frames ? FrameAt(frames, baseFrame + state) : nullptr;
}

// Adds the three channels and leaves out alpha: 0xFF606060 sums to 288 and is bright, 0xFF505050
// to 240 and is dark.
int CActorButton::IsBrightColour(unsigned int argb)
{
    return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF) > 256;
}

// A bitmap font takes precedence over the texture font at fontIndex. Its spacing follows every
// character, the last included: three characters of a monospace font with width 8 and spacing 1
// measure 27.
void CActorButton::MeasureText(const char* text, CFont* font, int fontIndex, int vertical, int* width, int* height)
{
    *width = *height = 0;
    if (!text)
        return;
    if (font)
    {
        // Read as unsigned, since characters from 128 up would be negative where char is signed.
        for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
        {
            if (vertical)
            {
                *height += font->lineHeight + font->spacing;
            }
            else
            {
                *width += (font->monospace ? font->maxWidth : font->GetCharWidth(*c)) + font->spacing;
            }
        }
        if (vertical)
            *width = font->maxWidth;
        else
            *height = font->lineHeight;
        return;
    }

    MTextFont* textFont = TextureFont(fontIndex);
    if (!vertical)
    {
        TextureExtent(textFont, text, width, height);
        return;
    }
    // For a column the widest character sets the width and the heights add up.
    for (const char* c = text; *c; ++c)
    {
        const char one[2] = {*c, '\0'};
        int w = 0, h = 0;
        TextureExtent(textFont, one, &w, &h);
        if (w > *width)
            *width = w;
        *height += h;
    }
}

void CActorButton::RecalcBounds()
{
    LayoutText();
}

// With frames the image sets the bounds; without them the text does, with TextRoom on each side.
// textRect comes last because it is placed inside the finished bounds.
void CActorButton::LayoutText()
{
    int w = 0, h = 0;
    MeasureText(label.text, label.font, label.fontIndex, label.bVertical, &w, &h);

    const int ax = x.Floor();
    const int ay = y.Floor();
    CSprite* image = GetImage();
    if (frames)
    {
        // When the state has no image, the previous bounds stay.
        if (image)
            bounds = {ax + image->originX, ay + image->originY, ax + image->originX + image->width,
                      ay + image->originY + image->height};
    }
    else
    {
        // x is the right edge, the left edge or the centre. With x at 100 and text 40 wide, the
        // box spans 44 to 100, 100 to 156 or 72 to 128.
        switch (label.alignX)
        {
        case 1:
            bounds.right = ax;
            bounds.left = ax - w - 2 * TextRoom;
            break;
        case 2:
            bounds.left = ax;
            bounds.right = ax + w + 2 * TextRoom;
            break;
        default:
            bounds.left = ax - w / 2 - TextRoom;
            bounds.right = bounds.left + w + 2 * TextRoom;
            break;
        }
        // Here 1 puts the top edge at y and 2 the bottom edge.
        switch (label.alignY)
        {
        case 1:
            bounds.top = ay;
            bounds.bottom = ay + h + 2 * TextRoom;
            break;
        case 2:
            bounds.bottom = ay;
            bounds.top = ay - h - 2 * TextRoom;
            break;
        default:
            bounds.top = ay - h / 2 - TextRoom;
            bounds.bottom = bounds.top + h + 2 * TextRoom;
            break;
        }
        // Shifts the bounds themselves, so the release test, the repaint and the text follow the
        // pressed box. Image frames are not shifted.
        if (state == StatePressed)
        {
            bounds.left += PressShift;
            bounds.right += PressShift;
            bounds.top += PressShift;
            bounds.bottom += PressShift;
        }
    }

    // The same codes hold the text to one side, TextRoom inside the edge; other values centre it.
    switch (label.alignX)
    {
    case 1:
        textRect.right = bounds.right - TextRoom;
        textRect.left = textRect.right - w;
        break;
    case 2:
        textRect.left = bounds.left + TextRoom;
        textRect.right = textRect.left + w;
        break;
    default:
        textRect.left = bounds.left + bounds.Width() / 2 - w / 2;
        textRect.right = textRect.left + w;
        break;
    }
    switch (label.alignY)
    {
    case 1:
        textRect.top = bounds.top + TextRoom;
        textRect.bottom = textRect.top + h;
        break;
    case 2:
        textRect.bottom = bounds.bottom - TextRoom;
        textRect.top = textRect.bottom - h;
        break;
    default:
        textRect.top = bounds.top + (bounds.Height() - h) / 2;
        textRect.bottom = textRect.top + h;
        break;
    }
}

// A disabled button still asks for events; HandleEvent answers its press with 0.
int CActorButton::WantsEvent(const CInputEvent* event)
{
    if (hidden || !style.bClickable)
        return 0;
    return event->type == CInputEvent::LeftDown || event->type == CInputEvent::LeftUp;
}

// Returns 1 when a press sent a command or a captured release was taken. A press without a command
// can change the state and still return 0.
int CActorButton::HandleEvent(const CInputEvent* event)
{
    if (event->type == CInputEvent::LeftDown)
    {
        switch (style.kind)
        {
        case CLabelStyle::KindPush:
        {
            if (disabled)
                return 0;
            // A button left pressed by a lost release starts over from up.
            const short up = state == StatePressed ? short(StateUp) : state;
            if (up + 1 >= GetStateCount())
                return 0;
            SetState(short(up + 1));
            // The release branch accepts LeftUp from the capturing actor alone, so without this
            // the button would stay down.
            CScene::SetCapture(this);
            break;
        }
        case CLabelStyle::KindLatch:
            if (disabled || GetStateCount() < 2)
                return 0;
            // No capture is taken, so the release is ignored and the button stays pressed until
            // other code changes its state.
            SetState(StatePressed);
            break;
        case CLabelStyle::KindToggle:
            if (disabled)
                return 0;
            // With fewer than two states a toggle stays up but still sends its command.
            SetState(GetStateCount() >= 2 && state == StateUp ? short(StatePressed) : short(StateUp));
            break;
        default:
            break;
        }
        if (disabled || style.command == 0)
            return 0;
        SendKeyDown(style.command);
        return 1;
    }

    if (event->type == CInputEvent::LeftUp)
    {
        if (CScene::GetCaptureActor() != this)
            return 0;
        // A release outside sends no key-up but still ends the press. The test needs the pressed
        // bounds, so it comes before ReleasePress, which can move the box back.
        if (bounds.Contains(event->x, event->y) && style.command != 0)
            SendKeyUp(style.command);
        ReleasePress();
        CScene::SetCapture(nullptr);
        return 1;
    }
    return 0;
}

float CActorButton::DrawDepth() const
{
    // Scales z to a depth: 0 stays 0 and 32767 gives 1.
    return static_cast<float>(z.raw) / 256.0f / 32767.0f;
}

void CActorButton::Draw(const CRect* clip)
{
    if (frames)
    {
        CSprite* image = GetImage();
        if (image)
        {
            // clip is in device pixels, while the source rectangle counts from the image's corner.
            const CRect src = {clip->left - bounds.left, clip->top - bounds.top, clip->right - bounds.left,
                               clip->bottom - bounds.top};
            image->Draw(clip, &src, DrawDepth(), FlipNone);
        }
    }
    else if (style.bDrawBox)
    {
        MGraphics* graphics = MGraphics::Instance();
        if (graphics)
        {
            MBevelRect box = {};
            box.rect = bounds;
            box.fillColour = style.boxColour;
            box.borderWidth = BevelWidth;
            box.borderColour = BevelColour;
            box.style = state == StateUp ? 1 : 2;
            graphics->FillRect(box);
        }
    }

    if (!label.text || !label.text[0])
        return;
    int left = textRect.left;
    int top = textRect.top;
    // Applies to every state but up, disabled included, and adds to the shift already in textRect:
    // the text of a pressed box moves 3 pixels in all.
    if (style.kind != CLabelStyle::KindLabel && state != StateUp)
    {
        ++left;
        ++top;
    }
    if (label.font)
        DrawBitmapText(clip, left, top);
    else
        DrawTextureText(left, top);
}

void CActorButton::DrawBitmapText(const CRect* clip, int left, int top)
{
    CFont* font = label.font;
    int penX = left;
    int penY = top;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(label.text); *c; ++c)
    {
        // Character 13 breaks the line, returning the pen to the left edge.
        if (*c == 13)
        {
            penX = left;
            penY += font->lineHeight;
            continue;
        }
        if (*c == ' ' && !label.bVertical)
        {
            penX += font->maxWidth;
            continue;
        }
        // A character without a glyph draws nothing but still moves the pen on.
        CSprite* glyph = font->GetGlyph(*c);
        if (glyph)
        {
            const CRect place = {penX, penY, penX + glyph->width, penY + glyph->height};
            // Cuts each glyph to clip: one from 10 to 18 with clip starting at 13 is drawn from
            // its own columns 3 to 8.
            const CRect dest = CRect::Intersect(place, *clip);
            if (!dest.IsEmpty())
            {
                const CRect src = {dest.left - place.left, dest.top - place.top, dest.right - place.left,
                                   dest.bottom - place.top};
                glyph->Draw(&dest, &src, DrawDepth(), FlipNone);
            }
        }
        if (label.bVertical)
            penY += font->lineHeight + font->spacing;
        else
            penX += (font->monospace ? font->maxWidth : font->GetCharWidth(*c)) + font->spacing;
    }
}

void CActorButton::DrawTextureText(int left, int top)
{
    MTextFont* font = TextureFont(label.fontIndex);
    if (!font)
        return;
    const float depth = DrawDepth();
    const unsigned int colour = disabled ? DisabledColour : label.colour;
    const bool shadow = label.bShadow && !disabled;
    // The shadow contrasts with the caption, black for a bright colour and white for a dark one.
    const unsigned int shadowColour = IsBrightColour(label.colour) ? ShadowOnBright : ShadowOnDark;

    if (!label.bVertical)
    {
        // Drawn first so that the caption lands on top of it.
        if (shadow)
            font->DrawString(float(left + ShadowOffset), float(top + ShadowOffset), depth, shadowColour,
                             label.text, 0);
        font->DrawString(float(left), float(top), depth, colour, label.text, 0);
        return;
    }
    int penY = top;
    // Advances by the same heights MeasureText adds up, so the column fills the height of
    // textRect.
    for (const char* c = label.text; *c; ++c)
    {
        const char one[2] = {*c, '\0'};
        int w = 0, h = 0;
        TextureExtent(font, one, &w, &h);
        if (shadow)
            font->DrawString(float(left + ShadowOffset), float(penY + ShadowOffset), depth, shadowColour, one, 0);
        font->DrawString(float(left), float(penY), depth, colour, one, 0);
        penY += h;
    }
}
