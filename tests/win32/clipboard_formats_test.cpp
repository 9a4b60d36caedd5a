// clipboard_formats_test.cpp: pictures offered as PNG, JPEG or a packed DIB become the PictureDib, within the same limits
#include "tests/win32/imaging_fixture.h"

#include <wincodec.h>

#include "imaging/clipboard_win32.h"
#include "imaging/picture_file_win32.h"
#include "imaging/picture.h"
#include "imaging/scaling.h"
#include "texts/message_table.h"

namespace {

// A smooth colour for (x, y), which JPEG keeps close (it wraps only far
// outside the pictures whose pixels are checked).
uint32_t smoothPixel(int x, int y) { return rgb((40 + 2 * x) & 255, (60 + 2 * y) & 255, (200 - x - y) & 255); }

// Alpha by column: opaque, transparent and half, in turn.
int alphaOf(int x) { return x % 3 == 0 ? 255 : x % 3 == 1 ? 0 : 128; }

// The kind settles three things in encode: the container, the pixel format (32-bit for ALPHA_PNG,
// 24-bit for the other two) and the colour function, since JPEG is lossy and needs the smooth one.
enum Kind { OPAQUE_PNG, ALPHA_PNG, JPEG };

// The picture encoded by the Windows Imaging Component itself.
std::vector<uint8_t> encode(Kind kind, int w, int h)
{
    std::vector<uint8_t> bytes;
    IWICImagingFactory *factory = nullptr;
    IStream *stream = nullptr;
    IWICBitmapEncoder *encoder = nullptr;
    IWICBitmapFrameEncode *frame = nullptr;
    IPropertyBag2 *options = nullptr;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                     (void **)&factory);
    // TRUE makes the stream own its memory block, which goes with the stream's last release. The
    // bytes are therefore copied out before that release.
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    factory->CreateEncoder(kind == JPEG ? GUID_ContainerFormatJpeg : GUID_ContainerFormatPng, nullptr, &encoder);
    encoder->Initialize(stream, WICBitmapEncoderNoCache);
    encoder->CreateNewFrame(&frame, &options);
    frame->Initialize(options);
    frame->SetSize(w, h);
    bool alpha = kind == ALPHA_PNG;
    WICPixelFormatGUID format = alpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
    // SetPixelFormat writes back the format the encoder will really use, which may differ from the
    // one asked for. The loop below lays out bytes for the requested format, so the next line
    // checks that it was kept.
    frame->SetPixelFormat(&format);
    EXPECT_TRUE(IsEqualGUID(format, alpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR));
    // Rows are rounded up to whole 4-byte units: 67 pixels of 3 bytes take 201 bytes and get a
    // stride of 204.
    int bytesPerPixel = alpha ? 4 : 3, stride = (w * bytesPerPixel + 3) / 4 * 4;
    std::vector<uint8_t> pixels((size_t)stride * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint32_t c = kind == JPEG ? smoothPixel(x, y) : picturePixel(x, y);
            uint8_t *p = &pixels[(size_t)y * stride + x * bytesPerPixel];
            p[0] = c & 255;
            p[1] = (c >> 8) & 255;
            p[2] = (c >> 16) & 255;
            if (alpha)
                p[3] = (uint8_t)alphaOf(x);
        }
    EXPECT_HRESULT_SUCCEEDED(frame->WritePixels(h, stride, (UINT)pixels.size(), pixels.data()));
    // The frame has to be committed before the encoder, and the stream holds a complete picture
    // only after both.
    frame->Commit();
    EXPECT_HRESULT_SUCCEEDED(encoder->Commit());
    HGLOBAL memory = nullptr;
    GetHGlobalFromStream(stream, &memory);
    // The size is asked of the stream because the memory block can be larger than what was
    // written, and surplus bytes would end up in the picture.
    STATSTG stat;
    stream->Stat(&stat, STATFLAG_NONAME);
    const uint8_t *start = (const uint8_t *)GlobalLock(memory);
    bytes.assign(start, start + stat.cbSize.LowPart);
    GlobalUnlock(memory);
    options->Release();
    frame->Release();
    encoder->Release();
    stream->Release();
    factory->Release();
    CoUninitialize();
    return bytes;
}

