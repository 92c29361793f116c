/*
 * Drives a dice patience: it turns commands, drags and frame ticks into board changes and moves
 * the actors to match. BuildGame creates the actors once, NewGame resets the board and reuses the
 * dice, and Roll, DropRun and the calls from the dice carry the play. The usual path is to let
 * PlummetRules change the board first and then to move dice by the indexes, layouts and flights it
 * returns. The picked fields say which run the pointer holds, and layout and run checks leave that
 * run alone. Both ways out of a game, GameOver and RecordAbandonedGame, write the result and then
 * bar a second record.
 */
#include <initializer_list>
#include "AGamePlummet.h"

#include "ActorCalls.h"
#include "ADicePlummet.h"
#include "ASceneHelpPlummet.h"
#include "ASceneOptionsPlummet.h"
#include "ASceneStatsPlummet.h"
#include "AStatusPlummet.h"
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
#include "Random.h"
#include "DeleteAndClear.h"
#include "PictureButtons.h"

using namespace PlummetRules;

// NewGame hands this pointer to DealValues, so a replacement takes effect from the next deal on.
int (*AGamePlummet::dealRandom)(unsigned) = Random;

namespace
{
enum
{
    MessageCount = 8, // entry 55
    LayoutSpeed = 250
};

// The game's pictures, sounds and font, shared by every instance.
CSceneAssets assets;
// Each value is the index of an item in AssetRows, so the two lists must change together. Six
// items come before the command rows, which makes RowCommands 6; an item added to one list alone
// would shift all the later ones to the wrong asset.
enum AssetRow
{
    RowBackground,
    RowJingle,
    RowClick,
    RowSpareClick,
    RowRunDone,
    RowRoll,
    RowCommands, // the five of CommandRows
    RowSpareButton = RowCommands + CGameFlow::CommandRowCount,
    RowDialogs, // the six shared rows of entry 18
    RowAbout = RowDialogs + 6,
    RowSpareAbout,
    RowInitialsCard,
    RowFirstHint,
    RowLaterHint,
    RowMessages,
    RowSeparator,
    RowHouse,
    RowTray,
    RowInitialsFont
};

const std::vector<CSceneAssets::Item>& AssetRows()
{
    using A = CSceneAssets;
    // The eight message pictures form one row through Times, so they are reached by a second index
    // and not by rows of their own.
    static const std::vector<A::Item> rows = A::Join({
        {A::Texture(50), A::Wave(51), CGameFlow::ClickRow(), A::Wave(44), A::Wave(52), A::Array(53)},
        CGameFlow::CommandRows(53),
        {A::Array(53)},
        CGameFlow::DialogRows(),
        {A::Texture(54), A::Texture(54), CGameFlow::InitialsCardRow(), A::Texture(22), A::Texture(22),
         A::Texture(55).Times(MessageCount), A::Texture(58), A::Texture(58), A::Texture(58),
         CGameFlow::InitialsFontRow()},
    });
    return rows;
}

const unsigned kYellow = 0xFFFFFF00u;

CActorButton* MakeButton(CScene* scene, int x, int y, int z, int command, CSpriteArray* frames)
{
    CActorButton* button = MakeFrontendButton(scene, x, y, z, CLabelStyle::KindPush, command, frames, kYellow, 8);
    if (button)
        button->style.boxColour = 0xFF7F0000u;
    return button;
}

// A missing button counts as disabled, so RollCommandTaken refuses the command without a null test
// of its own.
int IsDisabled(const CActorButton* button)
{
    return !button || button->GetState() == CActorButton::StateDisabled;
}

CSprite* PictureFor(int message)
{
    const MessagePicture picture = PictureOf(message);
    if (picture.entry == 22)
        return assets.Picture(picture.item == 2 ? RowFirstHint : RowLaterHint);
    // Items are numbered from 1 and the pictures in the row from 0: item 1 takes picture 0 and
    // item 8 takes picture 7. An entry or item outside the known ranges gives null.
    if (picture.entry == 55 && picture.item >= 1 && picture.item <= MessageCount)
        return assets.Picture(RowMessages, picture.item - 1);
    return nullptr;
}

int Difficulty()
{
    // Without an options object the stored value is taken as 0 and still goes through
    // DifficultyFromStored.
    const COptions* options = GetAppOptions();
    return DifficultyFromStored(options ? options->Difficulty : 0);
}
const CGameFlow::GameInfo& Info()
{
    using F = CGameFlow;
    using G = AGamePlummet;
    // Built on the first call and kept for the whole run. It holds the addresses of the assets and
    // of the row list, which are static as well, so they stay valid as long as it does.
    static const F::GameInfo info = {
        {{&assets, &AssetRows(), 0}, F::TableOf<ADicePlummet>(0), F::TableOf<AStatusPlummet>(0)},
        {
            {F::ActionNew, G::KeyNew, 0, 656, 225, 200, RowCommands + F::CommandRowNew, F::CommandReleasesButton},
            {F::ActionOptions, G::KeyOptions, 0, 657, 275, 200, RowCommands + F::CommandRowOptions,
             F::CommandSavesInitials},
            {F::ActionStats, G::KeyStats, 0, 656, 325, 200, RowCommands + F::CommandRowStats,
             F::CommandSavesInitials | F::CommandReleasesButton},
            {F::ActionHelp, G::KeyHelp, G::KeyF1, 656, 375, 200, RowCommands + F::CommandRowHelp, 0},
            {F::ActionExit, F::KeyExit, G::KeyF9, 656, 425, 200, RowCommands + F::CommandRowExit,
             F::CommandReleasesButton},
        },
        F::ScenesOf<ASceneOptionsPlummet, ASceneStatsPlummet, ASceneHelpPlummet>(),
        59, &ADicePlummet::StopSounds, nullptr, F::FadeAfterLoad,
        F::InfoMusicGoesWithAssets | F::InfoWinEndsGame, RowJingle};
    return info;
}

} // namespace

