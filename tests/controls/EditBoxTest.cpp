/*
 * Checks the edit box: typing, cursor movement, length limits, read-only mode and the blinking
 * caret. Keys go straight to HandleKey instead of through the scene, so only the box's own
 * handling is tested. The text, the cursor and a separate caret label have to stay in step, and
 * the caret also follows the box's visibility and read-only state.
 */
#include "ControlsFixture.h"

#include "CEditBox.h"

#include <cstring>

namespace
{
using controlstest::ControlsTest;

class EditBoxTest : public ControlsTest
{
protected:
    // An edit box whose caption has room for `room` characters.
    CEditBox* Box(int room = 8, const char* start = "")
    {
        scene = NewScene();
        // The buffer starts zeroed and its last byte is never written, so the text stays
        // terminated even if `start` is cut.
        std::strncpy(buffer, start, sizeof buffer - 1);
        CLabelText text = Caption(buffer, room);
        text.alignX = 2;
        CLabelStyle style = Style(CLabelStyle::KindLabel, 0);
        return new CEditBox(scene, CFix(200), CFix(300), CFix(100), &text, &style);
    }
    // Ignores HandleKey's result, so it can also send keys that are expected to be refused.
    static void Keys(CEditBox* box, const char* keys)
    {
        for (const char* k = keys; *k; ++k)
            box->HandleKey(*k);
    }

