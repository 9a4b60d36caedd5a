// harness.h: what the Win32 tests share: a tray window of their own and a watcher that sees and answers modal boxes
#ifndef VEXTARI_TESTS_WIN32_HARNESS_H
#define VEXTARI_TESTS_WIN32_HARNESS_H

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

enum BoxIcon { ICON_NONE, ICON_WARNING, ICON_ERROR, ICON_QUESTION, ICON_INFORMATION, ICON_OTHER };

// Ways to end a box besides pressing one of its buttons (IDOK, IDCANCEL).
#define BOX_ESCAPE (-1)
#define BOX_CLOSE (-2)

// A modal box as the watcher saw it when it became active.
struct SeenBox {
    std::string caption;
    std::string text;
    BoxIcon icon;
    bool hasOk;
    bool hasCancel;
    int defaultButton; // the control id of the default button
    HWND owner;
    bool trayWindowAlive; // whether mainWindow still existed when the box opened
};

// The boxes seen since the last clearBoxes, oldest first.
const std::vector<SeenBox> &seenBoxes();
void clearBoxes();
// Answers for the next boxes, in order. A box for which no answer is queued
// gets OK if it has one and is closed otherwise, so that no test can hang.
void answerBoxes(std::initializer_list<int> answers);

// A hidden stand-in for the tray window, stored in mainWindow; recreated when
// a test has destroyed it.
HWND makeTrayWindow();
// Whether the stand-in received WM_DESTROY since it was made.
bool trayWindowDestroyed();

// A run of the test program that only saves a jigsaw and ends at one of the
// save's file operations (save_crash_test.cpp): its exit code when this run
// is one, else -1.
int runAsSaveChild();

#endif
