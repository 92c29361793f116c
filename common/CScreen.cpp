#include "CScreen.h"

#include "AppTimer.h"
#include "BApplication.h"
#include "CFileException.h"
#include "CFileMM.h"
#include "COptions.h"
#include "CScene.h"
#include "MGraphics.h"
#include "MResult.h"
#include "MSound.h"
#include "MSoundManager.h"

CScreen::CScreen()
{
    InitScreen();
}

CScreen::~CScreen()
{
    Release();
}

void CScreen::InitScreen()
{
    leftDown = rightDown = 0;
    endPending = 0;
    resumeAfterEnd = 1;
    musicStopped = 1;
    minimised = 0;
    pendingResult = 0;
    music = nullptr;
    for (CFileMM*& file : assetFiles)
        file = nullptr;
    scene = nullptr;
    pendingScene = nullptr;
    event = CInputEvent{0, 0, 0};
}

// ---- scenes ---------------------------------------------------------------------

int CScreen::OpenFirstScene()
{
    return 0;
}

int CScreen::EnterFirstScene()
{
    return 0;
}

void CScreen::DeleteCurrentScene()
{
    CScene* old = scene;
    if (!old)
        return;
    // Cleared first: whatever runs while the scene goes must not reach it.
    scene = nullptr;
    if (pendingScene == old)
    {
        pendingScene = nullptr;
        endPending = 0;
    }
    old->FreeAssets();
    delete old;
}

void CScreen::DeleteMusic()
{
    MMusicSegment* old = music;
    music = nullptr;
    musicStopped = 1;
    (void)old;
}

int CScreen::Release()
{
    DeleteCurrentScene();
    for (CFileMM*& file : assetFiles)
    {
        delete file;
        file = nullptr;
    }
    DeleteMusic();
    return 0;
}

void CScreen::EndScene(CScene* ended, int result, int resumeAfter)
{
    pendingResult = result;
    endPending = 1;
    resumeAfterEnd = resumeAfter;
    pendingScene = ended ? ended : scene;
}

int CScreen::OnIdle()
{
    if (scene && !endPending)
        RunFrame();
    return 0;
}

int CScreen::Redraw()
{
    if (scene && !endPending)
        return DrawAllScenes();
    return 0;
}

void CScreen::SpareHookA() {}

void CScreen::SpareHookB() {}

int CScreen::IsMusicOff()
{
    const COptions* options = GetAppOptions();
    return options && options->Music == -1;
}

int CScreen::IsSfxOff()
{
    const COptions* options = GetAppOptions();
    return options && options->SFX == -1;
}

void CScreen::GetSceneOriginX(CFix* out) const
{
    *out = COptions::IsRunFullscreen() ? CFix() : CFix(3);
}

void CScreen::GetSceneOriginY(CFix* out) const
{
    *out = COptions::IsRunFullscreen() ? CFix() : CFix(13);
}

void CScreen::SetupCursor()
{
    if (COptions::IsRunFullscreen())
    {
        SetCursor(nullptr);
        if (MGraphics* graphics = MGraphics::Instance())
            graphics->InitCursor();
    }
    ShowMouseCursor(1);
}

// ---- window messages ------------------------------------------------------------------

void CScreen::Close()
{
    // The scene's sounds go now, while the sound manager still exists.
    DeleteCurrentScene();
    DeleteMusic();
    if (BApplication* app = GetApplication())
        app->Quit(0);
}

int CScreen::OnSetCursor()
{
    if (!COptions::IsRunFullscreen())
        return 0;
    SetCursor(nullptr);
    if (MGraphics* graphics = MGraphics::Instance())
        graphics->ShowDeviceCursor(1);
    return 1;
}

int CScreen::OnClose()
{
    // Before the first scene there is nothing to end.
    if (scene)
        EndScene(scene, SceneResultQuit, 1);
    return 0;
}

int CScreen::OnSize(int width, int height)
{
    const bool iconic = (hWnd && IsIconic(hWnd)) || (width == 0 && height == 0);
    CScene* top = CScene::GetTop();
    if (iconic)
    {
        if (!minimised)
        {
            if (!musicStopped)
                PauseMusic();
            if (top)
                top->Suspend(0);
        }
        minimised = 1;
    }
    else
    {
        if (top && top->CanResume())
        {
            ResumeMusic();
            top->Resume();
        }
        minimised = 0;
    }
    return 0;
}