AGamePlummet::AGamePlummet(CScreen* owner, CFix ox, CFix oy) : CGameFlowOf(owner, ox, oy, Info())
{
    // Gives the board a usable setup before the first NewGame replaces it with one for the chosen
    // difficulty. The actor pointers start as null, which the loops over dice test for.
    NewBoard(board, 1);
    for (ADicePlummet*& die : pDice)
        die = nullptr;
    pickedDie = nullptr;
    // -1 stands for no pick; IsRunPicked depends on pickedIndex being negative then.
    pickedIndex = pickedRow = pickedCol = targetCol = -1;
    hintMessage = NoMessage;
    pRoll = nullptr;
    pasBackground = pasMsgTop = pasMsgBottom = pasBigHouse = nullptr;
    for (CActorSprite*& line : pasGridLine)
        line = nullptr;
    for (CActorSprite*& house : pasHouse)
        house = nullptr;
}

// ---- assets -----------------------------------------------------------------------

void AGamePlummet::ForgetAssetActors()
{
    // Forgets the pointers without deleting the dice. GetDie then returns null and the loops skip
    // the empty places.
    for (ADicePlummet*& die : pDice)
        die = nullptr;
}

int AGamePlummet::CommandBlocked(int action)
{
    // New goes on under a child scene, as its own refusals decide.
    return action != ActionNew && ChildSceneOpen();
}

// ---- building ---------------------------------------------------------------------

