// A seeded input soak over the whole program: the menu and every game that
// can be played, each given random clicks, double clicks, right clicks,
// drags and keys through the window's own routing for a share of the run's
// time. The child scenes and dialogs are reached the way a player reaches
// them, by the games' own keys and buttons. Afterwards every game's
// statistics must still make sense. The run goes over them twice: a
// program that leaks ends its second pass above the first.
//
// KESTROVA_SOAK_SECONDS sets the run's length (60 by default), and
// KESTROVA_SOAK_SEED replays a run; the seed is printed at the start.
#include "CStatsPolicy.h"
#include "CStatsRegistry.h"
#include "CStatsStore.h"
#include "CScene.h"
#include "frontend/AGameTable.h"
#include "frontend/ASceneMain.h"
#include "HeapTally.h"
#include "MOpenDialog.h"
#include "support/program/ProgramFixture.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// A statistics store's view of one game key of the test's registry.
class KeyRegistry : public CStatsRegistry
{
public:
    explicit KeyRegistry(const std::string& path)
    {
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            key = nullptr;
    }
    ~KeyRegistry() override
    {
        if (key)
            RegCloseKey(key);
    }
    int ReadDword(const char* name, int def) override
    {
        DWORD value = 0, size = sizeof value, type = 0;
        if (!key || RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
                        ERROR_SUCCESS ||
            type != REG_DWORD)
            return def;
        return static_cast<int>(value);
    }
    void ReadString(char* out, int size, const char* name, const char* def) override
    {
        DWORD bytes = static_cast<DWORD>(size), type = 0;
        if (!key || RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(out), &bytes) !=
                        ERROR_SUCCESS ||
            type != REG_SZ)
        {
            std::snprintf(out, static_cast<size_t>(size), "%s", def ? def : "");
            return;
        }
        out[size - 1] = 0;
    }
    // The soak only reads.
    void WriteDword(const char*, int) override {}
    void WriteString(const char*, const char*) override {}
    void DeleteValue(const char*) override {}

private:
    HKEY key = nullptr;
};

// A file dialog would wait for a person: the soak cancels it.
BOOL CancelFileDialog(OPENFILENAMEA*)
{
    return FALSE;
}

struct GameStats
{
    const char* title;
    CStatsPolicy (*policy)();
};

// The score-list games; game 6 keeps level statistics instead.
const GameStats kScoreGames[] = {{"Quadrille", &CStatsPolicy::Quadrille}, {"Nonesuch", &CStatsPolicy::Nonesuch},
                                 {"Plummet", &CStatsPolicy::Plummet},     {"Crevasse", &CStatsPolicy::Crevasse},
                                 {"Glissade", &CStatsPolicy::Glissade}};

// The keys a player might press: letters, digits, the numeric pad, the
// function keys, arrows and the editing keys.
std::vector<int> SoakKeys()
{
    std::vector<int> keys = {VK_BACK,  VK_TAB,  VK_RETURN, VK_ESCAPE, VK_SPACE, VK_PRIOR, VK_NEXT, VK_END,
                             VK_HOME,  VK_LEFT, VK_UP,     VK_RIGHT,  VK_DOWN,  VK_INSERT, VK_DELETE};
    for (int k = '0'; k <= '9'; ++k)
        keys.push_back(k);
    for (int k = 'A'; k <= 'Z'; ++k)
        keys.push_back(k);
    for (int k = VK_NUMPAD0; k <= VK_F12; ++k)
        keys.push_back(k);
    return keys;
}

unsigned SoakSeed()
{
    if (const char* text = std::getenv("KESTROVA_SOAK_SEED"))
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    return static_cast<unsigned>(Clock::now().time_since_epoch().count() & 0x7fffffff);
}

double SoakSeconds()
{
    const char* text = std::getenv("KESTROVA_SOAK_SECONDS");
    const double seconds = text ? std::atof(text) : 0.0;
    return seconds > 0.0 ? seconds : 60.0;
}
} // namespace

