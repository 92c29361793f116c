// The whole program in the test process on a device that is lost on cue:
// the frames skipped while it is lost, the reset, the picture and the
// resources after it, resets that fail, and a window-mode change made in
// the options while games are played.
#include "CFrameSkip.h"
#include "LossyDevice.h"
#include "ResourceTally.h"

#include "CActorHotspot.h"
#include "COptions.h"
#include "CScene.h"
#include "MFontManager.h"
#include "MGraphics.h"
#include "MTextFont.h"
#include "Quadrille/AGameQuadrille.h"
#include "Quadrille/AScoreCell.h"
#include "Quadrille/AStatusQuadrille.h"
#include "Quadrille/QuadrilleRules.h"
#include "frontend/ASceneMain.h"
#include "frontend/ASceneOptionsKestrova.h"
#include "support/program/ProgramFixture.h"

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
bool IsQuadrille(CScene* scene)
{
    return dynamic_cast<AGameQuadrille*>(scene) != nullptr;
}

// The program on a LossyDevice, Quadrille's key as the game key.
class DeviceLoss : public programtest::ProgramFixture
{
protected:
    DeviceLoss() : ProgramFixture("Quadrille") {}

    void SetUp() override
    {
        MGraphics::SetDeviceWrapHook(&LossyDevice::Wrap);
        ProgramFixture::SetUp();
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        MGraphics::SetDeviceWrapHook(nullptr);
        // The program lets every resource go when it ends.
        EXPECT_EQ(0, ResourceTally::Live(ResourceTally::Texture)) << "textures left alive at the end";
        EXPECT_EQ(0, ResourceTally::Live(ResourceTally::VertexBuffer)) << "vertex buffers left alive at the end";
        EXPECT_EQ(0, ResourceTally::LiveInDefaultPool());
    }

    // The program at its menu, past the fade-in.
    void StartMenu()
    {
        ASSERT_EQ(1, app->Init()) << LastMessageBox();
        ASSERT_NE(nullptr, LossyDevice::Current()) << "the program's device is not the stand-in";
        ASSERT_TRUE(RunUntil([&] { return Menu() && Menu()->IsFadeInDone(); }, 100)) << "the menu did not open";
    }
    ASceneMain* Menu() const { return dynamic_cast<ASceneMain*>(Scene()); }
    AGameQuadrille* Game() const { return dynamic_cast<AGameQuadrille*>(Scene()); }
    LossyDevice* Device() const { return LossyDevice::Current(); }

    // Quadrille from the menu, past its intro.
    void EnterQuadrille()
    {
        Key('A');
        ASSERT_TRUE(RunUntil([&] { return IsQuadrille(Scene()); }, 300)) << "Quadrille did not start";
        ASSERT_TRUE(RunUntil([&] {
            AGameQuadrille* game = Game();
            return game && !game->intro && game->pRoll && !game->pRoll->IsHidden() && game->IsFadeInDone();
        })) << "the intro did not end";
    }
    void RollAndLand()
    {
        Key(VK_RETURN);
        ASSERT_TRUE(RunUntil([&] {
            AGameQuadrille* game = Game();
            return game->IsCurrentRowLanded() && !game->IsCurrentRowRolling() && !game->IsCurrentRowFalling();
        })) << "the row did not come to rest";
    }
    // Rolls the row and scores it into the cell; the phase moves on.
    void RollAndScore(int cellId)
    {
        RollAndLand();
        AGameQuadrille* game = Game();
        const int phase = game->phase;
        AScoreCell* cell = game->GetStatus()->GetCell(cellId);
        ASSERT_NE(nullptr, cell);
        const CRect& b = cell->pHotspot->GetBounds();
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        EXPECT_EQ(phase + 1, game->phase) << "cell " << cellId;
        EXPECT_TRUE(cell->IsFilled()) << "cell " << cellId;
    }

    // The picture of one frame with the clock standing still; a still frame
    // is not drawn again unless the window asks for it, as it does here.
    std::vector<DWORD> Picture()
    {
        Device()->ForgetCapture();
        Device()->CaptureNextPresent();
        CFrameSkip::ForceRedraw();
        Frame(0);
        EXPECT_TRUE(Device()->HasCapture()) << "the frame was not presented";
        return Device()->Captured();
    }
    // How many pixels of two pictures differ, and where the first is.
    static std::string Difference(const std::vector<DWORD>& a, const std::vector<DWORD>& b, UINT width)
    {
        if (a.size() != b.size())
            return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
        size_t count = 0, first = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && count++ == 0)
                first = i;
        if (!count)
            return "";
        return std::to_string(count) + " pixels, the first at (" + std::to_string(first % width) + ", " +
               std::to_string(first / width) + ")";
    }

    // Distinct colours of a picture: a frame of the clear colour alone has one.
    static size_t Colours(const std::vector<DWORD>& picture)
    {
        return std::set<DWORD>(picture.begin(), picture.end()).size();
    }

    // Frames until the device is reset and a frame presented again; the
    // number of frames that presented nothing.
    int FramesUntilPresented(int maxFrames = 50)
    {
        int skipped = 0;
        for (int presents = Device()->Presents(); skipped < maxFrames; ++skipped)
        {
            Frame(0);
            if (Device()->Presents() != presents)
                break;
        }
        return skipped;
    }

    // Every texture font draws: a frame of the device with one string each.
    int FontsThatDraw()
    {
        MGraphics* graphics = MGraphics::Instance();
        MFontManager* fonts = MFontManager::Get();
        if (!graphics || !fonts || graphics->BeginFrame() != 0)
            return -1;
        int drawn = 0;
        for (int i = 0; i < 3; ++i)
            if (MTextFont* font = fonts->GetFont(i))
                drawn += font->DrawString(10.0f, 10.0f + 30.0f * i, 0.5f, 0xFFFFFFFF, "Kestrova", 0) == S_OK;
        graphics->EndFrame();
        return drawn;
    }
};

