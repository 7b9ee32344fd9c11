// Cases 4 to 7: simple and compound interest, capitalization and amortization annuities.
// Kind p = case - 4 reads IdI(4p)..IdI(4p+3) and computes the one quantity left out.
#pragma once

#include <string_view>

#include "fields.h"
#include "outcome.h"

namespace kalvero::cases {

// smbText: a blank followed by the chosen monetary symbol, written after every amount.
Outcome SolveInterest(int p, const FieldTexts& fields, std::string_view smbText, Data& data, MessageSink& sink);

}  // namespace kalvero::cases
