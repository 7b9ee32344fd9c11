// The random source of the exercise generator: uniform values in [0, 1), never 1.
#pragma once

#include <cstdint>
#include <random>

namespace kalvero::cases {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// A seed from the clock, as the program takes one at start.
std::uint64_t ClockSeed();

// Mersenne twister; seeded from the clock in the program and from a fixed seed in tests.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    static SeededRandom FromClock();
    // 53 random bits scaled into [0, 1): 1 itself can never come out.
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace kalvero::cases
