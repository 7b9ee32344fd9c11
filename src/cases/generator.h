// The Generate button: random but well-chosen data for the three input fields of a case.
// The window then runs the case's ordinary Ok.
#pragma once

#include <cstdint>
#include <vector>

#include "outcome.h"
#include "random.h"

namespace kalvero::cases {

// Int(r * (b - a + 1)) + a with one draw r.
std::int16_t RandomInteger(RandomSource& random, std::int16_t a, std::int16_t b);
// r * (b - a) + a with one draw r.
double RandomReal(RandomSource& random, double a, double b);

// The field writes of case c's generator, in the order made (a rewritten field appears again).
// Any c outside 0..7 writes nothing.
std::vector<FieldWrite> GenerateInputs(int c, RandomSource& random);

// The generator of each case, as the case table names them; p = case - 4.
std::vector<FieldWrite> GenerateArithmetic(RandomSource& random);
std::vector<FieldWrite> GenerateArithmeticMeans(RandomSource& random);
std::vector<FieldWrite> GenerateGeometric(RandomSource& random);
std::vector<FieldWrite> GenerateGeometricMeans(RandomSource& random);
std::vector<FieldWrite> GenerateInterest(int p, RandomSource& random);

}  // namespace kalvero::cases
