#include <initializer_list>
#include "AGameNonesuch.h"

#include "ADiceDragNonesuch.h"
#include "ADiceNonesuch.h"
#include "ASceneHelpNonesuch.h"
#include "ASceneOptionsNonesuch.h"
#include "ASceneStatsNonesuch.h"
#include "AStatusNonesuch.h"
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
#include "DeleteAndClear.h"
#include "PictureButtons.h"

#include <new>

AGameNonesuch* AGameNonesuch::current = nullptr;

namespace
{
typedef NonesuchRules R;

// The game's pictures, sounds and font, shared by every instance.
struct NonesuchAssets
{
    CSprite* background;
    BSound* about;
    BSound* click;
    BSound* undo;
    CSpriteArray* rollFrames;
    CSprite* rollShadow;
    CSpriteArray* optionsFrames;
    CSpriteArray* newFrames;
    CSpriteArray* statsFrames;
    CSpriteArray* helpFrames;
    CSpriteArray* exitFrames;
    CSpriteArray* scoreFrames;
    CSpriteArray* undoFrames;
    CSprite* panels[3];
    CSpriteArray* twoButtons;
    CSpriteArray* oneButton;
    CSprite* aboutPicture;
    CSprite* title;
    // Entry 22: the initials background, then two hints; entry 69: three hints.
    CSprite* entry22[3];
    CSprite* entry69[3];
    // Entry 24: the six end pictures, then the top frame.
    CSprite* entry24[7];
    CSprite* grid[4];
    CFont* initialsFont;
};
NonesuchAssets assets = {};

const unsigned kYellow = 0xFFFFFF00u;
const int kHintY = 497;

CSprite* HintSprite(int hint)
{
    const R::HintPicture picture = R::HintPictureOf(hint);
    CSprite* const* items = picture.entry == 22 ? assets.entry22 : assets.entry69;
    return picture.item >= 0 && picture.item < 3 ? items[picture.item] : nullptr;
}

CActorButton* MakeCommandButton(CScene* scene, int x, int y, int command, CSpriteArray* frames)
{
    CActorButton* button = MakePushButton(scene, x, y, 200, command, frames, kYellow, 8);
    if (button)
        button->style.boxColour = 0xFF7F0000u;
    return button;
}

void SetVisible(CActor* actor, int visible)
{
    if (!actor)
        return;
    if (visible)
        actor->Show();
    else
        actor->Hide();
}

int Visible(const CActor* actor)
{
    return actor && !actor->IsHidden();
}

void SetState(CActorButton* button, int state)
{
    if (button && button->GetState() != state)
        button->SetState(static_cast<short>(state));
}

void PlaySound(BSound* sound)
{
    if (sound)
        sound->Play(0);
}

void Blink(CActorSprite* hint, int times)
{
    if (hint && times > 0)
        hint->Blink(times, CGameFlow::HintShownTicks, CGameFlow::HintHiddenTicks);
}
} // namespace

AGameNonesuch::AGameNonesuch(CScreen* owner, CFix ox, CFix oy) : CGameFlow(owner, ox, oy)
{
    rollCount = savedRollCount = currentRow = rerollCount = 0;
    selectedDie = nullptr;
    locatedRow = locatedCol = -1;
    hintShown = R::HintFirst;
    pRollButton = pOptionsButton = pNewButton = pScoreButton = pUndoButton = pStatsButton = pHelpButton =
        pExitButton = nullptr;
    pasBackground = pasTitle = pasRollButShadow = pasMsgTop = pasMsgBottom = pasTopFrame = nullptr;
    pasGridLeft = pasGridRight = pasGridCenter = pasGridVertNums = nullptr;
    pStatus = nullptr;
    ClearDiceGrid();
}

AGameNonesuch::~AGameNonesuch()
{
    FreeAssets();
    if (current == this)
        current = nullptr;
    if (pDiceDragNonesuch && pDiceDragNonesuch->GetScene() == this)
        pDiceDragNonesuch = nullptr;
    // The base deletes the panel.
    pStatus = nullptr;
}