// The clipboard wants movable memory and owns the handle once SetClipboardData accepts it. Nothing
// here frees it, and offering the same bytes again needs a new copy.
HGLOBAL globalCopy(const std::vector<uint8_t> &bytes)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    return memory;
}

struct Offer {
    UINT format;
    HANDLE data;
};

// Puts every offer on the clipboard at once, as one program copying.
void offer(std::initializer_list<Offer> offers)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Drops what an earlier case left. An old bitmap still lying there could be captured in place
    // of the formats offered now.
    EmptyClipboard();
    for (const Offer &o : offers)
        SetClipboardData(o.format, o.data);
    CloseClipboard();
}

UINT named(const char *name) { return RegisterClipboardFormatA(name); }

// The largest difference of any colour byte between the PictureDib and colour(x, y).
template <typename Colour>
int largestDifference(Colour colour)
{
    // The sides come from jigsawStatus, so this works only after a successful capture and before
    // its blocks are freed.
    int W = jigsawStatus.pictureWidth, H = jigsawStatus.pictureHeight, largest = 0;
    void *block = lockBlock(pictureHandle);
    EXPECT_EQ(((PictureHeader *)block)->bitsPerPixel, 24);
    for (int y = 0; y < H; y++) {
        const uint8_t *row = pictureRow(block, W, H, y);
        for (int x = 0; x < W; x++) {
            uint32_t c = colour(x, y);
            for (int k = 0; k < 3; k++)
                largest = std::max(largest, abs(row[3 * x + k] - (int)((c >> 8 * k) & 255)));
        }
    }
    unlockBlock(pictureHandle);
    return largest;
}

// picturePixel as it shows over white with alphaOf: transparent is white,
// half is half way there.
uint32_t overWhite(int x, int y)
{
    uint32_t c = picturePixel(x, y), out = 0;
    for (int k = 0; k < 3; k++) {
        int byte = (c >> 8 * k) & 255;
        // Half transparency is the rounded-up mean with 255: a byte of 100 gives (100 + 255 + 1) /
        // 2 = 178. Exact blending with alpha 128 gives about 177.2, so a comparison with this
        // function has to allow a difference of 1.
        int shown = alphaOf(x) == 255 ? byte : alphaOf(x) == 0 ? 255 : (byte + 255 + 1) / 2;
        out |= (uint32_t)shown << 8 * k;
    }
    return out;
}

using ClipboardFormats = ImagingTest;

TEST_F(ClipboardFormats, PngAndJpegAreCapturedWithTheirPixels)
{
    // PNG is lossless, so opaque pixels must match exactly, blending over white may round one step
    // differently, and JPEG may be off by up to 12. JPEG is offered under two names, and both must
    // be understood.
    struct { const char *name, *format; Kind kind; uint32_t (*colour)(int, int); int tolerance; } cases[] = {
        {"opaque PNG", "PNG", OPAQUE_PNG, picturePixel, 0},
        {"PNG with alpha over white", "PNG", ALPHA_PNG, overWhite, 1},
        {"JPEG as JFIF", "JFIF", JPEG, smoothPixel, 12},
        {"JPEG as image/jpeg", "image/jpeg", JPEG, smoothPixel, 12},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        offer({{named(c.format), globalCopy(encode(c.kind, 67, 59))}});
        dirtyFreedMemory(67, 59);
        ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
        EXPECT_EQ(jigsawStatus.pictureWidth, 67);
        EXPECT_EQ(jigsawStatus.pictureHeight, 59);
        EXPECT_LE(largestDifference(c.colour), c.tolerance);
        EXPECT_TRUE(rowPaddingIsZero());
        freeJigsawBlocks(true);
    }
}

