// Case 3, geometric interpolation: reads IdKg, IdAg, IdBg, writes IdR and IdTG.
#pragma once

#include "fields.h"
#include "outcome.h"

namespace kalvero::cases {

Outcome InterpolateGeometric(const FieldTexts& fields, MessageSink& sink);

}  // namespace kalvero::cases
