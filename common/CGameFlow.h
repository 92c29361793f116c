#pragma once

#include "CGame.h"
#include "CSceneAssets.h"

#include <new>
#include <type_traits>
#include <vector>

class BSound;
class CAssetOwner;
class CActorButton;
class CActorSprite;
class CFileMM;
class CEditBox;
class CFont;
class CSceneDialog;
class CSprite;
class CSpriteArray;

// The flow every game scene shares: the intro with its about picture, the
// initials entry before the first move, the hint blinking, the new-game and
// quit confirmations, the hidden picture, and the options, statistics and
// help scenes that open once the game has faded out. A game builds its own
// actors, hands the shared ones to this base and answers the hooks.
class CGameFlow : public CGame
{
public:
    enum
    {
        KeyExit = 27,
        KeyTab = 9,
        // The menu commands' keys of most games.
        KeyOptions = 111,
        KeyF1 = 112,
        KeyStats = 118,
        KeyNew = 119,
        KeyF9 = 120,
        KeyHelp = 122,
        KeyInitials = 122,
        // The hidden picture: two keys arm it, the third opens it.
        KeyGestureFirst = 75,  // 'K'
        KeyGestureSecond = 81, // 'Q'
        KeyGestureOpen = 86,   // 'V'
        HintShownTicks = 102,
        HintHiddenTicks = 51
    };

    // The roles of the rows every game reads, by which the base finds them
    // in the game's table.
    enum Role
    {
        RoleClick = 1,
        RoleHiddenPanel,
        RoleQuitPanel,
        RoleNewPanel,
        RoleTwoButtons,
        RoleOneButton,
        RoleInitialsCard,
        RoleInitialsFont
    };
    // The shared rows: the click of entry 44, the dialogs' pictures of entry
    // 18 (hidden, quit and new panels, a spare, the two button rows), the
    // initials card of entry 22 and its font of entry 25. A game lists them
    // in its table where it reads them.
    static CSceneAssets::Item ClickRow();
    static std::vector<CSceneAssets::Item> DialogRows();
    static CSceneAssets::Item InitialsCardRow();
    static CSceneAssets::Item InitialsFontRow();
    // The menu buttons' frames, a row a button from one entry, in the order
    // the games read them; a game's own row of a button is its first
    // command row plus the button's place here.
    enum CommandRow
    {
        CommandRowOptions,
        CommandRowNew,
        CommandRowStats,
        CommandRowHelp,
        CommandRowExit,
        CommandRowCount
    };
    static std::vector<CSceneAssets::Item> CommandRows(int entry);

    // One of the game's asset tables: where it is kept and its rows.
    struct AssetTable
    {
        CSceneAssets* assets;
        const std::vector<CSceneAssets::Item>* rows;
        // Its reading ends at the first sound that fails.
        int stopAtBadSound;
        // Its sounds take the volume only while the scene has its panel.
        int volumeWithPanel = 0;
    };

    // The menu commands with their side buttons.
    enum Action
    {
        ActionNew,
        ActionOptions,
        ActionStats,
        ActionHelp,
        ActionExit,
        ActionCount
    };
    enum CommandFlag
    {
        // The initials typed so far are kept before the scene opens.
        CommandSavesInitials = 1,
        // The button is released before the command acts.
        CommandReleasesButton = 2
    };
    struct Command
    {
        int action;
        int key;
        // A second key for the same command (F1, F9), or 0.
        int alias;
        int x, y, z;
        // The row of the game's own table with the button's frames; -1: no button.
        int framesRow;
        int flags;
    };

