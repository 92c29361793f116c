#pragma once

#include "CSpriteA.h"

// windows.h turns GetCharWidth into a macro; taking it first keeps the
// member's name the same for every file that includes this one.
#include <windows.h>

// A bitmap font: one glyph image per character code from firstChar on.
class CFont : public CSpriteArray
{
public:
    CFont(char firstChar, int count, int spacing, int monospace);

    // Reads n glyphs as textures, then the metrics.
    int ReadGlyphs(CFileMM* file, int n);
    void UpdateMetrics();
    // Null outside the font.
    CSprite* GetGlyph(int ch) const;
    // maxWidth for characters outside the font.
    int GetCharWidth(int ch) const;
    // Up to the end, a newline or maxChars characters: the sum of the
    // advances, or with bWidest the widest character.
    int GetTextWidth(const char* text, int bWidest, int maxChars) const;

    char firstChar;
    int lineHeight;
    int glyphOriginY;
    int maxWidth;
    int spacing;
    int monospace;
};

// Reads an 'anim' chunk of glyphs at the file position; null when a glyph
// could not be stored. A wrong or damaged chunk raises CFileException, a failed
// allocation CMemException.
CFont* LoadFont(char firstChar, CFileMM* file, int spacing, int monospace);
