/*
 * Runs the play scene of a chain puzzle: it lays out a level, turns keys into moves and ends the
 * level when the chain lies on its target. The chain member is the model, and the dice follow it
 * through the static functions of ADiceTether, which find it by way of the current game. NewGame
 * hides the old dice, has SetupLevel place and link the new ones, resets the actors and then picks
 * the lead. Until the player is ready the dice stay hidden and movement keys do not move them;
 * Start shows what SetupLevel prepared.
 */
#include "AGameTether.h"

#include "ActorCalls.h"
#include "ADiceTether.h"
#include "ASceneHelpTether.h"
#include "ASceneOptionsTether.h"
#include "ASceneStatsTether.h"
#include "AStatusTether.h"
#include "BSound.h"
#include "CAssetOwner.h"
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

namespace
{
// Which scene of the variant owns its tables (a rebuild takes them over).
CAssetOwner sharedTables;

// The scene's pictures, sounds and font, shared by every instance.
CSceneAssets assets;
// These are indexes into the list AssetRows builds, so a row added or moved there must be added or
// moved here as well.
enum AssetRow
{
    RowBackground,
    RowClick,
    RowJingle,
    RowStart,
    RowButtons,
    RowStartButton = RowButtons + AGameLevels::ButtonRowCount,
    RowDialogs, // the six shared rows of entry 18
    RowLevelFrame = RowDialogs + 6,
    RowAbout,
    RowMessages
};

// The list is built at the first call and then stays, which lets Info keep its address.
const std::vector<CSceneAssets::Item>& AssetRows()
{
    using A = CSceneAssets;
    // The start sound is not read after a jingle that failed, and keeps its volume.
    static const std::vector<A::Item> rows = A::Join({
        {A::Texture(100), CGameFlow::ClickRow(), A::Wave(91), A::Wave(91).AfterGoodSound().KeepsVolume()},
        AGameLevels::ButtonRows(92),
        {A::Array(92)},
        CGameFlow::DialogRows(),
        {A::Texture(101), A::Texture(94)},
        AGameLevels::MessageRows(102),
    });
    return rows;
}

bool IsMoveKey(int key)
{
    // The direction is not wanted here, just whether the key has one, so both outputs are null.
    return TetherRules::KeyDirection(key, nullptr, nullptr) != 0;
}

// Position of cell (row, col) of a grid with its origin: the die's centre.
void CellPosition(const ALevelTether& level, int row, int col, int x0, int y0, int* x, int* y)
{
    *x = col * level.colPitch + level.dieWidth / 2 + x0;
    *y = row * level.rowPitch + level.dieHeight / 2 + y0;
}

// The values are matched to the fields by position, so a new one has to go exactly where its field
// is declared.
const AGameLevels::Variant& Chain()
{
    static const AGameLevels::Variant chain = {ASceneStatsSnarl::kChain, AGameTether::KeyPrevious,
                                               // Options, Stats, Help, Exit on one line
                                               {386, 477, 555, 634}, 502,
                                               // rows: buttons, Start, about, messages
                                               RowButtons, RowStartButton, RowAbout, RowMessages,
                                               // Start; Previous, Restart, Next on one line
                                               124, 500, 76, 121, 168, 492,
                                               // first hint, play hint, end message on one line
                                               60, 44, 60, 84,
                                               // the initials card and box
                                               60, 433, 128, 479,
                                               // the level shows before Start; a level failure wins
                                               0, 1};
    return chain;
}

const CGameFlow::GameInfo& Info()
{
    static const CGameFlow::GameInfo info =
        AGameLevels::InfoOf<ADiceTether, AStatusTether, ASceneOptionsTether, ASceneStatsTether, ASceneHelpTether>(
            &assets, &AssetRows(), &sharedTables, Chain());
    return info;
}

} // namespace

AGameTether::AGameTether(CScreen* owner, CFix ox, CFix oy) : CGameFlowOf(owner, ox, oy, Info(), Chain())
{
    // The dice are made later, in BuildGame. Until then null tells SetupLevel, LinkChain and the
    // model's walks to skip a cell.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            pDice[r][c] = pDiceFinal[r][c] = nullptr;
    // Linking no cells gives an empty model, the same state a level that cannot be linked leaves
    // behind.
    TetherRules::LinkChain(&chain, nullptr, 0, 0);
    bQuitRequested = 0;
    pasRoundBox = pasMsgBottom = nullptr;
}

AGameTether::~AGameTether()
{
    // A rebuilt scene of this variant may own the ends already.
    ADiceTether::ClearEnds(this);
}

