// piece_mask.cpp: a piece's mask drawn in memory: the outline's polygon filled, its border drawn with a one-pixel pen
#include "imaging/piece_mask.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

namespace {

// One edge on its way down: on row y it crosses at x + ceil(k dx / dy) for
// k = y - top, kept as whole part plus remainder, 0 <= remainder < dy.
struct Edge {
    int top, bottom; // rows top .. bottom - 1
    int x, remainder;
    int quotient, rest, dy; // dx = quotient x dy + rest, 0 <= rest < dy
};

int floorDiv(int a, int b) // b > 0
{
    int q = a / b;
    return q * b > a ? q - 1 : q;
}

} // namespace

void fillPolygonPixels(const MaskImage &image, const OutlinePoint *points, int count, uint8_t value)
{
    Edge edges[OUTLINE_MAX_POINTS];
    int edgeCount = 0, top = image.height, bottom = 0;
    for (int i = 0; i < count && edgeCount < OUTLINE_MAX_POINTS; i++) {
        OutlinePoint a = points[i], b = points[i + 1 < count ? i + 1 : 0];
        if (a.y == b.y)
            continue;
        if (a.y > b.y) {
            OutlinePoint t = a;
            a = b;
            b = t;
        }
        Edge &e = edges[edgeCount++];
        e.top = a.y;
        e.bottom = b.y;
        e.x = a.x;
        e.remainder = 0;
        e.dy = b.y - a.y;
        e.quotient = floorDiv(b.x - a.x, e.dy);
        e.rest = b.x - a.x - e.quotient * e.dy;
        top = a.y < top ? a.y : top;
        bottom = b.y > bottom ? b.y : bottom;
    }
    if (top < 0)
        top = 0;
    if (bottom > image.height)
        bottom = image.height;
    // Edges that begin above the image start where they cross its first row.
    for (int i = 0; i < edgeCount; i++) {
        Edge &e = edges[i];
        if (e.top < top && e.bottom > top) {
            long long k = top - e.top, along = k * e.rest;
            e.x += (int)(k * e.quotient + along / e.dy);
            e.remainder = (int)(along % e.dy);
            e.top = top;
        }
    }
    int crossings[OUTLINE_MAX_POINTS];
    for (int y = top; y < bottom; y++) {
        int n = 0;
        for (int i = 0; i < edgeCount; i++) {
            Edge &e = edges[i];
            if (y < e.top || y >= e.bottom)
                continue;
            int x = e.x + (e.remainder > 0);
            // Sorted as they come in; there are only a few on a row.
            int j = n++;
            for (; j > 0 && crossings[j - 1] > x; j--)
                crossings[j] = crossings[j - 1];
            crossings[j] = x;
            e.x += e.quotient;
            e.remainder += e.rest;
            if (e.remainder >= e.dy) {
                e.remainder -= e.dy;
                e.x++;
            }
        }
        uint8_t *row = image.pixels + (ptrdiff_t)y * image.stride;
        for (int j = 0; j + 1 < n; j += 2) {
            int left = crossings[j] < 0 ? 0 : crossings[j];
            int right = crossings[j + 1] > image.width ? image.width : crossings[j + 1];
            if (right > left)
                memset(row + left, value, (size_t)(right - left));
        }
    }
}

void drawLinePixels(const MaskImage &image, OutlinePoint from, OutlinePoint to, uint8_t keep, uint8_t flip)
{
    int dx = to.x - from.x, dy = to.y - from.y;
    int adx = abs(dx), ady = abs(dy);
    bool xMajor = adx > ady;
    // Half-way, the shorter axis steps at once on lines going up and left,
    // down and steeply left or straight down, up and shallowly right or
    // straight right.
    bool bias;
    if (dy > 0)
        bias = dx <= 0 && -dx <= dy;
    else if (dx < 0)
        bias = true;
    else
        bias = dx > -dy;
    int length = xMajor ? adx : ady;
    int minor = xMajor ? ady : adx, major = length;
    int err = 2 * minor - major, stepBoth = 2 * minor - 2 * major, stepOne = 2 * minor;
    int xStep = dx < 0 ? -1 : 1, yStep = dy < 0 ? -1 : 1;
    int x = from.x, y = from.y;
    for (int i = 0; i < length; i++) {
        if (x >= 0 && y >= 0 && x < image.width && y < image.height) {
            uint8_t *p = image.pixels + (ptrdiff_t)y * image.stride + x;
            *p = (uint8_t)((*p & keep) ^ flip);
        }
        if (err + bias > 0) {
            if (xMajor)
                y += yStep;
            else
                x += xStep;
            err += stepBoth;
        } else {
            err += stepOne;
        }
        if (xMajor)
            x += xStep;
        else
            y += yStep;
    }
}

void drawOutlineMask(const MaskImage &image, const OutlinePoint *points, int count, uint8_t inside, uint8_t border)
{
    for (int y = 0; y < image.height; y++)
        memset(image.pixels + (ptrdiff_t)y * image.stride, 0, (size_t)image.width);
    if (count < 2)
        return;
    fillPolygonPixels(image, points, count, inside);
    for (int i = 0; i < count; i++)
        drawLinePixels(image, points[i], points[i + 1 < count ? i + 1 : 0], 0, border);
}

void drawPieceMask(const MaskImage &image, const PieceOutline &outline, const BorderLine *lines, int lineCount)
{
    drawOutlineMask(image, outline.points, outline.pointCount, MASK_INSIDE, MASK_OUTLINE_PEN);
    for (int i = 0; i < lineCount; i++)
        drawLinePixels(image, {lines[i].fromX, lines[i].fromY}, {lines[i].toX, lines[i].toY}, MASK_OUTLINE_PEN, 0);
}
