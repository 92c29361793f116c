/*
 * Runs one game of 25 dice in two halves, told apart by phase. Below RowPhases a row is rolled and
 * scored; from there on dice are swapped within their rows and lines are scored. Key codes for
 * buttons, cells and line markers arrive in OnKeyDown and OnKeyUp, which lead to RollRow,
 * ScoreLine, ChooseLine and UndoLastScore, while the dice report their own arrivals, drops and
 * clicks. TickGame derives the roll button, the locks and the row hints from the state of the
 * dice. A scored line is recorded by its hidden marker, which other methods read as state.
 */
#include <initializer_list>
#include "AGameQuadrille.h"

#include "ActorCalls.h"
#include "ADice.h"
#include "ADiceDrag.h"
#include "ASceneHelp.h"
#include "ASceneOptions.h"
#include "ASceneStats.h"
#include "AScoreCell.h"
#include "AStatusQuadrille.h"
#include "BSound.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFont.h"
#include "COptions.h"
#include "CRecordKind.h"
#include "CSceneDialog.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "QuadrilleRules.h"
#include "DeleteAndClear.h"
#include "PictureButtons.h"

using namespace QuadrilleRules;

namespace
{
// The game's pictures, sounds and font, shared by every instance.
CSceneAssets assets;
// The values index the table built by AssetRows below, so a row added to one has to go in at the
// same place in the other. RowCommands and RowDialogs each open a block of rows, which is why the
// entries after them are written as offsets.
enum AssetRow
{
    RowBackground,
    RowClick,
    RowJingle,
    RowRoll,
    RowRollShadow,
    RowCommands, // the five of CommandRows
    RowToggle = RowCommands + CGameFlow::CommandRowCount,
    RowDialogs, // the six shared rows of entry 18
    RowColumnMarkers = RowDialogs + 6,
    RowMarker49,
    RowMarker55,
    RowAbout,
    RowTitle,
    RowInitialsCard,
    RowHints,
    RowInitialsFont
};

const std::vector<CSceneAssets::Item>& AssetRows()
{
    using A = CSceneAssets;
    static const std::vector<A::Item> rows = A::Join({
        {A::Texture(14), CGameFlow::ClickRow(), A::Wave(15), A::Array(16), A::Texture(16)},
        CGameFlow::CommandRows(16),
        {A::Array(16)},
        CGameFlow::DialogRows(),
        {A::Array(18), A::Array(18), A::Array(18), A::Texture(18), A::Texture(18),
         A::Texture(18).As(CGameFlow::RoleInitialsCard), A::Texture(18).Times(AGameQuadrille::HintCount),
         A::DigitFont(18).As(CGameFlow::RoleInitialsFont)},
    });
    return rows;
}

// A picture number outside the hint rows, such as -1, gives null instead of an index past the
// table.
CSprite* HintImage(int picture)
{
    return picture >= 0 && picture < AGameQuadrille::HintCount ? assets.Picture(RowHints, picture) : nullptr;
}

const unsigned kYellow = 0xFFFFFF00u;
const int kRowY = 401;

COptions* Options()
{
    return GetAppOptions();
}

CActorButton* MakeButton(CScene* scene, int x, int y, int z, int kind, int command, CSpriteArray* frames)
{
    CActorButton* button = MakeFrontendButton(scene, x, y, z, kind, command, frames, kYellow, 8);
    if (button)
        button->style.boxColour = 0xFF7F0000u;
    return button;
}

// Edges that merely touch do not overlap: if one rectangle ends at 50 and the other starts at 50,
// the test 50 < 50 fails.
bool Overlaps(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
const CGameFlow::GameInfo& Info()
{
    using F = CGameFlow;
    static const F::GameInfo info = {
        {{&assets, &AssetRows(), 0}, F::TableOf<ADice>(0), F::TableOf<AStatusQuadrille>(1)},
        {
            {F::ActionOptions, AGameQuadrille::KeyOptions, 0, -12, 527, 200, RowCommands + F::CommandRowOptions,
             F::CommandSavesInitials},
            {F::ActionNew, AGameQuadrille::KeyNew, 0, 97, 527, 200, RowCommands + F::CommandRowNew, 0},
            {F::ActionStats, AGameQuadrille::KeyStats, 0, 550, 527, 200, RowCommands + F::CommandRowStats,
             F::CommandSavesInitials | F::CommandReleasesButton},
            {F::ActionHelp, AGameQuadrille::KeyHelp, 0, 622, 527, 200, RowCommands + F::CommandRowHelp, 0},
            {F::ActionExit, CGameFlow::KeyExit, 0, 694, 527, 200, RowCommands + F::CommandRowExit, 0},
        },
        F::ScenesOf<ASceneOptions, ASceneStats, ASceneHelp>(),
        26, &ADice::StopSounds, nullptr, F::FadeAfterLoad, 0, RowJingle};
    return info;
}

} // namespace

// Sets up the empty state; the actors follow in BuildGame. Null pointers stand for actors not
// built, and -1 stands for no line, no located die and no hint picture.
AGameQuadrille::AGameQuadrille(CScreen* owner, CFix ox, CFix oy) : CGameFlowOf(owner, ox, oy, Info())
{
    for (auto& row : pDice)
        for (ADice*& die : row)
            die = nullptr;
    rollCount = savedRollCount = phase = 0;
    selectedLine = savedLine = -1;
    for (int& count : moveCount)
        count = 0;
    selectedDie = nullptr;
    locatedRow = locatedCol = -1;
    rerollCount = 0;
    bBuilt = 0;
    pRoll = pSecondHalfToggle = nullptr;
    for (CActorButton*& marker : pLineMarker)
        marker = nullptr;
    pasBackground = pasTitle = pasTopFrame = pasRollButShadow = nullptr;
    pasMsgTop = pasMsgBottom = pasSecHalfHelp = nullptr;
    hintPicture = -1;
}

AGameQuadrille::~AGameQuadrille()
{
    // The global ghost may belong to another scene by now, and then it has to stay set.
    if (pDiceDrag && pDiceDrag->GetScene() == this)
        pDiceDrag = nullptr;
}

// ---- assets -----------------------------------------------------------------------

// ---- building ---------------------------------------------------------------------

void AGameQuadrille::BuildGame()
{
    const CSceneAssets& a = assets;
    current = this;
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), a.Picture(RowBackground), 0);
    pRoll = MakeButton(this, 273, 88, 500, CLabelStyle::KindPush, KeyRoll, a.Frames(RowRoll));
    pasRollButShadow = new CActorSprite(this, CFix(273), CFix(88), CFix(400), a.Picture(RowRollShadow), 0);
    BuildCommandButtons();
    pSecondHalfToggle =
        MakeButton(this, 513, 403, 200, CLabelStyle::KindToggle, KeySecondHalfHelp, a.Frames(RowToggle));
    pLineMarker[0] = MakeButton(this, 213, 89, 200, CLabelStyle::KindLatch, KeyFirstLine, a.Frames(RowMarker49));
    for (int i = 0; i < 5; ++i)
        pLineMarker[1 + i] = MakeButton(this, 269 + 50 * i, 92, 200, CLabelStyle::KindLatch, KeyFirstLine + 1 + i,
                                        a.Frames(RowColumnMarkers));
    pLineMarker[6] = MakeButton(this, 498, 89, 200, CLabelStyle::KindLatch, KeyFirstLine + 6, a.Frames(RowMarker55));
    // Just nearer than the score numbers it covers during the intro.
    pasTitle = new CActorSprite(this, CFix(272), CFix(22), CFix(99), a.Picture(RowTitle), 0);

    for (int r = 0; r < Rows; ++r)
    {
        // Built from the last column back, since a die takes its right neighbour as a finished
        // object. The last column gets null, which ends the chain that a falling row walks along.
        ADice* right = nullptr;
        for (int c = Cols - 1; c >= 0; --c)
        {
            pDice[r][c] = new ADice(this, CFix(300 + 50 * c), CFix(ADice::StartY), CFix(1000), right);
            right = pDice[r][c];
        }
    }
    pDiceDrag = new ADiceDrag(this, CFix(0), CFix(0), CFix(450));

    pasMsgTop = new CActorSprite(this, CFix(273), CFix(106), CFix(300), HintImage(EndTopTenPlayer), 0);
    pasMsgBottom = new CActorSprite(this, CFix(271), CFix(kRowY), CFix(300), HintImage(HintStart), 0);
    pasSecHalfHelp = new CActorSprite(this, CFix(222), CFix(439), CFix(150), HintImage(PictureSecondHalfHelp), 0);
    pasInitEditBoxBkgnd = new CActorSprite(this, CFix(274), CFix(213), CFix(500), a.Picture(RowInitialsCard), 0);

    MakeInitialsBox(342, 259, 300, a.Font(RowInitialsFont), kYellow);

    pasTopFrame = new CActorSprite(this, CFix(269), CFix(89), CFix(500), HintImage(PictureTopFrame), 0);
    pasAbout = new CActorSprite(this, CFix(271), CFix(118), CFix(100), a.Picture(RowAbout), 0);

    pStatus = new AStatusQuadrille(this);
    status = pStatus;

    // Pinned first, so hiding them never scrolls them away.
    for (CActor* actor : {static_cast<CActor*>(pRoll), static_cast<CActor*>(pOptions), static_cast<CActor*>(pNew),
                          static_cast<CActor*>(pStats), static_cast<CActor*>(pHelp), static_cast<CActor*>(pExit),
                          static_cast<CActor*>(pSecondHalfToggle), static_cast<CActor*>(pasMsgTop),
                          static_cast<CActor*>(pasMsgBottom), static_cast<CActor*>(pasSecHalfHelp)})
        if (actor)
            actor->pinned = 1;
    for (CActorButton* marker : pLineMarker)
        if (marker)
            marker->pinned = 1;

    // These wait for their moment: the roll controls for the end of the intro or a new game, the
    // line markers for the score of the last row.
    for (CActor* hidden : {static_cast<CActor*>(pRoll), static_cast<CActor*>(pasRollButShadow),
                           static_cast<CActor*>(pSecondHalfToggle), static_cast<CActor*>(pasMsgTop),
                           static_cast<CActor*>(pasMsgBottom), static_cast<CActor*>(pasSecHalfHelp),
                           static_cast<CActor*>(pasInitEditBoxBkgnd), static_cast<CActor*>(pInitials),
                           static_cast<CActor*>(pasAbout)})
        HideActor(hidden);
    for (CActorButton* marker : pLineMarker)
        HideActor(marker);
    // OnKeyUp enables the button again once a roll has been made.
    SetButtonState(pNew, CActorButton::StateDisabled);
}