void AGameNonesuch::ClearDiceGrid()
{
    for (auto& row : pDice)
        for (ADiceNonesuch*& die : row)
            die = nullptr;
}

// ---- assets -----------------------------------------------------------------------

int AGameNonesuch::LoadAssets()
{
    FreeAssets();
    CFileMM* file = screen ? screen->assetFiles[0] : nullptr;
    if (!file)
        return 18;
    NonesuchAssets& a = assets;
    file->SeekEntry(65);
    a.background = LoadSprite(file, 1);
    if (LoadSound(&a.about, file) != 0)
        return 68;
    file->SeekEntry(44);
    if (LoadSound(&a.click, file) != 0 || LoadSound(&a.undo, file) != 0)
        return 68;
    file->SeekEntry(16);
    a.rollFrames = LoadSpriteArray(file, 1);
    a.rollShadow = LoadSprite(file, 1);
    for (CSpriteArray** frames : {&a.optionsFrames, &a.newFrames, &a.statsFrames, &a.helpFrames, &a.exitFrames})
        *frames = LoadSpriteArray(file, 1);
    file->SeekEntry(67);
    a.scoreFrames = LoadSpriteArray(file, 1);
    a.undoFrames = LoadSpriteArray(file, 1);
    file->SeekEntry(18);
    for (CSprite*& panel : a.panels)
        panel = LoadSprite(file, 1);
    file->SeekEntry(20);
    a.twoButtons = LoadSpriteArray(file, 1);
    a.oneButton = LoadSpriteArray(file, 1);
    file->SeekEntry(68);
    a.aboutPicture = LoadSprite(file, 1);
    a.title = LoadSprite(file, 1);
    file->SeekEntry(22);
    for (CSprite*& picture : a.entry22)
        picture = LoadSprite(file, 1);
    file->SeekEntry(69);
    for (CSprite*& picture : a.entry69)
        picture = LoadSprite(file, 1);
    file->SeekEntry(24);
    for (CSprite*& picture : a.entry24)
        picture = LoadSprite(file, 1);
    file->SeekEntry(70);
    for (CSprite*& picture : a.grid)
        picture = LoadSprite(file, 1);
    file->SeekEntry(25);
    a.initialsFont = LoadFont('0', file, 1, 1);
    dialogArt = {a.panels[1], a.panels[2], a.panels[0], a.twoButtons, a.oneButton};

    if (ADiceNonesuch::LoadDiceAssets(file) != 0 || AStatusNonesuch::LoadStatusAssets(file) != 0)
        return 18;
    FadeIn();
    return 0;
}

int AGameNonesuch::FreeAssets()
{
    NonesuchAssets& a = assets;
    if (screen)
        screen->StopMusic();
    ClearDiceGrid();
    for (BSound** sound : {&a.about, &a.click, &a.undo})
    {
        if (*sound)
            (*sound)->Stop();
        DeleteAndClear(*sound);
    }
    for (CSpriteArray** frames : {&a.rollFrames, &a.optionsFrames, &a.newFrames, &a.statsFrames, &a.helpFrames,
                                  &a.exitFrames, &a.scoreFrames, &a.undoFrames, &a.twoButtons, &a.oneButton})
        DeleteAndClear(*frames);
    for (CSprite** picture : {&a.background, &a.rollShadow, &a.aboutPicture, &a.title})
        DeleteAndClear(*picture);
    for (CSprite*& picture : a.panels)
        DeleteAndClear(picture);
    for (CSprite*& picture : a.entry22)
        DeleteAndClear(picture);
    for (CSprite*& picture : a.entry69)
        DeleteAndClear(picture);
    for (CSprite*& picture : a.entry24)
        DeleteAndClear(picture);
    for (CSprite*& picture : a.grid)
        DeleteAndClear(picture);
    DeleteAndClear(a.initialsFont);
    dialogArt = DialogArt{};
    AStatusNonesuch::FreeStatusAssets();
    ADiceNonesuch::FreeDiceAssets();
    return 0;
}

