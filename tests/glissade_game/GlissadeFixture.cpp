/*
 * Drives Glissade through keys and window messages, and reads the live game objects to decide when
 * to go on and where to drag. Begin brings the program to the initials box and GoAndDeal brings it
 * to a settled board. Each drag then runs from DoShift through DragDie and MoveCursor. TakeTriple
 * searches copies of the board for a line of dice, gives those dice one kind on the live pieces
 * and plays the shifts found. The searches leave the live board alone, so a plan holds only while
 * nothing else moves on it.
 */
#include "GlissadeFixture.h"

#include "CActorButton.h"
#include "CScore.h"
#include "CScreen.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>

using namespace GlissadeRules;

namespace glissadetest
{
void GlissadeGame::StartProgram()
{
    ProgramFixture::StartProgram('E', [](CScene* scene) { return dynamic_cast<AGameGlissade*>(scene) != nullptr; });
}

AGameGlissade* GlissadeGame::Game() const
{
    // Null while the current scene is something else, which is how tests see that a quit has
    // reached the menu.
    return dynamic_cast<AGameGlissade*>(Scene());
}

void GlissadeGame::WaitForIntro()
{
    // A failed ASSERT leaves only this helper, so the calling test carries on after it.
    ASSERT_TRUE(RunUntil([&] {
        AGameGlissade* game = Game();
        return game && !game->intro && game->pGo && !game->pGo->IsHidden();
    })) << "the intro did not end";
}

void GlissadeGame::Begin(const char* initials)
{
    StartProgram();
    WaitForIntro();
    // The backspaces come first so that letters already in the box do not mix with the typed ones.
    for (int i = 0; i < 8; ++i)
        Key(VK_BACK);
    for (const char* c = initials; *c; ++c)
        Key(*c);
}

void GlissadeGame::GoAndDeal()
{
    Key(VK_RETURN);
    // Checked without waiting: the deal has to begin within the handling of the key itself.
    ASSERT_TRUE(Game()->bDealt);
    ASSERT_TRUE(RunUntil([&] {
        AGameGlissade* game = Game();
        return !game->bBoardSettled && !game->AnyDieSpinning() && !game->AnyDieBusy() &&
               !Status()->pDiceTriplesLeft->GetLabel()->IsHidden();
    })) << "the dealt board did not settle";
}

void GlissadeGame::WaitUntilIdle()
{
    ASSERT_TRUE(RunUntil([&] {
        AGameGlissade* game = Game();
        // A finished game counts as idle at once, even with dice still moving, so callers test
        // gameOver themselves.
        if (game->gameOver)
            return true;
        if (game->AnyDieBusy() || game->bTriplePending || game->tripleCountdown > 0)
            return false;
        // Goes by piece number instead of by cell, so a piece that stands on no cell is waited for
        // too.
        for (int i = 0; i < PieceCount; ++i)
        {
            ADiceGlissade* die = game->PieceDie(i);
            if (die->countdown > 0 || die->IsTravelling() || die->IsSpinning())
                return false;
        }
        const CScore* score = Status()->score;
        // Points count in only while step and pending are both nonzero; waiting for that makes
        // Score() final.
        return score->step == 0 || score->pending == 0;
    })) << "the board did not come to rest";
}

void GlissadeGame::MoveCursor(int x, int y, WPARAM held)
{
    const int cx = ClientX(x), cy = ClientY(y);
    // The real cursor and the message get the same client point, so polling and message handling
    // agree.
    Screen()->SetCursorPosition(cx, cy);
    SendMessageA(Screen()->GetHandle(), WM_MOUSEMOVE, held, MAKELPARAM(cx, cy));
}

void GlissadeGame::DragDie(int row, int col, int dx, int dy, int step)
{
    const int x0 = CellX(col), y0 = CellY(row);
    MoveCursor(x0, y0);
    SendMessageA(Screen()->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ClientX(x0), ClientY(y0)));
    Frame(4);
    const int length = std::max(std::abs(dx), std::abs(dy));
    // Rounds up so that no step exceeds the limit: a length of 25 with step 10 takes 3 steps, to
    // 8, 16 and 25. A length of 0 gives a press and release without moves.
    const int steps = length == 0 ? 0 : (length + step - 1) / step;
    for (int s = 1; s <= steps; ++s)
    {
        MoveCursor(x0 + dx * s / steps, y0 + dy * s / steps, MK_LBUTTON);
        Frame(4);
    }
    SendMessageA(Screen()->GetHandle(), WM_LBUTTONUP, 0, MAKELPARAM(ClientX(x0 + dx), ClientY(y0 + dy)));
    Frame(4);
}

void GlissadeGame::DoShift(const Shift& s)
{
    // Columns run along x and rows along y, hence the swapped order: {0, 1, 0, 1} drags by (30,
    // 0).
    DragDie(s.row, s.col, 30 * s.dCol, 30 * s.dRow);
}

