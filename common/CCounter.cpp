/*
 * Keeps a number clamped to 0..maxValue and hands it to the label as text only in Update, so
 * several changes between two updates cost one SetText.
 */
#include "CCounter.h"

#include "CActorButton.h"

#include <cstdio>

CCounter::CCounter(CActorButton* caption, int most, CActor* mark)
    : label(caption), marker(mark), value(0), maxValue(most), dirty(1)
{
}

void CCounter::AddValue(int delta)
{
    if (delta > 0 && marker)
        marker->Hide();
    SetValue(value + delta);
}

void CCounter::SetValue(int v)
{
    // With maxValue 5, 7 is stored as 5 and -1 as 0.
    value = v < 0 ? 0 : (v > maxValue ? maxValue : v);
    dirty = 1;
}

void CCounter::Update()
{
    if (!dirty)
        return;
    dirty = 0;
    if (label)
    {
        char text[12];
        std::snprintf(text, sizeof text, "%d", value);
        label->SetText(text);
    }
}
