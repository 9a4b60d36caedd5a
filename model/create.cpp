// create.cpp: making a new jigsaw from the picture and the settings in memory
#include "model/create.h"

#include "model/datafile.h"
#include "model/grid.h"
#include "model/status.h"
#include "texts/message_table.h"

int createJigsaw(const char *fileName)
{
    if (!generateJigsaw()) {
        freeJigsawBlocks(false);
        return MSG_NO_MEMORY;
    }
    bool saved = saveJigsaw(fileName);
    freeJigsawBlocks(false);
    return saved ? MSG_NONE : MSG_NEW_SAVE_FAILED;
}
