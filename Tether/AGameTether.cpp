#include "AGameTether.h"

#include "ActorCalls.h"
#include "ADiceTether.h"
#include "ASceneHelpTether.h"
#include "ASceneOptionsTether.h"
#include "ASceneStatsTether.h"
#include "AStatusTether.h"
#include "BSound.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFont.h"
#include "COptions.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "Snarl/SnarlShared.h"
#include "DeleteAndClear.h"
#include "PictureButtons.h"

#include <initializer_list>
#include <new>

AGameTether* AGameTether::current = nullptr;
AGameTether* AGameTether::assetOwner = nullptr;

namespace
{
// The scene's pictures, sounds and font, shared by every instance.
struct TetherAssets
{
    CSprite* background;
    BSound* click;
    BSound* jingle;
    BSound* start;
    CSpriteArray* optionsFrames;
    CSpriteArray* statsFrames;
    CSpriteArray* helpFrames;
    CSpriteArray* exitFrames;
    CSpriteArray* previousFrames;
    CSpriteArray* restartFrames;
    CSpriteArray* nextFrames;
    CSpriteArray* startFrames;
    CSprite* hiddenPanel;
    CSprite* quitPanel;
    CSprite* restartPanel;
    CSprite* sparePanel;
    CSpriteArray* twoButtons;
    CSpriteArray* oneButton;
    CSprite* levelFrame;
    CSprite* about;
    CSprite* initialsBackground;
    CSprite* firstHint;
    CSprite* endNewBest;
    CSprite* endSolved;
    CSprite* playHint;
    CFont* initialsFont;
};
TetherAssets assets = {};

const unsigned kYellow = 0xFFFFFF00u;
const int kHintY = 84;

CActorButton* MakeButton(CScene* scene, int x, int y, int command, CSpriteArray* frames)
{
    CActorButton* button = MakeFrontendButton(scene, x, y, 200, CLabelStyle::KindPush, command, frames, kYellow, 8);
    if (button)
        button->style.boxColour = 0xFF7F0000u;
    return button;
}

bool IsMoveKey(int key)
{
    return TetherRules::KeyDirection(key, nullptr, nullptr) != 0;
}

const char* Initials()
{
    COptions* options = GetAppOptions();
    return options ? options->GetInitials() : "???";
}

// Position of cell (row, col) of a grid with its origin: the die's centre.
void CellPosition(const ALevelTether& level, int row, int col, int x0, int y0, int* x, int* y)
{
    *x = col * level.colPitch + level.dieWidth / 2 + x0;
    *y = row * level.rowPitch + level.dieHeight / 2 + y0;
}
} // namespace

AGameTether::AGameTether(CScreen* owner, CFix ox, CFix oy) : CGameFlow(owner, ox, oy)
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            pDice[r][c] = pDiceFinal[r][c] = nullptr;
    TetherRules::LinkChain(&chain, nullptr, 0, 0);
    bLevelStarted = bQuitRequested = 0;
    pOptions = pStats = pHelp = pExit = pStart = pPrevious = pRestart = pNext = nullptr;
    pasBackground = pasRoundBox = pasMsgBottom = nullptr;
    pStatus = nullptr;
}

AGameTether::~AGameTether()
{
    FreeAssets();
    // A rebuilt scene of this variant may own the ends already.
    ADiceTether::ClearEnds(this);
    if (current == this)
        current = nullptr;
    // The base deletes the panel.
    pStatus = nullptr;
}

// ---- assets -----------------------------------------------------------------------

