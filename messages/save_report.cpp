// save_report.cpp: which message follows a save
#include "messages/save_report.h"

#include "model/datafile.h"
#include "texts/message_table.h"

// Picks one message from a save's result and saveNote, with a flag that lasts between calls to
// silence repeats.
bool staleBackupTold;

int saveReport(bool saved, int failure, const char *name, bool asked, const char **argument)
{
    *argument = nullptr;
    if (!saved) {
        bool found = saveNote.message != MSG_NONE;
        *argument = found ? saveNote.name : name;
        return found ? saveNote.message : failure;
    }
    if (saveNote.message != MSG_BACKUP_NOT_KEPT) {
        // A first save, with no previous data file to back up, also ends here and rearms the
        // notice.
        staleBackupTold = false;
        return MSG_NONE;
    }
    if (staleBackupTold && !asked)
        return MSG_NONE;
    staleBackupTold = true;
    *argument = saveNote.name;
    return MSG_BACKUP_NOT_KEPT;
}
