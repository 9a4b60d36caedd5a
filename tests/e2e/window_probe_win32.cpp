// window_probe_win32.cpp: the end-to-end tests' eyes and hands inside Wine's virtual desktop
//
// In a virtual desktop every window of Wine is drawn into one X window, so
// X tools see no window order: this helper asks Wine itself.
//
//   window_probe run PROGRAM [ARGUMENTS...]  runs PROGRAM on the test desktop,
//                                            waits, exits with its code
//   window_probe windows                     the visible top-level windows of
//                                            the test desktop, topmost first
//   window_probe minimize CLASS              minimises the window of that class
//                                            as its minimise box does
//   window_probe texts TITLE                 the texts of the child windows of
//                                            the visible window of that title
//                                            (a message box's text among them),
//                                            one a line
//
// `windows` prints, for the thread of the zkvMain window (if there is one),
// "active HWND", "focus HWND" and "menu 0|1", then one line per window:
// HWND, class, "enabled" or "disabled", "normal" or "iconic", x, y, width,
// height, title and "topmost" or "-", separated by tabs. The test desktop is named by
// VEXTARI_E2E_DESKTOP (default "vextari-e2e").
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

static const char *desktopName()
{
    const char *name = getenv("VEXTARI_E2E_DESKTOP");
    return name && *name ? name : "vextari-e2e";
}

// Quotes an argument for the child's command line as the C run-time parses it.
static void appendArgument(std::string &line, const char *argument)
{
    if (!line.empty())
        line += ' ';
    if (*argument && !strpbrk(argument, " \t\"")) {
        line += argument;
        return;
    }
    line += '"';
    int slashes = 0;
    for (const char *p = argument; *p; p++) {
        if (*p == '\\') {
            slashes++;
            continue;
        }
        line.append(*p == '"' ? 2 * slashes + 1 : slashes, '\\');
        slashes = 0;
        line += *p;
    }
    line.append(2 * slashes, '\\');
    line += '"';
}

static int runOnDesktop(int count, char **arguments)
{
    std::string line;
    for (int i = 0; i < count; i++)
        appendArgument(line, arguments[i]);
    STARTUPINFOA start = {};
    start.cb = sizeof start;
    start.lpDesktop = (char *)desktopName();
    // The program ends with the probe: a test that kills the probe leaves
    // no game behind to make every later start a second copy.
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job)
        SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &start,
                        &process)) {
        fprintf(stderr, "window_probe: cannot start %s (error %lu)\n", line.c_str(), GetLastError());
        return 127;
    }
    if (job)
        AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return (int)code;
}

// The probe's own thread joins the test desktop, so that it sees its windows.
static bool joinDesktop()
{
    HDESK desktop = OpenDesktopA(desktopName(), 0, FALSE, GENERIC_ALL);
    if (!desktop || !SetThreadDesktop(desktop)) {
        fprintf(stderr, "window_probe: cannot open the desktop %s (error %lu)\n", desktopName(), GetLastError());
        return false;
    }
    return true;
}

static BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    char name[64] = "", title[256] = "";
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, title, sizeof title);
    RECT box;
    GetWindowRect(window, &box);
    printf("%p\t%s\t%s\t%s\t%ld\t%ld\t%ld\t%ld\t%s\t%s\n", (void *)window, name,
           IsWindowEnabled(window) ? "enabled" : "disabled", IsIconic(window) ? "iconic" : "normal", box.left,
           box.top, box.right - box.left, box.bottom - box.top, title,
           (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? "topmost" : "-");
    return TRUE;
}

static int listWindows()
{
    if (!joinDesktop())
        return 1;
    HWND game = FindWindowA("zkvMain", nullptr);
    if (game) {
        GUITHREADINFO info = {};
        info.cbSize = sizeof info;
        if (GetGUIThreadInfo(GetWindowThreadProcessId(game, nullptr), &info)) {
            printf("active\t%p\n", (void *)info.hwndActive);
            printf("focus\t%p\n", (void *)info.hwndFocus);
            printf("menu\t%d\n", (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) ? 1 : 0);
        }
    }
    // EnumWindows goes from the top of the z-order down.
    EnumWindows(printWindow, 0);
    return 0;
}

static int minimizeWindow(const char *className)
{
    if (!joinDesktop())
        return 1;
    HWND window = FindWindowA(className, nullptr);
    if (!window) {
        fprintf(stderr, "window_probe: no window of class %s\n", className);
        return 1;
    }
    PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return 0;
}

static BOOL CALLBACK printText(HWND child, LPARAM)
{
    char text[512] = "";
    if (GetWindowTextA(child, text, sizeof text) > 0)
        printf("%s\n", text);
    return TRUE;
}

// On the test desktop after use_desktop, else on the probe's own.
static int listTexts(const char *title)
{
    if (getenv("VEXTARI_E2E_DESKTOP") && !joinDesktop())
        return 1;
    HWND window = FindWindowA(nullptr, title);
    if (!window || !IsWindowVisible(window)) {
        fprintf(stderr, "window_probe: no visible window titled %s\n", title);
        return 1;
    }
    EnumChildWindows(window, printText, 0);
    return 0;
}

int main(int count, char **arguments)
{
    if (count >= 3 && !strcmp(arguments[1], "run"))
        return runOnDesktop(count - 2, arguments + 2);
    if (count == 2 && !strcmp(arguments[1], "windows"))
        return listWindows();
    if (count == 3 && !strcmp(arguments[1], "minimize"))
        return minimizeWindow(arguments[2]);
    if (count == 3 && !strcmp(arguments[1], "texts"))
        return listTexts(arguments[2]);
    fprintf(stderr, "usage: window_probe run PROGRAM [ARGUMENTS...] | windows | minimize CLASS | texts TITLE\n");
    return 2;
}