int AGameTether::LoadAssets()
{
    FreeAssets();
    assetOwner = this;
    FadeIn();
    CFileMM* file = screen ? screen->assetFiles[0] : nullptr;
    if (!file)
        return 18;
    int result = 0;
    TetherAssets& a = assets;
    file->SeekEntry(100);
    a.background = LoadSprite(file, 1);
    file->SeekEntry(44);
    if (LoadSound(&a.click, file) != 0)
        result = 68;
    file->SeekEntry(91);
    if (LoadSound(&a.jingle, file) != 0 || LoadSound(&a.start, file) != 0)
        result = 68;
    file->SeekEntry(92);
    for (CSpriteArray** frames : {&a.optionsFrames, &a.statsFrames, &a.helpFrames, &a.exitFrames, &a.previousFrames,
                                  &a.restartFrames, &a.nextFrames, &a.startFrames})
        *frames = LoadSpriteArray(file, 1);
    file->SeekEntry(18);
    a.hiddenPanel = LoadSprite(file, 1);
    a.quitPanel = LoadSprite(file, 1);
    a.restartPanel = LoadSprite(file, 1);
    a.sparePanel = LoadSprite(file, 1);
    a.twoButtons = LoadSpriteArray(file, 1);
    a.oneButton = LoadSpriteArray(file, 1);
    dialogArt = {a.quitPanel, a.restartPanel, a.hiddenPanel, a.twoButtons, a.oneButton};
    file->SeekEntry(101);
    a.levelFrame = LoadSprite(file, 1);
    file->SeekEntry(94);
    a.about = LoadSprite(file, 1);
    file->SeekEntry(89);
    a.initialsBackground = LoadSprite(file, 1);
    file->SeekEntry(82);
    a.firstHint = LoadSprite(file, 1);
    file->SeekEntry(95);
    a.endNewBest = LoadSprite(file, 1);
    a.endSolved = LoadSprite(file, 1);
    file->SeekEntry(102);
    a.playHint = LoadSprite(file, 1);
    file->SeekEntry(25);
    a.initialsFont = LoadFont('0', file, 1, 1);

    if (ADiceTether::LoadDiceAssets(file) != 0 || AStatusTether::LoadStatusAssets(file) != 0)
        result = 18;
    CFileMM* data = screen->assetFiles[1];
    if (!data || LoadLevelData(data) != 0)
        result = 70;
    return result;
}

int AGameTether::LoadLevelData(CFileMM* dataFile)
{
    if (!dataFile)
        return 1;
    SnarlShared::levelCount = ALevelTether::LoadTable(*dataFile, rgLevel);
    return 0;
}

int AGameTether::FreeAssets()
{
    // A same-variant rebuild loads the new scene before the old one goes:
    // the class's assets are then the new scene's.
    if (assetOwner != this)
        return 0;
    assetOwner = nullptr;
    if (screen)
        screen->StopMusic();
    for (auto& row : pDice)
        for (ADiceTether*& die : row)
            die = nullptr;
    for (auto& row : pDiceFinal)
        for (ADiceTether*& die : row)
            die = nullptr;
    TetherAssets& a = assets;
    for (BSound** sound : {&a.click, &a.jingle, &a.start})
    {
        if (*sound)
            (*sound)->Stop();
        DeleteAndClear(*sound);
    }
    for (CSpriteArray** frames : {&a.optionsFrames, &a.statsFrames, &a.helpFrames, &a.exitFrames, &a.previousFrames,
                                  &a.restartFrames, &a.nextFrames, &a.startFrames, &a.twoButtons, &a.oneButton})
        DeleteAndClear(*frames);
    for (CSprite** picture : {&a.background, &a.hiddenPanel, &a.quitPanel, &a.restartPanel, &a.sparePanel,
                              &a.levelFrame, &a.about, &a.initialsBackground, &a.firstHint, &a.endNewBest,
                              &a.endSolved, &a.playHint})
        DeleteAndClear(*picture);
    DeleteAndClear(a.initialsFont);
    dialogArt = DialogArt{};
    ADiceTether::FreeDiceAssets();
    AStatusTether::FreeStatusAssets();
    return 0;
}

void AGameTether::SetSoundVolume(float volume)
{
    if (volume < 0.0f)
        volume = 0.0f;
    for (BSound* sound : {assets.click, assets.jingle})
        if (sound)
            sound->SetVolume(volume);
    ADiceTether::SetSoundVolume(volume);
    if (pStatus)
        AStatusTether::SetSoundVolume(volume);
}

void AGameTether::PlayClickSound()
{
    PlayOnce(assets.click);
}

// ---- building ---------------------------------------------------------------------

int AGameTether::Enter()
{
    current = this;
    EnterGame();
    if (SnarlShared::bPlayerReady && pStatus)
        pStatus->SetScore(SolvedScore());
    return 0;
}

