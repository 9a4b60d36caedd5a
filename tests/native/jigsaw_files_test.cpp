// jigsaw_files_test.cpp: the name a new jigsaw is offered, and what a dropped file asks for
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/jigsaw_files.h"

namespace {

// Checks two decisions made from file names alone: which numbered name a new jigsaw is offered,
// and whether a dropped file is opened as a jigsaw or taken as a picture. The first gets a list of
// taken names and writes its answer into the caller's buffer; the second returns a kind. Both
// ignore letter case, and the cases need no files on disk.
TEST(JigsawFiles, ANewJigsawIsOfferedTheFirstFreeNumberedName)
{
    // Numbering starts at 2, so JIGSAW.ZKV is not offered even when it is free. The lowest gap
    // wins over the end of the run: with 2, 4 and 5 taken, the answer is 3. A name blocks a number
    // only when the whole of it matches, so a .BAK or a leading zero blocks nothing.
    const struct {
        const char *what;
        std::vector<const char *> taken;
        const char *offered;
    } cases[] = {
        {"no file", {}, "JIGSAW2.ZKV"},
        {"only the default", {"JIGSAW.ZKV", "JIGSAW.ZKV.BAK"}, "JIGSAW2.ZKV"},
        {"a run", {"JIGSAW2.ZKV", "JIGSAW3.ZKV", "JIGSAW4.ZKV"}, "JIGSAW5.ZKV"},
        {"a gap", {"JIGSAW2.ZKV", "JIGSAW4.ZKV", "JIGSAW5.ZKV"}, "JIGSAW3.ZKV"},
        {"a backup alone leaves its name free", {"JIGSAW2.ZKV.BAK", "JIGSAW3.ZKVX"}, "JIGSAW2.ZKV"},
        {"JIGSAW9.ZKV taken",
         {"JIGSAW2.ZKV", "JIGSAW3.ZKV", "JIGSAW4.ZKV", "JIGSAW5.ZKV", "JIGSAW6.ZKV", "JIGSAW7.ZKV", "JIGSAW8.ZKV",
          "JIGSAW9.ZKV"},
         "JIGSAW10.ZKV"},
        {"a leading zero is another name", {"JIGSAW02.ZKV"}, "JIGSAW2.ZKV"},
        {"lower case is the same name", {"jigsaw2.zkv", "Jigsaw3.Zkv"}, "JIGSAW4.ZKV"},
        {"mixed case in a gap", {"JIGSAW2.ZKV", "jigsaw4.ZKV", "jIgSaW3.zKv"}, "JIGSAW5.ZKV"},
        {"names in any order", {"JIGSAW4.ZKV", "JIGSAW3.ZKV", "JIGSAW2.ZKV", "other.zkv"}, "JIGSAW5.ZKV"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // One byte more than the capacity, for the NUL.
        char name[JIGSAW_NAME_CAPACITY + 1];
        firstFreeJigsawName(c.taken.data(), (int)c.taken.size(), name);
        EXPECT_STREQ(name, c.offered);
    }
}

TEST(JigsawFiles, TheLongestNameFitsItsBuffer)
{
    // Every number up to 99 taken: the hundredth name still fits.
    std::vector<std::string> names;
    for (int n = 2; n <= 99; n++)
        names.push_back("JIGSAW" + std::to_string(n) + ".ZKV");
    // Filled in a second pass, once names has stopped growing: a push_back that reallocates would
    // leave earlier c_str() pointers dangling.
    std::vector<const char *> taken;
    // The reference matters, as pointers into a copy would die with each turn of the loop.
    for (const std::string &n : names)
        taken.push_back(n.c_str());
    char name[JIGSAW_NAME_CAPACITY + 1];
    firstFreeJigsawName(taken.data(), (int)taken.size(), name);
    EXPECT_STREQ(name, "JIGSAW100.ZKV");
}

TEST(JigsawFiles, ADroppedDataFileIsOpenedAndAnythingElseIsAPicture)
{
    // What counts is the end of the name, dot included: ".ZKV" alone is a jigsaw, while "ZKV" and
    // "picture.zkv.png" are pictures. The empty name, shorter than the suffix, is a picture as
    // well.
    const struct {
        const char *name;
        int kind;
    } cases[] = {
        {"C:\\photos\\OTHER.ZKV", DROPPED_JIGSAW},
        {"jigsaw2.zkv", DROPPED_JIGSAW},
        {"Z:\\tmp\\Holiday.Zkv", DROPPED_JIGSAW},
        {".ZKV", DROPPED_JIGSAW},
        {"C:\\photos\\lake.jpg", DROPPED_PICTURE},
        {"JIGSAW.ZKV.BAK", DROPPED_PICTURE},
        {"ZKV", DROPPED_PICTURE},
        {"picture.zkv.png", DROPPED_PICTURE},
        {"", DROPPED_PICTURE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(droppedFileKind(c.name), c.kind);
    }
}

} // namespace
