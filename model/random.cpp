// random.cpp: the only source of randomness of generation: its state and seeding
#include "model/random.h"

#include <time.h>

bool randomSeeded;
uint64_t randomState;

void seedRandom(uint32_t seed)
{
    // Stir the seed, so that neighbouring seeds give unrelated sequences.
    randomState = (uint64_t)seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
    randomSeeded = true;
}

void seedRandomFromClock()
{
    seedRandom((uint32_t)time(nullptr));
}
