#!/bin/bash
# test_window_order.sh: in a virtual desktop that stacks windows as Windows does (or, from test_window_order_wm.sh, under a window manager): a box blocks the board and stays in front, the keys work right after it, the help picture stays above the tray window and never above the finished picture, what is shown without activation stays inactive, the menus open from every window, and a second start brings the whole game back
source "$(dirname "$0")/lib.sh" "$@"

need_host_zkvtool
if [ "${E2E_WINDOWS:-desktop}" = wm ]; then
    use_window_manager
else
    use_desktop
fi

ZKV="python3 $E2E_ROOT/tests/e2e/zkv_file.py"
DATA=$E2E_DIR/JIGSAW.ZKV
# Wine's default theme: the sizing frame, the caption, one line of menu bar,
# the caption of the help picture.
FRAME=4
CAPTION=19
MENU=19
DIALOG_FRAME=3

make_halves_bmp 300 200 "$E2E_FILES/halves.bmp" 255,0,0 0,0,255
"$HOST_TOOL" new "$E2E_FILES/halves.bmp" "$DATA" --seed 7 --fixed-orientation --title Halves >/dev/null || fail "zkvtool new"

fields() { eval "$($ZKV fields "$DATA")"; }
placed() { $ZKV placed "$DATA" "$1"; }

# near COLOUR WANTED: whether two "r,g,b" colours differ by at most 24 in each channel.
near() {
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, p, ","); split(b, q, ",")
        for (i = 1; i <= 3; i++) if (p[i] - q[i] > 24 || q[i] - p[i] > 24) exit 1 }'
}

# within SECONDS COMMAND...: whether the command succeeds within that time
# (a window is drawn a moment after it is shown).
within() {
    local limit=$(($1 * 2)) tries=0
    shift
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -ge "$limit" ] && return 1
        sleep 0.5
    done
}

# caption_drawn: the caption of the window of the last window_line is on the
# screen in the active caption's blue, which is nowhere on the board or the tray.
caption_drawn() {
    local colour
    colour=$(screen_colour $((X + WIDTH / 2)) $((Y + DIALOG_FRAME + 3)) $((WIDTH / 4)) $((CAPTION - 6)))
    awk -v c="$colour" 'BEGIN { split(c, p, ","); exit !(p[3] >= p[1] + 64 && p[3] >= p[2] + 32) }'
}

# box_open TITLE: a box of that title is the topmost window, its caption is on
# the screen, and the board is disabled.
box_open() {
    probe_windows
    [ "$(top_window)" = "#32770|$1" ] && window_line "#32770" "$1" && within 2 caption_drawn &&
        window_line zkvPic && [ "$STATE" = disabled ]
}

# help_client: sets HELP_LEFT, HELP_TOP, HELP_WIDTH, HELP_HEIGHT to the help
# picture's client area on the screen.
help_client() {
    window_line zkvHelp || return 1
    HELP_LEFT=$((X + DIALOG_FRAME)) HELP_TOP=$((Y + DIALOG_FRAME + CAPTION))
    HELP_WIDTH=$((WIDTH - 2 * DIALOG_FRAME)) HELP_HEIGHT=$((HEIGHT - 2 * DIALOG_FRAME - CAPTION))
}

# help_drawn [LEFT RIGHT]: the help picture's pixels are on the screen: the
# left quarter of its client area is the picture's left half (red), the
# right quarter its right half (blue).
help_drawn() {
    help_client || return 1
    local left right
    left=$(screen_colour $((HELP_LEFT + HELP_WIDTH / 8)) $((HELP_TOP + HELP_HEIGHT / 4)) $((HELP_WIDTH / 4)) $((HELP_HEIGHT / 2)))
    right=$(screen_colour $((HELP_LEFT + 5 * HELP_WIDTH / 8)) $((HELP_TOP + HELP_HEIGHT / 4)) $((HELP_WIDTH / 4)) $((HELP_HEIGHT / 2)))
    near "$left" "${1:-255,0,0}" && near "$right" "${2:-0,0,255}" && return 0
    log "the help picture's client area on the screen: $left on the left, $right on the right"
    return 1
}

