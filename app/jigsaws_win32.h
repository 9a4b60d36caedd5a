// jigsaws_win32.h: several jigsaws from inside the game: New jigsaw..., Open jigsaw..., a picture file for CREATE1, and files dropped on the game's windows
//
// Whatever the player quits on the way (a file dialog, a create dialog, a
// picture or a file that is refused), the jigsaw in play comes back as it
// was, in memory and in its file; only a jigsaw that has been written to its
// new file and loaded from it takes its place.
#ifndef VEXTARI_APP_JIGSAWS_WIN32_H
#define VEXTARI_APP_JIGSAWS_WIN32_H

#include <windows.h>

#include <shellapi.h>

// File > New jigsaw...: saves the jigsaw in play (a failed save asks whether
// to go on), asks for the new jigsaw's data file, then runs CREATE1 and
// CREATE2; a picture file given as well (a dropped one) takes CREATE1's place.
void startNewJigsaw(const char *pictureFile);
// File > Open jigsaw...: saves the jigsaw in play likewise, then opens the
// data file given, or the one the player chooses when none is given. A file
// that is refused shows its message over the jigsaw in play.
void openOtherJigsaw(const char *file);
// The standard open dialog for a picture, owned by owner; true with the
// chosen file's name in name (MAX_PATH characters).
bool askPictureFile(HWND owner, char *name);
// Lets window take files dropped on it.
void acceptDroppedFiles(HWND window);
// A file dropped on a window of the game: a data file is opened, anything
// else is taken as the picture of a new jigsaw. Refused, like a click, while
// a box or dialog is open.
void takeDroppedFiles(HDROP drop);

#endif
