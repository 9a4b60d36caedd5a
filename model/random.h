// random.h: the only source of randomness of generation
//
// A generator of uniform 15-bit values, seeded once from the calendar clock
// by the first draw, unless a test or a tool has seeded it explicitly. The
// generator is the program's own, so one seed gives the same jigsaw on every
// platform and with every C library.
#ifndef VEXTARI_MODEL_RANDOM_H
#define VEXTARI_MODEL_RANDOM_H

#include <stdint.h>

extern bool randomSeeded;
extern uint64_t randomState;

// Seeds the generator and marks it seeded, so that the clock is not used.
void seedRandom(uint32_t seed);
// Seeds the generator from the calendar clock.
void seedRandomFromClock();

// The next raw generator value, 0..32767.
inline int randomValue()
{
    // Knuth's MMIX linear congruential generator; its top bits are the good ones.
    randomState = randomState * 6364136223846793005ull + 1442695040888963407ull;
    return (int)(randomState >> 49) & 0x7FFF;
}

// A uniformly drawn integer of low..high inclusive; low when high <= low.
// Two generator values are drawn in every case.
inline int randomInRange(int low, int high)
{
    if (!randomSeeded)
        seedRandomFromClock();
    int64_t a = randomValue();
    int64_t b = randomValue();
    int64_t size = (int64_t)high - low + 1;
    if (size <= 1)
        return low;
    return (int)(low + (a * 32768 + b) % size);
}

// randomInRange(max(centre - spread, low), min(centre + spread, high)): the
// first limit when the two cross.
inline int randomAround(int centre, int spread, int low, int high)
{
    int from = centre - spread > low ? centre - spread : low;
    int to = centre + spread < high ? centre + spread : high;
    return randomInRange(from, to);
}

#endif