// ---- game flow --------------------------------------------------------------------

int AGameQuadrille::NewGame(int gameNumber)
{
    // Has to come before ResetRollControls, which does nothing while gameOver is set.
    ClearGameOver();
    if (!bFirstMoveDone)
        BeginIntro();
    StartMusic();
    savedRollCount = 0;
    phase = 0;
    selectedLine = savedLine = -1;
    SetRecordKind(CRecordKind::None);
    bStartCounted = 0;
    selectedDie = nullptr;
    bBuilt = 1;

    ResetRollControls();
    for (auto& row : pDice)
        for (ADice* die : row)
            if (die)
                die->ShowLineMarker(0);
    for (int& count : moveCount)
        count = 0;
    ResetActors(gameNumber, pStatus ? pStatus->IsContinuing() : 0);
    if (pStatus)
        pStatus->StartGame(gameNumber, pStatus->IsContinuing());

    HideActor(pasMsgTop);
    // No hint has this number, so the next UpdateHintMessage draws its picture even if it is the
    // same as before.
    hintPicture = -1;
    if (bFirstMoveDone)
        UpdateHintMessage();
    SetButtonState(pSecondHalfToggle, CActorButton::StateUp);
    HideActor(pSecondHalfToggle);
    HideActor(pasSecHalfHelp);
    return CGame::NewGame(gameNumber);
}

