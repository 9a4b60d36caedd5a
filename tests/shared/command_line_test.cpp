// command_line_test.cpp: the data file name and display-only mode from the argument
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "model/command_line.h"
#include "model/datafile.h"
#include "model/status.h"

namespace {

struct CommandLine : ::testing::Test {
    void SetUp() override
    {
        remove(DEFAULT_DATA_FILE);
        memset(pathBuffer, 0, sizeof pathBuffer);
        dataFileName = nullptr;
        displayOnly = false;
    }
    void TearDown() override
    {
        remove(DEFAULT_DATA_FILE);
        dataFileName = nullptr;
        displayOnly = false;
    }
};

TEST_F(CommandLine, NamesAreUnquotedAndUpperCased)
{
    struct { const char *argument; const char *name; bool displayOnly; } cases[] = {
        {"\"my saved game.zkv\"", "MY SAVED GAME.ZKV", false},
        {"c:\\Games\\x\"y\".zkv", "C:\\GAMES\\XY.ZKV", false},
        {"\"\"", "", false},          // only quotes: an empty name, not the default
        {"@", nullptr, true},
        {"\"@anything at all\"", nullptr, true},
        {"\"\"@\"quoted\"", nullptr, true},
        {"1234_\xe9z", "1234_\xe9Z", false}, // only a to z change
    };
    for (auto c : cases) {
        ASSERT_TRUE(takeCommandLine(c.argument)) << c.argument;
        EXPECT_EQ(displayOnly, c.displayOnly) << c.argument;
        if (c.name) {
            ASSERT_EQ(dataFileName, pathBuffer) << c.argument;
            EXPECT_STREQ(dataFileName, c.name);
        } else {
            EXPECT_EQ(dataFileName, nullptr) << c.argument;
        }
    }
}

TEST_F(CommandLine, WithoutArgumentTheDefaultFileIsUsedOnlyWhenItExists)
{
    ASSERT_TRUE(takeCommandLine(""));
    EXPECT_EQ(dataFileName, nullptr);
    EXPECT_FALSE(displayOnly);

    FILE *file = fopen(DEFAULT_DATA_FILE, "wb");
    ASSERT_NE(file, nullptr);
    fclose(file);
    ASSERT_TRUE(takeCommandLine(""));
    ASSERT_EQ(dataFileName, pathBuffer);
    EXPECT_STREQ(dataFileName, "JIGSAW.ZKV");
}

// A name too long for the buffer, or too long to be saved under (its backup
// names would not fit), is refused whole.
TEST_F(CommandLine, ANameTooLongToBeSavedIsRefusedWhole)
{
    takeCommandLine("KEPT.ZKV");
    for (size_t length : {DATA_NAME_LENGTH + 1, PATH_LENGTH - 1, PATH_LENGTH, 300}) {
        SCOPED_TRACE(length);
        std::string tooLong = "\"" + std::string(length, 'b') + "\"";
        EXPECT_FALSE(takeCommandLine(tooLong.c_str()));
        EXPECT_STREQ(dataFileName, "KEPT.ZKV"); // nothing changed
    }
    std::string fits(DATA_NAME_LENGTH, 'a');
    EXPECT_TRUE(takeCommandLine(("\"" + fits + "\"").c_str()));
    EXPECT_EQ(strlen(dataFileName), (size_t)DATA_NAME_LENGTH);
}

// The limit is a data file name's: display-only mode takes an @ followed by
// anything, of any length, and keeps nothing of it.
TEST_F(CommandLine, ADisplayOnlyArgumentOfAnyLengthShowsThePicture)
{
    for (size_t length : {DATA_NAME_LENGTH + 1, PATH_LENGTH - 1, PATH_LENGTH, 4000}) {
        SCOPED_TRACE(length);
        takeCommandLine("KEPT.ZKV");
        std::string argument = "@" + std::string(length - 1, 'c');
        EXPECT_TRUE(takeCommandLine(argument.c_str()));
        EXPECT_TRUE(displayOnly);
        EXPECT_EQ(dataFileName, nullptr);
        EXPECT_LT(strlen(pathBuffer), (size_t)PATH_LENGTH);
    }
}

} // namespace