# tray_active WHAT: the tray window is the game's active window.
tray_active() {
    probe_windows
    window_line zkvMain && test "$(game_state active)" = "$HWND"
}
wait_box() { # wait_box TITLE SECONDS
    local waited=0
    while ! box_open "$1"; do
        [ "$waited" -ge "$2" ] && return 1
        sleep 0.5
        waited=$((waited + 1))
    done
}
box_gone() { # box_gone: no box is left, and the board takes input again
    probe_windows
    ! window_line "#32770" && window_line zkvPic && [ "$STATE" = enabled ]
}

# ok_button TITLE: a click on the OK button of the box, as a player closes it.
ok_button() {
    window_line "#32770" "$1" && click_at $((X + WIDTH / 2)) $((Y + HEIGHT - 27))
    sleep 0.5
}

# the_cell PIECE: sets PX, PY to the screen point of the piece's home cell on the board.
the_cell() {
    probe_windows
    window_line zkvPic
    PX=$((X + FRAME + (2 * ($1 % columns) + 1) * pictureWidth / (2 * columns) - boardScrollX))
    PY=$((Y + FRAME + CAPTION + (2 * ($1 / columns) + 1) * pictureHeight / (2 * rows) - boardScrollY))
}

# tray_slot SLOT: sets PX, PY to the middle of a slot of the current tray (top row 0).
tray_slot() {
    probe_windows
    window_line zkvMain
    PX=$((X + FRAME + trayMargin + ($1 % trayColumns) * cellSize + cellSize / 2))
    PY=$((Y + FRAME + CAPTION + MENU + ($1 / trayColumns) * cellSize + cellSize / 2))
}

# file_menu_from WHAT: Alt+F opens the File menu (its S saves, with a
# confirmation), wherever the keys are.
file_menu_from() {
    game_keys alt+f
    sleep 0.5
    probe_windows
    check "Alt+F from $1 opens a menu" test "$(game_state menu)" = 1
    game_keys s
    if wait_box Confirm 10; then
        log "ok: the menu was the File menu: its Save confirmed"
        game_keys Return
        sleep 0.5
    else
        fail "Alt+F, S from $1 showed no confirmation of the save"
    fi
}

start_game
if ! wait_probe 60 zkvPic "ZKV: Halves   (35 pieces, 0 placed)"; then
    fail "the picture window did not appear within 60 s"
    finish
fi
sleep 1
# The picture window is shown after the tray window, and a window manager
# gives every new window the focus: the tray window keeps it all the same.
check "the tray window, not the board shown after it, is the active window at the start" tray_active

# ------------------------------------------------------- a message box
# Control+S saves the view, which tells where the slots and cells are.
game_keys ctrl+s
if ! wait_box Confirm 10; then
    fail "Control+S showed no confirmation"
    finish
fi
game_keys Return
sleep 0.5
fields
SLOTS=$($ZKV slots "$DATA" 0)
read -r _ PIECE _ <<<"$SLOTS"
tray_slot 0
click_at "$PX" "$PY"

game_keys ctrl+s
if wait_box Confirm 10; then
    the_cell "$PIECE"
    click_at "$PX" "$PY"
    sleep 0.5
    check "a click on the board leaves the confirmation on top" box_open Confirm
    ok_button Confirm
    check "the OK button closes the box and the board takes input again" box_gone
    # Control+S at once: the keys are in the tray window again.
    game_keys ctrl+s
    if wait_box Confirm 10; then
        log "ok: Control+S works right after the box was closed with the mouse"
        game_keys Return
        sleep 0.5
        fields
        check "piece $PIECE is still selected (slot $selectedSlot)" test "$selectedSlot" -eq 0
        check "the click behind the box placed nothing" test "$(placed "$PIECE")" = 0 -a "$piecesPlaced" -eq 0
    else
        fail "Control+S did nothing after the box was closed with the mouse"
    fi
else
    fail "Control+S with a piece selected showed no confirmation"
fi