void AGamePlummet::BuildGame()
{
    const CSceneAssets& a = assets;
    current = this;
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), a.Picture(RowBackground), 0);
    pRoll = MakeButton(this, 657, 522, 500, KeyRoll, a.Frames(RowRoll));
    BuildCommandButtons();

    // All MaxDice actors are made here whatever the difficulty, because NewGame only moves and
    // revalues them. The places of setup 1 hold until NewGame puts the dice where the real setup
    // wants them.
    const DealSetup full = DealFor(1);
    for (int i = 0; i < MaxDice; ++i)
    {
        const int column = StartColumn(full, i);
        const int y = IsHouseDie(full, i) ? HouseY : TrayY;
        pDice[i] = new ADicePlummet(this, CFix(ColumnX(column)), CFix(y), CFix(StandDepth), i);
        pDice[i]->col = column;
    }
    for (int c = 0; c < Columns; ++c)
        pasHouse[c] = new CActorSprite(this, CFix(ColumnX(c)), CFix(161), CFix(250), a.Picture(RowHouse), 0);
    pasBigHouse = new CActorSprite(this, CFix(169), CFix(534), CFix(250), a.Picture(RowTray), 0);

    pasMsgTop = new CActorSprite(this, CFix(273), CFix(91), CFix(300), PictureFor(EndTopTenPlayer), 0);
    // OnIntroEnded shows this actor with the picture given here, since TickGame does not update
    // the hint before bFirstMoveDone is set.
    pasMsgBottom = new CActorSprite(this, CFix(271), CFix(91), CFix(300), a.Picture(RowFirstHint), 0);
    pasInitEditBoxBkgnd = new CActorSprite(this, CFix(274), CFix(250), CFix(500), a.Picture(RowInitialsCard), 0);
    MakeInitialsBox(342, 296, 300, a.Font(RowInitialsFont), kYellow);
    // Separator k stands at x = 233 + 82 * k, so the third one (k = 2) is at 397. They are hidden
    // below until Roll shows them.
    for (int k = 0; k < Separators; ++k)
        pasGridLine[k] = new CActorSprite(this, CFix(233 + 82 * k), CFix(192), CFix(5000), a.Picture(RowSeparator), 0);
    pasAbout = new CActorSprite(this, CFix(271), CFix(118), CFix(100), a.Picture(RowAbout), 0);

    pStatus = new AStatusPlummet(this);
    status = pStatus;

    // Pinned first, so hiding them never scrolls them away.
    for (CActor* actor : {static_cast<CActor*>(pRoll), static_cast<CActor*>(pNew), static_cast<CActor*>(pOptions),
                          static_cast<CActor*>(pStats), static_cast<CActor*>(pHelp), static_cast<CActor*>(pExit),
                          static_cast<CActor*>(pasMsgTop), static_cast<CActor*>(pasMsgBottom)})
        if (actor)
            actor->pinned = 1;
    for (CActor* hidden : {static_cast<CActor*>(pRoll), static_cast<CActor*>(pasMsgTop),
                           static_cast<CActor*>(pasMsgBottom), static_cast<CActor*>(pasInitEditBoxBkgnd),
                           static_cast<CActor*>(pInitials), static_cast<CActor*>(pasAbout)})
        HideActor(hidden);
    for (CActorSprite* line : pasGridLine)
        HideActor(line);
    // New stays disabled at first; a Roll command accepted in OnKeyUp sets it up.
    SetButtonState(pNew, CActorButton::StateDisabled);
}

// ---- game flow --------------------------------------------------------------------

int AGamePlummet::NewGame(int gameNumber)
{
    // The board must be reset first, because the places of the dice, the dealt values and the
    // number of dice in play are all read from board.setup.
    NewBoard(board, Difficulty());
    ClearGameOver();
    for (int i = 0; i < MaxDice; ++i)
        if (ADicePlummet* die = pDice[i])
        {
            const int column = StartColumn(board.setup, i);
            die->MoveToXY(CFix(ColumnX(column)), CFix(IsHouseDie(board.setup, i) ? HouseY : TrayY));
        }
    // A deal before the first Roll (a new difficulty) finds the intro over.
    if (!bFirstMoveDone && introCountdown > 0)
        BeginIntro();
    StartMusic();
    pickedIndex = pickedRow = pickedCol = targetCol = -1;
    pickedDie = nullptr;
    SetRecordKind(CRecordKind::None);
    // Dealing does not count as a started game. Roll counts it, and sets this flag, when the first
    // dice drop.
    bStartCounted = 0;

    ResetActors(gameNumber, pStatus ? pStatus->IsContinuing() : 0);
    if (pStatus)
        pStatus->StartGame(gameNumber, pStatus->IsContinuing());

    // The values are dealt after ResetActors, so the column, depth and face set in the loop below
    // are the ones that last.
    DealValues(board, dealRandom);
    for (int i = 0; i < MaxDice; ++i)
        if (ADicePlummet* die = pDice[i])
        {
            die->col = StartColumn(board.setup, i);
            die->SetZ(CFix(StandDepth));
            // Dice from diceCount up are not in this game and keep the face they had.
            if (i < board.setup.diceCount)
                die->SetDieValue(board.value[i], ADicePlummet::SetNormal);
        }
    HideActor(pasMsgTop);
    // UpdateHintMessage returns early on a message it has already set, so forgetting the old one
    // makes it choose picture and place afresh.
    hintMessage = NoMessage;
    if (bFirstMoveDone)
        UpdateHintMessage();
    return CGame::NewGame(gameNumber);
}

int AGamePlummet::IsGameRunning()
{
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // board.
    return PlummetRules::IsGameRunning(board);
}