    // Makes one of the game's child scenes.
    typedef CScene* (*SceneMaker)(CGameFlow* game);
    // The options, statistics and help scenes.
    struct ChildScenes
    {
        SceneMaker options, stats, help;
    };
    // When LoadAssets starts the fade-in.
    enum LoadFade
    {
        FadeAfterLoad,
        FadeBeforeLoad,
        // Only when the tables were read whole.
        FadeWhenLoaded
    };
    enum InfoFlag
    {
        // The music stops when the tables are freed.
        InfoMusicGoesWithAssets = 1,
        // Sound volumes above full scale play at full scale.
        InfoVolumeAtMostFull = 2,
        // A win ends the game at once.
        InfoWinEndsGame = 4
    };
    // What makes a game different from the flow: handed over at
    // construction, it must outlive the scene.
    struct GameInfo
    {
        // The game's own table first, then its dice's and its panel's.
        std::vector<AssetTable> tables;
        std::vector<Command> commands;
        ChildScenes scenes;
        // The asset entry of the game's music.
        int musicEntry;
        // Stops what the dice are playing, or null.
        void (*stopDieSounds)();
        // The owner of tables that several scenes of the class share (game
        // 6's variants), or null: a scene loads only when it does not take
        // over what another read, and frees only what it owns.
        CAssetOwner* sharedOwner;
        int loadFade;
        int flags;
        // The row of the game's own table with the about picture's sound,
        // for the frame of this base.
        int aboutSoundRow = -1;
    };
    // A SceneMaker for a child scene class, made on the game's screen and
    // origin (and with the game, when it takes one).
    template <class Scene> static CScene* MakeScene(CGameFlow* game)
    {
        if constexpr (std::is_constructible_v<Scene, CScreen*, CGame*, CFix, CFix>)
            return new (std::nothrow) Scene(game->screen, game, game->originX, game->originY);
        else
            return new (std::nothrow) Scene(game->screen, game->originX, game->originY);
    }

    template <class Options, class Stats, class Help> static ChildScenes ScenesOf()
    {
        return {&MakeScene<Options>, &MakeScene<Stats>, &MakeScene<Help>};
    }
    // The table of a class that keeps its rows and assets (a game's dice, its panel).
    template <class Owner> static AssetTable TableOf(int stopAtBadSound, int volumeWithPanel = 0)
    {
        return {&Owner::assets, &Owner::AssetRows(), stopAtBadSound, volumeWithPanel};
    }

    // The dialogs' pictures, owned by the game's assets.
    struct DialogArt
    {
        CSprite* quitPanel;
        CSprite* newPanel;
        CSprite* hiddenPanel;
        CSpriteArray* twoButtons;
        CSpriteArray* oneButton;
    };

    CGameFlow(CScreen* screen, CFix originX, CFix originY, const GameInfo& info = NoInfo());
    ~CGameFlow() override;

    void OnDialogAnswer(CScene* dialog, int answer) override;
    void OnChildClosed(CScene* child, int result) override;
    int IsGameRunning() override;
    // The frame of most games: their own part while the game is not
    // suspended, then the about picture and the fade-out.
    void Tick() override;
    // The music stops; a game that a win ends records it and ends.
    void GameWon(int player) override;
    // The hint line follows the ShowHints option.
    void ApplyOptions() override;
    // The end message's record kind (CRecordKind) and the marks taken from it.
    void SetRecordKind(int kind);
    // From the game's asset tables: the game's own first, then its dice's
    // and its panel's. The game's table is read whole (a sound that fails
    // makes the result 68) and gives the dialogs their pictures; the others
    // are read only while all went well, and one that fails makes it 18.
    // Without an asset file the result is 18.
    int LoadAssets() override;
    int FreeAssets() override;
    void SetSoundVolume(float volume) override;
    void PlayClickSound() override;

    // The ShowHints option: 0 none, 1 shown, 2 shown and blinking.
    static int ShowHintsMode();

    int bStartCounted;
    int bFirstMoveDone;
    int bOptionsRequested;
    int bStatsRequested;
    int bHelpRequested;
    int bAboutShown;
    int bGestureFirst;
    int bGestureSecond;
    int endMessageKind;
    int bRecordAll;
    int bRecordPlayer;
    int bRecordTopTen;

    // The command buttons, null for a command without one.
    CActorButton* pNew;
    CActorButton* pOptions;
    CActorButton* pStats;
    CActorButton* pHelp;
    CActorButton* pExit;

    CActorSprite* pasAbout;
    CActorSprite* pasInitEditBoxBkgnd;
    CEditBox* pInitials;

    // Dialogs: the screen deletes them.
    CSceneDialog* pSceneResetConfirm;
    CSceneDialog* pSceneQuitConfirm;
    CSceneDialog* pSceneHiddenPicture;

protected:
    const std::vector<AssetTable>& AssetTables() const { return info.tables; }
    // The scene's actors that point into its tables (the dice) are
    // forgotten before the tables are freed; they go with the scene.
    virtual void ForgetAssetActors() {}
    // The first table's assets (the game's own), or null.
    CSceneAssets* GameAssets();
    // Reads the tables as LoadAssets does, for a game that adds to it.
    int LoadAssetTables(CFileMM* file, const std::vector<AssetTable>& tables);
    // The dialogs' pictures from the roles of the game's table.
    void TakeDialogArt();