// A packed DIB of w x h pixels of picturePixel: 24 bits, or 32 bits behind a
// version-5 header with masks; top-down when asked.
std::vector<uint8_t> packedDib(int w, int h, bool v5, bool topDown)
{
    // Both layouts are written through the version-5 type, whose first fields lie where
    // BITMAPINFOHEADER has them. For 24 bits nothing beyond the shorter header is touched, and the
    // zero fill leaves its compression at BI_RGB.
    int bits = v5 ? 32 : 24, headerSize = v5 ? (int)sizeof(BITMAPV5HEADER) : (int)sizeof(BITMAPINFOHEADER);
    // At 24 bits, 61 pixels are 1464 bits, which round up to 46 units of 32 bits or 184 bytes, the
    // last one being padding.
    int stride = (w * bits + 31) / 32 * 4;
    std::vector<uint8_t> dib(headerSize + (size_t)stride * h, 0);
    BITMAPV5HEADER *header = (BITMAPV5HEADER *)dib.data();
    header->bV5Size = headerSize;
    header->bV5Width = w;
    header->bV5Height = topDown ? -h : h;
    header->bV5Planes = 1;
    header->bV5BitCount = (WORD)bits;
    // The masks say where each colour lies in a pixel. A version-5 header holds them itself, so
    // the pixels still begin right at headerSize. The alpha mask stays 0.
    if (v5) {
        header->bV5Compression = BI_BITFIELDS;
        header->bV5RedMask = 0xFF0000;
        header->bV5GreenMask = 0xFF00;
        header->bV5BlueMask = 0xFF;
        header->bV5CSType = 0x73524742; // LCS_sRGB
    }
    for (int y = 0; y < h; y++) {
        // With h = 53, picture row 0 is stored as row 52 when bottom-up and as row 0 when
        // top-down, matching the sign of the height above.
        uint8_t *row = &dib[headerSize + (size_t)(topDown ? y : h - 1 - y) * stride];
        for (int x = 0; x < w; x++) {
            uint32_t c = picturePixel(x, y);
            memcpy(row + x * (bits / 8), &c, 3);
        }
    }
    return dib;
}

