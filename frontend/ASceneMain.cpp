/*
 * Runs the main menu, from its one-time title intro to the choice of a game, a child scene or
 * quitting. LoadAssets must come before Enter, because the actors that Enter builds are given the
 * loaded pictures. Buttons and tiles carry the same codes as the keys. A choice of game, help or
 * options only starts a fade-out; Tick waits for the fade to finish, then opens the requested
 * child or ends the scene. The intro flag belongs to the file, not the object, so a menu made
 * later in the same run skips the title.
 */
#include "ASceneMain.h"

#include "DeleteAndClear.h"
#include "PictureButtons.h"
#include "AGameTable.h"
#include "ASceneHelpKestrova.h"
#include "ASceneOptionsKestrova.h"
#include "AScreenKestrova.h"
#include "CActorAnim.h"
#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CActorSprite.h"
#include "CFileMM.h"
#include "COptions.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "MGraphics.h"
#include "MMatrix.h"
#include "MResult.h"
#include "MSound.h"
#include "Trace.h"

#include <new>

namespace
{
int introPlayed = 0;

// One game's tile: its click area, then the place and frame the selection picture takes when the
// game is chosen.
struct Tile
{
    CRect rect;
    int selectX;
    int selectY;
    int frame;
};

// Game 1..6 in order; the command of tile i is 'A' + i.
const Tile kTiles[ASceneMain::TileCount] = {
    {{78, 94, 268, 280}, 76, 126, 0},   {{303, 94, 493, 280}, 304, 128, 1},
    {{534, 94, 724, 280}, 540, 132, 0}, {{78, 318, 268, 508}, 76, 364, 1},
    {{310, 318, 494, 508}, 308, 363, 0}, {{534, 318, 724, 508}, 535, 362, 1},
};

const int kKeyEsc = 27;
const int kKeyOptions = 79;
const int kKeyHelp = 112;
const int kKeyFirstTile = 65;

void PlayOnce(BSound* sound)
{
    // A sound that did not load stays silent.
    if (sound)
        sound->Play(0);
}

} // namespace

int ASceneMain::HasIntroPlayed()
{
    return introPlayed;
}

void ASceneMain::SetIntroPlayed(int played)
{
    introPlayed = played;
}

ASceneMain::ASceneMain(CScreen* owner, CFix ox, CFix oy, int mode, int onTop)
    : CScene(owner, ox, oy, mode, onTop, 0, 1)
{
    // LoadAssets begins by freeing, so these must be null before its first call or it would delete
    // garbage.
    pBackgroundImage = pTitleImage = nullptr;
    pSelectFrames = pHelpFrames = pOptionsFrames = pExitFrames = nullptr;
    pIntroSound = pSelectSound = nullptr;
    InitMenu();
}

ASceneMain::~ASceneMain()
{
    FreeAssets();
}

void ASceneMain::InitMenu()
{
    helpRequested = optionsRequested = 0;
    pasBackground = pasTitle = nullptr;
    paaSelect = nullptr;
    pButtonHelp = pButtonOptions = pButtonExit = nullptr;
    for (CActorHotspot*& tile : pTile)
        tile = nullptr;
    pSceneHelp = pSceneOptions = nullptr;
    kind = SceneKindMainMenu;
    canSuspend = 0;
    // While this is above 0 the menu takes no choices; a menu made after the intro starts at 0.
    introDelay = introPlayed ? 0 : IntroTicks;
}

int ASceneMain::LoadAssets()
{
    // Lets the assets be loaded again without leaking the earlier set.
    FreeAssets();
    FadeIn();
    CFileMM* file = screen ? screen->assetFiles[0] : nullptr;
    if (!file)
        return MResultSceneSounds;
    // A sound that fails is reported at the end but does not stop the loading, so the pictures are
    // still read.
    int result = 0;

    // One seek serves the four loads below, so their order has to match the file's.
    file->SeekEntry(3);
    pBackgroundImage = LoadSprite(file, 1);
    pTitleImage = LoadSprite(file, 1);
    pSelectFrames = LoadSpriteArray(file, 1);
    if (LoadSound(&pIntroSound, file) != 0)
        result = MResultSceneSounds;

    file->SeekEntry(29);
    if (LoadSound(&pSelectSound, file) != 0)
        result = MResultSceneSounds;

    file->SeekEntry(5);
    pHelpFrames = LoadSpriteArray(file, 1);
    pOptionsFrames = LoadSpriteArray(file, 1);
    pExitFrames = LoadSpriteArray(file, 1);
    return result;
}

