// Case 2, the geometric progression: reads k and a_k, r, n, a_n, S_n, S; closed formulas or a
// root search for r (the chooser picks among several roots), the infinite sum and its row, the
// terms list and the worked exercise. request.entry says whether the case's Ok or the sum row
// started the run; request.sumRowShown whether the sum row is visible.
#pragma once

#include "case_table.h"

namespace kalvero::cases {

Outcome SolveGeometric(const SolveRequest& request);

}  // namespace kalvero::cases
