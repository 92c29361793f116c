#pragma once

#include "support/MediaManagers.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

// The devices the asset loaders need: pictures the graphics device, sounds
// DirectSound, music DirectMusic (when it is there, as the program uses it).
class DamageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(device.CreateResult(), 0);
        ASSERT_EQ(StartMediaManagers(device.Window().Handle()), S_OK);
    }
    void TearDown() override { StopMediaManagers(); }

    TestDevice device;
};
