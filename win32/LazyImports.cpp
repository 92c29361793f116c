// The DLLs the program first needs after its window is up (D3DX for the
// device, COM for the music, the multimedia library for wave files and the
// frame timer, the common dialogs for the asset prompt) are bound at their
// first call instead of by the loader: loading them, and all they bring in,
// at process start would hold the window back.
//
// Each entry defines the import slot the compiler calls through
// (__imp__Name@bytes) and starts it at a stub that loads the DLL, looks the
// function up, stores it in the slot and calls it; later calls go straight
// to the function. Every function of these DLLs that the program calls is
// listed here: their import libraries are not on the link line, so one left
// out does not link.
#include <windows.h>

#include <commdlg.h>
#include <d3dx9.h>
#include <mmsystem.h>
#include <objbase.h>

// Any function pointer converts to and from this one without a warning.
typedef void (*AnyFunction)();

namespace
{
struct LazyLibrary
{
    const char* name;
    HMODULE module;
};

LazyLibrary d3dx = {"d3dx9_43.dll", nullptr};
LazyLibrary comdlg = {"comdlg32.dll", nullptr};
LazyLibrary ole = {"ole32.dll", nullptr};
LazyLibrary winmm = {"winmm.dll", nullptr};

// The exception codes the toolchains' own delay-load helpers raise.
const DWORD kModuleNotFound = 0xC06D007E;
const DWORD kProcedureNotFound = 0xC06D007F;

// Two threads binding at once store the same values: no lock needed.
AnyFunction Bind(LazyLibrary& library, const char* function, AnyFunction* slot)
{
    if (!library.module)
        library.module = LoadLibraryA(library.name);
    if (!library.module)
        RaiseException(kModuleNotFound, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    FARPROC address = GetProcAddress(library.module, function);
    if (!address)
        RaiseException(kProcedureNotFound, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    *slot = reinterpret_cast<AnyFunction>(address);
    return *slot;
}

template <typename Function> struct Lazy;

template <typename Result, typename... Arguments> struct Lazy<Result(WINAPI*)(Arguments...)>
{
    typedef Result(WINAPI* Pointer)(Arguments...);

    template <LazyLibrary& library, const char* name, AnyFunction* slot>
    static Result WINAPI First(Arguments... arguments)
    {
        return reinterpret_cast<Pointer>(Bind(library, name, slot))(arguments...);
    }
};
} // namespace

// library, function, bytes of its arguments (the stdcall decoration)
#define LAZY_IMPORT(library, function, bytes)                                                                        \
    extern "C" AnyFunction lazySlot_##function __asm__("__imp__" #function "@" #bytes);                              \
    namespace                                                                                                        \
    {                                                                                                                \
    const char lazyName_##function[] = #function;                                                                    \
    }                                                                                                                \
    AnyFunction lazySlot_##function = reinterpret_cast<AnyFunction>(                                                 \
        &Lazy<decltype(&::function)>::First<library, lazyName_##function, &lazySlot_##function>);

LAZY_IMPORT(d3dx, D3DXCreateSprite, 8)
LAZY_IMPORT(d3dx, D3DXCreateTextureFromFileExW, 56)
LAZY_IMPORT(d3dx, D3DXGetImageInfoFromFileW, 8)
LAZY_IMPORT(d3dx, D3DXLoadSurfaceFromFileW, 32)
LAZY_IMPORT(d3dx, D3DXMatrixPerspectiveFovLH, 20)
LAZY_IMPORT(d3dx, D3DXMatrixScaling, 16)
LAZY_IMPORT(d3dx, D3DXVec3Normalize, 8)

LAZY_IMPORT(comdlg, GetOpenFileNameA, 4)
LAZY_IMPORT(comdlg, GetSaveFileNameA, 4)

LAZY_IMPORT(ole, CoCreateInstance, 20)
LAZY_IMPORT(ole, CoInitialize, 4)
LAZY_IMPORT(ole, CoUninitialize, 0)

LAZY_IMPORT(winmm, mmioAdvance, 12)
LAZY_IMPORT(winmm, mmioClose, 8)
LAZY_IMPORT(winmm, mmioFlush, 8)
LAZY_IMPORT(winmm, mmioGetInfo, 12)
LAZY_IMPORT(winmm, mmioOpenA, 12)
LAZY_IMPORT(winmm, mmioRead, 12)
LAZY_IMPORT(winmm, mmioSeek, 12)
LAZY_IMPORT(winmm, mmioSetInfo, 12)
LAZY_IMPORT(winmm, mmioWrite, 12)
LAZY_IMPORT(winmm, timeBeginPeriod, 4)
LAZY_IMPORT(winmm, timeEndPeriod, 4)
LAZY_IMPORT(winmm, timeGetTime, 0)
