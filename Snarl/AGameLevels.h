#pragma once

#include "CGameFlow.h"
#include "SnarlShared.h"

#include <vector>

class AStatusLevels;
class CActorButton;
class CActorSprite;
class CAssetOwner;
class CFileMM;
class CSprite;

// What both variants of game 6 play the same way: 25 levels as the game
// number, the Start step's button and the Previous, Restart and Next
// buttons with their keys, the message line's hints and end message, the
// score of solved levels and the tables read before the level data. A
// variant hands its places and rows and keeps its board, dice and rules.
class AGameLevels : public CGameFlow
{
public:
    enum
    {
        // Commands (Previous has a key of each variant's own).
        KeyStart = 13,
        KeyNext = 114,
        KeyRestart = 117
    };
    // The rows of the menu and level buttons, one array each from one
    // entry, in the order both variants read them.
    enum ButtonRow
    {
        ButtonRowOptions,
        ButtonRowStats,
        ButtonRowHelp,
        ButtonRowExit,
        ButtonRowPrevious,
        ButtonRowRestart,
        ButtonRowNext,
        ButtonRowCount
    };
    static std::vector<CSceneAssets::Item> ButtonRows(int entry);
    // The rows of the initials card, the message line's pictures and the
    // initials font, in the order both variants read them.
    enum MessageRow
    {
        MessageRowInitialsCard,
        MessageRowFirstHint,
        MessageRowEndNewBest,
        MessageRowEndSolved,
        MessageRowPlayHint,
        MessageRowInitialsFont,
        MessageRowCount
    };
    static std::vector<CSceneAssets::Item> MessageRows(int playHintEntry);

    // What makes a variant's scene its own to the shared parts.
    struct Variant
    {
        // The variant's letter in the level statistics.
        const char* statsLetter;
        int keyPrevious;
        // Options, Stats, Help and Exit on one line.
        int menuX[4], menuY;
        // Rows of the variant's own table.
        int rowButtons, rowStartButton, rowAbout, rowMessages;
        // Start; Previous, Restart and Next on one line.
        int startX, startY, previousX, restartX, nextX, levelButtonsY;
        // The message line: the first hint, the play hint and the end
        // message on one line.
        int firstHintX, playHintX, endMessageX, messageY;
        // The initials card and the initials box.
        int cardX, cardY, boxX, boxY;
        // The panel shows the level before Start too.
        int levelShownBeforeStart;
        // A failed level load makes the result 70 even after a table failed.
        int levelFailureWins;
    };

    // A variant's info: its own table (the rows as read into assets), its
    // dice's and its panel's; its menu commands; its child scenes.
    template <class Dice, class Panel, class Options, class Stats, class Help>
    static GameInfo InfoOf(CSceneAssets* assets, const std::vector<CSceneAssets::Item>* rows, CAssetOwner* sharedOwner,
                           const Variant& variant)
    {
        return LevelsInfo({{assets, rows, 0}, TableOf<Dice>(0), TableOf<Panel>(0, 1)}, ScenesOf<Options, Stats, Help>(),
                          sharedOwner, variant);
    }

    AGameLevels(CScreen* screen, CFix originX, CFix originY, const GameInfo& info, const Variant& own);

    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    // The tables, then the level data when there is an asset file.
    int LoadAssets() override;
    void GameWon(int player) override;
    void ResetScore() override;
    void ApplyOptions() override;
    void GameOver() override;
    int GetLevelCount() override;

    // The variant's level table from the data file; 0 on success.
    virtual int LoadLevelData(CFileMM* dataFile) = 0;
    virtual void SetDiceCelebrationColourCycle() = 0;
    // Previous disabled at level 0, Next on the last level.
    virtual void UpdateLevelButtons(int level);

    // score = the initials' solved levels x 1000.
    int SolvedScore(const char* initials) const;

    int bLevelStarted = 0;
    CActorButton* pStart = nullptr;
    CActorButton* pPrevious = nullptr;
    CActorButton* pRestart = nullptr;
    CActorButton* pNext = nullptr;
    CActorSprite* pasBackground = nullptr;

protected:
    // A help page over the board does not take the commands.
    int CommandBlocked(int) override { return overlay1Shown; }
    void OnNewGameAnswered(int yes) override;

    // The game's own tables as LoadAssets reads them first.
    virtual int LoadTables();
    // The variant's keys before the shared ones: what to return, or -1.
    virtual int OnGameKeyUp(int) { return -1; }
    virtual int OnGameKeyDown(int) { return -1; }
    // Start (key-up 13), each variant with its own conditions.
    virtual void Start() = 0;
    // What the player holds is let go before the level changes or the
    // restart confirmation opens.
    virtual void DropHeld() {}
    // The message line (hints and end message), or null.
    virtual CActorSprite* MessageLine() const = 0;
    // A solved level counts as solved in the statistics.
    virtual int CountsAsSolved(int) const { return 1; }

    // Start, Previous, Restart and Next, where BuildGame makes them.
    void MakeLevelButtons();
    // The message line, the initials card and box and the about picture.
    CActorSprite* MakeMessageActors();
    // The message line takes the play hint at its place; 0 when it has it
    // already or is missing.
    int TakePlayHint();
    // The first move of a level counts it as started.
    void MarkLevelStarted();
    // Solved: recorded, the panel marks it, game over.
    void FinishLevel();
    template <class Record> static int ReadLevelTable(CFileMM* dataFile, Record* table)
    {
        if (!dataFile)
            return 1;
        SnarlShared::levelCount = Record::LoadTable(*dataFile, table);
        return 0;
    }

    // The panel of both variants (the game's `status`).
    AStatusLevels* Panel() const;
    CSprite* MessagePicture(int row);
    // The initials as the box shows them, and as the options hold them.
    const char* BoxInitials() const;
    static const char* OptionInitials();
    // 1 when the button is there, visible and not disabled.
    static int IsButtonLive(const CActorButton* button);

    const Variant& variant;

private:
    static GameInfo LevelsInfo(std::vector<AssetTable> tables, ChildScenes scenes, CAssetOwner* sharedOwner,
                               const Variant& variant);
    void StepLevel(CActorButton* button, int step);
    void RestartLevel();
    int IsLevelShown() const;
};
