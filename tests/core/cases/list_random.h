// A random source that gives a fixed list of values, for reproducible generator runs.
#pragma once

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