// Prepares the first roll of a row. During the intro the roll button stays as it is, and
// OnIntroEnded shows it later.
void AGameQuadrille::ResetRollControls()
{
    if (gameOver)
        return;
    rollCount = 0;
    if (pRoll && !intro)
    {
        pRoll->Show();
        SetButtonState(pRoll, CActorButton::StateUp);
    }
    ReleaseLineMarkers();
    for (CActorButton* marker : pLineMarker)
        HideActor(marker);
}

void AGameQuadrille::GameOver()
{
    HideActor(pasMsgBottom);
    for (auto& row : pDice)
        for (ADice* die : row)
            if (die)
                die->ShowLineMarker(0);

    // Both values are read before RecordGameEnd, so the end message judges the score against the
    // records as they stood before this game.
    const int first = ASceneStats::IsFirstGame();
    const int storedBest = ReadBestScore(0);
    const int score = pStatus ? pStatus->GetTotalScore() : 0;
    int rankAll = -1, rankPlayer = -1;
    ASceneStats::RecordGameEnd(score, &rankAll, &rankPlayer);
    CGame::GameOver();
    HideActor(pRoll);
    HideActor(pasRollButShadow);
    AScoreCell::HideUndoButton();

    const EndMessage message = ChooseEndMessage(first, score, storedBest, rankAll, rankPlayer);
    SetRecordKind(message.kind);
    if (pasMsgTop)
    {
        pasMsgTop->SetSprite(HintImage(message.picture));
        pasMsgTop->Show();
    }
    if (message.celebration != CelebrateNone)
    {
        for (auto& row : pDice)
            for (ADice* die : row)
                if (die)
                {
                    // Dice fixed by scored lines now play their overlay back to the movable look.
                    // ADice::Tick holds the celebration back until that has stopped.
                    die->ShowOverlay();
                    die->SetMovable(1);
                }
        if (message.celebration == CelebrateColours)
            ADice::SetDiceCelebrationColourCycle();
        else
            ADice::SetDiceCelebrationRoll();
    }
}

void AGameQuadrille::ApplyOptions()
{
    const int hints = ShowHintsMode();
    if (hints == 0 || gameOver)
    {
        HideActor(pasMsgBottom);
        SetButtonState(pSecondHalfToggle, CActorButton::StateUp);
        HideActor(pSecondHalfToggle);
        HideActor(pasSecHalfHelp);
    }
    else
    {
        ShowActor(pasMsgBottom);
        if (pasMsgBottom)
            pasMsgBottom->StopBlink();
        // The help button belongs to the first line phase: the next score hides it, and an undo
        // back to this phase can bring it up again.
        if (phase == RowPhases)
            ShowActor(pSecondHalfToggle);
    }
    // Runs in both cases, because the option for the column markers may have changed too.
    ShowLineDieMarkers();
}

