// schemes.h: the colour table of the three schemes (light, medium, dark)
#ifndef VEXTARI_IMAGING_SCHEMES_H
#define VEXTARI_IMAGING_SCHEMES_H

#include <stdint.h>

#define SCHEME_COLOURS 15
#define SCHEME_SLOTS 5

// Index scheme x 5 + slot: slot 0 the picture window, slot 1 + t tray t.
// Windows colour values 0x00BBGGRR.
extern const uint32_t schemeColours[SCHEME_COLOURS];

inline int pictureSchemeIndex(int scheme) { return scheme * SCHEME_SLOTS; }
inline int traySchemeIndex(int scheme, int tray) { return scheme * SCHEME_SLOTS + tray + 1; }

// The colour in which a hint outlines a cell, one that stands out from the
// board of the scheme: dark red on the light board, yellow on the others.
uint32_t hintColour(int scheme);

#endif
