/*
 * Runs a game of Nonesuch: it builds the scene, takes the commands and drives the dice. For a
 * decision the code copies the dice and counters into a board with ReadBoard, lets NonesuchRules
 * answer or change that copy, writes the counters back with TakeBoard and then moves the actors to
 * match. A turn goes from RollRow through the dice, which report back by RestartRowFall, to
 * ScoreRow, with UndoRow as a way back. TickGame looks at a fresh board to update the buttons,
 * unlock the row, change the hint and notice the end.
 */
#include <initializer_list>
#include "AGameNonesuch.h"

#include "ADiceDragNonesuch.h"
#include "ADiceNonesuch.h"
#include "ASceneHelpNonesuch.h"
#include "ASceneOptionsNonesuch.h"
#include "ASceneStatsNonesuch.h"
#include "ActorCalls.h"
#include "AStatusNonesuch.h"
#include "BSound.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFont.h"
#include "COptions.h"
#include "CRecordKind.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "DeleteAndClear.h"
#include "PictureButtons.h"

namespace
{
typedef NonesuchRules R;

// The game's pictures, sounds and font, shared by every instance.
CSceneAssets assets;
// The order must match AssetRows, as these values index it. A row repeated with Times counts once:
// the seven pictures of RowEntry24 share one index and are told apart by their item number.
enum AssetRow
{
    RowBackground,
    RowAbout,
    RowClick,
    RowUndo,
    RowRoll,
    RowRollShadow,
    RowCommands, // the five of CommandRows
    RowScore = RowCommands + CGameFlow::CommandRowCount,
    RowUndoButton,
    RowHiddenPanel,
    RowQuitPanel,
    RowNewPanel,
    RowTwoButtons,
    RowOneButton,
    RowAboutPicture,
    RowTitle,
    // Entry 22: the initials background, then two hints; entry 69: three hints.
    RowEntry22,
    RowEntry69,
    // Entry 24: the six end pictures, then the top frame.
    RowEntry24,
    RowGrid,
    RowInitialsFont
};

const std::vector<CSceneAssets::Item>& AssetRows()
{
    using A = CSceneAssets;
    using F = CGameFlow;
    // The dialogs' panels are in entry 18, their buttons in entry 20.
    static const std::vector<A::Item> rows = A::Join({
        {A::Texture(65), A::Wave(65), F::ClickRow(), A::Wave(44), A::Array(16), A::Texture(16)},
        F::CommandRows(16),
        {A::Array(67), A::Array(67), A::Texture(18).As(F::RoleHiddenPanel), A::Texture(18).As(F::RoleQuitPanel),
         A::Texture(18).As(F::RoleNewPanel), A::Array(20).As(F::RoleTwoButtons), A::Array(20).As(F::RoleOneButton),
         A::Texture(68), A::Texture(68), A::Texture(22).Times(3).As(F::RoleInitialsCard), A::Texture(69).Times(3),
         A::Texture(24).Times(7), A::Texture(70).Times(4), F::InitialsFontRow()},
    });
    return rows;
}

const unsigned kYellow = 0xFFFFFF00u;
const int kHintY = 497;

CSprite* HintSprite(int hint)
{
    // The rules name a picture by entry and item. Any entry but 22 is looked up in the pictures of
    // entry 69.
    const R::HintPicture picture = R::HintPictureOf(hint);
    return assets.Picture(picture.entry == 22 ? RowEntry22 : RowEntry69, picture.item);
}

CActorButton* MakeCommandButton(CScene* scene, int x, int y, int command, CSpriteArray* frames)
{
    CActorButton* button = MakePushButton(scene, x, y, 200, command, frames, kYellow, 8);
    if (button)
        button->style.boxColour = 0xFF7F0000u;
    return button;
}

void SetState(CActorButton* button, int state)
{
    // Setting a state the button already has is skipped, because TickGame calls this per tick with
    // whatever state the rules return. A null button is ignored.
    if (button && button->GetState() != state)
        button->SetState(static_cast<short>(state));
}

const CGameFlow::GameInfo& Info()
{
    using F = CGameFlow;
    using G = AGameNonesuch;
    // Built once, on first use. BuildCommandButtons refers to these commands by position, so Exit
    // has to stay at index 4, behind the four made first.
    static const F::GameInfo info = {
        {{&assets, &AssetRows(), 1}, F::TableOf<ADiceNonesuch>(1), F::TableOf<AStatusNonesuch>(1)},
        {
            {F::ActionOptions, G::KeyOptions, 0, -11, 527, 200, RowCommands + F::CommandRowOptions,
             F::CommandSavesInitials},
            {F::ActionNew, G::KeyNew, 0, 98, 527, 200, RowCommands + F::CommandRowNew, 0},
            {F::ActionStats, G::KeyStats, 0, 550, 527, 200, RowCommands + F::CommandRowStats,
             F::CommandSavesInitials | F::CommandReleasesButton},
            {F::ActionHelp, G::KeyHelp, G::KeyF1, 622, 527, 200, RowCommands + F::CommandRowHelp, 0},
            // Made after the game's Score and Undo buttons.
            {F::ActionExit, F::KeyExit, G::KeyF9, 694, 527, 200, RowCommands + F::CommandRowExit, 0},
        },
        F::ScenesOf<ASceneOptionsNonesuch, ASceneStatsNonesuch, ASceneHelpNonesuch>(),
        71, &ADiceNonesuch::StopSounds, nullptr, F::FadeWhenLoaded,
        F::InfoMusicGoesWithAssets | F::InfoVolumeAtMostFull, RowAbout};
    return info;
}

void Blink(CActorSprite* hint, int times)
{
    if (hint && times > 0)
        hint->Blink(times, CGameFlow::HintShownTicks, CGameFlow::HintHiddenTicks);
}
} // namespace