// ---- per frame --------------------------------------------------------------------

void AGameQuadrille::TickGame()
{
    TickIntro();

    const int busy = IsCurrentRowRolling() || IsCurrentRowFalling();
    // Stays 1 if every die of the row is held. Rolling is then blocked, as RollRow would send no
    // die up and still use a roll.
    int allHeld = phase < RowPhases;
    if (phase < RowPhases)
        for (ADice* die : pDice[phase])
            if (die && !die->IsHeld())
                allHeld = 0;
    if (pRoll && !gameOver)
    {
        const int blocked = busy || allHeld || rollCount >= MaxRolls;
        // Writes the state just when it crosses between blocked and free. A button pressed at this
        // moment is not disabled, so it keeps its pressed look.
        if (!blocked && pRoll->GetState() == CActorButton::StateDisabled)
            SetButtonState(pRoll, CActorButton::StateUp);
        else if (blocked && pRoll->GetState() != CActorButton::StateDisabled)
            SetButtonState(pRoll, CActorButton::StateDisabled);
    }

    // Needed for a row lifted back by an undo: ADice::Tick unlocks a die that lands from a fall,
    // not one that rises into its slot. At rollCount 0 the row has not been thrown and stays
    // locked.
    if (phase < RowPhases && IsCurrentRowLanded() && !busy && rollCount != MaxRolls)
        for (ADice* die : pDice[phase])
            if (die && rollCount > 0)
                die->SetLocked(0);

    if (phase < RowPhases && pDice[phase][0] && IsCurrentRowLanded() && !IsCurrentRowRolling() &&
        !pDice[phase][0]->IsHidden())
        UpdateHintMessage();
}

void AGameQuadrille::TickEveryFrame()
{
    ShowButtonShadow(pasRollButShadow, pRoll);
}

void AGameQuadrille::OnIntroEnded()
{
    HideActor(pasTitle);
    ShowActor(pRoll);
    ShowActor(pasRollButShadow);
    ShowHint(pasMsgBottom, 3);
}

// ---- hints ------------------------------------------------------------------------

void AGameQuadrille::ShowHintPicture(int picture, int x)
{
    // Recorded even when the sprite is missing, since UpdateHintMessage compares with it to see
    // whether the hint has changed.
    hintPicture = picture;
    if (!pasMsgBottom)
        return;
    pasMsgBottom->SetSprite(HintImage(picture));
    pasMsgBottom->MoveToXY(CFix(x), CFix(kRowY));
}

void AGameQuadrille::HintBlinkOnError()
{
    BlinkHintOnError(pasMsgBottom);
}

void AGameQuadrille::UpdateHintMessage()
{
    if (gameOver)
    {
        HideActor(pasMsgBottom);
        return;
    }
    if (phase < RowPhases)
    {
        const Hint hint = RowHint(rollCount);
        // TickGame comes here again and again while a row rests. Leaving early keeps the message
        // from being set and shown anew each time.
        if (hint.picture == hintPicture)
            return;
        ShowHintPicture(hint.picture, hint.x);
        ShowHint(pasMsgBottom, hint.picture == HintTwoRolls ? 0 : 2);
        return;
    }
    const Hint hint = LineHint(phase, AnyDieMovable());
    if (hint.picture == hintPicture)
        return;
    ShowHintPicture(hint.picture, hint.x);
    if (hint.picture == HintNoMoves)
        ShowHint(pasMsgBottom, 2);
}

int AGameQuadrille::AnyDieMovable()
{
    for (auto& row : pDice)
        for (ADice* die : row)
            if (die && die->bMovable)
                return 1;
    return 0;
}

// ---- the current line -------------------------------------------------------------

ADice* AGameQuadrille::GetDie(int row, int col) const
{
    return row >= 0 && row < Rows && col >= 0 && col < Cols ? pDice[row][col] : nullptr;
}

// Collects the faces of the current row or, in the line half, of the selected line. It returns 0
// if no line is selected, a cell has no die or a row die still rolls; out may then be partly
// filled and must not be used.
int AGameQuadrille::GetLineFaces(int out[5])
{
    for (int i = 0; i < 5; ++i)
    {
        int row = phase, col = i;
        if (phase >= RowPhases)
        {
            if (selectedLine < 0)
                return 0;
            LineCell(selectedLine, i, &row, &col);
        }
        ADice* die = GetDie(row, col);
        if (!die || (phase < RowPhases && die->bRolling))
            return 0;
        out[i] = die->GetDieFace();
    }
    return 1;
}

int AGameQuadrille::GetLineColours(int out[5])
{
    int faces[5];
    // Success proves that the five cells hold dice and, in the line half, that a line is selected.
    // The loop below relies on that and tests nothing itself.
    if (!GetLineFaces(faces))
        return 0;
    for (int i = 0; i < 5; ++i)
    {
        int row = phase, col = i;
        if (phase >= RowPhases)
            LineCell(selectedLine, i, &row, &col);
        out[i] = pDice[row][col]->GetColour();
    }
    return 1;
}

