// Quadrille's help scene over a stand-in game: its pictures from the asset
// file, its pages by buttons and keys, and its way back.
#include "ScenesFixture.h"

#include "Quadrille/ASceneHelp.h"
#include "frontend/ASceneHelpKestrova.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CSprite.h"

using namespace quadrillescenes;

namespace
{
enum Command
{
    kAbout = 97,
    kPageB = 98,
    kPageA = 100,
    kBack = 27
};

class HelpSceneTest : public ScenesTest
{
protected:
    ASceneHelp* Open()
    {
        ASceneHelp* help = new ASceneHelp(&screen, CFix(OriginX), CFix(OriginY));
        EXPECT_EQ(0, help->LoadAssets());
        EXPECT_EQ(0, help->Enter());
        return help;
    }
    // The page shown, by its command; 0 for none.
    static int Shown(ASceneHelp* help)
    {
        int shown = 0;
        for (int page : {kAbout, kPageA, kPageB})
            if (!help->GetPage(page)->IsHidden())
                shown = shown ? -1 : page;
        return shown;
    }
    // The middle of an actor in scene pixels.
    static void Middle(CActor* actor, int* sx, int* sy)
    {
        const CRect& b = actor->GetBounds();
        *sx = (b.left + b.right) / 2 + OriginX;
        *sy = (b.top + b.bottom) / 2 + OriginY;
    }
    void ClickButton(ASceneHelp* help, int command)
    {
        int x = 0, y = 0;
        Middle(help->GetButton(command), &x, &y);
        Click(x, y);
    }
};

TEST_F(HelpSceneTest, PicturesStandWhereTheLayoutPutsThem)
{
    ASceneHelp* help = Open();
    EXPECT_EQ(SceneKindHelp, help->kind);
    ASSERT_NE(nullptr, help->pasBackground->GetImage());
    EXPECT_EQ(800, help->pasBackground->GetImage()->width);
    struct At
    {
        int command;
        int x;
        int y;
    };
    for (const At a : {At{kAbout, 88, 512}, At{kPageB, 206, 428}, At{kBack, 216, 512}, At{kPageA, 94, 428}})
    {
        SCOPED_TRACE(a.command);
        CActorButton* button = help->GetButton(a.command);
        ASSERT_NE(nullptr, button);
        ASSERT_NE(nullptr, button->GetImage()) << "no frames";
        EXPECT_EQ(2, button->GetStateCount());
        EXPECT_EQ(a.x - OriginX, button->GetBounds().left);
        EXPECT_EQ(a.y - OriginY, button->GetBounds().top);
    }
    struct Page
    {
        int command;
        int x;
        int y;
        int width;
        int height;
    };
    for (const Page p : {Page{kAbout, 261, 77, 278, 300}, Page{kPageA, 92, 120, 616, 300},
                         Page{kPageB, 92, 120, 616, 300}})
    {
        SCOPED_TRACE(p.command);
        CActorSprite* page = help->GetPage(p.command);
        ASSERT_NE(nullptr, page->GetImage());
        EXPECT_TRUE(page->IsHidden());
        const CRect& b = page->GetBounds();
        EXPECT_EQ(p.x - OriginX, b.left);
        EXPECT_EQ(p.y - OriginY, b.top);
        EXPECT_EQ(p.width, b.right - b.left);
        EXPECT_EQ(p.height, b.bottom - b.top);
    }
    EXPECT_EQ(1, help->GetPage(kAbout)->GetImage()->asTexture);
    EXPECT_EQ(0, help->GetPage(kPageA)->GetImage()->asTexture);
}

TEST_F(HelpSceneTest, PagesExcludeEachOtherAndAClickHidesTheShownPage)
{
    ASceneHelp* help = Open();
    RunFrames(30);
    EXPECT_EQ(0, Shown(help));

    // Buttons by the mouse, keys by the keyboard: each shows its page alone.
    const int order[] = {kPageA, kPageB, kAbout, kPageA, kAbout, kPageB};
    for (size_t i = 0; i < sizeof order / sizeof order[0]; ++i)
    {
        SCOPED_TRACE(order[i]);
        if (i % 2 == 0)
            ClickButton(help, order[i]);
        else
            Press(order[i]);
        EXPECT_EQ(order[i], Shown(help));
    }

    // Page B shows: a click outside it keeps it, a right click inside hides it.
    Click(60, 300);
    EXPECT_EQ(kPageB, Shown(help));
    Click(400, 300, true);
    EXPECT_EQ(0, Shown(help));
    // The about page: a left click inside it hides it.
    Press(kAbout);
    Click(300, 100);
    EXPECT_EQ(0, Shown(help));
    // A click where a hidden page would lie shows nothing.
    Click(400, 300);
    EXPECT_EQ(0, Shown(help));
    EXPECT_EQ(0, screen.endPending);
}

TEST_F(HelpSceneTest, BackFadesOutAndEndsTheSceneWithResultZero)
{
    struct Case
    {
        const char* how;
        bool mouse;
    };
    for (const Case c : {Case{"Esc", false}, Case{"the back button", true}})
    {
        SCOPED_TRACE(c.how);
        screen.endPending = 0;
        ASceneHelp* help = Open();
        RunFrames(30);
        CActorButton* back = help->GetButton(kBack);
        if (c.mouse)
        {
            ClickButton(help, kBack);
        }
        else
        {
            screen.OnKeyDown(kBack);
            EXPECT_EQ(CActorButton::StatePressed, back->GetState());
            screen.OnKeyUp(kBack);
        }
        EXPECT_EQ(CActorButton::StateUp, back->GetState());
        EXPECT_EQ(1, help->IsFadingOut());
        // No page opens while the scene leaves.
        Press(kPageA);
        EXPECT_EQ(0, Shown(help));
        ASSERT_TRUE(RunUntilEnded(help));
        EXPECT_EQ(SceneResultDone, screen.pendingResult);
        EXPECT_EQ(1, screen.resumeAfterEnd);
        delete help;
    }
}

TEST_F(HelpSceneTest, OtherKeysNeitherLeaveNorShowAPage)
{
    ASceneHelp* help = Open();
    RunFrames(30);
    for (int key : {13, 120, int('A'), 99})
        Press(key);
    EXPECT_EQ(0, Shown(help));
    EXPECT_EQ(0, help->IsFadingOut());
    RunFrames(10);
    EXPECT_EQ(0, screen.endPending);
}
// The one-page layout, as the front end's help uses it: About shows its
// page, and any other key released leaves.
TEST_F(HelpSceneTest, OnePageLayoutLeavesOnAnyOtherKey)
{
    for (int key : {120, 27, 13, int('Z')})
    {
        SCOPED_TRACE(key);
        screen.endPending = 0;
        ASceneHelpKestrova* help = new ASceneHelpKestrova(&screen, CFix(OriginX), CFix(OriginY));
        help->LoadAssets();
        RunFrames(30);
        ASSERT_NE(nullptr, help->GetPage(kAbout)->GetImage());
        Press(kAbout);
        EXPECT_FALSE(help->GetPage(kAbout)->IsHidden());
        EXPECT_EQ(0, help->IsFadingOut());
        screen.OnKeyDown(key);
        EXPECT_EQ(CActorButton::StateUp, help->GetButton(120)->GetState()) << "no key-down of its own";
        screen.OnKeyUp(key);
        ASSERT_TRUE(RunUntilEnded(help));
        delete help;
    }
}
} // namespace
