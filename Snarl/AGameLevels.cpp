/*
 * Runs the parts that level-based games share: loading, level buttons, message line, score and
 * keys. The variant supplies positions, table rows, keys and the statistics letter, so the same
 * code serves differing layouts. Keys lead to StepLevel or RestartLevel, which start a level
 * through NewGame; a solved level goes through FinishLevel, which records it, marks the panel and
 * shows the end message. The score is recomputed from the recorded statistics.
 */
#include "AGameLevels.h"

#include "ActorCalls.h"
#include "ASceneStatsSnarl.h"
#include "AStatusLevels.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "COptions.h"
#include "CScreen.h"
#include "SnarlData.h"

namespace
{
const unsigned kYellow = 0xFFFFFF00u;
} // namespace

// The rows are equal items for one entry. Other methods address them as rowButtons plus a
// ButtonRow offset, so the table must place them together from that row.
std::vector<CSceneAssets::Item> AGameLevels::ButtonRows(int entry)
{
    return std::vector<CSceneAssets::Item>(ButtonRowCount, CSceneAssets::Array(entry));
}

std::vector<CSceneAssets::Item> AGameLevels::MessageRows(int playHintEntry)
{
    using A = CSceneAssets;
    // The order matters: pictures and font are fetched by rowMessages plus a MessageRow offset.
    return {A::Texture(89).As(RoleInitialsCard), A::Texture(82), A::Texture(95), A::Texture(95),
            A::Texture(playHintEntry), InitialsFontRow()};
}

CGameFlow::GameInfo AGameLevels::LevelsInfo(std::vector<AssetTable> tables, ChildScenes scenes,
                                            CAssetOwner* sharedOwner, const Variant& v)
{
    const int z = 200;
    const int row = v.rowButtons;
    return {std::move(tables),
            {
                {ActionOptions, KeyOptions, 0, v.menuX[0], v.menuY, z, row + ButtonRowOptions, CommandSavesInitials},
                {ActionStats, KeyStats, 0, v.menuX[1], v.menuY, z, row + ButtonRowStats,
                 CommandSavesInitials | CommandReleasesButton},
                {ActionHelp, KeyHelp, KeyF1, v.menuX[2], v.menuY, z, row + ButtonRowHelp, 0},
                {ActionExit, KeyExit, KeyF9, v.menuX[3], v.menuY, z, row + ButtonRowExit, 0},
            },
            scenes,
            97,
            nullptr,
            sharedOwner,
            FadeAfterLoad,
            InfoMusicGoesWithAssets};
}

AGameLevels::AGameLevels(CScreen* owner, CFix ox, CFix oy, const GameInfo& info, const Variant& own)
    : CGameFlow(owner, ox, oy, info), variant(own)
{
}

// ---- assets -----------------------------------------------------------------------

int AGameLevels::LoadTables()
{
    if (!screen || !screen->assetFiles[0])
        return CSceneAssets::NoFile;
    return CGameFlow::LoadAssets();
}

int AGameLevels::LoadAssets()
{
    int result = LoadTables();
    // Without the asset file nothing more is read, not even the levels.
    if (!screen || !screen->assetFiles[0])
        return result;
    // The levels are read even if the tables failed. A level failure gives 70 when the tables
    // loaded well; after a table error, that earlier code stays unless levelFailureWins is set.
    if (LoadLevelData(screen->assetFiles[1]) != 0 && (result == 0 || variant.levelFailureWins))
        result = 70;
    return result;
}

int AGameLevels::GetLevelCount()
{
    return SnarlData::MaxLevels;
}

CSprite* AGameLevels::MessagePicture(int row)
{
    const CSceneAssets* assets = GameAssets();
    return assets ? assets->Picture(variant.rowMessages + row) : nullptr;
}

AStatusLevels* AGameLevels::Panel() const
{
    // The cast is unchecked, so status must be an AStatusLevels or null; callers test for null.
    return static_cast<AStatusLevels*>(status);
}

// ---- building ---------------------------------------------------------------------