// Takes a plain function pointer, so the lambdas passed in must not capture anything. In the line
// half the answer is 0, which makes nothing count as falling or rolling there.
int AGameQuadrille::AnyDieOfRow(int (*test)(const ADice*))
{
    if (phase >= RowPhases)
        return 0;
    for (ADice* die : pDice[phase])
        if (die && test(die))
            return 1;
    return 0;
}

int AGameQuadrille::IsCurrentRowFalling()
{
    return AnyDieOfRow([](const ADice* die) { return die->bMoving; });
}

int AGameQuadrille::IsCurrentRowRolling()
{
    return AnyDieOfRow([](const ADice* die) { return die->bRolling; });
}

int AGameQuadrille::IsCurrentRowLanded()
{
    if (phase >= RowPhases)
        return 1;
    // Dice not yet thrown have bLanded 0, so a fresh row does not count as landed, and neither
    // does one with dice on their way up.
    return !AnyDieOfRow([](const ADice* die) { return !die->bLanded || die->bMoving ? 1 : 0; });
}

// ---- rolling ----------------------------------------------------------------------

void AGameQuadrille::RollRow()
{
    CloseInitials();
    if (!bStartCounted)
    {
        ASceneStats::CountGameStarted();
        bStartCounted = 1;
    }
    HideActor(pasMsgBottom);
    rerollCount = 0;
    // The first roll throws the whole row into the top slot, where it stays until it is scored. It
    // also hides the undo button, and since UndoLastScore asks for a visible one, the previous
    // score then stands.
    if (rollCount == 0)
    {
        StartRowFall(ADice::TopSlot, 5);
        rollCount = 1;
        AScoreCell::HideUndoButton();
        return;
    }
    // IsHeld reads the hold markers, so they may be hidden only after this loop has picked the
    // dice. rerollCount is kept for RestartRowFall, which chooses the sound by it: two held dice
    // leave 3.
    for (ADice* die : pDice[phase])
        if (die && !die->IsHeld())
        {
            die->SendUp(-1);
            ++rerollCount;
        }
    ++rollCount;
    if (rollCount >= MaxRolls)
        for (ADice* die : pDice[phase])
            if (die)
            {
                if (die->pasSelect)
                    die->pasSelect->Hide();
                die->SetLocked(1);
            }
}

// Throws just the leftmost die that is at the top; ADice::Tick passes the throw on to the others
// as each one falls. Held dice lie lower and are skipped.
void AGameQuadrille::StartRowFall(int slot, int soundCount)
{
    if (phase >= RowPhases)
        return;
    ADice* die = pDice[phase][0];
    while (die && die->GetY() > CFix(ADice::StartY + 20))
        die = die->rightNeighbour;
    if (!die)
        return;
    die->ThrowInto(slot);
    // Has to follow ThrowInto, which counts a throw itself. The other way round the first die
    // would count as number 2 and restart the sound of a five-dice roll at once.
    ADice::PlayRollSound(soundCount);
}

// Called by a die that is back at StartY after SendUp(-1). The first arrival starts the throw, and
// later ones find a die falling and leave.
void AGameQuadrille::RestartRowFall()
{
    if (phase >= RowPhases)
        return;
    // The dice sent up arrive together; the row is thrown once.
    for (ADice* die : pDice[phase])
        if (die && die->bMoving && die->vy.raw > 0)
            return;
    StartRowFall(ADice::TopSlot, rerollCount);
}

// ---- scoring ----------------------------------------------------------------------

