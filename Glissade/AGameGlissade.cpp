/*
 * Runs a game of Glissade as a scene: it builds the table, deals the dice, turns a drag into row
 * or column shifts, takes triples off and ends the game. The board itself is the record in rules,
 * which the GlissadeRules functions change and the dice share by pointer; the scene calls a rule
 * first and then moves the actors to match. The first Go starts a deal that runs column by column
 * until ColumnDealt marks the board settled. A press goes through SelectDie, TickDrag and
 * ReleaseDie, and CheckTriples follows. A found triple is marked, waits out a countdown in
 * TickGame and is then removed and replaced.
 */
#include "AGameGlissade.h"

#include "ActorCalls.h"
#include "ADiceGlissade.h"
#include "ASceneHelpGlissade.h"
#include "ASceneOptionsGlissade.h"
#include "ASceneStatsGlissade.h"
#include "AStatusGlissade.h"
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

#include <initializer_list>

using namespace GlissadeRules;

namespace
{
// The first two values are also indexes into the pictures of RowHints. HintAfterDeal has a row of
// its own, and its value 2 doubles as the count of pictures in RowHints, so a new hint must not be
// put in without changing both uses.
enum Hint
{
    HintFirstGo = 0, // H1
    HintNewDeal = 1, // H2
    HintAfterDeal = 2 // H3
};

// The game's pictures, sounds and font, shared by every instance.
CSceneAssets assets;
// The values are positions in the list AssetRows builds, so the two must keep the same order. An
// entry that repeats with Times still takes a single row, and its pictures are told apart by a
// second index.
enum AssetRow
{
    RowBackground,
    RowJingle,
    RowClick,
    RowTriple,
    RowTripleOneSuit,
    RowGo,
    RowCommands, // the five of CommandRows
    RowDialogs = RowCommands + CGameFlow::CommandRowCount, // the six shared rows of entry 18
    RowAbout = RowDialogs + 6,
    RowUnshown,
    RowRowMarker,
    RowColumnMarker,
    RowBonus,
    RowInitialsCard,
    RowHints,         // H1 and H2
    RowAfterDealHint, // H3
    RowEnds,
    RowBigHouse,
    RowInitialsFont
};

// Info keeps the address of this list, so it has to be a static that outlives the call.
const std::vector<CSceneAssets::Item>& AssetRows()
{
    using A = CSceneAssets;
    // A plain surface is copied into the back buffer before the sprite batch
    // draws the table over it, so the after-deal hint goes on as a texture.
    static const std::vector<A::Item> rows = A::Join({
        {A::Texture(105), A::Wave(106), CGameFlow::ClickRow(), A::Wave(52), A::Wave(52), A::Array(109)},
        CGameFlow::CommandRows(109),
        CGameFlow::DialogRows(),
        {A::Texture(110), A::Texture(110), A::Texture(110), A::Texture(110), A::Texture(110),
         CGameFlow::InitialsCardRow(), A::Texture(22).Times(HintAfterDeal), A::Texture(112), A::Texture(56).Times(6),
         A::Texture(113), CGameFlow::InitialsFontRow()},
    });
    return rows;
}

// Pictures 0 and 1 come from the shared row and 2 from its own. Any other number, such as the -1
// that stands for no hint, gives null.
CSprite* HintImage(int picture)
{
    if (picture == HintAfterDeal)
        return assets.Picture(RowAfterDealHint);
    return picture >= 0 && picture < HintAfterDeal ? assets.Picture(RowHints, picture) : nullptr;
}

const unsigned kYellow = 0xFFFFFF00u;
const int kHintY = 91;
const int kHintX = 271;
const int kAfterDealHintX = 230;

// A missing button counts as disabled, so callers need no null test of their own.
int IsEnabled(const CActorButton* button)
{
    return button && button->GetState() != CActorButton::StateDisabled;
}

CActorButton* MakeButton(CScene* scene, int x, int y, int z, int command, CSpriteArray* frames)
{
    static char empty[] = "";
    CLabelText caption = {empty, 8, 2, 0, nullptr, 0, kYellow, 1, 0};
    CLabelStyle style = {CLabelStyle::KindPush, command, 1, 0xFF7F0000u, 0, 0};
    return new CActorButton(&caption, &style, scene, CFix(x), CFix(y), CFix(z), frames, 0);
}

CActorSprite* MakeSprite(CScene* scene, int x, int y, int z, CSprite* image)
{
    return new CActorSprite(scene, CFix(x), CFix(y), CFix(z), image, 0);
}

const CGameFlow::GameInfo& Info()
{
    using F = CGameFlow;
    using G = AGameGlissade;
    // Built once, on the first call, and handed to the base class by the constructor. The command
    // rows carry the action, its keys, the button's place and depth, and the asset row, which is
    // counted from RowCommands.
    static const F::GameInfo info = {
        {{&assets, &AssetRows(), 0}, F::TableOf<ADiceGlissade>(1), F::TableOf<AStatusGlissade>(1)},
        {
            {F::ActionNew, G::KeyNew, 0, 653, 180, 200, RowCommands + F::CommandRowNew, F::CommandReleasesButton},
            {F::ActionOptions, G::KeyOptions, 0, 654, 230, 200, RowCommands + F::CommandRowOptions,
             F::CommandSavesInitials},
            {F::ActionStats, G::KeyStats, 0, 653, 280, 200, RowCommands + F::CommandRowStats,
             F::CommandSavesInitials | F::CommandReleasesButton},
            {F::ActionHelp, G::KeyHelp, G::KeyF1, 653, 330, 200, RowCommands + F::CommandRowHelp, 0},
            {F::ActionExit, F::KeyExit, G::KeyF9, 653, 380, 200, RowCommands + F::CommandRowExit,
             F::CommandReleasesButton},
        },
        F::ScenesOf<ASceneOptionsGlissade, ASceneStatsGlissade, ASceneHelpGlissade>(),
        114, &ADiceGlissade::StopSounds, nullptr, F::FadeAfterLoad,
        F::InfoMusicGoesWithAssets | F::InfoWinEndsGame, RowJingle};
    return info;
}

int HintX(int picture)
{
    return picture == HintAfterDeal ? kAfterDealHintX : kHintX;
}
} // namespace

