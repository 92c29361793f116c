/*
 * Maps characters to a run of glyph sprites starting at firstChar and measures text with them.
 * LoadFont enters the chunk, creates the font and fills it through ReadGlyphs, which derives the
 * metrics once the sprites are read.
 */
#include "CFont.h"

#include "CMemException.h"
#include "CSprite.h"
#include "Trace.h"

#include <new>

namespace
{
const char* const kSource = "common/CFont";
const int kChunkLine = 88;   // the 'anim' chunk is missing or damaged
} // namespace

CFont::CFont(char first, int n, int space, int mono)
    : CSpriteArray(n), firstChar(first), lineHeight(0), glyphOriginY(0), maxWidth(0), spacing(space),
      monospace(mono)
{
}

int CFont::ReadGlyphs(CFileMM* file, int n)
{
    const int result = ReadSprites(file, n, 1);
    if (result)
        return result;
    UpdateMetrics();
    return 0;
}

void CFont::UpdateMetrics()
{
    const CSprite* first = GetAt(0);
    if (!first)
        return;
    // The first glyph's height and origin stand for the whole font; only widths are compared
    // across glyphs.
    lineHeight = first->height;
    glyphOriginY = first->originY;
    maxWidth = 0;
    for (int i = 0; i < capacity && items[i]; ++i)
        if (items[i]->width > maxWidth)
            maxWidth = items[i]->width;
}

CSprite* CFont::GetGlyph(int ch) const
{
    // The cast keeps a firstChar above 127 from turning negative. With firstChar 32, 'A' (65) is
    // index 33.
    const int index = ch - static_cast<unsigned char>(firstChar);
    if (index < 0 || index >= count)
        return nullptr;
    return GetAt(index);
}

int CFont::GetCharWidth(int ch) const
{
    const CSprite* glyph = GetGlyph(ch);
    // A character without a glyph takes the widest glyph's width.
    return glyph ? glyph->width : maxWidth;
}

int CFont::GetTextWidth(const char* text, int bWidest, int maxChars) const
{
    if (!text)
        return 0;
    int total = 0;
    int widest = 0;
    // Measures one line at most, ending at a newline, the terminator or maxChars.
    for (int i = 0; i < maxChars && text[i] && text[i] != '\n'; ++i)
    {
        const int ch = static_cast<unsigned char>(text[i]);
        const int width = GetCharWidth(ch);
        if (width > widest)
            widest = width;
        // Spacing follows the last character too: widths 5 and 7 with spacing 1 give 14, or 16
        // when monospaced at 7.
        total += (monospace ? maxWidth : width) + spacing;
    }
    return bWidest ? widest : total;
}

CFont* LoadFont(char firstChar, CFileMM* file, int spacing, int monospace)
{
    const int n = EnterAnimChunk(file, kSource, kChunkLine);
    CFont* font = new (std::nothrow) CFont(firstChar, n, spacing, monospace);
    if (!font)
        throw CMemException("common/CFont", 97);
    Trace("Size of font object = %d.\n", static_cast<int>(sizeof(CFont)));
    return FillArrayOrDelete(font, file, kSource, kChunkLine,
                             [&](CFont* f) { return f->ReadGlyphs(file, n); });
}