namespace
{
std::string CellsKey(const Board& b)
{
    // The raw bytes of the cells alone form the key; boards that differ in other fields count as
    // the same.
    return std::string(reinterpret_cast<const char*>(&b.cells), sizeof b.cells);
}

bool IsDie(const Board& b, int r, int c)
{
    const int piece = b.cells.at[r][c];
    return piece != NoPiece && !IsBlocker(piece);
}

// Rows are searched before columns, and line is written only on success. It receives piece
// numbers, and the kinds are not compared.
bool LineOfDice(const Board& b, int line[3])
{
    for (int horizontal = 1; horizontal >= 0; --horizontal)
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c)
            {
                const int r2 = horizontal ? r : r + 2, c2 = horizontal ? c + 2 : c;
                if (r2 >= Rows || c2 >= Cols)
                    continue;
                bool all = true;
                for (int k = 0; k < 3 && all; ++k)
                    all = IsDie(b, horizontal ? r : r + k, horizontal ? c + k : c);
                if (!all)
                    continue;
                for (int k = 0; k < 3; ++k)
                    line[k] = b.cells.at[horizontal ? r : r + k][horizontal ? c + k : c];
                return true;
            }
    return false;
}

struct Node
{
    Board board;
    std::vector<Shift> path;
};
} // namespace

// The queue hands out boards in order of path length, so the first line met has a shortest path,
// empty if the dice are in line already. False can also mean that 40000 boards were seen, not that
// no line exists.
bool GlissadeGame::FindLineUp(std::vector<Shift>* path, int line[3], int maxDepth)
{
    std::deque<Node> open;
    std::set<std::string> seen;
    open.push_back({Game()->GetBoard(), {}});
    seen.insert(CellsKey(open.front().board));
    const int directions[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    while (!open.empty() && seen.size() < 40000)
    {
        Node node = open.front();
        open.pop_front();
        if (LineOfDice(node.board, line))
        {
            *path = node.path;
            return true;
        }
        // Stands after the line check, so boards at maxDepth are still examined but not shifted
        // further.
        if (static_cast<int>(node.path.size()) >= maxDepth)
            continue;
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c)
            {
                const int piece = node.board.cells.at[r][c];
                if (piece == NoPiece || !IsMovable(node.board, piece))
                    continue;
                for (const auto& d : directions)
                {
                    Node next = node;
                    const int moved = d[1] ? ShiftRow(next.board, piece, d[1]) : ShiftColumn(next.board, piece, d[0]);
                    // A board seen before was reached by a path no longer than this one, so it is
                    // dropped.
                    if (!moved || !seen.insert(CellsKey(next.board)).second)
                        continue;
                    // Records the cell before the shift, because that is where the drag has to
                    // press.
                    next.path.push_back({r, c, d[0], d[1]});
                    open.push_back(next);
                }
            }
    }
    return false;
}

bool GlissadeGame::FindQuietShift(Shift* out)
{
    const Board& now = Game()->GetBoard();
    const int directions[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            const int piece = now.cells.at[r][c];
            if (piece == NoPiece || !IsMovable(now, piece))
                continue;
            for (const auto& d : directions)
            {
                Board next = now;
                const int moved = d[1] ? ShiftRow(next, piece, d[1]) : ShiftColumn(next, piece, d[0]);
                // Tried on a copy; a shift that moves nothing does not qualify, and out stays
                // untouched when none does.
                if (moved && !CheckTriples(next).found)
                {
                    *out = {r, c, d[0], d[1]};
                    return true;
                }
            }
        }
    return false;
}

void GlissadeGame::MatchKinds(const int line[3])
{
    ADiceGlissade* first = Game()->PieceDie(line[0]);
    // Works on piece numbers, which stay valid while the drags move the dice to other cells.
    for (int k = 1; k < 3; ++k)
        Game()->PieceDie(line[k])->SetKind(first->State().kind, 0);
}

bool GlissadeGame::TakeTriple()
{
    WaitUntilIdle();
    AGameGlissade* game = Game();
    const int taken = TriplesTaken();
    std::vector<Shift> path;
    int line[3];
    if (!FindLineUp(&path, line))
        return false;
    MatchKinds(line);
    // An empty path means the dice stood in line before their kinds were matched, so there is no
    // shift to play.
    if (path.empty())
    {
        // The release of a drag that went out and back looks again.
        for (int r = 0; r < Rows && path.empty(); ++r)
            for (int c = 0; c < Cols && path.empty(); ++c)
            {
                const int piece = game->GetBoard().cells.at[r][c];
                if (piece == NoPiece || !IsMovable(game->GetBoard(), piece))
                    continue;
                const Moves m = GlissadeRules::FindMoves(game->GetBoard(), piece, CellX(c), CellY(r));
                if (m.canMoveRight || m.canMoveLeft)
                {
                    const int dx = m.canMoveRight ? 20 : -20;
                    DragDie(r, c, dx, 0);
                    // This zero shift is not played; it only makes path non-empty, which ends both
                    // loops after one drag.
                    path.push_back({r, c, 0, 0});
                }
            }
        WaitUntilIdle();
        return TriplesTaken() > taken || game->gameOver;
    }
    for (const Shift& s : path)
    {
        DoShift(s);
        WaitUntilIdle();
        // A triple can form before the last shift, and the rest of the path was planned for a
        // board that is then gone. The end of the game also gives true, so callers compare the
        // count.
        if (TriplesTaken() > taken || game->gameOver)
            return true;
    }
    return TriplesTaken() > taken || game->gameOver;
}
} // namespace glissadetest