// Leaves the actor pointers set here null and the selection at -1, meaning none. The actors are
// made later in BuildGame, which is why the other methods test their pointers before use.
AGameGlissade::AGameGlissade(CScreen* owner, CFix ox, CFix oy) : CGameFlowOf(owner, ox, oy, Info())
{
    ClearBoard(rules);
    // This copies the cells, so the board has to be cleared first.
    cellsAtPress = rules.cells;
    for (ADiceGlissade*& die : pDice)
        die = nullptr;
    for (ADiceGlissade*& blocker : pDiceNoMove)
        blocker = nullptr;
    selectedDie = nullptr;
    goCount = 0;
    pointerCol = pointerRow = selectedRow = selectedCol = -1;
    tripleRow = tripleCol = 0;
    anchorX = anchorY = lastX = lastY = 0;
    dragMode = DragUndecided;
    selectedIndex = -1;
    copiesPerKind = CopiesPerKind;
    boardDiceCount = BoardDiceCount;
    reserveCount = ReserveCount;
    removalDepth = 8;
    canMoveUp = canMoveRight = canMoveDown = canMoveLeft = 0;
    bBoardSettled = bDealt = bTripleSameSuit = bShifted = bTriplePending = 0;
    bTripleHorizontal = 1;
    tripleCountdown = 0;
    hintPicture = -1;
    pGo = nullptr;
    pasBackground = pasMsgTop = pasBigHouse = pasSelectHorz = pasSelectVert = pasBonus = nullptr;
}

// ---- assets -----------------------------------------------------------------------

void AGameGlissade::ForgetAssetActors()
{
    for (ADiceGlissade*& die : pDice)
        die = nullptr;
}

CActorButton* AGameGlissade::MakeTableButton(const Command& command, CSpriteArray* frames)
{
    // Glissade's captions sit at the right; New and Quit are pinned with the table.
    return MakeButton(this, command.x, command.y, command.z, command.key, frames);
}

// ---- building ---------------------------------------------------------------------

void AGameGlissade::BuildGame()
{
    const CSceneAssets& a = assets;
    current = this;
    pasBackground = MakeSprite(this, 0, 0, 32767, a.Picture(RowBackground));
    pGo = MakeButton(this, 652, 520, 500, KeyGo, a.Frames(RowGo));
    BuildCommandButtons();

    for (int i = 0; i < DiceCount; ++i)
    {
        // Seven dice share a row: die 9 gives 9 / 7 = 1 and so starts level with the second row,
        // at 265 + Pitch. The reserve dice wait at ReserveY. All of them start left or right of
        // the table at OffBoardX.
        const int y = i < BoardDiceCount ? 265 + Pitch * (i / 7) : ReserveY;
        pDice[i] = new ADiceGlissade(this, CFix(OffBoardX), CFix(y), CFix(300));
        // From here on the die and the rules work on the same record, so a cell changed by a rule
        // shows up in State() at once without copying.
        pDice[i]->Bind(&rules.pieces[i], i);
    }
    for (int i = 0; i < BlockerCount; ++i)
    {
        pDiceNoMove[i] = new ADiceGlissade(this, CFix(OffBoardX), CFix(ReserveY), CFix(300));
        // Blockers are numbered after FirstBlocker in the shared record but from 0 in their own
        // array; PieceDie undoes the offset.
        pDiceNoMove[i]->Bind(&rules.pieces[FirstBlocker + i], FirstBlocker + i);
    }

    pasBigHouse = MakeSprite(this, 580, 184, 250, a.Picture(RowBigHouse));
    pasSelectHorz = MakeSprite(this, 100, 100, 400, a.Picture(RowRowMarker));
    pasSelectVert = MakeSprite(this, 100, 100, 400, a.Picture(RowColumnMarker));
    pasBonus = MakeSprite(this, 340, 151, 300, a.Picture(RowBonus));
    pasMsgTop = MakeSprite(this, 273, kHintY, 300, HintImage(HintFirstGo));
    pasInitEditBoxBkgnd = MakeSprite(this, 275, 170, 500, a.Picture(RowInitialsCard));
    MakeInitialsBox(343, 216, 300, a.Font(RowInitialsFont), kYellow);
    pasAbout = MakeSprite(this, 271, 118, 100, a.Picture(RowAbout));

    pStatus = new AStatusGlissade(this);
    status = pStatus;

    for (CActor* actor : {static_cast<CActor*>(pGo), static_cast<CActor*>(pNew), static_cast<CActor*>(pExit),
                          static_cast<CActor*>(pasBonus), static_cast<CActor*>(pasMsgTop)})
        actor->pinned = 1;
    // These appear only on demand: Go when the intro ends or is skipped, the markers and the bonus
    // with a triple, the message with a hint or the end of the game.
    for (CActor* hidden : {static_cast<CActor*>(pGo), static_cast<CActor*>(pasSelectHorz),
                           static_cast<CActor*>(pasSelectVert), static_cast<CActor*>(pasBonus),
                           static_cast<CActor*>(pasMsgTop), static_cast<CActor*>(pasInitEditBoxBkgnd),
                           static_cast<CActor*>(pInitials), static_cast<CActor*>(pasAbout)})
        HideActor(hidden);
    // New stays disabled until the first accepted Go, where OnKeyUp raises it.
    SetButtonState(pNew, CActorButton::StateDisabled);
}

