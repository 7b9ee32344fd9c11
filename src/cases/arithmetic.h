// Case 0, the arithmetic progression: reads k and a_k, d, n, a_n, S_n, finds the two missing
// quantities, the terms list and the worked exercise.
#pragma once

#include "case_table.h"

namespace kalvero::cases {

Outcome SolveArithmetic(const SolveRequest& request);

}  // namespace kalvero::cases