void AGameQuadrille::ScoreLine(int cell)
{
    // The status decides whether the cell takes the score. gameOver may be set by the time it
    // returns, so the steps below test it again. OnKeyDown has checked pStatus before coming here.
    if (!pStatus->ScoreIntoCell(cell))
    {
        if (!gameOver)
        {
            ADice::PlayDiceSound(ADice::SoundError);
            ShowHint(pasMsgBottom, 2);
        }
        return;
    }
    // Saved before ResetRollControls sets the count to 0, so an undo gives the row back with the
    // rolls it had used.
    savedRollCount = rollCount;
    if (phase >= RowPhases)
    {
        // Hiding the marker is what records the line as scored. It must happen before
        // FixScoredLines, which works from the markers still visible.
        if (selectedLine >= 0)
            HideActor(pLineMarker[selectedLine]);
        selectedDie = nullptr;
        HideAllHoldMarkers();
        savedLine = selectedLine;
        // With the game over and a message kind set, the dice stay as GameOver left them. Fixing
        // them again would restart the overlays a celebration waits for.
        if (!(gameOver && endMessageKind != 0))
            FixScoredLines();
        HideActor(pasSecHalfHelp);
        selectedLine = -1;
        SetButtonState(pSecondHalfToggle, CActorButton::StateUp);
        HideActor(pSecondHalfToggle);
        // The last phase comes next, so the line whose marker is still visible is selected
        // directly, without NextLine and the move counts.
        if (phase == LastPhase - 1)
        {
            ReleaseLineMarkers();
            for (int line = 0; line < Lines; ++line)
                if (LineMarkerVisible(line))
                    SelectLine(line);
        }
        else if (!gameOver)
        {
            SelectNextLine();
        }
    }
    else if (phase == RowPhases - 1)
    {
        // The line half begins. The last row is already in its final slot, so nothing slides, and
        // no line is selected until the player picks one or a swap does.
        HideActor(pRoll);
        HideActor(pasRollButShadow);
        ReleaseLineMarkers();
        for (CActorButton* marker : pLineMarker)
            ShowActor(marker);
        for (auto& row : pDice)
            for (ADice* die : row)
                if (die)
                {
                    die->ShowLineMarker(0);
                    die->ShowOverlay();
                    die->SetLocked(0);
                    // With bMovable already 1, SetMovable would return early, so the overlay is
                    // started directly.
                    die->RestartOverlay();
                }
        for (ADice* die : pDice[phase])
            if (die && die->pasSelect)
                die->pasSelect->Hide();
        if (ShowHintsMode() != 0 && pSecondHalfToggle)
        {
            pSecondHalfToggle->Show();
            if (ShowHintsMode() == 2)
                pSecondHalfToggle->Blink(2, HintShownTicks, HintHiddenTicks);
        }
    }
    else
    {
        for (ADice* die : pDice[phase])
            if (die)
            {
                if (die->pasSelect)
                    die->pasSelect->Hide();
                die->SetLocked(1);
            }
        ResetRollControls();
        // A row's index is also its resting slot: row 0 slides from 173 down to 365, row 1 to 317.
        // That is why phase is raised only after this loop, and the hint, which depends on the new
        // phase, comes last.
        for (ADice* die : pDice[phase])
            if (die)
                die->SlideDown(phase);
    }
    ++phase;
    UpdateHintMessage();
}

void AGameQuadrille::UndoLastScore()
{
    // Only the undo button the panel shows may be taken back, and never
    // once the game is over: the statistics are written then.
    if (gameOver || !IsShown(AScoreCell::GetUndoButton()) || !pStatus || !pStatus->UndoLastScore())
        return;
    rollCount = savedRollCount;
    // From here on phase is that of the score being taken back, and the branches below restore the
    // half it belonged to.
    --phase;
    // The last row's score is undone, so the board returns to the row half. The dice are locked
    // here and TickGame unlocks them if rolls are left. Holds are not restored.
    if (phase == RowPhases - 1)
    {
        for (CActorButton* marker : pLineMarker)
            HideActor(marker);
        ShowActor(pRoll);
        SetButtonState(pSecondHalfToggle, CActorButton::StateUp);
        HideActor(pSecondHalfToggle);
        HideActor(pasSecHalfHelp);
        for (auto& row : pDice)
            for (ADice* die : row)
                if (die)
                {
                    die->ShowLineMarker(0);
                    die->HideOverlay();
                    if (die->pasSelect)
                        die->pasSelect->Hide();
                    die->SetLocked(1);
                }
        selectedDie = nullptr;
        // The line chosen before the undo must not score the row again.
        selectedLine = -1;
    }
    else if (phase >= RowPhases && savedLine >= 0)
    {
        if (phase == RowPhases && ShowHintsMode() != 0 && pSecondHalfToggle)
        {
            pSecondHalfToggle->Show();
            if (ShowHintsMode() == 2)
                pSecondHalfToggle->Blink(2, HintShownTicks, HintHiddenTicks);
        }
        ReleaseLineMarkers();
        for (auto& row : pDice)
            for (ADice* die : row)
                if (die)
                    die->ShowLineMarker(0);
        // A visible marker makes the line unscored again. It has to be shown before FixScoredLines
        // works out afresh which dice may move.
        ShowActor(pLineMarker[savedLine]);
        SetButtonState(pLineMarker[savedLine], CActorButton::StatePressed);
        selectedLine = savedLine;
        selectedDie = nullptr;
        HideAllHoldMarkers();
        ShowLineDieMarkers();
        FixScoredLines();
    }
    // These rows had slid to a lower slot and rise to the top one again. The last row never left
    // it.
    if (phase < RowPhases - 1)
        for (ADice* die : pDice[phase])
            if (die)
                die->SendUp(ADice::TopSlot);
    hintPicture = -1;
    UpdateHintMessage();
}

// ---- lines ------------------------------------------------------------------------

int AGameQuadrille::LineMarkerVisible(int line) const
{
    // In the line half a hidden marker means a scored line. In the row half the markers are hidden
    // as well, so no line can be selected then.
    return line >= 0 && line < Lines && IsShown(pLineMarker[line]);
}

void AGameQuadrille::ReleaseLineMarkers()
{
    for (CActorButton* marker : pLineMarker)
        SetButtonState(marker, CActorButton::StateUp);
}

void AGameQuadrille::SelectLine(int line)
{
    if (!LineMarkerVisible(line))
        return;
    ReleaseLineMarkers();
    SetButtonState(pLineMarker[line], CActorButton::StatePressed);
    selectedLine = line;
    ShowLineDieMarkers();
}

