/*
 * Runs the scene from the intro to the end message. NewGame clears the state and lays out the
 * dice; the opening, started by Go in the first game and by NewGame afterwards, picks a random die
 * and column and drops the die after a countdown. Later drops need a die and a column in either
 * order, and whichever comes second triggers DropChosenDie. The die reports back through
 * OnDieAboveColumn, AfterLanding and AfterUndo, which free the buttons and have the status panel
 * evaluate the board. iDropCount, rgiColHeight, pLastDie and iLastColumn must change together, as
 * Undo relies on them.
 */
#include "AGameCrevasse.h"

#include "ActorCalls.h"
#include "ADiceCrevasse.h"
#include "ASceneHelpCrevasse.h"
#include "ASceneOptionsCrevasse.h"
#include "ASceneStatsCrevasse.h"
#include "AStatusCrevasse.h"
#include "BSound.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFont.h"
#include "COptions.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "Random.h"
#include "DeleteAndClear.h"
#include "PictureButtons.h"

#include <cstring>
#include <initializer_list>

using Rules = CrevasseRules;

namespace
{
// The game's pictures, sounds and font, shared by every instance.
CSceneAssets assets;
// Indexes into AssetRows(), so both must keep the same order. A row may hold several items, and
// blocks shared with CGameFlow take as many numbers as they have rows: RowColumn lies six past
// RowDialogs.
enum AssetRow
{
    RowBackground,
    RowJingle,
    RowClick,
    RowUndo,
    // Entry 79: the column key, then the end sounds of M3 to M6.
    RowBandSounds,
    RowRecordSound,
    RowPlainSound,
    RowCommands, // the five of CommandRows
    RowGo = RowCommands + CGameFlow::CommandRowCount,
    RowUndoButton,
    RowDialogs, // the six shared rows of entry 18
    RowColumn = RowDialogs + 6,
    RowAbout,
    RowInitialsCard,
    // Pictures M0-M6, then M7-M9.
    RowMessages,
    RowEndMessages,
    RowInitialsFont
};

const std::vector<CSceneAssets::Item>& AssetRows()
{
    using A = CSceneAssets;
    using F = CGameFlow;
    // The message counts come from the first and last message of each group, both included, hence
    // the + 1.
    static const std::vector<A::Item> rows = A::Join({
        {A::Texture(77), A::Wave(78), F::ClickRow(), A::Wave(44), A::Wave(79).Times(5), A::Wave(37), A::Wave(38)},
        F::CommandRows(17),
        {A::Array(93), A::Array(83)},
        F::DialogRows(),
        {A::Array(80), A::Texture(80), F::InitialsCardRow(),
         A::Texture(82).Times(Rules::MsgBelow1000 - Rules::MsgBeforeLanding + 1),
         A::Texture(57).Times(Rules::MsgFirstGame - Rules::MsgNewBest + 1), F::InitialsFontRow()},
    });
    return rows;
}

CSprite* MessagePicture(int message)
{
    // Numbers outside the range, such as the -1 that iEndMessage holds during a game, give no
    // picture.
    if (message < 0 || message >= AGameCrevasse::MessageCount)
        return nullptr;
    // The second row starts again at item 0: MsgNewBest is its item 0, the message after it item
    // 1.
    return message < Rules::MsgNewBest ? assets.Picture(RowMessages, message)
                                       : assets.Picture(RowEndMessages, message - Rules::MsgNewBest);
}

const unsigned kYellow = 0xFFFFFF00u;
const int kHintY = 101;

CActorButton* MakeButton(CScene* scene, int x, int y, int z, int kind, int command, CSpriteArray* frames)
{
    CActorButton* button = MakeFrontendButton(scene, x, y, z, kind, command, frames, kYellow, 8);
    if (button)
        button->style.boxColour = 0xFF7F0000u;
    return button;
}

const CGameFlow::GameInfo& Info()
{
    using F = CGameFlow;
    using G = AGameCrevasse;
    // The order of the commands matters: BuildGame makes the first four with
    // BuildCommandButtons(0, 4) and the rest after the Undo buttons.
    static const F::GameInfo info = {
        {{&assets, &AssetRows(), 0}, F::TableOf<ADiceCrevasse>(0), F::TableOf<AStatusCrevasse>(1)},
        {
            {F::ActionOptions, G::KeyOptions, 0, -12, 527, 400, RowCommands + F::CommandRowOptions, 0},
            {F::ActionNew, G::KeyNew, 0, 97, 527, 400, RowCommands + F::CommandRowNew, 0},
            {F::ActionStats, G::KeyStats, 0, 550, 527, 400, RowCommands + F::CommandRowStats, F::CommandReleasesButton},
            {F::ActionHelp, G::KeyHelp, G::KeyF1, 622, 527, 400, RowCommands + F::CommandRowHelp, 0},
            // Made after the game's two Undo buttons.
            {F::ActionExit, F::KeyExit, G::KeyF9, 694, 527, 400, RowCommands + F::CommandRowExit, 0},
        },
        F::ScenesOf<ASceneOptionsCrevasse, ASceneStatsCrevasse, ASceneHelpCrevasse>(),
        84, nullptr, nullptr, F::FadeBeforeLoad,
        F::InfoMusicGoesWithAssets | F::InfoVolumeAtMostFull | F::InfoWinEndsGame, RowJingle};
    return info;
}

BSound* EndSound(int entry, int item)
{
    // Entries 37 and 38 have one sound each and ignore the item. For other entries the item counts
    // within RowBandSounds, where item 0 is the column key.
    if (entry == 37)
        return assets.Sound(RowRecordSound);
    if (entry == 38)
        return assets.Sound(RowPlainSound);
    return assets.Sound(RowBandSounds, item);
}
} // namespace

