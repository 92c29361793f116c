#include "ASceneHelpKestrova.h"

#include "AFrontendControls.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CFileMM.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"

namespace
{
const int kKeyAbout = 97;
const int kKeyReturn = 120;
} // namespace

ASceneHelpKestrova::ASceneHelpKestrova(CScreen* owner, CFix ox, CFix oy) : CScene(owner, ox, oy, 0, 1, 0, 1)
{
    kind = SceneKindHelp;
    pasHelp = pasAbout = nullptr;
    pButtonAbout = pButtonReturn = nullptr;
    pHelpImage = pAboutImage = nullptr;
    pAboutFrames = pReturnFrames = nullptr;
    canSuspend = 0;
}

ASceneHelpKestrova::~ASceneHelpKestrova()
{
    FreeAssets();
}

int ASceneHelpKestrova::LoadAssets()
{
    FreeAssets();
    FadeIn();
    if (CFileMM* file = screen ? screen->assetFiles[0] : nullptr)
    {
        file->SeekEntry(1);
        pHelpImage = LoadSprite(file, 0);
        file->SeekEntry(2);
        pAboutFrames = LoadSpriteArray(file, 1);
        pReturnFrames = LoadSpriteArray(file, 1);
        file->SeekEntry(4);
        pAboutImage = LoadSprite(file, 1);
    }
    BuildHelp();
    return 0;
}

int ASceneHelpKestrova::Enter()
{
    return 0;
}

int ASceneHelpKestrova::FreeAssets()
{
    if (screen)
        screen->StopMusic();
    DeleteAndClear(pHelpImage);
    DeleteAndClear(pAboutFrames);
    DeleteAndClear(pReturnFrames);
    DeleteAndClear(pAboutImage);
    return 0;
}

void ASceneHelpKestrova::BuildHelp()
{
    pasHelp = new CActorSprite(this, CFix(0), CFix(0), CFix(32766), pHelpImage, 0);
    pButtonAbout = MakePushButton(this, 278, 512, 500, kKeyAbout, pAboutFrames, kCaptionWhite, 8);
    pButtonReturn = MakePushButton(this, 402, 512, 500, kKeyReturn, pReturnFrames, kCaptionWhite, 8);
    pasAbout = new CActorSprite(this, CFix(261), CFix(77), CFix(100), pAboutImage, 0);
    pasAbout->Hide();
    if (screen)
        screen->StopMusic();
    ready = 0;
    Suspend(0);
    ready = 1;
    ResetActors(0, 1);
    Resume();
}

void ASceneHelpKestrova::HideAboutOnClick(int x, int y)
{
    if (!pasAbout || pasAbout->IsHidden())
        return;
    const CRect& b = pasAbout->GetBounds();
    if (b.left <= x && x < b.right && b.top <= y && y < b.bottom)
        pasAbout->Hide();
}

void ASceneHelpKestrova::OnLeftDown(short px, short py)
{
    HideAboutOnClick(px, py);
}

void ASceneHelpKestrova::OnRightDown(short px, short py)
{
    HideAboutOnClick(px, py);
}

int ASceneHelpKestrova::OnKeyUp(int key)
{
    if (key == kKeyAbout)
    {
        if (pasAbout && !IsFadingOut())
            pasAbout->Show();
        return 1;
    }
    if (!IsFadingOut())
        FadeOut(1, 0);
    return 1;
}

void ASceneHelpKestrova::Tick()
{
    CScene::Tick();
    if (ready && IsFadeOutDone() && screen)
        screen->EndScene(this, SceneResultDone, 1);
}
