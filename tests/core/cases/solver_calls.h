// The calculators called as the tests read best: field texts, Data and the sink, with the rest
// of a request as the window passes it when the test asks nothing else.
#pragma once

#include <string_view>

#include "cases/arith_interpolation.h"
#include "cases/arithmetic.h"
#include "cases/geo_interpolation.h"
#include "cases/geometric.h"
#include "cases/interest.h"

namespace kalvero::cases::calls {

inline Outcome SolveArithmetic(const FieldTexts& fields, Data& data, MessageSink& sink) {
    const Chooser none;
    return cases::SolveArithmetic({fields, data, sink, none, ""});
}

inline Outcome InterpolateArithmetic(const FieldTexts& fields, MessageSink& sink) {
    Data data{};
    const Chooser none;
    return cases::InterpolateArithmetic({fields, data, sink, none, ""});
}

inline Outcome SolveGeometric(const FieldTexts& fields, GeometricEntry entry, bool sumRowShown, Data& data,
                              MessageSink& sink, const Chooser& choose) {
    return cases::SolveGeometric({fields, data, sink, choose, "", sumRowShown, entry});
}

inline Outcome InterpolateGeometric(const FieldTexts& fields, MessageSink& sink) {
    Data data{};
    const Chooser none;
    return cases::InterpolateGeometric({fields, data, sink, none, ""});
}

inline Outcome SolveInterest(int p, const FieldTexts& fields, std::string_view symbolText, Data& data,
                             MessageSink& sink) {
    const Chooser none;
    return cases::SolveInterest(p, {fields, data, sink, none, symbolText});
}

}  // namespace kalvero::cases::calls