// ---- the pieces -------------------------------------------------------------------

ADiceGlissade* AGameGlissade::PieceDie(int piece) const
{
    // Turns a piece number of the rules into its actor. A number that is neither a die nor a
    // blocker gives null, which is how an empty cell or a missing replacement reaches the callers.
    if (piece >= 0 && piece < DiceCount)
        return pDice[piece];
    if (IsBlocker(piece))
        return pDiceNoMove[piece - FirstBlocker];
    return nullptr;
}

// The range test lets callers pass a row or column of -1 and get null instead of reading outside
// the cells.
ADiceGlissade* AGameGlissade::BoardDie(int row, int col) const
{
    if (row < 0 || row >= Rows || col < 0 || col >= Cols)
        return nullptr;
    return PieceDie(rules.cells.at[row][col]);
}

template <class Step> void AGameGlissade::ForEachPiece(Step step)
{
    for (ADiceGlissade* die : pDice)
        if (die)
            step(die);
    for (ADiceGlissade* blocker : pDiceNoMove)
        if (blocker)
            step(blocker);
}

// Adds the scene's origin to the screen cursor, so the result can be compared with the positions
// of the dice. Without a screen the cursor counts as 0, 0.
void AGameGlissade::PointerPosition(int* px, int* py)
{
    POINT cursor = {0, 0};
    if (screen)
        screen->GetCursorPosition(&cursor);
    *px = cursor.x + originX.Floor();
    *py = cursor.y + originY.Floor();
}

// ---- game flow --------------------------------------------------------------------

int AGameGlissade::IsGameRunning()
{
    // True from the first Go until the end. RecordAbandonedGame also turns it off by clearing
    // bDealt.
    return bDealt && !gameOver ? 1 : 0;
}

void AGameGlissade::PositionDiceOffBoard()
{
    for (int i = 0; i < PieceCount; ++i)
        if (ADiceGlissade* die = PieceDie(i))
            die->MoveToXY(CFix(OffBoardX), CFix(OffBoardY(i)));
}

void AGameGlissade::PlaceDiceOnBoard()
{
    // The rules choose the cells and only the height is applied here. The dice keep their x off
    // the board, so that the slide-in can carry them along their row.
    GlissadeRules::PlaceDiceOnBoard(rules);
    for (int i = 0; i < BoardDiceCount; ++i)
        if (pDice[i] && rules.pieces[i].row >= 0)
            pDice[i]->SetY(CFix(CellY(rules.pieces[i].row)));
}

void AGameGlissade::DealKinds()
{
    GlissadeRules::DealKinds(rules);
    // Only the dice get their kind here. A blocker gets its own in RemoveTriple, when it comes
    // into play.
    for (int i = 0; i < DiceCount; ++i)
        if (pDice[i])
            pDice[i]->SetKind(rules.pieces[i].kind, 0);
}

