// schemes_win32.cpp: the scheme brushes and the common start of painting
#include <windows.h>

#include "imaging/schemes_win32.h"
#include "winbase/status_win32.h"

// Keeps one brush per scheme colour. Each fill looks its brush up by the current scheme and tray,
// so a change of either shows at the next paint without new brushes.
HBRUSH schemeBrushes[SCHEME_COLOURS];

void createSchemeBrushes()
{
    for (int i = 0; i < SCHEME_COLOURS; i++)
        schemeBrushes[i] = CreateSolidBrush(schemeColours[i]);
}

void destroySchemeBrushes()
{
    for (int i = 0; i < SCHEME_COLOURS; i++)
        if (schemeBrushes[i]) {
            DeleteObject(schemeBrushes[i]);
            // Cleared so that a second call skips it and a later fill finds no deleted brush.
            schemeBrushes[i] = nullptr;
        }
}

static HBRUSH windowBrush(HWND window)
{
    const JigsawStatus &js = jigsawStatus;
    // Without the null test, a null window would match a null mainWindow.
    if (window && window == mainWindow)
        return schemeBrushes[traySchemeIndex(js.colourScheme, js.currentTray)];
    if (window && window == pictureWindow)
        return schemeBrushes[pictureSchemeIndex(js.colourScheme)];
    return (HBRUSH)GetStockObject(BLACK_BRUSH);
}

void fillWindowBackground(HWND window, HDC dc, const RECT &area)
{
    HBRUSH brush = windowBrush(window);
    if (brush)
        FillRect(dc, &area, brush);
}

void paintWindowBackground(HWND window, RECT *out)
{
    PAINTSTRUCT paint;
    // BeginPaint also validates the update region; otherwise WM_PAINT would keep coming.
    HDC dc = BeginPaint(window, &paint);
    *out = paint.rcPaint;
    fillWindowBackground(window, dc, paint.rcPaint);
    EndPaint(window, &paint);
}
