/*
 * Runs one level of a dice puzzle in which nested rings of the play board are turned until its
 * codes match the target board. NewGame puts the level's record on two sets of dice that BuildGame
 * made once, and they stay hidden until the shared flag bPlayerReady is set by Start. A press on a
 * die reaches PressRing, Tick then follows the pointer through TickRingDrag, and ReleaseRing
 * settles the ring and tests for a solved board. While heldIndex is 0 or more a ring is in hand,
 * so paths that leave the board or change the level have to release it first.
 */
#include "AGameSnarl.h"

#include "ActorCalls.h"
#include "ADiceSnarl.h"
#include "ASceneHelpSnarl.h"
#include "ASceneOptionsSnarl.h"
#include "ASceneStatsSnarl.h"
#include "AStatusSnarl.h"
#include "BSound.h"
#include "CAssetOwner.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFont.h"
#include "CInputEvent.h"
#include "COptions.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "MMessageDialog.h"
#include "MOpenDialog.h"
#include "SnarlShared.h"
#include "DeleteAndClear.h"
#include "PictureButtons.h"

#include <cstring>
#include <initializer_list>

using namespace SnarlRules;
using SnarlShared::bPlayerReady;

namespace
{
// Which scene of the variant owns its tables (a rebuild takes them over).
CAssetOwner sharedTables;

// The scene's pictures, sounds and font, shared by every instance.
CSceneAssets assets;
// These values index the list built by AssetRows, so both must change together. The shared blocks
// take several rows each: the seven button rows put RowDialogs at RowButtons + 7, and
// RowStartButton follows six rows after that.
enum AssetRow
{
    RowBackground,
    RowFieldClear,
    RowClick,
    RowJingle,
    RowStart,
    RowStep,
    RowButtons,
    RowDialogs = RowButtons + AGameLevels::ButtonRowCount, // the six shared rows of entry 18
    RowStartButton = RowDialogs + 6,
    RowAbout,
    RowAboutSpare,
    RowMessages
};

// The joined blocks stand in the order of AssetRow: six single rows, the buttons, the dialogs,
// three more rows, then the messages. A row added to one block shifts each row after it. The list
// is static because the scene info keeps a pointer to it.
const std::vector<CSceneAssets::Item>& AssetRows()
{
    using A = CSceneAssets;
    // The start sound keeps its volume.
    static const std::vector<A::Item> rows = A::Join({
        {A::Texture(90), A::Texture(90), CGameFlow::ClickRow(), A::Wave(91), A::Wave(91).KeepsVolume(), A::Wave(91)},
        AGameLevels::ButtonRows(91),
        CGameFlow::DialogRows(),
        {A::Array(93), A::Texture(94), A::Texture(94)},
        AGameLevels::MessageRows(95),
    });
    return rows;
}

// The string resource of the puzzle file's filter; the program holds none.
const int kPuzzleFilterString = 3;

COptions* Options()
{
    return GetAppOptions();
}

// Without an options object the rings count as shown.
int ShowRingsOption()
{
    const COptions* options = Options();
    return options ? options->ShowRings : 1;
}

// The values are matched to the fields of Variant by position alone, so a new field there must be
// filled in at the same place here. The base class keeps a reference to the result, which is why
// it is static.
const AGameLevels::Variant& Ring()
{
    static const AGameLevels::Variant ring = {ASceneStatsSnarl::kRing, AGameSnarl::KeyPrevious,
                                              // Options, Stats, Help, Exit on one line
                                              {214, 305, 383, 460}, 520,
                                              // rows: buttons, Start, about, messages
                                              RowButtons, RowStartButton, RowAbout, RowMessages,
                                              // Start; Previous, Restart, Next on one line
                                              338, 222, 290, 335, 382, 462,
                                              // first hint, play hint, end message on one line
                                              273, 240, 271, 102,
                                              // the initials card and box
                                              274, 163, 342, 209,
                                              // the level shows before Start; a level failure wins
                                              1, 0};
    return ring;
}

// Built on the first call and shared by later scenes; the shared owner handed in lets a rebuilt
// scene take over the tables already read.
const CGameFlow::GameInfo& Info()
{
    static const CGameFlow::GameInfo info =
        AGameLevels::InfoOf<ADiceSnarl, AStatusSnarl, ASceneOptionsSnarl, ASceneStatsSnarl, ASceneHelpSnarl>(
            &assets, &AssetRows(), &sharedTables, Ring());
    return info;
}

} // namespace

