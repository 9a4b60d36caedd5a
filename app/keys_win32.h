// keys_win32.h: the keys and menu keys of every window of the game, led to the one key map and the tray window's menu bar
#ifndef VEXTARI_APP_KEYS_WIN32_H
#define VEXTARI_APP_KEYS_WIN32_H

#include <windows.h>

// The command of a key press in any window of the game, 0 for none; Esc
// closes an open help picture window here.
int translateKey(int key);
// doCommand(translateKey(key)), or a play key's doPlayKey with the reason it
// gives, after the reason of a refused press is taken away: the keys of
// every window of the game go through here, so that a key means the same
// wherever the focus is.
bool keyCommand(int key);
// A menu key (Alt with a letter, Alt alone, F10) of the picture window or the
// help picture opens the tray window's menu; true when the command was taken.
bool openMenuFor(WPARAM command, LPARAM key);
// What the picture window and the help picture take alike, ahead of their
// own messages: nothing while a box is open (a click brings the box
// forward), and keys, menu keys and dropped files as the tray window takes
// them. True when
// the message was answered, with *result.
bool forwardedToShell(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result);

#endif