TEST_F(ClipboardFormats, PackedDibsOfEveryLayoutAreCapturedWithTheirPixels)
{
    struct { const char *name; bool v5, topDown; } cases[] = {
        {"24-bit bottom-up", false, false}, {"24-bit top-down", false, true}, {"32-bit with masks", true, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> dib = packedDib(61, 53, c.v5, c.topDown);
        ASSERT_EQ(captureDibPicture(dib.data(), dib.size(), 50, 3750), MSG_NONE);
        EXPECT_EQ(jigsawStatus.pictureWidth, 61);
        EXPECT_EQ(jigsawStatus.pictureHeight, 53);
        EXPECT_EQ(largestDifference(picturePixel), 0);
        freeJigsawBlocks(true);
        // Through the clipboard, whichever way the platform hands it over.
        offer({{UINT(c.v5 ? CF_DIBV5 : CF_DIB), globalCopy(dib)}});
        ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
        EXPECT_EQ(largestDifference(picturePixel), 0);
        freeJigsawBlocks(true);
    }
}

TEST_F(ClipboardFormats, EveryFormatKeepsTheSideLimits)
{
    // A side below the minimum outranks one above the maximum, so 40 x 3800 is too small. 50 x 50
    // lies exactly on the lower limit and is taken.
    struct { int width, height, minSide, maxSide, result; } sizes[] = {
        {49, 60, 50, 3750, MSG_IMAGE_TOO_SMALL},
        {3751, 50, 50, 3750, MSG_IMAGE_TOO_LARGE},
        {40, 3800, 50, 3750, MSG_IMAGE_TOO_SMALL},
        {50, 50, 50, 3750, MSG_NONE},
        {1, 1, 1, 30000, MSG_NONE},
    };
    for (auto s : sizes) {
        for (const char *format : {"PNG", "JFIF", "DIB"}) {
            SCOPED_TRACE(testing::Message() << format << " " << s.width << " x " << s.height);
            int result;
            if (strcmp(format, "DIB") == 0) {
                std::vector<uint8_t> dib = packedDib(s.width, s.height, false, false);
                result = captureDibPicture(dib.data(), dib.size(), s.minSide, s.maxSide);
            } else {
                offer({{named(format), globalCopy(encode(*format == 'P' ? OPAQUE_PNG : JPEG, s.width, s.height))}});
                result = capturePicture(s.minSide, s.maxSide);
            }
            EXPECT_EQ(result, s.result);
            // The sides are recorded for refused pictures too, while a picture block may exist
            // only for an accepted one.
            EXPECT_EQ(jigsawStatus.pictureWidth, s.width);
            EXPECT_EQ(jigsawStatus.pictureHeight, s.height);
            EXPECT_EQ(pictureHandle != nullptr, s.result == MSG_NONE);
            freeJigsawBlocks(true);
        }
    }
}

TEST_F(ClipboardFormats, DamagedPicturesAreNoImageAndLeaveNoBlock)
{
    std::vector<uint8_t> png = encode(OPAQUE_PNG, 80, 70);
    std::vector<uint8_t> corrupted = png, truncated(png.begin(), png.begin() + png.size() / 2);
    // XOR with a nonzero value changes each of the 40 bytes for certain, whatever the encoder
    // wrote there.
    for (size_t i = png.size() / 2; i < png.size() / 2 + 40; i++)
        corrupted[i] ^= 0x5A;
    // 33 bytes are the PNG signature (8) and the whole IHDR chunk: length 4, type 4, data 13,
    // checksum 4. The noise begins 7, 158, 53, which is no PNG signature.
    std::vector<uint8_t> headerOnly(png.begin(), png.begin() + 33), noise(500);
    for (size_t i = 0; i < noise.size(); i++)
        noise[i] = (uint8_t)(i * 151 + 7);
    struct { const char *name; const std::vector<uint8_t> &bytes; } cases[] = {
        {"rows corrupted", corrupted}, {"cut in half", truncated}, {"header alone", headerOnly}, {"noise", noise}};
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        pieceTableHandle = allocBlock(16, true);
        offer({{named("PNG"), globalCopy(c.bytes)}});
        EXPECT_EQ(capturePicture(50, 3750), MSG_NO_IMAGE);
        EXPECT_EQ(pictureHandle, nullptr);
        freeJigsawBlocks(true);
    }
    // A DIB whose rows are not all there, or whose header lies.
    std::vector<uint8_t> dib = packedDib(61, 53, false, false);
    // The byte cut off is only padding, as 61 pixels fill 183 of the 184 bytes in a row. A DIB
    // must therefore have its full strides to be accepted. A depth of 7 bits does not exist in a
    // DIB.
    std::vector<uint8_t> shortDib(dib.begin(), dib.end() - 1), badDepth = dib;
    ((BITMAPINFOHEADER *)badDepth.data())->biBitCount = 7;
    for (const std::vector<uint8_t> *bad : {&shortDib, &badDepth}) {
        EXPECT_EQ(captureDibPicture(bad->data(), bad->size(), 50, 3750), MSG_NO_IMAGE);
        EXPECT_EQ(pictureHandle, nullptr);
    }
    EXPECT_EQ(captureDibPicture(dib.data(), 20, 50, 3750), MSG_NO_IMAGE);
}

