#pragma once

// Crevasse entered from the menu of the whole program in the test process.
#include "Crevasse/ADiceCrevasse.h"
#include "Crevasse/AGameCrevasse.h"
#include "Crevasse/AStatusCrevasse.h"
#include "Crevasse/CrevasseRules.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CScore.h"
#include "Random.h"
#include "support/program/ProgramFixture.h"

#include <map>
#include <utility>

namespace crevassetest
{
// (height, column) -> (colour, face).
using Layout = std::map<std::pair<int, int>, CrevasseRules::Cell>;

class CrevasseGame : public programtest::ProgramFixture
{
protected:
    CrevasseGame() : ProgramFixture("Crevasse") {}

    // Starts the program and enters Crevasse from the menu by key D.
    void StartProgram();
    AGameCrevasse* Game() const;
    AStatusCrevasse* Panel() const { return Game()->GetStatus(); }
    // Past the fade-in and the intro: Go and the initials box are there.
    void WaitForIntro();
    // Types the initials over the box's text, then Go.
    void TypeInitialsAndGo(const char* initials);
    // Until no die travels and the opening has dropped.
    void WaitForRest();

    ADiceCrevasse* DieOf(CrevasseRules::Cell pair) const;
    // Centres in client pixels.
    int CentreX(const CActor* actor) const;
    int CentreY(const CActor* actor) const;
    void ClickDie(const ADiceCrevasse* die);
    void ClickColumn(int column);
    // Clicks the die, then its column by key ('L'-'P') or by button, and
    // waits until it has landed.
    void Drop(CrevasseRules::Cell pair, int column, bool byKey);

    // A full board without a clash whose bottom cell of `column` holds
    // `pair`: a fixed one with its colours and faces renamed.
    static Layout FullLayoutWith(int column, CrevasseRules::Cell pair);
    // The cells of the layout bottom row first, skipping `except`.
    void PlayLayout(const Layout& layout, std::pair<int, int> except, int lastByRightClick);
};

// A game begun, with the questions the tests ask of it.
class CrevassePlay : public CrevasseGame
{
protected:
    // Seeded, entered, the initials typed, Go, and the opening landed.
    void Begin(unsigned seed, const char* initials = "ABC")
    {
        SeedRandom(seed);
        StartProgram();
        WaitForIntro();
        TypeInitialsAndGo(initials);
        WaitForRest();
    }
    long Stat(const char* name) { return ReadDword(name); }
    // Where the opening die stands: its column and look.
    int OpeningColumn() const
    {
        for (int k = 0; k < 5; ++k)
            if (Panel()->GetDie(0, k))
                return k;
        return -1;
    }
    CrevasseRules::Cell OpeningPair() const { return Panel()->GetDie(0, OpeningColumn())->GetCell(); }
    int CountersTotal(CScore* const* counters, int n) const
    {
        int total = 0;
        for (int i = 0; i < n; ++i)
            total += counters[i]->GetValue();
        return total;
    }
    // A reserve die sharing the colour of `pair` and nothing else.
    ADiceCrevasse* SameColourAs(CrevasseRules::Cell pair) const
    {
        for (ADiceCrevasse* die : Game()->pDice)
            if (die->bInReserve && die->GetColour() == pair.colour && die->GetDieFace() != pair.face)
                return die;
        return nullptr;
    }
    void ClickUndo(int which)
    {
        const CActorButton* undo = Game()->pUndoButton[which];
        Click(CentreX(undo), CentreY(undo));
    }
    bool CursorOn(const CActorSprite* cursor, const ADiceCrevasse* die) const
    {
        return cursor && !cursor->IsHidden() && cursor->GetX() == die->GetX() && cursor->GetY() == die->GetY();
    }
};
} // namespace crevassetest