int ASceneMain::FreeAssets()
{
    // Clearing each pointer as well lets LoadAssets, the destructor or a repeated call come here
    // again.
    DeleteAndClear(pBackgroundImage);
    DeleteAndClear(pTitleImage);
    DeleteAndClear(pSelectFrames);
    DeleteAndClear(pIntroSound);
    DeleteAndClear(pSelectSound);
    DeleteAndClear(pHelpFrames);
    DeleteAndClear(pOptionsFrames);
    DeleteAndClear(pExitFrames);
    return 0;
}

int ASceneMain::Enter()
{
    if (MGraphics* graphics = MGraphics::Instance())
    {
        MMatrix identity;
        graphics->SetTransform(D3DTS_VIEW, identity.SetIdentity());
    }
    BuildMenu();
    if (pIntroSound)
        pIntroSound->SetVolume(0.8f);
    if (screen)
    {
        screen->StopMusic();
        if (CFileMM* file = screen->assetFiles[0])
        {
            file->SeekEntry(7);
            screen->LoadMusic(file);
        }
        const COptions* options = GetAppOptions();
        const int music = options ? options->Music : 100;
        // Scales the option's percentage: 50 gives 0.5, and 0 or less gives silence. Without
        // options, 100 gives full volume.
        screen->SetMusicVolume(music > 0 ? music * 0.01f : 0.0f);
    }
    return 0;
}

void ASceneMain::BuildMenu()
{
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), pBackgroundImage, 0);
    Trace("Size of pasBackground object = %d.\n", static_cast<int>(sizeof(CActorSprite)));
    pasTitle = new CActorSprite(this, CFix(271), CFix(118), CFix(100), pTitleImage, 0);
    pasTitle->Hide();
    const CAnimParams params = {0, 0, 3.0f};
    paaSelect = new CActorAnim(this, CFix(66), CFix(138), CFix(1000), pSelectFrames, &params, 0, 0);
    // The picture does not animate by itself; OnKeyDown sets its frame for the chosen tile.
    paaSelect->stopped = 1;
    paaSelect->Hide();
    if (screen)
        screen->StopMusic();

    // Tick does no menu work while this is 0, so it never meets a half-built menu.
    ready = 0;
    pButtonHelp = MakePushButton(this, 237, 525, 100, kKeyHelp, pHelpFrames, kCaptionYellow, 12);
    pButtonOptions = MakePushButton(this, 337, 526, 100, kKeyOptions, pOptionsFrames, kCaptionYellow, 12);
    pButtonExit = MakePushButton(this, 441, 525, 100, kKeyEsc, pExitFrames, kCaptionYellow, 12);
    for (int i = 0; i < TileCount; ++i)
    {
        const CRect& r = kTiles[i].rect;
        pTile[i] = new CActorHotspot(this, r.left, r.top, r.right, r.bottom, CFix(200), kKeyFirstTile + i);
    }
    ready = 1;
}

int ASceneMain::IsIdle()
{
    // A finished fade-out still counts as busy, so a second choice cannot slip in before Tick acts
    // on the first.
    return !IsFadingOut() && !IsFadeOutDone() && introDelay <= 0;
}

void ASceneMain::RequestHelp()
{
    if (screen)
        screen->StopMusic();
    FadeOut(1, 0);
    // Tells Tick what the fade is for; with no request set, a finished fade ends the menu.
    helpRequested = 1;
}

void ASceneMain::RequestOptions()
{
    if (screen)
        screen->StopMusic();
    FadeOut(1, 0);
    optionsRequested = 1;
}

