#include "CScreen.h"

#include "CScene.h"

CScreen::CScreen() : active(1), clientWidth(0), clientHeight(0), minimised(0), scene(nullptr) {}

CScreen::~CScreen()
{
    delete scene;
}

void CScreen::ToggleMusicPause() {}

void CScreen::ResumeMusic() {}
