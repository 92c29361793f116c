#pragma once

#include "CFix.h"
#include "CInputEvent.h"
#include "MWindow.h"

class BSound;
class CFileMM;
class CScene;
class MMusicSegment;

// The game window as the engine sees it: turns window messages into input
// events and key calls for the scene stack, pauses and resumes on sizing and
// activation, runs a frame per idle call, and owns the current scene, the
// asset files and the music. Scene ends are recorded here and carried out by
// the program's own screen at its next idle call.
class CScreen : public MWindow
{
public:
    CScreen();
    // Release, then the window's destructor.
    ~CScreen() override;

    // Deletes the current scene (its assets freed first) and the music, then
    // asks the application to quit.
    void Close() override;
    int OnSetCursor() override;
    int OnClose() override;
    int OnSize(int width, int height) override;
    int OnMove(int x, int y) override;
    int OnMouseMove(int x, int y) override;
    int OnNcMouseMove(int x, int y) override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonDblClk(int x, int y) override;
    int OnRButtonDown(int x, int y) override;
    int OnRButtonDblClk(int x, int y) override;
    int OnLButtonUp(int x, int y) override;
    int OnRButtonUp(int x, int y) override;
    int OnKeyDown(WPARAM key) override;
    int OnKeyUp(WPARAM key) override;
    int OnSysKeyDown(WPARAM key) override;
    int OnSysKeyUp(WPARAM key) override;
    int Invalidate() override;
    int OnActivate(WPARAM state) override;
    int OnEnterSizeMove() override;
    int OnExitSizeMove() override;

    // The program's screen opens the asset files and makes the first scene.
    virtual int OpenFirstScene();
    virtual int EnterFirstScene();
    // Frees the current scene's assets, deletes the asset files, the scene
    // and the music. Safe to call more than once.
    virtual int Release();
    // Records a scene end (scene null: the current scene); nothing happens now.
    virtual void EndScene(CScene* ended, int result, int resumeAfter);
    virtual int IsMusicOff();
    virtual int IsSfxOff();
    virtual void SpareHookA();
    virtual void SpareHookB();
    // One frame while a scene exists and no end is pending.
    int OnIdle() override;
    virtual int Redraw();

    void InitScreen();
    // (3, 13) in a windowed run, (0, 0) full screen.
    void GetSceneOriginX(CFix* out) const;
    void GetSceneOriginY(CFix* out) const;
    void SetupCursor();

    // Drops the current music, then makes a segment from the 'midi' chunk
    // at the file position: 0, or 62 and no music. Another chunk raises
    // CFileException.
    int LoadMusic(CFileMM* file);
    // Nothing starts the music while the Music option is -1.
    // Plays stopped music at the next beat, looping or once; 71 on failure.
    int PlayMusic(int loop);
    // Stops at once (minimise, deactivation).
    void PauseMusic();
    // Plays again unless it is playing.
    void ResumeMusic();
    // The Pause key: stops playing music at once, plays stopped music.
    void ToggleMusicPause();
    // Stops at the next beat; scenes call it before they end.
    void StopMusic();
    // 0..1, for all music.
    void SetMusicVolume(float volume);

    int IsMinimised() const { return minimised; }

    int leftDown;
    int rightDown;
    int endPending;
    int resumeAfterEnd;
    int musicStopped;
    int minimised;
    int pendingResult;
    MMusicSegment* music;
    CFileMM* assetFiles[3];
    CScene* scene;
    CScene* pendingScene;
    CInputEvent event;

private:
    int RouteMouse(int type, int x, int y);
    // Frees the scene's assets and deletes it; forgets a pending end of it.
    void DeleteCurrentScene();
    void DeleteMusic();
};

// Makes a sound from the 'wave' chunk at the file position: 0, or 62 when
// the sound cannot be made. Another chunk raises CFileException.
int LoadSound(BSound** out, CFileMM* file);
