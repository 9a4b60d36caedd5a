// create.cpp: making a new jigsaw from the picture and the settings in memory
#include "model/create.h"

#include <string.h>

#include "model/datafile.h"
#include "model/grid.h"
#include "model/limits.h"
#include "model/status.h"
#include "texts/message_table.h"

// Generates and saves a new jigsaw, and prepares its title and the limit texts for capture
// messages.
int createJigsaw(const char *fileName)
{
    if (!generateJigsaw()) {
        freeJigsawBlocks(false);
        return MSG_NO_MEMORY;
    }
    bool saved = saveJigsaw(fileName);
    // saveJigsaw writes from these tables, so they go only after it returns.
    freeJigsawBlocks(false);
    return saved ? MSG_NONE : MSG_NEW_SAVE_FAILED;
}

void takeTitle(const char *edited)
{
    memset(jigsawStatus.title, 0, TITLE_LENGTH);
    // The copy stops one byte short, so the zeroed last byte ends even a cut title.
    strncpy(jigsawStatus.title, edited, TITLE_LENGTH - 1);
}

// The limits as the messages show them.
#define SIDE_TEXT(side) SIDE_DIGITS(side)
// # does not expand its operand, so SIDE_TEXT hands the limit on already expanded.
#define SIDE_DIGITS(side) #side

const char *captureArgument(int message)
{
    if (message == MSG_IMAGE_TOO_SMALL)
        return SIDE_TEXT(PICTURE_SIDE_MIN);
    if (message == MSG_IMAGE_TOO_LARGE)
        return SIDE_TEXT(PICTURE_SIDE_MAX);
    return "";
}

const char *takenCaptureArgument(int message)
{
    // A picture too small still gets PICTURE_SIDE_MIN, through captureArgument.
    return message == MSG_IMAGE_TOO_LARGE ? SIDE_TEXT(PICTURE_TAKEN_MAX) : captureArgument(message);
}