// Bytes that end with the header: the decoder could make nothing of them,
// so a refusal for the sides is the header's alone.
TEST_F(ClipboardFormats, SidesBeyondTheLimitsAreRefusedFromTheHeader)
{
    std::vector<uint8_t> png = encode(OPAQUE_PNG, 80, 70), jpeg = encode(JPEG, 90, 60);
    // Cuts the PNG after its IHDR chunk and writes other sides into it, high byte first: width at
    // offset 16, behind signature, chunk length and type, and height at 20. 20000 becomes 00 00 4E
    // 20. The chunk's checksum is left as it was, so the refusal must not depend on it.
    auto pngHeader = [&](uint32_t w, uint32_t h) {
        std::vector<uint8_t> b(png.begin(), png.begin() + 33);
        for (int i = 0; i < 4; i++) {
            b[16 + i] = (uint8_t)(w >> (24 - 8 * i));
            b[20 + i] = (uint8_t)(h >> (24 - 8 * i));
        }
        return b;
    };
    // The encoder's JPEG up to the end of its frame header (marker, length,
    // precision, height, width), given other sides.
    size_t sof = 2;
    // Walks the segments behind the two-byte start marker. A segment's length counts its own two
    // bytes but not its marker, so length 16 at offset 2 leads to offset 20. Marker C0 is the
    // baseline frame header.
    while (sof + 4 < jpeg.size() && jpeg[sof + 1] != 0xC0)
        sof += 2 + (jpeg[sof + 2] << 8 | jpeg[sof + 3]);
    ASSERT_LT(sof + 9, jpeg.size());
    std::vector<uint8_t> jpegHeader(jpeg.begin(), jpeg.begin() + sof + 2 + (jpeg[sof + 2] << 8 | jpeg[sof + 3]));
    // After the marker come two length bytes and one precision byte, so the height is at +5 and
    // the width at +7, high byte first. 60000 is 0xEA60, stored as EA, 60.
    jpegHeader[sof + 5] = 0, jpegHeader[sof + 6] = 60, jpegHeader[sof + 7] = 60000 >> 8, jpegHeader[sof + 8] = 60000 & 255;
    // A GIF's logical screen and first image descriptor; the decoder tells
    // the kind from the bytes, whatever the format's name.
    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 40, 0, 0xA0, 0x0F, 0, 0, 0,
                                0x2C, 0, 0, 0, 0, 40, 0, 0xA0, 0x0F, 0};
    // GIF sides are stored low byte first, so A0, 0F is 0x0FA0 or 4000. A PNG width of 0x80000000
    // does not fit an int; INT32_MAX is expected in its place, not a negative number.
    struct {
        const char *what, *format;
        std::vector<uint8_t> bytes;
        int width, height, result;
    } cases[] = {
        {"a PNG of 20000 x 70", "PNG", pngHeader(20000, 70), 20000, 70, MSG_IMAGE_TOO_LARGE},
        {"a PNG of 30 x 5000", "PNG", pngHeader(30, 5000), 30, 5000, MSG_IMAGE_TOO_SMALL},
        {"a PNG wider than an int", "PNG", pngHeader(0x80000000u, 70), INT32_MAX, 70, MSG_IMAGE_TOO_LARGE},
        {"a JPEG of 60000 x 60", "JFIF", jpegHeader, 60000, 60, MSG_IMAGE_TOO_LARGE},
        {"a GIF of 40 x 4000", "PNG", gif, 40, 4000, MSG_IMAGE_TOO_SMALL},
        // Within the limits the decoder decides, as before.
        {"a PNG of 80 x 70", "PNG", pngHeader(80, 70), 0, 0, MSG_NO_IMAGE},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that the sides checked afterwards can only come from this capture.
        jigsawStatus.pictureWidth = jigsawStatus.pictureHeight = 0;
        offer({{named(c.format), globalCopy(c.bytes)}});
        EXPECT_EQ(capturePicture(50, 3750), c.result);
        if (c.result != MSG_NO_IMAGE) {
            EXPECT_EQ(jigsawStatus.pictureWidth, c.width);
            EXPECT_EQ(jigsawStatus.pictureHeight, c.height);
        }
        EXPECT_EQ(pictureHandle, nullptr);
    }
}

TEST_F(ClipboardFormats, ABitmapWinsOverEveryOtherFormatAndPngOverJpeg)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 61, 53);
    ReleaseDC(nullptr, screen);
    // The three offers differ in size, so the captured sides tell which was taken: 61 x 53 is the
    // bitmap, 70 x 80 the PNG and 90 x 60 the JPEG.
    offer({{named("PNG"), globalCopy(encode(OPAQUE_PNG, 70, 80))},
           {named("JFIF"), globalCopy(encode(JPEG, 90, 60))},
           {CF_BITMAP, bitmap}});
    ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
    EXPECT_EQ(jigsawStatus.pictureWidth, 61);
    EXPECT_EQ(jigsawStatus.pictureHeight, 53);
    freeJigsawBlocks(true);
    // The JPEG is put on the clipboard first here, so the PNG must win by its kind and not by its
    // place in the list.
    offer({{named("JFIF"), globalCopy(encode(JPEG, 90, 60))}, {named("PNG"), globalCopy(encode(OPAQUE_PNG, 70, 80))}});
    ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
    EXPECT_EQ(jigsawStatus.pictureWidth, 70);
    EXPECT_EQ(largestDifference(picturePixel), 0);
}

