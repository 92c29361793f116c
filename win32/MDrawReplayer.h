#pragma once

#include "CDrawRecord.h"

#include <d3dx9.h>

// Carries a recorded frame's device entries out on the one device: each
// primitive is called again with its arguments, the sprite interface's
// transform set as it was at the call and put back afterwards. A frame whose
// first sprite batch starts with an opaque picture drawn as it is (a
// background) and holds nothing but sprites copies that picture into the
// back buffer instead: the same pixels for much less of a software
// renderer's time.
class MDrawReplayer : public CDrawRecord::Replayer
{
public:
    static MDrawReplayer* Get();

    void BeginReplay(const CDrawRecord& record) override;
    void Command(const unsigned char* data, int size) override;
    void EndReplay() override;

private:
    D3DXMATRIX saved;
    D3DXMATRIX current;
    int haveSaved = 0;
    int haveCurrent = 0;
    // The entry that may be copied instead of drawn, if any.
    const unsigned char* copyable = nullptr;
};
