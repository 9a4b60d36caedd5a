// random.cpp: the only source of randomness of generation
#include "model/random.h"

#include <time.h>

static bool randomSeeded;
static uint64_t randomState;

void seedRandom(uint32_t seed)
{
    // Stir the seed, so that neighbouring seeds give unrelated sequences.
    randomState = (uint64_t)seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
    randomSeeded = true;
}

int randomValue()
{
    // Knuth's MMIX linear congruential generator; its top bits are the good ones.
    randomState = randomState * 6364136223846793005ull + 1442695040888963407ull;
    return (int)(randomState >> 49) & 0x7FFF;
}

int randomInRange(int low, int high)
{
    if (!randomSeeded)
        seedRandom((uint32_t)time(nullptr));
    int64_t a = randomValue();
    int64_t b = randomValue();
    int64_t size = (int64_t)high - low + 1;
    if (size <= 1)
        return low;
    return (int)(low + (a * 32768 + b) % size);
}

int randomAround(int centre, int spread, int low, int high)
{
    int from = centre - spread > low ? centre - spread : low;
    int to = centre + spread < high ? centre + spread : high;
    return randomInRange(from, to);
}
