/*
 * Edits the label's text in place and keeps a separate blinking bar actor at the insertion point.
 * HandleKey turns key codes into insertions, deletions and cursor moves. Moves go through
 * SetCursor, which clamps the index to 0..text length and calls UpdateCaret to place the bar after
 * the text that precedes it.
 */
#include "CEditBox.h"

#include "CScene.h"

#include <cstring>

namespace
{
const int CaretRise = 3;                    // pixels above the box's anchor
const int CaretBack = 3;                    // pixels left of the measured text
const unsigned int CaretColour = 0xFF00FFFF; // opaque cyan
const int CaretRoom = 8;
} // namespace

CEditBox::CEditBox(CScene* owner, CFix px, CFix py, CFix pz, const CLabelText* text, const CLabelStyle* boxStyle)
    : CActorButton(text, boxStyle, owner, px, py, pz, nullptr, 0), readOnly(0), acceptsKeys(1), scratch{},
      maxLength(1), caret(nullptr), caretBlink(CaretBlinkTicks), cursor(0)
{
    InitEdit();
    pinned = 1;

    char bar[] = "|";
    const CLabelText caretText = {bar, CaretRoom, 2, 0, nullptr, 0, CaretColour, label.bShadow, 0};
    const CLabelStyle caretStyle = {CLabelStyle::KindLabel, 0, 1, 0, 0, 0};
    caret = new CActorButton(&caretText, &caretStyle, scene, GetX(), GetY() - CFix(CaretRise), z - CFix(1), nullptr,
                             0);
    caret->pinned = 1;
    caret->Blink(0, caretBlink, caretBlink);
}

// Resets the entry state but not the text. The limit returns to 1, so SetMaxLength must follow
// before longer input can be typed.
void CEditBox::InitEdit()
{
    acceptsKeys = 1;
    cursor = 0;
    maxLength = 1;
    readOnly = 0;
    caretBlink = CaretBlinkTicks;
}

int CEditBox::GetLength() const
{
    return static_cast<int>(std::strlen(label.text));
}

void CEditBox::SetMaxLength(int n)
{
    if (n > label.maxLength)
        n = label.maxLength;
    if (n < 0)
        n = 0;
    // Text is cut only when the limit shrinks, and the cursor is set again so that it can't stay
    // past the new end: going from 5 to 3 turns "HELLO" into "HEL" with the cursor at 3 or less.
    if (n < maxLength && GetLength() > n)
    {
        label.text[n] = '\0';
        Redraw();
        SetCursor(cursor);
    }
    maxLength = n;
}

void CEditBox::SetText(const char* text, int stripZeros)
{
    if (readOnly)
        return;
    // "007" becomes "7" and "000" becomes "0", because the last character is kept even if it is a
    // zero.
    if (stripZeros && text)
        while (text[0] == '0' && text[1] != '\0')
            ++text;
    CActorButton::SetText(text);
    SetCursor(GetLength());
}

void CEditBox::SetReadOnly(int flag)
{
    readOnly = flag;
    if (!caret)
        return;
    if (flag)
    {
        caret->Hide();
    }
    else
    {
        caret->Show();
        caret->Blink(0, caretBlink, caretBlink);
    }
}

void CEditBox::InsertChar(char ch, int pos)
{
    if (readOnly)
        return;
    const int length = GetLength();
    // The scratch limit keeps one byte for the terminator that UpdateCaret adds to its copy.
    if (length >= maxLength || length >= ScratchSize - 1 || length >= label.maxLength)
        return;
    if (pos < -1 || pos > length)
        return;
    if (pos == -1)
        pos = length;
    // The count includes the terminator: inserting at 1 in "CAT" moves three bytes, 'A', 'T' and
    // the final zero.
    std::memmove(label.text + pos + 1, label.text + pos, static_cast<size_t>(length - pos + 1));
    label.text[pos] = ch;
    Redraw();
    MoveCursor(1);
}

void CEditBox::DeleteChar(int pos)
{
    if (readOnly)
        return;
    const int length = GetLength();
    // At the end there is nothing to delete (the terminator stays).
    if (pos < 0 || pos >= length)
        return;
    // The terminator moves along: deleting at 1 in "CAT" copies two bytes, 'T' and the final zero.
    std::memmove(label.text + pos, label.text + pos + 1, static_cast<size_t>(length - pos));
    Redraw();
}

void CEditBox::MoveCursor(int delta)
{
    SetCursor(cursor + delta);
}

void CEditBox::SetCursor(int pos)
{
    const int length = GetLength();
    if (pos < 0)
        pos = 0;
    if (pos > length)
        pos = length;
    cursor = pos;
    UpdateCaret();
}

void CEditBox::UpdateCaret()
{
    if (!caret)
        return;
    // Only the text before the cursor is copied and measured, since its width gives the caret's
    // offset from the box.
    int n = cursor < ScratchSize - 1 ? cursor : ScratchSize - 1;
    std::memcpy(scratch, label.text, static_cast<size_t>(n));
    scratch[n] = '\0';
    int w = 0, h = 0;
    MeasureText(scratch, label.font, label.fontIndex, 0, &w, &h);
    caret->SetX(GetX() + CFix(w - CaretBack));
}

int CEditBox::HandleKey(int vk)
{
    if (!acceptsKeys)
        return 0;
    switch (vk)
    {
    case 8: // Backspace
        if (cursor > 0)
        {
            // DeleteChar leaves the cursor alone, so Backspace has to step it back; the Delete key
            // needs no step.
            DeleteChar(cursor - 1);
            MoveCursor(-1);
        }
        break;
    case 37:  // Left
    case 100: // numpad 4
        MoveCursor(-1);
        break;
    case 39:  // Right
    case 102: // numpad 6
        MoveCursor(1);
        break;
    case 36: // Home
        SetCursor(0);
        break;
    case 35: // End
        SetCursor(GetLength());
        break;
    case 46: // Delete
        DeleteChar(cursor);
        break;
    default:
        // Other codes change nothing, yet they are still reported as taken while acceptsKeys is
        // set.
        if (vk >= 'A' && vk <= 'Z')
            InsertChar(static_cast<char>(vk), cursor);
        break;
    }
    return 1;
}

void CEditBox::Show()
{
    // A read-only box keeps its caret hidden even when the box itself is shown.
    if (caret && !readOnly)
    {
        caret->Show();
        caret->Blink(0, caretBlink, caretBlink);
    }
    CActorButton::Show();
}

void CEditBox::Hide()
{
    if (caret)
        caret->Hide();
    CActorButton::Hide();
}

void CEditBox::ToggleVisible()
{
    if (hidden)
        Show();
    else
        Hide();
}
