// schemes_win32.cpp: the scheme brushes and the drawing objects of an open jigsaw, and the common start of painting
#include <windows.h>

#include "app/globals_win32.h"
#include "board/ghost_win32.h"
#include "imaging/imaging_win32.h"

HBRUSH schemeBrushes[SCHEME_COLOURS];

void createSchemeObjects()
{
    for (int i = 0; i < SCHEME_COLOURS; i++)
        schemeBrushes[i] = CreateSolidBrush(schemeColours[i]);
    if (jigsawStatus.randomOrientation)
        createRotationBlocks();
    createPieceWork(jigsawStatus.cellSize);
    createGhostBitmap();
}

void destroySchemeObjects()
{
    for (int i = 0; i < SCHEME_COLOURS; i++)
        if (schemeBrushes[i]) {
            DeleteObject(schemeBrushes[i]);
            schemeBrushes[i] = nullptr;
        }
    releaseRotationBlocks();
    releasePieceWork();
    releaseGhostBitmap();
}

static HBRUSH windowBrush(HWND window)
{
    const JigsawStatus &js = jigsawStatus;
    if (window && window == mainWindow)
        return schemeBrushes[traySchemeIndex(js.colourScheme, js.currentTray)];
    if (window && window == pictureWindow)
        return schemeBrushes[pictureSchemeIndex(js.colourScheme)];
    return (HBRUSH)GetStockObject(BLACK_BRUSH);
}

void paintWindowBackground(HWND window, RECT *out)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    *out = paint.rcPaint;
    bool onBoard = window == pictureWindow;
    RECT overlap;
    bool ghostHidden = false;
    int ghostX = ghostSquare.left, ghostY = ghostSquare.top, piece = ghostPiece;
    if (onBoard && ghostShown && IntersectRect(&overlap, &paint.rcPaint, &ghostSquare)) {
        paintGhost(-1, -1, -1);
        ghostHidden = true;
    }
    HBRUSH brush = windowBrush(window);
    if (brush)
        FillRect(dc, &paint.rcPaint, brush);
    if (onBoard) {
        const JigsawStatus &js = jigsawStatus;
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, -js.boardScrollX, -js.boardScrollY, js.pictureWidth - js.boardScrollX,
                  js.pictureHeight - js.boardScrollY);
        SelectObject(dc, oldBrush);
    }
    if (ghostHidden)
        paintGhost(ghostX, ghostY, piece);
    EndPaint(window, &paint);
}
