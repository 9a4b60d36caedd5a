// imaging_fixture.h: a jigsaw whose picture tells each pixel's place, memory canvases and windows to draw on, pixel readers
#ifndef VEXTARI_TESTS_WIN32_IMAGING_FIXTURE_H
#define VEXTARI_TESTS_WIN32_IMAGING_FIXTURE_H

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "board/ghost_win32.h"
#include "imaging/drawing_objects_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "messages/feedback_win32.h"
#include "tests/shared/new_jigsaw_fixture.h"
#include "tests/win32/harness.h"
#include "winbase/status_win32.h"

// Colours as 0x00RRGGBB, the way a 32-bit DIB holds them.
inline uint32_t rgb(int r, int g, int b) { return (uint32_t)(r << 16 | g << 8 | b); }
inline COLORREF colourRef(uint32_t c) { return RGB((c >> 16) & 255, (c >> 8) & 255, c & 255); }

// Picture pixel (x, y) from the top: blue x, green y, red 0x80 and the high
// bits of x and y, so that no pixel is black and each one tells its place.
inline uint32_t picturePixel(int x, int y)
{
    return rgb(0x80 | (x >> 8) << 4 | (y >> 8), y & 255, x & 255);
}

// A bitmap compatible with the screen, selected in a memory device context.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    int width = 0, height = 0;
    Canvas(int w, int h) : width(w), height(h)
    {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, w, h);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
    }
    ~Canvas()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;
};

// The w x h pixels at (x, y) of any device context, row by row from the top.
inline std::vector<uint32_t> readPixels(HDC dc, int x, int y, int w, int h)
{
    uint32_t *bits;
    HBITMAP section = createPixelSection(dc, w, h, &bits);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, section);
    BitBlt(memory, 0, 0, w, h, dc, x, y, SRCCOPY);
    GdiFlush();
    std::vector<uint32_t> pixels(bits, bits + (size_t)w * h);
    for (auto &p : pixels)
        p &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(section);
    return pixels;
}

// Fills w x h pixels at (x, y) of dc with colour(x, y).
template <typename Colour>
void paintPixels(HDC dc, int x, int y, int w, int h, Colour colour)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> pixels((size_t)w * h);
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            pixels[(size_t)j * w + i] = colour(i, j);
    SetDIBitsToDevice(dc, x, y, w, h, 0, 0, 0, h, pixels.data(), &info, DIB_RGB_COLORS);
}

// A bitmap of the screen's format holding colour(x, y).
template <typename Colour>
HBITMAP screenBitmapOf(int w, int h, Colour colour)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    paintPixels(memory, 0, 0, w, h, colour);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

// The padding after each row's pixels, to four bytes, is zero, so that the
// data file holds nothing but the picture.
inline bool rowPaddingIsZero()
{
    int W = jigsawStatus.pictureWidth, H = jigsawStatus.pictureHeight;
    size_t padding = (size_t)pictureStride(W) - 3 * (size_t)W;
    void *block = lockBlock(pictureHandle);
    bool zero = true;
    for (int y = 0; y < H; y++)
        for (size_t i = 0; i < padding; i++)
            zero = zero && pictureRow(block, W, H, y)[3 * W + i] == 0;
    unlockBlock(pictureHandle);
    return zero;
}

// Leaves freed memory of a picture block's size full of a pattern, where
// the next block of that size is likely to come from.
inline void dirtyFreedMemory(int width, int height)
{
    uint32_t length = (uint32_t)pictureBlockLength(width, height);
    BlockHandle dirty = allocBlock(length, false);
    ASSERT_NE(dirty, nullptr);
    memset(lockBlock(dirty), 0xAB, length);
    unlockBlock(dirty);
    freeBlock(dirty);
}

