// format_test.cpp: the text formatter and the number texts
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "model/system_host.h"
#include "texts/format.h"

namespace {

// Checks formatText, which builds a text in the buffer and capacity passed for the format's
// leading %p, and the two functions that turn integers into number texts. Results are compared
// with exact strings, first with room to spare, then at tight capacities. The case without a
// buffer reads the error count in the shared hostSystem, so it resets that state before the call.
const char *const SMALL = "Image is too small (minimum side length is $ pixels)";
const char *const NO_IMAGE = "No image found in clipboard";

TEST(Formatter, WorkedExamples)
{
    using std::string;
    // %L gives the part before the first $ and %R the part after it, so "a$b$c" yields "a" and
    // "b$c". "% " fills with blanks up to a column counted from the start of the line: after "\nx"
    // one column is used, so 3 adds two blanks, and a column already passed adds none. The
    // expected text is a string because one case holds a NUL inside it.
    struct { string expected; void (*build)(char *); } cases[] = {
        {"Image: 640 x 480", [](char *b) { formatText("%pImage: %i x %i", b, 200, 640, 480); }},
        {"Image is too small (minimum side length is 50 pixels)",
         [](char *b) { formatText("%p%L%s%R", b, 200, SMALL, "50", SMALL); }},
        {"No image found in clipboard", [](char *b) { formatText("%p%L%s%R", b, 200, NO_IMAGE, "", NO_IMAGE); }},
        {"Time 61.005", [](char *b) { formatText("%pTime %I", b, 200, 61005); }},
        {"Time -0.250", [](char *b) { formatText("%pTime %I", b, 200, -250); }},
        {"ab    cd", [](char *b) { formatText("%pab% cd", b, 200, 6); }},
        {"abc!", [](char *b) { formatText("%p%b!", b, 200, "abcdef", 3); }},
        {"100% A", [](char *b) { formatText("%p100%% %c", b, 200, 65); }},
        {"%q%", [](char *b) { formatText("%p%q%", b, 200); }},
        {"line\nx  y", [](char *b) { formatText("%pline\nx% y", b, 200, 3); }},
        {"", [](char *b) { formatText("%p", b, 200); }},
        {"a-b", [](char *b) { formatText("%pa%s-b", b, 200, (const char *)nullptr); }},
        {"x%py", [](char *b) { formatText("%px%py", b, 200); }},
        {"-2147483648 2147483647 -7", [](char *b) { formatText("%p%i %l %i", b, 200, INT32_MIN, INT32_MAX, -7); }},
        {string("a\0b!", 4), [](char *b) { formatText("%p%b!", b, 200, "a\0bc", 3); }},
        {"ab", [](char *b) { formatText("%p%b%b", b, 200, "ab", -1, "zz", 0); }},
        {"", [](char *b) { formatText("%p%L", b, 200, "$abc"); }},
        {"", [](char *b) { formatText("%p%R", b, 200, "abc$"); }},
        {"a|b$c", [](char *b) { formatText("%p%L|%R", b, 200, "a$b$c", "a$b$c"); }},
        {"abcdefx  x", [](char *b) { formatText("%pabcdef% x% x", b, 200, 3, 9); }},
    };
    for (auto &c : cases) {
        // The capacity of 200 does not count the closing NUL, hence one byte more.
        char out[201];
        // A filler other than zero makes a missing NUL show up in the comparison.
        memset(out, 'Z', sizeof out);
        c.build(out);
        // The produced text and the NUL right after it.
        EXPECT_EQ(string(out, c.expected.size() + 1), c.expected + '\0');
    }
}

TEST(Formatter, CutsAtTheCapacityAndCountsTheDroppedColumns)
{
    char out[16];
    memset(out, 'Z', sizeof out);
    formatText("%pHello, world", out, 5);
    EXPECT_STREQ(out, "Hello");

    memset(out, 'Z', sizeof out);
    // Even a capacity of 0 writes the NUL, and nothing beyond it.
    formatText("%pabc", out, 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 'Z');

    formatText("%pabcde", out, 5); // exactly the capacity: stored whole
    EXPECT_STREQ(out, "abcde");

    // The blanks of "% " count from characters that did not fit.
    formatText("%pabcdef% x", out, 3, 8);
    EXPECT_STREQ(out, "abc");
    // Eight columns are used, so column 10 takes two blanks and the x makes 11 characters, within
    // the 12.
    formatText("%pabcdefgh% x", out, 12, 10);
    EXPECT_STREQ(out, "abcdefgh  x");
}

TEST(Formatter, AFormatWithoutItsBufferIsAnInternalError)
{
    hostResetSystem();
    formatText("%s", "text");
    EXPECT_EQ(hostSystem.internalErrors, 1);
    EXPECT_STREQ(hostSystem.lastInternalError, "io_io");
}

TEST(NumberTexts, SecondsAndNumbers)
{
    // The sign cannot come from the whole seconds, since -250 / 1000 is 0 in integers. INT32_MIN
    // is listed because its magnitude does not fit in an int.
    struct { int ms; const char *text; } seconds[] = {
        {0, "0.000"}, {1000, "1.000"}, {-1, "-0.001"}, {61005, "61.005"}, {-250, "-0.250"},
        {INT32_MIN, "-2147483.648"}, {INT32_MAX, "2147483.647"},
    };
    for (auto c : seconds)
        EXPECT_STREQ(secondsText(c.ms), c.text) << c.ms;
    EXPECT_STREQ(numberText(0), "0");
    EXPECT_STREQ(numberText(-40), "-40");
    EXPECT_STREQ(numberText(3750), "3750");
}

} // namespace