AGameNonesuch::AGameNonesuch(CScreen* owner, CFix ox, CFix oy) : CGameFlowOf(owner, ox, oy, Info())
{
    rollCount = savedRollCount = currentRow = rerollCount = 0;
    selectedDie = nullptr;
    locatedRow = locatedCol = -1;
    hintShown = R::HintFirst;
    pRollButton = pScoreButton = pUndoButton = nullptr;
    pasBackground = pasTitle = pasRollButShadow = pasMsgTop = pasMsgBottom = pasTopFrame = nullptr;
    pasGridLeft = pasGridRight = pasGridCenter = pasGridVertNums = nullptr;
    ClearDiceGrid();
}

AGameNonesuch::~AGameNonesuch()
{
    // The pointer is shared by the program. It is cleared when its ghost belongs to this scene, so
    // a ghost of another game keeps it.
    if (pDiceDragNonesuch && pDiceDragNonesuch->GetScene() == this)
        pDiceDragNonesuch = nullptr;
}

// Forgets the pointers without deleting the dice; ForgetAssetActors uses it too.
void AGameNonesuch::ClearDiceGrid()
{
    for (auto& row : pDice)
        for (ADiceNonesuch*& die : row)
            die = nullptr;
}

// ---- assets -----------------------------------------------------------------------

CScene* AGameNonesuch::CreateHelpScene()
{
    // While this is set, CommandBlocked refuses commands other than New.
    overlay1Shown = 1;
    return CGameFlow::CreateHelpScene();
}

void AGameNonesuch::ForgetAssetActors()
{
    ClearDiceGrid();
}

BSound* AGameNonesuch::GetSound(int which)
{
    const int rows[] = {RowClick, RowAbout, RowUndo};
    return which >= 0 && which < 3 ? assets.Sound(rows[which]) : nullptr;
}

// ---- building ---------------------------------------------------------------------

