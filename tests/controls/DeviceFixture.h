#pragma once

#include "ControlsFixture.h"

#include "CSprite.h"
#include "MFontManager.h"
#include "MTexture.h"
#include "support/TestWindow.h"

namespace controlstest
{
// The scenes on the real Direct3D device of a windowed test window, with a
// manual clock. Scenes get the whole back buffer as their view.
class DeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppTimerUseManualClock(&counter, 256);
        ASSERT_EQ(device.CreateResult(), 0);
        width = device.Graphics()->GetBackBufferWidth();
        height = device.Graphics()->GetBackBufferHeight();
    }
    void TearDown() override
    {
        DeleteAllScenes();
        delete MFontManager::Get();
        AppTimerUseSystemClock();
    }

    // Texture font 0: Arial 16.
    void AddTextFont()
    {
        MFontManager* fonts = MFontManager::Create(device.Device());
        ASSERT_NE(fonts, nullptr);
        ASSERT_EQ(fonts->AddFont("Arial", 16, 0), 0);
    }

    LogScene* NewScene()
    {
        LogScene* scene = new LogScene(&screen, &log);
        const CRect full = {0, 0, width, height};
        scene->SetViewRect(&full, CScene::RedrawKeep, 0);
        return scene;
    }

    // A sprite of one colour on a texture of its own.
    static CSprite* Picture(int w, int h, D3DCOLOR colour = 0xFF808080)
    {
        CSprite* sprite = new CSprite();
        MTexture* texture = new MTexture(w, h);
        texture->Fill32(colour);
        sprite->texture = texture;
        sprite->width = w;
        sprite->height = h;
        return sprite;
    }

    // Draws the scene stack into the back buffer and reads it back.
    BackBufferPixels Shot(CScene* scene)
    {
        BackBufferPixels shot;
        if (device.Graphics()->BeginFrame() != 0)
            return shot;
        scene->Draw();
        shot = ReadBackBuffer(device.Device());
        device.Graphics()->EndFrame();
        return shot;
    }

    long long counter = 1000;
    TestDevice device;
    CScreen screen;
    std::vector<std::string> log;
    int width = 0;
    int height = 0;
};
} // namespace controlstest