// The PictureDib's pixel rows, padding included.
std::vector<uint8_t> capturedRows()
{
    uint8_t *bits = pictureBits(lockBlock(pictureHandle));
    std::vector<uint8_t> rows(bits, bits + pictureStride(jigsawStatus.pictureWidth) * jigsawStatus.pictureHeight);
    unlockBlock(pictureHandle);
    return rows;
}

// Every route reduces a picture over the fit side as it reads it, to the
// bytes of the whole picture taken and then reduced at once.
TEST_F(ClipboardFormats, APictureOverTheFitSideIsReducedAsItIsReadToTheWholeReductionsBytes)
{
    // Kinds from 4 up are encoded pictures, those below a bitmap or DIBs. Kind 6 takes the whole
    // picture from the clipboard as PNG and only the reduced one from the file.
    struct { const char *name; int kind; } routes[] = {
        {"bitmap", 0}, {"bottom-up DIB", 1}, {"top-down DIB", 2}, {"32-bit DIB with masks", 3}, {"PNG", 4}, {"JPEG", 5},
        {"PNG file", 6},
    };
    const char *fileName = "vextari-fitted.png";
    // The longer side becomes 100 and the other 359 * 100 / 467 = 76.87, for which 76 is expected:
    // the fraction is dropped.
    const int W = 467, H = 359, FIT = 100;
    PictureSides sides = sidesToFit(W, H, FIT, FIT);
    ASSERT_EQ(sides.width, 100);
    ASSERT_EQ(sides.height, 76);
    for (auto r : routes) {
        SCOPED_TRACE(r.name);
        std::vector<uint8_t> encoded = r.kind >= 4 ? encode(r.kind == 5 ? JPEG : OPAQUE_PNG, W, H)
                                                   : packedDib(W, H, r.kind == 3, r.kind == 2);
        if (r.kind == 6) {
            FILE *file = fopen(fileName, "wb");
            ASSERT_NE(file, nullptr);
            fwrite(encoded.data(), 1, encoded.size(), file);
            fclose(file);
        }
        // Runs before each clipboard capture and makes a new bitmap or memory copy every time,
        // because the handle offered before belongs to the clipboard.
        auto put = [&] {
            if (r.kind == 0)
                offer({{CF_BITMAP, screenBitmapOf(W, H, picturePixel)}});
            else if (r.kind >= 4)
                offer({{named(r.kind == 5 ? "JFIF" : "PNG"), globalCopy(encoded)}});
            else
                offer({{UINT(r.kind == 3 ? CF_DIBV5 : CF_DIB), globalCopy(encoded)}});
        };
        put();
        ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
        std::vector<uint8_t> whole = capturedRows(), expected((size_t)pictureStride(sides.width) * sides.height, 0);
        reducePixels(whole.data(), W, H, expected.data(), sides.width, sides.height);
        freeJigsawBlocks(true);

        put();
        bool reduced = false;
        if (r.kind == 6)
            ASSERT_EQ(capturePictureFile(fileName, 50, 3750, FIT, &reduced), MSG_NONE);
        else
            ASSERT_EQ(captureFittedPicture(50, 3750, FIT, &reduced), MSG_NONE);
        EXPECT_TRUE(reduced);
        EXPECT_EQ(jigsawStatus.pictureWidth, sides.width);
        EXPECT_EQ(jigsawStatus.pictureHeight, sides.height);
        EXPECT_TRUE(capturedRows() == expected);
        freeJigsawBlocks(true);

        // Within the fit side nothing is reduced.
        put();
        // reduced is still true from the capture before, so the false expected next has to be
        // written by this call.
        ASSERT_EQ(captureFittedPicture(50, 3750, 3750, &reduced), MSG_NONE);
        EXPECT_FALSE(reduced);
        EXPECT_TRUE(capturedRows() == whole);
        freeJigsawBlocks(true);
    }
    DeleteFileA(fileName);
}

} // namespace