void AGameTether::BuildGame()
{
    const TetherAssets& a = assets;
    const int ready = SnarlShared::bPlayerReady;
    current = this;
    bFirstMoveDone = ready;
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), a.background, 0);
    pOptions = MakeButton(this, 386, 502, KeyOptions, a.optionsFrames);
    pStats = MakeButton(this, 477, 502, KeyStats, a.statsFrames);
    pHelp = MakeButton(this, 555, 502, KeyHelp, a.helpFrames);
    pExit = MakeButton(this, 634, 502, KeyExit, a.exitFrames);
    if (!ready)
        pStart = MakeButton(this, 124, 500, KeyStart, a.startFrames);
    pPrevious = MakeButton(this, 76, 492, KeyPrevious, a.previousFrames);
    pRestart = MakeButton(this, 121, 492, KeyRestart, a.restartFrames);
    pNext = MakeButton(this, 168, 492, KeyNext, a.nextFrames);

    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            pDiceFinal[r][c] =
                new ADiceTether(this, CFix(0), CFix(0), CFix(1000), 'A', r, c, 0, 0, nullptr, nullptr);
            pDice[r][c] = new ADiceTether(this, CFix(0), CFix(0), CFix(1000), 'A', 0, 0, 1, 1, nullptr, nullptr);
            pDice[r][c]->node = TetherRules::NodeIndex(r, c);
            pDiceFinal[r][c]->Hide();
            pDice[r][c]->Hide();
        }

    pasMsgBottom = new CActorSprite(this, CFix(60), CFix(kHintY), CFix(300), a.firstHint, 0);
    pasInitEditBoxBkgnd = new CActorSprite(this, CFix(60), CFix(433), CFix(500), a.initialsBackground, 0);
    MakeInitialsBox(128, 479, 300, a.initialsFont, kYellow);
    pasAbout = new CActorSprite(this, CFix(271), CFix(118), CFix(100), a.about, 0);
    pasRoundBox = new CActorSprite(this, CFix(122), CFix(392), CFix(500), a.levelFrame, 0);

    pStatus = new AStatusTether(this);
    status = pStatus;

    for (CActor* actor : {static_cast<CActor*>(pExit), static_cast<CActor*>(pStart), static_cast<CActor*>(pPrevious),
                          static_cast<CActor*>(pRestart), static_cast<CActor*>(pNext),
                          static_cast<CActor*>(pasMsgBottom)})
        if (actor)
            actor->pinned = 1;
    for (CActor* hidden : {static_cast<CActor*>(pStart), static_cast<CActor*>(pasMsgBottom),
                           static_cast<CActor*>(pasInitEditBoxBkgnd), static_cast<CActor*>(pInitials),
                           static_cast<CActor*>(pasAbout)})
        HideActor(hidden);
    if (!ready)
        for (CActor* hidden : {static_cast<CActor*>(pPrevious), static_cast<CActor*>(pRestart),
                               static_cast<CActor*>(pNext), static_cast<CActor*>(pasRoundBox)})
            HideActor(hidden);
}

// ---- levels -----------------------------------------------------------------------

const ALevelTether& AGameTether::Level() const
{
    int level = GetCurrentGameNumber();
    if (level < 0 || level >= SnarlData::MaxLevels)
        level = 0;
    return rgLevel[level];
}

int AGameTether::GetLevelCount()
{
    return SnarlData::MaxLevels;
}

int AGameTether::GetPlayRows() const
{
    return Level().playRows;
}

int AGameTether::GetPlayCols() const
{
    return Level().playCols;
}

ADiceTether* AGameTether::ChainDie(int node) const
{
    if (node < 0 || node >= TetherRules::MaxNodes)
        return nullptr;
    return pDice[node / Cols][node % Cols];
}

void AGameTether::PlayCellPosition(int row, int col, int* x, int* y) const
{
    CellPosition(Level(), row, col, Level().playX0, Level().playY0, x, y);
}

void AGameTether::TargetCellPosition(int row, int col, int* x, int* y) const
{
    CellPosition(Level(), row, col, Level().targetX0, Level().targetY0, x, y);
}

void AGameTether::HideAllDice()
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            HideActor(pDice[r][c]);
            HideActor(pDiceFinal[r][c]);
        }
}

