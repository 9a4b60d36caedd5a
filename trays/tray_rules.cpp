// tray_rules.cpp: what presses in the tray window do, transfers between trays, compaction and removing a placed piece
#include "model/outline.h"
#include "model/shell_notices.h"
#include "model/status.h"
#include "texts/format.h"
#include "texts/refusals.h"
#include "trays/tray_ui.h"
#include "trays/trays.h"

// Resolves a press to a slot, then selects, turns or moves the piece there, keeping the tray table
// in step with its counts. A slot value holds the piece number plus one under SLOT_PIECE_MASK, so
// zero there is a hole. slotsUsed counts holes too, piecesInTray only pieces. Removing and
// transferring leave holes, which compactTray closes when a tray runs empty or is about to receive
// pieces from another.
void trayClick(int x, int y)
{
    int slot = traySlotAt(x, y, nullptr);
    if (slot < 0) {
        traySqueak();
        return;
    }
    if (jigsawStatus.transferTarget >= 0)
        transferPieces(slot);
    else
        selectSlot(slot);
}

int turnPieceAt(int x, int y)
{
    JigsawStatus &js = jigsawStatus;
    if (!js.randomOrientation) {
        traySqueak();
        return REFUSAL_PIECES_DO_NOT_TURN;
    }
    int turn = 0;
    int slot = traySlotAt(x, y, &turn);
    if (slot < 0) {
        traySqueak();
        return REFUSAL_NO_SLOT;
    }
    TraySlot *base = lockTrayTable();
    TraySlot *value = traySlot(base, js.currentTray, slot);
    // A stored 5 is piece 4; a hole's 0 becomes -1, which drawTraySlot takes for an empty square.
    int piece = (*value & SLOT_PIECE_MASK) - 1;
    // A hole turns nothing; it is drawn again as an empty square below.
    if (piece >= 0) {
        *value &= SLOT_PIECE_MASK;
        turnPiece(piece, turn);
    }
    int sx, sy;
    if (slotPosition(slot, &sx, &sy))
        drawTraySlot(piece, sx, sy, slot == js.selectedSlot);
    unlockTrayTable();
    return REFUSAL_NONE;
}

void removeSelectedPiece()
{
    JigsawStatus &js = jigsawStatus;
    if (js.selectedSlot < 0)
        return;
    TraySlot *base = lockTrayTable();
    TraySlot *value = traySlot(base, js.currentTray, js.selectedSlot);
    // Only a piece leaves the tray: a selected hole has nothing to count down.
    if (*value & SLOT_PIECE_MASK) {
        *value = 0;
        // Holes stay until the last piece goes, so the remaining pieces keep their slots.
        if (--js.piecesInTray[js.currentTray] == 0)
            compactTray(js.currentTray);
    }
    unlockTrayTable();
    shellTraysChanged();
    // The slot is zeroed by now, so the deselection draws it empty; after compactTray has cleared
    // the selection this returns at once.
    selectSlot(-1);
}

void compactTray(int tray)
{
    JigsawStatus &js = jigsawStatus;
    TraySlot *base = lockTrayTable();
    int kept = 0;
    for (int i = 0; i < js.slotsUsed[tray]; i++) {
        // kept never exceeds i, so no write reaches a slot still to be read: 5, 0, 7 becomes 5, 7
        // with slotsUsed 2.
        TraySlot value = *traySlot(base, tray, i);
        if (value & SLOT_PIECE_MASK)
            *traySlot(base, tray, kept++) = value;
    }
    js.slotsUsed[tray] = kept;
    if (tray == js.currentTray) {
        selectSlot(-1);
        layoutTrayWindow(TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);
    }
    unlockTrayTable();
}

bool isEdgeCell(int piece, int columns, int rows)
{
    if (piece < 0 || columns <= 0)
        return false;
    // With 5 columns and 4 rows, piece 9 is at column 4, on the border; piece 7, at column 2 and
    // row 1, is not.
    int col = piece % columns, row = piece / columns;
    return col == 0 || col == columns - 1 || row == 0 || row == rows - 1;
}

void transferPieces(int slot)
{
    JigsawStatus &js = jigsawStatus;
    int target = js.transferTarget, current = js.currentTray;
    if (target < 0 || target >= TRAY_COUNT)
        return;
    TraySlot *base = lockTrayTable();
    // Closing the target's holes first frees room at its end. The current tray is left alone,
    // since that would shift the slots about to be read.
    if (target != current)
        compactTray(target);
    bool edgesOnly = slot == TRANSFER_EDGE_PIECES;
    int first = slot, last = slot;
    if (slot < 0) {
        first = 0;
        // Fixed before the loop, so pieces appended to the same tray are not moved again.
        last = js.slotsUsed[current] - 1;
    }
    for (int i = first; i <= last; i++) {
        TraySlot *value = traySlot(base, current, i);
        if (!(*value & SLOT_PIECE_MASK)) {
            if (slot >= 0)
                traySqueak();
            continue;
        }
        // Only the pieces that are asked for count: an inner one is passed by.
        if (edgesOnly && !isEdgeCell((*value & SLOT_PIECE_MASK) - 1, js.columns, js.rows))
            continue;
        // A full target ends the transfer; pieces already moved stay there.
        if (js.slotsUsed[target] >= trayCapacity(target)) {
            trayShowFull(numberText(target + 1));
            break;
        }
        *traySlot(base, target, js.slotsUsed[target]++) = (TraySlot)(*value | SLOT_REDRAW);
        *value = 0;
        int x, y;
        if (slotPosition(i, &x, &y))
            drawTraySlot(-1, x, y, false);
        js.piecesInTray[current]--;
        js.piecesInTray[target]++;
    }
    if (js.piecesInTray[current] == 0) {
        compactTray(current);
        updateTrayScrollBar();
    }
    if (target == current) {
        // The pieces moved to the end of the tray itself may need a new row.
        js.trayRowsUsed = (js.slotsUsed[current] + js.trayColumns - 1) / js.trayColumns;
        updateTrayScrollBar();
    }
    unlockTrayTable();
    shellTraysChanged();
}