// ---- a loss and its reset, in the scenes that draw the program's pictures ----------

struct LossCase
{
    const char* name;
    // Where the program is when the device goes.
    void (*setUp)(DeviceLoss&);
    int lostTests;
    int refusedResets;
    // The loss starts at a Present instead of a cooperative-level test.
    bool atPresent;
};

void PrintTo(const LossCase& c, std::ostream* out)
{
    *out << c.name;
}

class DeviceLossCases : public DeviceLoss, public ::testing::WithParamInterface<LossCase>
{
public:
    static void AtMenu(DeviceLoss&) {}
    static void InQuadrille(DeviceLoss& t) { static_cast<DeviceLossCases&>(t).PlayARow(); }
    void PlayARow()
    {
        ASSERT_NO_FATAL_FAILURE(EnterQuadrille());
        RollAndScore(QuadrilleRules::CellSixes);
        RollAndLand();
    }
};

TEST_P(DeviceLossCases, TheResetBringsBackTheSamePictureAndEveryResource)
{
    const LossCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartMenu());
    ASSERT_NO_FATAL_FAILURE(c.setUp(*this));
    for (int i = 0; i < 5; ++i)
        Frame(0);
    const std::vector<DWORD> before = Picture();
    ASSERT_GT(Colours(before), 16u) << "the scene drew no pictures";
    ASSERT_EQ("", Difference(before, Picture(), Device()->CapturedWidth())) << "the picture is not still";
    const int textures = ResourceTally::Live(ResourceTally::Texture);
    const int madeTextures = ResourceTally::Made(ResourceTally::Texture);
    const int buffers = ResourceTally::Live(ResourceTally::VertexBuffer);
    EXPECT_EQ(3, buffers) << "one vertex buffer for each texture font";
    // Text is the last thing drawn before the loss: its buffer is bound.
    EXPECT_EQ(3, FontsThatDraw());
    CScene* scene = Scene();

    if (c.atPresent)
    {
        Device()->LoseAtPresent(c.lostTests, c.refusedResets);
        // A still frame presents nothing: this one is asked for.
        CFrameSkip::ForceRedraw();
        Frame(0);
        EXPECT_TRUE(Device()->IsLost());
    }
    else
    {
        Device()->Lose(c.lostTests, c.refusedResets);
    }
    const int skipped = FramesUntilPresented();
    // Each lost test and each refused reset costs a frame; then the reset.
    EXPECT_EQ(c.lostTests + c.refusedResets, skipped);
    EXPECT_EQ(c.refusedResets + 1, Device()->ResetCalls());
    EXPECT_EQ(1, Device()->ResetsPassed());
    EXPECT_EQ(0, Device()->BoundAtLastReset()) << "a default-pool buffer was still bound at the reset";
    EXPECT_EQ("", LastMessageBox()) << "a lost device costs frames, not a message";
    EXPECT_EQ(scene, Scene());

    const std::vector<DWORD> after = Picture();
    EXPECT_EQ("", Difference(before, after, Device()->CapturedWidth())) << "the picture changed with the reset";
    EXPECT_EQ(textures, ResourceTally::Live(ResourceTally::Texture)) << "textures leaked or lost";
    EXPECT_EQ(madeTextures, ResourceTally::Made(ResourceTally::Texture)) << "managed textures are never made again";
    EXPECT_EQ(buffers, ResourceTally::Live(ResourceTally::VertexBuffer));
    EXPECT_EQ(3, FontsThatDraw()) << "the texture fonts did not come back";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DeviceLossCases,
    ::testing::Values(LossCase{"MenuLostThreeFrames", &DeviceLossCases::AtMenu, 3, 0, false},
                      LossCase{"MenuNotResetAtOnce", &DeviceLossCases::AtMenu, 0, 0, false},
                      LossCase{"QuadrilleLostThreeFrames", &DeviceLossCases::InQuadrille, 3, 0, false},
                      LossCase{"QuadrilleTwoResetsRefused", &DeviceLossCases::InQuadrille, 1, 2, false},
                      LossCase{"QuadrilleLostAtPresent", &DeviceLossCases::InQuadrille, 2, 1, true}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

// ---- the game goes on ---------------------------------------------------------------

TEST_F(DeviceLoss, TheGameGoesOnWhileTheDeviceIsLostAndAfterItComesBack)
{
    ASSERT_NO_FATAL_FAILURE(StartMenu());
    ASSERT_NO_FATAL_FAILURE(EnterQuadrille());
    RollAndScore(QuadrilleRules::CellSixes);
    AGameQuadrille* game = Game();

    // While it is lost, nothing is drawn, yet time and the commands go on.
    Device()->Lose(1000, 0);
    const int presents = Device()->Presents();
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return game->IsCurrentRowLanded() && !game->IsCurrentRowRolling(); }))
        << "the roll did not land while nothing was drawn";
    EXPECT_EQ(1, game->GetRollCount());
    EXPECT_EQ(presents, Device()->Presents());
    EXPECT_EQ(0, Device()->ResetCalls());

    // Back: the reset, and the row can be scored.
    Device()->Lose(0, 0);
    EXPECT_EQ(0, FramesUntilPresented());
    EXPECT_EQ(1, Device()->ResetsPassed());
    const int second = QuadrilleRules::CellFives;
    AScoreCell* cell = game->GetStatus()->GetCell(second);
    ASSERT_NE(nullptr, cell);
    const CRect& b = cell->pHotspot->GetBounds();
    Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    EXPECT_TRUE(cell->IsFilled());
    EXPECT_EQ(2, game->phase);
    EXPECT_EQ(1, ReadDword("GamesStartedAll"));
}