// ---- assets -----------------------------------------------------------------------

int AGameTether::LoadTables()
{
    FreeAssets();
    // A same-variant rebuild reads the tables again rather than taking them
    // over. Reading frees what the old scene read; that is safe because the
    // old scene, still listed under the new full-screen one, is not drawn
    // or ticked again before it is deleted.
    sharedTables.Claim(this);
    FadeIn();
    CFileMM* file = screen ? screen->assetFiles[0] : nullptr;
    // The claim and the fade-in have already happened when the file turns out to be missing, so
    // just the reading is skipped.
    if (!file)
        return CSceneAssets::NoFile;
    const std::vector<AssetTable> tables = AssetTables();
    // The first table's result stands unless one of the next two fails; then it is replaced by
    // MissingItem.
    int result = LoadAssetTables(file, {tables[0]});
    auto read = [file](const AssetTable& table) { return table.assets->Load(file, *table.rows, table.stopAtBadSound); };
    if (read(tables[1]) != 0 || read(tables[2]) != 0)
        result = CSceneAssets::MissingItem;
    return result;
}

int AGameTether::LoadLevelData(CFileMM* dataFile)
{
    return ReadLevelTable(dataFile, rgLevel);
}

// Drops the pointers and deletes nothing.
void AGameTether::ForgetAssetActors()
{
    for (auto& row : pDice)
        for (ADiceTether*& die : row)
            die = nullptr;
    for (auto& row : pDiceFinal)
        for (ADiceTether*& die : row)
            die = nullptr;
}

// ---- building ---------------------------------------------------------------------

int AGameTether::Enter()
{
    CGameFlowOf::Enter();
    // When the player is ready before the scene is entered, as after a rebuild, Start returns at
    // once and cannot set the score, so it is set here.
    if (SnarlShared::bPlayerReady && pStatus)
        pStatus->SetScore(SolvedScore(OptionInitials()));
    return 0;
}

void AGameTether::BuildGame()
{
    const CSceneAssets& a = assets;
    const int ready = SnarlShared::bPlayerReady;
    // The dice's static functions reach the chain model through the current game, so this scene
    // has to be the current one before they are used.
    current = this;
    bFirstMoveDone = ready;
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), a.Picture(RowBackground), 0);
    BuildCommandButtons();
    MakeLevelButtons();

    // A pair of dice is made for each cell of the largest grid and reused by every level;
    // SetupLevel later gives them codes and places. The flags 0, 0 and 1, 1 give the link piece
    // and marker to the chain's dice alone.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            pDiceFinal[r][c] =
                new ADiceTether(this, CFix(0), CFix(0), CFix(1000), 'A', r, c, 0, 0, nullptr, nullptr);
            pDice[r][c] = new ADiceTether(this, CFix(0), CFix(0), CFix(1000), 'A', 0, 0, 1, 1, nullptr, nullptr);
            // The node is fixed for good and names the target cell the die belongs to, not the
            // cell it stands on. ChainDie relies on this numbering to find the die again.
            pDice[r][c]->node = TetherRules::NodeIndex(r, c);
            pDiceFinal[r][c]->Hide();
            pDice[r][c]->Hide();
        }

    pasMsgBottom = MakeMessageActors();
    pasRoundBox = new CActorSprite(this, CFix(122), CFix(392), CFix(500), a.Picture(RowLevelFrame), 0);

    pStatus = new AStatusTether(this);
    status = pStatus;

    for (CActor* actor : {static_cast<CActor*>(pExit), static_cast<CActor*>(pStart), static_cast<CActor*>(pPrevious),
                          static_cast<CActor*>(pRestart), static_cast<CActor*>(pNext),
                          static_cast<CActor*>(pasMsgBottom)})
        if (actor)
            actor->pinned = 1;
    // OnIntroEnded brings the Start button back.
    for (CActor* hidden : {static_cast<CActor*>(pStart), static_cast<CActor*>(pasMsgBottom),
                           static_cast<CActor*>(pasInitEditBoxBkgnd), static_cast<CActor*>(pInitials),
                           static_cast<CActor*>(pasAbout)})
        HideActor(hidden);
    // Before Start the level buttons and the frame stay hidden as well; Start shows these same
    // four. When the player is ready they are visible from the beginning.
    if (!ready)
        for (CActor* hidden : {static_cast<CActor*>(pPrevious), static_cast<CActor*>(pRestart),
                               static_cast<CActor*>(pNext), static_cast<CActor*>(pasRoundBox)})
            HideActor(hidden);
}