// Brings rules, actors and drag state back to the start. It deals cells and kinds but starts no
// motion: the dice stay off the board until Go.
int AGameGlissade::NewGame(int gameNumber)
{
    copiesPerKind = CopiesPerKind;
    boardDiceCount = BoardDiceCount;
    reserveCount = ReserveCount;
    ClearGameOver();
    // These three calls depend on their order: the cells are chosen on an empty board, and
    // PositionDiceOffBoard would overwrite the row heights if it came after PlaceDiceOnBoard.
    ClearBoard(rules);
    PositionDiceOffBoard();
    PlaceDiceOnBoard();
    if (!bFirstMoveDone)
        BeginIntro();
    SetButtonState(pGo, CActorButton::StateUp);
    StartMusic();

    goCount = 0;
    pointerCol = pointerRow = selectedRow = selectedCol = -1;
    tripleRow = tripleCol = 0;
    selectedIndex = -1;
    SetRecordKind(CRecordKind::None);
    anchorX = anchorY = lastX = lastY = 0;
    removalDepth = 8;
    dragMode = DragUndecided;
    bDealt = bStartCounted = 0;
    selectedDie = nullptr;
    bBoardSettled = bTripleSameSuit = bShifted = bTriplePending = 0;
    bOptionsRequested = bHelpRequested = bStatsRequested = 0;
    bGestureFirst = bGestureSecond = 0;
    tripleCountdown = 0;
    bTripleHorizontal = 1;
    // A die held when the new game starts would otherwise keep the mouse. Capture that belongs to
    // another scene is left alone.
    if (CScene::GetCaptureActor() && CScene::GetCaptureActor()->GetScene() == this)
        CScene::SetCapture(nullptr);

    HideActor(pasSelectHorz);
    HideActor(pasSelectVert);
    HideActor(pasBonus);
    // The last game's end message goes with it.
    if (pasMsgTop)
    {
        pasMsgTop->StopBlink();
        pasMsgTop->Hide();
    }
    // The same sprite shows the end messages, so the remembered hint number no longer describes
    // it. With -1, the next UpdateHintMessage sees a difference and loads the hint picture again.
    hintPicture = -1;

    ResetActors(gameNumber, pStatus ? pStatus->IsContinuing() : 0);
    if (pStatus)
        pStatus->StartGame(gameNumber, pStatus->IsContinuing());
    // The kinds are set after ResetActors, so resetting the dice cannot undo them.
    DealKinds();
    // While the intro runs, the hint waits for OnIntroEnded. Otherwise the depths that
    // RemoveTriple changed in the last game go back to 300 and the hint appears at once.
    if (bFirstMoveDone)
    {
        ForEachPiece([](ADiceGlissade* die) { die->SetZ(CFix(300)); });
        UpdateHintMessage();
    }
    return CGame::NewGame(gameNumber);
}

void AGameGlissade::OnIntroEnded()
{
    // GoUsable demands a visible button, so Go cannot be pressed until this has run.
    ShowActor(pGo);
    UpdateHintMessage();
}

void AGameGlissade::ShowHintPicture(int picture, int x)
{
    // The number is remembered even without a sprite. Only picture and place change here; making
    // the hint visible is left to the caller.
    hintPicture = picture;
    if (!pasMsgTop)
        return;
    pasMsgTop->SetSprite(HintImage(picture));
    pasMsgTop->MoveToXY(CFix(x), CFix(kHintY));
}

void AGameGlissade::UpdateHintMessage()
{
    // Any Go in this game selects the after-deal hint. Before that, the choice depends on whether
    // the intro's first move has been done.
    const int picture = goCount > 0 ? HintAfterDeal : bFirstMoveDone ? HintNewDeal : HintFirstGo;
    if (picture != hintPicture)
        ShowHintPicture(picture, HintX(picture));
    // After the end the sprite carries the result, and a hint must not start over it.
    if (!gameOver)
        ShowHint(pasMsgTop, 2);
}

// ---- Go and the deal --------------------------------------------------------------

int AGameGlissade::GoUsable()
{
    // Asked on both key down and key up, so a press that was allowed is still refused if the state
    // changes before the release.
    return !intro && !gameOver && !IsLeaving() && IsShown(pGo) && IsEnabled(pGo) && !selectedDie;
}

// Only the first Go of a game deals and is counted in the statistics. Later ones just raise
// goCount, which TickGame compares with the reserve, and play the roll.
void AGameGlissade::GoPressed()
{
    CloseInitials();
    if (!bDealt)
    {
        ASceneStatsGlissade::CountGameStarted();
        StartDeal();
        bDealt = bStartCounted = 1;
    }
    if (goCount == 0)
        HideActor(pasMsgTop);
    ++goCount;
    ADiceGlissade::PlayRollSound(5);
}

void AGameGlissade::StartDeal()
{
    DealNextColumn(-1);
}

void AGameGlissade::DealNextColumn(int col)
{
    // col is the column that went before, with -1 for none, so the deal begins at column 0. A
    // negative answer from NextDealColumn means that no column is left, and then only the sound
    // can follow.
    const int next = col < 0 ? 0 : NextDealColumn(col);
    if (next >= 0)
        for (int r = 0; r < Rows; ++r)
            if (ADiceGlissade* die = BoardDie(r, next))
                die->StartSlideIn();
    if (col >= 0 && RollSoundAfterColumn(col))
        ADiceGlissade::PlayRollSound(5);
}

void AGameGlissade::ColumnDealt(int col)
{
    // Earlier columns need nothing here. The last one raises bBoardSettled, which makes TickGame
    // look for triples once the motion stops, and puts the board's dice to rest.
    if (!IsLastDealColumn(col))
        return;
    bBoardSettled = 1;
    UpdateHintMessage();
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            if (ADiceGlissade* die = BoardDie(r, c))
                die->SetResting(1);
}

