#pragma once

#include "CScene.h"

class BSound;
class CActorAnim;
class CActorButton;
class CActorHotspot;
class CActorSprite;
class CSprite;
class CSpriteArray;

// The main menu: a background with six game tiles, the Help, Options and
// Exit buttons, the menu music, and on the first menu of the run an intro
// (title picture and sound). A chosen tile records the game on the screen
// and fades out; the menu then ends itself and the screen builds the game.
class ASceneMain : public CScene
{
public:
    enum
    {
        IntroTicks = 640,
        TileCount = 6
    };

    ASceneMain(CScreen* screen, CFix originX, CFix originY, int redrawMode, int onTop);
    ~ASceneMain() override;

    // Starts the fade-in and reads entries 3, 29 and 5: 0, or 68 when a
    // sound cannot be read.
    int LoadAssets() override;
    // Builds the actors and loads the menu music (entry 7); the music does
    // not start here.
    int Enter() override;
    int FreeAssets() override;
    void Tick() override;
    int OnKeyDown(int key) override;
    int OnKeyUp(int key) override;

    void InitMenu();
    void BuildMenu();
    void RequestHelp();
    void RequestOptions();
    // No fade-out running or finished and the intro over.
    int IsIdle();

    // Whether the intro has played in this run (tests start a run over).
    static int HasIntroPlayed();
    static void SetIntroPlayed(int played);

    int helpRequested;
    int optionsRequested;
    int introDelay;
    CActorSprite* pasBackground;
    CActorSprite* pasTitle;
    CActorAnim* paaSelect;
    CActorButton* pButtonHelp;
    CActorButton* pButtonOptions;
    CActorButton* pButtonExit;
    CActorHotspot* pTile[TileCount];
    CScene* pSceneHelp;
    CScene* pSceneOptions;

    CSprite* pBackgroundImage;
    CSprite* pTitleImage;
    CSpriteArray* pSelectFrames;
    BSound* pIntroSound;
    BSound* pSelectSound;
    CSpriteArray* pHelpFrames;
    CSpriteArray* pOptionsFrames;
    CSpriteArray* pExitFrames;
};