void AGameQuadrille::ChooseLine(int line)
{
    if (phase < RowPhases || !LineMarkerVisible(line))
        return;
    // After the first line score a line is selected automatically. Choosing by hand takes one off
    // the count of the line selected until now; SelectNextLine hands these counts to NextLine.
    if (phase > RowPhases && selectedLine >= 0)
        --moveCount[selectedLine];
    SelectLine(line);
}

void AGameQuadrille::SelectNextLine()
{
    ReleaseLineMarkers();
    int visible[Lines];
    for (int line = 0; line < Lines; ++line)
        visible[line] = LineMarkerVisible(line);
    // The result indexes pLineMarker without a test, so a line must still be open. ScoreLine comes
    // here only while the game goes on.
    const int line = NextLine(visible, moveCount);
    SetButtonState(pLineMarker[line], CActorButton::StatePressed);
    selectedLine = line;
    ShowLineDieMarkers();
}

void AGameQuadrille::ShowLineDieMarkers()
{
    for (auto& row : pDice)
        for (ADice* die : row)
            if (die)
                die->ShowLineMarker(0);
    const COptions* options = Options();
    // The old markers are already cleared, so leaving here shows a board without them. If there
    // are no options, the markers count as switched on.
    if (gameOver || selectedLine < 0 || (options && !options->ShowColMarkers))
        return;
    for (int i = 0; i < 5; ++i)
    {
        int row, col;
        LineCell(selectedLine, i, &row, &col);
        if (ADice* die = GetDie(row, col))
            die->ShowLineMarker(1);
    }
}

void AGameQuadrille::ScoredLines(int out[Lines]) const
{
    for (int line = 0; line < Lines; ++line)
        out[line] = !LineMarkerVisible(line);
}

void AGameQuadrille::FixScoredLines()
{
    int scored[Lines];
    ScoredLines(scored);
    int movable[Rows][Cols];
    // The qualified name is needed because the member of the same name would be found first.
    // SetMovable ignores a die whose state is unchanged, so just the newly fixed or freed dice
    // play their overlay.
    QuadrilleRules::FixScoredLines(scored, movable);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            if (pDice[r][c])
                pDice[r][c]->SetMovable(movable[r][c]);
}

void AGameQuadrille::HideAllHoldMarkers()
{
    for (auto& row : pDice)
        for (ADice* die : row)
            if (die && die->pasSelect)
                die->pasSelect->Hide();
}

// ---- swaps ------------------------------------------------------------------------

void AGameQuadrille::LocateDieInRow(ADice* die)
{
    // The result stays in these two fields for a later drop or swap. A die that is not on the
    // board leaves both at -1, which GetDie turns into null.
    locatedRow = locatedCol = -1;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            if (pDice[r][c] == die)
            {
                locatedRow = r;
                locatedCol = c;
                return;
            }
}

void AGameQuadrille::SwapWithSelected(int col)
{
    ADice* located = GetDie(locatedRow, locatedCol);
    ADice* target = GetDie(locatedRow, col);
    if (!located || !target || located == target)
        return;
    // The dice keep their places and exchange face and colour, so the values of the first are
    // copied before it is overwritten.
    const int face = located->GetDieFace();
    const int colour = located->GetColour();
    located->SetColourFace(target->GetColour(), target->GetDieFace());
    target->SetColourFace(colour, face);
    ADice::PlayDiceSound(ADice::SoundSwap);
    // An undo restores no swapped dice, so the last score can't be taken back after a swap.
    AScoreCell::HideUndoButton();
    if (target->pasMarker && !target->pasMarker->IsHidden())
        return;
    SelectLine(col + 1);
}

void AGameQuadrille::DropDraggedDie(ADice* die, int px, int py, int dieMovable)
{
    if (!IsLineHalf() || gameOver || locatedRow < 0 || locatedCol < 0 || !die)
        return;
    if (dieMovable && pDiceDrag)
    {
        const CRect ghost = pDiceDrag->GetBounds();
        // The first overlap from the left wins: a ghost lying over columns 1 and 2 swaps with
        // column 1. Fixed dice are passed over, and the search keeps to the row of the die that
        // was pressed.
        for (int c = 0; c < Cols; ++c)
        {
            ADice* target = pDice[locatedRow][c];
            if (!target || target == die || !target->bMovable || !Overlaps(ghost, target->GetBounds()))
                continue;
            CountLineMove(moveCount, locatedRow, c);
            HideActor(pasSecHalfHelp);
            SetButtonState(pSecondHalfToggle, CActorButton::StateUp);
            SwapWithSelected(c);
            selectedDie = nullptr;
            HideAllHoldMarkers();
            UpdateHintMessage();
            return;
        }
    }
    // With no swap made, a release over the die itself counts as a click and selects its column.
    if (die->Contains(px, py))
    {
        SelectLine(locatedCol + 1);
        return;
    }
    if (dieMovable)
    {
        ADice::PlayDiceSound(ADice::SoundError);
        HintBlinkOnError();
    }
}

