#pragma once

#include "CActorAnim.h"
#include "CSceneAssets.h"
#include "SnarlRules.h"

#include <vector>

class BSound;
class CSpriteArray;

// A die of the ring game, on the play board or the target board. It shows
// one of the 30 ring codes, knows its home cell on the play board, hands
// its presses and releases to the game's ring, and cycles colours while a
// solved level is shown when its celebration flag is set.
class ADiceSnarl : public CActorAnim
{
public:
    enum
    {
        Colours = 5,
        SoundCount = 3
    };
    // The rows of the dice's asset table.
    enum AssetRow
    {
        RowSounds,
        RowFaces,
        RowMarker
    };

    ADiceSnarl(CScene* scene, CFix x, CFix y, CFix z, char code);

    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;
    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;

    void InitDefaults();
    // A code outside the table keeps the colour (see SnarlRules::SetCode).
    void SetCode(char code);
    // The code of the colour and face shown.
    char GetCode() const { return SnarlRules::GetCode(look); }
    const DieLook& GetLook() const { return look; }
    // Home is where the die stands now (scene coordinates).
    void SetHome();
    void ReturnHome();
    CFix GetHomeX() const { return homeX; }
    CFix GetHomeY() const { return homeY; }
    void SetFace(int face);
    void NextCelebrationColour();

    static const std::vector<CSceneAssets::Item>& AssetRows();
    static void PlayRotateSound();

    int bCelebrate;
    int cycleCountdown;
    int cyclePeriod;
    CFix homeX;
    CFix homeY;

    // Shared by all dice, read by the game; the faces and sounds are kept
    // in the pointers below as well.
    static CSceneAssets assets;
    static CSpriteArray* faceSets[Colours];
    static BSound* sounds[SoundCount];

private:
    void ShowLook();

    DieLook look;
};
