// schemes.cpp: the colour table of the three schemes (light, medium, dark)
#include "imaging/schemes.h"

// Keeps the scheme colours in a constant table and picks the hint colour by scheme alone. Red sits
// in the low byte, so (176, 0, 0) becomes 0x000000B0.
#define RGB_VALUE(r, g, b) ((uint32_t)(r) | ((uint32_t)(g) << 8) | ((uint32_t)(b) << 16))

// One row per scheme: scheme 1, tray 0 is entry 6, (112, 128, 112).
const uint32_t schemeColours[SCHEME_COLOURS] = {
    RGB_VALUE(221, 221, 221), RGB_VALUE(204, 221, 204), RGB_VALUE(204, 204, 221), RGB_VALUE(221, 204, 204), RGB_VALUE(221, 204, 221),
    RGB_VALUE(128, 128, 128), RGB_VALUE(112, 128, 112), RGB_VALUE(112, 112, 128), RGB_VALUE(128, 112, 112), RGB_VALUE(128, 112, 128),
    RGB_VALUE(64, 64, 64),    RGB_VALUE(48, 64, 48),    RGB_VALUE(48, 48, 64),    RGB_VALUE(64, 48, 48),    RGB_VALUE(64, 48, 64),
};

uint32_t hintColour(int scheme)
{
    return scheme == 0 ? RGB_VALUE(176, 0, 0) : RGB_VALUE(255, 255, 0);
}
