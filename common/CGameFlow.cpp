/*
 * Runs the part of a game scene that lies outside the game's own rules: loading asset tables,
 * entering, intro, commands, dialogs and child scenes. What differs between games comes from the
 * GameInfo tables and the virtual hooks. Commands rarely act at once: a child scene request sets a
 * flag and starts a fade-out, and TickFadeOut opens the scene on a later frame. Confirmations go
 * out through OpenConfirmDialog and come back through OnChildClosed, which recognises each dialog
 * by its stored pointer. The intro, the initials entry and the first move are tied together by
 * bFirstMoveDone.
 */
#include "CGameFlow.h"

#include "ActorCalls.h"
#include "AnswerDialog.h"
#include "BSound.h"
#include "CAssetOwner.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CRecordKind.h"
#include "COptions.h"
#include "CSceneDialog.h"
#include "CScreen.h"
#include "CStatus.h"

#include <new>

CGameFlow::CGameFlow(CScreen* owner, CFix ox, CFix oy, const GameInfo& gameInfo)
    : CGame(owner, ox, oy, 0, 1, 0, 1), info(gameInfo)
{
    kind = SceneKindGame;
    bStartCounted = bFirstMoveDone = 0;
    bOptionsRequested = bStatsRequested = bHelpRequested = 0;
    bAboutShown = bGestureFirst = bGestureSecond = 0;
    endMessageKind = bRecordAll = bRecordPlayer = bRecordTopTen = 0;
    pNew = pOptions = pStats = pHelp = pExit = nullptr;
    pasAbout = pasInitEditBoxBkgnd = nullptr;
    pInitials = nullptr;
    pSceneResetConfirm = pSceneQuitConfirm = pSceneHiddenPicture = nullptr;
    dialogArt = DialogArt{};
}

CGameFlow::~CGameFlow() = default;

// The default for the constructor's info argument. The scene keeps a reference, not a copy, so the
// empty info must be a static that outlives it. Its tables and commands are empty and its function
// pointers null, which is why users of info test for these.
const CGameFlow::GameInfo& CGameFlow::NoInfo()
{
    static const GameInfo none{};
    return none;
}

// Without application options the answer is 1: hints are shown but do not blink.
int CGameFlow::ShowHintsMode()
{
    const COptions* options = GetAppOptions();
    return options ? options->ShowHints : 1;
}

int CGameFlow::IsGameRunning()
{
    return bStartCounted && !gameOver ? 1 : 0;
}

// The three marks are derived from the kind here, so change the kind through this method or
// endMessageKind and the marks drift apart.
void CGameFlow::SetRecordKind(int kind)
{
    const CRecordKind record = {kind, 0};
    endMessageKind = kind;
    bRecordAll = record.IsBestOfAll();
    bRecordPlayer = record.IsBestOfPlayer();
    bRecordTopTen = record.IsTopTen();
}

// ---- assets -----------------------------------------------------------------------

CSceneAssets::Item CGameFlow::ClickRow()
{
    return CSceneAssets::Wave(44).As(RoleClick);
}

std::vector<CSceneAssets::Item> CGameFlow::DialogRows()
{
    using A = CSceneAssets;
    return {A::Texture(18).As(RoleHiddenPanel), A::Texture(18).As(RoleQuitPanel), A::Texture(18).As(RoleNewPanel),
            A::Texture(18),                     A::Array(18).As(RoleTwoButtons),  A::Array(18).As(RoleOneButton)};
}

std::vector<CSceneAssets::Item> CGameFlow::CommandRows(int entry)
{
    return std::vector<CSceneAssets::Item>(CommandRowCount, CSceneAssets::Array(entry));
}

CSceneAssets::Item CGameFlow::InitialsCardRow()
{
    return CSceneAssets::Texture(22).As(RoleInitialsCard);
}

CSceneAssets::Item CGameFlow::InitialsFontRow()
{
    return CSceneAssets::DigitFont(25).As(RoleInitialsFont);
}

// Null when the game lists no tables; callers test for it before looking up a row.
CSceneAssets* CGameFlow::GameAssets()
{
    return info.tables.empty() ? nullptr : info.tables.front().assets;
}

