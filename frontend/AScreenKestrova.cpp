/*
 * Holds the current scene and carries out the moves between menu, games and the scenes opened
 * above them. An ending scene waits in pendingScene with endPending set until OnIdle calls
 * CarryOutEnd, which picks the path by result and scene kind. The game number set by the menu
 * selects the row of AGameTable used for the switch. Window title, application key and options
 * change together with the game, and change back on return to the menu.
 */
#include "AScreenKestrova.h"

#include "ASceneMain.h"
#include "AssetFiles.h"
#include "CFileMM.h"
#include "CGame.h"
#include "COptions.h"
#include "CScene.h"
#include "MApplication.h"
#include "Trace.h"

#include <new>

namespace
{
const char* const kAssetFileName = "kestrovaassets.mm";
const char* const kDataFileName = "kestrovadata00.mm";
enum
{
    AssetSlot = 0,
    DataSlot = 1
};

// When there is an application, callers switch its key first, so Load runs under the key of the
// title being entered. The result can be null, and SwitchToGame then uses 1 for UseRingMode.
COptions* ReloadOptions(MApplication* app)
{
    if (!app)
        return nullptr;
    app->ResetOptions();
    COptions* options = app->GetOptions();
    if (options)
        options->Load();
    return options;
}
} // namespace

AScreenKestrova::AScreenKestrova() : gameTitle(0), firstSceneMade(0)
{
    title = "Kestrova";
    ClearGameTitle();
}

AScreenKestrova::~AScreenKestrova()
{
    DeleteScenesAboveCurrent();
}

void AScreenKestrova::ClearGameTitle()
{
    gameTitle = GameTitleNone;
}

int AScreenKestrova::OpenFirstScene()
{
    HWND window = GetHandle();
    assetFiles[AssetSlot] = new (std::nothrow) CFileMM();
    // A failure of this file is reported as 6 whatever the cause, while the data file's own code
    // is passed on.
    if (OpenAssetFile(assetFiles[AssetSlot], kAssetFileName, window, ".") != 0)
        return 6;
    assetFiles[DataSlot] = new (std::nothrow) CFileMM();
    const int data = OpenAssetFile(assetFiles[DataSlot], kDataFileName, window, ".");
    if (data != 0)
        return data;

    CFix ox, oy;
    GetSceneOriginX(&ox);
    GetSceneOriginY(&oy);
    scene = new (std::nothrow) ASceneMain(this, ox, oy, 0, 1);
    Trace("Size of pScene object = %d.\n", static_cast<int>(sizeof(ASceneMain)));
    // From here on the application's GetOptions picks the options class by the game title.
    firstSceneMade = 1;
    if (scene)
        scene->LoadAssets();
    SetupCursor();
    return 0;
}

// Needs OpenFirstScene to have run, since that makes the scene and loads the pictures its actors
// use.
int AScreenKestrova::EnterFirstScene()
{
    if (scene)
        scene->Enter();
    return 0;
}

// The screen's music operations ask these, so they answer from the options
// as the engine's screen does; answering "off" would silence every run.
int AScreenKestrova::IsMusicOff()
{
    return CScreen::IsMusicOff();
}

int AScreenKestrova::IsSfxOff()
{
    return CScreen::IsSfxOff();
}

int AScreenKestrova::OnIdle()
{
    // A carried-out end takes up this whole idle call. When CarryOutEnd returns 0, the normal idle
    // work still follows.
    if (endPending && pendingScene && CarryOutEnd())
        return 0;
    return CScreen::OnIdle();
}

int AScreenKestrova::OnClose()
{
    CScreen::OnClose();
    // With the window inactive or minimised, one idle call is made here, so an end that is already
    // pending is carried out now.
    if (!IsActive() || IsMinimised())
        OnIdle();
    return 0;
}

void AScreenKestrova::Close()
{
    DeleteScenesAboveCurrent();
    CScreen::Close();
}

void AScreenKestrova::DeleteScene(CScene* ended)
{
    if (!ended)
        return;
    // Both members that may name the scene are cleared before the delete, so neither is left
    // pointing at it.
    if (ended == scene)
        scene = nullptr;
    if (ended == pendingScene)
        pendingScene = nullptr;
    ended->FreeAssets();
    delete ended;
}

void AScreenKestrova::DeleteScenesAboveCurrent()
{
    // Top first, so no scene is ever left above one that is gone.
    while (CScene* top = CScene::GetTop())
    {
        if (top == scene)
            break;
        // Follows the below links to learn whether top lies above the current scene. With two
        // scenes above it, the upper goes first, then the lower, and the loop stops at the current
        // one. Without a current scene the walk ends at null and every scene is deleted.
        CScene* walk = top;
        while (walk && walk != scene)
            walk = walk->below;
        // Not above the current scene: not this screen's to end.
        if (!walk && scene)
            break;
        DeleteScene(top);
    }
}

// Does not delete the scene it replaces; the callers keep that pointer and delete it afterwards.
void AScreenKestrova::MakeCurrent(CScene* made)
{
    scene = made;
    if (made)
    {
        made->LoadAssets();
        made->Enter();
    }
}

