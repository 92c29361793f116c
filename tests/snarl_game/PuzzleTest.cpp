// The puzzle file through the program's open dialog: a good puzzle takes
// level 0's place and is not recorded as the data file's level; a refused
// file says so and leaves level 0; 'L' waits for Start and a free hand.
#include "SnarlFixture.h"

#include "Snarl/SnarlRules.h"

#include "CActorSprite.h"
#include "CEditBox.h"
#include "MOpenDialog.h"

#include <cstring>
#include <fstream>

using namespace snarltest;

namespace
{
std::string chosenPath;
int dialogCalls = 0;

// The open dialog as the player answers it: the chosen file, or cancel.
BOOL ChooseFile(OPENFILENAMEA* record)
{
    ++dialogCalls;
    if (chosenPath.empty())
        return FALSE;
    std::strncpy(record->lpstrFile, chosenPath.c_str(), record->nMaxFile - 1);
    record->nFileOffset = static_cast<WORD>(chosenPath.find_last_of('\\') + 1);
    return TRUE;
}

class SnarlPuzzle : public SnarlGame
{
protected:
    void SetUp() override
    {
        SnarlGame::SetUp();
        MOpenDialog::SetDialogFunction(&ChooseFile);
        chosenPath.clear();
        dialogCalls = 0;
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        folder = dir;
    }
    void TearDown() override
    {
        MOpenDialog::SetDialogFunction(nullptr);
        for (const std::string& file : written)
            DeleteFileA(file.c_str());
        SnarlShared::bPlayerReady = 0;
        SnarlGame::TearDown();
    }
    // A file of the bytes in %TEMP%; the dialog will choose it.
    void Choose(const std::string& name, const std::string& bytes)
    {
        chosenPath = folder + name;
        std::ofstream out(chosenPath, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        written.push_back(chosenPath);
    }
    // A puzzle on the data file's geometry: level 0's target with ring 1
    // turned clockwise once.
    std::string Puzzle(std::string* start)
    {
        const ALevelSnarl& l = Game()->rgLevel[0];
        std::string target = l.targetBoard;
        *start = target;
        SnarlRules::RotateRing(&(*start)[0], 1, SnarlRules::StepCounterClockwise);
        std::string text;
        for (const std::string& line :
             {std::string("# a puzzle"), std::string("0"), std::string("0"), std::string("0"), std::string("0"),
              std::string("Puzzle"), std::string("One turn"), std::string("0"), std::string("0"),
              std::to_string(l.dieWidth), std::to_string(l.dieHeight), std::string("5"), std::string("5"),
              std::to_string(l.targetY0), std::to_string(l.targetX0), std::to_string(l.playY0),
              std::to_string(l.playX0), std::string("0"), std::string("0"), std::to_string(l.rowPitch),
              std::to_string(l.colPitch), std::string("0"), std::string("0"), target, *start, std::string("end")})
            text += line + "\r\n";
        return text;
    }

    std::string folder;
    std::vector<std::string> written;
};

TEST_F(SnarlPuzzle, LDoesNothingWithoutTheOption)
{
    StartProgram();
    WaitForIntro();
    Key('L');
    EXPECT_EQ(0, dialogCalls) << "File1LoadEnabled is 0";
    EXPECT_EQ(nullptr, Game()->pSceneQuitConfirm);
}

TEST_F(SnarlPuzzle, LWaitsForStartAndAFreeHand)
{
    WriteDword("File1LoadEnabled", 1);
    StartProgram();
    WaitForIntro();
    AGameSnarl* game = Game();
    for (int i = 0; i < 8; ++i)
        Key(VK_BACK);
    // Typed into the initials box, 'L' is a letter of the initials.
    Key('L');
    EXPECT_EQ(0, dialogCalls);
    EXPECT_STREQ("L", game->pInitials->GetText());
    Key(VK_RETURN);
    ASSERT_TRUE(SnarlShared::bPlayerReady) << "Start still works";

    HWND window = Screen()->GetHandle();
    Screen()->SetCursorPosition(DieX(0), DieY(0));
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(DieX(0), DieY(0)));
    Frame(4);
    ASSERT_TRUE(game->IsRingHeld());
    Key('L');
    EXPECT_EQ(0, dialogCalls) << "not with a ring in hand";
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(DieX(0), DieY(0)));
    Frame(4);
    Key('L');
    EXPECT_EQ(1, dialogCalls);
    EXPECT_EQ(0, game->GetLevel());
}

TEST_F(SnarlPuzzle, APuzzleTakesLevelZerosPlaceAndIsNotRecordedAsIt)
{
    WriteDword("File1LoadEnabled", 1);
    Begin("ABC");
    AGameSnarl* game = Game();
    Key(VK_F3);
    std::string start;
    Choose("kqgood.puz", Puzzle(&start));
    Key('L');
    ASSERT_EQ(1, dialogCalls);
    EXPECT_EQ(0, game->GetLevel());
    EXPECT_STREQ("Puzzle", game->rgLevel[0].title);
    EXPECT_EQ(start, PlayCodes());
    TurnRing(1, 1);
    ASSERT_TRUE(game->gameOver) << "one clockwise step of ring 1 solves it";
    EXPECT_EQ(1, ReadDword("ABCLevelsFinishedA"));
    EXPECT_EQ(-2, ReadDword("ABCLA0")) << "the data file's level 0 is not solved by it";
    EXPECT_EQ(-2, ReadDword("BestScoreA"));
    EXPECT_EQ(0, game->GetStatus()->GetScore());
    EXPECT_TRUE(game->GetStatus()->pasSolved->IsHidden());
    // The levels after it still come from the data file.
    Key(VK_F3);
    EXPECT_EQ(1, game->GetLevel());
    EXPECT_STRNE("Puzzle", game->rgLevel[1].title);
}

TEST_F(SnarlPuzzle, RefusedFilesSaySoAndLeaveLevelZero)
{
    WriteDword("File1LoadEnabled", 1);
    Begin("ABC");
    AGameSnarl* game = Game();
    const ALevelSnarl kept = game->rgLevel[0];
    std::string start;
    const std::string good = Puzzle(&start);
    std::string noise(3000, '\0');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919u + 13u) % 251u);
    struct
    {
        const char* what;
        std::string bytes;
    } files[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"1 MB", good + std::string(1024 * 1024, '#')},
        {"random bytes", noise},
        {"empty", ""},
    };
    for (const auto& f : files)
    {
        SCOPED_TRACE(f.what);
        Key(VK_F3);
        Choose("kqbad.puz", f.bytes);
        Key('L');
        EXPECT_EQ(0, game->GetLevel()) << "level 0 starts again";
        EXPECT_NE(std::string::npos, LastMessageBox().find("no puzzle")) << LastMessageBox();
        EXPECT_EQ(0, std::memcmp(&kept, &game->rgLevel[0], sizeof kept));
        EXPECT_FALSE(game->IsPuzzleLevel(0));
    }
    // A file that is not there, and one without the extension.
    Key(VK_F3);
    chosenPath = folder + "kqmissing.puz";
    Key('L');
    EXPECT_EQ(0, game->GetLevel());
    EXPECT_EQ(0, std::memcmp(&kept, &game->rgLevel[0], sizeof kept));
    Choose("kqgood.txt", good);
    Key('L');
    EXPECT_EQ(0, std::memcmp(&kept, &game->rgLevel[0], sizeof kept));
    // The data file's level 0 still plays and records as itself.
    Solve(0);
    EXPECT_EQ(1, ReadDword("ABCLA0"));
}
} // namespace
