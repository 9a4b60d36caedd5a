// shell_ui_host.cpp: the host side of the shell's seams (app/shell_ui.h, model/shell_notices.h): records every call for the native tests
#include "app/shell_ui.h"
#include "app/shell_ui_host.h"
#include "model/shell_notices.h"
#include "model/status.h"

// Keeps the shell's calls as words in one string instead of acting on a window: the seam functions
// append through record, and hostShellCount looks words up, so its counts run from the last
// hostResetShell.
HostShellRecord hostShell;

void hostResetShell() { hostShell = HostShellRecord(); }

static void record(const std::string &call) { hostShell.calls += call + " "; }

int hostShellCount(const std::string &call)
{
    int count = 0;
    std::string word = call + " ";
    // The trailing space in word and the test of the character before a match keep counts to whole
    // words: counting "check(118)" skips the tail of "uncheck(118) ", where the character before
    // the match is "n".
    for (size_t at = hostShell.calls.find(word); at != std::string::npos; at = hostShell.calls.find(word, at + 1))
        if (at == 0 || hostShell.calls[at - 1] == ' ')
            count++;
    return count;
}

void shellSave() { record("save"); }
void shellReset() { record("reset"); }
void shellCopyPicture() { record("copy"); }
void shellComplete() { record("complete"); }
void shellQuit() { record("quit"); }
void shellCheckModeItem(int id, bool checked) { record((checked ? "check(" : "uncheck(") + std::to_string(id) + ")"); }
void shellHelp() { record("help"); }
void shellHelpPicture() { record("helpPicture"); }
void shellAbout() { record("about"); }
void shellNewJigsaw() { record("newJigsaw"); }
void shellOpenJigsaw() { record("openJigsaw"); }
void shellShowRefusal(int refusal) { record("refusal(" + std::to_string(refusal) + ")"); }
void shellTraysChanged() { record("traysChanged"); }
void shellSelectionChanged() { record("selectionChanged"); }
void shellProgressChanged() { record("progress(" + std::to_string(jigsawStatus.piecesPlaced) + ")"); }
void shellJigsawComplete() { record("jigsawComplete"); }