void CGameFlow::TakeDialogArt()
{
    const CSceneAssets* a = GameAssets();
    if (!a)
        return;
    // The values are matched to DialogArt by position (quit, new, hidden, two buttons, one
    // button), which is not the order of DialogRows. Reordering the struct's fields means
    // reordering this list too.
    dialogArt = {a->Picture(a->RowOf(RoleQuitPanel)), a->Picture(a->RowOf(RoleNewPanel)),
                 a->Picture(a->RowOf(RoleHiddenPanel)), a->Frames(a->RowOf(RoleTwoButtons)),
                 a->Frames(a->RowOf(RoleOneButton))};
}

// The first entry must be the game's own table: its result is returned unchanged and the dialog
// art is taken right after it, even when the result is not 0. A later failure is reported as
// MissingItem whatever its own code. For example, with results 0, 5, 0 the second table gives
// MissingItem and the third is not read.
int CGameFlow::LoadAssetTables(CFileMM* file, const std::vector<AssetTable>& tables)
{
    int result = 0;
    for (size_t i = 0; i < tables.size(); ++i)
    {
        const AssetTable& table = tables[i];
        const int loaded = table.assets->Load(file, *table.rows, table.stopAtBadSound);
        if (i == 0)
        {
            result = loaded;
            TakeDialogArt();
        }
        else if (loaded != 0)
        {
            result = CSceneAssets::MissingItem;
        }
        if (result != 0)
            break;
    }
    return result;
}

int CGameFlow::LoadAssets()
{
    if (info.loadFade == FadeBeforeLoad)
        FadeIn();
    CAssetOwner* shared = info.sharedOwner;
    // When the shared tables are taken over nothing is read from the file, but dialogArt belongs
    // to this scene and must still be filled from them.
    if (shared && shared->TakeOver(this))
    {
        TakeDialogArt();
        FadeIn();
        return 0;
    }
    // FreeAssets frees shared tables only if Release accepts this scene, so the claim comes first.
    // FreeAssets has then called Release, so the claim is made again before loading.
    if (shared)
        shared->Claim(this);
    FreeAssets();
    CFileMM* file = screen ? screen->assetFiles[0] : nullptr;
    if (!file)
        return CSceneAssets::NoFile;
    if (shared)
        shared->Claim(this);
    const int result = LoadAssetTables(file, AssetTables());
    if (shared)
        shared->MarkLoaded();
    // A failed load of such a game does not fade in.
    if (info.loadFade == FadeAfterLoad || (info.loadFade == FadeWhenLoaded && result == 0))
        FadeIn();
    return result;
}

int CGameFlow::FreeAssets()
{
    // Runs before the ownership test, so the actors are forgotten even when the tables now belong
    // to another scene and stay loaded.
    ForgetAssetActors();
    CAssetOwner* shared = info.sharedOwner;
    // Another scene has taken the tables over: they are its own now.
    if (shared && !shared->Release(this))
        return 0;
    if (info.flags & InfoMusicGoesWithAssets)
        StopMusic();
    for (const AssetTable& table : AssetTables())
        table.assets->Free();
    // These pointers lead into the tables just freed; clearing them keeps a later dialog from
    // being given dead pictures.
    dialogArt = DialogArt{};
    return 0;
}

void CGameFlow::SetSoundVolume(float volume)
{
    if (volume < 0.0f)
        volume = 0.0f;
    // The stored volumes are not limited: such a game keeps its sounds within full scale.
    if ((info.flags & InfoVolumeAtMostFull) && volume > 1.0f)
        volume = 1.0f;
    // A table marked volumeWithPanel is skipped while status is null, so its sounds keep their
    // earlier volume.
    for (const AssetTable& table : AssetTables())
        if (!table.volumeWithPanel || status)
            table.assets->SetVolume(volume);
}

void CGameFlow::PlayClickSound()
{
    if (const CSceneAssets* a = GameAssets())
        PlayOnce(a->Sound(a->RowOf(RoleClick)));
}

// ---- entering and music ------------------------------------------------------------