int CScreen::OnActivate(WPARAM state)
{
    active = LOWORD(state) != 0;
    CScene* top = CScene::GetTop();
    if (active && !minimised)
    {
        AppTimer(TimerStart);
        if (top)
        {
            top->Invalidate(nullptr);
            if (top->CanResume())
                ResumeMusic();
        }
    }
    else
    {
        if (!musicStopped)
            PauseMusic();
        AppTimer(TimerStop);
    }
    return 0;
}

int CScreen::OnMove(int x, int y)
{
    Redraw();
    return MWindow::OnMove(x, y);
}

int CScreen::OnEnterSizeMove()
{
    if (CScene* top = CScene::GetTop())
        top->PauseTiming();
    Redraw();
    return 0;
}

int CScreen::OnExitSizeMove()
{
    if (CScene* top = CScene::GetTop())
        top->ResumeTiming();
    return 0;
}

int CScreen::Invalidate()
{
    if (scene)
        InvalidateAllScenes();
    return 0;
}

int CScreen::RouteMouse(int type, int x, int y)
{
    event.type = type;
    event.x = static_cast<short>(x);
    event.y = static_cast<short>(y);
    return RouteMouseEvent(&event);
}

int CScreen::OnMouseMove(int x, int y)
{
    SetHardwareCursorPosition(x, y);
    return RouteMouse(CInputEvent::MouseMove, x, y);
}

int CScreen::OnNcMouseMove(int x, int y)
{
    if (MGraphics* graphics = MGraphics::Instance())
        graphics->ShowDeviceCursor(1);
    return RouteMouse(CInputEvent::NcMouseMove, x, y);
}

int CScreen::OnLButtonDown(int x, int y)
{
    leftDown = 1;
    return RouteMouse(CInputEvent::LeftDown, x, y);
}

int CScreen::OnLButtonDblClk(int x, int y)
{
    return RouteMouse(CInputEvent::LeftDblClk, x, y);
}

int CScreen::OnRButtonDown(int x, int y)
{
    rightDown = 1;
    return RouteMouse(CInputEvent::RightDown, x, y);
}

int CScreen::OnRButtonDblClk(int x, int y)
{
    return RouteMouse(CInputEvent::RightDblClk, x, y);
}

int CScreen::OnLButtonUp(int x, int y)
{
    leftDown = 0;
    return RouteMouse(CInputEvent::LeftUp, x, y);
}

int CScreen::OnRButtonUp(int x, int y)
{
    rightDown = 0;
    return RouteMouse(CInputEvent::RightUp, x, y);
}

int CScreen::OnKeyDown(WPARAM key)
{
    return scene ? SendKeyDown(static_cast<int>(key)) : 1;
}

int CScreen::OnKeyUp(WPARAM key)
{
    return scene ? SendKeyUp(static_cast<int>(key)) : 1;
}

int CScreen::OnSysKeyDown(WPARAM key)
{
    return scene ? SendSysKeyDown(static_cast<int>(key)) : 1;
}

int CScreen::OnSysKeyUp(WPARAM key)
{
    return scene ? SendSysKeyUp(static_cast<int>(key)) : 1;
}

// ---- music ------------------------------------------------------------------------------

int CScreen::LoadMusic(CFileMM*)
{
    DeleteMusic();
    return MResultChunkMedia;
}

int CScreen::PlayMusic(int)
{
    return 0;
}

void CScreen::PauseMusic()
{
    if (music)
        musicStopped = 1;
}

void CScreen::ResumeMusic() {}

void CScreen::ToggleMusicPause() {}

void CScreen::StopMusic()
{
    musicStopped = 1;
}

void CScreen::SetMusicVolume(float) {}

int LoadSound(BSound** out, CFileMM* file)
{
    CChunkHeader header;
    file->Descend(&header);
    if (header.id != ChunkIdWave)
        throw CFileException("common/CScreen", 491);
    MSound* sound = nullptr;
    MSoundManager* manager = MSoundManager::Get();
    const HRESULT made = manager ? manager->CreateSound(&sound, file->GetHandle(), 128, GUID_NULL, 1) : E_FAIL;
    // A success code other than S_OK still made the sound.
    if (FAILED(made) || !sound)
    {
        delete sound;
        file->Ascend();
        return MResultChunkMedia;
    }
    *out = sound;
    file->Ascend();
    return 0;
}