void AGameNonesuch::SetSoundVolume(float volume)
{
    // A stored volume outside 0..100 plays at the nearest end.
    if (volume < 0.0f)
        volume = 0.0f;
    if (volume > 1.0f)
        volume = 1.0f;
    // The undo sound follows the others.
    for (BSound* sound : {assets.click, assets.about, assets.undo})
        if (sound)
            sound->SetVolume(volume);
    ADiceNonesuch::SetSoundVolume(volume);
    if (pStatus)
        AStatusNonesuch::SetSoundVolume(volume);
}

BSound* AGameNonesuch::GetSound(int which)
{
    BSound* const sounds[] = {assets.click, assets.about, assets.undo};
    return which >= 0 && which < 3 ? sounds[which] : nullptr;
}

void AGameNonesuch::PlayClickSound()
{
    PlaySound(assets.click);
}

// ---- building ---------------------------------------------------------------------

int AGameNonesuch::Enter()
{
    current = this;
    return EnterGame();
}

void AGameNonesuch::BuildGame()
{
    const NonesuchAssets& a = assets;
    current = this;
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), a.background, 0);
    pRollButton = MakePushButton(this, 273, 88, 500, KeyRoll, a.rollFrames, kYellow, 8);
    if (pRollButton)
        pRollButton->style.boxColour = 0xFF7F0000u;
    pasRollButShadow = new CActorSprite(this, CFix(273), CFix(88), CFix(400), a.rollShadow, 0);
    pOptionsButton = MakeCommandButton(this, -11, 527, KeyOptions, a.optionsFrames);
    pNewButton = MakeCommandButton(this, 98, 527, KeyNew, a.newFrames);
    pStatsButton = MakeCommandButton(this, 550, 527, KeyStats, a.statsFrames);
    pHelpButton = MakeCommandButton(this, 622, 527, KeyHelp, a.helpFrames);
    pScoreButton = MakeCommandButton(this, 506, 81, KeyScore, a.scoreFrames);
    pUndoButton = MakeCommandButton(this, 162, 81, KeyUndo, a.undoFrames);
    pExitButton = MakeCommandButton(this, 694, 527, KeyExit, a.exitFrames);
    // Just nearer than the score numbers it covers during the intro.
    pasTitle = new CActorSprite(this, CFix(270), CFix(22), CFix(99), a.title, 0);

    for (int r = 0; r < Rows; ++r)
    {
        ADiceNonesuch* right = nullptr;
        for (int c = Cols - 1; c >= 0; --c)
        {
            pDice[r][c] = new ADiceNonesuch(this, CFix(300 + 50 * c), CFix(ADiceNonesuch::StartY), CFix(1000), 0, r,
                                            right);
            right = pDice[r][c];
        }
    }
    pDiceDragNonesuch = new ADiceDragNonesuch(this, CFix(100), CFix(100), CFix(100));

    pasMsgTop = new CActorSprite(this, CFix(273), CFix(106), CFix(300), a.entry24[3], 0);
    pasMsgBottom = new CActorSprite(this, CFix(271), CFix(kHintY), CFix(300), HintSprite(R::HintFirst), 0);
    pasInitEditBoxBkgnd = new CActorSprite(this, CFix(274), CFix(213), CFix(500), a.entry22[0], 0);
    MakeInitialsBox(342, 259, 300, a.initialsFont, kYellow);
    pasTopFrame = new CActorSprite(this, CFix(269), CFix(89), CFix(500), a.entry24[6], 0);
    pasGridLeft = new CActorSprite(this, CFix(272), CFix(204), CFix(5000), a.grid[0], 0);
    pasGridRight = new CActorSprite(this, CFix(402), CFix(204), CFix(5000), a.grid[1], 0);
    pasGridCenter = new CActorSprite(this, CFix(397), CFix(448), CFix(5000), a.grid[2], 0);
    pasGridVertNums = new CActorSprite(this, CFix(243), CFix(223), CFix(5000), a.grid[3], 0);
    pasAbout = new CActorSprite(this, CFix(271), CFix(118), CFix(100), a.aboutPicture, 0);

    pStatus = new AStatusNonesuch(this);
    status = pStatus;

    // Pinned first, so hiding them never scrolls them away.
    for (CActor* actor : {static_cast<CActor*>(pRollButton), static_cast<CActor*>(pOptionsButton),
                          static_cast<CActor*>(pNewButton), static_cast<CActor*>(pStatsButton),
                          static_cast<CActor*>(pHelpButton), static_cast<CActor*>(pScoreButton),
                          static_cast<CActor*>(pUndoButton), static_cast<CActor*>(pExitButton),
                          static_cast<CActor*>(pasMsgTop), static_cast<CActor*>(pasMsgBottom)})
        if (actor)
            actor->pinned = 1;
    for (CActor* hidden :
         {static_cast<CActor*>(pRollButton), static_cast<CActor*>(pasRollButShadow),
          static_cast<CActor*>(pScoreButton), static_cast<CActor*>(pUndoButton), static_cast<CActor*>(pasMsgTop),
          static_cast<CActor*>(pasMsgBottom), static_cast<CActor*>(pasInitEditBoxBkgnd),
          static_cast<CActor*>(pInitials), static_cast<CActor*>(pasGridLeft), static_cast<CActor*>(pasGridRight),
          static_cast<CActor*>(pasGridCenter), static_cast<CActor*>(pasGridVertNums), static_cast<CActor*>(pasAbout)})
        SetVisible(hidden, 0);
    SetState(pNewButton, CActorButton::StateDisabled);
    SetState(pUndoButton, CActorButton::StateDisabled);
}

