// The chain game's rules: codes, linking a target board, placing the start,
// link frames, the lead, the move tests and the move, the solved test.
#include "Tether/TetherRules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace TetherRules;

namespace
{
// Board rows as a level record holds them: 12 characters, '0' where unset.
struct Board
{
    // RowChars counts the terminating zero, which leaves 12 characters for six cells of two.
    char row[MaxRows][RowChars];
    Board(std::initializer_list<const char*> rows)
    {
        for (auto& r : row)
        {
            std::memset(r, '0', RowChars - 1);
            r[RowChars - 1] = 0;
        }
        int i = 0;
        // Copied without its terminating zero, so the filling behind it stays: "A1B8C9" becomes
        // "A1B8C9000000". Neither the number of rows nor their length is checked, so both must fit
        // the array.
        for (const char* r : rows)
            std::memcpy(row[i++], r, std::strlen(r));
    }
};

// The Part's kind of target: a 2 x 3 window, end A at (0, 0), the chain
// running right, down and back left to end B at (1, 0).
const Board kTarget = {"A1B8C9", "F1E8D6"};

// The nodes' (row, column) from end A, as "rc rc ...".
std::string Cells(const Chain& chain)
{
    // Row and column are written without a separator, so the text is clear only below 10: row 2,
    // column 3 is "23".
    std::string out;
    for (int n = chain.endA; n != NoNode; n = chain.node[n].next)
    {
        if (!out.empty())
            out += ' ';
        out += std::to_string(chain.node[n].row) + std::to_string(chain.node[n].col);
    }
    return out;
}

// One digit per node in chain order. A frame of -1 would show as '/', the character before '0',
// and so fail any comparison with digits.
std::string Frames(const Chain& chain)
{
    std::string out;
    for (int n = chain.endA; n != NoNode; n = chain.node[n].next)
        out += static_cast<char>('0' + LinkFrameOf(chain, n));
    return out;
}

// Links the target and places it, expecting both to succeed. The checks are EXPECT because gtest's
// ASSERT cannot be used in a function that returns a value. cols is handed to both calls, since a
// start row holds as many pairs as the window has columns.
Chain Placed(const Board& target, int rows, int cols, const Board& start, int playRows = 8, int playCols = 8)
{
    Chain chain;
    EXPECT_EQ(rows * cols, LinkChain(&chain, target.row, rows, cols));
    EXPECT_EQ(1, PlaceChain(&chain, start.row, cols, playRows, playCols));
    return chain;
}

TEST(TetherCodes, SetCodeTakesColourAndFaceFromTheTable)
{
    // The codes go through six faces for each colour. L is 11 places after A, so colour 11 / 6 = 1
    // and face 11 % 6 + 1 = 6; a follows X as number 24, giving colour 4 and face 1.
    struct
    {
        char code;
        DieLook before, after;
    } cases[] = {
        {'A', {4, 6}, {0, 1}}, {'F', {4, 1}, {0, 6}}, {'L', {0, 1}, {1, 6}}, {'M', {0, 1}, {2, 1}},
        {'X', {0, 1}, {3, 6}}, {'a', {0, 3}, {4, 1}}, {'f', {0, 3}, {4, 6}},
        // Outside the table: the colour stays, the face unless the frame is negative.
        {'0', {2, 4}, {2, 4}}, {'5', {1, 2}, {1, 1}}, {'.', {1, 2}, {1, 2}}, {'g', {1, 2}, {1, 3}}, {'Y', {3, 5}, {3, 1}},
    };
    for (const auto& c : cases)
    {
        DieLook look = c.before;
        SetCode(&look, c.code);
        EXPECT_EQ(c.after.colour, look.colour) << c.code;
        EXPECT_EQ(c.after.face, look.face) << c.code;
    }
    EXPECT_TRUE(IsChainCode('a'));
    EXPECT_FALSE(IsChainCode('0'));
    EXPECT_FALSE(IsChainCode('g'));
}

TEST(TetherLinks, LinkChainWalksFromTheFirstEndToTheOther)
{
    Chain chain;
    ASSERT_EQ(6, LinkChain(&chain, kTarget.row, 2, 3));
    EXPECT_EQ(NodeIndex(0, 0), chain.endA);
    EXPECT_EQ(NodeIndex(1, 0), chain.endB);
    // Link digits 0 to 3 name the one neighbour of an end, above, right, below or left; 4 to 9
    // join two sides. A's 1 leads right, B's 8 goes straight on, C's 9 turns down, D's 6 turns
    // left, and F's 1 ends the walk.
    const int order[] = {NodeIndex(0, 0), NodeIndex(0, 1), NodeIndex(0, 2),
                         NodeIndex(1, 2), NodeIndex(1, 1), NodeIndex(1, 0)};
    int n = chain.endA;
    for (int k = 0; k < 6; ++k)
    {
        ASSERT_EQ(order[k], n) << k;
        // The links back are checked along with those forward, as each end has to be walkable as
        // the lead.
        EXPECT_EQ(k == 0 ? NoNode : order[k - 1], chain.node[n].prev);
        n = chain.node[n].next;
    }
    EXPECT_EQ(NoNode, n);

    // The start cells, two hexadecimal digits per node in chain order.
    const Board start = {"000102", "121110"};
    ASSERT_EQ(1, PlaceChain(&chain, start.row, 3, 8, 8));
    EXPECT_EQ("00 01 02 12 11 10", Cells(chain));
    // In the target's shape the frames are the target's link characters.
    EXPECT_EQ("189681", Frames(chain));
}

TEST(TetherLinks, FramesFollowTheNeighboursSides)
{
    // A column chain lying as an L on the grid: down, down, right.
    const Board target = {"G2", "H5", "I5", "J0"};
    const Board start = {"00", "10", "20", "21"};
    Chain chain = Placed(target, 4, 1, start);
    // Frames come from where the nodes lie, not from the target's digits: the straight column 2 5
    // 5 0 laid as an L shows 2 5 4 3.
    EXPECT_EQ(std::string(1, '0' + LinkBelow) + char('0' + LinkAboveBelow) + char('0' + LinkAboveRight) +
                  char('0' + LinkLeft),
              Frames(chain));
    EXPECT_EQ(LinkLeftBelow, LinkFrameOfSides(SideBelow, SideLeft));
    EXPECT_EQ(LinkLeftBelow, LinkFrameOfSides(SideLeft, SideBelow));
    EXPECT_EQ(LinkRightBelow, LinkFrameOfSides(SideRight, SideBelow));
    EXPECT_EQ(LinkAboveLeft, LinkFrameOfSides(SideAbove, SideLeft));
    EXPECT_EQ(LinkLeftRight, LinkFrameOfSides(SideRight, SideLeft));
    // Two neighbours cannot share a side, so the same side twice has no frame.
    EXPECT_EQ(-1, LinkFrameOfSides(SideLeft, SideLeft));
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_EQ(c - '0', LinkFrameOfCharacter(c));
    EXPECT_EQ(-1, LinkFrameOfCharacter('a'));
}

TEST(TetherLinks, MalformedTargetsLinkNothing)
{
    // In "A1B1" the second cell points right, out of the window, instead of back at A. In "A1B5C3"
    // the walk enters B from the left, but 5 joins above and below. In "a cell off the chain" the
    // walk ends at B after two of six cells.
    struct
    {
        const char* what;
        Board board;
        int rows, cols;
    } cases[] = {
        {"no end", {"A8B8"}, 1, 2},
        {"a link that is no digit", {"A1Bx"}, 1, 2},
        {"a walk out of the window", {"A1B8"}, 1, 2},
        {"an end pointing away from its neighbour", {"A1B1"}, 1, 2},
        {"an end pointing out", {"A2", "B2"}, 2, 1},
        {"a body not joined on the side it is entered", {"A1B5C3"}, 1, 3},
        {"a loop back to a visited cell", {"A1B9C0", "D4E6F3"}, 2, 3},
        {"a cell off the chain", {"A1B3C2", "D0E3F3"}, 2, 3},
        {"a single cell", {"A1"}, 1, 1},
        {"a window past six rows", {"A2"}, 7, 1},
        {"no rows", {"A1B3"}, 0, 2},
        {"a window past six columns", {"A1B3"}, 1, 7},
    };
    for (const auto& c : cases)
    {
        Chain chain;
        // A failed link also has to leave an empty chain, with no count and no ends, and not the
        // part walked before the fault.
        EXPECT_EQ(0, LinkChain(&chain, c.board.row, c.rows, c.cols)) << c.what;
        EXPECT_EQ(0, chain.count) << c.what;
        EXPECT_EQ(NoNode, chain.endA) << c.what;
        EXPECT_EQ(NoNode, chain.endB) << c.what;
    }
    // Two cells that point at each other are the smallest chain.
    Chain chain;
    EXPECT_EQ(2, LinkChain(&chain, Board({"A1B3"}).row, 1, 2));
}

TEST(TetherLinks, StartsMustBeDistinctNeighbouringCellsInTheGrid)
{
    Chain chain;
    ASSERT_EQ(6, LinkChain(&chain, kTarget.row, 2, 3));
    // The second case fills its grid to the edge: BC is row 11, column 12, the last cell of 12 x
    // 13. In the repeated case the last pair, 01, is also the second. On the diagonal, 01 is
    // followed by 12, which shares only a corner with it.
    struct
    {
        const char* what;
        Board start;
        int playRows, playCols, ok;
    } cases[] = {
        {"a path", {"000102", "121110"}, 3, 3, 1},
        {"hexadecimal cells", {"AAABAC", "BCBBBA"}, 12, 13, 1},
        {"lower-case digits", {"aaabac", "bcbbba"}, 12, 13, 1},
        {"a repeated cell", {"000102", "121101"}, 3, 3, 0},
        {"a row past the grid", {"000102", "121110"}, 1, 3, 0},
        {"a column past the grid", {"000102", "121110"}, 3, 2, 0},
        {"neighbours apart", {"000103", "131211"}, 4, 4, 0},
        {"neighbours on a diagonal", {"000112", "222120"}, 4, 4, 0},
        {"a cell that is no digit pair", {"00010x", "121110"}, 3, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ok, PlaceChain(&chain, c.start.row, 3, c.playRows, c.playCols)) << c.what;
}

// A 5-node chain in a row, lying on play row 2, columns 1..5 (end A at column 1).
Chain Row5()
{
    // Columns 0 and 6 stay empty on the default 8 x 8 grid, so either end has room to move
    // straight on.
    return Placed({"A1B8C8D8E3"}, 1, 5, {"2122232425"});
}

// leadIsA picks the end that moves, but cells are listed from end A in both cases, so a move led
// by end B shows its new cell last.
struct MoveCase
{
    const char* what;
    int leadIsA;
    int key;
    int moved;
    const char* cells; // after the move, from end A
};

TEST(TetherMoves, TheMoveTests)
{
    // The lead takes the new cell and each follower the cell of the node ahead of it. Up from end
    // A, 21 goes to 11, 22 to 21 and so on, and the tail's old cell 25 falls empty. Refused moves
    // leave the list as it was.
    const MoveCase cases[] = {
        {"left from end A", 1, KeyLeft, 1, "20 21 22 23 24"},
        {"numpad 4 is left", 1, KeyPad4, 1, "20 21 22 23 24"},
        {"up from end A", 1, KeyUp, 1, "11 21 22 23 24"},
        {"numpad 8 is up", 1, KeyPad8, 1, "11 21 22 23 24"},
        {"down from end A", 1, KeyDown, 1, "31 21 22 23 24"},
        {"numpad 2 is down", 1, KeyPad2, 1, "31 21 22 23 24"},
        {"back into the node behind the lead", 1, KeyRight, 0, "21 22 23 24 25"},
        {"right from end B", 0, KeyRight, 1, "22 23 24 25 26"},
        {"numpad 6 is right", 0, KeyPad6, 1, "22 23 24 25 26"},
        {"end B back into its neighbour", 0, KeyLeft, 0, "21 22 23 24 25"},
        {"not a movement key", 1, 65, 0, "21 22 23 24 25"},
    };
    for (const MoveCase& c : cases)
    {
        Chain chain = Row5();
        chain.leadIsA = c.leadIsA;
        EXPECT_EQ(c.moved, MoveChain(&chain, c.key, 8, 8)) << c.what;
        EXPECT_EQ(c.cells, Cells(chain)) << c.what;
    }
}

TEST(TetherMoves, TheGridEdgeIsThePlayGridsNotTheWindows)
{
    Chain chain = Placed({"A1B3"}, 1, 2, {"0001"});
    EXPECT_EQ(0, MoveChain(&chain, KeyLeft, 3, 3));
    EXPECT_EQ(0, MoveChain(&chain, KeyUp, 3, 3));
    EXPECT_EQ("00 01", Cells(chain));
    // The same two nodes now lie in the bottom right corner, with end B leading from (2, 2). Right
    // and down leave the 3 x 3 grid; up is allowed, although the target window is one row high.
    chain = Placed({"A1B3"}, 1, 2, {"2122"});
    chain.leadIsA = 0;
    EXPECT_EQ(0, MoveChain(&chain, KeyRight, 3, 3));
    EXPECT_EQ(0, MoveChain(&chain, KeyDown, 3, 3));
    EXPECT_EQ(1, MoveChain(&chain, KeyUp, 3, 3));
    EXPECT_EQ("22 12", Cells(chain));
}

TEST(TetherMoves, TheTailsCellIsFreeAsTheTailLeavesIt)
{
    // A 4-node ring-shaped chain: end A at (0, 0), end B at (1, 0) below it.
    Chain chain = Placed({"A1B9", "D1C6"}, 2, 2, {"0001", "1110"});
    EXPECT_TRUE(IsCellFree(chain, KeyDown));
    // The lead goes to (1, 0), the two body nodes follow it round, and end B gives up that cell
    // for (1, 1), so no two nodes end on the same cell.
    EXPECT_EQ(1, MoveChain(&chain, KeyDown, 4, 4));
    EXPECT_EQ("10 00 01 11", Cells(chain));
    // The node right behind the lead is never free.
    EXPECT_FALSE(IsCellFree(chain, KeyUp));
    EXPECT_EQ(0, MoveChain(&chain, KeyUp, 4, 4));
    // Nor is a body node further on.
    Chain bent = Placed({"A1B8C8D8E3"}, 1, 5, {"1112222131"});
    // Below the lead at (1, 1) lies (2, 1), the fourth node. The tail is the fifth, at (3, 1), so
    // the exception for the tail does not apply.
    EXPECT_FALSE(IsCellFree(bent, KeyDown));
    EXPECT_TRUE(IsCellFree(bent, KeyLeft));
}

TEST(TetherMoves, ATwoNodeChainMayTurnIntoItsTail)
{
    Chain chain = Placed({"A1B3"}, 1, 2, {"1112"});
    // The tail is the node behind the lead and the trailing end at once.
    EXPECT_TRUE(IsCellFree(chain, KeyRight));
    EXPECT_EQ(1, MoveChain(&chain, KeyRight, 4, 4));
    // The two nodes change places, which also turns their frames round: end A now has its
    // neighbour on the left.
    EXPECT_EQ("12 11", Cells(chain));
    EXPECT_EQ(std::string(1, '0' + LinkLeft) + char('0' + LinkRight), Frames(chain));
}

TEST(TetherMoves, AMoveAndTheOtherEndsMoveBackRestoreTheChain)
{
    const int keys[] = {KeyUp, KeyLeft, KeyDown, KeyDown, KeyRight};
    Chain chain = Placed(kTarget, 2, 3, {"222324", "343332"});
    for (int key : keys)
    {
        SCOPED_TRACE(key);
        const Chain before = chain;
        // The tail's cell is noted before the move, because the move gives it up and the way back
        // is worked out from it.
        const int tail = TrailingNode(chain);
        const int tailRow = chain.node[tail].row;
        const int tailCol = chain.node[tail].col;
        ASSERT_EQ(1, MoveChain(&chain, key, 8, 8));
        // The old tail's neighbour now holds the tail; stepping the tail back
        // into its old cell is the move back.
        SwitchLead(&chain);
        // For the first key the tail leaves (3, 2) for (3, 3). The differences are then 0 and -1,
        // which makes left the move back.
        const int dRow = tailRow - chain.node[tail].row;
        const int dCol = tailCol - chain.node[tail].col;
        const int back = dRow < 0 ? KeyUp : dRow > 0 ? KeyDown : dCol < 0 ? KeyLeft : KeyRight;
        ASSERT_EQ(1, MoveChain(&chain, back, 8, 8));
        EXPECT_EQ(Cells(before), Cells(chain));
        // The lead returns to end A and the move is made again, so the next key starts from the
        // advanced chain and not from the restored one.
        SwitchLead(&chain);
        ASSERT_EQ(1, MoveChain(&chain, key, 8, 8));
    }
}

TEST(TetherLead, InsertAndClicksChooseTheLead)
{
    Chain chain = Row5();
    EXPECT_EQ(chain.endA, LeadNode(chain));
    SwitchLead(&chain);
    EXPECT_EQ(chain.endB, LeadNode(chain));
    EXPECT_EQ(chain.endA, TrailingNode(chain));
    SelectLead(&chain, chain.node[chain.endA].next); // a body die changes nothing
    EXPECT_EQ(chain.endB, LeadNode(chain));
    SelectLead(&chain, chain.endA);
    EXPECT_EQ(chain.endA, LeadNode(chain));
    // End B is made the lead first, so that SelectStartLead has something to change.
    SelectLead(&chain, chain.endB);
    SelectStartLead(&chain);
    EXPECT_EQ(chain.endA, LeadNode(chain));
}

TEST(TetherSolved, TheChainMustLieOnTheTargetsPlaceWithItsDice)
{
    const Board row = {"A1B8C3"};
    // The test compares dice by place, not by node. Reversed, C lies where A belongs: C3 has A's
    // colour but face 3, and G3 has its face but another colour. With A at both ends the reversed
    // chain shows the same dice and counts as solved.
    struct
    {
        const char* what;
        Board target;
        Board start;
        int rowOffset, colOffset, solved;
    } cases[] = {
        {"on target", row, {"232425"}, 2, 3, 1},
        {"one cell off", row, {"242526"}, 2, 3, 0},
        {"one row off", row, {"333435"}, 2, 3, 0},
        {"reversed: a face off", row, {"252423"}, 2, 3, 0},
        {"reversed: a colour off", {"A1B8G3"}, {"252423"}, 2, 3, 0},
        {"reversed onto equal dice", {"A1B8A3"}, {"252423"}, 2, 3, 1},
        {"bent out of the window", row, {"232434"}, 2, 3, 0},
    };
    for (const auto& c : cases)
    {
        Chain chain = Placed(c.target, 1, 3, c.start);
        EXPECT_EQ(c.solved, IsChainOnTarget(chain, c.target.row, 1, 3, c.rowOffset, c.colOffset)) << c.what;
    }
    Chain none;
    // A lone A8 has no end to start from, so linking fails and leaves the empty chain this check
    // needs.
    LinkChain(&none, Board({"A8"}).row, 1, 1);
    EXPECT_EQ(0, IsChainOnTarget(none, row.row, 1, 3, 0, 0)) << "no chain is never solved";
}
} // namespace
