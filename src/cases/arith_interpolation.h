// Case 1, arithmetic interpolation: reads k, a and b, writes d and the k means.
#pragma once

#include "case_table.h"

namespace kalvero::cases {

Outcome InterpolateArithmetic(const SolveRequest& request);

}  // namespace kalvero::cases
