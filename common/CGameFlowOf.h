#pragma once

#include "CGameFlow.h"

// The flow of one game class: the game being played (for its dice and its
// panel) and the panel under its own type. The scene frees its tables and
// stops being the current game when it goes.
template <class Game, class Status> class CGameFlowOf : public CGameFlow
{
public:
    CGameFlowOf(CScreen* screen, CFix originX, CFix originY, const GameInfo& info)
        : CGameFlow(screen, originX, originY, info)
    {
    }
    ~CGameFlowOf() override
    {
        FreeAssets();
        if (current == this)
            current = nullptr;
    }

    int Enter() override
    {
        current = static_cast<Game*>(this);
        return EnterGame();
    }

    static Game* Current() { return current; }
    Status* GetStatus() const { return pStatus; }

    // The base deletes the panel (as `status`).
    Status* pStatus = nullptr;

protected:
    static inline Game* current = nullptr;
};