void AGameTether::SetupLevel(int level)
{
    if (level < 0 || level >= SnarlData::MaxLevels)
        return;
    const ALevelTether& record = rgLevel[level];
    SetCurrentGameNumber(level);
    for (int r = 0; r < record.targetRows && r < Rows; ++r)
        for (int c = 0; c < record.targetCols && c < Cols; ++c)
        {
            const char code = record.targetBoard[r][2 * c];
            ADiceTether* shown = pDiceFinal[r][c];
            ADiceTether* die = pDice[r][c];
            if (!shown || !die)
                continue;
            shown->SetCode(code);
            int x, y;
            TargetCellPosition(r, c, &x, &y);
            shown->MoveToXY(CFix(x), CFix(y));
            die->SetCode(code);
            if (SnarlShared::bPlayerReady)
            {
                shown->Show();
                die->Show();
            }
        }

    if (!LinkChain(level))
        return;
    for (int n = chain.endA; n != TetherRules::NoNode; n = chain.node[n].next)
    {
        ADiceTether* die = ChainDie(n);
        if (!die)
            continue;
        int x, y;
        PlayCellPosition(chain.node[n].row, chain.node[n].col, &x, &y);
        die->SetPositionLinked(CFix(x), CFix(y), 1);
        die->targetX = CFix(x);
        die->targetY = CFix(y);
        die->row = chain.node[n].row;
        die->col = chain.node[n].col;
    }
    SetLinkFrames();
}

int AGameTether::LinkChain(int level)
{
    ADiceTether::ClearEnds(this);
    for (auto& row : pDice)
        for (ADiceTether* die : row)
            if (die)
                die->prev = die->next = nullptr;
    // The parser refused every level without one open chain through its window.
    if (level < 0 || level >= SnarlData::MaxLevels || !rgLevel[level].MakeChain(&chain))
    {
        TetherRules::LinkChain(&chain, nullptr, 0, 0);
        return 0;
    }
    for (int n = chain.endA; n != TetherRules::NoNode; n = chain.node[n].next)
    {
        ADiceTether* die = ChainDie(n);
        if (!die)
            continue;
        die->prev = ChainDie(chain.node[n].prev);
        die->next = ChainDie(chain.node[n].next);
    }
    ADiceTether::SetEndA(ChainDie(chain.endA));
    ADiceTether::SetEndB(ChainDie(chain.endB));
    return 1;
}

void AGameTether::SetLinkFrames()
{
    for (int n = chain.endB; n != TetherRules::NoNode; n = chain.node[n].prev)
        if (ADiceTether* die = ChainDie(n))
            die->PlaceLink(TetherRules::LinkFrameOf(chain, n));
}

void AGameTether::ShiftBodyLinks()
{
    // The model has moved already; the dice have not: each body node's piece
    // goes to the die ahead of it, the cell the node now holds.
    const int lead = TetherRules::LeadNode(chain);
    const int trailing = TetherRules::TrailingNode(chain);
    auto towardLead = [&](int n) { return chain.leadIsA ? chain.node[n].prev : chain.node[n].next; };
    for (int n = towardLead(trailing); n != TetherRules::NoNode && towardLead(n) != lead; n = towardLead(n))
    {
        ADiceTether* die = ChainDie(n);
        ADiceTether* ahead = ChainDie(towardLead(n));
        if (!die || !ahead || !die->paaChain)
            continue;
        die->paaChain->MoveToXY(ahead->GetX(), ahead->GetY());
        die->SetLinkFrame(TetherRules::LinkFrameOf(chain, n));
    }
}

int AGameTether::IsChainOnTarget() const
{
    const ALevelTether& level = Level();
    return TetherRules::IsChainOnTarget(chain, level.targetBoard, level.targetRows, level.targetCols,
                                        level.targetRowOffset, level.targetColOffset);
}

void AGameTether::UpdateLevelButtons(int level)
{
    SetButtonState(pPrevious, level == 0 ? CActorButton::StateDisabled : CActorButton::StateUp);
    SetButtonState(pNext, level < SnarlShared::levelCount - 1 ? CActorButton::StateUp : CActorButton::StateDisabled);
}

int AGameTether::IsUsable(const CActorButton* button)
{
    return IsShown(button) && button->GetState() != CActorButton::StateDisabled;
}

int AGameTether::SolvedScore() const
{
    return ASceneStatsTether::CountSolvedLevels(Initials()) * AStatusTether::LevelPoints;
}

// ---- game flow --------------------------------------------------------------------