AGameCrevasse::AGameCrevasse(CScreen* owner, CFix ox, CFix oy) : CGameFlowOf(owner, ox, oy, Info())
{
    for (ADiceCrevasse*& die : pDice)
        die = nullptr;
    iDropCount = 0;
    // -1 means none, because 0 is a real column and a real die.
    iColumn = iChosenDie = iLastColumn = -1;
    for (int& height : rgiColHeight)
        height = 0;
    pLastDie = pHeldDie = nullptr;
    bAutoDropPending = 0;
    iAutoDropTicks = OpeningTicks;
    bBuilt = 0;
    hintPicture = iEndMessage = -1;
    // All eight bytes are zeroed and later copies write at most seven, so the text always ends in
    // a zero.
    std::memset(startInitials, 0, sizeof startInitials);
    pGoButton = nullptr;
    for (CActorButton*& button : pUndoButton)
        button = nullptr;
    for (CActorButton*& button : pColumnButton)
        button = nullptr;
    pasBackground = pasMsgTop = pasMsgBottom = nullptr;
}

AGameCrevasse::~AGameCrevasse()
{
    // The cursors go with the scene's actors.
    ADiceCrevasse::ForgetCursors();
}

// ---- assets -----------------------------------------------------------------------

void AGameCrevasse::ForgetAssetActors()
{
    // The actors are not deleted here, just forgotten. Loops over pDice therefore check for null.
    for (ADiceCrevasse*& die : pDice)
        die = nullptr;
    ADiceCrevasse::ForgetCursors();
}

// ---- building ---------------------------------------------------------------------

