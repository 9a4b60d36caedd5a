// random.h: the only source of randomness of generation
//
// A generator of uniform 15-bit values, seeded once from the calendar clock
// by the first draw, unless a test or a tool has seeded it explicitly. The
// generator is the program's own, so one seed gives the same jigsaw on every
// platform and with every C library.
#ifndef VEXTARI_MODEL_RANDOM_H
#define VEXTARI_MODEL_RANDOM_H

#include <stdint.h>

// A uniformly drawn integer of low..high inclusive; low when high <= low.
// Two generator values are drawn in every case.
int randomInRange(int low, int high);
// randomInRange(max(centre - spread, low), min(centre + spread, high)): the
// first limit when the two cross.
int randomAround(int centre, int spread, int low, int high);
// Seeds the generator and marks it seeded, so that the clock is not used.
void seedRandom(uint32_t seed);
// The next raw generator value, 0..32767.
int randomValue();

#endif