int AGameTether::NewGame(int level)
{
    const int ready = SnarlShared::bPlayerReady;
    ClearGameOver();
    if (!ready)
        BeginIntro();
    if (!ready)
        StartMusic(MusicEntry);
    else if (screen)
        screen->PlayMusic(1);
    HideAllDice();
    SetupLevel(level);
    bLevelStarted = 0;

    ResetActors(level, pStatus ? pStatus->IsContinuing() : 0);
    if (pStatus)
        pStatus->StartGame(level, pStatus->IsContinuing());
    if (ready)
    {
        UpdateHintMessage();
        ADiceTether::SelectStartLead();
    }
    UpdateLevelButtons(level);
    return CGame::NewGame(level);
}

void AGameTether::Start()
{
    if (intro || SnarlShared::bPlayerReady || IsLeaving())
        return;
    CloseInitials();
    SnarlShared::bPlayerReady = 1;
    UpdateHintMessage();
    if (pStatus)
        pStatus->SetScore(SolvedScore());
    HideActor(pStart);
    PlayOnce(assets.start);
    for (CActor* shown : {static_cast<CActor*>(pPrevious), static_cast<CActor*>(pRestart),
                          static_cast<CActor*>(pNext), static_cast<CActor*>(pasRoundBox)})
        ShowActor(shown);
    if (pStatus)
        pStatus->ShowLevel(GetCurrentGameNumber());
    const ALevelTether& level = Level();
    for (int r = 0; r < level.targetRows && r < Rows; ++r)
        for (int c = 0; c < level.targetCols && c < Cols; ++c)
        {
            ShowActor(pDiceFinal[r][c]);
            ShowActor(pDice[r][c]);
        }
    ADiceTether::SelectStartLead();
}

void AGameTether::GameWon(int)
{
    ASceneStatsTether::RecordLevelFinished(GetCurrentGameNumber(), 1);
    if (screen)
        screen->StopMusic();
}

void AGameTether::GameOver()
{
    CGame::GameOver();
    ShowEndMessage(pStatus && pStatus->IsNewBest());
}

void AGameTether::ShowEndMessage(int newBest)
{
    if (!pasMsgBottom)
        return;
    pasMsgBottom->StopBlink();
    pasMsgBottom->MoveToXY(CFix(60), CFix(kHintY));
    pasMsgBottom->SetSprite(newBest ? assets.endNewBest : assets.endSolved);
    pasMsgBottom->Show();
    if (newBest)
        SetDiceCelebrationColourCycle();
}

void AGameTether::SetDiceCelebrationColourCycle()
{
    for (auto& row : pDice)
        for (ADiceTether* die : row)
            if (die)
                die->bCelebrate = 1;
}

void AGameTether::ResetScore()
{
    if (pStatus && SnarlShared::bPlayerReady)
        pStatus->ShowLevel(GetCurrentGameNumber());
    CGame::ResetScore();
}

void AGameTether::ApplyOptions()
{
    if (ShowHintsMode() == 0 || gameOver)
    {
        HideActor(pasMsgBottom);
    }
    else if (pasMsgBottom)
    {
        pasMsgBottom->Show();
        pasMsgBottom->StopBlink();
    }
    if (!pStatus)
        return;
    pStatus->SetScore(SolvedScore());
    // The level and its mark stay hidden until Start.
    if (SnarlShared::bPlayerReady)
        pStatus->ShowLevel(GetCurrentGameNumber());
}

void AGameTether::LoadInitials()
{
    if (pInitials)
        pInitials->SetText(Initials(), 1);
}

void AGameTether::UpdateHintMessage()
{
    if (!pasMsgBottom || pasMsgBottom->GetImage() == assets.playHint)
        return;
    pasMsgBottom->MoveToXY(CFix(44), CFix(kHintY));
    pasMsgBottom->SetSprite(assets.playHint);
    if (ShowHintsMode() == 0 || gameOver)
        return;
    pasMsgBottom->StopBlink();
    ShowHint(pasMsgBottom, 2);
}

// ---- per frame --------------------------------------------------------------------

void AGameTether::Tick()
{
    CGame::Tick();
    if (!ready)
        return;
    if (!SnarlShared::bPlayerReady)
    {
        TickIntro();
        TickAbout(assets.jingle);
    }
    TickFadeOut();
}

void AGameTether::OnIntroEnded()
{
    if (pStart)
    {
        pStart->Show();
        SetButtonState(pStart, CActorButton::StateUp);
    }
    ShowHint(pasMsgBottom, 3);
}

