/* Prints the visible top-level windows of the Wine desktop whose title
   matches (all of them without an argument), each with the texts of its
   child controls: "title|class|child text|child text...". Exit code 0 when
   one matched, 1 otherwise. With a second argument "close" the matching
   windows get a WM_CLOSE, with "client" their client size is printed.
   "wintext --run PROGRAM" starts the program, waits for it and exits with
   its exit code as Windows reports it (a process that ends while other
   threads of it still run may be killed on the Unix side afterwards, which
   would hide the code from the shell). */
#include <windows.h>
#include <stdio.h>
#include <string.h>

static const char* wanted;
static const char* action;
static int found;

static BOOL CALLBACK PrintChild(HWND child, LPARAM unused)
{
    char text[1024];
    (void)unused;
    if (GetWindowTextA(child, text, sizeof text) > 0)
        printf("|%s", text);
    return TRUE;
}

static BOOL CALLBACK ShowWindowLine(HWND window, LPARAM unused)
{
    char title[512];
    char cls[256];
    (void)unused;
    if (!IsWindowVisible(window))
        return TRUE;
    GetWindowTextA(window, title, sizeof title);
    if (wanted && strcmp(title, wanted) != 0)
        return TRUE;
    GetClassNameA(window, cls, sizeof cls);
    found = 1;
    printf("%s|%s", title, cls);
    if (action && strcmp(action, "client") == 0)
    {
        RECT r;
        POINT p = {0, 0};
        GetClientRect(window, &r);
        ClientToScreen(window, &p);
        printf("|%ldx%ld+%ld+%ld", r.right - r.left, r.bottom - r.top, p.x, p.y);
    }
    else
    {
        EnumChildWindows(window, PrintChild, 0);
    }
    printf("\n");
    if (action && strcmp(action, "close") == 0)
        PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

static int RunProgram(const char* program)
{
    STARTUPINFOA startup;
    PROCESS_INFORMATION process;
    DWORD code = 255;
    char command[MAX_PATH];
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    snprintf(command, sizeof command, "%s", program);
    if (!CreateProcessA(NULL, command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
    {
        fprintf(stderr, "cannot start %s (%lu)\n", program, GetLastError());
        return 255;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return (int)code;
}

int main(int argc, char** argv)
{
    if (argc > 2 && strcmp(argv[1], "--run") == 0)
        return RunProgram(argv[2]);
    wanted = argc > 1 && argv[1][0] ? argv[1] : NULL;
    action = argc > 2 ? argv[2] : NULL;
    EnumWindows(ShowWindowLine, 0);
    fflush(stdout);
    return found ? 0 : 1;
}
