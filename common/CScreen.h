#pragma once

class CScene;

// The game window as the engine sees it. For now this holds only what the
// scenes read of it: the window's active flag and client size, the minimised
// state and the music pause hooks of the Pause and Esc keys. The window
// itself (MWindow as its base, which brings the active flag and the client
// size), its message handlers, the asset files and the music come later.
class CScreen
{
public:
    CScreen();
    CScreen(const CScreen&) = delete;
    CScreen& operator=(const CScreen&) = delete;
    virtual ~CScreen();

    virtual void ToggleMusicPause();
    virtual void ResumeMusic();

    int IsActive() const { return active; }
    void SetActive(int on) { active = on; }
    int GetClientWidth() const { return clientWidth; }
    int GetClientHeight() const { return clientHeight; }
    int IsMinimised() const { return minimised; }

    int minimised;
    // The current scene (owned).
    CScene* scene;

protected:
    int active;
    int clientWidth;
    int clientHeight;
};