CScene* AGameNonesuch::CreateOptionsScene()
{
    return new (std::nothrow) ASceneOptionsNonesuch(screen, this, originX, originY);
}

CScene* AGameNonesuch::CreateStatsScene()
{
    return new (std::nothrow) ASceneStatsNonesuch(screen, this, originX, originY);
}

CScene* AGameNonesuch::CreateHelpScene()
{
    overlay1Shown = 1;
    return new (std::nothrow) ASceneHelpNonesuch(screen, originX, originY);
}

void AGameNonesuch::StopDieSounds()
{
    ADiceNonesuch::StopSounds();
}

// ---- the grid as the rules see it -------------------------------------------------

ADiceNonesuch* AGameNonesuch::GetDie(int row, int col) const
{
    return row >= 0 && row < Rows && col >= 0 && col < Cols ? pDice[row][col] : nullptr;
}

int AGameNonesuch::FindDie(const ADiceNonesuch* die, int* row, int* col) const
{
    *row = *col = -1;
    for (int r = 0; r < Rows && die; ++r)
        for (int c = 0; c < Cols; ++c)
            if (pDice[r][c] == die)
            {
                *row = r;
                *col = c;
                return 1;
            }
    return 0;
}

R::Board AGameNonesuch::ReadBoard() const
{
    R::Board b;
    const int ox = originX.raw / 256, oy = originY.raw / 256;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            R::Die& d = b.dice[r][c];
            const ADiceNonesuch* die = pDice[r][c];
            d.exists = die != nullptr;
            if (!die)
                continue;
            d.shown = !die->IsHidden();
            // A rolling die shows a tumbling frame, not a face.
            d.face = die->bRolling ? 0 : die->GetDieFace();
            d.colour = die->GetColour();
            d.held = die->IsHeld();
            d.rolling = die->bRolling;
            d.moving = die->bMoving;
            d.landed = die->bLanded;
            d.locked = die->bLocked;
            d.movable = die->bMovable;
            const CRect& box = die->GetBounds();
            d.bounds = {box.left + ox, box.top + oy, box.right + ox, box.bottom + oy};
        }
    b.rollCount = rollCount;
    b.savedRollCount = savedRollCount;
    b.currentRow = currentRow;
    b.rerollCount = rerollCount;
    FindDie(selectedDie, &b.selectedRow, &b.selectedCol);
    b.locatedRow = locatedRow;
    b.locatedCol = locatedCol;
    b.gameOver = gameOver;
    b.startCounted = bStartCounted;
    return b;
}

