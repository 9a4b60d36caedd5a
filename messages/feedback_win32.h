// feedback_win32.h: message boxes, internal errors, the busy cursor, the squeak and window centring
#ifndef VEXTARI_MESSAGES_FEEDBACK_WIN32_H
#define VEXTARI_MESSAGES_FEEDBACK_WIN32_H

#include <windows.h>

#include "model/system.h"  // setBusyCursor
#include "texts/message_table.h"

// Set by the first internal error and never cleared: every later error box
// is a fatal one and asks the tray window to close, which it then does
// without saving, once the operation in hand has returned.
extern bool fatalError;

// Every box and dialog of the game runs between these two: while one is open
// the picture window and the help picture take no input, and when the last
// one closes the tray window has the keyboard focus again. They nest.
void beginModal();
void endModal();
bool modalBoxOpen();
// A dialog from the resources, run modally between beginModal and endModal.
INT_PTR runDialog(const char *name, HWND owner, DLGPROC procedure);
// For the procedures of the windows that beginModal disables: true when a
// box is open and the message is answered with *result; a click then brings
// the box forward.
bool modalBoxTakes(UINT message, LPARAM lParam, LRESULT *result);
// Brings the open box or dialog in front, as a click on a window behind it does.
void bringBoxForward();

void showError(HWND owner, int number, const char *argument);
void reportInternalError(HWND owner, const char *text);
bool askQuery(HWND owner, const char *text, bool okIsDefault);
void showConfirm(HWND owner, const char *text);
// Tells the player what a save whose result was saved has to tell
// (messages/save_report.h): a failure, with failure and name unless the save
// found its reason, in an error box; a backup left holding an older status
// in a confirmation, every time when the player asked for the save, else
// once. False when nothing was shown.
bool tellSave(HWND owner, bool saved, int failure, const char *name, bool asked);
void playSqueak();

// The reason of a refused press (texts/refusals.h) beside the cursor for
// about two seconds, besides the squeak; a refusal without a text, or
// REFUSAL_NONE, only takes away one shown before. It never takes the focus.
void showRefusal(int refusal);
// Takes the reason away, as a key does.
void hideRefusal();
// A mouse move in a window of the game: the reason goes once the cursor has
// moved from where it was shown.
void refusalCursorMoved();
// The balloon while a reason is shown, null otherwise (for the tests).
HWND refusalTipWindow();
void centreWindow(HWND window);

#endif
