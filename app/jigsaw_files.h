// jigsaw_files.h: the files of several jigsaws: the name a new jigsaw is offered, and what a file dropped on the game asks for
#ifndef VEXTARI_APP_JIGSAW_FILES_H
#define VEXTARI_APP_JIGSAW_FILES_H

// The longest name firstFreeJigsawName writes ("JIGSAW" and ".ZKV" around
// a number), the NUL not counted.
#define JIGSAW_NAME_CAPACITY 20

// The first of JIGSAW2.ZKV, JIGSAW3.ZKV, ... that is none of the count names
// of taken, into name (JIGSAW_NAME_CAPACITY + 1 characters). The names are
// compared as the system compares file names, without regard to case.
void firstFreeJigsawName(const char *const *taken, int count, char *name);

// What a dropped file asks for: a data file (a name ending in .ZKV, in any
// case) is opened; anything else is taken as a picture for a new jigsaw.
enum DroppedFile { DROPPED_JIGSAW, DROPPED_PICTURE };
int droppedFileKind(const char *name);

#endif