# ------------------------------------------------------- the About box and a question
game_keys alt+h a
if wait_box Vextari 10; then
    log "ok: Alt+H, A opens the About box"
    the_cell "$PIECE"
    click_at "$PX" "$PY"
    # Keys typed after a click on the board reach neither the board nor the game.
    game_keys ctrl+s ctrl+x
    sleep 1
    check "a click and Control+S, Control+X on the board leave the About box alone on top" box_open Vextari
    check "the game still runs" kill -0 "$GAME_PID"
    game_keys Return
    sleep 0.5
    check "OK closes the About box" box_gone
    file_menu_from "the tray window after the About box"
else
    fail "Alt+H, A showed no About box"
fi
game_keys alt+f r
if wait_box Query 10; then
    the_cell "$PIECE"
    click_at "$PX" "$PY"
    check "a click on the board leaves the reset question on top" box_open Query
    game_keys Escape
    sleep 0.5
    check "Esc answers the question with Cancel" box_gone
else
    fail "Alt+F, R showed no question"
fi

# ------------------------------------------------------- menus from the board
probe_windows
window_line zkvPic
click_at $((X + WIDTH / 2)) $((Y + FRAME + CAPTION / 2))
file_menu_from "the board, after a click on its caption"

# ------------------------------------------------------- the help picture
game_keys Escape
if wait_probe 10 zkvHelp; then
    check "the help picture opens above the tray window" above zkvHelp zkvMain
    check "the help picture's pixels are on the screen after Esc" within 3 help_drawn
    check "the help picture, shown without activation, leaves the tray window active" tray_active
    window_line zkvHelp
    click_at $((X + WIDTH / 2)) $((Y + DIALOG_FRAME + CAPTION / 2))
    file_menu_from "the help picture"
    # The board, then the tray window, each by a click: the picture stays in view.
    window_line zkvPic
    click_at $((X + WIDTH / 2)) $((Y + FRAME + CAPTION / 2))
    window_line zkvMain
    click_at $((X + WIDTH / 2)) $((Y + FRAME + CAPTION / 2))
    sleep 0.5
    probe_windows
    check "after clicks on the board and the tray window the help picture is still above them" above zkvHelp zkvMain
    check "and its pixels are still on the screen" within 3 help_drawn
    # A box disables the help picture too, and stays in front of it.
    game_keys ctrl+s
    if wait_box Confirm 10; then
        window_line zkvHelp
        check "a box disables the help picture" test "$STATE" = disabled
        click_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
        check "a click on the help picture leaves the box on top" box_open Confirm
        game_keys Return
        sleep 0.5
        probe_windows
        window_line zkvHelp
        check "the help picture takes input again after the box" test "$STATE" = enabled
    else
        fail "Control+S with the help picture open showed no confirmation"
    fi
else
    fail "Esc showed no help picture"
fi

# ------------------------------------------------------- a second start
# With the help picture open: minimising the tray window hides it too.
minimise zkvMain
sleep 1
probe_windows
window_line zkvMain
check "the tray window can be minimised" test "$SHOWN" = iconic
check "and the help picture went with it" eval '! window_line zkvHelp'
FIRST=$GAME_PID
start_game
if wait_exit "$GAME_PID" 30; then
    check "a second copy ends with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
else
    fail "a second copy is still running after 30 s"
fi
sleep 1
probe_windows
window_line zkvMain
check "the second start restored the tray window" test "$SHOWN" = normal
check "and made it the active window" test "$(game_state active)" = "$HWND"
check "the picture window is back" window_line zkvPic "ZKV: Halves   (35 pieces, 0 placed)"
check "and so is the help picture, above the tray window" above zkvHelp zkvMain
check "its pixels are on the screen again" within 3 help_drawn
game_keys Escape
sleep 1
probe_windows
check "one Esc closes the help picture that the second start brought back" eval '! window_line zkvHelp'
GAME_PID=$FIRST

# ------------------------------------------------------- the click that does place
fields
if [ "$selectedSlot" -ne 0 ]; then
    tray_slot 0
    click_at "$PX" "$PY"
