// Case 1, arithmetic interpolation: reads IdK, IdA, IdB, writes Idd and IdTrms.
#pragma once

#include "fields.h"
#include "outcome.h"

namespace kalvero::cases {

Outcome InterpolateArithmetic(const FieldTexts& fields, MessageSink& sink);

}  // namespace kalvero::cases
