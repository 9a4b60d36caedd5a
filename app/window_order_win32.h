// window_order_win32.h: the picture window and the help picture kept in their places in the z-order
#ifndef VEXTARI_APP_WINDOW_ORDER_WIN32_H
#define VEXTARI_APP_WINDOW_ORDER_WIN32_H

// Moves the picture window in the z-order to just behind the tray window.
void keepPictureBehindTray();
// Puts an open help picture above the tray window and the board, leaving
// the focus where it is.
void keepHelpPictureInView();

#endif