AGameSnarl::AGameSnarl(CScreen* owner, CFix ox, CFix oy) : CGameFlowOf(owner, ox, oy, Info(), Ring())
{
    for (int i = 0; i < Cells; ++i)
        pDice[i] = pDiceFinal[i] = nullptr;
    bPuzzleLoaded = 0;
    heldIndex = -1;
    pHeldDie = nullptr;
    ringNumber = lastPointerX = lastPointerY = grabOffsetX = grabOffsetY = 0;
    boardCentreX = boardCentreY = 0;
    pasFieldClear = pasMsgTop = nullptr;
    // A player who pressed Start keeps playing without the intro.
    bFirstMoveDone = bPlayerReady;
    bAboutShown = bPlayerReady;
}

// ---- assets -----------------------------------------------------------------------

void AGameSnarl::ForgetAssetActors()
{
    // Only the pointers are cleared here and no die is deleted. The drag state goes with them,
    // because pHeldDie would otherwise point at a die the scene has given up.
    for (ADiceSnarl*& die : pDice)
        die = nullptr;
    for (ADiceSnarl*& die : pDiceFinal)
        die = nullptr;
    heldIndex = -1;
    pHeldDie = nullptr;
}

int AGameSnarl::LoadLevelData(CFileMM* dataFile)
{
    return ReadLevelTable(dataFile, rgLevel);
}

const ALevelSnarl& AGameSnarl::Level() const
{
    return rgLevel[SnarlShared::LevelIndex(GetCurrentGameNumber())];
}

// ---- building ---------------------------------------------------------------------

int AGameSnarl::Enter()
{
    // The score needs the panel and the initials box, so it is set after the base class has
    // entered. Before Start it is left alone, as Start sets it itself.
    CGameFlowOf::Enter();
    if (bPlayerReady && pStatus)
        pStatus->SetScore(SolvedScore(BoxInitials()));
    return 0;
}

void AGameSnarl::BuildGame()
{
    const CSceneAssets& a = assets;
    current = this;
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), a.Picture(RowBackground), 0);
    pasFieldClear = new CActorSprite(this, CFix(426), CFix(179), CFix(32000), a.Picture(RowFieldClear), 0);
    // This picture is the board without ring markings, so it shows exactly when the rings option
    // is off. ApplyOptions repeats the same choice when the option changes.
    if (ShowRingsOption())
        pasFieldClear->Hide();
    BuildCommandButtons();
    MakeLevelButtons();

    // The dice are made once with a stand-by code at the origin. SetupLevel later gives each one
    // its code and place, so changing level creates no actors.
    for (int i = 0; i < Cells; ++i)
    {
        pDiceFinal[i] = new ADiceSnarl(this, CFix(0), CFix(0), CFix(1000), 'A');
        pDiceFinal[i]->Hide();
        pDice[i] = new ADiceSnarl(this, CFix(0), CFix(0), CFix(1000), 'A');
        pDice[i]->Hide();
    }

    pasMsgTop = MakeMessageActors();

    pStatus = new AStatusSnarl(this);
    status = pStatus;

    for (CActor* actor : {static_cast<CActor*>(pOptions), static_cast<CActor*>(pStats), static_cast<CActor*>(pHelp),
                          static_cast<CActor*>(pExit), static_cast<CActor*>(pStart), static_cast<CActor*>(pPrevious),
                          static_cast<CActor*>(pRestart), static_cast<CActor*>(pNext),
                          static_cast<CActor*>(pasMsgTop)})
        if (actor)
            actor->pinned = 1;
    // Start and the message line come back in OnIntroEnded. For a player who is already ready,
    // Start stays hidden and NewGame brings the message line through UpdateHintMessage.
    for (CActor* hidden : {static_cast<CActor*>(pStart), static_cast<CActor*>(pasMsgTop),
                           static_cast<CActor*>(pasInitEditBoxBkgnd), static_cast<CActor*>(pasAbout)})
        HideActor(hidden);
    if (!bPlayerReady)
        for (CActorButton* button : {pPrevious, pRestart, pNext})
        {
            SetButtonState(button, CActorButton::StateDisabled);
            HideActor(button);
        }
}

