#pragma once

class CScene;

// The game window as the engine sees it. For now this holds only what the
// scenes read of it: the window's active flag and client size, the minimised
// state and the music pause hooks of the Pause and Esc keys; the window,
// message handlers, asset files and music come with the window class.
class CScreen
{
public:
    CScreen();
    CScreen(const CScreen&) = delete;
    CScreen& operator=(const CScreen&) = delete;
    virtual ~CScreen();

    virtual void ToggleMusicPause();
    virtual void ResumeMusic();

    int IsWindowActive() const { return active; }
    int IsMinimised() const { return minimised; }
    int GetClientWidth() const { return clientWidth; }
    int GetClientHeight() const { return clientHeight; }

    // Window state (kept by the activation and sizing handlers).
    int active;
    int clientWidth;
    int clientHeight;
    int minimised;
    // The current scene (owned).
    CScene* scene;
};
