// Case 2, the geometric progression: reads Id1g and Idg(0)..Idg(5) (a_k, r, n, a_n, S_n, S);
// closed formulas or a root search for r (the chooser picks among several roots), the infinite
// sum and its row, the terms list IdPG and the worked exercise.
#pragma once

#include "fields.h"
#include "outcome.h"

namespace kalvero::cases {

// Ok of the case (SolveGeometric) or the sum row (SolveWithSum: OkS, Enter in Idg(5)).
enum class GeometricEntry { Ok, SumRow };

// sumRowShown: whether the sum row (Idg(5)) is visible when the run starts.
Outcome SolveGeometric(const FieldTexts& fields, GeometricEntry entry, bool sumRowShown, Data& data,
                       MessageSink& sink, const Chooser& choose);

}  // namespace kalvero::cases
