/*
 * Walks the scene's actor list in pairs and tells both sides about a hit. The inner walk continues
 * from the outer actor in the same direction, so a pair is not met a second time in reverse order;
 * the roles and then WantsCollision decide whether a test runs and which side runs it.
 */
#include "CCollisionMgr.h"

#include "CActor.h"
#include "CScene.h"

namespace
{
CActor* Step(CActor* a, int useFirst)
{
    return useFirst ? a->next : a->prev;
}

bool IsPair(const CActor* a, const CActor* b)
{
    // Passive actors meet only full ones, so two passive actors are never tested against each
    // other.
    if (a->collisionRole == CActor::CollisionFull)
        return b->collisionRole != CActor::CollisionNone;
    if (a->collisionRole == CActor::CollisionPassive)
        return b->collisionRole == CActor::CollisionFull;
    return false;
}
} // namespace

CCollisionMgr::CCollisionMgr(CScene* owner, int first) : useFirst(first), drawnCount(0), scene(owner) {}

void CCollisionMgr::Run()
{
    if (drawnCount < 2)
        return;
    CActor* start = useFirst ? scene->GetFirstActor() : scene->GetLastActor();
    for (CActor* a = start; a; a = Step(a, useFirst))
    {
        if (!a->drawn || a->collisionRole == CActor::CollisionNone)
            continue;
        for (CActor* b = Step(a, useFirst); b; b = Step(b, useFirst))
        {
            if (!b->drawn || !IsPair(a, b))
                continue;
            int hit = 0;
            // If a wants b, b is not asked, even when a's test finds no hit.
            if (a->WantsCollision(b))
                hit = a->Collides(b);
            else if (b->WantsCollision(a))
                hit = b->Collides(a);
            if (hit)
            {
                a->OnCollision(b);
                b->OnCollision(a);
            }
        }
    }
}