void AGameCrevasse::BuildGame()
{
    const CSceneAssets& a = assets;
    current = this;
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), a.Picture(RowBackground), 0);
    BuildCommandButtons(0, 4);
    pUndoButton[0] = MakeButton(this, 184, 318, 400, CLabelStyle::KindPush, KeyUndo, a.Frames(RowUndoButton));
    pUndoButton[1] = MakeButton(this, 486, 318, 400, CLabelStyle::KindPush, KeyUndo, a.Frames(RowUndoButton));
    BuildCommandButtons(4);
    pGoButton = MakeButton(this, 338, 242, 200, CLabelStyle::KindPush, KeyGo, a.Frames(RowGo));
    // Each button sends the same command as its key: the third (k = 2) stands at x 401 and sends
    // 78, the 'N' key.
    for (int k = 0; k < Columns; ++k)
        pColumnButton[k] = MakeButton(this, 311 + 45 * k, 320, 400, CLabelStyle::KindLatch, KeyFirstColumn + k,
                                      a.Frames(RowColumn));
    // The letter fixes colour and face; the shared position is a placeholder until LayOutDice
    // gives each die its place.
    for (int i = 0; i < Dice; ++i)
        pDice[i] = new ADiceCrevasse(this, CFix(0), CFix(119), Rules::DieLetter(i));
    ADiceCrevasse::CreateCursors(this);
    pasMsgTop = new CActorSprite(this, CFix(273), CFix(102), CFix(300), MessagePicture(Rules::MsgBand3270), 0);
    pasMsgBottom =
        new CActorSprite(this, CFix(273), CFix(kHintY), CFix(300), MessagePicture(Rules::MsgBeforeLanding), 0);
    // Set by hand because the sprite got its picture in the constructor and not through
    // ShowMessage, which otherwise keeps the two in step.
    hintPicture = Rules::MsgBeforeLanding;
    pasInitEditBoxBkgnd = new CActorSprite(this, CFix(274), CFix(176), CFix(500), a.Picture(RowInitialsCard), 0);
    MakeInitialsBox(342, 222, 300, a.Font(RowInitialsFont), kYellow);
    pasAbout = new CActorSprite(this, CFix(271), CFix(118), CFix(100), a.Picture(RowAbout), 0);

    pStatus = new AStatusCrevasse(this);
    status = pStatus;

    // The casts give the list one element type. The dice are not in it, as they hide themselves
    // when made.
    for (CActor* hidden : {static_cast<CActor*>(pUndoButton[0]), static_cast<CActor*>(pUndoButton[1]),
                           static_cast<CActor*>(pGoButton), static_cast<CActor*>(pasMsgTop),
                           static_cast<CActor*>(pasMsgBottom), static_cast<CActor*>(pasInitEditBoxBkgnd),
                           static_cast<CActor*>(pInitials), static_cast<CActor*>(pasAbout)})
        SetShown(hidden, 0);
    for (CActorButton* button : pColumnButton)
        SetShown(button, 0);
    SetUndoState(CActorButton::StateDisabled);
    // New stays off until Go, so the first game cannot be restarted during its intro.
    SetButtonState(pNew, CActorButton::StateDisabled);
}

// ---- game flow --------------------------------------------------------------------

int AGameCrevasse::NewGame(int gameNumber)
{
    // Also puts hintPicture back. Were it still MsgAfterLanding from the last game,
    // UpdateHintMessage would return early and the hint would not appear in this one.
    ShowMessage(pasMsgBottom, Rules::MsgBeforeLanding);
    SetShown(pasMsgBottom, 0);
    ClearGameOver();
    iEndMessage = -1;
    HideCursors();
    CountStart();
    // Until the first Go the game waits behind the intro; later games skip it and have their Undo
    // buttons at once, disabled until there is a drop to take back.
    if (!bFirstMoveDone)
        BeginIntro();
    else
    {
        for (CActorButton* undo : pUndoButton)
            SetShown(undo, 1);
        SetUndoState(CActorButton::StateDisabled);
    }
    StartMusic();
    iDropCount = 0;
    iColumn = iLastColumn = iChosenDie = -1;
    pHeldDie = pLastDie = nullptr;
    bAutoDropPending = 0;
    iAutoDropTicks = OpeningTicks;
    for (int& height : rgiColHeight)
        height = 0;
    bBuilt = 1;

    UnlockColumnButtons();
    ReleaseColumnButtons();
    // Has to come before StartOpening, which puts the cursor where the chosen die lies.
    LayOutDice();
    const int continuing = pStatus ? pStatus->IsContinuing() : 0;
    ResetActors(gameNumber, continuing);
    if (pStatus)
    {
        pStatus->StartGame(gameNumber, continuing);
        if (bFirstMoveDone)
            pStatus->EvaluateBoard();
    }
    SetShown(pasMsgTop, 0);
    if (bFirstMoveDone)
    {
        // Must follow ResetActors: a die's Reset hides the cursors and clears the lock, which
        // would undo the opening.
        StartOpening();
        SetDiceDepth(ADiceCrevasse::Depth);
    }
    return CGame::NewGame(gameNumber);
}

