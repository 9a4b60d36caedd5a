// message_table.cpp: the numbered messages that the program shows
#include "texts/message_table.h"

#include "texts/format.h"

// Keeps the message texts in MessageNumber order, so that a number indexes its own text, and
// builds a message by splitting that text at its first $ around the argument.
const char *const messageTable[MESSAGE_COUNT] = {
    "",
    "Fatal internal error in <$>",
    "No image found in clipboard",
    "Image is too small (minimum side length is $ pixels)",
    "Image is too large (maximum side length is $ pixels)",
    "Unable to store image in memory",
    "Insufficient memory",
    "Error saving jigsaw data to file $",
    "Can't load jigsaw data from file $",
    "Error loading jigsaw data from file $",
    "File $ is not a jigsaw data file, or is corrupt",
    "Insufficient memory loading jigsaw data file $",
    "Insufficient space in tray[$] for transferred piece(s)",
    "Unable to save current jigsaw status to $",
    "Unable to auto-save current jigsaw status to $",
    "Unable to copy image to clipboard",
    "Current jigsaw status saved, but backup file $ could not be replaced and holds an older status",
    "Unable to save current jigsaw status: temporary file $ cannot be replaced",
    "No image found in file $",
    "The file name chosen is too long: a data file name has at most 246 characters",
};

void messageText(char *buffer, int capacity, int number, const char *argument)
{
    // The range test comes first, so that a number outside 0 to 19 never indexes the table.
    const char *text = number >= 0 && number < MESSAGE_COUNT ? messageTable[number] : "";
    // Number 12 with "3" gives "Insufficient space in tray[3] for transferred piece(s)". In a text
    // without a $, %L yields it whole and %R nothing, so a non-null argument lands at its end.
    formatText("%p%L%s%R", buffer, capacity, text, argument ? argument : "", text);
}