int CGameFlow::EnterGame()
{
    // While ready is 0, Tick stops after CGame::Tick, so the frame hooks do not run on a
    // half-built table. It becomes 1 only after the snapshot.
    ready = 0;
    Suspend(0);
    BuildGame();
    Resume();
    TakeSnapshot();
    ready = 1;
    DrawAllScenes();
    const COptions* options = GetAppOptions();
    const int sfx = options ? options->SFX : 100;
    const int music = options ? options->Music : 100;
    // The options hold percentages: 70 becomes 0.70, and zero or less becomes silence. Missing
    // options count as 100.
    SetSoundVolume(sfx > 0 ? sfx * 0.01f : 0.0f);
    if (screen)
        screen->SetMusicVolume(music > 0 ? music * 0.01f : 0.0f);
    NewGame(GetCurrentGameNumber());
    return 0;
}

void CGameFlow::StartMusic()
{
    if (!screen)
        return;
    screen->StopMusic();
    if (CFileMM* file = screen->assetFiles[0])
    {
        // LoadMusic is given just the file, so the seek is what chooses the music. The file is the
        // same one the asset tables are read from.
        file->SeekEntry(info.musicEntry);
        screen->LoadMusic(file);
    }
    const COptions* options = GetAppOptions();
    const int music = options ? options->Music : 100;
    screen->SetMusicVolume(music > 0 ? music * 0.01f : 0.0f);
    screen->PlayMusic(1);
}

void CGameFlow::StopMusic()
{
    if (screen)
        screen->StopMusic();
}

// Without InfoWinEndsGame this stops the music and nothing more: neither the base's GameWon nor
// GameOver is run from here.
void CGameFlow::GameWon(int player)
{
    StopMusic();
    if (!(info.flags & InfoWinEndsGame))
        return;
    CGame::GameWon(player);
    GameOver();
}

// ---- per frame --------------------------------------------------------------------

void CGameFlow::TickIntro()
{
    // Three seconds after the fade-in the table opens.
    if (suspended || !IsFadeInDone() || introCountdown <= 0 || bFirstMoveDone)
        return;
    introCountdown -= sceneDt;
    if (introCountdown > 0)
        return;
    Resume();
    if (pasAbout)
        pasAbout->Hide();
    if (pasInitEditBoxBkgnd)
        pasInitEditBoxBkgnd->Show();
    if (pInitials)
    {
        pInitials->SetReadOnly(0);
        pInitials->Show();
    }
    OnIntroEnded();
    if (intro)
    {
        if (status)
            status->HideGameNumber();
        EndIntro();
    }
}

void CGameFlow::Tick()
{
    // The base's frame runs even while the scene is not ready or is suspended; TickGame needs both
    // conditions met, and the steps after it need only ready.
    CGame::Tick();
    if (!ready)
        return;
    if (!suspended)
        TickGame();
    TickEveryFrame();
    CSceneAssets* own = GameAssets();
    TickAbout(own && info.aboutSoundRow >= 0 ? own->Sound(info.aboutSoundRow) : nullptr);
    TickFadeOut();
}

void CGameFlow::ShowButtonShadow(CActor* shadow, const CActorButton* button)
{
    if (shadow)
        SetShown(shadow, IsShown(button) && button->GetState() != CActorButton::StatePressed);
}

void CGameFlow::TickAbout(BSound* aboutSound)
{
    if (bAboutShown || !IsFadeInDone())
        return;
    // Set before anything is shown, so the picture and its sound start once per scene and not
    // again after a later fade-in.
    bAboutShown = 1;
    if (pasAbout)
        pasAbout->Show();
    if (aboutSound)
        aboutSound->Play(0);
}

// Serves one request per call, in the order options, statistics, help. The flag is cleared before
// the scene is opened, so the next frame does not open it a second time.
void CGameFlow::TickFadeOut()
{
    if (!IsFadeOutDone())
        return;
    if (bOptionsRequested)
    {
        bOptionsRequested = 0;
        Suspend(0);
        OpenChildScene(CreateOptionsScene());
        optionsOpen = 1;
    }
    else if (bStatsRequested)
    {
        bStatsRequested = 0;
        Suspend(0);
        OpenChildScene(CreateStatsScene());
        statsOpen = 1;
    }
    else if (bHelpRequested)
    {
        bHelpRequested = 0;
        Suspend(0);
        OpenChildScene(CreateHelpScene());
    }
    else if (!suspended && screen && !screen->endPending)
    {
        screen->EndScene(this, SceneResultDone, 1);
    }
}

