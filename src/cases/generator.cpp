#include "generator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "case_table.h"
#include "numeric/number.h"

namespace kalvero::cases {
namespace {

// The threshold of the integer ratio, as the single-precision constant it has always been:
// a draw of exactly 0.3 lies below it.
const double kIntegerRatioAbove = static_cast<double>(0.3f);

}  // namespace

std::int16_t RandomInteger(RandomSource& random, std::int16_t a, std::int16_t b) {
    const double r = random.next();
    const double drawn = std::floor(r * (static_cast<double>(b) - a + 1)) + a;
    // A source that keeps to [0, 1) always lands in a..b; anything else is kept there too.
    if (!(drawn >= a)) return a;
    return static_cast<std::int16_t>(std::min(drawn, static_cast<double>(b)));
}

double RandomReal(RandomSource& random, double a, double b) { return random.next() * (b - a) + a; }

namespace {

std::string Integer(RandomSource& random, std::int16_t a, std::int16_t b) {
    return std::to_string(RandomInteger(random, a, b));
}

// The two ends of an interpolation: drawn again, both of them, until their texts differ.
void DrawDistinctEnds(RandomSource& random, Field aField, Field bField, std::vector<FieldWrite>& writes) {
    std::string a, b;
    do {
        a = Integer(random, 1, 8);
        writes.push_back({aField, a});
        b = Integer(random, 1, 9);
        writes.push_back({bField, b});
    } while (a == b);
}

}  // namespace

std::vector<FieldWrite> GenerateArithmetic(RandomSource& random) {
    std::vector<FieldWrite> writes;
    writes.push_back({Field::ArithmeticTerm, Integer(random, 1, 8)});
    writes.push_back({Field::ArithmeticDifference, Integer(random, 1, 8)});
    writes.push_back({Field::ArithmeticCount, Integer(random, 4, 9)});
    return writes;
}

std::vector<FieldWrite> GenerateArithmeticMeans(RandomSource& random) {
    std::vector<FieldWrite> writes{{Field::ArithmeticMeansCount, Integer(random, 2, 6)}};
    DrawDistinctEnds(random, Field::ArithmeticMeansFrom, Field::ArithmeticMeansTo, writes);
    return writes;
}

std::vector<FieldWrite> GenerateGeometric(RandomSource& random) {
    std::vector<FieldWrite> writes{{Field::GeometricTerm, Integer(random, 1, 8)}};
    if (random.next() > kIntegerRatioAbove) {
        writes.push_back({Field::GeometricRatio, Integer(random, 2, 5)});
    } else {
        writes.push_back({Field::GeometricRatio, NumText(RandomReal(random, 0.1, 0.9), 4)});
    }
    writes.push_back({Field::GeometricCount, Integer(random, 4, 9)});
    return writes;
}

std::vector<FieldWrite> GenerateGeometricMeans(RandomSource& random) {
    std::vector<FieldWrite> writes{{Field::GeometricMeansCount, Integer(random, 2, 6)}};
    DrawDistinctEnds(random, Field::GeometricMeansFrom, Field::GeometricMeansTo, writes);
    return writes;
}

std::vector<FieldWrite> GenerateInterest(int p, RandomSource& random) {
    std::vector<FieldWrite> writes;
    writes.push_back({InterestField(p, 0), std::to_string(1000 * RandomInteger(random, 1, 8))});
    writes.push_back({InterestField(p, 1), Integer(random, 2, 12)});
    writes.push_back({InterestField(p, 2), std::to_string(5 * RandomInteger(random, 1, 4))});
    return writes;
}

std::vector<FieldWrite> GenerateInputs(int c, RandomSource& random) {
    if (c < 0 || c >= kCaseCount) return {};
    return Case(c).generate(random);
}

}  // namespace kalvero::cases
