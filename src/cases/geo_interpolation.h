// Case 3, geometric interpolation: reads k, a and b, writes r and the k means.
#pragma once

#include "case_table.h"

namespace kalvero::cases {

Outcome InterpolateGeometric(const SolveRequest& request);

}  // namespace kalvero::cases
