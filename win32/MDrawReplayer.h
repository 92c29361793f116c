#pragma once

#include "CDrawRecord.h"

#include <d3dx9.h>

// Carries a recorded frame's device entries out on the one device: each
// primitive is called again with its arguments, the sprite interface's
// transform set as it was at the call and put back afterwards.
class MDrawReplayer : public CDrawRecord::Replayer
{
public:
    static MDrawReplayer* Get();

    void BeginReplay() override;
    void Command(const unsigned char* data, int size) override;
    void EndReplay() override;

private:
    D3DXMATRIX saved;
    D3DXMATRIX current;
    int haveSaved = 0;
    int haveCurrent = 0;
};
