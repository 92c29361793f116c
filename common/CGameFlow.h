#pragma once

#include "CGame.h"

class BSound;
class CActorSprite;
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
        // The code the dialog buttons answer with.
        KeyDialogAnswer = 48,
        KeyExit = 27,
        KeyInitials = 122,
        // The hidden picture: two keys arm it, the third opens it.
        KeyGestureFirst = 75,  // 'K'
        KeyGestureSecond = 81, // 'Q'
        KeyGestureOpen = 86,   // 'V'
        HintShownTicks = 102,
        HintHiddenTicks = 51
    };

    // The dialogs' pictures, owned by the game's assets.
    struct DialogArt
    {
        CSprite* quitPanel;
        CSprite* newPanel;
        CSprite* hiddenPanel;
        CSpriteArray* twoButtons;
        CSpriteArray* oneButton;
    };

    CGameFlow(CScreen* screen, CFix originX, CFix originY);
    ~CGameFlow() override;

    void OnDialogAnswer(CScene* dialog, int answer) override;
    void OnChildClosed(CScene* child, int result) override;
    int IsGameRunning() override;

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

    CActorSprite* pasAbout;
    CActorSprite* pasInitEditBoxBkgnd;
    CEditBox* pInitials;

    // Dialogs: the screen deletes them.
    CSceneDialog* pSceneResetConfirm;
    CSceneDialog* pSceneQuitConfirm;
    CSceneDialog* pSceneHiddenPicture;

protected:
    // The game's own child scenes, made when its fade-out is over.
    virtual CScene* CreateOptionsScene() = 0;
    virtual CScene* CreateStatsScene() = 0;
    virtual CScene* CreateHelpScene() = 0;
    // The game's intro is over: the base has resumed the scene, hidden the
    // about picture and opened the initials entry; the game shows its own.
    virtual void OnIntroEnded() {}
    // Stops what the dice are playing while a dialog or child scene opens.
    virtual void StopDieSounds() {}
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
    // Loads and starts the game's music from an entry of the asset file.
    void StartMusic(int entry);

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

    // The initials entry: made read-only and hidden, opened by the intro's
    // end, saved and closed by the first move.
    CEditBox* MakeInitialsBox(int x, int y, int depth, CFont* font, unsigned colour);
    int HandleInitialsKey(int key);
    void SaveInitials();
    void CloseInitials();

    // Shows a hint picture, blinking it when ShowHints asks for it.
    void ShowHint(CActorSprite* hint, int blinkTimes);
    void BlinkHintOnError(CActorSprite* hint);

    DialogArt dialogArt;

private:
    void RequestChildScene(int* flag);
    void OpenChildScene(CScene* child);
};