void AGameNonesuch::BuildGame()
{
    const CSceneAssets& a = assets;
    current = this;
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), a.Picture(RowBackground), 0);
    pRollButton = MakePushButton(this, 273, 88, 500, KeyRoll, a.Frames(RowRoll), kYellow, 8);
    if (pRollButton)
        pRollButton->style.boxColour = 0xFF7F0000u;
    pasRollButShadow = new CActorSprite(this, CFix(273), CFix(88), CFix(400), a.Picture(RowRollShadow), 0);
    BuildCommandButtons(0, 4);
    pScoreButton = MakeCommandButton(this, 506, 81, KeyScore, a.Frames(RowScore));
    pUndoButton = MakeCommandButton(this, 162, 81, KeyUndo, a.Frames(RowUndoButton));
    BuildCommandButtons(4);
    // Just nearer than the score numbers it covers during the intro.
    pasTitle = new CActorSprite(this, CFix(270), CFix(22), CFix(99), a.Picture(RowTitle), 0);

    for (int r = 0; r < Rows; ++r)
    {
        ADiceNonesuch* right = nullptr;
        // Built from right to left because a die takes its right neighbour in the constructor. The
        // last column gets null, which ends the chain StartFall walks. Column 0 stands at x 300,
        // column 1 at 350.
        for (int c = Cols - 1; c >= 0; --c)
        {
            pDice[r][c] = new ADiceNonesuch(this, CFix(300 + 50 * c), CFix(ADiceNonesuch::StartY), CFix(1000), 0, r,
                                            right);
            right = pDice[r][c];
        }
    }
    // Depth 100 puts the ghost in front of the dice at 1000; smaller values are nearer.
    pDiceDragNonesuch = new ADiceDragNonesuch(this, CFix(100), CFix(100), CFix(100));

    pasMsgTop = new CActorSprite(this, CFix(273), CFix(106), CFix(300), a.Picture(RowEntry24, 3), 0);
    pasMsgBottom = new CActorSprite(this, CFix(271), CFix(kHintY), CFix(300), HintSprite(R::HintFirst), 0);
    pasInitEditBoxBkgnd = new CActorSprite(this, CFix(274), CFix(213), CFix(500), a.Picture(RowEntry22, 0), 0);
    MakeInitialsBox(342, 259, 300, a.Font(RowInitialsFont), kYellow);
    pasTopFrame = new CActorSprite(this, CFix(269), CFix(89), CFix(500), a.Picture(RowEntry24, 6), 0);
    pasGridLeft = new CActorSprite(this, CFix(272), CFix(204), CFix(5000), a.Picture(RowGrid, 0), 0);
    pasGridRight = new CActorSprite(this, CFix(402), CFix(204), CFix(5000), a.Picture(RowGrid, 1), 0);
    pasGridCenter = new CActorSprite(this, CFix(397), CFix(448), CFix(5000), a.Picture(RowGrid, 2), 0);
    pasGridVertNums = new CActorSprite(this, CFix(243), CFix(223), CFix(5000), a.Picture(RowGrid, 3), 0);
    pasAbout = new CActorSprite(this, CFix(271), CFix(118), CFix(100), a.Picture(RowAboutPicture), 0);

    pStatus = new AStatusNonesuch(this);
    status = pStatus;

    // Pinned first, so hiding them never scrolls them away.
    for (CActor* actor : {static_cast<CActor*>(pRollButton), static_cast<CActor*>(pOptions),
                          static_cast<CActor*>(pNew), static_cast<CActor*>(pStats), static_cast<CActor*>(pHelp),
                          static_cast<CActor*>(pScoreButton), static_cast<CActor*>(pUndoButton),
                          static_cast<CActor*>(pExit), static_cast<CActor*>(pasMsgTop),
                          static_cast<CActor*>(pasMsgBottom)})
        if (actor)
            actor->pinned = 1;
    // Hidden until wanted: OnIntroEnded shows the buttons, ScoreRow the grid and GameOver the top
    // message.
    for (CActor* hidden :
         {static_cast<CActor*>(pRollButton), static_cast<CActor*>(pasRollButShadow),
          static_cast<CActor*>(pScoreButton), static_cast<CActor*>(pUndoButton), static_cast<CActor*>(pasMsgTop),
          static_cast<CActor*>(pasMsgBottom), static_cast<CActor*>(pasInitEditBoxBkgnd),
          static_cast<CActor*>(pInitials), static_cast<CActor*>(pasGridLeft), static_cast<CActor*>(pasGridRight),
          static_cast<CActor*>(pasGridCenter), static_cast<CActor*>(pasGridVertNums), static_cast<CActor*>(pasAbout)})
        SetShown(hidden, 0);
    // OnKeyUp enables New after a roll, and ScoreRow enables Undo.
    SetState(pNew, CActorButton::StateDisabled);
    SetState(pUndoButton, CActorButton::StateDisabled);
}

