#include "CActorFade.h"

#include "CFrameDevice.h"
#include "CScene.h"

CActorFade* CActorFade::instance = nullptr;

CActorFade* CActorFade::Get(CScene* scene, CFix3 position)
{
    if (!instance)
        new CActorFade(scene, position);
    return instance;
}

CActorFade::CActorFade(CScene* owner, CFix3 position)
    : CActor(owner, position.x, position.y, position.z, CollisionNone, ShapeRect)
{
    InitFade();
    hidden = 1; // the scene's own pass never draws it; the top scene does
    instance = this;
}

CActorFade::~CActorFade()
{
    if (instance == this)
        instance = nullptr;
}

void CActorFade::InitFade()
{
    fadingIn = fadingOut = fadeInDone = fadeOutDone = 0;
    CFrameDevice* device = CFrameDevice::Get();
    bounds = {0, 0, device->GetBackBufferWidth(), device->GetBackBufferHeight()};
}

void CActorFade::Reset(int, int) {}

void CActorFade::Tick(int dt)
{
    CActor::Tick(dt);
}

void CActorFade::RecalcBounds() {}

void CActorFade::Draw(const CRect*) {}

int CActorFade::IsSupported() const
{
    return 0;
}

void CActorFade::FadeIn(int active)
{
    if (!IsSupported())
    {
        fadeInDone = 1;
        return;
    }
    fadingIn = active;
    fadingOut = fadeInDone = fadeOutDone = 0;
}

void CActorFade::FadeOut(int, int)
{
    if (!IsSupported())
    {
        fadeOutDone = 1;
        return;
    }
    fadingOut = 1;
    fadingIn = fadeInDone = fadeOutDone = 0;
}