fi
the_cell "$PIECE"
click_at "$PX" "$PY"
game_keys ctrl+x
if wait_exit "$GAME_PID" 30; then
    check "Control+X ends the game with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    check "the same click with no box open placed piece $PIECE" test "$(placed "$PIECE")" = 1
else
    fail "the game still runs 30 s after Control+X"
fi

# ------------------------------------------------------- the last piece
# The help picture open, the last piece placed by a double click in the tray
# right after a box has closed (which activates the tray window): the
# finished picture is shown full screen, and nothing puts the help picture
# over it afterwards.
make_halves_bmp 50 50 "$E2E_FILES/last.bmp" 0,160,0 255,255,0
DATA=$E2E_DIR/LAST.ZKV
"$HOST_TOOL" new "$E2E_FILES/last.bmp" "$DATA" --seed 7 --fixed-orientation --title Last >/dev/null || fail "zkvtool new LAST.ZKV"
start_game LAST.ZKV
if ! wait_probe 60 zkvPic "ZKV: Last   (4 pieces, 0 placed)"; then
    fail "the picture window of LAST.ZKV did not appear within 60 s"
    finish
fi
sleep 1
game_keys ctrl+s
wait_box Confirm 10 && game_keys Return
sleep 0.5
fields
declare -A SLOT_OF
while read -r slot piece _; do SLOT_OF[$piece]=$slot; done < <($ZKV slots "$DATA" 0)
game_keys Escape
if wait_probe 10 zkvHelp && within 3 help_drawn 0,160,0 255,255,0; then
    # Pieces 0 to 2 on the board, in order: a double click then places at cell 3.
    for piece in 0 1 2; do
        tray_slot "${SLOT_OF[$piece]}"
        click_at "$PX" "$PY"
        the_cell "$piece"
        click_at "$PX" "$PY"
    done
    tray_slot "${SLOT_OF[3]}"
    timeout 5 xdotool mousemove --sync "$PX" "$PY" 2>/dev/null
    game_keys ctrl+s
    if wait_box Confirm 10; then
        # The box's Return and the double click at once, within the moment
        # after the tray window's activation.
        xdotool key Return sleep 0.02 click --repeat 2 --delay 40 1
    else
        fail "Control+S before the last piece showed no confirmation"
    fi
    if ! wait_probe 5 zkvFull; then
        # A machine so slow that the box was still open: the double click
        # again, the rest of the checks still to make.
        log "the double click came before the box had closed: once more"
        xdotool click --repeat 2 --delay 40 1
    fi
    # Well past the moment at which the help picture used to be raised.
    sleep 1
    probe_windows
    check "the last piece shows the finished picture on top" test "$(top_window)" = "zkvFull|"
    check "above the help picture" above zkvFull zkvHelp
    # On the screen, the help picture's place shows the full-screen
    # picture's background, as a corner of the screen does.
    help_client
    background=$(screen_pixel 5 5)
    hidden=$(screen_colour $((HELP_LEFT + HELP_WIDTH / 4)) $((HELP_TOP + HELP_HEIGHT / 4)) $((HELP_WIDTH / 2)) $((HELP_HEIGHT / 2)))
    check "the help picture's place on the screen shows the full-screen picture ($hidden, background $background)" near "$hidden" "$background"
    screen_size
    middle=$((SCREEN_HEIGHT / 2 - 5))
    check "the finished picture is on the screen, in its middle" eval 'near "$(screen_colour $((SCREEN_WIDTH / 2 - 20)) $middle 10 10)" 0,160,0 &&
        near "$(screen_colour $((SCREEN_WIDTH / 2 + 10)) $middle 10 10)" 255,255,0'
    game_keys Return
else
    fail "Esc showed no help picture for LAST.ZKV"
fi
game_keys ctrl+x
if wait_exit "$GAME_PID" 30; then
    check "the finished jigsaw ends with code 0 (got $EXIT_CODE)" test "$EXIT_CODE" -eq 0
    fields
    check "all 4 pieces were placed (got $piecesPlaced)" test "$piecesPlaced" -eq 4
else
    fail "the finished game still runs 30 s after Control+X"
fi
finish
