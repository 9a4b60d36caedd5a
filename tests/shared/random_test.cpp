// random_test.cpp: the generator's ranges, its two draws per value and its seeding
#include <gtest/gtest.h>

#include <vector>

#include "model/random.h"

namespace {

// A range whose end lies below its start counts as empty and still gives the start, never a value
// between the two.
TEST(Random, EmptyAndSingleRangesGiveTheirLowEnd)
{
    seedRandom(1);
    for (int i = 0; i < 50; i++) {
        EXPECT_EQ(randomInRange(5, 5), 5);
        EXPECT_EQ(randomInRange(5, 3), 5);
        EXPECT_EQ(randomInRange(-7, -9), -7);
    }
}

TEST(Random, EveryValueDrawsTwoGeneratorValues)
{
    for (int low : {5, 0, -3}) {
        seedRandom(31);
        randomInRange(low, low);      // size 1
        randomInRange(low, low - 4);  // size below 1
        randomInRange(low, low + 100);
        // Three calls at two draws each have used six values, so this is the seventh. The replay
        // below skips six and must meet the same one, which holds only if single and empty ranges
        // draw as well.
        int after = randomValue();
        seedRandom(31);
        for (int i = 0; i < 6; i++)
            randomValue();
        EXPECT_EQ(randomValue(), after) << low;
    }
}

TEST(Random, RangeValueIsThe30BitPairModuloTheSize)
{
    seedRandom(555);
    std::vector<int> raw;
    for (int i = 0; i < 40; i++)
        raw.push_back(randomValue());
    seedRandom(555);
    for (int i = 0; i < 20; i++) {
        // Sizes run from 3 to 1846, all with a start of -10, so the start must be added after the
        // modulo.
        int size = 3 + 97 * i;
        // The first draw supplies the high 15 bits and the second the low 15; swapping them would
        // change the results.
        long long pair = (long long)raw[2 * i] * 32768 + raw[2 * i + 1];
        EXPECT_EQ(randomInRange(-10, -10 + size - 1), -10 + (int)(pair % size)) << i;
    }
}

TEST(Random, ValuesAreFifteenBitsAndCoverTheirRange)
{
    seedRandom(2);
    // Both start outside the 15-bit range, so the first draw replaces them.
    int lowest = 1 << 20, highest = -1;
    for (int i = 0; i < 200000; i++) {
        int v = randomValue();
        lowest = v < lowest ? v : lowest;
        highest = v > highest ? v : highest;
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);
}

TEST(Random, RangesAreUniform)
{
    seedRandom(3);
    const int size = 7, draws = 70000;
    int counts[size] = {};
    for (int i = 0; i < draws; i++) {
        int v = randomInRange(10, 10 + size - 1);
        // These two stop the test before a stray value could index past counts.
        ASSERT_GE(v, 10);
        ASSERT_LE(v, 16);
        counts[v - 10]++;
    }
    // Each value is expected 10000 times, give or take 1000.
    for (int c : counts)
        EXPECT_NEAR(c, draws / size, draws / size / 10);
}

TEST(Random, AroundStaysWithinSpreadAndLimits)
{
    seedRandom(4);
    bool hit[6] = {};
    for (int i = 0; i < 2000; i++) {
        // The spread allows -4 to 4 and the limits cut that to -2 to 3: six values, stored in hit
        // at v + 2.
        int v = randomAround(0, 4, -2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        hit[v + 2] = true;
    }
    for (bool h : hit)
        EXPECT_TRUE(h);
    for (int i = 0; i < 200; i++) {
        int v = randomAround(10, 2, 0, 100);
        ASSERT_GE(v, 8);
        ASSERT_LE(v, 12);
    }
    // Crossed limits give the first one, max(centre - spread, low).
    EXPECT_EQ(randomAround(0, 6, -3, -2 - 3), -3);
    EXPECT_EQ(randomAround(0, 4, -2, -3), -2);
    // The lower limit is max(19, 0) = 19 and the upper min(21, 5) = 5, so the result is 19 even
    // though it exceeds the high argument.
    EXPECT_EQ(randomAround(20, 1, 0, 5), 19);
}

TEST(Random, SeedingRepeatsTheSequenceAndNeighbouringSeedsDiffer)
{
    std::vector<int> a, b, c;
    seedRandom(100);
    for (int i = 0; i < 100; i++)
        a.push_back(randomInRange(0, 1000000));
    seedRandom(100);
    for (int i = 0; i < 100; i++)
        b.push_back(randomInRange(0, 1000000));
    seedRandom(101);
    for (int i = 0; i < 100; i++)
        c.push_back(randomInRange(0, 1000000));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
