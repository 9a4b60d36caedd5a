// encoded_sides_test.cpp: a PNG's, a JPEG's and a GIF's sides from their headers, and headers that give none
#include <gtest/gtest.h>

#include <string.h>

#include <initializer_list>
#include <vector>

#include "imaging/encoded_sides.h"

namespace {

// Builds small PNG, JPEG and GIF headers in memory, byte by byte, and checks which sides
// readEncodedSides finds in them. The helpers return byte vectors that operator+ joins, so a case
// reads as the order of a file's parts. Cases cut short or changed in one field have to be
// refused. The test runs the table through one loop, which also checks that a refusal leaves the
// caller's two variables as they were.
typedef std::vector<uint8_t> Bytes;

// Taking a by value keeps the shared constants below unchanged: SOI + APP0 appends to a copy of
// SOI.
Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The casts keep only the low 16 bits: 640 (0x0280) gives 02 80, and in little16 80 02.
Bytes big16(uint32_t v) { return {(uint8_t)(v >> 8), (uint8_t)v}; }
Bytes big32(uint32_t v) { return big16(v >> 16) + big16(v & 0xFFFF); }
Bytes little16(uint32_t v) { return {(uint8_t)v, (uint8_t)(v >> 8)}; }
Bytes text(const char *s) { return Bytes(s, s + strlen(s)); }
// drop must not exceed the size, or the end would lie before the beginning.
Bytes cut(Bytes b, size_t drop) { return Bytes(b.begin(), b.end() - (long)drop); }

const Bytes PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A PNG's start: the signature, IHDR (8 bits, truecolour) with its CRC left 0.
Bytes png(uint32_t width, uint32_t height, const char *first = "IHDR")
{
    // IHDR's length of 13 is two sides of 4 bytes and 5 more. With the 4 of the CRC, 9 bytes
    // follow the height, so a cut of 9 keeps both sides and a cut of 10 loses the height's last
    // byte.
    return PNG_SIGNATURE + big32(13) + text(first) + big32(width) + big32(height) + Bytes{8, 2, 0, 0, 0} + big32(0);
}

// A JPEG segment: its marker, its length and its bytes.
Bytes segment(uint8_t code, const Bytes &body) { return Bytes{0xFF, code} + big16((uint32_t)body.size() + 2) + body; }

// SOI has to stand before EXIF, which copies it: constants in one file are initialised in the
// order they are written.
const Bytes SOI = {0xFF, 0xD8};
const Bytes APP0 = segment(0xE0, text("JFIF") + Bytes{0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
const Bytes DQT = segment(0xDB, Bytes(65, 1));
// The code 0xC4 lies among the frame codes 0xC0 to 0xCF but marks a table, so a reader that took
// that whole range for frames would fail here.
const Bytes DHT = segment(0xC4, Bytes(29, 0));

// A frame header of three components.
Bytes sof(uint8_t code, uint32_t width, uint32_t height)
{
    // The height comes before the width, the reverse of the parameters. Ten bytes follow the
    // width, so a cut of 11 ends inside it.
    return segment(code, Bytes{8} + big16(height) + big16(width) + Bytes{3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
}

// An EXIF block whose thumbnail is a JPEG of its own, 160 x 120.
const Bytes EXIF = segment(0xE1, text("Exif") + Bytes{0, 0} + SOI + sof(0xC0, 160, 120) + Bytes{0xFF, 0xD9});

// A GIF's start: the logical screen, a global table of 4 colours, a graphic
// control extension and a comment, then the first image descriptor.
Bytes gif(uint32_t screenWidth, uint32_t screenHeight, uint32_t width, uint32_t height, const char *version = "GIF89a")
{
    // In 0x81 the top bit announces a global table and the low bits, 1, give 2 << 1 = 4 colours,
    // hence 12 bytes. The comment's text is split into blocks of 3 and 2 to make a reader follow
    // the chain to its 0. A cut of 30 ends within the graphic control extension.
    return text(version) + little16(screenWidth) + little16(screenHeight) + Bytes{0x81, 0, 0} + Bytes(12, 7) +
           Bytes{0x21, 0xF9, 4, 0, 0, 0, 0, 0} + Bytes{0x21, 0xFE, 3, 'a', 'b', 'c', 2, 'd', 'e', 0} + Bytes{0x2C} +
           little16(0) + little16(0) + little16(width) + little16(height) + Bytes{0, 2, 2, 0x4C, 1, 0, 0x3B};
}

TEST(EncodedSides, FromEachKindOfHeader)
{
    // A flags byte of 0 means no table, so the descriptor's 0x2C follows the 13 bytes of header
    // and screen directly.
    const Bytes minimalGif = text("GIF87a") + little16(70) + little16(60) + Bytes{0, 0, 0, 0x2C, 0, 0, 0, 0} +
                             little16(70) + little16(60) + Bytes{0};
    struct Case {
        const char *what;
        Bytes bytes;
        uint32_t width, height; // 0: no sides
    } cases[] = {
        {"a PNG", png(10000, 7000), 10000, 7000},
        {"a PNG's IHDR alone", cut(png(640, 480), 9), 640, 480},
        {"a PNG's sides beyond 31 bits as they are", png(0x80000000u, 2), 0x80000000u, 2},
        {"a PNG cut inside its height", cut(png(640, 480), 10), 0, 0},
        {"a PNG whose first chunk is not IHDR", png(640, 480, "gAMA"), 0, 0},
        {"a PNG of width 0", png(0, 480), 0, 0},
        {"a baseline JPEG after APP0 and DQT", SOI + APP0 + DQT + sof(0xC0, 640, 480) + DHT, 640, 480},
        {"a progressive JPEG after a table of its codes", SOI + APP0 + DHT + DQT + sof(0xC2, 12000, 9000), 12000,
         9000},
        {"a JPEG whose EXIF holds a thumbnail's frame", SOI + EXIF + DQT + sof(0xC0, 4000, 3000), 4000, 3000},
        {"fill bytes and stray bytes before a marker", SOI + Bytes{0xFF, 0xFF} + APP0 + Bytes{0, 0x55} + sof(0xC1, 300, 200),
         300, 200},
        {"a lossless JPEG, after a restart marker", SOI + Bytes{0xFF, 0xD0} + sof(0xC3, 90, 80), 90, 80},
        {"a JPEG whose scan starts before any frame", SOI + DQT + segment(0xDA, Bytes(10, 0)) + sof(0xC0, 64, 64), 0,
         0},
        {"a JPEG that ends before any frame", SOI + APP0 + Bytes{0xFF, 0xD9}, 0, 0},
        {"a JPEG cut inside its frame's width", cut(SOI + APP0 + sof(0xC0, 640, 480), 11), 0, 0},
        {"a JPEG cut inside APP0", cut(SOI + APP0, 3), 0, 0},
        {"a JPEG whose height comes later", SOI + sof(0xC0, 640, 0), 0, 0},
        {"a JPEG segment too short to count itself", SOI + Bytes{0xFF, 0xE0, 0, 1} + sof(0xC0, 64, 64), 0, 0},
        {"a GIF's first image, after a table and extensions", gif(800, 600, 800, 600), 800, 600},
        {"a GIF's first image, not its logical screen", gif(5000, 5000, 200, 100), 200, 100},
        {"a GIF87a without a global table", minimalGif, 70, 60},
        {"a GIF cut inside its image descriptor", cut(gif(800, 600, 800, 600), 12), 0, 0},
        {"a GIF cut inside an extension", cut(gif(800, 600, 800, 600), 30), 0, 0},
        {"a GIF that ends before any image", text("GIF89a") + little16(70) + little16(60) + Bytes{0, 0, 0, 0x3B}, 0, 0},
        {"a GIF of another version", gif(800, 600, 800, 600, "GIF90a"), 0, 0},
        {"a BMP", text("BM") + Bytes(60, 0), 0, 0},
        {"nothing", Bytes(), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Exactly the bytes: a read past their end shows under the sanitizers.
        std::vector<uint8_t> exact(c.bytes);
        // No case has a side of 12345, so a write made before a refusal shows.
        uint32_t width = 12345, height = 12345;
        bool found = readEncodedSides(exact.empty() ? nullptr : exact.data(), exact.size(), &width, &height);
        // The expected width alone tells whether sides are due, so a refused case must give 0
        // there even if only its height is bad.
        ASSERT_EQ(found, c.width != 0);
        if (found) {
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
        } else {
            EXPECT_EQ(width, 12345u) << "the sides are left alone";
            EXPECT_EQ(height, 12345u);
        }
    }
}

} // namespace
