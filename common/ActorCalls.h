#pragma once

#include "BSound.h"
#include "CActor.h"
#include "CActorButton.h"

// Calls on actors and sounds a scene may not have made (a failed load
// leaves them null): each does nothing for a null one.
inline void HideActor(CActor* actor)
{
    if (actor)
        actor->Hide();
}

inline void ShowActor(CActor* actor)
{
    if (actor)
        actor->Show();
}

inline void SetShown(CActor* actor, int shown)
{
    if (!actor)
        return;
    if (shown)
        actor->Show();
    else
        actor->Hide();
}

inline bool IsShown(const CActor* actor)
{
    return actor && !actor->IsHidden();
}

inline void SetButtonState(CActorButton* button, int state)
{
    if (button)
        button->SetState(static_cast<short>(state));
}

inline void PlayOnce(BSound* sound)
{
    if (sound)
        sound->Play(0);
}