// ---- levels -----------------------------------------------------------------------

int AGameSnarl::NewGame(int level)
{
    // With 25 levels the valid numbers are 0 to 24, so both -1 and 25 start level 0.
    if (level < 0 || level >= SnarlShared::levelCount)
        level = 0;
    ClearGameOver();
    if (!bPlayerReady)
    {
        BeginIntro();
        StartMusic();
    }
    // SetupLevel shows the dice a level uses but hides none, so dice left from a level with more
    // cells would otherwise stay on the board.
    HideAllDice();
    // The record of the level being set up.
    SetCurrentGameNumber(level);
    SetupLevel(level);
    heldIndex = -1;
    pHeldDie = nullptr;
    ringNumber = lastPointerX = lastPointerY = grabOffsetX = grabOffsetY = 0;
    const ALevelSnarl& record = rgLevel[level];
    // The drag arithmetic measures the pointer against this point. With playX0 300, five columns
    // and a colPitch of 20 it lies at x = 300 + 4 * 20 = 380, level with playY0.
    boardCentreX = record.playX0 + (record.targetCols - 1) * record.colPitch;
    boardCentreY = record.playY0;
    bLevelStarted = 0;
    if (screen)
        screen->PlayMusic(1);
    ResetActors(level, pStatus ? pStatus->IsContinuing() : 0);
    if (pStatus)
        pStatus->StartGame(level, pStatus->IsContinuing());
    // Before Start these two steps are left out, because Start does them when the player becomes
    // ready.
    if (bPlayerReady)
    {
        UpdateHintMessage();
        UpdateLevelButtons(level);
    }
    return CGame::NewGame(level);
}

void AGameSnarl::SetupLevel(int level)
{
    if (level < 0 || level >= SnarlData::MaxLevels)
        return;
    const ALevelSnarl& record = rgLevel[level];
    for (int i = 0; i < record.targetRows && i < BoardSize; ++i)
        for (int j = 0; j < record.targetCols && j < BoardSize; ++j)
        {
            // Records hold their boards row by row, targetCols codes to a row: with five columns,
            // row 2 and column 3 give n = 2 * 5 + 3 = 13. The play board uses the same size and
            // index as the target.
            const int n = i * record.targetCols + j;
            int x, y;
            if (ADiceSnarl* target = pDiceFinal[n])
            {
                target->SetCode(record.targetBoard[n]);
                CellPosition(i, j, record.targetX0, record.targetY0, record.rowPitch, record.colPitch, &x, &y);
                target->MoveToXY(CFix(x), CFix(y));
                if (bPlayerReady)
                    target->Show();
            }
            if (ADiceSnarl* die = pDice[n])
            {
                die->SetCode(record.startBoard[n]);
                CellPosition(i, j, record.playX0, record.playY0, record.rowPitch, record.colPitch, &x, &y);
                die->MoveToXY(CFix(x), CFix(y));
                if (bPlayerReady)
                    die->Show();
                // Home is set once the die stands on its cell, since the drag measures offsets
                // from home and StepRing sends dice back there. Target dice are never dragged and
                // need none.
                die->SetHome();
            }
        }
}

void AGameSnarl::ShowLevelDice()
{
    for (int i = 0; i < Cells; ++i)
    {
        ShowActor(pDiceFinal[i]);
        ShowActor(pDice[i]);
    }
}

