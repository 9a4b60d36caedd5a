// save_report.h: what the player is told after a save: a failure with the reason found, and a backup left holding an older status
//
// A backup that cannot take the previous status (a directory or a read-only
// file of its name) usually stays so save after save. The player must learn
// it, since the backup is what they would fall back on, but the automatic
// saves (every 20th piece, quitting, a reset, a new cut) must not interrupt
// play each time: they tell it once, until a save keeps the backup again.
// A save the player asked for tells it every time, in place of its
// confirmation.
#ifndef VEXTARI_MESSAGES_SAVE_REPORT_H
#define VEXTARI_MESSAGES_SAVE_REPORT_H

// Whether the player has been told that the backup holds an older status
// since a save last kept it. Not saved: a new start tells it again.
extern bool staleBackupTold;

// The message that follows the last save (saveNote, model/datafile.h),
// whose result was saved, with *argument the name that goes in its $:
// - failed: the reason found (MSG_TEMPORARY_BLOCKED) with the name it names,
//   otherwise failure with name;
// - saved, but the backup holds an older status: MSG_BACKUP_NOT_KEPT with the
//   backup's name, when asked or not yet told;
// - otherwise MSG_NONE (and *argument null).
int saveReport(bool saved, int failure, const char *name, bool asked, const char **argument);

#endif
