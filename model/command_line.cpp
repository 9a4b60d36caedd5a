// command_line.cpp: the data file name or display-only mode, from the program's argument
#include "model/command_line.h"

#include <string.h>

#include "model/datafile.h"
#include "model/status.h"

bool takeCommandLine(const char *arguments)
{
    const char *first = arguments;
    while (first && *first == '"')
        first++;
    if (first && *first == '@') {
        // Display-only mode reads nothing of the argument after its @, so
        // no length limit of a data file name applies to it.
        strcpy(pathBuffer, "@");
        dataFileName = nullptr;
        displayOnly = true;
        return true;
    }
    if (arguments && *arguments) {
        // The name is measured before anything is copied, so that a name too
        // long is refused rather than cut into another one. The limit is the
        // longest name that leaves room for its backup names: a longer one
        // would load and then never save.
        size_t length = 0;
        for (const char *c = arguments; *c; c++)
            if (*c != '"')
                length++;
        static_assert(DATA_NAME_LENGTH < PATH_LENGTH, "a name that can be saved fits pathBuffer");
        if (length > DATA_NAME_LENGTH)
            return false;
        char *out = pathBuffer;
        for (const char *c = arguments; *c; c++) {
            if (*c == '"')
                continue;
            *out++ = *c >= 'a' && *c <= 'z' ? (char)(*c - 'a' + 'A') : *c;
        }
        *out = 0;
        dataFileName = pathBuffer;
    } else if (fileExists(DEFAULT_DATA_FILE)) {
        strcpy(pathBuffer, DEFAULT_DATA_FILE);
        dataFileName = pathBuffer;
    } else {
        pathBuffer[0] = 0;
        dataFileName = nullptr;
    }
    displayOnly = false;
    return true;
}