int AScreenKestrova::CarryOutEnd()
{
    // Copied first, because DeleteScene clears pendingScene while the scene's address is still
    // needed.
    CScene* ended = pendingScene;
    const int result = pendingResult;
    const int resume = resumeAfterEnd;

    // Tested before the kind, so any scene can close the screen with this result.
    if (result == SceneResultQuit)
    {
        Close();
        return 1;
    }

    switch (ended->kind)
    {
    case SceneKindDialog:
    {
        // Cleared before OnChildClosed, so that an end requested during that call is not wiped
        // out.
        endPending = 0;
        DeleteScene(ended);
        if (CScene* top = CScene::GetTop())
        {
            // The dialog's identity only, to compare with the dialogs it opened.
            top->OnChildClosed(ended, result);
            top->Invalidate(nullptr);
            if (resume)
                top->Resume();
        }
        return 1;
    }
    case SceneKindMainMenu:
        SwitchToGame();
        return 1;
    case SceneKindOptions:
        if (result == SceneResultRebuild)
        {
            endPending = 0;
            // The options scene goes before the game is replaced, and RebuildGame then works on
            // the scene that is current.
            DeleteScene(ended);
            RebuildGame();
            return 1;
        }
        [[fallthrough]];
    case SceneKindStatistics:
    case SceneKindHelp:
    {
        // Kept because the scene is deleted before its kind is asked for again.
        const int kind = ended->kind;
        if (scene && scene != ended)
            scene->FadeIn();
        endPending = 0;
        DeleteScene(ended);
        if (CScene* top = CScene::GetTop())
        {
            top->Invalidate(nullptr);
            if (kind == SceneKindHelp)
                top->overlay1Shown = 0;
            // The game may resume on its own again (after a minimised window).
            if (CGame* game = dynamic_cast<CGame*>(top))
            {
                if (kind == SceneKindOptions)
                    game->optionsOpen = 0;
                else if (kind == SceneKindStatistics)
                    game->statsOpen = 0;
            }
            if (resume)
                top->Resume();
        }
        PlayMusic(1);
        return 1;
    }
    case SceneKindGame:
        ReturnToMenu();
        return 1;
    default:
        // For other kinds the end is dropped without deleting the scene, and the current scene is
        // loaded and entered afresh.
        endPending = 0;
        pendingScene = nullptr;
        if (scene)
        {
            scene->LoadAssets();
            scene->Enter();
        }
        return 0;
    }
}

// Cancels the end and brings back the same menu object, which had faded out for the chosen tile.
void AScreenKestrova::KeepMenu()
{
    endPending = 0;
    pendingScene = nullptr;
    if (scene)
    {
        scene->FadeIn();
        scene->Invalidate(nullptr);
        scene->Resume();
    }
    PlayMusic(1);
}

void AScreenKestrova::SwitchToGame()
{
    const char* gameName = AGameTable::GetTitle(gameTitle);
    // A tile whose game is not built leaves the menu as it was.
    if (!gameName || !AGameTable::IsPlayable(gameTitle))
    {
        KeepMenu();
        return;
    }
    MApplication* app = g_pApplication;
    if (app)
    {
        app->SetTitle(gameName);
        app->SwitchAppKey(gameName);
    }
    // Must precede MakeGame, because UseRingMode is read from the options of the game being
    // entered.
    COptions* options = ReloadOptions(app);

    CFix ox, oy;
    GetSceneOriginX(&ox);
    GetSceneOriginY(&oy);
    CScene* menu = scene;
    CScene* game = AGameTable::MakeGame(gameTitle, this, ox, oy, options ? options->UseRingMode : 1);
    if (!game)
    {
        // Takes back the title, key and options in the order they were switched, then returns to
        // the menu, which has not been deleted yet.
        if (app)
        {
            app->SetTitle(app->GetName());
            app->SwitchAppKey(app->GetName());
        }
        ReloadOptions(app);
        KeepMenu();
        return;
    }
    MakeCurrent(game);
    endPending = 0;
    // Dropped before the menu is deleted, or it would go on naming a scene that is gone.
    pendingScene = nullptr;
    if (menu != game)
    {
        menu->FreeAssets();
        delete menu;
    }
    game->FadeIn();
}

void AScreenKestrova::RebuildGame()
{
    MApplication* app = g_pApplication;
    COptions* options = app ? app->GetOptions() : nullptr;
    CFix ox, oy;
    GetSceneOriginX(&ox);
    GetSceneOriginY(&oy);
    // Fixed to game 6, the one whose scene class depends on UseRingMode. If the new scene cannot
    // be made, the old one stays current.
    CScene* made = AGameTable::MakeGame(GameTitleSnarl, this, ox, oy, options ? options->UseRingMode : 1);
    if (!made)
        return;
    CScene* old = scene;
    MakeCurrent(made);
    if (old && old != made)
    {
        old->FreeAssets();
        delete old;
    }
    made->FadeIn();
}

void AScreenKestrova::ReturnToMenu()
{
    const int finished = gameTitle;
    endPending = 0;
    // Here the old scene goes before the new one is made, the reverse of SwitchToGame, so there is
    // no game to fall back on if the menu cannot be allocated.
    DeleteScene(pendingScene);

    MApplication* app = g_pApplication;
    if (app)
    {
        app->SetTitle(app->GetName());
        app->SwitchAppKey(app->GetName());
    }
    ReloadOptions(app);

    CFix ox, oy;
    GetSceneOriginX(&ox);
    GetSceneOriginY(&oy);
    CScene* menu = new (std::nothrow) ASceneMain(this, ox, oy, 0, 1);
    MakeCurrent(menu);
    if (menu)
        menu->Invalidate(nullptr);
    // Runs after the game scene is deleted, with the number saved at the top. In the table as
    // built, game 6 alone has a hook.
    AGameTable::Leave(finished);
    if (menu && resumeAfterEnd)
        menu->Resume();
    PlayMusic(1);
}