void AGameCrevasse::CountStart()
{
    ASceneStatsCrevasse::CountGameStarted();
    COptions* options = GetAppOptions();
    // Remembers under which initials the start was counted, so that SaveInitialsBeforeGo can move
    // it if the player enters others.
    std::strncpy(startInitials, options ? options->GetInitials() : "???", sizeof startInitials - 1);
}

void AGameCrevasse::LayOutDice()
{
    // The bag holds each reserve place once, so no two dice share one.
    FillRandomBag(Dice, 1);
    for (ADiceCrevasse* die : pDice)
    {
        const int place = DrawFromRandomBag();
        if (die && place >= 0)
            die->MoveToXY(CFix(Rules::ReserveX(place)), CFix(Rules::ReserveY(place)));
    }
}

void AGameCrevasse::SetDiceDepth(int depth)
{
    for (ADiceCrevasse* die : pDice)
        if (die)
            die->SetZ(CFix(depth));
}

void AGameCrevasse::HideCursors()
{
    ADiceCrevasse::HideSelectCursor(0);
    ADiceCrevasse::HideConflictCursor();
}

int AGameCrevasse::IsGameRunning()
{
    return gameOver ? 0 : 1;
}

void AGameCrevasse::GameWon(int player)
{
    // No column may be chosen once the game is decided; UnlockColumnButtons follows in the next
    // NewGame.
    LockColumnButtons();
    CGameFlow::GameWon(player);
}

void AGameCrevasse::GameLost(int player, int ignored)
{
    LockColumnButtons();
    StopMusic();
    CGame::GameLost(player, ignored);
    GameOver();
}

void AGameCrevasse::GameOver()
{
    SetShown(pasMsgBottom, 0);
    // IsFirstGame and ReadBestScore are asked before RecordGameEnd, so the ending compares the
    // score with the record as it stood before this game.
    const int first = ASceneStatsCrevasse::IsFirstGame();
    const int won = pStatus && pStatus->HasWon();
    const int score = pStatus ? pStatus->GetBoardScore() : 0;
    const int best = ReadBestScore(0);
    int rankAll = -1, rankPlayer = -1;
    ASceneStatsCrevasse::RecordGameEnd(score, won, &rankAll, &rankPlayer);
    for (CActorButton* undo : pUndoButton)
        SetShown(undo, 0);
    CGame::GameOver();

    // The rules choose picture, sound and celebration together, so the three always belong to the
    // same ending.
    const Rules::Ending ending = Rules::EndMessage(first, won, score, best);
    iEndMessage = ending.message;
    ShowMessage(pasMsgTop, ending.message);
    SetShown(pasMsgTop, 1);
    PlayOnce(EndSound(ending.soundEntry, ending.soundItem));
    // Merely marks the dice; each one runs its own cycle in Tick.
    if (ending.celebrate)
        for (ADiceCrevasse* die : pDice)
            if (die)
                die->bColourCycle = 1;
}

// ---- per frame --------------------------------------------------------------------

void AGameCrevasse::TickGame()
{
    if (IsFadeInDone() && introCountdown > 0 && !bFirstMoveDone)
        TickIntro();
    else if (bAutoDropPending && iAutoDropTicks > 0)
    {
        // The countdown is refilled by NewGame alone, so there is one automatic drop per game.
        // With 2 ticks left and a sceneDt of 5 it falls to -3 and the die drops in this frame.
        iAutoDropTicks -= sceneDt;
        if (iAutoDropTicks <= 0)
        {
            bAutoDropPending = 0;
            DropChosenDie();
        }
    }
}

void AGameCrevasse::OnIntroEnded()
{
    // Go checks that this button is shown, so the Go key has no effect before the intro has ended.
    SetShown(pGoButton, 1);
    ShowHint(pasMsgBottom, 3);
}

// ---- hints ------------------------------------------------------------------------

void AGameCrevasse::ShowMessage(CActorSprite* sprite, int message)
{
    // UpdateHintMessage compares against this to tell whether the hint has already been changed.
    if (sprite == pasMsgBottom)
        hintPicture = message;
    if (sprite)
        sprite->SetSprite(MessagePicture(message));
}