void AGameNonesuch::TakeBoard(const R::Board& b)
{
    rollCount = b.rollCount;
    savedRollCount = b.savedRollCount;
    currentRow = b.currentRow;
    rerollCount = b.rerollCount;
    selectedDie = GetDie(b.selectedRow, b.selectedCol);
    locatedRow = b.locatedRow;
    locatedCol = b.locatedCol;
    bStartCounted = b.startCounted;
}

int AGameNonesuch::GetRowFaces(int faces[5]) const
{
    return R::GetRowFaces(ReadBoard(), faces);
}

int AGameNonesuch::GetRowColours(int colours[5]) const
{
    return R::GetRowColours(ReadBoard(), colours);
}

int AGameNonesuch::GetColumnFaces(int c, int faces[5]) const
{
    return R::GetColumnFaces(ReadBoard(), c, faces);
}

int AGameNonesuch::GetColumnColours(int c, int colours[5]) const
{
    return R::GetColumnColours(ReadBoard(), c, colours);
}

int AGameNonesuch::IsCurrentRowFalling() const
{
    return R::IsCurrentRowFalling(ReadBoard());
}

int AGameNonesuch::IsCurrentRowRolling() const
{
    return R::IsCurrentRowRolling(ReadBoard());
}

int AGameNonesuch::IsCurrentRowLanded() const
{
    return R::IsCurrentRowLanded(ReadBoard());
}

int AGameNonesuch::IsAnyRowMoving() const
{
    return R::IsAnyRowMoving(ReadBoard());
}

int AGameNonesuch::AllRowDiceHeld() const
{
    return R::AllRowDiceHeld(ReadBoard());
}

int AGameNonesuch::ButtonState(const CActorButton* button) const
{
    return button ? static_cast<int>(button->GetState()) : static_cast<int>(R::ButtonDisabled);
}

// ---- game flow --------------------------------------------------------------------

int AGameNonesuch::NewGame(int gameNumber)
{
    ClearGameOver();
    if (!bFirstMoveDone)
    {
        BeginIntro();
    }
    else
    {
        for (CActorButton* button : {pUndoButton, pScoreButton})
        {
            SetVisible(button, 1);
            SetState(button, CActorButton::StateDisabled);
        }
    }
    StartMusic(MusicEntry);
    savedRollCount = 0;
    currentRow = 0;
    endMessageKind = bStartCounted = 0;
    bRecordAll = bRecordPlayer = bRecordTopTen = 0;
    selectedDie = nullptr;
    locatedRow = locatedCol = -1;
    ready = 1;
    ResetRollControls();
    if (pStatus)
    {
        ResetActors(gameNumber, pStatus->IsContinuing());
        pStatus->StartGame(gameNumber, pStatus->IsContinuing());
    }
    SetVisible(pasMsgTop, 0);
    if (bFirstMoveDone)
        UpdateHintMessage();
    return CGame::NewGame(gameNumber);
}

void AGameNonesuch::ResetRollControls()
{
    R::Board b = ReadBoard();
    int rollState = ButtonState(pRollButton), scoreState = ButtonState(pScoreButton);
    R::ResetRollControls(b, intro, rollState, scoreState);
    rollCount = b.rollCount;
    if (rollState == R::ButtonUp && !gameOver && !intro)
        SetVisible(pRollButton, 1);
    SetState(pRollButton, rollState);
    SetState(pScoreButton, scoreState);
}

void AGameNonesuch::OnIntroEnded()
{
    SetVisible(pasTitle, 0);
    for (CActor* actor : {static_cast<CActor*>(pRollButton), static_cast<CActor*>(pasRollButShadow),
                          static_cast<CActor*>(pScoreButton), static_cast<CActor*>(pUndoButton)})
        SetVisible(actor, 1);
    ApplyHint(R::IntroHint(ShowHintsMode()));
}

void AGameNonesuch::GameWon(int)
{
    if (screen)
        screen->StopMusic();
}

