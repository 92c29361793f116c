// Linked only into the benchmark's build of the program (KestrovaBench.exe):
// records every frame of the message loop into "kestrova-frames.log" in the
// current folder, one line per frame:
//   <wall clock, microseconds since 1970> <top scene's class> <update and
//   draw submission, microseconds> <Present, microseconds> <1 if the frame
//   was drawn and presented, 0 if it only ticked> <digest of what the last
//   presented frame drew>
// after a first line per game of the game table: "game <n> <title> <playable>".
#include "frontend/AGameTable.h"
#include "CFrameSkip.h"
#include "CScene.h"
#include "MApplication.h"
#include "MGraphics.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <typeinfo>

namespace
{
class FrameRecorder
{
public:
    FrameRecorder()
    {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        countsPerMicrosecond = static_cast<double>(frequency.QuadPart) / 1e6;
        typedef void(WINAPI * PreciseTime)(FILETIME*);
        FARPROC precise = GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetSystemTimePreciseAsFileTime");
        std::memcpy(&readTime, &precise, sizeof(readTime));
        static_assert(sizeof(PreciseTime) == sizeof(FARPROC), "function pointer sizes");
        if (!readTime)
            readTime = &GetSystemTimeAsFileTime;

        log = std::fopen("kestrova-frames.log", "w");
        if (!log)
            return;
        for (int game = 1; game <= GameTitleCount; ++game)
            std::fprintf(log, "game %d %s %d\n", game, AGameTable::GetTitle(game), AGameTable::IsPlayable(game));
        std::fflush(log);
        MGraphics::TimePresents(1);
        MApplication::SetFrameHook(&OnFrame);
    }
    ~FrameRecorder()
    {
        MApplication::SetFrameHook(nullptr);
        if (log)
            std::fclose(log);
    }

private:
    static void OnFrame(unsigned long long start, unsigned long long end);

    void (WINAPI* readTime)(FILETIME*) = nullptr;
    double countsPerMicrosecond = 1;
    FILE* log = nullptr;
    int unflushed = 0;
    unsigned long drawn = 0;
};

FrameRecorder recorder;

void FrameRecorder::OnFrame(unsigned long long start, unsigned long long end)
{
    if (!recorder.log)
        return;
    FILETIME now;
    recorder.readTime(&now);
    ULARGE_INTEGER t;
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    // FILETIME counts 100 ns from 1601.
    const unsigned long long unixMicroseconds = (t.QuadPart - 116444736000000000ull) / 10;
    MGraphics* graphics = MGraphics::Instance();
    const unsigned long long present = graphics ? graphics->TakePresentCounts() : 0;
    const unsigned long long frame = end - start;
    const double cost = static_cast<double>(frame > present ? frame - present : 0) / recorder.countsPerMicrosecond;
    const CScene* top = CScene::GetTop();
    const unsigned long drawn = CFrameSkip::DrawnFrames();
    std::fprintf(recorder.log, "%llu %s %.1f %.1f %d %08x\n", unixMicroseconds, top ? typeid(*top).name() : "-",
                 cost, static_cast<double>(present) / recorder.countsPerMicrosecond, drawn != recorder.drawn ? 1 : 0,
                 CFrameSkip::LastPresented().Digest());
    recorder.drawn = drawn;
    // Flushed often enough that a killed program leaves nearly all of it.
    if (++recorder.unflushed >= 30)
    {
        recorder.unflushed = 0;
        std::fflush(recorder.log);
    }
}
} // namespace