// ---- motion queries ---------------------------------------------------------------

int AGameGlissade::AnyDieSpinning()
{
    // Reads the record's spin flag rather than IsSpinning(), which would also count a celebration
    // spin. Blockers have no spin and are left out.
    for (ADiceGlissade* die : pDice)
        if (die && die->State().bSpinning)
            return 1;
    return 0;
}

int AGameGlissade::AnyReserveDieRising()
{
    // y grows downward, so a negative vertical speed means that a reserve die is on its way up to
    // the board.
    for (int i = BoardDiceCount; i < DiceCount; ++i)
        if (pDice[i] && pDice[i]->vy.raw < 0)
            return 1;
    return 0;
}

int AGameGlissade::AnyDieBusy()
{
    for (ADiceGlissade* die : pDice)
    {
        if (!die)
            continue;
        const int leaving = die->IsLeaving();
        // A die leaving for the big house does not count as busy through its movement, but it
        // still does while it spins.
        if ((die->vy.raw != 0 && !leaving) || die->IsArriving() || die->State().bSpinning)
            return 1;
        // A replacement stops arriving when it sets off; it is on its way
        // until it stands on its cell.
        if (!leaving && (die->IsTravelling() || die->IsOffItsCell()))
            return 1;
    }
    for (ADiceGlissade* blocker : pDiceNoMove)
        if (blocker && (blocker->vy.raw != 0 || blocker->IsArriving() || blocker->IsTravelling() ||
                        blocker->IsOffItsCell()))
            return 1;
    return 0;
}

// ---- pressing and dragging --------------------------------------------------------

void AGameGlissade::ApplyMoves(const Moves& m)
{
    canMoveUp = m.canMoveUp;
    canMoveRight = m.canMoveRight;
    canMoveDown = m.canMoveDown;
    canMoveLeft = m.canMoveLeft;
}

void AGameGlissade::FindMoves(ADiceGlissade* die)
{
    // Uses the die's present pixel position as well as its cell, so the answer changes during a
    // drag and has to be asked for again on each tick.
    ApplyMoves(GlissadeRules::FindMoves(rules, die->GetIndex(), die->GetX().Floor(), die->GetY().Floor()));
}

int AGameGlissade::SelectDie(ADiceGlissade* die, int pressed)
{
    if (!die)
        return 0;
    selectedDie = die;
    if (!pressed)
    {
        // A right click: a resting die takes it quietly, any other refuses.
        if (die->IsResting())
        {
            selectedDie = nullptr;
        }
        else
        {
            ADiceGlissade::PlayNoShiftSound();
            BlinkHintOnError(pasMsgTop);
        }
        return 1;
    }
    PointerPosition(&anchorX, &anchorY);
    lastX = anchorX;
    lastY = anchorY;
    FindMoves(die);
    // With no way to move, selectedDie stays set but selectedIndex is -1. That keeps TickDrag from
    // running and ReleaseDie from ending a move; ReleaseDie then clears the die.
    if (!AnyMove({canMoveUp, canMoveRight, canMoveDown, canMoveLeft}))
    {
        selectedIndex = selectedRow = selectedCol = -1;
        return 0;
    }
    selectedIndex = die->GetIndex();
    selectedRow = die->State().row;
    selectedCol = die->State().col;
    // EndMove compares the board with this copy to decide whether the drag costs points.
    cellsAtPress = rules.cells;
    return 1;
}

// Changes the cells in the record once the dragged die has come near enough to another column. The
// dice are not moved here: they are already in mid-drag, and SnapLine sets them straight at the
// end.
void AGameGlissade::RowModeShift()
{
    if (!selectedDie)
        return;
    const int x = selectedDie->GetX().Floor();
    pointerCol = NearestColumn(x);
    if (GlissadeRules::RowModeShift(rules, selectedIndex, x))
    {
        selectedCol = selectedDie->State().col;
        bShifted = 1;
        // The anchor moves to the new cell, so later measurements start from where the die now
        // belongs and not from the original press.
        anchorX = CellX(selectedCol);
    }
}

void AGameGlissade::ColumnModeShift()
{
    if (!selectedDie)
        return;
    const int y = selectedDie->GetY().Floor();
    pointerRow = NearestRow(y);
    if (GlissadeRules::ColumnModeShift(rules, selectedIndex, y))
    {
        selectedRow = selectedDie->State().row;
        bShifted = 1;
        anchorY = CellY(selectedRow);
    }
}

