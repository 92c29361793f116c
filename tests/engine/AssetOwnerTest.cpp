#include "CAssetOwner.h"

#include <gtest/gtest.h>

// Game 6 rebuilds a scene by making the new one before the old one goes.
TEST(AssetOwnerTest, ARebuildTakesOverWhatTheOldSceneReadAndOnlyTheOwnerFrees)
{
    CAssetOwner owner;
    int oldScene = 0, newScene = 0;

    // Nothing read yet: the first scene reads for itself.
    EXPECT_EQ(owner.TakeOver(&oldScene), 0);
    owner.Claim(&oldScene);
    EXPECT_EQ(owner.TakeOver(&newScene), 0) << "claimed but not read yet";
    owner.MarkLoaded();
    EXPECT_EQ(owner.TakeOver(&oldScene), 0) << "its own tables";

    EXPECT_EQ(owner.TakeOver(&newScene), 1);
    EXPECT_TRUE(owner.IsOwner(&newScene));
    EXPECT_EQ(owner.Release(&oldScene), 0) << "the old scene leaves them to the new one";
    EXPECT_EQ(owner.Release(&newScene), 1);
    EXPECT_EQ(owner.Release(&newScene), 0) << "freed once";
    EXPECT_EQ(owner.TakeOver(&oldScene), 0) << "freed tables are not taken over";
}