void CGameFlow::OpenChildScene(CScene* child)
{
    if (!child)
        return;
    // A child's assets are loaded before it is entered, the same order this class relies on:
    // EnterGame builds with frames that LoadAssets has read.
    child->LoadAssets();
    child->Enter();
    StopDieSounds();
}

// ---- commands ---------------------------------------------------------------------

void CGameFlow::RequestChildScene(int* flag)
{
    // The child opens once the fade is over (TickFadeOut).
    StopMusic();
    FadeOut(1, 0);
    *flag = 1;
}

void CGameFlow::RequestOptionsScene()
{
    RequestChildScene(&bOptionsRequested);
}

void CGameFlow::RequestStatsScene()
{
    RequestChildScene(&bStatsRequested);
}

void CGameFlow::RequestHelpScene()
{
    RequestChildScene(&bHelpRequested);
}

CScene* CGameFlow::CreateOptionsScene()
{
    return info.scenes.options ? info.scenes.options(this) : nullptr;
}

CScene* CGameFlow::CreateStatsScene()
{
    return info.scenes.stats ? info.scenes.stats(this) : nullptr;
}

CScene* CGameFlow::CreateHelpScene()
{
    return info.scenes.help ? info.scenes.help(this) : nullptr;
}

void CGameFlow::StopDieSounds()
{
    if (info.stopDieSounds)
        info.stopDieSounds();
}

// Returns a reference so that BuildCommandButtons can assign through it. An unknown action gets a
// shared dummy that is set back to null on each call, so a button stored there is not kept.
CActorButton*& CGameFlow::CommandButton(int action)
{
    static CActorButton* none;
    none = nullptr;
    switch (action)
    {
    case ActionNew:
        return pNew;
    case ActionOptions:
        return pOptions;
    case ActionStats:
        return pStats;
    case ActionHelp:
        return pHelp;
    case ActionExit:
        return pExit;
    default:
        return none;
    }
}

CActorButton* CGameFlow::MakeTableButton(const Command& command, CSpriteArray* frames)
{
    char caption[] = "";
    CLabelText text = {caption, 8, 0, 0, nullptr, 0, 0xFFFFFF00u, 1, 0};
    // The button carries the main key only; the alias is known to HandleCommandKey alone.
    CLabelStyle style = {CLabelStyle::KindPush, command.key, 1, 0xFF7F0000u, 0, 0};
    CActorButton* button =
        new CActorButton(&text, &style, this, CFix(command.x), CFix(command.y), CFix(command.z), frames, 0);
    button->pinned = 1;
    return button;
}

void CGameFlow::BuildCommandButtons(int first, int count)
{
    const CSceneAssets* a = GameAssets();
    const std::vector<Command>& commands = Commands();
    const int rows = static_cast<int>(commands.size());
    // A negative count, or one reaching past the table, means up to the last row. With 5 rows,
    // first 1 and count 2 give rows 1 and 2; first 3 and count 4 give rows 3 and 4.
    const int last = count < 0 || first + count > rows ? rows : first + count;
    for (int i = first < 0 ? 0 : first; i < last; ++i)
    {
        const Command& command = commands[static_cast<size_t>(i)];
        if (command.framesRow >= 0)
            CommandButton(command.action) = MakeTableButton(command, a ? a->Frames(command.framesRow) : nullptr);
    }
}

int CGameFlow::HandleCommandKey(int key)
{
    for (const Command& command : Commands())
        if (key == command.key || (command.alias != 0 && key == command.alias))
        {
            RunCommand(command);
            // The key counts as handled even if RunCommand refused to act on it.
            return 1;
        }
    return 0;
}

