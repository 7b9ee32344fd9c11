// Random sources for tests: a fixed list of values for reproducible generator runs, and the
// printing of any seed a test draws, so that a failure can be run again with the same seed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include "cases/random.h"

namespace kalvero::cases {

class ListedRandom : public RandomSource {
public:
    explicit ListedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override {
        if (used_ >= values_.size()) throw std::out_of_range("the test gave too few random values");
        return values_[used_++];
    }
    std::size_t used() const { return used_; }

private:
    std::vector<double> values_;
    std::size_t used_ = 0;
};

}  // namespace kalvero::cases

namespace kalvero::test {

// Prints a seed drawn by a test (and returns it), in the form the test's log keeps.
inline std::uint64_t PrintSeed(std::uint64_t seed) {
    std::printf("random seed: %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    return seed;
}

}  // namespace kalvero::test
