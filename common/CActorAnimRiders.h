#pragma once

#include "CActorAnim.h"

// An animated actor whose riders (a die's hold marker, its overlay) stand
// where it stands and move with it.
class CActorAnimRiders : public CActorAnim
{
public:
    using CActorAnim::CActorAnim;

    void MoveToXY(CFix px, CFix py) override;
    void SetX(CFix px) override;
    void SetY(CFix py) override;
    void SetVelocityX(CFix v) override;
    void SetVelocityY(CFix v) override;

protected:
    enum
    {
        MaxRiders = 3
    };
    // The riders now; a slot left null has none.
    virtual void GetRiders(CActor* riders[MaxRiders]) = 0;
    template <class Step> void ForEachRider(Step step)
    {
        CActor* riders[MaxRiders] = {};
        GetRiders(riders);
        for (CActor* rider : riders)
            if (rider)
                step(rider);
    }
};