void CGameFlow::RunCommand(const Command& command)
{
    CActorButton* button = command.framesRow >= 0 ? CommandButton(command.action) : nullptr;
    if (CommandBlocked(command.action))
        return;
    switch (command.action)
    {
    case ActionNew:
        // A command that has a button also obeys its state: a missing or disabled button refuses a
        // new game. A command with framesRow -1 has no such test.
        if (IsLeaving() || (command.framesRow >= 0 && (!button || button->GetState() == CActorButton::StateDisabled)))
            return;
        if (command.flags & CommandReleasesButton)
            SetButtonState(button, CActorButton::StateUp);
        // A finished game has nothing to lose, so the next one starts without asking. Otherwise
        // the dialog opens, unless the about picture is showing.
        if (gameOver)
        {
            OnCommand(command.action);
            NewGame(1);
        }
        else if (!IsShown(pasAbout))
        {
            OnCommand(command.action);
            OpenConfirmDialog(0);
        }
        return;
    case ActionExit:
        if (IsLeaving())
            return;
        if (command.flags & CommandReleasesButton)
            SetButtonState(button, CActorButton::StateUp);
        if (IsShown(pasAbout))
            return;
        OnCommand(command.action);
        OpenConfirmDialog(1);
        return;
    default:
        break;
    }
    // The child scenes.
    if (IsFading())
        return;
    if (command.flags & CommandSavesInitials)
        SaveInitials();
    if (command.flags & CommandReleasesButton)
        SetButtonState(button, CActorButton::StateUp);
    OnCommand(command.action);
    if (command.action == ActionOptions)
        RequestOptionsScene();
    else if (command.action == ActionStats)
        RequestStatsScene();
    else if (command.action == ActionHelp)
        RequestHelpScene();
}

int CGameFlow::IsFading()
{
    return !IsFadeInDone() || IsLeaving();
}

int CGameFlow::CanOpenHiddenPicture()
{
    return leftDown && !overlay1Shown && !overlay2Shown && !IsLeaving();
}

int CGameFlow::HandleGestureKey(int key, int up)
{
    switch (key)
    {
    case KeyGestureFirst:
        bGestureFirst = 1;
        return 1;
    case KeyGestureSecond:
        bGestureSecond = 1;
        return 1;
    case KeyGestureOpen:
        // The two arming keys may come in either order, and their flags stay set after the picture
        // opens. The third key acts on release, and only when CanOpenHiddenPicture agrees.
        if (up && bGestureFirst && bGestureSecond && CanOpenHiddenPicture())
            OpenHiddenPicture();
        return 1;
    default:
        return 0;
    }
}

// ---- the initials entry --------------------------------------------------------------

CEditBox* CGameFlow::MakeInitialsBox(int x, int y, int depth, CFont* font, unsigned colour)
{
    static char empty[] = "";
    CLabelText caption = {empty, 8, 2, 0, font, 1, colour, 1, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, KeyInitials, 1, 0, 0, 0};
    pInitials = new CEditBox(this, CFix(x), CFix(y), CFix(depth), &caption, &style);
    pInitials->SetMaxLength(7);
    COptions* options = GetAppOptions();
    pInitials->SetText(options ? options->GetInitials() : "???", 1);
    pInitials->SetReadOnly(1);
    pInitials->Hide();
    return pInitials;
}

int CGameFlow::HandleFirstKeyDown(int key, int initials)
{
    if (initials && HandleInitialsKey(key))
        return 1;
    return key == KeyTab ? 0 : -1;
}

int CGameFlow::HandleGestureKeyDown(int key)
{
    // The opening key is left out because HandleGestureKey would claim its press as well; here it
    // returns 0 and the caller may use it.
    return key != KeyGestureOpen && HandleGestureKey(key, 0) ? 1 : 0;
}

int CGameFlow::HandleInitialsKey(int key)
{
    if (bFirstMoveDone || !pInitials)
        return 0;
    // Besides the letters, this takes Backspace, End, Home, the left and right arrows and Delete
    // by their virtual key codes. Other keys, such as KeyNew (119), are passed on even while the
    // box is open. The letters include the gesture keys, so a caller asking here first lets the
    // box have them.
    const bool editKey = key == 8 || key == 35 || key == 36 || key == 37 || key == 39 || key == 46 || key == 102 ||
                         (key >= 'A' && key <= 'Z');
    return editKey && pInitials->HandleKey(key) ? 1 : 0;
}

