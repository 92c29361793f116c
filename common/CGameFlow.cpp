#include "CGameFlow.h"

#include "AnswerDialog.h"
#include "BSound.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "COptions.h"
#include "CSceneDialog.h"
#include "CScreen.h"
#include "CStatus.h"

#include <new>

CGameFlow::CGameFlow(CScreen* owner, CFix ox, CFix oy) : CGame(owner, ox, oy, 0, 1, 0, 1)
{
    kind = SceneKindGame;
    bStartCounted = bFirstMoveDone = 0;
    bOptionsRequested = bStatsRequested = bHelpRequested = 0;
    bAboutShown = bGestureFirst = bGestureSecond = 0;
    endMessageKind = bRecordAll = bRecordPlayer = bRecordTopTen = 0;
    pasAbout = pasInitEditBoxBkgnd = nullptr;
    pInitials = nullptr;
    pSceneResetConfirm = pSceneQuitConfirm = pSceneHiddenPicture = nullptr;
    dialogArt = DialogArt{};
}

CGameFlow::~CGameFlow() = default;

int CGameFlow::ShowHintsMode()
{
    const COptions* options = GetAppOptions();
    return options ? options->ShowHints : 1;
}

int CGameFlow::IsGameRunning()
{
    return bStartCounted && !gameOver ? 1 : 0;
}

// ---- entering and music ------------------------------------------------------------

int CGameFlow::EnterGame()
{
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
    SetSoundVolume(sfx > 0 ? sfx * 0.01f : 0.0f);
    if (screen)
        screen->SetMusicVolume(music > 0 ? music * 0.01f : 0.0f);
    NewGame(GetCurrentGameNumber());
    return 0;
}

void CGameFlow::StartMusic(int entry)
{
    if (!screen)
        return;
    screen->StopMusic();
    if (CFileMM* file = screen->assetFiles[0])
    {
        file->SeekEntry(entry);
        screen->LoadMusic(file);
    }
    const COptions* options = GetAppOptions();
    const int music = options ? options->Music : 100;
    screen->SetMusicVolume(music > 0 ? music * 0.01f : 0.0f);
    screen->PlayMusic(1);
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

void CGameFlow::TickAbout(BSound* aboutSound)
{
    if (bAboutShown || !IsFadeInDone())
        return;
    bAboutShown = 1;
    if (pasAbout)
        pasAbout->Show();
    if (aboutSound)
        aboutSound->Play(0);
}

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
    child->LoadAssets();
    child->Enter();
    StopDieSounds();
}

// ---- commands ---------------------------------------------------------------------

void CGameFlow::RequestChildScene(int* flag)
{
    // The child opens once the fade is over (TickFadeOut).
    if (screen)
        screen->StopMusic();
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

int CGameFlow::HandleInitialsKey(int key)
{
    if (bFirstMoveDone || !pInitials)
        return 0;
    const bool editKey = key == 8 || key == 35 || key == 36 || key == 37 || key == 39 || key == 46 || key == 102 ||
                         (key >= 'A' && key <= 'Z');
    return editKey && pInitials->HandleKey(key) ? 1 : 0;
}

void CGameFlow::SaveInitials()
{
    COptions* options = GetAppOptions();
    if (options && pInitials && !pInitials->IsHidden())
        options->SetInitials(pInitials->GetText());
}

void CGameFlow::CloseInitials()
{
    if (bFirstMoveDone)
        return;
    if (pasInitEditBoxBkgnd)
        pasInitEditBoxBkgnd->Hide();
    SaveInitials();
    if (pInitials)
        pInitials->Hide();
    bFirstMoveDone = 1;
}

// ---- hints ------------------------------------------------------------------------

void CGameFlow::ShowHint(CActorSprite* hint, int blinkTimes)
{
    const int hints = ShowHintsMode();
    if (!hint || hints == 0)
        return;
    hint->Show();
    if (hints == 2 && blinkTimes > 0)
        hint->Blink(blinkTimes, HintShownTicks, HintHiddenTicks);
}

void CGameFlow::BlinkHintOnError(CActorSprite* hint)
{
    if (ShowHintsMode() == 2 && hint && !hint->IsHidden())
        hint->Blink(2, HintShownTicks, HintHiddenTicks);
}

// ---- dialogs ----------------------------------------------------------------------

void CGameFlow::OpenConfirmDialog(int quit)
{
    if (screen)
        screen->StopMusic();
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
    if (screen)
        screen->StopMusic();
    pSceneHiddenPicture = OpenAnswerDialog(this, dialogArt.hiddenPanel, dialogArt.oneButton, 1, 401, 267);
    if (!pSceneHiddenPicture)
        return;
    PlayClickSound();
}

void CGameFlow::OnDialogAnswer(CScene* dialog, int answer)
{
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