// ---- levels -----------------------------------------------------------------------

const ALevelTether& AGameTether::Level() const
{
    // An out-of-range number reads record 0, so callers get a valid reference without a test of
    // their own.
    return rgLevel[SnarlShared::LevelIndex(GetCurrentGameNumber())];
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
    // Nodes run row by row: the quotient is the row and the remainder the column of the target
    // cell.
    return pDice[node / Cols][node % Cols];
}

void AGameTether::PlayCellPosition(int row, int col, int* x, int* y) const
{
    // Both boards share the pitch and die size and differ in their origin. With a pitch of 40, a
    // die 36 wide and an origin of 100, column 2 is centred at 2 x 40 + 18 + 100 = 198.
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
    // A number out of range leaves the current level and its dice as they are.
    if (level < 0 || level >= SnarlData::MaxLevels)
        return;
    const ALevelTether& record = rgLevel[level];
    SetCurrentGameNumber(level);
    for (int r = 0; r < record.targetRows && r < Rows; ++r)
        for (int c = 0; c < record.targetCols && c < Cols; ++c)
        {
            // The codes stand at the even characters of a row, so column 3 is read from character
            // 6; the characters between them are skipped.
            const char code = record.targetBoard[r][2 * c];
            ADiceTether* shown = pDiceFinal[r][c];
            ADiceTether* die = pDice[r][c];
            if (!shown || !die)
                continue;
            shown->SetCode(code);
            int x, y;
            TargetCellPosition(r, c, &x, &y);
            shown->MoveToXY(CFix(x), CFix(y));
            // The chain's die gets the code of the target cell it has to reach, so the shown
            // pattern appears again once the chain lies on the target.
            die->SetCode(code);
            if (SnarlShared::bPlayerReady)
            {
                shown->Show();
                die->Show();
            }
        }

    // The walk below follows the model, so it has to be linked first. Without a chain the dice
    // keep their codes but get no places on the play board.
    if (!LinkChain(level))
        return;
    // The node number selects the die, while the node's row and col say where it starts on the
    // play board.
    for (int n = chain.endA; n != TetherRules::NoNode; n = chain.node[n].next)
    {
        ADiceTether* die = ChainDie(n);
        if (!die)
            continue;
        int x, y;
        PlayCellPosition(chain.node[n].row, chain.node[n].col, &x, &y);
        die->SetPositionLinked(CFix(x), CFix(y), 1);
        // A die at rest has its own place as target; UpdateMoveLinks reads the targets to put the
        // link pieces down.
        die->targetX = CFix(x);
        die->targetY = CFix(y);
        die->row = chain.node[n].row;
        die->col = chain.node[n].col;
    }
    // Comes after the dice are placed, because PlaceLink puts each piece where its die is.
    SetLinkFrames();
}

int AGameTether::LinkChain(int level)
{
    // Done before new ends are set, so that the old ones return to their normal depth.
    ADiceTether::ClearEnds(this);
    // The dice are reused, and a neighbour left from a longer chain would lead IsChainGliding past
    // the end of the new one.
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
        // Copies the model's neighbours to the dice, so that moves can walk the chain by die. At
        // an end the missing neighbour has to come out as null, which is what stops those walks.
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
    // End A is where prev leads to and end B where next leads to, so the direction toward the lead
    // depends on which end leads.
    auto towardLead = [&](int n) { return chain.leadIsA ? chain.node[n].prev : chain.node[n].next; };
    // Starts at the tail's neighbour and stops before the die next to the lead. In a chain A b c d
    // E led by A, the pieces of d and c move here; those of b and A wait for UpdateMoveLinks, and
    // E's glides with its die.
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
    // The offsets tell the test where the target window lies within the play board.
    return TetherRules::IsChainOnTarget(chain, level.targetBoard, level.targetRows, level.targetCols,
                                        level.targetRowOffset, level.targetColOffset);
}

// ---- game flow --------------------------------------------------------------------