void AGameCrevasse::UpdateHintMessage()
{
    if (!pasMsgBottom)
        return;
    // Before the opening and after the end there is nothing to hint at.
    if (gameOver || iDropCount == 0)
    {
        pasMsgBottom->Hide();
        return;
    }
    // The change happens once per game, at the first landing; later calls stop here and do not
    // start the hint again.
    if (hintPicture == Rules::MsgAfterLanding)
        return;
    pasMsgBottom->MoveToXY(CFix(271), CFix(kHintY));
    ShowMessage(pasMsgBottom, Rules::MsgAfterLanding);
    ShowHint(pasMsgBottom, 2);
}

// ---- the opening, choosing and dropping ------------------------------------------

void AGameCrevasse::StartOpening()
{
    // The opening adds one here and DropChosenDie another, so the count is 2 once the opening die
    // falls and 3 after the player's first drop. AfterLanding relies on this to keep Undo off for
    // the opening die.
    ++iDropCount;
    iChosenDie = Random(Dice);
    iColumn = Random(Columns);
    if (ADiceCrevasse* die = pDice[iChosenDie])
    {
        ADiceCrevasse::MoveSelectCursor(die->GetX(), die->GetY());
        // Must come before the lock is set, or the cursor would stay hidden.
        ADiceCrevasse::ShowSelectCursor(1, 0);
    }
    // Clicks leave the cursor on the opening die until it drops.
    ADiceCrevasse::bCursorLock = 1;
    ReleaseColumnButtons();
    // Pressed after all others were released, so exactly one column shows as chosen.
    SetButtonState(pColumnButton[iColumn], CActorButton::StatePressed);
    bAutoDropPending = 1;
}

int AGameCrevasse::IsAnyDieMoving() const
{
    for (const ADiceCrevasse* die : pDice)
        if (die && die->bMoving)
            return 1;
    return 0;
}

int AGameCrevasse::IndexOf(const ADiceCrevasse* die) const
{
    for (int i = 0; i < Dice; ++i)
        if (die && pDice[i] == die)
            return i;
    // Null or a die of no known place gives -1, which DropChosenDie turns away as no die.
    return -1;
}

void AGameCrevasse::ChooseColumn(int column)
{
    // bFirstMoveDone keeps the column keys dead until Go has been pressed.
    if (gameOver || !bFirstMoveDone || IsLeaving())
        return;
    // One die travels at a time: its landing must be scored before the
    // next drop starts.
    if (IsAnyDieMoving())
    {
        // A button pressed once the die is above its column springs back.
        if (pColumnButton[column] && !pColumnButton[column]->disabled)
            ReleaseColumnButtons();
        return;
    }
    // If no die is chosen yet, the column stays set and its button down until a left click on a
    // die completes the drop. During the opening countdown the opening die is already chosen, so a
    // column key drops it early, into that column.
    iColumn = column;
    ReleaseColumnButtons();
    SetButtonState(pColumnButton[column], CActorButton::StatePressed);
    PlayOnce(assets.Sound(RowBandSounds, 0));
    DropChosenDie();
}

void AGameCrevasse::DropChosenDie()
{
    // Returns without touching iColumn, so a column chosen first goes on waiting for its die.
    if (!ADiceCrevasse::IsSelectCursorShown() || iColumn < 0 || iColumn >= Columns)
        return;
    if (IsAnyDieMoving())
    {
        iColumn = -1;
        return;
    }
    // The opening ends here. StartDrop hides the cursor, which the lock would prevent.
    ADiceCrevasse::bCursorLock = 0;
    ADiceCrevasse* die = iChosenDie >= 0 && iChosenDie < Dice ? pDice[iChosenDie] : nullptr;
    const int height = Rules::ColumnDropHeight(rgiColHeight, iColumn);
    // A negative height means the column cannot take the die. The button springs up and the cursor
    // stays, so the player can try another column with the same die.
    if (!die || height < 0)
    {
        ReleaseColumnButtons();
        ADiceCrevasse::PlayErrorSound();
        iColumn = -1;
        return;
    }
    if (!die->StartDrop(height, iColumn))
    {
        iColumn = -1;
        return;
    }
    // Recorded only after the die has accepted the drop, so a refusal above leaves counts and
    // heights as they were.
    ++iDropCount;
    pLastDie = die;
    // A die dropped at height 2 leaves 3 here, and UndoLastDrop brings it back to 2.
    rgiColHeight[iColumn] = height + 1;
    // Columns stay locked until the die is above its column, Undo until it has landed.
    LockColumnButtons();
    SetUndoState(CActorButton::StateDisabled);
    // Undo needs the column after iColumn has been cleared for the next choice.
    iLastColumn = iColumn;
    iColumn = -1;
}

