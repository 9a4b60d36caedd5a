// message_table.h: the numbered messages that the program shows
#ifndef VEXTARI_TEXTS_MESSAGE_TABLE_H
#define VEXTARI_TEXTS_MESSAGE_TABLE_H

// Result codes of capturing a picture and of loading a data file are message
// numbers, so that a caller can hand them to showError unchanged.
enum MessageNumber {
    MSG_NONE = 0,
    MSG_INTERNAL_ERROR = 1,
    MSG_NO_IMAGE = 2,
    MSG_IMAGE_TOO_SMALL = 3,
    MSG_IMAGE_TOO_LARGE = 4,
    MSG_CANNOT_STORE_IMAGE = 5,
    MSG_NO_MEMORY = 6,
    MSG_NEW_SAVE_FAILED = 7,
    MSG_CANNOT_OPEN_FILE = 8,
    MSG_READ_ERROR = 9,
    MSG_NOT_JIGSAW_FILE = 10,
    MSG_LOAD_NO_MEMORY = 11,
    MSG_TRAY_FULL = 12,
    MSG_SAVE_FAILED = 13,
    MSG_AUTOSAVE_FAILED = 14,
    MSG_COPY_FAILED = 15,
    // A save that kept the new status, but whose backup could not take the
    // previous one: the argument is the backup's name.
    MSG_BACKUP_NOT_KEPT = 16,
    // A save that something of the temporary file's name (a directory, a
    // file that may not be replaced) stopped: the argument is that name.
    MSG_TEMPORARY_BLOCKED = 17,
    // A picture file that holds no picture the game can read: the argument
    // is the file's name.
    MSG_NO_IMAGE_IN_FILE = 18,
    // A data file chosen in a file dialog whose name is too long to be saved.
    MSG_NAME_TOO_LONG = 19,
    MESSAGE_COUNT = 20
};

// A $ in a text marks where the caller's argument goes.
extern const char *const messageTable[MESSAGE_COUNT];

#define MESSAGE_CAPACITY 200

// The text of a message with its argument in place of the $, cut at capacity.
void messageText(char *buffer, int capacity, int number, const char *argument);

#endif