    char buffer[32] = {};
    CScene* scene = nullptr;
};

// These are Windows virtual-key codes, in which letters have their capital's code. A lower-case
// 'a', 97, is therefore numpad 1 and not a letter.
const int Backspace = 8, Home = 36, End = 35, Left = 37, Right = 39, Delete = 46, Num4 = 100, Num6 = 102;

// `typed` is entered first and leaves the cursor at its end; `keys` follow from there.
struct KeyCase
{
    const char* name;
    const char* typed;
    std::vector<int> keys;
    const char* text;
    int cursor;
};

class EditBoxKeyTest : public EditBoxTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(EditBoxKeyTest, KeysEditTheText)
{
    const KeyCase& c = GetParam();
    CEditBox* box = Box();
    // A new box allows a single character, so the limit is raised before typing.
    box->SetMaxLength(8);
    Keys(box, c.typed);
    for (int key : c.keys)
        EXPECT_EQ(box->HandleKey(key), 1);
    EXPECT_STREQ(box->GetText(), c.text);
    EXPECT_EQ(box->GetCursor(), c.cursor);
}

// In the numpad case the cursor goes 3, 2, 1, then 2, and Delete removes the C behind it. In the
// last cursor case three Lefts stop at 0 and four Rights stop at 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditBoxKeyTest,
    ::testing::Values(KeyCase{"Letters", "ABC", {}, "ABC", 3},
                      KeyCase{"BackspaceDeletesBeforeTheCursor", "ABC", {Backspace}, "AB", 2},
                      KeyCase{"BackspaceAtTheStartDoesNothing", "ABC", {Home, Backspace}, "ABC", 0},
                      KeyCase{"HomeThenDeleteRemovesTheFirstLetter", "ABC", {Home, Delete}, "BC", 0},
                      KeyCase{"DeleteAtTheEndDeletesNothing", "ABC", {End, Delete, Delete}, "ABC", 3},
                      KeyCase{"LettersGoInAtTheCursor", "AC", {Left, 'B'}, "ABC", 2},
                      KeyCase{"NumpadMovesLikeTheArrows", "ABC", {Num4, Num4, Num6, Delete}, "AB", 2},
                      KeyCase{"CursorStaysInsideTheText", "AB", {Left, Left, Left, Right, Right, Right, Right}, "AB", 2},
                      KeyCase{"OtherKeysDoNothing", "AB", {'1', 'a', 13}, "AB", 2}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(EditBoxTest, MaximumLengthLimitsTheText)
{
    CEditBox* box = Box();
    EXPECT_EQ(box->maxLength, 1);
    box->SetMaxLength(3);
    Keys(box, "ABCD");
    EXPECT_STREQ(box->GetText(), "ABC");
    box->HandleKey(Home);
    // A full box refuses the letter even at the start; it does not push the last one out.
    box->HandleKey('Z');
    EXPECT_STREQ(box->GetText(), "ABC");
    // A smaller maximum cuts the text.
    box->SetMaxLength(2);
    EXPECT_STREQ(box->GetText(), "AB");
    EXPECT_LE(box->GetCursor(), 2);
}

TEST_F(EditBoxTest, MaximumLengthNeverPassesTheCaptionsRoom)
{
    CEditBox* box = Box(4);
    box->SetMaxLength(20);
    // The smaller limit wins: 20 is asked for, but the caption has room for 4.
    EXPECT_EQ(box->maxLength, 4);
    Keys(box, "ABCDEFGHIJ");
    EXPECT_STREQ(box->GetText(), "ABCD");
}

TEST_F(EditBoxTest, SetTextStripsLeadingZerosButKeepsOne)
{
    CEditBox* box = Box();
    const struct
    {
        const char* in;
        int strip;
        const char* out;
    } cases[] = {{"007", 1, "7"}, {"000", 1, "0"}, {"0", 1, "0"}, {"0700", 1, "700"}, {"007", 0, "007"}};
    // Only leading zeros go, so "0700" keeps its last two, and "000" keeps one. The maximum is
    // still the initial 1 here, so SetText is not held to it.
    for (const auto& c : cases)
    {
        box->SetText(c.in, c.strip);
        EXPECT_STREQ(box->GetText(), c.out) << c.in;
        EXPECT_EQ(box->GetCursor(), static_cast<int>(std::strlen(c.out)));
    }
}

TEST_F(EditBoxTest, ReadOnlyRefusesEditsAndHidesTheCaret)
{
    CEditBox* box = Box(8, "AB");
    box->SetMaxLength(8);
    box->SetReadOnly(1);
    EXPECT_TRUE(box->GetCaret()->IsHidden());
    Keys(box, "CD");
    box->HandleKey(Home);
    box->HandleKey(Delete);
    // Read-only stops text set by the program as well as typed keys.
    box->SetText("XY", 0);
    EXPECT_STREQ(box->GetText(), "AB");
    box->SetReadOnly(0);
    EXPECT_FALSE(box->GetCaret()->IsHidden());
    EXPECT_TRUE(box->GetCaret()->blinking);
    // A box that takes no keys leaves them to the scene.
    box->acceptsKeys = 0;
    // The result 0 marks the key as not used, whereas keys without effect in an accepting box
    // return 1.
    EXPECT_EQ(box->HandleKey('Q'), 0);
    EXPECT_STREQ(box->GetText(), "AB");
}

TEST_F(EditBoxTest, CaretIsAPinnedBlinkingLabelAboveTheBox)
{
    CEditBox* box = Box();
    CActorButton* caret = box->GetCaret();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(box->pinned);
    EXPECT_TRUE(caret->pinned);
    EXPECT_STREQ(caret->GetText(), "|");
    EXPECT_EQ(caret->label.colour, 0xFF00FFFFu);
    // The caret sits 3 pixels above the box's y, 300 - 3, and one step nearer in z, 100 - 1.
    EXPECT_EQ(caret->GetY(), CFix(297));
    EXPECT_EQ(caret->GetZ(), CFix(99));
    EXPECT_EQ(caret->GetX(), CFix(200));
    // Placed by the cursor: without a font the text measures nothing, so
    // 3 px left of the box.
    box->SetCursor(0);
    EXPECT_EQ(caret->GetX(), CFix(197));
    // Blinks 192 ticks shown, 192 hidden.
    EXPECT_FALSE(caret->IsHidden());
    // The caret changes on the 192nd tick, so 191 ticks still show it and one more hides it.
    caret->Tick(191);
    EXPECT_FALSE(caret->IsHidden());
    caret->Tick(1);
    EXPECT_TRUE(caret->IsHidden());
    caret->Tick(192);
    EXPECT_FALSE(caret->IsHidden());
    // Hiding the box hides the caret; showing it brings the caret back.
    box->Hide();
    EXPECT_TRUE(caret->IsHidden());
    box->ToggleVisible();
    EXPECT_FALSE(box->IsHidden());
    EXPECT_FALSE(caret->IsHidden());
}
} // namespace
