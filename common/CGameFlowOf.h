#pragma once

#include "CGameFlow.h"

#include <utility>

// The flow of one game class: the game being played (for its dice and its
// panel) and the panel under its own type. The scene frees its tables and
// stops being the current game when it goes. Base is CGameFlow or a base
// that several games share over it; what follows the game's info goes to
// that base.
template <class Game, class Status, class Base = CGameFlow> class CGameFlowOf : public Base
{
public:
    template <class... More>
    CGameFlowOf(CScreen* screen, CFix originX, CFix originY, const CGameFlow::GameInfo& info, More&&... more)
        : Base(screen, originX, originY, info, std::forward<More>(more)...)
    {
    }
    ~CGameFlowOf() override
    {
        this->FreeAssets();
        if (current == this)
            current = nullptr;
    }

    int Enter() override
    {
        current = static_cast<Game*>(this);
        return this->EnterGame();
    }

    static Game* Current() { return current; }
    Status* GetStatus() const { return pStatus; }

    // The base deletes the panel (as `status`).
    Status* pStatus = nullptr;

protected:
    static inline Game* current = nullptr;
};