namespace soaktest
{
class Soak : public programtest::ProgramFixture
{
protected:
    Soak() : ProgramFixture("Snarl") {}

    void SetUp() override
    {
        ProgramFixture::SetUp();
        MOpenDialog::SetDialogFunction(&CancelFileDialog);
    }

    void TearDown() override
    {
        // Every game's key, not only game 6's.
        for (const GameStats& game : kScoreGames)
        {
            RegDeleteKeyA(HKEY_LOCAL_MACHINE, ConfigPath(game.title).c_str());
            RegDeleteKeyA(HKEY_LOCAL_MACHINE, ("Software\\" + app->company + "\\" + game.title).c_str());
        }
        ProgramFixture::TearDown();
        MOpenDialog::SetDialogFunction(nullptr);
    }

    bool AtMenu() const { return dynamic_cast<ASceneMain*>(Scene()) != nullptr; }

    // Any frame that takes longer is a window that no longer answers.
    void TimedFrame(int ticks = 25)
    {
        const Clock::time_point start = Clock::now();
        Frame(ticks);
        if (CScene* top = CScene::GetTop())
            kindsSeen.insert(top->kind);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ASSERT_LT(seconds, 5.0) << "a frame took " << seconds << " s; seed " << seed;
    }

    void SendMouse(UINT message, WPARAM held, int x, int y)
    {
        SendMessageA(Screen()->GetHandle(), message, held, MAKELPARAM(x, y));
    }

    // One random input, with the frames it takes.
    void RandomInput()
    {
        RECT client = {0, 0, 800, 600};
        GetClientRect(Screen()->GetHandle(), &client);
        std::uniform_int_distribution<int> xs(0, client.right > 0 ? client.right - 1 : 799);
        std::uniform_int_distribution<int> ys(0, client.bottom > 0 ? client.bottom - 1 : 599);
        const int x = xs(random), y = ys(random);
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 35)
        {
            SendMouse(WM_MOUSEMOVE, 0, x, y);
            SendMouse(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
            TimedFrame(4);
            SendMouse(WM_LBUTTONUP, 0, x, y);
        }
        else if (kind < 45)
        {
            SendMouse(WM_MOUSEMOVE, 0, x, y);
            SendMouse(WM_RBUTTONDOWN, MK_RBUTTON, x, y);
            TimedFrame(4);
            SendMouse(WM_RBUTTONUP, 0, x, y);
        }
        else if (kind < 50)
        {
            SendMouse(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
            SendMouse(WM_LBUTTONUP, 0, x, y);
            SendMouse(WM_LBUTTONDBLCLK, MK_LBUTTON, x, y);
            SendMouse(WM_LBUTTONUP, 0, x, y);
        }
        else if (kind < 65)
        {
            const int x1 = xs(random), y1 = ys(random);
            SendMouse(WM_MOUSEMOVE, 0, x, y);
            SendMouse(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
            for (int s = 1; s <= 5; ++s)
            {
                SendMouse(WM_MOUSEMOVE, MK_LBUTTON, x + (x1 - x) * s / 5, y + (y1 - y) * s / 5);
                TimedFrame(4);
            }
            SendMouse(WM_LBUTTONUP, 0, x1, y1);
        }
        else if (kind < 92)
        {
            const int vk = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(random)];
            KeyDownOnly(vk);
            KeyUpOnly(vk);
        }
        const int frames = std::uniform_int_distribution<int>(1, kind >= 92 ? 12 : 3)(random);
        for (int i = 0; i < frames; ++i)
            TimedFrame();
    }

    // Back to a running program at its menu, or into game `game` from it.
    void EnsureProgram()
    {
        if (!ProgramRunning())
        {
            ++restarts;
            RestartProgram();
        }
    }

    void ReturnToMenu()
    {
        EnsureProgram();
        for (int tries = 0; tries < 40 && !AtMenu(); ++tries)
        {
            KeyDownOnly(VK_ESCAPE);
            KeyUpOnly(VK_ESCAPE);
            for (int i = 0; i < 10; ++i)
                TimedFrame();
            EnsureProgram();
        }
    }

    void EnterGame(int game)
    {
        ReturnToMenu();
        Key('A' + game - 1);
        RunUntil([&] { return !AtMenu() && Scene() && Scene()->kind == SceneKindGame; }, 200);
    }

    // Random input for `seconds`; with game > 0 a program that went back to
    // the menu or quit enters that game again now and then.
    void SoakFor(double seconds, int game)
    {
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(seconds));
        while (Clock::now() < end)
        {
            if (!ProgramRunning())
            {
                if (game > 0)
                    EnterGame(game);
                else
                    EnsureProgram();
            }
            else if (game > 0 && AtMenu() && std::uniform_int_distribution<int>(0, 9)(random) == 0)
            {
                Key('A' + game - 1);
                ++reentries;
            }
            RandomInput();
            ++inputs;
            if (HasFatalFailure())
                return;
        }
    }

