#pragma once

#include "CScene.h"

class CActorButton;
class CActorSprite;
class CSprite;
class CSpriteArray;

// The front end's help page with its about page; opened by the main menu.
class ASceneHelpKestrova : public CScene
{
public:
    ASceneHelpKestrova(CScreen* screen, CFix originX, CFix originY);
    ~ASceneHelpKestrova() override;

    // Starts the fade-in, reads entries 1, 2 and 4 and builds the scene.
    int LoadAssets() override;
    int Enter() override;
    int FreeAssets() override;
    void OnLeftDown(short px, short py) override;
    void OnRightDown(short px, short py) override;
    // 97 shows the about page; any other key leaves. Always 1.
    int OnKeyUp(int key) override;
    void Tick() override;

    void BuildHelp();
    void HideAboutOnClick(int x, int y);

    CActorSprite* pasHelp;
    CActorButton* pButtonAbout;
    CActorButton* pButtonReturn;
    CActorSprite* pasAbout;

    CSprite* pHelpImage;
    CSpriteArray* pAboutFrames;
    CSpriteArray* pReturnFrames;
    CSprite* pAboutImage;
};
