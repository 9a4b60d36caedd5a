// drawing_objects_win32.cpp: the drawing objects of an open jigsaw, made and released together
#include "imaging/drawing_objects_win32.h"

#include "imaging/idle_page_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "imaging/schemes_win32.h"
#include "winbase/status_win32.h"

void createDrawingObjects()
{
    createSchemeBrushes();
    if (jigsawStatus.randomOrientation)
        createRotationBlocks();
    createPieceWork(jigsawStatus.cellSize);
}

void destroyDrawingObjects()
{
    destroySchemeBrushes();
    releaseRotationBlocks();
    releasePieceWork();
    releaseIdlePage(&boardPage);
    releaseIdlePage(&trayPage);
}
