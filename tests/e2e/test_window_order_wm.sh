#!/bin/bash
# test_window_order_wm.sh: the window-order tests under a real window manager, openbox, with a prefix that Wine manages as the player's
E2E_WINDOWS=wm exec bash "$(dirname "$0")/test_window_order.sh" "$@"