void AGameNonesuch::ApplyOptions()
{
    const R::HintUpdate u = R::OptionsHint(ShowHintsMode(), gameOver);
    if (pasMsgBottom)
        pasMsgBottom->StopBlink();
    SetVisible(pasMsgBottom, u.visible);
}

void AGameNonesuch::GameOver()
{
    SetVisible(pasMsgBottom, 0);
    int rankAll = 0, rankPlayer = 0;
    const int first = ASceneStatsNonesuch::IsFirstGame();
    const int best = ReadBestScore(0);
    const int score = pStatus ? pStatus->GetScore() : 0;
    ASceneStatsNonesuch::RecordGameEnd(score, &rankAll, &rankPlayer);
    CGame::GameOver();
    if (!pasMsgTop)
        return;
    const R::EndMessage message = R::GameOverMessage(first, best, score, rankAll, rankPlayer);
    endMessageKind = message.kind;
    bRecordAll = message.recordAll;
    bRecordPlayer = message.recordPlayer;
    bRecordTopTen = message.recordTopTen;
    pasMsgTop->SetSprite(assets.entry24[message.item]);
    pasMsgTop->Show();
    if (message.celebration == R::CelebrateNone)
        return;
    for (auto& row : pDice)
        for (ADiceNonesuch* die : row)
            if (die)
                (message.celebration == R::CelebrateColours ? die->bCycleColours : die->bTumble) = 1;
}

void AGameNonesuch::EndGame()
{
    GameOver();
    GameWon(0);
    if (pStatus)
        pStatus->ShowGameOver();
    for (CActorButton* button : {pRollButton, pScoreButton, pUndoButton})
    {
        SetState(button, CActorButton::StateDisabled);
        SetVisible(button, 0);
    }
}

// ---- per frame --------------------------------------------------------------------

void AGameNonesuch::ApplyRollAndScore(int rollState, int scoreState)
{
    SetState(pRollButton, rollState);
    SetState(pScoreButton, scoreState);
}

void AGameNonesuch::TickPlay()
{
    TickIntro();
    R::Board b = ReadBoard();
    int rollState = ButtonState(pRollButton), scoreState = ButtonState(pScoreButton);
    R::UpdateRollAndScore(b, rollState, scoreState);
    ApplyRollAndScore(rollState, scoreState);

    // The end waits for every cell, columns included, to finish counting.
    if (R::ShouldEndGame(b, pStatus ? pStatus->AreAllCellsDone() : 1))
    {
        EndGame();
        return;
    }
    if (R::ShouldUnlockRow(b))
        for (ADiceNonesuch* die : pDice[currentRow])
            if (die)
                die->bLocked = 0;
    if (R::ShouldUpdateHint(b))
        UpdateHintMessage();
}

void AGameNonesuch::Tick()
{
    CGame::Tick();
    if (!ready)
        return;
    if (!suspended)
        TickPlay();
    if (pasRollButShadow)
        SetVisible(pasRollButShadow, Visible(pRollButton) && pRollButton->GetState() != CActorButton::StatePressed);
    TickAbout(assets.about);
    TickFadeOut();
}

// ---- hints ------------------------------------------------------------------------

void AGameNonesuch::ApplyHint(const R::HintUpdate& u)
{
    if (!pasMsgBottom)
        return;
    if (u.hint >= 0)
    {
        const R::HintPicture picture = R::HintPictureOf(u.hint);
        hintShown = u.hint;
        pasMsgBottom->SetSprite(HintSprite(u.hint));
        pasMsgBottom->MoveToXY(CFix(picture.x), CFix(kHintY));
    }
    if (u.visible >= 0)
        SetVisible(pasMsgBottom, u.visible);
    Blink(pasMsgBottom, u.blinks);
}

void AGameNonesuch::UpdateHintMessage()
{
    ApplyHint(R::UpdateHintMessage(ReadBoard(), hintShown, ShowHintsMode()));
}

// ---- the throw --------------------------------------------------------------------

