// shell_ids.h: identifiers of the shell's resources and controls, shared by its code and resources/shell.rc
#ifndef VEXTARI_APP_SHELL_IDS_H
#define VEXTARI_APP_SHELL_IDS_H

// Controls of the ABOUT dialog; its OK button is IDOK (1).
#define IDC_ABOUT_GROUP 401
#define IDC_ABOUT_NAME 501
#define IDC_ABOUT_VERSION 502

// The text of the program's own help, an RCDATA resource of plain lines.
#define HELP_TEXT_RESOURCE "ZKV_HELP_TEXT"
// The read-only text control that fills the help text window.
#define IDC_HELP_TEXT 601

#endif