void CGameFlow::SaveInitials()
{
    COptions* options = GetAppOptions();
    // A hidden box is ignored, so calling this before the intro ends or after the first move
    // leaves the stored initials alone.
    if (options && pInitials && !pInitials->IsHidden())
        options->SetInitials(pInitials->GetText());
}

void CGameFlow::CloseInitials()
{
    if (bFirstMoveDone)
        return;
    if (pasInitEditBoxBkgnd)
        pasInitEditBoxBkgnd->Hide();
    // Must come before the box is hidden, because SaveInitials ignores a hidden box and the typed
    // text would be lost.
    SaveInitials();
    if (pInitials)
        pInitials->Hide();
    bFirstMoveDone = 1;
}

// ---- hints ------------------------------------------------------------------------

void CGameFlow::ShowHint(CActorSprite* hint, int blinkTimes)
{
    // With hints off the picture is left as it is, not hidden; hiding is the work of
    // ApplyHintOption.
    const int hints = ShowHintsMode();
    if (!hint || hints == 0)
        return;
    hint->Show();
    if (hints == 2 && blinkTimes > 0)
        hint->Blink(blinkTimes, HintShownTicks, HintHiddenTicks);
}

void CGameFlow::ApplyOptions()
{
    ApplyHintOption(HintLine());
}

void CGameFlow::ApplyHintOption(CActor* hint)
{
    if (!hint)
        return;
    const int shown = ShowHintsMode() != 0 && !gameOver;
    SetShown(hint, shown);
    // Ends a blink left over from mode 2, so the line stands still after the options change.
    if (shown)
        hint->StopBlink();
}

void CGameFlow::BlinkHintOnError(CActorSprite* hint)
{
    // Blinks only a hint that is already visible; an error does not bring up a hidden one.
    if (ShowHintsMode() == 2 && hint && !hint->IsHidden())
        hint->Blink(2, HintShownTicks, HintHiddenTicks);
}

// ---- dialogs ----------------------------------------------------------------------

void CGameFlow::OpenConfirmDialog(int quit)
{
    StopMusic();
    StopDieSounds();
    CSceneDialog* dialog =
        OpenAnswerDialog(this, quit ? dialogArt.quitPanel : dialogArt.newPanel, dialogArt.twoButtons, 2, 400, 267);
    if (!dialog)
        return;
    (quit ? pSceneQuitConfirm : pSceneResetConfirm) = dialog;
    PlayClickSound();
}

void CGameFlow::OpenHiddenPicture()
{
    StopMusic();
    pSceneHiddenPicture = OpenAnswerDialog(this, dialogArt.hiddenPanel, dialogArt.oneButton, 1, 401, 267);
    if (!pSceneHiddenPicture)
        return;
    PlayClickSound();
}

void CGameFlow::OnDialogAnswer(CScene* dialog, int answer)
{
    // Nothing is decided here: the dialog is ended with the answer as its result, and the
    // consequences belong in OnChildClosed.
    if (screen)
        screen->EndScene(dialog, answer, 1);
}

void CGameFlow::OnQuitAnswered(int yes)
{
    if (yes)
        FadeOut(1, 0);
    else if (!gameOver && screen)
        screen->PlayMusic(1);
}

void CGameFlow::OnNewGameAnswered(int yes)
{
    if (yes)
        NewGame(1);
    else if (screen)
        screen->PlayMusic(1);
}

void CGameFlow::OnChildClosed(CScene* child, int result)
{
    // The child must not be null, since an idle dialog pointer is null and would match it. Each
    // pointer is cleared before the answer is handled, so the handler may open a new dialog.
    // Options, statistics and help scenes match none of the three and pass through without effect.
    if (child == pSceneQuitConfirm)
    {
        pSceneQuitConfirm = nullptr;
        OnQuitAnswered(result == 1);
    }
    else if (child == pSceneResetConfirm)
    {
        pSceneResetConfirm = nullptr;
        OnNewGameAnswered(result == 1);
    }
    else if (child == pSceneHiddenPicture)
    {
        pSceneHiddenPicture = nullptr;
        if (screen)
            screen->PlayMusic(1);
    }
}
