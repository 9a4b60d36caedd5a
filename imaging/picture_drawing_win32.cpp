// picture_drawing_win32.cpp: drawing the whole picture scaled, fitted into a window and in the help picture window
#include <windows.h>

#include "imaging/picture_drawing_win32.h"
#include "imaging/scaling.h"
#include "messages/feedback_win32.h"
#include "winbase/status_win32.h"

// Scales into a temporary block and copies that to dc in one call. The source size is taken from
// jigsawStatus, not from the block's header, so picture must have exactly those sides.
void drawScaledPicture(HDC dc, int x, int y, int w, int h, BlockHandle picture)
{
    int W = jigsawStatus.pictureWidth, H = jigsawStatus.pictureHeight;
    if (scaleSidesConflict(w, h, W, H)) {
        reportInternalError(mainWindow, "Bad picture dimensions in stretchBlt()");
        return;
    }
    // Also null when w or h is zero or less, so an empty rectangle that gets this far draws
    // nothing.
    BlockHandle scaled = createPictureBlock(w, h);
    if (!scaled)
        return;
    void *source = lockBlock(picture);
    void *target = lockBlock(scaled);
    if (source)
        scalePixels(pictureBits(source), W, H, pictureBits(target), w, h);
    unlockBlock(picture);
    // The block begins with its own header, which serves as the BITMAPINFO; its positive height
    // marks the rows as bottom-up.
    if (source)
        SetDIBitsToDevice(dc, x, y, w, h, 0, 0, 0, h, pictureBits(target), (BITMAPINFO *)target, DIB_RGB_COLORS);
    unlockBlock(scaled);
    freeBlock(scaled);
}

void drawPictureFitted(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    FittedPicture fitted = fitPicture(client.right, client.bottom, jigsawStatus.pictureWidth,
                                      jigsawStatus.pictureHeight, displayOnly);
    HDC dc = GetDC(window);
    drawScaledPicture(dc, fitted.x, fitted.y, fitted.width, fitted.height, pictureHandle);
    ReleaseDC(window, dc);
}

void paintHelpPicture(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client = {};
    GetClientRect(window, &client);
    // Width and height follow the client area independently, so the picture's proportions can
    // change here, unlike a fitted drawing.
    drawScaledPicture(dc, 0, 0, client.right, client.bottom, pictureHandle);
    EndPaint(window, &paint);
}
