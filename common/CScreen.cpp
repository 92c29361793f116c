#include "CScreen.h"

#include "AppTimer.h"
#include "BApplication.h"
#include "CFileException.h"
#include "CFileMM.h"
#include "COptions.h"
#include "CFrameSkip.h"
#include "CScene.h"
#include "MGraphics.h"
#include "MMusicManager.h"
#include "MMusicSegment.h"
#include "MResult.h"
#include "MSound.h"
#include "MSoundManager.h"

namespace
{
// DirectMusic segment flags.
const int MusicAtOnce = 0;
const int MusicAtBeat = 4096;
const int MusicDefault = 128;

// Enters the chunk at the file position, which must have the given id.
void EnterChunk(CFileMM* file, int id, int line)
{
    CChunkHeader header;
    file->Descend(&header);
    if (header.id != id)
        throw CFileException("common/CScreen", line);
}

// Leaves the chunk with what was made: 0, or 62 (and nothing) without it.
template <class Made>
int LeaveChunk(CFileMM* file, bool ok, Made* made, Made** out)
{
    // The chunk is left before the result is looked at, so the file stands behind it on failure
    // too. A half-made object is deleted and out stays untouched.
    file->Ascend();
    if (!ok || !made)
    {
        delete made;
        return MResultChunkMedia;
    }
    *out = made;
    return 0;
}
} // namespace

CScreen::CScreen()
{
    InitScreen();
}

CScreen::~CScreen()
{
    // In a destructor the virtual call runs this class's Release, not an override in a derived
    // screen.
    Release();
}

void CScreen::InitScreen()
{
    leftDown = rightDown = 0;
    endPending = 0;
    resumeAfterEnd = 1;
    // Has to start at 1, since PlayMusic does nothing while this is 0.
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
    // A recorded end must go with its scene; otherwise pendingScene would point to a deleted
    // object and endPending would keep frames from running.
    if (pendingScene == old)
    {
        pendingScene = nullptr;
        endPending = 0;
    }
    // Called before the delete, while the virtual call still reaches the scene's own class.
    old->FreeAssets();
    delete old;
}

void CScreen::DeleteMusic()
{
    MMusicSegment* old = music;
    // The member and flag are reset first, so the other music methods already see no music while
    // the segment is stopped and deleted.
    music = nullptr;
    musicStopped = 1;
    if (old)
    {
        old->Stop(MusicAtOnce);
        delete old;
    }
}

int CScreen::Release()
{
    // The scene goes before the asset files and the music. Each step nulls its pointer, so a
    // second call finds nothing left to delete.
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
    // Only one end is kept: a second call before it is carried out replaces the result, the resume
    // flag and the scene.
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
    CFrameSkip::ForceRedraw();
    if (scene && !endPending)
        return DrawAllScenes();
    return 0;
}

void CScreen::SpareHookA() {}

void CScreen::SpareHookB() {}

int CScreen::IsMusicOff()
{
    const COptions* options = GetAppOptions();
    // Without options the music counts as on; IsSfxOff treats sounds the same way.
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
        // Restored from the task bar or resized: the window shows nothing yet.
        CFrameSkip::ForceRedraw();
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
        // Whatever covered the window may have left its mark.
        CFrameSkip::ForceRedraw();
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
    // Windows runs its own message loop while the user drags the frame, so the program's loop
    // stands still. Timing is paused for that stretch and resumed in OnExitSizeMove.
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
    CFrameSkip::ForceRedraw();
    if (scene)
        InvalidateAllScenes();
    return 0;
}

int CScreen::RouteMouse(int type, int x, int y)
{
    event.type = type;
    // Coordinates are kept as signed 16-bit values, so positions left of or above the window stay
    // negative.
    event.x = static_cast<short>(x);
    event.y = static_cast<short>(y);
    return RouteMouseEvent(&event);
}