void AGameLevels::MakeLevelButtons()
{
    const CSceneAssets* a = GameAssets();
    if (!a)
        return;
    const Variant& v = variant;
    // A player who is already ready gets no Start button, which is why OnKeyDown tests pStart.
    if (!SnarlShared::bPlayerReady)
        pStart = SnarlShared::MakeButton(this, v.startX, v.startY, KeyStart, a->Frames(v.rowStartButton));
    pPrevious = SnarlShared::MakeButton(this, v.previousX, v.levelButtonsY, v.keyPrevious,
                                        a->Frames(v.rowButtons + ButtonRowPrevious));
    pRestart = SnarlShared::MakeButton(this, v.restartX, v.levelButtonsY, KeyRestart,
                                       a->Frames(v.rowButtons + ButtonRowRestart));
    pNext = SnarlShared::MakeButton(this, v.nextX, v.levelButtonsY, KeyNext, a->Frames(v.rowButtons + ButtonRowNext));
}

CActorSprite* AGameLevels::MakeMessageActors()
{
    const CSceneAssets* a = GameAssets();
    // Without assets none of the actors is made. Otherwise the message line is returned for the
    // caller to keep, while the card and the about picture go into members.
    if (!a)
        return nullptr;
    const Variant& v = variant;
    const int row = v.rowMessages;
    CActorSprite* message = new CActorSprite(this, CFix(v.firstHintX), CFix(v.messageY), CFix(300),
                                             a->Picture(row + MessageRowFirstHint), 0);
    pasInitEditBoxBkgnd =
        new CActorSprite(this, CFix(v.cardX), CFix(v.cardY), CFix(500), a->Picture(row + MessageRowInitialsCard), 0);
    MakeInitialsBox(v.boxX, v.boxY, 300, a->Font(row + MessageRowInitialsFont), kYellow);
    pasAbout = new CActorSprite(this, CFix(271), CFix(118), CFix(100), a->Picture(v.rowAbout), 0);
    return message;
}

// ---- levels -----------------------------------------------------------------------

int AGameLevels::IsButtonLive(const CActorButton* button)
{
    return IsShown(button) && button->GetState() != CActorButton::StateDisabled;
}

void AGameLevels::UpdateLevelButtons(int level)
{
    // Levels run from 0 to levelCount - 1. With 30 levels, level 29 disables Next; with a single
    // level both buttons are disabled.
    SetButtonState(pPrevious, level == 0 ? CActorButton::StateDisabled : CActorButton::StateUp);
    SetButtonState(pNext, level < SnarlShared::levelCount - 1 ? CActorButton::StateUp : CActorButton::StateDisabled);
}

void AGameLevels::StepLevel(CActorButton* button, int step)
{
    // The level number is not range-checked here. The disabled button at either end is what stops
    // a step past it, for the keyboard as well.
    if (IsLeaving() || !IsButtonLive(button))
        return;
    DropHeld();
    NewGame(GetCurrentGameNumber() + step);
}

void AGameLevels::RestartLevel()
{
    if (IsLeaving() || !IsButtonLive(pRestart))
        return;
    // A finished level restarts at once. A running one asks first, and not while the about picture
    // is shown.
    if (gameOver)
        NewGame(GetCurrentGameNumber());
    else if (!IsShown(pasAbout))
    {
        DropHeld();
        OpenConfirmDialog(0);
    }
}

void AGameLevels::OnNewGameAnswered(int yes)
{
    if (yes)
        NewGame(GetCurrentGameNumber());
    else if (screen)
        screen->PlayMusic(1);
}

void AGameLevels::MarkLevelStarted()
{
    // The flag lets repeated calls count the level as started only once.
    if (bLevelStarted)
        return;
    ASceneStatsSnarl::CountLevelStarted(variant.statsLetter);
    bLevelStarted = 1;
}

// ---- score, hints and the end of a level ------------------------------------------

const char* AGameLevels::BoxInitials() const
{
    return pInitials ? pInitials->GetText() : "???";
}

