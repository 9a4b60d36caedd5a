// picture_file_win32.cpp: a picture file taken into the PictureDib through the capture of the clipboard's encoded pictures
#include "imaging/picture_file_win32.h"

#include "imaging/clipboard_win32.h"
#include "model/system.h"
#include "texts/message_table.h"

// The file's bytes in one new block; null when it cannot be opened or read.
static BlockHandle readWholeFile(const char *name, uint32_t *length)
{
    FileHandle file = openFileForReading(name);
    if (!file)
        return nullptr;
    int64_t size = fileLength(file);
    BlockHandle bytes = size > 0 && size <= 0x7FFFFFFF ? allocBlock((uint32_t)size, false) : nullptr;
    uint32_t done = 0;
    if (bytes && (!readFile(file, lockBlock(bytes), (uint32_t)size, &done) || done != (uint32_t)size)) {
        unlockBlock(bytes);
        freeBlock(bytes);
        bytes = nullptr;
    } else if (bytes) {
        unlockBlock(bytes);
    }
    closeFile(file);
    *length = done;
    return bytes;
}

int capturePictureFile(const char *name, int minSide, int maxSide, int fitSide, bool *reduced)
{
    *reduced = false;
    uint32_t length = 0;
    BlockHandle bytes = readWholeFile(name, &length);
    if (!bytes)
        return MSG_NO_IMAGE_IN_FILE;
    int result = captureFittedEncodedPicture(lockBlock(bytes), length, minSide, maxSide, fitSide, reduced);
    unlockBlock(bytes);
    freeBlock(bytes);
    return result == MSG_NO_IMAGE ? MSG_NO_IMAGE_IN_FILE : result;
}