// Moves the pressed die and the neighbours that go with it by one tick's pointer travel. The step
// is taken whole or not at all; it is never shortened to fit.
void AGameGlissade::MoveRun(int delta, int horizontal)
{
    if (delta == 0 || !selectedDie)
        return;
    const DiceRun run = FindRun(rules, selectedIndex, horizontal);
    if (run.last < run.first)
        return;
    const Piece& pressed = selectedDie->State();
    auto dieAt = [&](int i) { return horizontal ? BoardDie(pressed.row, i) : BoardDie(i, pressed.col); };
    // The die at the front of the movement decides for the run. With a run over columns 2 to 4 and
    // delta 5, column 4 is tested; with delta -5, column 2.
    ADiceGlissade* lead = dieAt(delta < 0 ? run.first : run.last);
    if (!lead)
        return;
    const int leadPosition = horizontal ? lead->GetX().Floor() : lead->GetY().Floor();
    if (!RunMayMove({canMoveUp, canMoveRight, canMoveDown, canMoveLeft}, horizontal, delta, leadPosition))
        return;
    for (int i = run.first; i <= run.last; ++i)
    {
        ADiceGlissade* die = dieAt(i);
        // Pieces within the run can still be excluded one by one, so the rule is asked for each of
        // them.
        if (die && FollowsRun(die->State(), horizontal, delta))
            die->MoveBy(horizontal ? CFix(delta) : CFix(), horizontal ? CFix() : CFix(delta), CFix());
    }
}

void AGameGlissade::TickDrag()
{
    int x, y;
    PointerPosition(&x, &y);
    // Tested before anything moves, against the pointer position of the last tick. The return
    // matters, because ForceRelease leaves no die selected.
    if (selectedDie && IsForcedRelease(dragMode, x, y, lastX, lastY))
    {
        ForceRelease();
        return;
    }
    // Once row or column is chosen it stays for the whole drag, so a die cannot turn a corner
    // without being released and pressed again.
    if (dragMode == DragUndecided)
        dragMode = ChooseDragMode({canMoveUp, canMoveRight, canMoveDown, canMoveLeft}, x, y, anchorX, anchorY);
    if (!selectedDie)
        return;
    const Piece& piece = selectedDie->State();
    // The cells are shifted before FindMoves, so the allowed moves are worked out for the cell the
    // die has just entered.
    if (NeedsModeShift(dragMode, piece, selectedDie->GetX().Floor(), selectedDie->GetY().Floor()))
    {
        if (dragMode == DragRow)
            RowModeShift();
        else
            ColumnModeShift();
    }
    FindMoves(selectedDie);
    if (dragMode == DragRow)
        MoveRun(x - lastX, 1);
    else if (dragMode == DragColumn)
        MoveRun(y - lastY, 0);
    // The travel is used up even when MoveRun refused it. If the pointer goes from 300 to 307
    // against a stop, the next tick measures from 307 and the die does not jump to catch up.
    lastX = x;
    lastY = y;
}

void AGameGlissade::ForceRelease()
{
    ADiceGlissade* die = selectedDie;
    CInputEvent up = {CInputEvent::LeftUp, 0, 0};
    die->HandleEvent(&up);
    // selectedCol is not cleared with the rest, because EndMove(0) needs it to know which column
    // to put back.
    dragMode = DragUndecided;
    selectedIndex = -1;
    selectedDie = nullptr;
    // With no die selected nothing shifts: the column is put back on its
    // cells and looked at again.
    EndMove(0);
}

void AGameGlissade::SnapLine(int horizontal, int index)
{
    // An index of -1, when nothing was selected, is ignored. One bound serves both rows and
    // columns, and the loop below does the same, so this relies on a square board.
    if (index < 0 || index >= Rows)
        return;
    for (int i = 0; i < Cols; ++i)
    {
        const int r = horizontal ? index : i, c = horizontal ? i : index;
        if (ADiceGlissade* die = BoardDie(r, c))
            die->MoveToXY(CFix(CellX(c)), CFix(CellY(r)));
    }
}

void AGameGlissade::EndMove(int horizontal)
{
    // A last shift, for travel since the latest tick. It has to come before the cost is worked out
    // and before SnapLine, which places dice by the cells in the record.
    if (selectedDie && selectedIndex >= 0)
    {
        if (horizontal)
            RowModeShift();
        else
            ColumnModeShift();
    }
    // Only the boards at press and release are compared, not the path between them. The cost
    // serves as a yes or no here: the charge is ShiftCost however far the line moved.
    if (selectedDie && selectedIndex >= 0 && MoveCost(cellsAtPress, rules.cells) > 0)
    {
        if (pStatus)
            pStatus->AddPoints(-ShiftCost, 0, 25);
        ADiceGlissade::PlayShiftSound();
    }
    else
    {
        ADiceGlissade::PlayNoShiftSound();
    }
    bShifted = 0;
    cellsAtPress = rules.cells;
    SnapLine(horizontal, horizontal ? selectedRow : selectedCol);
    CheckTriples();
}

void AGameGlissade::ReleaseDie(ADiceGlissade* die)
{
    // A press that found no move has index -1 and skips straight to the clearing below, as does a
    // blocker.
    if (die && selectedIndex >= 0 && selectedIndex < DiceCount)
    {
        if (dragMode == DragRow)
            EndMove(1);
        else if (dragMode == DragColumn)
            EndMove(0);
        if (pStatus && !gameOver)
        {
            // The shift charged in EndMove may still be pending, so it is added before the score
            // is judged. A triple that the same move made is passed along, since its points are
            // still to come.
            pStatus->FlushPendingPoints();
            if (IsLost(pStatus->GetScore(), bTriplePending))
                EndGameLost(0);
        }
    }
    dragMode = DragUndecided;
    selectedIndex = -1;
    selectedDie = nullptr;
}

