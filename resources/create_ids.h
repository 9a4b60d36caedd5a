/* create_ids.h: the control ids of the create-jigsaw dialogs CREATE1 and CREATE2 (read by windres and the compilers) */
#ifndef VEXTARI_RESOURCES_CREATE_IDS_H
#define VEXTARI_RESOURCES_CREATE_IDS_H

/* Both dialogs: Continue or Create jigsaw is IDOK (1), Quit is IDCANCEL (2). */
#define CREATE_FRAME 401
#define CREATE_SHAPE_FRAME 402
#define CREATE_INVITATION 501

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

#endif
