// Linked only into the benchmark's build of the program (KestrovaBench.exe):
// records every frame of the message loop into "kestrova-frames.log" in the
// current folder, one line per frame:
//   <wall clock, microseconds since 1970> <top scene's class> <update and
//   draw submission, microseconds> <Present, microseconds> <1 if the frame
//   was drawn and presented, 0 if it only ticked> <digest of what the last
//   presented frame drew>
// after a first line per game of the game table: "game <n> <title> <playable>".
// And for every drawn frame, what it drew, into "kestrova-draws.log":
//   <wall clock> <top scene's class> <sprite batches> <sprites> <texture
//   switches within batches> <texts> <fills> <surface copies> <sprite
//   pixels> <surface pixels>
#include "frontend/AGameTable.h"
#include "CFrameSkip.h"
#include "CScene.h"
#include "MApplication.h"
#include "MDrawCommand.h"
#include "MGraphics.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <typeinfo>

namespace
{
// What one presented frame's record drew.
struct DrawCounts
{
    unsigned batches = 0, sprites = 0, switches = 0, texts = 0, fills = 0, surfaces = 0;
    double spritePixels = 0, surfacePixels = 0;
};

DrawCounts CountDraws(const CDrawRecord& record)
{
    DrawCounts counts;
    const MTexture* last = nullptr;
    size_t at = 0;
    CDrawRecord::Entry entry;
    while (record.Next(&at, &entry))
    {
        if (entry.kind == CDrawRecord::KindBeginSprites)
        {
            ++counts.batches;
            last = nullptr;
        }
        if (entry.kind != CDrawRecord::KindDevice || entry.size < static_cast<int>(sizeof(int)))
            continue;
        int op;
        std::memcpy(&op, entry.data, sizeof op);
        if (op == MDrawOpSprite && entry.size >= static_cast<int>(sizeof(MDrawSprite)))
        {
            MDrawSprite c;
            std::memcpy(&c, entry.data, sizeof c);
            ++counts.sprites;
            if (last && last != c.texture)
                ++counts.switches;
            last = c.texture;
            const CRect& r = c.hasSource ? c.source : c.destination;
            const double w = (r.right - r.left) * c.transform._11, h = (r.bottom - r.top) * c.transform._22;
            counts.spritePixels += (w < 0 ? -w : w) * (h < 0 ? -h : h);
        }
        else if (op == MDrawOpText)
            ++counts.texts;
        else if (op == MDrawOpFill)
            ++counts.fills;
        else if (op == MDrawOpSurface && entry.size >= static_cast<int>(sizeof(MDrawSurface)))
        {
            MDrawSurface c;
            std::memcpy(&c, entry.data, sizeof c);
            ++counts.surfaces;
            counts.surfacePixels += c.hasSource ? double(c.source.right - c.source.left) *
                                                      (c.source.bottom - c.source.top)
                                                : 800.0 * 600.0;
        }
    }
    return counts;
}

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

        draws = std::fopen("kestrova-draws.log", "w");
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
        if (draws)
            std::fclose(draws);
    }

private:
    static void OnFrame(unsigned long long start, unsigned long long end);

    void (WINAPI* readTime)(FILETIME*) = nullptr;
    double countsPerMicrosecond = 1;
    FILE* log = nullptr;
    FILE* draws = nullptr;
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
    if (drawn != recorder.drawn && recorder.draws)
    {
        const DrawCounts c = CountDraws(CFrameSkip::LastPresented());
        std::fprintf(recorder.draws, "%llu %s %u %u %u %u %u %u %.0f %.0f\n", unixMicroseconds,
                     top ? typeid(*top).name() : "-", c.batches, c.sprites, c.switches, c.texts, c.fills, c.surfaces,
                     c.spritePixels, c.surfacePixels);
    }
    recorder.drawn = drawn;
    // Flushed often enough that a killed program leaves nearly all of it.
    if (++recorder.unflushed >= 30)
    {
        recorder.unflushed = 0;
        std::fflush(recorder.log);
        if (recorder.draws)
            std::fflush(recorder.draws);
    }
}
} // namespace
