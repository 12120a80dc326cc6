/*
 * Tests the ends of a random source's float output backwards: it picks the first 64-bit draw,
 * undoes the mixing to find its seed, and checks what a source with that seed returns.
 */
#include <gmock/gmock.h>

#include <cstdint>

#include "engine/app/Random.h"

namespace saltpaw {
namespace {

std::uint64_t Unshift(std::uint64_t mixed, int shift) {
    std::uint64_t bits = mixed;
    for (int by = shift; by < 64; by += shift) bits ^= mixed >> by;
    return bits;
}

std::uint64_t Inverse(std::uint64_t odd) {
    std::uint64_t inverse = odd;
    // An odd number is its own inverse in the low 3 bits, and each step doubles the correct bits:
    // 3, 6, 12, 24, 48, 96, so five steps cover 64.
    for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
    return inverse;
}

/// The seed whose stream starts with `first`: the stream's mixing step, undone.
std::uint64_t SeedThatStartsWith(std::uint64_t first) {
    std::uint64_t bits = Unshift(first, 31) * Inverse(0x94D049BB133111EB);
    bits = Unshift(bits, 27) * Inverse(0xBF58476D1CE4E5B9);
    return Unshift(bits, 30) - 0x9E3779B97F4A7C15;
}

TEST(RandomSource, AValueStaysBelowOneWhileARangeReachesBothEnds) {
    struct Case {
        std::uint64_t first;
        float least;
        float most;
        float range;
    };
    // The low 24 bits are all ones in the first case and zero in the others, whatever the higher
    // bits hold.
    for (const Case& c : {Case{0xFFFFFF, 0.999f, 0.99999994f, 5}, {0xABC000000, 0, 0, 2}, {~0xFFFFFFull, 0, 0, 2}}) {
        ASSERT_EQ(RandomSource(SeedThatStartsWith(c.first)).Next(), c.first);
        const float value = RandomSource(SeedThatStartsWith(c.first)).Value();
        EXPECT_GE(value, c.least) << c.first;
        EXPECT_LE(value, c.most) << c.first;
        EXPECT_LT(value, 1.0f) << c.first;
        EXPECT_EQ(RandomSource(SeedThatStartsWith(c.first)).Range(2.0f, 5.0f), c.range) << c.first;
    }
}

}  // namespace
}  // namespace saltpaw
