// command_line.h: the data file name or display-only mode, from the program's argument
#ifndef VEXTARI_MODEL_COMMAND_LINE_H
#define VEXTARI_MODEL_COMMAND_LINE_H

// Sets pathBuffer, dataFileName and displayOnly from the argument string (the
// command line after the program's name). Double quotes are dropped wherever
// they stand and letters are upper-cased; an argument beginning with @ asks
// for display-only mode; with no argument, JIGSAW.ZKV is used when it exists.
// Returns false, changing nothing, when a data file name is longer than
// DATA_NAME_LENGTH, the longest a data file name can be and still be saved;
// an argument for display-only mode may have any length.
bool takeCommandLine(const char *arguments);

#endif
