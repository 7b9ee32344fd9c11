// Case 0, the arithmetic progression: reads Id1a and Id(0)..Id(4) (a_k, d, n, a_n, S_n), finds
// the two missing quantities, the terms list IdPA and the worked exercise.
#pragma once

#include "fields.h"
#include "outcome.h"

namespace kalvero::cases {

Outcome SolveArithmetic(const FieldTexts& fields, Data& data, MessageSink& sink);

}  // namespace kalvero::cases
