#pragma once

#include "CActorButton.h"
#include "NonesuchRules.h"

class ADiceNonesuch;
class BSound;
class CFileMM;
class CFont;
class CSpriteArray;

// One of Nonesuch's ten score cells: a line's score on a plate between two
// small factor dice, which count up to the line's distinct colours (left)
// and distinct faces (right); the number climbs with them. A row cell plays
// a finishing sound when both have stopped.
class AScoreCellNonesuch : public CActorButton
{
public:
    enum
    {
        SoundCount = 4
    };

    AScoreCellNonesuch(const CLabelText* caption, const CLabelStyle* style, CScene* scene, CFix x, CFix y, CFont* font,
                       int bRowCell);

    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;

    // 0 when n is the current factor (the die is only shown), else 1.
    int SetColourFactor(int n, int bSound);
    int SetFaceFactor(int n);
    void SetValue(int sum);
    // (face die frame + 1) x (colour die frame + 1) x sum.
    int GetValue() const;
    int IsCountDone() const;
    void Clear();
    // Shows a line the rules scored (colour sound for a row scoring).
    void ShowLine(const NonesuchRules::Line& line, int bSound);

    CLabelText caption;
    int bRowCell;
    int bSoundPlayed;
    int iSum;
    int iColourFactor;
    int iFaceFactor;
    char szValue[8];
    ADiceNonesuch* pColourDie;
    ADiceNonesuch* pFaceDie;

private:
    int CountFactor(ADiceNonesuch* die, int& factor, int n, int bSound);
    void ClearTo(int factor);
};
