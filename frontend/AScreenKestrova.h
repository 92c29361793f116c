#pragma once

#include "AGameTable.h"
#include "CScreen.h"

// The program's window and scene host: opens the asset and data files,
// makes the main menu, and at each idle call first carries out a pending
// scene end (the switch between the menu, the games and the scenes pushed
// above them) before it lets a frame run.
class AScreenKestrova : public CScreen
{
public:
    AScreenKestrova();
    // Ends every scene above the current one, then the CScreen part.
    ~AScreenKestrova() override;

    // Opens "kestrovaassets.mm" and "kestrovadata00.mm" and makes the menu:
    // 0, 6 when the asset file is not opened, or the data file's code.
    int OpenFirstScene() override;
    int EnterFirstScene() override;
    // The options' Music / SFX value is -1.
    int IsMusicOff() override;
    int IsSfxOff() override;
    int OnIdle() override;
    // The close box; carried out at once when the window is inactive (the
    // message loop runs no idle call then).
    int OnClose() override;
    // Ends every scene above the current one, then the current scene and the
    // music, and posts the quit message.
    void Close() override;

    // Carries out a pending end; 1 when one was handled and no frame runs.
    int CarryOutEnd();
    // Builds game 6 again in the variant UseRingMode selects.
    void RebuildGame();
    void ClearGameTitle();
    void SetGameTitle(int game) { gameTitle = game; }
    int GetGameTitle() const { return gameTitle; }
    int HasMadeFirstScene() const { return firstSceneMade; }
    // Tests that build their own scenes say so here.
    void SetFirstSceneMade(int made) { firstSceneMade = made; }

private:
    // Frees and deletes one scene (the current one included).
    void DeleteScene(CScene* ended);
    void DeleteScenesAboveCurrent();
    // Makes a scene the current one and lets it load and enter.
    void MakeCurrent(CScene* made);
    void SwitchToGame();
    void ReturnToMenu();
    // Back to the menu after a tile whose game cannot be made.
    void KeepMenu();

    int gameTitle;
    int firstSceneMade;
};