void AGameSnarl::HideAllDice()
{
    for (int i = 0; i < Cells; ++i)
    {
        HideActor(pDiceFinal[i]);
        HideActor(pDice[i]);
    }
}

void AGameSnarl::UpdateLevelButtons(int level)
{
    AGameLevels::UpdateLevelButtons(level);
    // Restart is available on each level, whereas Previous and Next depend on the level number.
    SetButtonState(pRestart, CActorButton::StateUp);
}

// ---- Start and the intro ------------------------------------------------------------

void AGameSnarl::OnIntroEnded()
{
    ShowActor(pStart);
    ShowHint(pasMsgTop, 3);
}

void AGameSnarl::Start()
{
    // Start is taken once per player: bPlayerReady is set below and blocks a second key press, as
    // do a running intro, a finished game and a scene that is leaving.
    if (intro || gameOver || bPlayerReady || IsLeaving())
        return;
    HideActor(pasInitEditBoxBkgnd);
    CloseInitials();
    UpdateHintMessage();
    UpdateLevelButtons(GetLevel());
    if (pStatus)
        pStatus->SetScore(SolvedScore(BoxInitials()));
    HideActor(pStart);
    PlayOnce(assets.Sound(RowStart));
    for (CActorButton* button : {pPrevious, pNext, pRestart})
        ShowActor(button);
    bPlayerReady = 1;
    if (pStatus)
        pStatus->ShowLevel(GetLevel());
    ShowLevelDice();
}

// ---- hints and the end of a level ---------------------------------------------------

void AGameSnarl::UpdateHintMessage()
{
    // A zero return means that the line is missing or already has the play hint, so nothing needs
    // changing. Past this test pasMsgTop is not null and can be used directly.
    if (!TakePlayHint())
        return;
    if (ShowHintsMode() != 0 && !gameOver)
        ShowHint(pasMsgTop, 2);
    else
        // Without hints the last level's end message must not stay.
        pasMsgTop->Hide();
}

void AGameSnarl::SetDiceCelebrationColourCycle()
{
    // The play dice alone celebrate; the target board keeps still.
    for (ADiceSnarl* die : pDice)
        if (die)
            die->bCelebrate = 1;
}

void AGameSnarl::ApplyOptions()
{
    AGameLevels::ApplyOptions();
    if (pasFieldClear)
    {
        if (ShowRingsOption())
            pasFieldClear->Hide();
        else
            pasFieldClear->Show();
    }
}

void AGameSnarl::LoadInitials()
{
    COptions* options = Options();
    if (pInitials && options)
        pInitials->SetText(options->GetInitials(), 1);
}

// ---- the ring -------------------------------------------------------------------------

void AGameSnarl::PointerPosition(int* x, int* y)
{
    // The point starts at 0, 0, so without a screen the result is the scene origin. With originX
    // 100, a client x of 50 becomes 150.
    POINT point = {0, 0};
    if (screen)
        screen->GetCursorPosition(&point);
    // The window reports client pixels; the board is laid out in scene pixels.
    *x = point.x + originX.Floor();
    *y = point.y + originY.Floor();
}

void AGameSnarl::GetPlayCodes(char out[Cells + 1]) const
{
    // A missing die reads as '0', so the string always has one character per cell and its
    // positions match the cell numbers.
    for (int i = 0; i < Cells; ++i)
        out[i] = pDice[i] ? pDice[i]->GetCode() : '0';
    out[Cells] = 0;
}

void AGameSnarl::PressRing(ADiceSnarl* die, int grabX, int grabY)
{
    grabOffsetX = grabX;
    grabOffsetY = grabY;
    heldIndex = -1;
    // The search covers the play dice only, so a die of the target board leaves heldIndex at -1
    // and starts no drag.
    for (int i = 0; i < Cells; ++i)
        if (pDice[i] == die)
            heldIndex = i;
    if (heldIndex < 0)
        return;
    // Where the button went down: the pointer may have moved on before the
    // press is handled, and that part of the drag must count too.
    lastPointerX = die->GetX().Floor() - grabX;
    // The grab offset is the die's position minus the pointer's: a die at y 200 with grabY 12 was
    // pressed at 188.
    lastPointerY = die->GetY().Floor() - grabY;
    // Cell 13 becomes row 2, column 3, which is what picks the ring.
    ringNumber = ChooseRing(heldIndex / BoardSize, heldIndex % BoardSize);
    pHeldDie = die;
}