void AGameNonesuch::RollRow()
{
    CloseInitials();
    R::Board b = ReadBoard();
    const R::Throw t = R::RollRow(b);
    if (!t.thrown)
        return;
    TakeBoard(b);
    if (t.countStarted)
        ASceneStatsNonesuch::CountGameStarted();
    SetVisible(pasMsgBottom, 0);
    if (t.firstThrow)
    {
        StartRowFall();
        ADiceNonesuch::PlayRollSound(5);
        return;
    }
    ADiceNonesuch** row = pDice[b.currentRow];
    for (int c = 0; c < Cols; ++c)
        if (row[c] && t.flyUp[c])
            row[c]->FlyUp();
    if (t.lockRow)
        for (int c = 0; c < Cols; ++c)
            if (row[c])
            {
                row[c]->DropHoldMarker();
                row[c]->bLocked = 1;
            }
}

void AGameNonesuch::StartRowFall()
{
    if (IsRowActive() && pDice[currentRow][0])
        pDice[currentRow][0]->StartFall();
}

void AGameNonesuch::RestartRowFall()
{
    if (!IsRowActive())
        return;
    // The lifted dice arrive together: the row is thrown once, by the last.
    for (ADiceNonesuch* die : pDice[currentRow])
        if (die && die->bLifting)
            return;
    StartRowFall();
    ADiceNonesuch::PlayRollSound(rerollCount);
}

// ---- scoring and undo -------------------------------------------------------------

void AGameNonesuch::ScoreRow()
{
    R::Board b = ReadBoard();
    if (!R::CanScoreRow(b, ButtonState(pScoreButton)))
        return;
    if (pStatus)
        pStatus->ScoreRow();
    const int row = currentRow;
    for (ADiceNonesuch* die : pDice[row])
        if (die)
        {
            die->DropHoldMarker();
            die->bLocked = 1;
            die->DropToRow(row);
        }
    for (CActor* grid : {pasGridLeft, pasGridRight, pasGridCenter, pasGridVertNums})
        SetVisible(grid, 1);
    R::ScoreActiveRow(b);
    TakeBoard(b);
    ResetRollControls();
    UpdateHintMessage();
    SetState(pScoreButton, CActorButton::StateDisabled);
    SetState(pUndoButton, CActorButton::StateUp);
}

void AGameNonesuch::UndoRow()
{
    if (ButtonState(pUndoButton) == CActorButton::StateDisabled)
        return;
    R::Board b = ReadBoard();
    if (!R::UndoRow(b))
        return;
    TakeBoard(b);
    if (pStatus)
        pStatus->UndoLastScore();
    SetState(pUndoButton, CActorButton::StateDisabled);
    PlaySound(assets.undo);
    for (auto& row : pDice)
        for (ADiceNonesuch* die : row)
            if (die)
                die->DropHoldMarker();
    if (R::UndoLiftsRow(b))
        for (ADiceNonesuch* die : pDice[currentRow])
            if (die)
                die->LiftBack();
    UpdateHintMessage();
}

// ---- holds and swaps --------------------------------------------------------------

int AGameNonesuch::CanStartDrag(ADiceNonesuch* die) const
{
    int row, col;
    return FindDie(die, &row, &col) && R::CanStartDrag(ReadBoard(), row, col);
}

void AGameNonesuch::ApplyMove(const R::Move& m, const R::Board& b)
{
    TakeBoard(b);
    switch (m.action)
    {
    case R::MoveSwap:
        for (int col : {m.colA, m.colB})
            if (ADiceNonesuch* die = GetDie(m.row, col))
            {
                const R::Die& d = b.dice[m.row][col];
                die->ShowSwapped(d.colour, d.face, d.held);
            }
        ADiceNonesuch::PlaySwapSound();
        break;
    case R::MoveError:
        ADiceNonesuch::PlayErrorSound();
        if (m.blinkHint)
            BlinkHintOnError(pasMsgBottom);
        break;
    case R::MoveSelect:
    case R::MoveDeselect:
        if (ADiceNonesuch* die = GetDie(m.row, m.colA))
            die->SetHoldMarker(m.action == R::MoveSelect, m.holdClick);
        break;
    default:
        break;
    }
}