// ---- the grid as the rules see it -------------------------------------------------

ADiceNonesuch* AGameNonesuch::GetDie(int row, int col) const
{
    // Null for a position off the grid, so a selection of -1, -1 becomes no selected die in
    // TakeBoard.
    return row >= 0 && row < Rows && col >= 0 && col < Cols ? pDice[row][col] : nullptr;
}

int AGameNonesuch::FindDie(const ADiceNonesuch* die, int* row, int* col) const
{
    *row = *col = -1;
    // Without the test on die, a null argument would match an empty cell; as it is, it yields 0
    // with row and column at -1.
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
    // A copy: changing it has no effect on the game until TakeBoard or ApplyMove brings it back.
    R::Board b;
    // The origin is added to turn die bounds into logical coordinates, the system of LogicalBounds
    // and of the pointer in DropDraggedDie. With an origin of 40, a left edge of 300 becomes 340.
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
    // The selection is a pointer here and a position on the board; without one FindDie sets both
    // to -1.
    FindDie(selectedDie, &b.selectedRow, &b.selectedCol);
    b.locatedRow = locatedRow;
    b.locatedCol = locatedCol;
    b.gameOver = gameOver;
    b.startCounted = bStartCounted;
    return b;
}

// Copies counters, selection and located position, not the dice. A change to a die's colour, face
// or hold has to be applied by the caller, as ApplyMove does, and gameOver is left alone.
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
    // A fresh board is taken per query, so the answer reflects the dice at this moment.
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
    // A missing button counts as disabled, so checks based on the state refuse its command.
    return button ? static_cast<int>(button->GetState()) : static_cast<int>(R::ButtonDisabled);
}

// ---- game flow --------------------------------------------------------------------

int AGameNonesuch::NewGame(int gameNumber)
{
    ClearGameOver();
    // Before the first move the intro runs and OnIntroEnded shows the buttons; later games show
    // them at once, disabled.
    if (!bFirstMoveDone)
    {
        BeginIntro();
    }
    else
    {
        for (CActorButton* button : {pUndoButton, pScoreButton})
        {
            SetShown(button, 1);
            SetState(button, CActorButton::StateDisabled);
        }
    }
    StartMusic();
    savedRollCount = 0;
    currentRow = 0;
    bStartCounted = 0;
    SetRecordKind(CRecordKind::None);
    selectedDie = nullptr;
    locatedRow = locatedCol = -1;
    ready = 1;
    // Comes after the resets above, because it builds a board from those counters.
    ResetRollControls();
    if (pStatus)
    {
        ResetActors(gameNumber, pStatus->IsContinuing());
        pStatus->StartGame(gameNumber, pStatus->IsContinuing());
    }
    SetShown(pasMsgTop, 0);
    if (bFirstMoveDone)
        UpdateHintMessage();
    return CGame::NewGame(gameNumber);
}

void AGameNonesuch::ResetRollControls()
{
    R::Board b = ReadBoard();
    int rollState = ButtonState(pRollButton), scoreState = ButtonState(pScoreButton);
    // The rules change the board and both states in place. Of the board, rollCount alone is taken
    // back.
    R::ResetRollControls(b, intro, rollState, scoreState);
    rollCount = b.rollCount;
    if (rollState == R::ButtonUp && !gameOver && !intro)
        SetShown(pRollButton, 1);
    SetState(pRollButton, rollState);
    SetState(pScoreButton, scoreState);
}

void AGameNonesuch::OnIntroEnded()
{
    SetShown(pasTitle, 0);
    for (CActor* actor : {static_cast<CActor*>(pRollButton), static_cast<CActor*>(pasRollButShadow),
                          static_cast<CActor*>(pScoreButton), static_cast<CActor*>(pUndoButton)})
        SetShown(actor, 1);
    ApplyHint(R::IntroHint(ShowHintsMode()));
}

void AGameNonesuch::ApplyOptions()
{
    const R::HintUpdate u = R::OptionsHint(ShowHintsMode(), gameOver);
    // A blink in progress is stopped first, since it would go on switching the visibility set
    // below.
    if (pasMsgBottom)
        pasMsgBottom->StopBlink();
    SetShown(pasMsgBottom, u.visible);
}

