// clipboard_win32.cpp: capturing the clipboard's picture (a bitmap, a DIB, a PNG or a JPEG) into the PictureDib, and copying the picture back
#include <windows.h>

#include <wincodec.h>

#include <string.h>

#include "imaging/band_reduction.h"
#include "imaging/bmp.h"
#include "imaging/clipboard_win32.h"
#include "imaging/encoded_sides.h"
#include "imaging/picture.h"
#include "imaging/scaling.h"
#include "texts/message_table.h"
#include "winbase/status_win32.h"

// The sides a capture takes, and the side within which it reduces a larger
// picture (fitSide = maxSide reduces nothing); reduced tells whether it did.
struct CaptureLimits {
    int minSide, maxSide, fitSide;
    bool reduced;
};

// The sides go into the record at once, also when the limits then refuse them.
static int checkSides(int width, int height, CaptureLimits &limits)
{
    jigsawStatus.pictureWidth = width;
    jigsawStatus.pictureHeight = height;
    if (width < limits.minSide || height < limits.minSide)
        return MSG_IMAGE_TOO_SMALL;
    if (width > limits.maxSide || height > limits.maxSide)
        return MSG_IMAGE_TOO_LARGE;
    return MSG_NONE;
}

// The same for the unsigned sides of a decoder or an encoded header; sides
// beyond an int are refused as too large anyway.
static int checkEncodedSides(uint32_t width, uint32_t height, CaptureLimits &limits)
{
    return checkSides(width > INT32_MAX ? INT32_MAX : (int)width, height > INT32_MAX ? INT32_MAX : (int)height,
                      limits);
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

// Rows handed over per call: few calls, and a small buffer even for wide pictures.
#define DECODE_BAND 16

// A picture with a side past the fit side is reduced as it is read: the
// PictureDib gets the reduced sides, and its rows come from a band
// reduction that takes the source's lines; the caller unlocks the block and
// ends the reduction. False when the picture needs no reduction.
static bool reductionNeeded(int width, int height, CaptureLimits &limits, PictureSides *sides)
{
    *sides = sidesToFit(width, height, limits.fitSide, limits.fitSide);
    limits.reduced = sides->width != width || sides->height != height;
    return limits.reduced;
}

static bool startReducedPicture(int width, int height, PictureSides sides, bool topDown, BandReduction *reduction)
{
    jigsawStatus.pictureWidth = sides.width;
    jigsawStatus.pictureHeight = sides.height;
    if (!newPictureBlock())
        return false;
    uint8_t *bits = pictureBits(lockBlock(pictureHandle));
    if (startBandReduction(reduction, width, height, bits, sides.width, sides.height, topDown))
        return true;
    unlockBlock(pictureHandle);
    return false;
}

static void endReducedPicture(BandReduction *reduction)
{
    endBandReduction(reduction);
    unlockBlock(pictureHandle);
}

// A 24-bit, bottom-up format of the given sides for the platform's transfers.
static BITMAPINFOHEADER rowsFormat(int width, int height)
{
    BITMAPINFOHEADER format = {};
    format.biSize = sizeof format;
    format.biWidth = width;
    format.biHeight = height;
    format.biPlanes = 1;
    format.biBitCount = 24;
    format.biCompression = BI_RGB;
    return format;
}

// The bitmap's rows band by band from the bottom, as 24-bit rows, into the reduction.
static int reduceBitmap(HDC screen, HBITMAP bitmap, int width, int height, PictureSides sides)
{
    uint64_t stride = pictureStride(width);
    BlockHandle band = allocBlock((uint32_t)(stride * DECODE_BAND), false);
    BandReduction reduction;
    if (!band)
        return MSG_CANNOT_STORE_IMAGE;
    int result = MSG_CANNOT_STORE_IMAGE;
    if (startReducedPicture(width, height, sides, false, &reduction)) {
        uint8_t *rows = (uint8_t *)lockBlock(band);
        BITMAPINFOHEADER format = rowsFormat(width, height);
        result = MSG_NONE;
        for (int y = 0; y < height && result == MSG_NONE; y += DECODE_BAND) {
            int count = height - y < DECODE_BAND ? height - y : DECODE_BAND;
            if (GetDIBits(screen, bitmap, y, count, rows, (BITMAPINFO *)&format, DIB_RGB_COLORS) != count) {
                result = MSG_CANNOT_STORE_IMAGE;
                break;
            }
            for (int i = 0; i < count; i++)
                reduceLine(&reduction, rows + i * stride);
        }
        unlockBlock(band);
        endReducedPicture(&reduction);
    }
    freeBlock(band);
    return result;
}

static int captureBitmap(HBITMAP bitmap, CaptureLimits &limits)
{
    BITMAP description;
    if (!GetObjectA(bitmap, sizeof description, &description))
        return MSG_CANNOT_STORE_IMAGE;
    int width = description.bmWidth, height = description.bmHeight;
    int result = checkSides(width, height, limits);
    if (result != MSG_NONE)
        return result;
    HDC screen = GetDC(nullptr);
    result = MSG_CANNOT_STORE_IMAGE;
    PictureSides sides;
    if (reductionNeeded(width, height, limits, &sides)) {
        result = reduceBitmap(screen, bitmap, width, height, sides);
    } else if (newPictureBlock()) {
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

// The packed DIB's rows band by band from the bottom, converted by the
// platform into a 24-bit section of one band, into the reduction. The
// source rectangle counts from the DIB's first row: the bottom one, or the
// top one of a top-down DIB.
static int reduceDib(HDC memory, const void *dib, const PackedDib &packed, PictureSides sides)
{
    int width = packed.width, height = packed.height;
    int32_t storedHeight;
    memcpy(&storedHeight, (const uint8_t *)dib + 8, sizeof storedHeight);
    BITMAPINFOHEADER format = rowsFormat(width, DECODE_BAND);
    void *sectionBits = nullptr;
    HBITMAP section = CreateDIBSection(memory, (BITMAPINFO *)&format, DIB_RGB_COLORS, &sectionBits, nullptr, 0);
    BandReduction reduction;
    if (!section)
        return MSG_CANNOT_STORE_IMAGE;
    int result = MSG_CANNOT_STORE_IMAGE;
    if (startReducedPicture(width, height, sides, false, &reduction)) {
        HGDIOBJ old = SelectObject(memory, section);
        uint64_t stride = pictureStride(width);
        result = MSG_NONE;
        for (int y = 0; y < height && result == MSG_NONE; y += DECODE_BAND) {
            int count = height - y < DECODE_BAND ? height - y : DECODE_BAND;
            int first = storedHeight < 0 ? height - y - count : y;
            if (StretchDIBits(memory, 0, 0, width, count, 0, first, width, count,
                              (const uint8_t *)dib + packed.rowsOffset, (const BITMAPINFO *)dib, DIB_RGB_COLORS,
                              SRCCOPY) <= 0) {
                result = MSG_CANNOT_STORE_IMAGE;
                break;
            }
            GdiFlush();
            // The band's rows lie at the top of the section, that is at its end.
            const uint8_t *rows = (const uint8_t *)sectionBits + (DECODE_BAND - count) * stride;
            for (int i = 0; i < count; i++)
                reduceLine(&reduction, rows + i * stride);
        }
        SelectObject(memory, old);
        endReducedPicture(&reduction);
    }
    DeleteObject(section);
    return result;
}

static int captureDib(const void *dib, size_t length, CaptureLimits &limits)
{
    PackedDib packed;
    if (!readPackedDib(dib, length, &packed))
        return MSG_NO_IMAGE;
    int width = packed.width, height = packed.height;
    size_t rowsOffset = packed.rowsOffset;
    int result = checkSides(width, height, limits);
    if (result != MSG_NONE)
        return result;
    PictureSides sides;
    if (reductionNeeded(width, height, limits, &sides)) {
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        result = reduceDib(memory, dib, packed, sides);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        if (result != MSG_NONE)
            freeJigsawBlocks(true);
        return result;
    }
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

int captureDibPicture(const void *dib, size_t length, int minSide, int maxSide)
{
    CaptureLimits limits = {minSide, maxSide, maxSide, false};
    return captureDib(dib, length, limits);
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

static int decodeFrame(IWICImagingFactory *factory, IWICBitmapFrameDecode *frame, CaptureLimits &limits)
{
    UINT frameWidth = 0, frameHeight = 0;
    if (FAILED(frame->GetSize(&frameWidth, &frameHeight)) || frameWidth == 0 || frameHeight == 0)
        return MSG_NO_IMAGE;
    int result = checkEncodedSides(frameWidth, frameHeight, limits);
    if (result != MSG_NONE)
        return result;
    int width = (int)frameWidth, height = (int)frameHeight;
    IWICFormatConverter *converter = nullptr;
    if (FAILED(factory->CreateFormatConverter(&converter)))
        return MSG_NO_IMAGE;
    result = MSG_NO_IMAGE;
    if (SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom))) {
        // A band of decoded rows and, for a reduction, one row laid over white.
        PictureSides sides;
        bool reduce = reductionNeeded(width, height, limits, &sides);
        uint64_t bandLength = 4 * (uint64_t)width * DECODE_BAND + (reduce ? pictureStride(width) : 0);
        BlockHandle band = bandLength <= 0x7FFFFFFFu ? allocBlock((uint32_t)bandLength, false) : nullptr;
        BandReduction reduction;
        bool started = band && (reduce ? startReducedPicture(width, height, sides, true, &reduction) : newPictureBlock());
        if (started) {
            uint8_t *pixels = (uint8_t *)lockBlock(band);
            uint8_t *line = pixels + 4 * (uint64_t)width * DECODE_BAND;
            void *block = reduce ? nullptr : lockBlock(pictureHandle);
            result = MSG_NONE;
            for (int y = 0; y < height && result == MSG_NONE; y += DECODE_BAND) {
                int rows = height - y < DECODE_BAND ? height - y : DECODE_BAND;
                WICRect rect = {0, y, width, rows};
                if (FAILED(converter->CopyPixels(&rect, 4 * width, 4 * width * rows, pixels))) {
                    result = MSG_NO_IMAGE;
                    break;
                }
                for (int i = 0; i < rows; i++) {
                    const uint8_t *decoded = pixels + (size_t)4 * width * i;
                    if (!reduce) {
                        layOverWhite(decoded, width, pictureRow(block, width, height, y + i));
                        continue;
                    }
                    layOverWhite(decoded, width, line);
                    reduceLine(&reduction, line);
                }
            }
            if (reduce)
                endReducedPicture(&reduction);
            else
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

static int captureEncoded(const void *data, size_t length, CaptureLimits &limits)
{
    if (length == 0 || length > 0xFFFFFFFFu)
        return MSG_NO_IMAGE;
    // The decoder holds the whole picture before it tells its size: a
    // picture whose header gives sides beyond the limits is refused first.
    uint32_t headerWidth, headerHeight;
    if (readEncodedSides(data, length, &headerWidth, &headerHeight)) {
        int result = checkEncodedSides(headerWidth, headerHeight, limits);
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
        result = decodeFrame(factory, frame, limits);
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
static int captureGlobal(HANDLE data, int (*capture)(const void *, size_t, CaptureLimits &),
                         CaptureLimits &limits)
{
    const void *bytes = GlobalLock(data);
    if (!bytes)
        return MSG_NO_IMAGE;
    int result = capture(bytes, GlobalSize(data), limits);
    GlobalUnlock(data);
    return result;
}

// Browsers and image viewers offer these when they offer no bitmap (Wine
// hands an X selection of image/png over as "PNG" alone), in this order.
static const char *const encodedFormats[] = {"PNG", "JFIF", "image/jpeg"};

static int captureClipboard(CaptureLimits &limits)
{
    // A failure to open is not treated apart: no format is then found.
    OpenClipboard(nullptr);
    int result = MSG_NO_IMAGE;
    HANDLE data;
    if (HBITMAP bitmap = (HBITMAP)GetClipboardData(CF_BITMAP)) {
        result = captureBitmap(bitmap, limits);
    } else if ((data = GetClipboardData(CF_DIB)) || (data = GetClipboardData(CF_DIBV5))) {
        result = captureGlobal(data, captureDib, limits);
    } else {
        for (const char *name : encodedFormats) {
            UINT format = RegisterClipboardFormatA(name);
            if (format && IsClipboardFormatAvailable(format) && (data = GetClipboardData(format))) {
                result = captureGlobal(data, captureEncoded, limits);
                break;
            }
        }
    }
    CloseClipboard();
    return result;
}

int capturePicture(int minSide, int maxSide)
{
    CaptureLimits limits = {minSide, maxSide, maxSide, false};
    return captureClipboard(limits);
}

int captureFittedPicture(int minSide, int maxSide, int fitSide, bool *reduced)
{
    CaptureLimits limits = {minSide, maxSide, fitSide, false};
    int result = captureClipboard(limits);
    *reduced = result == MSG_NONE && limits.reduced;
    return result;
}

int captureEncodedPicture(const void *data, size_t length, int minSide, int maxSide)
{
    CaptureLimits limits = {minSide, maxSide, maxSide, false};
    return captureEncoded(data, length, limits);
}

int captureFittedEncodedPicture(const void *data, size_t length, int minSide, int maxSide, int fitSide, bool *reduced)
{
    CaptureLimits limits = {minSide, maxSide, fitSide, false};
    int result = captureEncoded(data, length, limits);
    *reduced = result == MSG_NONE && limits.reduced;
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