void AGameNonesuch::SelectOrSwap(ADiceNonesuch* die, int bLocateOnly)
{
    int row, col;
    if (gameOver || !FindDie(die, &row, &col))
        return;
    R::Board b = ReadBoard();
    const R::Move m = R::SelectOrSwap(b, row, col, bLocateOnly, ShowHintsMode());
    ApplyMove(m, b);
}

void AGameNonesuch::DropDraggedDie(ADiceNonesuch* die, int x, int y, int)
{
    if (!die)
        return;
    // Only a drag that started on this die ends here.
    const int started = pDiceDragNonesuch && pDiceDragNonesuch->IsDragging() && pDiceDragNonesuch->pDragged == die;
    const CRect ghost = started ? pDiceDragNonesuch->LogicalBounds() : CRect{0, 0, 0, 0};
    R::Board b = ReadBoard();
    const R::Move m =
        R::DropDraggedDie(b, x + originX.raw / 256, y + originY.raw / 256, ghost, started, ShowHintsMode());
    ApplyMove(m, b);
}

// ---- commands ---------------------------------------------------------------------

void AGameNonesuch::ShowQuitConfirm()
{
    OpenConfirmDialog(1);
}

void AGameNonesuch::ShowResetConfirm()
{
    OpenConfirmDialog(0);
}

void AGameNonesuch::RequestFromPlay(int key)
{
    if (overlay1Shown || IsFading())
        return;
    if (key != KeyHelp)
        SaveInitials();
    if (key == KeyOptions)
    {
        RequestOptionsScene();
    }
    else if (key == KeyStats)
    {
        SetState(pStatsButton, CActorButton::StateUp);
        RequestStatsScene();
    }
    else
    {
        RequestHelpScene();
    }
}

int AGameNonesuch::OnKeyUp(int key)
{
    switch (key)
    {
    case KeyRoll:
        if (IsLeaving() || !pRollButton ||
            !R::CanRollRow(ReadBoard(), ButtonState(pRollButton), intro || !Visible(pRollButton)))
            return 1;
        SetState(pRollButton, CActorButton::StateUp);
        RollRow();
        SetState(pScoreButton, CActorButton::StateDisabled);
        SetState(pUndoButton, CActorButton::StateDisabled);
        SetState(pNewButton, CActorButton::StateUp);
        return 1;
    case KeyExit:
    case KeyF9:
        if (!overlay1Shown && !IsLeaving() && !Visible(pasAbout))
            ShowQuitConfirm();
        return 1;
    case KeyOptions:
    case KeyStats:
        RequestFromPlay(key);
        return 1;
    case KeyHelpF1:
    case KeyHelp:
        RequestFromPlay(KeyHelp);
        return 1;
    case KeyUndo:
        if (!IsLeaving() && !gameOver)
            UndoRow();
        return 1;
    case KeyNew:
        if (IsLeaving() || ButtonState(pNewButton) == CActorButton::StateDisabled)
            return 1;
        if (gameOver)
            NewGame(1);
        else if (!Visible(pasAbout))
            ShowResetConfirm();
        return 1;
    case KeyScore:
        if (!IsLeaving() && !gameOver)
            ScoreRow();
        return 1;
    default:
        HandleGestureKey(key, 1);
        return 1;
    }
}

int AGameNonesuch::OnKeyDown(int key)
{
    if (HandleInitialsKey(key))
        return 1;
    switch (key)
    {
    case KeyTab:
        return 0;
    case KeyRoll:
        if (!intro && !gameOver && !IsLeaving() && ButtonState(pRollButton) != CActorButton::StateDisabled &&
            Visible(pRollButton))
            SetState(pRollButton, CActorButton::StatePressed);
        return 1;
    default:
        if (key != KeyGestureOpen)
            HandleGestureKey(key, 0);
        return 1;
    }
}

int AGameNonesuch::OnSysKeyUp(int)
{
    return 0;
}

int AGameNonesuch::OnSysKeyDown(int)
{
    return 0;
}