void AGamePlummet::EndGameLost(int player)
{
    if (gameOver)
        return;
    // The board and the panel are both marked as lost before GameOver runs, because GameOver takes
    // the score and the won flag for the record from the panel.
    EndLost(board);
    StopMusic();
    CGame::GameLost(player, 0);
    if (pStatus)
        pStatus->MarkLost(player, 0);
    GameOver();
}

void AGamePlummet::GameOver()
{
    // A game is recorded once.
    if (gameOver)
        return;
    HideActor(pasMsgBottom);
    // The first-game flag and the stored best are read before RecordGameEnd, so the end message
    // compares this score with the records as they were without it. The ranks start at -1 and are
    // filled through the pointers.
    const int first = ASceneStatsPlummet::IsFirstGame();
    // The best of the difficulty played, as the panel shows it.
    const int storedBest = ReadBestScore(1);
    const int score = pStatus ? pStatus->GetScore() : 0;
    int rankAll = -1, rankPlayer = -1;
    ASceneStatsPlummet::RecordGameEnd(score, pStatus ? pStatus->HasWon() : 0, &rankAll, &rankPlayer);
    CGame::GameOver();
    // TickGame changes this button only while gameOver is zero, so the disabled state is not
    // undone by the next tick.
    SetButtonState(pRoll, CActorButton::StateDisabled);

    const EndMessage message = ChooseEndMessage(first, score, storedBest, rankAll, rankPlayer);
    SetRecordKind(message.kind);
    ShowMessage(pasMsgTop, message.message);
    ShowActor(pasMsgTop);
    if (message.celebration == CelebrateColours)
        ForEachDieInPlay([](ADicePlummet* die) {
            // A die still tumbling in flight ends on its own face.
            die->savedFace = die->face;
            die->bColourCycle = 1;
        });
    else if (message.celebration == CelebrateTumble)
        ForEachDieInPlay([](ADicePlummet* die) { die->bCelebrationRoll = 1; });
}

// Visits the dice below diceCount and skips the unused actors behind them. The step is a plain
// function pointer, so a lambda passed here cannot capture anything.
void AGamePlummet::ForEachDieInPlay(void (*step)(ADicePlummet*))
{
    for (int i = 0; i < board.setup.diceCount && i < MaxDice; ++i)
        if (pDice[i])
            step(pDice[i]);
}

void AGamePlummet::RecordAbandonedGame()
{
    if (gameOver || !RecordsWhenAbandoned(board))
        return;
    // The game goes in as not won, and the rank pointers are null because no end message follows.
    // Without a panel the score comes from the board.
    ASceneStatsPlummet::RecordGameEnd(pStatus ? pStatus->GetScore() : board.score, 0, nullptr, nullptr);
    if (pStatus)
        pStatus->UpdateBestScore();
    // No award or loss may record it again while the scene fades.
    EndLost(board);
}

void AGamePlummet::OnQuitAnswered(int yes)
{
    // Recording comes before the base class acts on the answer, while the board and the panel
    // still hold the abandoned game.
    if (yes)
        RecordAbandonedGame();
    CGameFlow::OnQuitAnswered(yes);
}

void AGamePlummet::OnNewGameAnswered(int yes)
{
    // As with quitting, the old game is recorded before the base class goes on. A refusal records
    // nothing and the game continues.
    if (yes)
        RecordAbandonedGame();
    CGameFlow::OnNewGameAnswered(yes);
}

// ---- per frame --------------------------------------------------------------------

void AGamePlummet::TickGame()
{
    TickIntro();
    // Both states are sampled once, so the hint and the Roll button are decided on the same
    // picture of the dice. The hint waits until no die tumbles or rises.
    const int tumbling = IsAnyDieTumbling();
    const int rising = IsTrayDieRising();
    if (!tumbling && !rising && !gameOver && bFirstMoveDone)
        UpdateHintMessage();
    if (pRoll && !gameOver)
    {
        // The state is written only when it has to change. An enabled button that is pressed is
        // left alone, since setting it up on each tick would undo the press made in OnKeyDown.
        const int enabled = RollEnabled(board, tumbling, rising);
        if (!enabled && pRoll->GetState() != CActorButton::StateDisabled)
            SetButtonState(pRoll, CActorButton::StateDisabled);
        else if (enabled && pRoll->GetState() == CActorButton::StateDisabled)
            SetButtonState(pRoll, CActorButton::StateUp);
    }
}