int AGameTether::NewGame(int level)
{
    const int ready = SnarlShared::bPlayerReady;
    ClearGameOver();
    if (!ready)
        BeginIntro();
    if (!ready)
        StartMusic();
    else if (screen)
        screen->PlayMusic(1);
    // The last level may have used a larger window than the next, and SetupLevel shows dice just
    // inside its own.
    HideAllDice();
    SetupLevel(level);
    bLevelStarted = 0;

    // Resetting a die hides its marker and ends its celebration, so this has to come before the
    // start lead is selected below.
    ResetActors(level, pStatus ? pStatus->IsContinuing() : 0);
    if (pStatus)
        pStatus->StartGame(level, pStatus->IsContinuing());
    // Before the player is ready, the hint and the lead's marker are left to Start.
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
    // A second Start, or one during the intro or while leaving, does nothing.
    if (intro || SnarlShared::bPlayerReady || IsLeaving())
        return;
    CloseInitials();
    SnarlShared::bPlayerReady = 1;
    UpdateHintMessage();
    if (pStatus)
        pStatus->SetScore(SolvedScore(OptionInitials()));
    HideActor(pStart);
    PlayOnce(assets.Sound(RowStart));
    for (CActor* shown : {static_cast<CActor*>(pPrevious), static_cast<CActor*>(pRestart),
                          static_cast<CActor*>(pNext), static_cast<CActor*>(pasRoundBox)})
        ShowActor(shown);
    if (pStatus)
        pStatus->ShowLevel(GetCurrentGameNumber());
    // The same window SetupLevel filled while the dice were hidden; the cells outside it hold no
    // dice of this level.
    const ALevelTether& level = Level();
    for (int r = 0; r < level.targetRows && r < Rows; ++r)
        for (int c = 0; c < level.targetCols && c < Cols; ++c)
        {
            ShowActor(pDiceFinal[r][c]);
            ShowActor(pDice[r][c]);
        }
    // NewGame left this out because the player was not ready yet.
    ADiceTether::SelectStartLead();
}

// Sets the flag for the whole grid, hidden dice included. The colours change just while the game
// is over, and the next reset clears the flag.
void AGameTether::SetDiceCelebrationColourCycle()
{
    for (auto& row : pDice)
        for (ADiceTether* die : row)
            if (die)
                die->bCelebrate = 1;
}

void AGameTether::LoadInitials()
{
    if (pInitials)
        pInitials->SetText(OptionInitials(), 1);
}

void AGameTether::UpdateHintMessage()
{
    // TakePlayHint comes first in the test, so it is called even when hints are off or the game is
    // over; swapping the conditions would change that.
    if (!TakePlayHint() || ShowHintsMode() == 0 || gameOver)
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
    // The intro and the about picture belong to the time before Start, while the fade-out below
    // has to run in both states.
    if (!SnarlShared::bPlayerReady)
    {
        TickIntro();
        TickAbout(assets.Sound(RowJingle));
    }
    TickFadeOut();
}

void AGameTether::OnIntroEnded()
{
    // The button has been hidden since BuildGame and is set to its up state as it appears.
    if (pStart)
    {
        pStart->Show();
        SetButtonState(pStart, CActorButton::StateUp);
    }
    ShowHint(pasMsgBottom, 3);
}

void AGameTether::OnQuitAnswered(int yes)
{
    // Set before the base class acts on the answer, so the request is already recorded by then.
    if (yes)
        bQuitRequested = 1;
    CGameFlow::OnQuitAnswered(yes);
}

// ---- commands ---------------------------------------------------------------------

void AGameTether::MoveKeyDown(int key)
{
    // The first movement key counts the level as started, before Start too.
    MarkLevelStarted();
    if (gameOver || !SnarlShared::bPlayerReady || IsLeaving())
        return;
    // The pitches are the level's own, so the lead's step in pixels matches the grid SetupLevel
    // used.
    const ALevelTether& level = Level();
    ADiceTether::MoveChain(key, level.rowPitch, level.colPitch);
}

void AGameTether::MoveKeyUp()
{
    // The test runs when a movement key is released, so passing over the target with the key held
    // does not end the level. It asks the model, which is ahead of the dice while they glide.
    if (!SnarlShared::bPlayerReady || gameOver || !IsChainOnTarget())
        return;
    FinishLevel();
}

int AGameTether::OnGameKeyUp(int key)
{
    // A result of -1 says the key was not taken here, 1 that it was.
    if (!IsMoveKey(key))
        return -1;
    MoveKeyUp();
    return 1;
}

int AGameTether::OnGameKeyDown(int key)
{
    if (IsMoveKey(key))
    {
        MoveKeyDown(key);
        return 1;
    }
    if (key != KeyInsert)
        return -1;
    // The chain is hidden before Start, and a switch mid-glide would turn
    // the wrong end's links.
    if (SnarlShared::bPlayerReady && !ADiceTether::IsChainGliding())
        ADiceTether::SwitchLead();
    // Insert counts as handled even when the switch was refused.
    return 1;
}

void AGameTether::OnRightDown(short px, short py)
{
    CGame::OnRightDown(px, py);
}
