// window_win32.h: what the window seams of the trays and the board do alike to their windows: the client size, scrolling the contents, setting a scroll bar, the title
#ifndef VEXTARI_WINBASE_WINDOW_WIN32_H
#define VEXTARI_WINBASE_WINDOW_WIN32_H

#include <windows.h>

// The client area's width and height; 0 x 0 when the window has none.
void windowClientSize(HWND window, int *width, int *height);
// Moves the client area's pixels by (dx, dy), invalidates the strip that it
// uncovers (the whole client area when the pixels cannot be moved) without
// erasing it and has that painted at once.
void scrollWindowContents(HWND window, int dx, int dy);
// Range 0..maximum, page and position of one scroll bar (SB_HORZ, SB_VERT)
// in one call, disabled rather than hidden when the page covers the range.
void setWindowScrollBar(HWND window, int bar, int maximum, int page, int position);
// Gives the window the title, unless it has it already: a title set again
// redraws the whole frame all the same.
void setWindowTitle(HWND window, const char *title);

#endif