CScene* AGameTether::CreateOptionsScene()
{
    return new (std::nothrow) ASceneOptionsTether(screen, this, originX, originY);
}

CScene* AGameTether::CreateStatsScene()
{
    return new (std::nothrow) ASceneStatsTether(screen, this, originX, originY);
}

CScene* AGameTether::CreateHelpScene()
{
    return new (std::nothrow) ASceneHelpTether(screen, originX, originY);
}

void AGameTether::OnQuitAnswered(int yes)
{
    if (yes)
        bQuitRequested = 1;
    CGameFlow::OnQuitAnswered(yes);
}

void AGameTether::OnNewGameAnswered(int yes)
{
    if (yes)
        NewGame(GetCurrentGameNumber());
    else if (screen)
        screen->PlayMusic(1);
}

// ---- commands ---------------------------------------------------------------------

void AGameTether::MoveKeyDown(int key)
{
    // The first movement key counts the level as started, before Start too.
    if (!bLevelStarted)
    {
        ASceneStatsTether::CountLevelStarted();
        bLevelStarted = 1;
    }
    if (gameOver || !SnarlShared::bPlayerReady || IsLeaving())
        return;
    const ALevelTether& level = Level();
    ADiceTether::MoveChain(key, level.rowPitch, level.colPitch);
}

void AGameTether::MoveKeyUp()
{
    if (!SnarlShared::bPlayerReady || gameOver || !IsChainOnTarget())
        return;
    GameWon(0);
    if (pStatus)
        pStatus->MarkWon(0);
    GameOver();
}

int AGameTether::OnKeyUp(int key)
{
    if (IsMoveKey(key))
    {
        MoveKeyUp();
        return 1;
    }
    switch (key)
    {
    case KeyStart:
        Start();
        return 1;
    case KeyExit:
    case KeyF9:
        if (overlay1Shown || IsLeaving() || IsShown(pasAbout))
            return 1;
        OpenConfirmDialog(1);
        return 1;
    case KeyOptions:
    case KeyStats:
        if (overlay1Shown || IsFading())
            return 1;
        SaveInitials();
        if (key == KeyOptions)
        {
            RequestOptionsScene();
        }
        else
        {
            SetButtonState(pStats, CActorButton::StateUp);
            RequestStatsScene();
        }
        return 1;
    case KeyF1:
    case KeyHelp:
        if (overlay1Shown || IsFading())
            return 1;
        RequestHelpScene();
        return 1;
    case KeyNext:
    case KeyPrevious:
    {
        CActorButton* button = key == KeyNext ? pNext : pPrevious;
        if (IsLeaving() || !IsUsable(button))
            return 1;
        NewGame(GetCurrentGameNumber() + (key == KeyNext ? 1 : -1));
        return 1;
    }
    case KeyRestart:
        if (IsLeaving() || !IsUsable(pRestart))
            return 1;
        if (gameOver)
            NewGame(GetCurrentGameNumber());
        else if (!IsShown(pasAbout))
            OpenConfirmDialog(0);
        return 1;
    default:
        HandleGestureKey(key, 1);
        return 1;
    }
}

int AGameTether::OnKeyDown(int key)
{
    if (!SnarlShared::bPlayerReady && HandleInitialsKey(key))
        return 1;
    if (IsMoveKey(key))
    {
        MoveKeyDown(key);
        return 1;
    }
    switch (key)
    {
    case KeyTab:
        return 0;
    case KeyStart:
        if (!intro && !gameOver && pStart && pStart->GetState() == CActorButton::StateUp)
            SetButtonState(pStart, CActorButton::StatePressed);
        return 1;
    case KeyInsert:
        // The chain is hidden before Start, and a switch mid-glide would turn
        // the wrong end's links.
        if (SnarlShared::bPlayerReady && !ADiceTether::IsChainGliding())
            ADiceTether::SwitchLead();
        return 1;
    default:
        if (key != KeyGestureOpen)
            HandleGestureKey(key, 0);
        return 1;
    }
}

void AGameTether::OnRightDown(short px, short py)
{
    CGame::OnRightDown(px, py);
}

int AGameTether::OnSysKeyUp(int)
{
    return 0;
}

int AGameTether::OnSysKeyDown(int)
{
    return 0;
}
