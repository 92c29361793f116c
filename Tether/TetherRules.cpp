/*
 * Keeps the chain as a doubly linked list inside a fixed array. LinkChain must succeed first;
 * PlaceChain then gives the nodes their cells, and from there MoveChain shifts them and
 * IsChainOnTarget compares them with the target. A node's index never changes and serves as the
 * identity of its die, while row and col say where it lies now. Switching the lead flips only
 * leadIsA; the links stay put, and AwayFromLead and TowardLead translate the direction.
 */
#include "TetherRules.h"

#include <initializer_list>

namespace TetherRules
{
namespace
{
// Steps for sides 0 to 3 in clockwise order from above. This order puts opposite sides two apart,
// which Opposite relies on: side 3 gives (3 + 2) % 4 = 1.
const int kSideRow[4] = {-1, 0, 1, 0};
const int kSideCol[4] = {0, 1, 0, -1};

// The two sides of a link character ('0'-'3': one side, the other -1).
int CharacterSides(char c, int* a, int* b)
{
    // A second side of -1 marks an end of the chain, which WalkChain tests for. Character '7'
    // gives sides 1 and 2.
    static const int kSides[10][2] = {{0, -1}, {1, -1}, {2, -1}, {3, -1}, {0, 1},
                                      {0, 2},  {0, 3},  {1, 2},  {1, 3},  {2, 3}};
    if (c < '0' || c > '9')
        return 0;
    *a = kSides[c - '0'][0];
    *b = kSides[c - '0'][1];
    return 1;
}

int Opposite(int side)
{
    return (side + 2) % 4;
}

// The side of (row, col) on which (r, c) lies, -1 when it is not beside it.
int SideToward(int row, int col, int r, int c)
{
    // Only the four direct neighbours match; a diagonal cell or the cell itself gives -1.
    for (int s = 0; s < 4; ++s)
        if (row + kSideRow[s] == r && col + kSideCol[s] == c)
            return s;
    return -1;
}

void ClearChain(Chain* chain)
{
    for (Node& n : chain->node)
        n = Node{0, 0, NoNode, NoNode};
    chain->count = 0;
    chain->endA = NoNode;
    chain->endB = NoNode;
    chain->leadIsA = 1;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The neighbour of a node on the side away from the lead.
int AwayFromLead(const Chain& chain, int node)
{
    return chain.leadIsA ? chain.node[node].next : chain.node[node].prev;
}

int TowardLead(const Chain& chain, int node)
{
    return chain.leadIsA ? chain.node[node].prev : chain.node[node].next;
}
} // namespace

void SetCode(DieLook* look, char code)
{
    SnarlRules::ApplyDieCode(look, code, 'a');
}

int IsChainCode(char code)
{
    return (code >= 'A' && code <= 'X') || (code >= 'a' && code <= 'f') ? 1 : 0;
}

int LinkFrameOfCharacter(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

int LinkFrameOfSides(int a, int b)
{
    // Only b may be negative, so an end has to pass its single side as a.
    if (a < 0 || a > 3 || b > 3 || a == b)
        return -1;
    if (b < 0)
        return a;
    if (a > b)
    {
        const int t = a;
        a = b;
        b = t;
    }
    // The order of the sides doesn't matter: 3 and 0 give frame 6, just as 0 and 3 do.
    static const int kPair[4][4] = {{-1, 4, 5, 6}, {4, -1, 7, 8}, {5, 7, -1, 9}, {6, 8, 9, -1}};
    return kPair[a][b];
}

namespace
{
// The walk from end A; the node count, or 0 at the first fault.
int WalkChain(Chain* chain, const char board[MaxRows][RowChars], int rows, int cols, int first)
{
    int visited[MaxNodes] = {};
    int cur = first;
    int row = first / MaxCols;
    int col = first % MaxCols;
    // The caller passes only a cell holding '0' to '3', so the digit is itself the side to leave
    // by and a valid index into the step tables.
    int out = board[row][2 * col + 1] - '0';
    visited[cur] = 1;
    int count = 1;
    for (;;)
    {
        const int r = row + kSideRow[out];
        const int c = col + kSideCol[out];
        if (r < 0 || r >= rows || c < 0 || c >= cols)
            return 0;
        const int next = NodeIndex(r, c);
        int a, b;
        // Refusing visited cells also bounds the loop: each round marks a new node, and there are
        // at most 36.
        if (visited[next] || !CharacterSides(board[r][2 * c + 1], &a, &b))
            return 0;
        // Leaving by side 1 means entering the next cell by its side 3. If that cell holds '8',
        // sides 1 and 3, the side not entered by is 1 and the walk goes on to the right.
        const int from = Opposite(out);
        chain->node[cur].next = next;
        chain->node[next].prev = cur;
        visited[next] = 1;
        ++count;
        if (b < 0)
        {
            // An end closes the chain only when it points back.
            if (a != from)
                return 0;
            chain->endB = next;
            return count;
        }
        if (a != from && b != from)
            return 0;
        out = a == from ? b : a;
        cur = next;
        row = r;
        col = c;
    }
}
} // namespace

int LinkChain(Chain* chain, const char board[MaxRows][RowChars], int rows, int cols)
{
    if (!chain)
        return 0;
    ClearChain(chain);
    if (!board || rows < 1 || rows > MaxRows || cols < 1 || cols > MaxCols)
        return 0;

    int first = NoNode;
    for (int r = 0; r < rows && first == NoNode; ++r)
        for (int c = 0; c < cols && first == NoNode; ++c)
        {
            const char link = board[r][2 * c + 1];
            if (link >= '0' && link <= '3')
                first = NodeIndex(r, c);
        }
    if (first == NoNode)
        return 0;

    // The chain must run through every cell of the window.
    const int count = WalkChain(chain, board, rows, cols, first);
    // This also catches the 0 of a failed walk, since the window has at least one cell. The walk
    // writes links as it goes, so they must be cleared here.
    if (count != rows * cols)
    {
        ClearChain(chain);
        return 0;
    }
    chain->endA = first;
    chain->count = count;
    return count;
}

int PlaceChain(Chain* chain, const char start[MaxRows][RowChars], int cols, int playRows, int playCols)
{
    if (!chain || !start || chain->count == 0 || cols < 1 || cols > MaxCols)
        return 0;
    int taken[MaxPlaySize][MaxPlaySize] = {};
    int k = 0;
    int before = NoNode;
    for (int n = chain->endA; n != NoNode; n = chain->node[n].next, ++k)
    {
        // The start board is read as one run of pairs: with 5 columns, node number 7 on the walk
        // takes row 1, characters 4 and 5. So cols should be the width the chain was linked with.
        const char* pair = &start[k / cols][2 * (k % cols)];
        const int r = HexValue(pair[0]);
        const int c = HexValue(pair[1]);
        // A hexadecimal digit is at most 15, which keeps the index within taken. A refusal
        // part-way leaves the earlier nodes already placed, so after 0 the positions must not be
        // used.
        if (r < 0 || c < 0 || r >= playRows || c >= playCols || taken[r][c])
            return 0;
        if (before != NoNode && SideToward(chain->node[before].row, chain->node[before].col, r, c) < 0)
            return 0;
        taken[r][c] = 1;
        chain->node[n].row = r;
        chain->node[n].col = c;
        before = n;
    }
    return 1;
}

int LinkFrameOf(const Chain& chain, int node)
{
    if (node < 0 || node >= MaxNodes || chain.count == 0)
        return -1;
    const Node& n = chain.node[node];
    int sides[2] = {-1, -1};
    int found = 0;
    for (int other : {n.prev, n.next})
    {
        if (other == NoNode)
            continue;
        const int s = SideToward(n.row, n.col, chain.node[other].row, chain.node[other].col);
        if (s < 0)
            return -1;
        // Filled from the front, so end A, which has no prev, still puts its only side first and
        // leaves -1 second, as LinkFrameOfSides needs. Neighbours above and to the right give
        // frame 4.
        sides[found++] = s;
    }
    return found == 0 ? -1 : LinkFrameOfSides(sides[0], sides[1]);
}

void SelectStartLead(Chain* chain)
{
    if (chain)
        chain->leadIsA = 1;
}

void SwitchLead(Chain* chain)
{
    if (chain)
        chain->leadIsA = !chain->leadIsA;
}

void SelectLead(Chain* chain, int node)
{
    if (!chain || chain->count == 0)
        return;
    if (node == chain->endA)
        chain->leadIsA = 1;
    else if (node == chain->endB)
        chain->leadIsA = 0;
}

int LeadNode(const Chain& chain)
{
    return chain.leadIsA ? chain.endA : chain.endB;
}

int TrailingNode(const Chain& chain)
{
    return chain.leadIsA ? chain.endB : chain.endA;
}

int KeyDirection(int key, int* dRow, int* dCol)
{
    int r = 0;
    int c = 0;
    switch (key)
    {
    case KeyLeft:
    case KeyPad4:
        c = -1;
        break;
    case KeyUp:
    case KeyPad8:
        r = -1;
        break;
    case KeyRight:
    case KeyPad6:
        c = 1;
        break;
    case KeyDown:
    case KeyPad2:
        r = 1;
        break;
    default:
        return 0;
    }
    // Either pointer may be null; for an unknown key neither is written.
    if (dRow)
        *dRow = r;
    if (dCol)
        *dCol = c;
    return 1;
}

namespace
{
// The cell the lead would enter; 0 without a lead or a movement key.
int LeadTarget(const Chain& chain, int key, int* row, int* col)
{
    int dr, dc;
    // The target isn't checked against the grid here; IsInsidePlayGrid does that.
    const int lead = LeadNode(chain);
    if (lead == NoNode || !KeyDirection(key, &dr, &dc))
        return 0;
    *row = chain.node[lead].row + dr;
    *col = chain.node[lead].col + dc;
    return 1;
}
} // namespace

int IsInsidePlayGrid(const Chain& chain, int key, int playRows, int playCols)
{
    int r, c;
    if (!LeadTarget(chain, key, &r, &c))
        return 0;
    return r >= 0 && r < playRows && c >= 0 && c < playCols ? 1 : 0;
}

int IsCellFree(const Chain& chain, int key)
{
    // The search starts behind the lead and stops one short of the trailing node. A chain of four
    // filling a 2 x 2 square can therefore keep circling, and a chain of two can turn back on
    // itself.
    int r, c;
    if (!LeadTarget(chain, key, &r, &c))
        return 0;
    // The trailing end leaves its cell as the lead enters.
    for (int n = AwayFromLead(chain, LeadNode(chain)); n != NoNode && AwayFromLead(chain, n) != NoNode;
         n = AwayFromLead(chain, n))
        if (chain.node[n].row == r && chain.node[n].col == c)
            return 0;
    return 1;
}

int MoveChain(Chain* chain, int key, int playRows, int playCols)
{
    if (!chain || chain->count == 0)
        return 0;
    int dr, dc;
    // KeyDirection comes first because it sets the steps used for the lead below.
    if (!KeyDirection(key, &dr, &dc) || !IsInsidePlayGrid(*chain, key, playRows, playCols) ||
        !IsCellFree(*chain, key))
        return 0;
    const int lead = LeadNode(*chain);
    // Works from the trailing end forward, so each node copies the cell ahead before that cell is
    // overwritten; the other order would pull all nodes onto one cell. With the lead last, (2,1),
    // (2,2), (2,3) moved right become (2,2), (2,3), (2,4).
    for (int n = TrailingNode(*chain); n != lead; n = TowardLead(*chain, n))
    {
        const Node& ahead = chain->node[TowardLead(*chain, n)];
        chain->node[n].row = ahead.row;
        chain->node[n].col = ahead.col;
    }
    chain->node[lead].row += dr;
    chain->node[lead].col += dc;
    return 1;
}

int IsChainOnTarget(const Chain& chain, const char board[MaxRows][RowChars], int rows, int cols, int rowOffset,
                    int colOffset)
{
    if (!board || chain.count == 0)
        return 0;
    for (int n = chain.endA; n != NoNode; n = chain.node[n].next)
    {
        // Turns a play-grid cell into a window cell: with offsets 3 and 4, a node on (5,7) is
        // compared with target cell (2,3).
        const int dr = chain.node[n].row - rowOffset;
        const int dc = chain.node[n].col - colOffset;
        if (dr < 0 || dr >= rows || dc < 0 || dc >= cols)
            return 0;
        DieLook mine = {0, 1};
        DieLook target = {0, 1};
        // A node's own die comes from its index, not its position: node 8 reads row 1, character
        // 4.
        SetCode(&mine, board[n / MaxCols][2 * (n % MaxCols)]);
        SetCode(&target, board[dr][2 * dc]);
        // Looks are compared, not identities, so dice of equal colour and face may stand in each
        // other's places.
        if (mine.colour != target.colour || mine.face != target.face)
            return 0;
    }
    return 1;
}
} // namespace TetherRules
