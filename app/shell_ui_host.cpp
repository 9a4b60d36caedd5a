// shell_ui_host.cpp: the host side of the shell's seam: records every call for the native tests
#include "app/shell_ui.h"
#include "app/shell_ui_host.h"

// Takes the place of the real windows by appending a word for each shell call to one shared
// string, so a test can run doCommand and compare which calls came and in what order, after
// hostResetShell has emptied the string.
HostShellRecord hostShell;

void hostResetShell() { hostShell = HostShellRecord(); }

static void record(const std::string &call) { hostShell.calls += call + " "; }

void shellSave() { record("save"); }
void shellReset() { record("reset"); }
void shellCopyPicture() { record("copy"); }
void shellComplete() { record("complete"); }
void shellQuit() { record("quit"); }
void shellRefreshTrayMenu() { record("refreshTrayMenu"); }
void shellCheckModeItem(int id, bool checked) { record((checked ? "check(" : "uncheck(") + std::to_string(id) + ")"); }
void shellDrawMenuBar() { record("drawMenuBar"); }
void shellHelp() { record("help"); }
void shellHelpPicture() { record("helpPicture"); }
void shellAbout() { record("about"); }