// The left button chooses a die and drops it if a column is waiting. The right button works as a
// toggle that holds one reserve die in pHeldDie until it is put back or replaced.
void AGameCrevasse::OnDieClicked(ADiceCrevasse* die, int leftButton)
{
    if (!die || gameOver || IsLeaving())
        return;
    if (leftButton)
    {
        iChosenDie = IndexOf(die);
        if (iColumn != -1)
            DropChosenDie();
        return;
    }
    // With a die in hand, a right click on one that has left the reserve is an error and blinks
    // the hint.
    if (pHeldDie && !die->bInReserve)
    {
        ADiceCrevasse::PlayErrorSound();
        BlinkHintOnError(pasMsgBottom);
    }
    else if (!pHeldDie && die->bInReserve)
    {
        // Nothing is dropped here, even if a column is waiting; a column button then does it.
        pHeldDie = die;
        iChosenDie = IndexOf(die);
        ADiceCrevasse::MoveSelectCursor(die->GetX(), die->GetY());
        ADiceCrevasse::ShowSelectCursor(1, 0);
    }
    else if (die == pHeldDie)
    {
        // A second right click on the held die puts it back.
        pHeldDie = nullptr;
        ADiceCrevasse::HideSelectCursor(1);
    }
    else if (pHeldDie && die->bInReserve)
    {
        // A right click on another reserve die just lets go of the held one; picking the new one
        // takes a further click.
        ADiceCrevasse::HideSelectCursor(0);
        pHeldDie = nullptr;
    }
}

void AGameCrevasse::OnDieReleased(ADiceCrevasse*)
{
    // A choice made with the left button ends a hold made with the right one.
    if (iChosenDie >= 0)
        pHeldDie = nullptr;
}

void AGameCrevasse::OnDieAboveColumn()
{
    // Called while the die is still under way. The buttons come free again, but ChooseColumn goes
    // on refusing until the die is at rest.
    ReleaseColumnButtons();
    if (!gameOver)
        UnlockColumnButtons();
}

void AGameCrevasse::AfterLanding()
{
    UpdateHintMessage();
    ADiceCrevasse::PlayLandingSound();
    // gameOver is asked again below because the evaluation may have ended the game.
    if (!gameOver && pStatus)
        pStatus->EvaluateBoard();
    // The landing die no longer counts as moving, since it took over its new motion before
    // reporting.
    if (iDropCount > 2 && !gameOver && !IsAnyDieMoving())
        SetUndoState(CActorButton::StateUp);
}

void AGameCrevasse::AfterUndo()
{
    // Runs as the die sets off, not when it is back in the reserve; by then it has already been
    // taken off the panel.
    if (pStatus)
        pStatus->EvaluateBoard();
    UpdateHintMessage();
}

void AGameCrevasse::LockColumnButtons()
{
    // Sets the flag and leaves the state alone, so the chosen button stays down while locked,
    // until OnDieAboveColumn releases it.
    for (CActorButton* button : pColumnButton)
        if (button)
            button->disabled = 1;
}

void AGameCrevasse::UnlockColumnButtons()
{
    for (CActorButton* button : pColumnButton)
        if (button)
            button->disabled = 0;
}

void AGameCrevasse::ReleaseColumnButtons()
{
    for (CActorButton* button : pColumnButton)
        SetButtonState(button, CActorButton::StateUp);
}

// ---- undo -------------------------------------------------------------------------

void AGameCrevasse::SetUndoState(int state)
{
    for (CActorButton* undo : pUndoButton)
        SetButtonState(undo, state);
}

