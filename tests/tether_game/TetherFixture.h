#pragma once

// Tether, the chain variant of game 6, entered from the menu of the whole
// program in the test process.
#include "BSound.h"
#include "Tether/ADiceTether.h"
#include "Tether/AGameTether.h"
#include "Tether/AStatusTether.h"
#include "support/program/ProgramFixture.h"

#include <string>
#include <vector>

namespace tethertest
{
// Counts the plays of a sound it stands in for.
class CountingSound : public BSound
{
public:
    int IsPlaying() override { return 0; }
    int Play(int) override { return ++plays, 0; }
    int Stop() override { return 0; }
    int Pause() override { return 0; }
    int Resume() override { return 0; }
    int TogglePause() override { return 0; }
    int GetVolume() override { return 0; }
    int SetVolume(float) override { return 0; }
    int plays = 0;
};

class TetherGame : public programtest::ProgramFixture
{
protected:
    TetherGame() : ProgramFixture("Snarl") {}
    void TearDown() override;

    // Starts the program with the chain variant chosen and enters game 6
    // from the menu by key F.
    void StartProgram(int diceMoveMode = 0);
    AGameTether* Game() const;
    // Past the fade-in and the intro: Start and the initials box are there.
    void WaitForStart();
    // Types the initials over the box's text and presses Start.
    void EnterPlayer(const char* initials = "ABC");
    // Frames until no die of the chain glides.
    void WaitForRest();
    // A move key pressed and released, then the chain at rest.
    void Move(int vk);
    // The kept answer of a level: L U R D moves and S lead switches.
    static std::vector<std::string> Answer(int level);
    void Play(const std::vector<std::string>& words);
    // The key of an answer's word: an arrow, or Insert for a lead switch.
    static int KeyOfWord(const std::string& word);
    // The model's cells from end A, "rc rc ...".
    std::string ChainCells() const;
    // Every chain die and its link piece stand on their node's cell, the
    // piece showing the node's frame; the first fault, or "".
    std::string DiceOffTheirCells() const;
    // The key that moves the lead onto its neighbour's cell.
    int KeyTowardFollower() const;
    // Stands in for the sound of a slot (a die's, the panel's) until the test ends.
    CountingSound* CountSound(BSound** slot);
    CountingSound* CountDieSound(int which) { return CountSound(&ADiceTether::sounds[which]); }

private:
    std::vector<std::pair<BSound**, BSound*>> replaced;
    std::vector<CountingSound*> fakes;
};
} // namespace tethertest