void AGamePlummet::OnIntroEnded()
{
    // RollCommandTaken requires the button to be shown, so no Roll is accepted before this point.
    ShowActor(pRoll);
    ShowHint(pasMsgBottom, 3);
}

// ---- hints ------------------------------------------------------------------------

void AGamePlummet::ShowMessage(CActorSprite* sprite, int message)
{
    if (!sprite)
        return;
    const MessagePicture picture = PictureOf(message);
    // Picture and place are set together because both depend on the message. Visibility is left to
    // the caller.
    sprite->SetSprite(PictureFor(message));
    sprite->MoveToXY(CFix(picture.x), CFix(picture.y));
}

void AGamePlummet::UpdateHintMessage()
{
    const Hint hint = UpdateHint(board, hintMessage);
    if (hint.message == NoMessage)
    {
        HideActor(pasMsgBottom);
        hintMessage = NoMessage;
        return;
    }
    // TickGame calls this on each frame with the dice at rest, so a message already up must not be
    // set again.
    if (hint.message == hintMessage)
        return;
    hintMessage = hint.message;
    ShowMessage(pasMsgBottom, hint.message);
    if (hint.changed)
        ShowHint(pasMsgBottom, 2);
}

// ---- rolling ----------------------------------------------------------------------

void AGamePlummet::Roll()
{
    CloseInitials();
    // The rules change the board and report which dice were taken; the rest of the method only
    // makes the actors follow. The kind decides between a drop from the houses and a rise from the
    // tray.
    const RollResult roll = PlummetRules::Roll(board);
    if (roll.kind == RollDeal)
    {
        ASceneStatsPlummet::CountGameStarted();
        bStartCounted = 1;
        for (int c = 0; c < Columns; ++c)
        {
            if (ADicePlummet* die = GetDie(roll.dice[c]))
            {
                die->FallFromHouse(0);
                die->row = 0;
                die->col = c;
            }
            if (pStatus)
                pStatus->TakeFromHouse(c);
        }
    }
    else if (roll.kind == RollTrayRow)
    {
        // The row of a rising die is not set here. PlaceLandedDie sets it once the die has landed.
        for (int c = 0; c < Columns; ++c)
            if (ADicePlummet* die = GetDie(roll.dice[c]))
                die->RiseFromTray();
        if (pStatus)
            pStatus->UseRoll();
    }
    // The first press takes down the hint that OnIntroEnded put up.
    if (board.rollPresses == 1)
        HideActor(pasMsgBottom);
    for (CActorSprite* line : pasGridLine)
        ShowActor(line);
    // One sound serves the whole row, so it is played outside the loops.
    ADicePlummet::PlayDiceSound(ADicePlummet::StateRoll);
}

int AGamePlummet::RollCommandTaken() const
{
    // OnKeyDown and OnKeyUp both ask this, as dice may start or stop moving between press and
    // release. Every condition must hold, including that no run is held.
    const int tumbling = IsAnyDieTumbling();
    const int rising = IsTrayDieRising();
    return !IsDisabled(pRoll) && IsShown(pRoll) && CanRoll(board, tumbling, rising, IsRunPicked(), intro) &&
           !gameOver;
}

// ---- the columns --------------------------------------------------------------------

ADicePlummet* AGamePlummet::GetDie(int index) const
{
    // An index outside 0 to MaxDice - 1 gives null, so callers can pass on what the rules return
    // and test the pointer.
    return index >= 0 && index < MaxDice ? pDice[index] : nullptr;
}

ADicePlummet* AGamePlummet::DieAt(int column, int row) const
{
    return GetDie(PlummetRules::DieAt(board, column, row));
}

int AGamePlummet::CountColumnDice(int column) const
{
    return PlummetRules::CountColumnDice(board, column);
}

int AGamePlummet::GetDieY(int column, int row, int* y) const
{
    // The height is written in either case, as 0 when there is no die; only the return value tells
    // that from a die at height 0.
    const ADicePlummet* die = DieAt(column, row);
    *y = die ? die->GetY().Floor() : 0;
    return die ? 1 : 0;
}

int AGamePlummet::LandingY(int column) const
{
    int endY = 0;
    // Asks for the last die of the column. In an empty column that row is -1; when no die is found
    // the rules get an end height of 0.
    GetDieY(column, CountColumnDice(column) - 1, &endY);
    return PlummetRules::LandingY(board, column, endY);
}

int AGamePlummet::IsAnyDieTumbling() const
{
    for (const ADicePlummet* die : pDice)
        if (die && die->bTumbling)
            return 1;
    return 0;
}