void AGameNonesuch::GameOver()
{
    SetShown(pasMsgBottom, 0);
    int rankAll = 0, rankPlayer = 0;
    // Read before RecordGameEnd, which enters this game's score: afterwards the game could no
    // longer be seen as the first, or be compared with the earlier best.
    const int first = ASceneStatsNonesuch::IsFirstGame();
    const int best = ReadBestScore(0);
    const int score = pStatus ? pStatus->GetScore() : 0;
    ASceneStatsNonesuch::RecordGameEnd(score, &rankAll, &rankPlayer);
    CGame::GameOver();
    if (!pasMsgTop)
        return;
    const R::EndMessage message = R::GameOverMessage(first, best, score, rankAll, rankPlayer);
    SetRecordKind(message.kind);
    pasMsgTop->SetSprite(assets.Picture(RowEntry24, message.item));
    pasMsgTop->Show();
    if (message.celebration == R::CelebrateNone)
        return;
    // The flags are requests that TickCelebration of the dice picks up once the game is over:
    // either the colours cycle or the dice tumble, not both.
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
    // Besides being disabled the buttons are hidden; NewGame and ResetRollControls bring them
    // back.
    for (CActorButton* button : {pRollButton, pScoreButton, pUndoButton})
    {
        SetState(button, CActorButton::StateDisabled);
        SetShown(button, 0);
    }
}

// ---- per frame --------------------------------------------------------------------

void AGameNonesuch::ApplyRollAndScore(int rollState, int scoreState)
{
    SetState(pRollButton, rollState);
    SetState(pScoreButton, scoreState);
}

void AGameNonesuch::TickGame()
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
        // Leaves before the unlocking and the hint, which belong to a running game.
        return;
    }
    // currentRow indexes pDice directly here, so ShouldUnlockRow may hold only for a row on the
    // grid.
    if (R::ShouldUnlockRow(b))
        for (ADiceNonesuch* die : pDice[currentRow])
            if (die)
                die->bLocked = 0;
    if (R::ShouldUpdateHint(b))
        UpdateHintMessage();
}

void AGameNonesuch::TickEveryFrame()
{
    ShowButtonShadow(pasRollButShadow, pRollButton);
}

// ---- hints ------------------------------------------------------------------------

void AGameNonesuch::ApplyHint(const R::HintUpdate& u)
{
    if (!pasMsgBottom)
        return;
    // A negative hint keeps the picture, a negative visible keeps the visibility. The blink comes
    // last, on the picture and visibility just set.
    if (u.hint >= 0)
    {
        const R::HintPicture picture = R::HintPictureOf(u.hint);
        hintShown = u.hint;
        pasMsgBottom->SetSprite(HintSprite(u.hint));
        pasMsgBottom->MoveToXY(CFix(picture.x), CFix(kHintY));
    }
    if (u.visible >= 0)
        SetShown(pasMsgBottom, u.visible);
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
    // Decides the throw and updates the board copy; if nothing is thrown the copy is dropped and
    // the game stays as it was.
    const R::Throw t = R::RollRow(b);
    if (!t.thrown)
        return;
    TakeBoard(b);
    if (t.countStarted)
        ASceneStatsNonesuch::CountGameStarted();
    SetShown(pasMsgBottom, 0);
    if (t.firstThrow)
    {
        StartRowFall();
        // Called after the first die has started, whose lowering of the countdown it overwrites.
        // The second die then finds 5 and 5, the third 5 and 4.
        ADiceNonesuch::PlayRollSound(5);
        return;
    }
    // On a later throw the chosen dice fly up and the fall begins when the last one reaches the
    // start line. TakeBoard has run by then, so RestartRowFall finds the rerollCount of this
    // throw.
    ADiceNonesuch** row = pDice[b.currentRow];
    for (int c = 0; c < Cols; ++c)
        if (row[c] && t.flyUp[c])
            row[c]->FlyUp();
    // DropHoldMarker is used because FlyUp has already locked the lifted dice, and SetHoldMarker
    // refuses locked ones.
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
    // Starting column 0 is enough: StartFall passes over held dice and the falling ones start
    // their neighbours.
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
    // Kept because TakeBoard may move currentRow on. The status is scored and the dice are sent to
    // their grid row while it still names the scored row.
    const int row = currentRow;
    for (ADiceNonesuch* die : pDice[row])
        if (die)
        {
            die->DropHoldMarker();
            die->bLocked = 1;
            die->DropToRow(row);
        }
    for (CActor* grid : {pasGridLeft, pasGridRight, pasGridCenter, pasGridVertNums})
        SetShown(grid, 1);
    R::ScoreActiveRow(b);
    TakeBoard(b);
    ResetRollControls();
    UpdateHintMessage();
    // Set after ResetRollControls, which also writes the Score button's state.
    SetState(pScoreButton, CActorButton::StateDisabled);
    SetState(pUndoButton, CActorButton::StateUp);
}