// ---- triples ----------------------------------------------------------------------

void AGameGlissade::CheckTriples()
{
    if (gameOver)
        return;
    // The rules search the faces in the record, so they are first brought up to date from the
    // pictures. Frame 0 is face 1.
    for (int i = 0; i < PieceCount; ++i)
        if (ADiceGlissade* die = PieceDie(i))
            rules.pieces[i].shownFace = die->GetDieFace();
    // One call marks at most one triple; others on the board have to wait for a later call.
    const Triple t = GlissadeRules::CheckTriples(rules);
    if (t.found)
        MarkTriple(t);
}

void AGameGlissade::MarkTriple(const Triple& t)
{
    tripleRow = t.row;
    tripleCol = t.col;
    bTripleHorizontal = t.horizontal;
    // Nothing is removed yet. TickGame runs this down and calls RemoveTriple, which leaves the
    // marker visible for the time between.
    tripleCountdown = TripleTicks;
    bTriplePending = 1;
    bTripleSameSuit = t.sameSuit;
    CActorSprite* marker = t.horizontal ? pasSelectHorz : pasSelectVert;
    if (marker)
    {
        marker->MoveToXY(CFix(CellX(t.col)), CFix(CellY(t.row)));
        marker->Show();
    }
    for (int k = 0; k < 3; ++k)
    {
        int r, c;
        TripleCell(t, k, &r, &c);
        if (ADiceGlissade* die = BoardDie(r, c))
        {
            die->SetResting(0);
            die->ReverseOverlay();
        }
    }
    GlissadeRules::MarkTriple(rules, t);
    if (bTripleSameSuit)
    {
        ShowActor(pasBonus);
        PlayOnce(assets.Sound(RowTripleOneSuit));
    }
    else
    {
        PlayOnce(assets.Sound(RowTriple));
    }
}

void AGameGlissade::RemoveTriple()
{
    if (pStatus)
        pStatus->DecrementTriplesLeft();
    // Rebuilt from the fields MarkTriple stored, so those must stay unchanged while the countdown
    // runs.
    const Triple t = {1, tripleRow, tripleCol, bTripleHorizontal, bTripleSameSuit};
    // Read before triplesTaken goes up in the loop, so it is the next free place: the third triple
    // finds 2 here and goes to place 2, counting from 0.
    const int slot = pStatus ? pStatus->triplesTaken : 0;
    const Removal removal = GlissadeRules::RemoveTriple(rules, t);
    for (int k = 0; k < 3; ++k)
    {
        if (ADiceGlissade* die = PieceDie(removal.removed[k]))
        {
            // Only the first die is set off here; the other two are left to the chain the dice run
            // among themselves.
            if (k == 0)
            {
                die->StartRemoval(0);
                die->MoveToward(CFix(BigHouseX(slot)), CFix(BigHouseY(slot)), CFix(400));
                die->StartSpin(128);
                ADiceGlissade::PlayRemovalSound();
                if (pStatus)
                    ++pStatus->triplesTaken;
            }
            // A smaller depth is nearer the viewer, as the background sits at 32767. The first
            // triple gets 292, 291 and 290, in front of the replacements at 296 and the board's
            // dice at 300, and each later die goes in front of the ones before.
            die->SetZ(CFix(300 - removalDepth));
            ++removalDepth;
        }
        // Nothing happens for a cell whose replacement is missing, as PieceDie gives null for it.
        if (ADiceGlissade* next = PieceDie(removal.replacement[k]))
        {
            if (next->IsBlockerDie() || IsBlocker(next->GetIndex()))
                next->SetKind(BlockerKind, 0);
            next->SetZ(CFix(296));
            next->Show();
        }
    }
    // Lets the test for a lost game stop waiting for this triple. The marker and bonus stay until
    // FinishTriple.
    bTriplePending = 0;
}

void AGameGlissade::FinishTriple()
{
    HideActor(pasSelectHorz);
    HideActor(pasSelectVert);
    HideActor(pasBonus);
    // bTripleSameSuit must still hold what MarkTriple stored, as it decides the score.
    if (pStatus)
        pStatus->ScoreTriple(bTripleSameSuit);
}

// ---- the end ----------------------------------------------------------------------

void AGameGlissade::EndGameLost(int player)
{
    StopMusic();
    CGame::GameLost(player, 0);
    // The loss is marked before GameOver, which asks the status whether the game was won when it
    // records the result.
    if (pStatus)
        pStatus->MarkLost(player, 0);
    GameOver();
}