// A visible window with nothing of its own to paint, for the board and the tray.
inline HWND makePlainWindow(int x, int y, int w, int h)
{
    static bool registered;
    if (!registered) {
        WNDCLASSA plain = {};
        plain.lpfnWndProc = DefWindowProcA;
        plain.hInstance = GetModuleHandleA(nullptr);
        plain.lpszClassName = "vextariTestPlain";
        RegisterClassA(&plain);
        registered = true;
    }
    RECT frame = {0, 0, w, h};
    AdjustWindowRect(&frame, WS_POPUP, FALSE);
    HWND window = CreateWindowA("vextariTestPlain", "", WS_POPUP | WS_VISIBLE, x, y, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    UpdateWindow(window);
    return window;
}

// Runs the window messages waiting now, as the main loop would.
inline void pumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The messages sent to this thread's windows while it lives, to tell what a
// call made the system do: WM_SETTEXT for a title, WM_NCCALCSIZE for a frame
// laid out again (the menu bar redrawn), WM_ACTIVATE for an activation.
struct SentMessages {
    struct Sent {
        HWND window;
        UINT message;
        WPARAM wParam;
    };
    std::vector<Sent> sent;
    HHOOK hook;

    SentMessages()
    {
        current() = this;
        hook = SetWindowsHookExA(WH_CALLWNDPROC, seen, nullptr, GetCurrentThreadId());
    }
    ~SentMessages()
    {
        UnhookWindowsHookEx(hook);
        current() = nullptr;
    }
    int count(HWND window, UINT message) const
    {
        int n = 0;
        for (const Sent &s : sent)
            n += s.window == window && s.message == message;
        return n;
    }
    void clear() { sent.clear(); }
    static SentMessages *&current()
    {
        static SentMessages *recorder;
        return recorder;
    }
    static LRESULT CALLBACK seen(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT *s = (const CWPSTRUCT *)lParam;
        if (code == HC_ACTION && current())
            current()->sent.push_back({s->hwnd, s->message, s->wParam});
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

// FNV-1a over pixels, for comparing whole drawings with the digests of
// golden output.
inline uint64_t pixelDigest(const std::vector<uint32_t> &pixels, uint64_t digest = 14695981039346656037ull)
{
    for (uint32_t p : pixels)
        for (int k = 0; k < 4; k++) {
            digest ^= (p >> (8 * k)) & 255;
            digest *= 1099511628211ull;
        }
    return digest;
}


struct ImagingTest : NewJigsawTest {
    void SetUp() override
    {
        NewJigsawTest::SetUp();
        fatalError = false;
        clearBoxes();
        makeTrayWindow();
    }
    void TearDown() override
    {
        // A board that outlived its test would take the next tests' mouse
        // moves and timers with no jigsaw under it.
        EXPECT_EQ(FindWindowA("zkvPic", nullptr), nullptr) << "a picture window was left behind";
        destroyDrawingObjects();
        releaseGhostBitmap();
        NewJigsawTest::TearDown();
        fatalError = false;
        clearBoxes();
        makeTrayWindow();
    }

    // A new jigsaw cut from a W x H picture of picturePixel colours.
    static void makeJigsaw(int W, int H, int pieceSize, int shape, bool randomOrientation = true)
    {
        generate(W, H, pieceSize, shape, randomOrientation);
        makePicture(W, H);
    }
    static void makePicture(int W, int H)
    {
        jigsawStatus.pictureWidth = W;
        jigsawStatus.pictureHeight = H;
        if (pictureHandle)
            freeBlock(pictureHandle);
        pictureHandle = createPictureBlock(W, H);
        ASSERT_NE(pictureHandle, nullptr);
        void *block = lockBlock(pictureHandle);
        for (int y = 0; y < H; y++) {
            uint8_t *row = pictureRow(block, W, H, y);
            for (int x = 0; x < W; x++) {
                uint32_t c = picturePixel(x, y);
                row[3 * x] = c & 255;
                row[3 * x + 1] = (c >> 8) & 255;
                row[3 * x + 2] = (c >> 16) & 255;
            }
        }
        unlockBlock(pictureHandle);
    }
    static void setOrientation(int piece, int orientation)
    {
        lockPieceTable(true);
        pieceRecord(piece)->orientation = (int8_t)orientation;
        lockPieceTable(false);
    }
};

#endif
