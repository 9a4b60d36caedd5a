// zkvtool.cpp: makes, describes and checks jigsaw data files from the command line
//
//   zkvtool new PICTURE.bmp OUT [options]   cut a BMP into a new jigsaw
//   zkvtool info FILE                       load a data file and print its record
//   zkvtool check FILE                      load a data file as the game would
//
// `new` does what the two create dialogs do with the picture on the
// clipboard and the settings chosen, so its file is byte for byte the one
// that the game writes for the same picture, settings and seed.
// The same sources build on Linux and as zkvtool.exe for Windows.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "imaging/bmp.h"
#include "imaging/picture.h"
#include "model/create.h"
#include "model/datafile.h"
#include "model/grid.h"
#include "model/limits.h"
#include "model/random.h"
#include "model/shapes.h"
#include "model/status.h"
#include "texts/message_table.h"

// A limit's number as text, for the usage and the messages.
#define NUMBER_TEXT(n) NUMBER_TEXT_OF(n)
#define NUMBER_TEXT_OF(n) #n

static void usage(FILE *out)
{
    fputs("usage: zkvtool new PICTURE.bmp OUT [options]\n"
          "       zkvtool info FILE\n"
          "       zkvtool check FILE\n"
          "\n"
          "new cuts a BMP picture (sides " NUMBER_TEXT(PICTURE_SIDE_MIN) " to " NUMBER_TEXT(PICTURE_SIDE_MAX)
          " pixels) into a jigsaw and writes it\n"
          "to OUT, keeping an older file of that name as OUT.BAK.\n"
          "Its options are the create dialog's, with the dialog's defaults:\n"
          "  --size N          piece-size setting, clamped to " NUMBER_TEXT(PIECE_SIZE_MIN) ".." NUMBER_TEXT(
              PIECE_SIZE_MAX) " and to the picture (40)\n"
          "  --shape SHAPE     square, zigzag, traditional1 or traditional2, or 0..3\n"
          "                    (traditional2)\n"
          "  --fixed-orientation  pieces start unturned and cannot be turned\n"
          "  --no-help-picture the help picture may not be shown\n"
          "  --no-reset        the jigsaw may not be reset\n"
          "  --title TEXT      picture title, cut at 79 characters (empty)\n"
          "  --seed N          seed of the generator, 0..4294967295 (the clock)\n"
          "info prints every field of the record of a data file that loads, one per\n"
          "line as name: value.\n"
          "check loads a data file with the game's checks and prints ok (exit status 0),\n"
          "or the game's message with the first value that the checks refused\n"
          "(exit status 1).\n",
          out);
}

static void fail(const char *text)
{
    fprintf(stderr, "zkvtool: %s\n", text);
}

// A message of the message table with its argument, as the game shows it.
static void failMessage(int number, const char *argument)
{
    char text[MESSAGE_CAPACITY + 1];
    messageText(text, MESSAGE_CAPACITY, number, argument);
    fail(text);
}

static bool parseNumber(const char *text, long long low, long long high, long long *value)
{
    if (!text || !*text)
        return false;
    char *end;
    long long v = strtoll(text, &end, 10);
    if (*end || v < low || v > high)
        return false;
    *value = v;
    return true;
}

struct NewOptions {
    int size = -1;
    int shape = -1;
    bool fixed = false;
    bool noHelpPicture = false;
    bool noReset = false;
    const char *title = nullptr;
    bool seeded = false;
    uint32_t seed = 0;
    const char *picture = nullptr;
    const char *dataFile = nullptr;
};

static bool parseShape(const char *text, int *shape)
{
    for (int s = 0; s < SHAPE_COUNT; s++)
        if (text && (strcmp(text, shapeTable[s].name) == 0 || (text[0] == '0' + s && !text[1]))) {
            *shape = s;
            return true;
        }
    return false;
}

static bool parseNewOptions(int argc, char **argv, NewOptions *o)
{
    int positional = 0;
    for (int i = 2; i < argc; i++) {
        const char *a = argv[i];
        const char *next = i + 1 < argc ? argv[i + 1] : nullptr;
        long long v;
        if (strcmp(a, "--size") == 0) {
            if (!parseNumber(next, 1, 1000, &v)) {
                fail("--size needs a piece size in pixels");
                return false;
            }
            o->size = (int)v;
            i++;
        } else if (strcmp(a, "--shape") == 0) {
            if (!parseShape(next, &o->shape)) {
                fail("--shape needs square, zigzag, traditional1, traditional2 or 0..3");
                return false;
            }
            i++;
        } else if (strcmp(a, "--seed") == 0) {
            if (!parseNumber(next, 0, 0xFFFFFFFFll, &v)) {
                fail("--seed needs a number from 0 to 4294967295");
                return false;
            }
            o->seeded = true;
            o->seed = (uint32_t)v;
            i++;
        } else if (strcmp(a, "--title") == 0) {
            if (!next) {
                fail("--title needs a text");
                return false;
            }
            o->title = next;
            i++;
        } else if (strcmp(a, "--fixed-orientation") == 0) {
            o->fixed = true;
        } else if (strcmp(a, "--no-help-picture") == 0) {
            o->noHelpPicture = true;
        } else if (strcmp(a, "--no-reset") == 0) {
            o->noReset = true;
        } else if (a[0] == '-' && a[1]) {
            fprintf(stderr, "zkvtool: unknown option %s\n", a);
            return false;
        } else if (positional == 0) {
            o->picture = a;
            positional++;
        } else if (positional == 1) {
            o->dataFile = a;
            positional++;
        } else {
            fail("new takes a picture and one data file");
            return false;
        }
    }
    if (!o->picture || !o->dataFile) {
        fail("new needs a BMP picture and the name of the data file to write");
        return false;
    }
    return true;
}