    struct Counts
    {
        int started, second, finished;
    };

    Counts AllPlayers(const GameStats& game)
    {
        KeyRegistry registry(ConfigPath(game.title));
        const CStatsStore store(game.policy(), registry, "", 0);
        const CStatsStore::View view = store.ReadView(1);
        return Counts{view.started, view.second, view.finished};
    }

    // Counts never fall, finished never passes started, the top tens run
    // downward and hold no more than ten entries, per letter.
    void CheckStatistics(std::vector<Counts>& before)
    {
        for (size_t g = 0; g < sizeof kScoreGames / sizeof kScoreGames[0]; ++g)
        {
            const GameStats& game = kScoreGames[g];
            const Counts now = AllPlayers(game);
            EXPECT_GE(now.started, before[g].started) << game.title << "; seed " << seed;
            EXPECT_GE(now.finished, before[g].finished) << game.title << "; seed " << seed;
            EXPECT_GE(now.second, before[g].second) << game.title << "; seed " << seed;
            EXPECT_LE(now.finished, now.started) << game.title << "; seed " << seed;
            EXPECT_LE(now.second, now.finished) << game.title << "; seed " << seed;
            before[g] = now;

            KeyRegistry registry(ConfigPath(game.title));
            for (int difficulty = 0; difficulty < 2; ++difficulty)
            {
                const CStatsStore store(game.policy(), registry, "", difficulty);
                for (int mode : {CStatsStore::TopAll, CStatsStore::LastAll})
                {
                    int previous = 1 << 30;
                    for (int i = 0; i < CStatsStore::ListLength; ++i)
                    {
                        const int score = store.ReadListScore(mode, i);
                        if (score < 0)
                            continue;
                        if (mode == CStatsStore::TopAll)
                        {
                            EXPECT_LE(score, previous) << game.title << " top ten entry " << i << "; seed " << seed;
                        }
                        previous = score;
                    }
                }
            }
        }
    }

    std::mt19937 random;
    unsigned seed = 0;
    std::vector<int> keys = SoakKeys();
    long inputs = 0;
    int restarts = 0;
    int reentries = 0;
    // The kinds of scene that were on top: the menu, games, child scenes, dialogs.
    std::set<int> kindsSeen;
};

// The process's resident memory in MB at the end of a phase, with what the
// program's own objects (operator new) and the Windows heaps (the program,
// Direct3D) hold of it; the rest is Wine's and the renderer's.
double PrintResident(const std::string& phase)
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0.0;
    const double resident = counters.WorkingSetSize / 1048576.0;
    double busy = 0.0;
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    for (DWORD h = 0; h < count && h < 64; ++h)
    {
        if (!HeapLock(heaps[h]))
            continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[h], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                busy += entry.cbData;
        HeapUnlock(heaps[h]);
    }
    const heaptally::Totals live = heaptally::Live();
    std::printf("soak: resident memory after %s: %.0f MB (peak %.0f MB); objects %lld (%.1f MB), heaps %.1f MB\n",
                phase.c_str(), resident, counters.PeakWorkingSetSize / 1048576.0, live.blocks,
                live.bytes / 1048576.0, busy / 1048576.0);
    std::fflush(stdout);
    return resident;
}

