// Cases 4 to 7: simple and compound interest, capitalization and amortization annuities.
// Kind p = case - 4 reads its four quantities and computes the one left out.
#pragma once

#include "case_table.h"

namespace kalvero::cases {

// request.symbolText: a blank followed by the chosen monetary symbol, written after every amount.
Outcome SolveInterest(int p, const SolveRequest& request);

}  // namespace kalvero::cases
