/*
 * Inserts k evenly spaced terms between two bounds and returns the field writes, statement and
 * answer as one Outcome. The inputs are read in the order k, a, b, and the first failure returns
 * through RefusedInterpolation with the trace filled so far. Field writes are added only once the
 * difference and the terms have proved finite.
 */
#include "arith_interpolation.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exercise.h"
#include "numeric/number.h"
#include "solving.h"

namespace kalvero::cases {

Outcome InterpolateArithmetic(const SolveRequest& request) {
    MessageSink& sink = request.sink;
    const std::string& kText = request.fields.get(Field::ArithmeticMeansCount);
    const std::string& aText = request.fields.get(Field::ArithmeticMeansFrom);
    const std::string& bText = request.fields.get(Field::ArithmeticMeansTo);

    Trace trace;
    std::int16_t k = 0;
    if (!ReadInteger(kText, k)) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::Unreadable, 0, trace);
    trace.values[0] = k;
    // Tested after k is in the trace, so a refusal still carries the count, and before the loop
    // that grows the list with k.
    if (k > kMaxMeans) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::TooManyTerms, 0, trace);
    double a = 0, b = 0;
    if (!ReadValue(aText, a, sink)) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::Unreadable, 1, trace);
    trace.values[1] = a;
    if (!ReadValue(bText, b, sink)) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::Unreadable, 2, trace);
    trace.values[2] = b;
    trace.key = "012";
    // k + 1 would be a zero divisor; testing here lets the trace hold all three inputs.
    if (k == -1) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::NotCalculable, 0, trace);

    // Every value is computed and checked before anything is written.
    const double d = (b - a) / (k + 1);
    std::vector<double> terms;
    // With k = 3, a = 1, b = 9, d is 8 / 4 = 2 and the terms are 3, 5, 7; k = 0 gives none.
    for (int i = 1; i <= k; ++i) terms.push_back(i * d + a);
    trace.values[3] = d;
    trace.computed.push_back({3, d});
    // Bounds such as -1e308 and 1e308 overflow b - a to infinity.
    if (!std::isfinite(d)) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::NotCalculable, -1, trace);
    for (double t : terms)
        if (!std::isfinite(t)) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::NotCalculable, -1, trace);

    std::string termsText;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) termsText += ", ";
        termsText += NumText(terms[i], 3);
    }

    Outcome out;
    out.trace = std::move(trace);
    const std::string dText = NumText(d, 3);
    out.writes.push_back({Field::ArithmeticMeansDifference, dText});
    out.writes.push_back({Field::ArithmeticMeans, termsText});
    out.statement = "Interpolate  " + kText + " terms between " + aText + " and " + bText +
                    " para que en conjunto formen una progresión aritmética: ";
    out.answer = "d = (b-a)/(k+1) = " + dText + "; terms: " + termsText;
    out.saveEnabled = true;
    return out;
}

}  // namespace kalvero::cases
