#include "CScreen.h"

#include "CScene.h"

CScreen::CScreen() : minimised(0), scene(nullptr), active(1), clientWidth(0), clientHeight(0) {}

CScreen::~CScreen()
{
    delete scene;
}

void CScreen::ToggleMusicPause() {}

void CScreen::ResumeMusic() {}