int AGamePlummet::IsAnyDieMoving() const
{
    // Tests vy alone, so a die with a zero vy counts as still whatever else it is doing.
    for (const ADicePlummet* die : pDice)
        if (die && die->vy.raw != 0)
            return 1;
    return 0;
}

int AGamePlummet::IsTrayDieRising() const
{
    // The scan starts behind the house dice, whose indexes lie below houseDiceCount.
    for (int i = board.setup.houseDiceCount; i < MaxDice; ++i)
        if (pDice[i] && pDice[i]->IsRising())
            return 1;
    return 0;
}

int AGamePlummet::IsRunPicked() const
{
    // Only pickedIndex decides. pickedDie, pickedRow and pickedCol can keep values from an earlier
    // or refused pick, so use them only when this is true.
    return pickedIndex >= 0 && pickedIndex < board.setup.diceCount;
}

int AGamePlummet::PickUpRun(ADicePlummet* die, int pressed)
{
    if (!die)
        return 0;
    pickedDie = die;
    if (!pressed)
    {
        // The right button moves nothing; it only tells a die in motion.
        if (die->bSettled)
        {
            pickedDie = nullptr;
        }
        else
        {
            ADicePlummet::PlayErrorSound();
            BlinkHintOnError(pasMsgBottom);
        }
        return 1;
    }
    int column = -1, row = -1;
    // The order matters: FindDie fills column and row, and CanPickUp reads them. A die that is in
    // no column is refused here.
    if (gameOver || !FindDie(board, die->index, &column, &row) || !CanPickUp(board, column, row))
    {
        pickedIndex = pickedRow = pickedCol = -1;
        return 0;
    }
    pickedIndex = die->index;
    pickedRow = row;
    pickedCol = column;
    // Lifts the die and all those below it: in a column of five, a pick at row 2 takes rows 2, 3
    // and 4. The board is not touched, so the run still belongs to its column until ApplyMove.
    for (int r = row; r < CountColumnDice(column); ++r)
        if (ADicePlummet* lifted = DieAt(column, r))
        {
            // A die still being laid out stops where the pointer takes it.
            lifted->toTarget = 0;
            lifted->SetVelocity(CFix(), CFix(), CFix());
            lifted->SetZ(CFix(LiftedDepth));
        }
    return 1;
}

void AGamePlummet::FollowDraggedRun(CFix x, CFix y)
{
    if (!IsRunPicked())
        return;
    const ADicePlummet* previous = DieAt(pickedCol, pickedRow);
    // Starts one row below the picked die, whose own position is x, y. Each step adds the gap for
    // the two neighbours, which depends on whether either is compact, so y must run on from die to
    // die.
    for (int r = pickedRow + 1; r < CountColumnDice(pickedCol); ++r)
    {
        ADicePlummet* die = DieAt(pickedCol, r);
        if (!die || !previous)
            return;
        y = y + CFix(FollowGap(previous->bCompact, die->bCompact));
        die->MoveToXY(x, y);
        previous = die;
    }
}

void AGamePlummet::ReturnRun()
{
    // Since the board never changed during the drag, the old places can be worked out again from
    // the column. The pick must still be set, so callers clear it afterwards.
    if (!IsRunPicked())
        return;
    const int n = CountColumnDice(pickedCol);
    for (int r = pickedRow; r < n; ++r)
        if (ADicePlummet* die = DieAt(pickedCol, r))
            die->MoveToXY(CFix(ColumnX(pickedCol)), CFix(LayoutPlace(n, r).y));
}

void AGamePlummet::PlaceMovedRun(int column, int firstRow)
{
    const int n = CountColumnDice(column);
    for (int r = firstRow; r < n; ++r)
    {
        ADicePlummet* die = DieAt(column, r);
        if (!die)
            continue;
        // Reads where the die above really is, not its layout place, so the run joins the end as
        // it is now. Each die is moved before the next one measures from it. Row 0 has no die
        // above and starts at FirstY.
        const ADicePlummet* previous = DieAt(column, r - 1);
        const int y =
            previous ? previous->GetY().Floor() + FollowGap(previous->bCompact, die->bCompact) : FirstY;
        die->MoveToXY(CFix(ColumnX(column)), CFix(y));
        die->col = column;
        die->row = r;
    }
}

