// clipboard_win32.cpp: capturing the clipboard's picture (a bitmap, a DIB, a PNG or a JPEG) into the PictureDib, and copying the picture back
#include <windows.h>

#include <wincodec.h>

#include <string.h>

#include "imaging/bmp.h"
#include "imaging/clipboard_win32.h"
#include "imaging/encoded_sides.h"
#include "imaging/picture.h"
#include "texts/message_table.h"
#include "winbase/status_win32.h"

// The sides go into the record at once, also when the limits then refuse them.
static int checkSides(int width, int height, int minSide, int maxSide)
{
    jigsawStatus.pictureWidth = width;
    jigsawStatus.pictureHeight = height;
    if (width < minSide || height < minSide)
        return MSG_IMAGE_TOO_SMALL;
    if (width > maxSide || height > maxSide)
        return MSG_IMAGE_TOO_LARGE;
    return MSG_NONE;
}

// The same for the unsigned sides of a decoder or an encoded header; sides
// beyond an int are refused as too large anyway.
static int checkEncodedSides(uint32_t width, uint32_t height, int minSide, int maxSide)
{
    return checkSides(width > INT32_MAX ? INT32_MAX : (int)width, height > INT32_MAX ? INT32_MAX : (int)height,
                      minSide, maxSide);
}

// A new PictureDib of the recorded size; an earlier picture would otherwise
// be lost with its memory. Refuses a block past 2 GB (display-only sides
// reach DISPLAY_SIDE_MAX) rather than wrap.
static bool newPictureBlock()
{
    if (pictureHandle)
        freeBlock(pictureHandle);
    pictureHandle = createPictureBlock(jigsawStatus.pictureWidth, jigsawStatus.pictureHeight);
    return pictureHandle != nullptr;
}

static int captureBitmap(HBITMAP bitmap, int minSide, int maxSide)
{
    BITMAP description;
    if (!GetObjectA(bitmap, sizeof description, &description))
        return MSG_CANNOT_STORE_IMAGE;
    int width = description.bmWidth, height = description.bmHeight;
    int result = checkSides(width, height, minSide, maxSide);
    if (result != MSG_NONE)
        return result;
    HDC screen = GetDC(nullptr);
    result = MSG_CANNOT_STORE_IMAGE;
    if (newPictureBlock()) {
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
    return result;
}

int captureDibPicture(const void *dib, size_t length, int minSide, int maxSide)
{
    PackedDib packed;
    if (!readPackedDib(dib, length, &packed))
        return MSG_NO_IMAGE;
    int width = packed.width, height = packed.height;
    size_t rowsOffset = packed.rowsOffset;
    int result = checkSides(width, height, minSide, maxSide);
    if (result != MSG_NONE)
        return result;
    if (!newPictureBlock()) {
        freeJigsawBlocks(true);
        return MSG_CANNOT_STORE_IMAGE;
    }
    // The platform converts any depth into a 24-bit section of the block's
    // layout (bottom-up, same stride), whose rows are then the block's.
    result = MSG_CANNOT_STORE_IMAGE;
    void *block = lockBlock(pictureHandle);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void *sectionBits = nullptr;
    HBITMAP section = CreateDIBSection(memory, (BITMAPINFO *)block, DIB_RGB_COLORS, &sectionBits, nullptr, 0);
    if (section) {
        HGDIOBJ old = SelectObject(memory, section);
        int rows = StretchDIBits(memory, 0, 0, width, height, 0, 0, width, height, (const uint8_t *)dib + rowsOffset,
                                 (const BITMAPINFO *)dib, DIB_RGB_COLORS, SRCCOPY);
        GdiFlush();
        if (rows > 0) {
            memcpy(pictureBits(block), sectionBits, (size_t)pictureStride(width) * height);
            result = MSG_NONE;
        }
        SelectObject(memory, old);
        DeleteObject(section);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    unlockBlock(pictureHandle);
    if (result != MSG_NONE)
        freeJigsawBlocks(true);
    return result;
}

// Rows of 32-bit pixels with straight alpha, laid over white into the
// block's 24-bit rows; fully opaque pixels keep their bytes. The row's
// padding is zeroed, so that the data file holds nothing but the picture.
static void layOverWhite(const uint8_t *pixels, int width, uint8_t *row)
{
    for (int x = 0; x < width; x++, pixels += 4, row += 3) {
        unsigned alpha = pixels[3], white = 255 * (255 - alpha) + 127;
        for (int k = 0; k < 3; k++)
            row[k] = (uint8_t)((pixels[k] * alpha + white) / 255);
    }
    memset(row, 0, (size_t)(pictureStride(width) - 3 * (uint64_t)width));
}

// Rows decoded per call: few calls, and a small buffer even for wide pictures.
#define DECODE_BAND 16

static int decodeFrame(IWICImagingFactory *factory, IWICBitmapFrameDecode *frame, int minSide, int maxSide)
{
    UINT frameWidth = 0, frameHeight = 0;
    if (FAILED(frame->GetSize(&frameWidth, &frameHeight)) || frameWidth == 0 || frameHeight == 0)
        return MSG_NO_IMAGE;
    int result = checkEncodedSides(frameWidth, frameHeight, minSide, maxSide);
    if (result != MSG_NONE)
        return result;
    int width = (int)frameWidth, height = (int)frameHeight;
    IWICFormatConverter *converter = nullptr;
    if (FAILED(factory->CreateFormatConverter(&converter)))
        return MSG_NO_IMAGE;
    result = MSG_NO_IMAGE;
    if (SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom))) {
        uint64_t bandLength = 4 * (uint64_t)width * DECODE_BAND;
        BlockHandle band = bandLength <= 0x7FFFFFFFu ? allocBlock((uint32_t)bandLength, false) : nullptr;
        if (band && newPictureBlock()) {
            uint8_t *pixels = (uint8_t *)lockBlock(band);
            void *block = lockBlock(pictureHandle);
            result = MSG_NONE;
            for (int y = 0; y < height && result == MSG_NONE; y += DECODE_BAND) {
                int rows = height - y < DECODE_BAND ? height - y : DECODE_BAND;
                WICRect rect = {0, y, width, rows};
                if (FAILED(converter->CopyPixels(&rect, 4 * width, 4 * width * rows, pixels))) {
                    result = MSG_NO_IMAGE;
                    break;
                }
                for (int i = 0; i < rows; i++)
                    layOverWhite(pixels + (size_t)4 * width * i, width, pictureRow(block, width, height, y + i));
            }
            unlockBlock(pictureHandle);
            unlockBlock(band);
        } else {
            result = MSG_CANNOT_STORE_IMAGE;
        }
        if (band)
            freeBlock(band);
        if (result != MSG_NONE)
            freeJigsawBlocks(true);
    }
    converter->Release();
    return result;
}

