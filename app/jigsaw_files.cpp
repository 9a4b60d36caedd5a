// jigsaw_files.cpp: the name a new jigsaw is offered, and what a dropped file asks for
#include "app/jigsaw_files.h"

#include <string.h>

#include "texts/format.h"

static char folded(char c)
{
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

static bool sameName(const char *a, const char *b)
{
    for (; *a && folded(*a) == folded(*b); a++, b++) {
    }
    return folded(*a) == folded(*b);
}

void firstFreeJigsawName(const char *const *taken, int count, char *name)
{
    // Each name takes at most one number: one of the first count + 1 is free.
    for (int number = 2;; number++) {
        formatText("%pJIGSAW%i.ZKV", name, JIGSAW_NAME_CAPACITY, number);
        bool free = true;
        for (int i = 0; i < count && free; i++)
            free = !sameName(taken[i], name);
        if (free)
            return;
    }
}

int droppedFileKind(const char *name)
{
    size_t length = strlen(name);
    return length >= 4 && sameName(name + length - 4, ".ZKV") ? DROPPED_JIGSAW : DROPPED_PICTURE;
}