void AGamePlummet::DropRun(ADicePlummet* die, int pointerX, int, int)
{
    if (!die || !IsRunPicked())
        return;
    const int column = pickedCol, row = pickedRow;
    // The depth is lowered before the verdict, so it holds for a run that moves and for one that
    // goes back.
    for (int r = row; r < CountColumnDice(column); ++r)
        if (ADicePlummet* dropped = DieAt(column, r))
            dropped->SetZ(CFix(DroppedDepth));
    targetCol = TargetColumn(pointerX);
    // With no target column or an empty one there may be no end die; the null test then reports it
    // as not tumbling.
    const ADicePlummet* targetEnd = DieAt(targetCol, CountColumnDice(targetCol) - 1);
    const DropVerdict verdict = JudgeDrop(board, column, row, targetCol, targetEnd && targetEnd->bTumbling);
    // A run let go while the game fades out goes home: the game may be recorded already.
    if (verdict == DropMoves && !gameOver && !IsLeaving())
    {
        // Must be counted before ApplyMove adds the run. With three dice in the target this is 3,
        // and a run of two takes rows 3 and 4.
        const int firstRow = CountColumnDice(targetCol);
        // ApplyMove changes the board's score, and the panel is given the difference: from 40 to
        // 45 it gets 5.
        const int scoreBefore = board.score;
        const MoveResult move = ApplyMove(board, column, row, targetCol);
        PlaceMovedRun(targetCol, firstRow);
        if (pStatus)
            pStatus->AddPoints(board.score - scoreBefore, 0, 25);
        // A run that flies off leaves the target column to AfterRunRemoved; otherwise the column
        // is laid out now.
        if (move.flight.slot >= 0)
            FlyRun(move.flight, targetCol);
        else
            Layout(targetCol, move.targetLayout);
        if (move.refill != NoDie)
            StartRefill(move.refill);
        else
            Layout(column, move.sourceLayout);
        ADicePlummet::PlayDropSound();
        pickedIndex = -1;
        pickedDie = nullptr;
        // The loss comes last, after the points have reached the panel, because GameOver records
        // the panel's score.
        if (move.lost)
            EndGameLost(0);
        return;
    }
    // ReturnRun does nothing without a pick, so the pick is cleared only after it.
    ReturnRun();
    if (verdict == DropReturnsWithError)
        ADicePlummet::PlayErrorSound();
    pickedIndex = -1;
    pickedDie = nullptr;
}

void AGamePlummet::Layout(int column, PlummetRules::Layout how)
{
    // Any other value leaves the column as it stands. The qualifier is needed because the bare
    // name Layout means this method here.
    if (how == PlummetRules::LayoutNormal)
        LayoutColumn(column);
    else if (how == PlummetRules::LayoutCompact)
        LayoutCompactColumn(column);
}

void AGamePlummet::LayoutColumn(int column)
{
    const int n = CountColumnDice(column);
    // The first k rows are the compact ones and are not touched; only the rows from k to the end
    // glide to their full-height places.
    const int k = CompactRows(n);
    for (int r = k; r < n; ++r)
        if (ADicePlummet* die = DieAt(column, r))
        {
            // A run in the player's hand stays there.
            if (IsRunPicked() && column == pickedCol && r >= pickedRow)
                continue;
            die->ShowNormalFace();
            die->MoveToward(CFix(ColumnX(column)), CFix(LayoutPlace(n, r).y), CFix(LayoutSpeed));
        }
}

void AGamePlummet::LayoutCompactColumn(int column)
{
    const int n = CountColumnDice(column);
    for (int r = 0; r < n; ++r)
        if (ADicePlummet* die = DieAt(column, r))
        {
            if (IsRunPicked() && column == pickedCol && r >= pickedRow)
                continue;
            // LayoutPlace depends on the number of dice in the column, so one added die can change
            // the place and face of those above it. That is why this loop starts at row 0.
            const Place place = LayoutPlace(n, r);
            if (place.compact)
                die->ShowCompactFace();
            else
                die->ShowNormalFace();
            die->MoveToward(CFix(ColumnX(column)), CFix(place.y), CFix(LayoutSpeed));
        }
}

void AGamePlummet::StartRefill(int index)
{
    ADicePlummet* die = GetDie(index);
    if (!die)
        return;
    int column = -1, row = -1;
    // The rules have already put the die into a column, so its place is looked up on the board.
    FindDie(board, index, &column, &row);
    die->col = column;
    die->row = row;
    die->FallFromHouse(1);
    if (pStatus)
        pStatus->TakeFromHouse(column);
    ADicePlummet::PlayDiceSound(ADicePlummet::StateFall);
}

