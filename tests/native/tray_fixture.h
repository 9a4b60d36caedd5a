// tray_fixture.h: a generated jigsaw laid out in a recorded tray window, with readers of the trays and their invariants
#ifndef VEXTARI_TESTS_NATIVE_TRAY_FIXTURE_H
#define VEXTARI_TESTS_NATIVE_TRAY_FIXTURE_H

#include <gtest/gtest.h>

#include <vector>

#include "app/shell_ui_host.h"
#include "model/system_host.h"
#include "tests/shared/new_jigsaw_fixture.h"
#include "trays/tray_ui_host.h"
#include "trays/trays.h"

// A hole in pieces().
#define HOLE (-1)

struct TrayTest : NewJigsawTest {
    static inline int lockedBefore; // blocks locked when the jigsaw was opened
    void SetUp() override
    {
        NewJigsawTest::SetUp();
        hostResetSystem();
        hostTray = HostTrayRecord();
        trayView = TrayViewState();
    }
    void TearDown() override
    {
        jigsawOpen = false;
        NewJigsawTest::TearDown();
    }

    // A new jigsaw of a W x H picture (30 pieces for 300 x 250 at 50), its
    // squares set to cell pixels, opened in a client area of clientW x
    // clientH as the jigsaw's windows open it; the record is then cleared.
    static void open(int W, int H, int pieceSize, int cell, int clientW, int clientH, bool randomOrientation = true)
    {
        generate(W, H, pieceSize, SHAPE_TRADITIONAL2, randomOrientation);
        JigsawStatus &js = jigsawStatus;
        js.cellSize = cell;
        js.halfCell = cell / 2;
        js.selectedSlot = -1;
        js.trayColumns = 0;
        js.trayRowsVisible = 0;
        jigsawOpen = true;
        lockedBefore = hostSystem.lockedBlocks;
        resize(clientW, clientH, TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);
        hostResetTray();
        hostResetShell();
    }
    static void resize(int clientW, int clientH, int flags)
    {
        hostTray.clientWidth = clientW;
        hostTray.clientHeight = clientH;
        layoutTrayWindow(flags);
    }

    static TraySlot slotValue(int tray, int index)
    {
        TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
        TraySlot value = *traySlot(base, tray, index);
        unlockBlock(trayTableHandle);
        return value;
    }
    static void setSlot(int tray, int index, TraySlot value)
    {
        TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
        *traySlot(base, tray, index) = value;
        unlockBlock(trayTableHandle);
    }
    // The used slots of a tray: piece numbers, HOLE for a hole.
    static std::vector<int> pieces(int tray)
    {
        std::vector<int> out;
        for (int i = 0; i < jigsawStatus.slotsUsed[tray]; i++)
            out.push_back((slotValue(tray, i) & SLOT_PIECE_MASK) - 1);
        return out;
    }
    // Places the piece of a slot on the board, leaving a hole, as placing
    // does (without the compaction of an emptied tray).
    static void placeFrom(int tray, int index)
    {
        int piece = (slotValue(tray, index) & SLOT_PIECE_MASK) - 1;
        ASSERT_GE(piece, 0) << "slot " << index << " of tray " << tray << " is a hole";
        lockPieceTable(true);
        pieceRecord(piece)->placed = 1;
        lockPieceTable(false);
        jigsawStatus.piecesPlaced++;
        setSlot(tray, index, 0);
        jigsawStatus.piecesInTray[tray]--;
    }
    static void punchHole(int index) { placeFrom(jigsawStatus.currentTray, index); }
    static int orientation(int piece)
    {
        lockPieceTable(true);
        int o = pieceRecord(piece)->orientation;
        lockPieceTable(false);
        return o;
    }
    // The centre of a visible slot's square, in client coordinates.
    static void centreOf(int slot, int *x, int *y)
    {
        ASSERT_TRUE(slotPosition(slot, x, y)) << "slot " << slot;
        *x += jigsawStatus.cellSize / 2;
        *y += jigsawStatus.cellSize / 2;
    }

    // Every invariant of the trays, with the table unlocked again.
    static void expectInvariants()
    {
        const JigsawStatus &js = jigsawStatus;
        std::vector<int> seen(js.pieceCount, 0);
        int inTrays = 0;
        for (int t = 0; t < TRAY_COUNT; t++) {
            SCOPED_TRACE(testing::Message() << "tray " << t);
            int capacity = t == 0 ? js.firstTrayCapacity : js.otherTrayCapacity;
            EXPECT_LE(0, js.piecesInTray[t]);
            EXPECT_LE(js.piecesInTray[t], js.slotsUsed[t]);
            EXPECT_LE(js.slotsUsed[t], capacity);
            int count = 0;
            for (int piece : pieces(t))
                if (piece != HOLE) {
                    ASSERT_LT(piece, js.pieceCount);
                    seen[piece]++;
                    count++;
                }
            EXPECT_EQ(count, js.piecesInTray[t]);
            if (js.piecesInTray[t] == 0) {
                EXPECT_EQ(js.slotsUsed[t], 0);
            }
            inTrays += count;
        }
        EXPECT_EQ(js.piecesPlaced + inTrays, js.pieceCount);
        lockPieceTable(true);
        for (int p = 0; p < js.pieceCount; p++)
            EXPECT_EQ(seen[p], pieceRecord(p)->placed ? 0 : 1) << "piece " << p;
        lockPieceTable(false);
        EXPECT_TRUE(js.selectedSlot == -1 || (js.selectedSlot >= 0 && js.selectedSlot < js.slotsUsed[js.currentTray]))
            << "selectedSlot " << js.selectedSlot;
        EXPECT_EQ(hostSystem.lockedBlocks, lockedBefore) << "a block left locked";
    }
};

#endif