static int commandNew(int argc, char **argv)
{
    NewOptions o;
    if (!parseNewOptions(argc, argv, &o)) {
        usage(stderr);
        return 2;
    }
    // The game seeds from the clock at its first draw; here the seed is
    // chosen first, so that it can be told and used again.
    if (!o.seeded)
        o.seed = (uint32_t)time(nullptr);
    seedRandom(o.seed);

    // CREATE1: the picture, with the dialog's limits and messages. Its rows
    // go straight from the file into the picture block.
    FileHandle picture = openFileForReading(o.picture);
    int64_t pictureLength = picture ? fileLength(picture) : -1;
    if (pictureLength < 0) {
        if (picture)
            closeFile(picture);
        fprintf(stderr, "zkvtool: cannot read %s\n", o.picture);
        return 1;
    }
    const char *reason = nullptr;
    int captured =
        readBmpPictureFile(picture, (uint64_t)pictureLength, PICTURE_SIDE_MIN, PICTURE_SIDE_MAX, &reason);
    closeFile(picture);
    if (captured == MSG_NO_IMAGE) {
        fprintf(stderr, "zkvtool: %s: %s\n", o.picture, reason);
        return 1;
    }
    if (captured != MSG_NONE) {
        failMessage(captured, captureArgument(captured));
        return 1;
    }

    // newJigsaw's defaults, before CREATE2 opens.
    JigsawStatus &js = jigsawStatus;
    setNewJigsawDefaults();

    // CREATE2: its opening, then the player's choices.
    sizeGrid(-1);
    if (o.size > 0)
        sizeGrid(o.size);
    if (o.shape >= 0)
        js.pieceShape = o.shape;
    if (o.fixed)
        js.randomOrientation = 0;
    if (o.noHelpPicture)
        js.allowHelpPicture = 0;
    if (o.noReset)
        js.allowReset = 0;

    // Create jigsaw: the title as the edit holds it, at most 79 characters.
    takeTitle(o.title ? o.title : "");
    int created = createJigsaw(o.dataFile);
    if (created != MSG_NONE) {
        failMessage(created, created == MSG_NEW_SAVE_FAILED ? o.dataFile : nullptr);
        freeJigsawBlocks(true);
        return 1;
    }
    printf("%s: %d x %d picture, %d x %d = %d pieces of %d x %d (setting %d), %s, seed %lu\n", o.dataFile,
           js.pictureWidth, js.pictureHeight, js.columns, js.rows, js.pieceCount, js.pieceWidth, js.pieceHeight,
           js.pieceSize, shapeTable[clampShape(js.pieceShape)].name, (unsigned long)o.seed);
    freeJigsawBlocks(true);
    return 0;
}

// Loads as the game does; on failure says why with the game's message.
static bool loadOrSay(const char *name)
{
    int code = loadJigsaw(name);
    if (code == MSG_NONE)
        return true;
    failMessage(code, name);
    return false;
}

// One field of the record as "name: value" lines: an array value by value
// as "name[i]: value", the title as text up to its NUL (at most 79
// characters), the reserved bytes in hexadecimal.
static void printStatusField(const StatusField &field)
{
    const uint8_t *at = (const uint8_t *)&jigsawStatus + field.offset;
    if (field.kind == FIELD_TEXT) {
        printf("%s: %.*s\n", field.name, field.count - 1, (const char *)at);
        return;
    }
    if (field.kind == FIELD_BYTES) {
        printf("%s: ", field.name);
        for (int i = 0; i < field.count; i++)
            printf("%02x", at[i]);
        printf("\n");
        return;
    }
    for (int i = 0; i < field.count; i++) {
        uint32_t bits;
        memcpy(&bits, at + 4 * i, 4);
        long long value = field.kind == FIELD_UNSIGNED ? (long long)bits : (long long)(int32_t)bits;
        if (field.count == 1)
            printf("%s: %lld\n", field.name, value);
        else
            printf("%s[%d]: %lld\n", field.name, i, value);
    }
}

static int commandInfo(int argc, char **argv)
{
    if (argc != 3) {
        usage(stderr);
        return 2;
    }
    if (!loadOrSay(argv[2]))
        return 1;
    for (int i = 0; i < statusFieldCount; i++)
        printStatusField(statusFields[i]);
    freeJigsawBlocks(true);
    return 0;
}

static int commandCheck(int argc, char **argv)
{
    if (argc != 3) {
        usage(stderr);
        return 2;
    }
    int code = loadJigsaw(argv[2]);
    freeJigsawBlocks(true);
    if (code != MSG_NONE) {
        char text[MESSAGE_CAPACITY + 1];
        messageText(text, MESSAGE_CAPACITY, code, argv[2]);
        if (loadRefusal)
            printf("%s (%s)\n", text, loadRefusal);
        else
            printf("%s\n", text);
        return 1;
    }
    printf("ok\n");
    return 0;
}

int main(int argc, char **argv)
{
    if (argc >= 2 && strcmp(argv[1], "new") == 0)
        return commandNew(argc, argv);
    if (argc >= 2 && strcmp(argv[1], "info") == 0)
        return commandInfo(argc, argv);
    if (argc >= 2 && strcmp(argv[1], "check") == 0)
        return commandCheck(argc, argv);
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        usage(stdout);
        return 0;
    }
    usage(stderr);
    return 2;
}
