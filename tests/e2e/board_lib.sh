# board_lib.sh: the end-to-end helpers of a jigsaw in play: its windows and client areas, the points of slots and cells, the saved record (source it after lib.sh)
#
# The caller sets ZKV (tests/e2e/zkv_file.py) and DATA (the data file).

# Non-client metrics of Wine's default theme: the sizing frame, the caption,
# one line of menu bar and the scroll bars. test_whole_game.sh checks them against the
# client sizes that the program saves in its file.
FRAME=4
CAPTION=19
MENU=19
SCROLL_BAR=17

# fields: the saved record's fields as shell variables (pieceCount, cellSize, slotsUsed0, ...).
fields() { eval "$($ZKV fields "$DATA")"; }

# save: Control+S in the tray window and its confirmation, then the saved
# record's fields.
save() {
    press "$TRAY" ctrl+s
    if wait_window "Confirm" 10; then
        press "$WINDOW" Return
    else
        fail "Control+S showed no confirmation"
    fi
    fields
}

# wait_until SECONDS COMMAND...: polls the command every 0.2 s until it succeeds.
wait_until() {
    local limit=$1 waited=0
    shift
    while ! "$@"; do
        [ "$waited" -ge $((limit * 5)) ] && return 1
        sleep 0.2
        waited=$((waited + 1))
    done
}

placed_on_disk() { # placed_on_disk N: the data file says N pieces are placed
    [ "$($ZKV fields "$DATA" 2>/dev/null | sed -n 's/^piecesPlaced=//p')" = "$1" ]
}

# click X Y BUTTON: a press and release of a mouse button at a screen point.
click() {
    timeout 5 xdotool mousemove --sync "$1" "$2" 2>/dev/null || xdotool mousemove "$1" "$2"
    xdotool click "$3"
    sleep 0.25
}

# find_windows: the tray window (title "ZKV: Tray[n] to ...") and the picture
# window ("ZKV: <title>   (<progress>)") of the jigsaw in play, and where their
# client areas lie on the screen: find_windows TITLE PROGRESS.
find_windows() {
    wait_window "ZKV: Tray[1] to Picture" 60 || return 1
    TRAY=$WINDOW
    wait_window "ZKV: $1   ($2)" 10 || return 1
    BOARD=$WINDOW
    geometry "$TRAY"
    TRAY_LEFT=$((X + FRAME))
    TRAY_TOP=$((Y + FRAME + CAPTION + MENU))
    TRAY_WIDTH=$((WIDTH - 2 * FRAME - SCROLL_BAR))
    geometry "$BOARD"
    BOARD_LEFT=$((X + FRAME))
    BOARD_TOP=$((Y + FRAME + CAPTION))
    BOARD_WIDTH=$((WIDTH - 2 * FRAME - SCROLL_BAR))
    BOARD_HEIGHT=$((HEIGHT - 2 * FRAME - CAPTION - SCROLL_BAR))
}

# tray_point SLOT PART: sets PX, PY to a screen point of a visible slot of the
# current tray (topRow 0): centre, upper-left, upper-right or lower.
tray_point() {
    local slot=$1 part=$2 x y
    x=$((TRAY_LEFT + trayMargin + (slot % trayColumns) * cellSize))
    y=$((TRAY_TOP + (slot / trayColumns) * cellSize))
    case $part in
    centre) PX=$((x + cellSize / 2)) PY=$((y + cellSize / 2)) ;;
    upper-left) PX=$((x + cellSize / 4)) PY=$((y + cellSize / 4)) ;;
    upper-right) PX=$((x + cellSize * 3 / 4)) PY=$((y + cellSize / 4)) ;;
    lower) PX=$((x + cellSize / 2)) PY=$((y + cellSize * 3 / 4)) ;;
    esac
}

# board_point PIECE: sets PX, PY to the screen point that maps to the piece's
# home cell: the middle of its share of the picture, through the view offsets.
board_point() {
    local col=$(($1 % columns)) row=$(($1 / columns))
    PX=$((BOARD_LEFT + (2 * col + 1) * pictureWidth / (2 * columns) - boardScrollX))
    PY=$((BOARD_TOP + (2 * row + 1) * pictureHeight / (2 * rows) - boardScrollY))
}

# place SLOT PIECE ORIENTATION: selects the piece in the tray, turning it home
# with one right press where the turn it needs is asked for, and clicks its cell.
place() {
    local slot=$1 piece=$2 orientation=$3
    case $orientation in
    0) tray_point "$slot" centre && click "$PX" "$PY" 1 ;;
    1) tray_point "$slot" upper-left && click "$PX" "$PY" 3 ;;  # three quarters on
    2) tray_point "$slot" lower && click "$PX" "$PY" 3 ;;       # a half turn
    3) tray_point "$slot" upper-right && click "$PX" "$PY" 3 ;; # a quarter on
    esac
    board_point "$piece"
    click "$PX" "$PY" 1
}

# place_first COUNT: places the pieces of Tray 1's first COUNT used slots, as
# the saved file shows them.
place_first() {
    local count=$1 played=0 slot piece orientation
    while read -r slot piece orientation; do
        [ "$piece" -ge 0 ] || continue
        [ "$played" -lt "$count" ] || break
        place "$slot" "$piece" "$orientation"
        played=$((played + 1))
    done < <($ZKV slots "$DATA" 0)
}
