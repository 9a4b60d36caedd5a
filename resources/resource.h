/* resource.h: the program's version, the names of its resources and the ids of their controls (read by windres and the compilers) */
#ifndef VEXTARI_RESOURCES_RESOURCE_H
#define VEXTARI_RESOURCES_RESOURCE_H

#define TEXT_OF(x) #x
#define TEXT_OF_EXPANDED(x) TEXT_OF(x)

/* The version: in the tray window's first title, the About box and the
   version information. */
#define VERSION_MAJOR 1
#define VERSION_MINOR 01
#define VERSION_TEXT TEXT_OF_EXPANDED(VERSION_MAJOR.VERSION_MINOR)

/* The resources' names: bare for the resource script, as text for the code. */
#define ICON_NAME ZKV_ICON
#define SQUEAK_NAME ZKV_SQUEAK
#define SQUEAK_TYPE WAVE
#define ABOUT_NAME ABOUT
#define CREATE1_NAME CREATE1
#define CREATE2_NAME CREATE2
/* The text of the program's own help, an RCDATA resource of plain lines. */
#define HELP_TEXT_NAME ZKV_HELP_TEXT
#define ICON_RESOURCE TEXT_OF_EXPANDED(ICON_NAME)
#define SQUEAK_RESOURCE TEXT_OF_EXPANDED(SQUEAK_NAME)
#define SQUEAK_RESOURCE_TYPE TEXT_OF_EXPANDED(SQUEAK_TYPE)
#define ABOUT_RESOURCE TEXT_OF_EXPANDED(ABOUT_NAME)
#define CREATE1_RESOURCE TEXT_OF_EXPANDED(CREATE1_NAME)
#define CREATE2_RESOURCE TEXT_OF_EXPANDED(CREATE2_NAME)
#define HELP_TEXT_RESOURCE TEXT_OF_EXPANDED(HELP_TEXT_NAME)
/* The cursors over a tray piece that show what a right click there turns:
   a quarter clockwise, a quarter anticlockwise, a half turn. */
#define TURN_CLOCKWISE_NAME ZKV_TURN_CLOCKWISE
#define TURN_ANTICLOCKWISE_NAME ZKV_TURN_ANTICLOCKWISE
#define TURN_ROUND_NAME ZKV_TURN_ROUND
#define TURN_CLOCKWISE_RESOURCE TEXT_OF_EXPANDED(TURN_CLOCKWISE_NAME)
#define TURN_ANTICLOCKWISE_RESOURCE TEXT_OF_EXPANDED(TURN_ANTICLOCKWISE_NAME)
#define TURN_ROUND_RESOURCE TEXT_OF_EXPANDED(TURN_ROUND_NAME)

/* Controls of the ABOUT dialog; its OK button is IDOK. */
#define IDC_ABOUT_GROUP 401
#define IDC_ABOUT_NAME 501
#define IDC_ABOUT_VERSION 502

/* The read-only text control that fills the help text window. */
#define IDC_HELP_TEXT 601

/* Controls of the create-jigsaw dialogs CREATE1 and CREATE2: Continue or
   Create jigsaw is IDOK, Quit is IDCANCEL. */
#define CREATE_FRAME 401
#define CREATE_SHAPE_FRAME 402
#define CREATE_INVITATION 501
/* CREATE1's button that takes the picture from a file instead. */
#define CREATE_FROM_FILE 3

#define CREATE_PICTURE_PANE 901
#define CREATE_SAMPLE_PANE 902
#define CREATE_SLIDER 801
#define CREATE_PICTURE_SIZE 501
#define CREATE_PIECE_SIZE 502
#define CREATE_GRID 503
#define CREATE_TITLE_LABEL 504
#define CREATE_RANDOMISE 1001
#define CREATE_HELP_PICTURE 1002
#define CREATE_RESET 1003
#define CREATE_SQUARE 701
#define CREATE_ZIGZAG 702
#define CREATE_TRADITIONAL1 703
#define CREATE_TRADITIONAL2 704
#define CREATE_TITLE 301
/* CREATE2's "Picture size" list: the picture as taken, or fitted to the board. */
#define CREATE_FIT_LABEL 505
#define CREATE_FIT_LIST 1101

#endif