void AGameSnarl::StepRing(int step)
{
    // Turning a ring moves codes, not actors: pDice[i] stays the die of cell i, so the order of
    // the array and the home positions never change.
    char codes[Cells + 1];
    GetPlayCodes(codes);
    RotateRing(codes, ringNumber, step);
    for (int k = 0; k < RingLength(ringNumber); ++k)
    {
        const int cell = RingCell(ringNumber, k);
        if (ADiceSnarl* die = pDice[cell])
        {
            if (step != StepNone)
                die->SetCode(codes[cell]);
            // Dice go home even with StepNone, which is how a drag that was too short snaps back.
            die->ReturnHome();
        }
    }
}

void AGameSnarl::TickRingDrag()
{
    const ALevelSnarl& record = Level();
    int px, py;
    PointerPosition(&px, &py);
    // The plan compares this frame's pointer with the last one and yields a direction, a distance
    // to travel and whether the ring must be let go.
    const DragFrame frame = PlanDragFrame(ringNumber, px, py, lastPointerX, lastPointerY, grabOffsetX, grabOffsetY,
                                          boardCentreX, boardCentreY, record.rowPitch, record.colPitch,
                                          record.targetRows);
    if (frame.release)
    {
        // Leaving the ring's box lets go of the die.
        if (pHeldDie)
        {
            // The die gets an ordinary button release, so the drag ends the same way as when the
            // player lets go. Events carry client pixels, hence the origin is taken off again:
            // scene x 150 with originX 100 is sent as 50.
            const CInputEvent up = {CInputEvent::LeftUp, static_cast<short>(px - originX.Floor()),
                                    static_cast<short>(py - originY.Floor())};
            pHeldDie->HandleEvent(&up);
        }
        else
            ReleaseRing(nullptr);
        return;
    }
    const ADiceSnarl* top = pDice[TopCornerCell];
    const int turned = IsRingTurnedClockwise(top ? top->GetX().Floor() : boardCentreX, boardCentreX, frame.clockwise);
    // Each die has its own direction along the ring, and all of them share one travel distance, so
    // the ring moves as a whole.
    for (int k = 0; k < RingLength(ringNumber); ++k)
    {
        int dx, dy;
        RingDieMotion(ringNumber, k, frame.clockwise, turned, &dx, &dy);
        if (ADiceSnarl* die = pDice[RingCell(ringNumber, k)])
            die->MoveBy(CFix(dx * frame.travel), CFix(dy * frame.travel), CFix());
    }
    const ADiceSnarl* first = pDice[RingCell(ringNumber, 0)];
    // One die stands for the whole ring: the height that the die in the ring's first cell has
    // moved from home, set against rowPitch, decides whether a full cell has been passed.
    const int step =
        first ? DragStep(frame.clockwise, (first->GetY() - first->GetHomeY()).Floor(), record.rowPitch) : StepNone;
    if (step != StepNone)
    {
        // The codes advance a cell and the dice return home together, so the drag goes on from
        // zero offset.
        StepRing(step);
        PlayOnce(assets.Sound(RowStep));
    }
    lastPointerX = px;
    lastPointerY = py;
}

void AGameSnarl::ReleaseRing(ADiceSnarl* die)
{
    if (!die || heldIndex < 0)
        return;
    // Any release of a held ring counts as a first move, even when it snaps back without a step.
    MarkLevelStarted();
    const ALevelSnarl& record = Level();
    const ADiceSnarl* decision = pDice[DecisionCell];
    int step = StepNone;
    // The offset of one fixed cell decides whether the ring finishes the turn or falls back.
    // Without that die the step stays StepNone.
    if (decision)
        step = ReleaseStep(ringNumber, (decision->GetX() - decision->GetHomeX()).Floor(),
                           (decision->GetY() - decision->GetHomeY()).Floor(), record.rowPitch, record.colPitch);
    StepRing(step);
    ADiceSnarl::PlayRotateSound();
    heldIndex = -1;
    pHeldDie = nullptr;
    // The test follows StepRing because the last step may be the one that solves the board. The
    // gameOver check keeps a finished level from being recorded twice.
    if (IsBoardSolved() && !gameOver)
        FinishLevel();
}