// How far the second pass may end above the first: the renderer's and
// Wine's own buffers come and go by a few MB between phases.
const double kSecondPassSlackMB = 10.0;

TEST_F(Soak, EveryScreenTakesRandomInputAndTheStatisticsStaySound)
{
    seed = SoakSeed();
    random.seed(seed);
    std::printf("soak seed %u (KESTROVA_SOAK_SEED=%u replays it)\n", seed, seed);
    std::fflush(stdout);

    // What a player would have set: the intro seen, the first player's initials.
    RestartProgram();
    std::vector<int> games;
    for (int game = 1; game <= GameTitleCount; ++game)
        if (AGameTable::IsPlayable(game))
            games.push_back(game);
    // The menu, each playable game, and game 6 once in each variant, twice over.
    const bool ringAndChain = AGameTable::IsPlayable(GameTitleSnarl) != 0;
    const int passes = 2;
    const double share = SoakSeconds() / static_cast<double>(passes * (1 + games.size() + (ringAndChain ? 1 : 0)));

    std::vector<Counts> counts;
    for (const GameStats& game : kScoreGames)
        counts.push_back(AllPlayers(game));

    // Each pass's resident memory per phase.
    std::map<std::string, double> resident[passes];
    for (int pass = 0; pass < passes; ++pass)
    {
        const std::string suffix = " (pass " + std::to_string(pass + 1) + ")";
        if (pass > 0)
            ReturnToMenu();
        SoakFor(share, 0);
        ASSERT_FALSE(HasFatalFailure());
        CheckStatistics(counts);
        resident[pass]["the menu"] = PrintResident("the menu" + suffix);
        for (int game : games)
        {
            const int variants = game == GameTitleSnarl ? 2 : 1;
            for (int variant = 0; variant < variants; ++variant)
            {
                if (game == GameTitleSnarl)
                    WriteDword("UseRingMode", variant == 0 ? 1u : 0u, "Snarl");
                const std::string phase =
                    "game " + std::to_string(game) + (game == GameTitleSnarl ? (variant ? " chain" : " ring") : "");
                std::printf("soak: %s for %.0f s%s\n", phase.c_str(), share, suffix.c_str());
                std::fflush(stdout);
                EnterGame(game);
                SoakFor(share, game);
                ASSERT_FALSE(HasFatalFailure());
                CheckStatistics(counts);
                resident[pass][phase] = PrintResident(phase + suffix);
            }
        }
    }
    // The first pass has read every game's tables once; the second reads
    // them again and has to give back what it takes.
    double first = 0.0, second = 0.0;
    for (const auto& phase : resident[0])
    {
        first = std::max(first, phase.second);
        second = std::max(second, resident[1][phase.first]);
        std::printf("soak: %s: %.0f MB, then %.0f MB\n", phase.first.c_str(), phase.second, resident[1][phase.first]);
    }
    std::printf("soak: the second pass peaked at %.0f MB, the first at %.0f MB (%+.0f MB)\n", second, first,
                second - first);
    EXPECT_LE(second, first + kSecondPassSlackMB) << "the second pass grew; seed " << seed;
    std::string kinds;
    for (int kind : kindsSeen)
        kinds += " " + std::to_string(kind);
    std::printf("soak: %ld inputs, %d restarts, %d games entered again, scene kinds on top:%s; seed %u\n", inputs,
                restarts, reentries, kinds.c_str(), seed);
    EXPECT_GT(inputs, 0);
}
} // namespace soaktest
