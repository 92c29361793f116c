#pragma once

#include "CRect.h"
#include "MGraphics.h"

#include <d3d9.h>
#include <d3dx9.h>
#include <windows.h>

class MSurface;
class MTextFont;
class MTexture;

// The device entries of a frame's record (CDrawRecord): each primitive that
// draws stores its arguments instead while a frame is recorded, and the
// replayer calls it again with them. Structs are cleared before they are
// filled, so that records compare byte for byte.
enum MDrawOp
{
    MDrawOpSprite = 1,
    MDrawOpText = 2,
    MDrawOpFill = 3,
    MDrawOpSurface = 4
};

struct MDrawSprite
{
    int op;
    MTexture* texture;
    unsigned contents; // compared only: the texels' stamp
    int hasDestination;
    CRect destination;
    int hasSource;
    CRect source;
    float z;
    int flip;
    D3DCOLOR modulate;
    D3DXMATRIX transform; // the sprite interface's transform at the call
};

// The text's characters and its zero follow.
struct MDrawText
{
    int op;
    MTextFont* font;
    float x;
    float y;
    float z;
    D3DCOLOR colour;
    int flags;
};

struct MDrawFill
{
    int op;
    MBevelRect bevel;
};

struct MDrawSurface
{
    int op;
    MSurface* surface;
    unsigned contents;
    POINT destination;
    int hasSource;
    RECT source;
};
