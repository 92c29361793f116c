/*
 * Loads and frees the scene's pictures through its asset table and ends the scene after its
 * fade-out.
 */
#include "CChildScene.h"

#include "CScreen.h"

CChildScene::CChildScene(CScreen* owner, CFix ox, CFix oy, int sceneKind) : CScene(owner, ox, oy, 0, 1, 0, 1)
{
    kind = sceneKind;
}

int CChildScene::FreeAssets()
{
    assets.Free();
    return 0;
}

void CChildScene::LoadTable(const std::vector<CSceneAssets::Item>& items)
{
    assets.Load(screen ? screen->assetFiles[0] : nullptr, items);
}

int CChildScene::IsLeaving()
{
    return IsFadingOut() || IsFadeOutDone() ? 1 : 0;
}

void CChildScene::Tick()
{
    CScene::Tick();
    // Comes last because the screen deletes an ended scene.
    if (ready && IsFadeOutDone() && screen)
        screen->EndScene(this, SceneResultDone, 1);
}
