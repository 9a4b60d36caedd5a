// new_jigsaw_fixture.h: a fixture that cuts a picture of a given size into a new jigsaw
#ifndef VEXTARI_TESTS_NEW_JIGSAW_FIXTURE_H
#define VEXTARI_TESTS_NEW_JIGSAW_FIXTURE_H

#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "model/grid.h"
#include "model/layout.h"
#include "model/random.h"
#include "model/status.h"

struct NewJigsawTest : ::testing::Test {
    void SetUp() override
    {
        freeJigsawBlocks(true);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        seedRandom(20261222);
    }
    void TearDown() override
    {
        while (pieceLockCount > 0)
            lockPieceTable(false);
        freeJigsawBlocks(true);
    }

    // The picture's size and the dialog's settings, then the grid as CREATE2
    // computes it when it opens.
    static void setPicture(int width, int height, int pieceSize, int shape, bool randomOrientation = true)
    {
        jigsawStatus.pictureWidth = width;
        jigsawStatus.pictureHeight = height;
        jigsawStatus.pieceSize = pieceSize;
        jigsawStatus.pieceShape = shape;
        jigsawStatus.randomOrientation = randomOrientation;
        sizeGrid(-1);
    }

    // A whole generation, as Create does it.
    static void generate(int width, int height, int pieceSize, int shape, bool randomOrientation = true)
    {
        setPicture(width, height, pieceSize, shape, randomOrientation);
        ASSERT_TRUE(generateJigsaw());
    }

    // The tables of generation without its edges: centres, flags and point
    // counts set, every point zero, so that an edge shape can be run alone and
    // its offsets read before the base positions are added.
    static void prepareEdges(int width, int height, int pieceSize, int shape)
    {
        setPicture(width, height, pieceSize, shape, false);
        jigsawStatus.pointsPerPiece = pointsByShape(shape);
        uint32_t length = (uint32_t)(jigsawStatus.pieceCount * pieceRecordLength());
        pieceTableHandle = allocBlock(length, true);
        ASSERT_NE(pieceTableHandle, nullptr);
        lockPieceTable(true);
        for (int r = 0; r < jigsawStatus.rows; r++)
            for (int c = 0; c < jigsawStatus.columns; c++)
                pieceRecord(r * jigsawStatus.columns + c)->pointCount = (int8_t)edgePointCount(c, r);
    }

    // The (x, y) pair named, widened.
    static std::vector<int> at(int column, int row, int side, int index)
    {
        int8_t *p = edgePoint(column, row, side, index);
        EXPECT_NE(p, nullptr) << column << "," << row << " side " << side << " index " << index;
        if (!p)
            return {0, 0};
        return {p[0], p[1]};
    }

    static int pieceAt(int column, int row) { return row * jigsawStatus.columns + column; }
};

#endif