int captureEncodedPicture(const void *data, size_t length, int minSide, int maxSide)
{
    if (length == 0 || length > 0xFFFFFFFFu)
        return MSG_NO_IMAGE;
    // The decoder holds the whole picture before it tells its size: a
    // picture whose header gives sides beyond the limits is refused first.
    uint32_t headerWidth, headerHeight;
    if (readEncodedSides(data, length, &headerWidth, &headerHeight)) {
        int result = checkEncodedSides(headerWidth, headerHeight, minSide, maxSide);
        if (result != MSG_NONE)
            return result;
    }
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int result = MSG_NO_IMAGE;
    IWICImagingFactory *factory = nullptr;
    IWICStream *stream = nullptr;
    IWICBitmapDecoder *decoder = nullptr;
    IWICBitmapFrameDecode *frame = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                   (void **)&factory)) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory((BYTE *)data, (DWORD)length)) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)))
        result = decodeFrame(factory, frame, minSide, maxSide);
    if (frame)
        frame->Release();
    if (decoder)
        decoder->Release();
    if (stream)
        stream->Release();
    if (factory)
        factory->Release();
    if (SUCCEEDED(com))
        CoUninitialize();
    return result;
}

// Hands the clipboard data's bytes to one of the two captures above.
static int captureGlobal(HANDLE data, int (*capture)(const void *, size_t, int, int), int minSide, int maxSide)
{
    const void *bytes = GlobalLock(data);
    if (!bytes)
        return MSG_NO_IMAGE;
    int result = capture(bytes, GlobalSize(data), minSide, maxSide);
    GlobalUnlock(data);
    return result;
}

// Browsers and image viewers offer these when they offer no bitmap (Wine
// hands an X selection of image/png over as "PNG" alone), in this order.
static const char *const encodedFormats[] = {"PNG", "JFIF", "image/jpeg"};

int capturePicture(int minSide, int maxSide)
{
    // A failure to open is not treated apart: no format is then found.
    OpenClipboard(nullptr);
    int result = MSG_NO_IMAGE;
    HANDLE data;
    if (HBITMAP bitmap = (HBITMAP)GetClipboardData(CF_BITMAP)) {
        result = captureBitmap(bitmap, minSide, maxSide);
    } else if ((data = GetClipboardData(CF_DIB)) || (data = GetClipboardData(CF_DIBV5))) {
        result = captureGlobal(data, captureDibPicture, minSide, maxSide);
    } else {
        for (const char *name : encodedFormats) {
            UINT format = RegisterClipboardFormatA(name);
            if (format && IsClipboardFormatAvailable(format) && (data = GetClipboardData(format))) {
                result = captureGlobal(data, captureEncodedPicture, minSide, maxSide);
                break;
            }
        }
    }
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
    // Opened for the tray window: a clipboard emptied while opened for no
    // window has no owner, and then takes no data on Windows.
    if (!OpenClipboard(mainWindow)) {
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