// Swaps with two clicks: the first marks a movable die, the second names its partner in the same
// row. Clicking the marked die again cancels. With locateOnly just the position is recorded.
void AGameQuadrille::RightClickDie(ADice* die, int locateOnly)
{
    if (!IsLineHalf() || gameOver || !die)
        return;
    if (locateOnly)
    {
        LocateDieInRow(die);
        return;
    }
    if (selectedDie)
    {
        if (die == selectedDie)
        {
            if (die->pasSelect)
                die->pasSelect->Hide();
            ADice::PlayDiceSound(ADice::SoundHold);
            selectedDie = nullptr;
            return;
        }
        const int selectedRow = locatedRow;
        LocateDieInRow(die);
        const int row = locatedRow, col = locatedCol;
        // The clicked die was located for its row and column. Now the marked one is located again,
        // because SwapWithSelected takes the located die as its source.
        LocateDieInRow(selectedDie);
        // A refused partner leaves the first die marked, so another one can be tried.
        if (!die->bMovable || row != selectedRow || col < 0)
        {
            ADice::PlayDiceSound(ADice::SoundError);
            HintBlinkOnError();
            return;
        }
        SwapWithSelected(col);
        CountLineMove(moveCount, row, col);
        if (selectedDie->pasSelect)
            selectedDie->pasSelect->Hide();
        selectedDie = nullptr;
        UpdateHintMessage();
        return;
    }
    if (!die->bMovable)
    {
        ADice::PlayDiceSound(ADice::SoundError);
        HintBlinkOnError();
        return;
    }
    selectedDie = die;
    LocateDieInRow(die);
    if (die->pasSelect)
        die->pasSelect->Show();
    ADice::PlayDiceSound(ADice::SoundHold);
}

// ---- commands ---------------------------------------------------------------------

int AGameQuadrille::OnKeyUp(int key)
{
    if (HandleCommandKey(key))
        return 1;
    switch (key)
    {
    // The roll happens on release; OnKeyDown just shows the button pressed. A refused roll still
    // returns 1, so the key goes no further.
    case KeyRoll:
        // Roll serves only the row half, and only while its button is there.
        if (intro || gameOver || IsLeaving() || phase >= RowPhases || !IsShown(pRoll) ||
            (pRoll && pRoll->GetState() == CActorButton::StateDisabled))
            return 1;
        SetButtonState(pRoll, CActorButton::StateUp);
        RollRow();
        SetButtonState(pNew, CActorButton::StateUp);
        return 1;
    case KeyUndo:
        if (!IsLeaving())
            UndoLastScore();
        return 1;
    default:
        HandleGestureKey(key, 1);
        return 1;
    }
}

int AGameQuadrille::OnKeyDown(int key)
{
    // A negative result means the key was not dealt with and goes on to the tests below.
    if (const int taken = HandleFirstKeyDown(key); taken >= 0)
        return taken;
    // The key is the cell number itself. In the line half rollCount still holds the last row's
    // rolls, since ResetRollControls is skipped after that row, so line scores pass this test.
    if (key >= FirstCell && key <= LastCell)
    {
        if (pStatus && !IsLeaving() && !IsCurrentRowFalling() && !IsCurrentRowRolling() &&
            (rollCount > 0 || pStatus->IsUndone()))
            ScoreLine(key);
        return 1;
    }
    switch (key)
    {
    case KeyRoll:
        if (!intro && !gameOver && pRoll && pRoll->GetState() != CActorButton::StateDisabled)
            SetButtonState(pRoll, CActorButton::StatePressed);
        return 1;
    case KeySecondHalfHelp:
        if (!overlay1Shown && !overlay2Shown && IsFadeInDone() && !IsLeaving() && phase == RowPhases &&
            pasSecHalfHelp)
        {
            // Toggles first and then reads the picture back, so the button looks pressed exactly
            // while the help is visible.
            pasSecHalfHelp->ToggleVisible();
            SetButtonState(pSecondHalfToggle, pasSecHalfHelp->IsHidden() ? CActorButton::StateUp
                                                                          : CActorButton::StatePressed);
        }
        return 1;
    default:
        if (HandleGestureKeyDown(key))
            return 1;
        break;
    }
    if (key >= KeyFirstLine && key < KeyFirstLine + Lines)
    {
        if (!IsLeaving())
            ChooseLine(key - KeyFirstLine);
        return 1;
    }
    return CGame::OnKeyDown(key);
}

void AGameQuadrille::OnLeftDown(short px, short py)
{
    // A click on the help picture closes it and releases its button. The click is still handed on
    // to CGame afterwards.
    if (IsShown(pasSecHalfHelp) && pasSecHalfHelp->GetBounds().Contains(px, py))
    {
        pasSecHalfHelp->Hide();
        SetButtonState(pSecondHalfToggle, CActorButton::StateUp);
    }
    CGame::OnLeftDown(px, py);
}
