/*
 * Keeps a whole number within 0 and the largest value its digit count can show, and turns it into
 * text for a label. AddValue and SetValue only change the number and mark it dirty; Update formats
 * it once per frame at most, however often it changed.
 */
#include "CNumber.h"

#include "CActorButton.h"

#include <climits>

CNumber::CNumber(CScene* scene, CFix3 position, CLabelText* caption, CLabelStyle* style, int count,
                 CSpriteArray* frames)
    : label(nullptr), text{}, value(0), maxValue(0), digits(0), dirty(0)
{
    if (count < 1)
        count = 1;
    if (count > MaxDigits)
        count = MaxDigits;
    digits = static_cast<short>(count);
    // Three digits give 1000 - 1 = 999; ten digits would give 9999999999, more than an int holds,
    // so INT_MAX is the limit there.
    if (count < MaxDigits)
    {
        maxValue = 1;
        for (int i = 0; i < count; ++i)
            maxValue *= 10;
        maxValue -= 1;
    }
    else
    {
        maxValue = INT_MAX;
    }
    ResetText();
    caption->text = text;
    label = new CActorButton(caption, style, scene, position.x, position.y, position.z, frames, 0);
    label->pinned = 1;
}

CNumber::~CNumber() {}

void CNumber::ResetText()
{
    value = 0;
    dirty = 0;
    text[0] = '0';
    text[1] = '\0';
}

void CNumber::Clamp()
{
    if (value < 0)
        value = 0;
    if (value > maxValue)
        value = maxValue;
}

void CNumber::AddValue(int delta)
{
    value += delta;
    Clamp();
    dirty = 1;
}

void CNumber::SetValue(int v)
{
    value = v;
    Clamp();
    dirty = 1;
}

void CNumber::Restart(int, int) {}

void CNumber::Update()
{
    if (!dirty)
        return;
    FormatDigits(text, value, digits, 0);
    if (label)
        label->SetText(text);
    dirty = 0;
}

void FormatDigits(char* out, int value, int width, int zeroPad)
{
    int n = 0;
    if (width > 0)
    {
        long long place = 1;
        for (int i = 1; i < width; ++i)
            place *= 10;
        bool started = zeroPad != 0;
        const long long v = value < 0 ? 0 : value;
        // For 42 at width 4 the places 1000 and 100 are skipped, giving "42"; zeroPad gives
        // "0042".
        for (; place >= 1; place /= 10)
        {
            const int digit = static_cast<int>(v / place % 10);
            if (digit != 0 || place == 1)
                started = true;
            if (started)
                out[n++] = static_cast<char>('0' + digit);
        }
    }
    out[n] = '\0';
}
