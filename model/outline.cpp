// outline.cpp: the piece outline through which every piece is drawn, and turning a piece
#include "model/outline.h"

#include "model/shapes.h"
#include "model/status.h"

PieceOutline sharedOutline;

OutlinePoint placeOutline(int x, int y, bool centred)
{
    PieceOutline &o = sharedOutline;
    OutlinePoint shift = {x, y};
    if (centred) {
        // Start from 0 so that the piece's centre always counts.
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (int i = 0; i < o.pointCount; i++) {
            if (o.points[i].x < minX) minX = o.points[i].x;
            if (o.points[i].x > maxX) maxX = o.points[i].x;
            if (o.points[i].y < minY) minY = o.points[i].y;
            if (o.points[i].y > maxY) maxY = o.points[i].y;
        }
        shift.x = x - (maxX + minX + 1) / 2;
        shift.y = y - (maxY + minY + 1) / 2;
    }
    for (int i = 0; i < o.pointCount; i++) {
        o.points[i].x += shift.x;
        o.points[i].y += shift.y;
    }
    return shift;
}

PieceOutline *prepareSampleOutline(int width, int height)
{
    const JigsawStatus &js = jigsawStatus;
    PieceOutline &o = sharedOutline;
    const SampleTemplate &t = shapeTable[clampShape(js.pieceShape)].sample;
    o.rotation = 0;
    o.pointCount = t.count;
    // The offset by 100 keeps the dividend positive: every value rounds half up.
    for (int i = 0; i < t.count; i++) {
        o.points[i].x = ((t.vertices[i][0] + 100) * js.pieceWidth + 50) / 100 - js.pieceWidth;
        o.points[i].y = ((t.vertices[i][1] + 100) * js.pieceHeight + 50) / 100 - js.pieceHeight;
    }
    placeOutline(width / 2, height / 2, true);
    o.points[o.pointCount] = o.points[0];
    // The first vertex is the top-left corner: the sample shows the picture's
    // bottom-left corner.
    o.originX = -o.points[0].x;
    o.originY = js.pictureHeight - o.points[0].y - js.pieceHeight - 1;
    o.pointCount++;
    return &o;
}

PieceOutline *preparePieceOutline(int piece, int width, int height, bool centred)
{
    if (piece == SAMPLE_PIECE)
        return prepareSampleOutline(width, height);
    PieceOutline &o = sharedOutline;
    lockPieceTable(true);
    const PieceRecord *record = pieceRecord(piece);
    o.rotation = record->orientation;
    // A record never holds more than pointsPerPiece (at most 32) points; the
    // bound only keeps a damaged one from overrunning the outline.
    int count = record->pointCount;
    if (count > jigsawStatus.pointsPerPiece)
        count = jigsawStatus.pointsPerPiece;
    if (count > OUTLINE_MAX_POINTS - 1)
        count = OUTLINE_MAX_POINTS - 1;
    if (count < 0)
        count = 0;
    o.pointCount = count;
    for (int i = 0; i < count; i++) {
        o.points[i].x = record->points[i][0];
        o.points[i].y = record->points[i][1];
    }
    OutlinePoint shift = placeOutline(jigsawStatus.halfCell, jigsawStatus.halfCell, centred);
    o.originX = record->centreX - shift.x;
    o.originY = record->centreY - shift.y;
    o.points[o.pointCount] = o.points[0];
    o.pointCount++;
    lockPieceTable(false);
    return &o;
}

void turnPiece(int piece, int turns)
{
    lockPieceTable(true);
    PieceRecord *record = pieceRecord(piece);
    record->orientation = (int8_t)((record->orientation + turns) % 4);
    lockPieceTable(false);
}