void ASceneMain::Tick()
{
    CScene::Tick();
    if (!ready)
        return;

    // This stands before the block that shows the title, so the countdown begins on the tick after
    // the title appears.
    if (pasTitle && !pasTitle->IsHidden() && IsFadeInDone() && introDelay > 0)
    {
        introDelay -= sceneDt;
        // The step can carry the delay past zero, hence the test for 0 or less.
        if (introDelay <= 0)
        {
            Resume();
            pasTitle->Hide();
            if (screen)
                screen->PlayMusic(1);
        }
    }

    if (!introPlayed && IsFadeInDone())
    {
        if (pasTitle)
            pasTitle->Show();
        PlayOnce(pIntroSound);
        // Set at once, so the title and its sound start on one tick only.
        introPlayed = 1;
    }

    if (helpRequested && IsFadeOutDone())
    {
        // Cleared first, because the fade still reads as done on later ticks and would open
        // another help page each time.
        helpRequested = 0;
        pSceneHelp = new (std::nothrow) ASceneHelpKestrova(screen, originX, originY);
        if (pSceneHelp)
        {
            pSceneHelp->LoadAssets();
            pSceneHelp->Enter();
            // Makes OnKeyUp ignore Esc and the help key for the menu while help is up.
            overlay1Shown = 1;
        }
    }
    else if (optionsRequested && IsFadeOutDone())
    {
        optionsRequested = 0;
        pSceneOptions = new (std::nothrow) ASceneOptionsKestrova(screen, originX, originY);
        if (pSceneOptions)
        {
            pSceneOptions->LoadAssets();
            pSceneOptions->Enter();
        }
    }
    else if (IsFadeOutDone() && GetTop() == this)
    {
        // A child scene's fade-out is not the menu's.
        if (screen)
            screen->EndScene(this, SceneResultDone, 1);
    }
}

int ASceneMain::OnKeyDown(int key)
{
    switch (key)
    {
    case kKeyEsc:
        // Pressing only shows the button down; the action waits for OnKeyUp.
        if (pButtonExit && IsIdle())
            pButtonExit->SetState(CActorButton::StatePressed);
        return 0;
    case kKeyOptions:
        if (pButtonOptions && IsIdle())
            pButtonOptions->SetState(CActorButton::StatePressed);
        return 0;
    case kKeyHelp:
        if (pButtonHelp && IsIdle())
            pButtonHelp->SetState(CActorButton::StatePressed);
        return 0;
    default:
        break;
    }

    if (key >= kKeyFirstTile && key < kKeyFirstTile + TileCount)
    {
        // Key 68 gives 68 - 65 + 1 = game 4, whose tile is kTiles[3].
        const int game = key - kKeyFirstTile + 1;
        if (IsFadingOut() || IsFadeOutDone() || introDelay > 0)
            return 1;
        // A game that is not built yet: the tile does nothing.
        if (!AGameTable::IsPlayable(game))
            return 1;
        // With any other kind of screen the cast gives null and the choice is not recorded, though
        // the fade still runs.
        if (AScreenKestrova* host = dynamic_cast<AScreenKestrova*>(screen))
            host->SetGameTitle(game);
        const Tile& tile = kTiles[game - 1];
        if (paaSelect)
        {
            paaSelect->MoveToXY(CFix(tile.selectX), CFix(tile.selectY));
            paaSelect->SetFrame(tile.frame);
            paaSelect->Show();
        }
        PlayOnce(pSelectSound);
        // No request flag is set, so once this fade is done Tick ends the scene with
        // SceneResultDone.
        FadeOut(1, 0);
        return 0;
    }
    return 1;
}

int ASceneMain::OnKeyUp(int key)
{
    switch (key)
    {
    case kKeyEsc:
        if (!overlay1Shown && IsIdle())
        {
            if (pButtonExit)
                pButtonExit->SetState(CActorButton::StateUp);
            // Quitting does not wait for a fade: the scene ends here, with SceneResultQuit where a
            // chosen game gives SceneResultDone.
            if (screen)
                screen->EndScene(this, SceneResultQuit, 1);
            return 0;
        }
        break;
    case kKeyOptions:
        if (IsIdle())
        {
            // Released here too, so the menu does not come back with it pressed.
            if (pButtonOptions)
                pButtonOptions->SetState(CActorButton::StateUp);
            RequestOptions();
            return 1;
        }
        break;
    case kKeyHelp:
        if (!overlay1Shown && IsIdle())
        {
            if (pButtonHelp)
                pButtonHelp->SetState(CActorButton::StateUp);
            RequestHelp();
            return 1;
        }
        break;
    default:
        break;
    }
    // Menu keys refused above, for instance during the intro, also end up with the base class.
    return CScene::OnKeyUp(key);
}
