// shell_ui_host.h: what the host side of the shell's seam records, for the native tests
#ifndef VEXTARI_APP_SHELL_UI_HOST_H
#define VEXTARI_APP_SHELL_UI_HOST_H

#include <string>

struct HostShellRecord {
    // Every call in order, each a word followed by a space: "save ",
    // "check(118) ", "uncheck(116) " and so on; what the
    // rules tell the shell too: "traysChanged ", "selectionChanged ",
    // "progress(3) " with the placed count, "jigsawComplete ";
    // "refusal(1) " with the refusal a command's balloon shows.
    std::string calls;
};

extern HostShellRecord hostShell;

void hostResetShell();
// How many times call (a word of the log, with its arguments) was made.
int hostShellCount(const std::string &call);

#endif