const char* AGameLevels::OptionInitials()
{
    COptions* options = GetAppOptions();
    return options ? options->GetInitials() : "???";
}

int AGameLevels::SolvedScore(const char* initials) const
{
    return ASceneStatsSnarl::CountSolvedLevels(initials, variant.statsLetter) * AStatusLevels::LevelPoints;
}

int AGameLevels::IsLevelShown() const
{
    return variant.levelShownBeforeStart || SnarlShared::bPlayerReady;
}

int AGameLevels::TakePlayHint()
{
    CActorSprite* message = MessageLine();
    CSprite* hint = MessagePicture(MessageRowPlayHint);
    // The picture shown serves as the state: 1 is returned only by the call that switches to the
    // play hint, so a caller can tell the first time.
    if (!message || message->GetImage() == hint)
        return 0;
    message->SetSprite(hint);
    message->MoveToXY(CFix(variant.playHintX), CFix(variant.messageY));
    return 1;
}

void AGameLevels::FinishLevel()
{
    // The level is recorded before the panel is marked, and the panel is marked before GameOver
    // asks it for a new best.
    GameWon(0);
    if (AStatusLevels* panel = Panel())
        panel->MarkWon(0);
    GameOver();
}

void AGameLevels::GameWon(int)
{
    const int level = GetCurrentGameNumber();
    ASceneStatsSnarl::RecordLevelFinished(level, CountsAsSolved(level), variant.statsLetter);
    StopMusic();
}

void AGameLevels::GameOver()
{
    CGame::GameOver();
    CActorSprite* message = MessageLine();
    // Without a message line the celebration is skipped too, not just the text.
    if (!message)
        return;
    const AStatusLevels* panel = Panel();
    // A missing panel counts as no new best.
    const int newBest = panel && panel->IsNewBest();
    message->StopBlink();
    message->MoveToXY(CFix(variant.endMessageX), CFix(variant.messageY));
    message->SetSprite(MessagePicture(newBest ? MessageRowEndNewBest : MessageRowEndSolved));
    message->Show();
    if (newBest)
        SetDiceCelebrationColourCycle();
}

void AGameLevels::ApplyOptions()
{
    ApplyHintOption(MessageLine());
    AStatusLevels* panel = Panel();
    if (!panel)
        return;
    // The initials may have changed in the options, so the score is counted again for them.
    panel->SetScore(SolvedScore(OptionInitials()));
    if (IsLevelShown())
        panel->ShowLevel(GetCurrentGameNumber());
}

void AGameLevels::ResetScore()
{
    if (AStatusLevels* panel = Panel(); panel && IsLevelShown())
        panel->ShowLevel(GetCurrentGameNumber());
    CGame::ResetScore();
}

// ---- commands -----------------------------------------------------------------------

int AGameLevels::OnKeyUp(int key)
{
    if (HandleCommandKey(key))
        return 1;
    // A negative result means the game did not handle the key; 0 or 1 is final. The game's own
    // keys thus take precedence over the shared ones below.
    if (const int taken = OnGameKeyUp(key); taken >= 0)
        return taken;
    if (key == KeyStart)
        Start();
    else if (key == KeyNext)
        StepLevel(pNext, 1);
    else if (key == variant.keyPrevious)
        StepLevel(pPrevious, -1);
    else if (key == KeyRestart)
        RestartLevel();
    else
        HandleGestureKey(key, 1);
    return 1;
}

int AGameLevels::OnKeyDown(int key)
{
    if (const int taken = HandleFirstKeyDown(key, !SnarlShared::bPlayerReady); taken >= 0)
        return taken;
    if (const int taken = OnGameKeyDown(key); taken >= 0)
        return taken;
    // Pressing the Start key only shows the button as pressed; Start itself runs on release, in
    // OnKeyUp. Other keys go on as gestures.
    if (key != KeyStart)
        HandleGestureKeyDown(key);
    else if (!intro && !gameOver && pStart && pStart->GetState() == CActorButton::StateUp)
        SetButtonState(pStart, CActorButton::StatePressed);
    return 1;
}