    // The game's command table.
    virtual const std::vector<Command>& Commands() { return info.commands; }
    // Makes the command buttons in table order (call it in BuildGame where
    // they belong in the drawing order); a game whose own buttons come
    // between them makes the rows from first, count of them (-1: the rest).
    void BuildCommandButtons(int first = 0, int count = -1);
    // A push button with an empty yellow caption and the dialog box colour.
    virtual CActorButton* MakeTableButton(const Command& command, CSpriteArray* frames);
    // The key-up of a command of the table: its common action, run when no
    // fade or about picture stands in the way; 1 when the key was one.
    int HandleCommandKey(int key);
    // A game's own reason to refuse a command now.
    virtual int CommandBlocked(int) { return 0; }
    // The command is about to act (a game drops what the player holds).
    virtual void OnCommand(int) {}
    CActorButton*& CommandButton(int action);

    // The game's own child scenes, made when its fade-out is over.
    virtual CScene* CreateOptionsScene();
    virtual CScene* CreateStatsScene();
    virtual CScene* CreateHelpScene();
    // The game's intro is over: the base has resumed the scene, hidden the
    // about picture and opened the initials entry; the game shows its own.
    virtual void OnIntroEnded() {}
    // Stops what the dice are playing while a dialog or child scene opens.
    virtual void StopDieSounds();
    // The answers of the two confirmations; by default yes quits or starts
    // a new game, and no resumes the music.
    virtual void OnQuitAnswered(int yes);
    virtual void OnNewGameAnswered(int yes);
    // The gesture's third key may open the hidden picture now.
    virtual int CanOpenHiddenPicture();

    // Enter's common body: suspend, BuildGame, resume, snapshot, one
    // drawing, the volumes, then NewGame with the current game number.
    int EnterGame();
    virtual void BuildGame() = 0;
    // Loads and starts the game's music from its entry of the asset file.
    void StartMusic();
    // Stops the music, when there is a screen.
    void StopMusic();

    // The game's own part of the base's frame while it is not suspended,
    // and the part of every frame.
    virtual void TickGame() {}
    virtual void TickEveryFrame() {}
    // A button's shadow shows while the button shows and is not pressed.
    static void ShowButtonShadow(CActor* shadow, const CActorButton* button);
    // The hint line that the ShowHints option shows and hides, or null.
    virtual CActorSprite* HintLine() { return nullptr; }
    // The per-frame parts: the intro countdown; the about picture and its
    // sound once the fade-in is over; and, once a fade-out is over, the
    // requested child scene or the end of the game scene.
    void TickIntro();
    void TickAbout(BSound* aboutSound);
    void TickFadeOut();

    // Commands.
    void RequestOptionsScene();
    void RequestStatsScene();
    void RequestHelpScene();
    // A fade runs or the scene is leaving: no child scene may open now.
    int IsFading();
    void OpenConfirmDialog(int quit);
    void OpenHiddenPicture();
    // The three gesture keys; 1 when the key was one of them.
    int HandleGestureKey(int key, int up);
    // A press of a gesture key other than the one that opens the picture.
    int HandleGestureKeyDown(int key);
    // What a game does first with a press: the initials being typed take
    // it (1) while `initials` is set, and Tab goes on to the window (0).
    // -1 leaves the key to the game.
    int HandleFirstKeyDown(int key, int initials = 1);

    // The initials entry: made read-only and hidden, opened by the intro's
    // end, saved and closed by the first move.
    CEditBox* MakeInitialsBox(int x, int y, int depth, CFont* font, unsigned colour);
    int HandleInitialsKey(int key);
    void SaveInitials();
    void CloseInitials();

    // Shows a hint picture, blinking it when ShowHints asks for it.
    void ShowHint(CActorSprite* hint, int blinkTimes);
    // A hint line after the options change: shown and still while hints are
    // on and the game runs, hidden otherwise.
    void ApplyHintOption(CActor* hint);
    void BlinkHintOnError(CActorSprite* hint);

    DialogArt dialogArt;
    const GameInfo& info;

private:
    static const GameInfo& NoInfo();
    void RunCommand(const Command& command);
    void RequestChildScene(int* flag);
    void OpenChildScene(CScene* child);
};
