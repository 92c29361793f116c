/*
 * Each override here passes the same absolute position or velocity to the riders and then applies
 * it to the actor itself. GetRiders is asked on every call, so riders may come and go between
 * calls.
 */
#include "CActorAnimRiders.h"

// The riders go first, so that they stand with the actor when it draws.
void CActorAnimRiders::MoveToXY(CFix px, CFix py)
{
    ForEachRider([&](CActor* rider) { rider->MoveToXY(px, py); });
    CActorAnim::MoveToXY(px, py);
}

void CActorAnimRiders::SetX(CFix px)
{
    ForEachRider([&](CActor* rider) { rider->SetX(px); });
    CActorAnim::SetX(px);
}

void CActorAnimRiders::SetY(CFix py)
{
    ForEachRider([&](CActor* rider) { rider->SetY(py); });
    CActorAnim::SetY(py);
}

void CActorAnimRiders::SetVelocityX(CFix v)
{
    ForEachRider([&](CActor* rider) {
        rider->SetVelocityX(v);
        // Only the riders get an explicit StartMotion; the actor's own motion is left to the base
        // call.
        rider->StartMotion();
    });
    CActorAnim::SetVelocityX(v);
}

void CActorAnimRiders::SetVelocityY(CFix v)
{
    ForEachRider([&](CActor* rider) {
        rider->SetVelocityY(v);
        rider->StartMotion();
    });
    CActorAnim::SetVelocityY(v);
}
