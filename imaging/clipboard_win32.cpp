// clipboard_win32.cpp: capturing the clipboard's bitmap into the PictureDib, and copying the picture back
#include <windows.h>

#include "app/globals.h"
#include "imaging/imaging_win32.h"
#include "messages/message_table.h"

int capturePicture(int minSide, int maxSide)
{
    OpenClipboard(nullptr);
    HBITMAP bitmap = (HBITMAP)GetClipboardData(CF_BITMAP);
    if (!bitmap) {
        CloseClipboard();
        return MSG_NO_IMAGE;
    }
    BITMAP description;
    if (!GetObjectA(bitmap, sizeof description, &description)) {
        CloseClipboard();
        return MSG_CANNOT_STORE_IMAGE;
    }
    int width = description.bmWidth, height = description.bmHeight;
    jigsawStatus.pictureWidth = width;
    jigsawStatus.pictureHeight = height;
    if (width < minSide || height < minSide) {
        CloseClipboard();
        return MSG_IMAGE_TOO_SMALL;
    }
    if (width > maxSide || height > maxSide) {
        CloseClipboard();
        return MSG_IMAGE_TOO_LARGE;
    }
    HDC screen = GetDC(nullptr);
    // An earlier picture would otherwise be lost with its memory.
    if (pictureHandle)
        freeBlock(pictureHandle);
    // Refuses a block past 2 GB (display-only sides reach 30000) rather than wrap.
    pictureHandle = createPictureBlock(width, height);
    int result = MSG_CANNOT_STORE_IMAGE;
    if (pictureHandle) {
        void *block = lockBlock(pictureHandle);
        if (GetDIBits(screen, bitmap, 0, height, pictureBits(block), (BITMAPINFO *)block, DIB_RGB_COLORS) == height)
            result = MSG_NONE;
        // The platform may fill in the image size; the block keeps its own header.
        initPictureHeader((PictureHeader *)block, width, height);
        unlockBlock(pictureHandle);
    }
    if (result != MSG_NONE)
        freeJigsawBlocks(true);
    ReleaseDC(nullptr, screen);
    CloseClipboard();
    return result;
}

bool copyPictureToClipboard()
{
    const JigsawStatus &js = jigsawStatus;
    HDC trayDc = GetDC(mainWindow);
    HDC memory = CreateCompatibleDC(trayDc);
    HBITMAP bitmap = CreateCompatibleBitmap(trayDc, js.pictureWidth, js.pictureHeight);
    bool drawn = false;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        void *block = lockBlock(pictureHandle);
        if (block)
            drawn = SetDIBitsToDevice(memory, 0, 0, js.pictureWidth, js.pictureHeight, 0, 0, 0, js.pictureHeight,
                                      pictureBits(block), (BITMAPINFO *)block, DIB_RGB_COLORS) != 0;
        unlockBlock(pictureHandle);
        SelectObject(memory, old);
    }
    DeleteDC(memory);
    ReleaseDC(mainWindow, trayDc);
    if (!bitmap || !drawn) {
        if (bitmap)
            DeleteObject(bitmap);
        return false;
    }
    if (!OpenClipboard(nullptr)) {
        DeleteObject(bitmap);
        return false;
    }
    EmptyClipboard();
    bool handedOver = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
    CloseClipboard();
    if (!handedOver)
        DeleteObject(bitmap);
    return handedOver;
}