void AGameSnarl::DropHeld()
{
    if (heldIndex < 0)
        return;
    // The pointer is copied first because ReleaseRing clears pHeldDie, and the capture test below
    // still needs it.
    ADiceSnarl* die = pHeldDie;
    ReleaseRing(die ? die : pDice[heldIndex]);
    if (die && CScene::GetCaptureActor() == die)
        CScene::SetCapture(nullptr);
}

int AGameSnarl::IsBoardSolved()
{
    char play[Cells + 1];
    char target[Cells + 1];
    GetPlayCodes(play);
    // Both boards use '0' for a missing die, so a cell missing on both sides still matches.
    for (int i = 0; i < Cells; ++i)
        target[i] = pDiceFinal[i] ? pDiceFinal[i]->GetCode() : '0';
    target[Cells] = 0;
    return SnarlRules::IsBoardSolved(play, target);
}

// ---- per frame --------------------------------------------------------------------

void AGameSnarl::Tick()
{
    CGame::Tick();
    if (!ready)
        return;
    // A suspended scene freezes the intro and the drag, while the fade-out below still runs.
    if (!suspended)
    {
        if (!bPlayerReady)
            TickIntro();
        if (heldIndex >= 0)
            TickRingDrag();
    }
    if (!bPlayerReady)
        TickAbout(assets.Sound(RowJingle));
    TickFadeOut();
}

// ---- the puzzle file ----------------------------------------------------------------

int AGameSnarl::LoadPuzzleFile()
{
    // The read goes straight into record 0, and any result other than these two is passed over
    // without a message. The dice do not change until NewGame sets the level up again.
    const int read = ALevelSnarl::ReadPuzzleFile(filePath, &rgLevel[0]);
    if (read == ALevelSnarl::PuzzleRead)
        bPuzzleLoaded = 1;
    else if (read == ALevelSnarl::PuzzleRefused)
    {
        MMessageDialog box;
        box.SetIcon(2);
        box.SetButtons(2);
        box.SetText("This file holds no puzzle.");
        box.Show(screen ? screen->GetHandle() : nullptr);
    }
    return 0;
}

void AGameSnarl::OpenPuzzleFile()
{
    Suspend(0);
    // A window without a caption gets the mouse pointer switched on, so that the dialog can be
    // used.
    if (screen && !(screen->GetStyle() & WS_CAPTION))
        screen->ShowMouseCursor(1);
    MOpenDialog dialog(0);
    dialog.LoadFilter(kPuzzleFilterString);
    if (dialog.Show(screen ? screen->GetHandle() : nullptr) == 1)
    {
        dialog.GetFilePath(&filePath);
        // The file is read before NewGame, which copies record 0 onto the dice.
        LoadPuzzleFile();
        NewGame(0);
    }
    Resume();
}

// ---- commands -----------------------------------------------------------------------

void AGameSnarl::OnCommand(int action)
{
    // Leaving the scene settles a held ring first, so no drag or mouse capture outlives it.
    if (action == ActionExit)
        DropHeld();
}

int AGameSnarl::OnGameKeyUp(int key)
{
    if (key != KeyLoad)
        return -1;
    const COptions* options = Options();
    // Only a player at the board, with no ring in hand, loads a puzzle.
    if (options && options->File1LoadEnabled && bPlayerReady && heldIndex < 0 && !IsLeaving())
        OpenPuzzleFile();
    // The load key counts as handled even when the conditions fail, so it is not passed on to the
    // shared keys as -1 would be.
    return 0;
}