TEST_F(DeviceLoss, ADeviceThatNeverComesBackCostsFramesButNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(StartMenu());
    ASSERT_NO_FATAL_FAILURE(EnterQuadrille());
    AGameQuadrille* game = Game();
    Device()->RefuseEveryReset();
    Device()->Lose(2, 0);
    const int presents = Device()->Presents();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(presents, Device()->Presents());
    EXPECT_EQ(28, Device()->ResetCalls()) << "a failed reset is tried again at every frame";
    EXPECT_EQ(-1, FontsThatDraw()) << "no frame begins on a device that is not reset";
    EXPECT_EQ("", LastMessageBox());

    // The program still answers: a roll, then the way out to the menu.
    RollAndLand();
    EXPECT_EQ(1, game->GetRollCount());
    Key(VK_ESCAPE);
    ASSERT_NE(nullptr, game->pSceneQuitConfirm);
    Key('Y');
    ASSERT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 300)) << "the game did not go back to the menu";
    EXPECT_EQ(presents, Device()->Presents());
}

// ---- the window mode chosen in the options ----------------------------------------

TEST_F(DeviceLoss, AWindowModeChosenInTheOptionsWaitsForTheNextStartAndGamesPlayOn)
{
    ASSERT_NO_FATAL_FAILURE(StartMenu());
    IDirect3DDevice9* device = MGraphics::Instance()->GetDevice();
    const int cases[] = {1, 0};
    for (int fullscreen : cases)
    {
        SCOPED_TRACE(fullscreen ? "to full screen" : "to windowed");
        // A game played partly, then left for the menu.
        ASSERT_NO_FATAL_FAILURE(EnterQuadrille());
        RollAndScore(QuadrilleRules::CellSixes);
        Key(VK_ESCAPE);
        Key('Y');
        ASSERT_TRUE(RunUntil([&] { return Menu() && Menu()->IsFadeInDone(); }, 300)) << "no menu";

        Key('O');
        ASSERT_TRUE(RunUntil([&] { return dynamic_cast<ASceneOptionsKestrova*>(CScene::GetTop()) != nullptr; }, 300))
            << "the options did not open";
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->IsFadeInDone() != 0; }));
        Key(fullscreen ? VK_F9 : VK_F10);
        Key(VK_RETURN);
        ASSERT_TRUE(RunUntil([&] { return Menu() && Menu()->IsFadeInDone() && CScene::GetTop() == Menu(); }, 300))
            << "the options did not close";
        EXPECT_EQ(fullscreen, ReadDword("Fullscreen", "Kestrova"));

        // The run keeps its window, device and origin.
        EXPECT_EQ(0, COptions::IsRunFullscreen());
        EXPECT_EQ(0, MGraphics::Instance()->IsFullScreen());
        EXPECT_EQ(device, MGraphics::Instance()->GetDevice());
        EXPECT_EQ(0, Device()->ResetCalls());
        CFix ox, oy;
        Screen()->GetSceneOriginX(&ox);
        Screen()->GetSceneOriginY(&oy);
        EXPECT_EQ(CFix(3).raw, ox.raw);
        EXPECT_EQ(CFix(13).raw, oy.raw);

        // A new game plays in it.
        ASSERT_NO_FATAL_FAILURE(EnterQuadrille());
        RollAndScore(QuadrilleRules::CellSixes);
        RollAndScore(QuadrilleRules::CellFives);
        EXPECT_EQ(2, Game()->phase);
        Key(VK_ESCAPE);
        Key('Y');
        ASSERT_TRUE(RunUntil([&] { return Menu() && Menu()->IsFadeInDone(); }, 300)) << "no menu";
    }
    EXPECT_EQ("", LastMessageBox());
}
} // namespace