void AGameGlissade::GameOver()
{
    // Asked before RecordGameEnd enters this game into the statistics, as the answer concerns the
    // state without it.
    const int first = ASceneStatsGlissade::IsFirstGame();
    // The best score of this difficulty before this game changes it.
    const int storedBest = ReadBestScore(1);
    if (pStatus)
        pStatus->FlushPendingPoints();
    const int score = pStatus ? pStatus->GetScore() : 0;
    // -1 stands for no place in the list and remains if RecordGameEnd sets nothing.
    int rankAll = -1, rankPlayer = -1;
    ASceneStatsGlissade::RecordGameEnd(score, pStatus ? pStatus->HasWon() : 0, &rankAll, &rankPlayer);
    CGame::GameOver();

    const EndMessage message = ChooseEndMessage(first, score, storedBest, rankAll, rankPlayer);
    SetRecordKind(message.kind);
    if (pasMsgTop)
    {
        pasMsgTop->StopBlink();
        pasMsgTop->SetSprite(assets.Picture(RowEnds, message.picture));
        pasMsgTop->MoveToXY(CFix(kHintX), CFix(kHintY));
        pasMsgTop->Show();
    }
    hintPicture = -1;
    if (message.celebration == CelebrateNone)
        return;
    // Only flags are set; the dice act on them in their own ticks. Blockers take no part.
    for (ADiceGlissade* die : pDice)
        if (die)
        {
            if (message.celebration == CelebrateColours)
                die->bColourCycle = 1;
            else
                die->bCelebrationRoll = 1;
        }
}

void AGameGlissade::RecordAbandonedGame()
{
    if (!pStatus)
        return;
    // Pending points are added first, so the comparison with StartScore and the recorded result
    // both use the true score.
    pStatus->FlushPendingPoints();
    // A game not dealt, already ended or standing at its starting score leaves no trace in the
    // statistics.
    if (!bDealt || gameOver || pStatus->GetScore() == StartScore)
        return;
    int rankAll = -1, rankPlayer = -1;
    ASceneStatsGlissade::RecordGameEnd(pStatus->GetScore(), 0, &rankAll, &rankPlayer);
    pStatus->UpdateBestScore();
    // Recorded once: the game no longer counts as running.
    bDealt = bStartCounted = 0;
}

void AGameGlissade::OnQuitAnswered(int yes)
{
    // Has to come before the base class acts on the answer, while score and flags still belong to
    // the old game.
    if (yes)
        RecordAbandonedGame();
    CGameFlow::OnQuitAnswered(yes);
}

void AGameGlissade::OnNewGameAnswered(int yes)
{
    if (yes)
        RecordAbandonedGame();
    CGameFlow::OnNewGameAnswered(yes);
}

// ---- per frame --------------------------------------------------------------------

void AGameGlissade::TickGame()
{
    TickIntro();
    // A tick may overshoot: 10 left and a tick of 16 gives -6, which is set to 0, so the removal
    // happens exactly once.
    if (tripleCountdown > 0)
    {
        tripleCountdown -= sceneDt;
        if (tripleCountdown <= 0)
        {
            tripleCountdown = 0;
            RemoveTriple();
        }
    }
    // The first search after a deal waits until the dice stop, because the faces are read from the
    // pictures and a spinning die shows a passing one. Clearing bBoardSettled makes this a single
    // search per deal.
    if (bBoardSettled && bFirstMoveDone && !gameOver && !AnyDieSpinning() && !AnyReserveDieRising())
    {
        CheckTriples();
        if (pStatus)
            pStatus->ShowTriplesLeft(1);
        bBoardSettled = 0;
    }
    // The division drops the remainder: a reserve of 12, say, gives 2, so the third Go would
    // disable the button. Nothing here raises it again; NewGame does.
    if ((AnyDieSpinning() || AnyReserveDieRising() || goCount > reserveCount / 5) && !gameOver)
        SetButtonState(pGo, CActorButton::StateDisabled);
    if (selectedIndex >= 0)
        TickDrag();
}

// ---- commands ---------------------------------------------------------------------

int AGameGlissade::OnKeyUp(int key)
{
    if (HandleCommandKey(key))
        return 1;
    switch (key)
    {
    case KeyGo:
        // A refused key is still reported as handled, so it does not fall through to the gesture
        // keys.
        if (!GoUsable())
            return 1;
        // Go acts on release, and key down only shows the button pressed. It is raised before
        // GoPressed, and TickGame disables it again if the dice start to roll.
        SetButtonState(pGo, CActorButton::StateUp);
        GoPressed();
        SetButtonState(pNew, CActorButton::StateUp);
        return 1;
    default:
        // The second argument tells release from press: 1 here, 0 in OnKeyDown.
        HandleGestureKey(key, 1);
        return 1;
    }
}

int AGameGlissade::OnKeyDown(int key)
{
    // A negative value means that the shared handling did not decide; 0 or more is the final
    // answer.
    if (const int taken = HandleFirstKeyDown(key); taken >= 0)
        return taken;
    switch (key)
    {
    case KeyGo:
        if (GoUsable())
            SetButtonState(pGo, CActorButton::StatePressed);
        return 1;
    default:
        HandleGestureKey(key, 0);
        return 1;
    }
}