void AGameNonesuch::UndoRow()
{
    // Undo is good for a single row: the button is disabled below and ScoreRow enables it again.
    if (ButtonState(pUndoButton) == CActorButton::StateDisabled)
        return;
    R::Board b = ReadBoard();
    if (!R::UndoRow(b))
        return;
    // Brings in the currentRow chosen by the undo, which the LiftBack loop below indexes with.
    TakeBoard(b);
    if (pStatus)
        pStatus->UndoLastScore();
    SetState(pUndoButton, CActorButton::StateDisabled);
    PlayOnce(assets.Sound(RowUndo));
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
    // FindDie must succeed first, as row and col are -1 otherwise.
    return FindDie(die, &row, &col) && R::CanStartDrag(ReadBoard(), row, col);
}

void AGameNonesuch::ApplyMove(const R::Move& m, const R::Board& b)
{
    TakeBoard(b);
    switch (m.action)
    {
    // A swap exchanges looks, not actors: both dice stay in their columns and take colour, face
    // and hold from the changed board. pDice and the pRight chain therefore stay valid.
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
        // Select and deselect differ in the marker alone, shown for one and hidden for the other;
        // holdClick decides whether it clicks.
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
    // Without a drag of this die the rectangle is empty and started is 0, which leaves the rules
    // to judge a plain release.
    const CRect ghost = started ? pDiceDragNonesuch->LogicalBounds() : CRect{0, 0, 0, 0};
    R::Board b = ReadBoard();
    const R::Move m =
        R::DropDraggedDie(b, x + originX.raw / 256, y + originY.raw / 256, ghost, started, ShowHintsMode());
    ApplyMove(m, b);
}

// ---- commands ---------------------------------------------------------------------

int AGameNonesuch::CommandBlocked(int action)
{
    return action != ActionNew && overlay1Shown;
}

int AGameNonesuch::OnKeyUp(int key)
{
    if (HandleCommandKey(key))
        return 1;
    switch (key)
    {
    case KeyRoll:
        // A refused Roll still counts as handled. A hidden Roll button is treated like the intro:
        // the third argument is then true.
        if (IsLeaving() || !pRollButton ||
            !R::CanRollRow(ReadBoard(), ButtonState(pRollButton), intro || !IsShown(pRollButton)))
            return 1;
        // OnKeyDown showed the button pressed, so it is raised before the throw. The throw then
        // takes away Score, which TickGame updates from the board, and Undo, which returns with
        // the next scored row.
        SetState(pRollButton, CActorButton::StateUp);
        RollRow();
        SetState(pScoreButton, CActorButton::StateDisabled);
        SetState(pUndoButton, CActorButton::StateDisabled);
        SetState(pNew, CActorButton::StateUp);
        return 1;
    case KeyUndo:
        if (!IsLeaving() && !gameOver)
            UndoRow();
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
    // A negative result means the base class did not take the key.
    if (const int taken = HandleFirstKeyDown(key); taken >= 0)
        return taken;
    switch (key)
    {
    case KeyRoll:
        // The key press changes just the look of the button; the throw happens in OnKeyUp.
        if (!intro && !gameOver && !IsLeaving() && ButtonState(pRollButton) != CActorButton::StateDisabled &&
            IsShown(pRollButton))
            SetState(pRollButton, CActorButton::StatePressed);
        return 1;
    default:
        HandleGestureKeyDown(key);
        return 1;
    }
}