void AGamePlummet::PlaceLandedDie(ADicePlummet* die)
{
    if (!die)
        return;
    // A negative row means that the rules placed nothing, and the actor is left alone.
    const int row = PlummetRules::PlaceLandedDie(board, die->index);
    if (row < 0)
        return;
    die->row = row;
    // Counted after placing, so the landed die is included when the column is tested for being too
    // long.
    if (CountColumnDice(die->col) > FullHeightDice)
        LayoutCompactColumn(die->col);
}

int AGamePlummet::CheckCompleteRun(int column)
{
    if (IsRunPicked() && column == pickedCol)
        return 0;
    // The result 1 says that the check is done, not that a run was found. A finished game starts
    // no more flights.
    if (!gameOver && board.over == GameRunning && IsCompleteRun(board, column))
        FlyRun(PlummetRules::FlyRun(board, column), column);
    return 1;
}

void AGamePlummet::FlyRun(const Flight& flight, int column)
{
    if (flight.slot < 0)
        return;
    if (pStatus)
        pStatus->CountRunFlown();
    for (int j = 0; j < RunLength; ++j)
    {
        ADicePlummet* die = GetDie(flight.dice[j]);
        if (!die)
            continue;
        die->bSettled = 0;
        die->col = column;
        die->row = -1;
        die->SetZ(CFix(flight.depth[j]));
        // Links the run into a chain that ends in null at the last die. Only the first die is set
        // moving here; row -1 marks all of them as out of the column.
        die->pNextDie = j + 1 < RunLength ? GetDie(flight.dice[j + 1]) : nullptr;
        if (j == 0)
        {
            die->StartRunFlight();
            die->MoveToward(CFix(flight.target.x), CFix(flight.target.y), CFix(ADicePlummet::FlightSpeed));
            die->StartTumble(ADicePlummet::FlightTumbleTicks);
        }
    }
    PlayOnce(assets.Sound(RowRunDone));
}

void AGamePlummet::AfterRunRemoved(int column)
{
    // The column gets either a refill or a new layout, never both. A bonus of 0 leaves the panel
    // untouched.
    const AfterRun after = PlummetRules::AfterRunRemoved(board, column);
    if (after.refill != NoDie)
        StartRefill(after.refill);
    else
        Layout(column, after.layout);
    if (pStatus && after.award.bonus > 0)
        pStatus->AwardRunBonus(after.award.bonus, after.award.won);
}

// ---- commands ---------------------------------------------------------------------

int AGamePlummet::ChildSceneOpen() const
{
    // A child scene on top takes the keys itself; one asked for opens after the fade.
    return CScene::GetTop() != this || bOptionsRequested || bStatsRequested || bHelpRequested;
}

int AGamePlummet::OnKeyUp(int key)
{
    if (HandleCommandKey(key))
        return 1;
    switch (key)
    {
    case KeyRoll:
        // A refused Roll still returns 1, so the key counts as handled and is not tried as a
        // gesture.
        if (IsLeaving() || !RollCommandTaken())
            return 1;
        SetButtonState(pRoll, CActorButton::StateUp);
        Roll();
        SetButtonState(pNew, CActorButton::StateUp);
        return 1;
    default:
        if (!IsLeaving())
            HandleGestureKey(key, 1);
        return 1;
    }
}

int AGamePlummet::OnKeyDown(int key)
{
    // A negative result means the key was not taken. Both 0 and 1 are final answers and are
    // returned as they are.
    if (const int taken = HandleFirstKeyDown(key); taken >= 0)
        return taken;
    switch (key)
    {
    case KeyRoll:
        // Only presses the button down; the roll itself happens on release, in OnKeyUp.
        if (!IsLeaving() && RollCommandTaken())
            SetButtonState(pRoll, CActorButton::StatePressed);
        return 1;
    default:
        if (!IsLeaving())
            HandleGestureKeyDown(key);
        return 1;
    }
}

void AGamePlummet::OnLeftDown(short px, short py)
{
    // Goes straight to CGame, so an override in a class between the two would not run. The right
    // button does the same.
    CGame::OnLeftDown(px, py);
}

void AGamePlummet::OnRightDown(short px, short py)
{
    CGame::OnRightDown(px, py);
}