void AGameCrevasse::Undo()
{
    CActorButton* undo = pUndoButton[0];
    // Both Undo buttons get their state from SetUndoState, so asking the first answers for both.
    if (gameOver || IsLeaving() || !undo || undo->GetState() == CActorButton::StateDisabled || IsAnyDieMoving())
        return;
    // Stays off until the next landing, so a single drop can be taken back, not a series.
    SetUndoState(CActorButton::StateDisabled);
    PlayOnce(assets.Sound(RowUndo));
    // Lowered before UndoLastDrop, as AfterUndo reads the count for the hint. A first drop taken
    // back goes from 3 to 2, and the next one makes 3 again.
    --iDropCount;
    UndoLastDrop();
}

void AGameCrevasse::UndoLastDrop()
{
    if (!pLastDie)
        return;
    // The height must be lowered along with the die, or the next drop in this column would aim one
    // place too high.
    if (iLastColumn >= 0 && iLastColumn < Columns && rgiColHeight[iLastColumn] > 0)
        --rgiColHeight[iLastColumn];
    ADiceCrevasse* die = pLastDie;
    // Cleared so that the same drop cannot be taken back twice.
    pLastDie = nullptr;
    die->StartUndo();
}

// ---- commands ---------------------------------------------------------------------

void AGameCrevasse::SaveInitialsBeforeGo()
{
    if (bFirstMoveDone)
        return;
    SaveInitials();
    COptions* options = GetAppOptions();
    const char* now = options ? options->GetInitials() : nullptr;
    // Unchanged initials leave the count where it is.
    if (!now || std::strcmp(now, startInitials) == 0)
        return;
    // The game was counted at NewGame, under the initials then stored.
    ASceneStatsCrevasse::MoveGameStart(startInitials, now);
    // Keeps a second call from moving the start again: counted under AAA and changed to BBB on
    // opening the options, it finds BBB equal at Go and stops.
    std::strncpy(startInitials, now, sizeof startInitials - 1);
}

void AGameCrevasse::Go()
{
    if (intro || gameOver || bFirstMoveDone || IsLeaving() || !IsShown(pGoButton))
        return;
    // Comes before CloseInitials, while the box still holds what the player typed.
    SaveInitialsBeforeGo();
    CloseInitials();
    UpdateHintMessage();
    // Showing the dice also lets them take clicks, since hidden ones refuse events.
    for (ADiceCrevasse* die : pDice)
        SetShown(die, 1);
    for (CActorButton* button : pColumnButton)
        SetShown(button, 1);
    for (CActorButton* undo : pUndoButton)
        SetShown(undo, 1);
    SetUndoState(CActorButton::StateDisabled);
    SetShown(pGoButton, 0);
    SetButtonState(pNew, CActorButton::StateUp);
    if (pStatus)
        pStatus->EvaluateBoard();
    if (pDice[0])
        ADiceCrevasse::bCursorLock = 0;
    // From here the first game runs as the later ones do, which reach this call in NewGame.
    StartOpening();
}

int AGameCrevasse::CommandBlocked(int action)
{
    return action != ActionNew && overlay1Shown;
}

void AGameCrevasse::OnCommand(int action)
{
    if (action == ActionOptions || action == ActionStats)
        SaveInitialsBeforeGo();
}

int AGameCrevasse::OnKeyUp(int key)
{
    if (HandleCommandKey(key))
        return 1;
    switch (key)
    {
    // Go and Undo act on release, the columns on the press; OnKeyDown just draws the Go button as
    // pressed.
    case KeyGo:
        Go();
        return 1;
    case KeyUndo:
        Undo();
        return 1;
    default:
        HandleGestureKey(key, 1);
        return 1;
    }
}

int AGameCrevasse::OnKeyDown(int key)
{
    // A result of 0 or more is the final answer; a negative one leaves the key to the code below.
    if (const int taken = HandleFirstKeyDown(key); taken >= 0)
        return taken;
    if (key == KeyGo)
    {
        if (!intro && !gameOver && IsShown(pGoButton) && pGoButton->GetState() != CActorButton::StateDisabled)
            SetButtonState(pGoButton, CActorButton::StatePressed);
        return 1;
    }
    // Keys 76 to 80 become columns 0 to 4: 78 chooses column 2.
    if (key >= KeyFirstColumn && key < KeyFirstColumn + Columns)
    {
        ChooseColumn(key - KeyFirstColumn);
        return 1;
    }
    HandleGestureKeyDown(key);
    return 1;
}