int CScreen::OnMouseMove(int x, int y)
{
    SetHardwareCursorPosition(x, y);
    // A full-screen device's cursor may be drawn with the frame.
    if (COptions::IsRunFullscreen())
        CFrameSkip::ForceRedraw();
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
    // Set before routing, so a handler that reads the flag already finds the button held; the
    // release handlers clear theirs before routing in the same way.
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
    // Without a scene the result is 1, the same as when no scene in the stack takes the key.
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

int CScreen::LoadMusic(CFileMM* file)
{
    // The old music goes before the new chunk is checked, so any failure below leaves the screen
    // with no music.
    DeleteMusic();
    EnterChunk(file, ChunkIdMidi, 546);
    MMusicSegment* segment = nullptr;
    MMusicManager* manager = MMusicManager::Get();
    const int made = manager ? manager->CreateSegmentFromFile(&segment, file, 1, 1) : MResultMusicSegment;
    // A manager that is not ready makes no segment: that is a failure too.
    return LeaveChunk(file, made == 0, segment, &music);
}

int CScreen::PlayMusic(int loop)
{
    // Music that is already playing is left alone and counts as success, as do missing and
    // switched-off music.
    if (!music || IsMusicOff() || !musicStopped)
        return 0;
    // A repeat count of -1 loops without end, 0 plays once. The flag changes only after both calls
    // succeed, so a failed start can be tried again.
    if (FAILED(music->SetRepeats(loop ? -1 : 0)) || FAILED(music->Play(MusicAtBeat, nullptr)))
        return MResultMusicPlay;
    musicStopped = 0;
    return 0;
}

void CScreen::PauseMusic()
{
    if (!music)
        return;
    // Marks the music as stopped, which lets PlayMusic, ResumeMusic or ToggleMusicPause start it
    // again.
    musicStopped = 1;
    music->Stop(MusicAtOnce);
}

void CScreen::ResumeMusic()
{
    if (!music || IsMusicOff())
        return;
    // Asks the segment itself and not the flag, so a playing segment is not started a second time.
    if (music->IsPlaying() != 1 && SUCCEEDED(music->Play(MusicDefault, nullptr)))
        musicStopped = 0;
}

void CScreen::ToggleMusicPause()
{
    if (!music || IsMusicOff())
        return;
    if (!musicStopped)
        PauseMusic();
    else if (SUCCEEDED(music->Play(MusicDefault, nullptr)))
    {
        musicStopped = 0;
    }
}

void CScreen::StopMusic()
{
    if (!music)
        return;
    // Unlike PauseMusic, this lets the music run on to the next beat, though the flag says stopped
    // at once.
    music->Stop(MusicAtBeat);
    musicStopped = 1;
}

void CScreen::SetMusicVolume(float volume)
{
    if (music)
        music->SetVolume(volume);
}

// ---- sounds -----------------------------------------------------------------------------

namespace
{
// The RIFF group at the file position ends inside the chunk around it; the
// position stays where it was.
bool GroupFitsChunk(CFileMM* file)
{
    const int left = file->BytesLeft();
    // A RIFF group starts with 12 bytes: id, size and form type. Its size leaves out the first 8
    // but counts the 4 of the form type, hence the lower limit of 4. With 100 bytes left, sizes
    // from 4 to 92 pass.
    if (left < 12)
        return false;
    const int start = file->Tell();
    CChunkHeader group;
    file->Read(&group, sizeof group);
    // The sound is made from the file handle at its current position, so the header just read must
    // be ahead of it again.
    file->Seek(start, 0);
    return group.size >= 4 && group.size <= left - 8;
}
} // namespace

int LoadSound(BSound** out, CFileMM* file)
{
    EnterChunk(file, ChunkIdWave, 491);
    // Starts as null so that LeaveChunk can tell whether a sound was made when the group does not
    // fit or there is no manager.
    MSound* sound = nullptr;
    MSoundManager* manager = MSoundManager::Get();
    // The wave reader knows the file, not the chunk: the group's length is
    // held against the chunk here.
    const HRESULT made = !GroupFitsChunk(file) ? E_FAIL
                         : manager            ? manager->CreateSound(&sound, file->GetHandle(), 128, GUID_NULL, 1)
                                              : E_FAIL;
    // A success code other than S_OK still made the sound.
    return LeaveChunk<BSound>(file, SUCCEEDED(made), sound, out);
}
