#include "geo_interpolation.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exercise.h"
#include "numeric/number.h"
#include "solving.h"

namespace kalvero::cases {
namespace {

const Message kMsgOddAcrossZero{"If a*b<0 => k should be even", "Not feasible", Icon::None};

}  // namespace

Outcome InterpolateGeometric(const SolveRequest& request) {
    MessageSink& sink = request.sink;
    const std::string& kText = request.fields.get(Field::GeometricMeansCount);
    const std::string& aText = request.fields.get(Field::GeometricMeansFrom);
    const std::string& bText = request.fields.get(Field::GeometricMeansTo);

    Trace trace;
    std::int16_t k = 0;
    if (!ReadInteger(kText, k)) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::Unreadable, 0, trace);
    trace.values[0] = k;
    if (k > kMaxMeans) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::TooManyTerms, 0, trace);
    double a = 0, b = 0;
    // Both ends are read (and their evaluator messages shown) before either is judged.
    const bool aRead = ReadValue(aText, a, sink);
    const bool bRead = ReadValue(bText, b, sink);
    trace.values[1] = a;
    trace.values[2] = b;
    if (!aRead || !bRead) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::Unreadable, aRead ? 2 : 1, trace);
    trace.key = "012";

    // The signs decide, not the product a*b, which may overflow or vanish for extreme ends.
    const bool oppositeSigns = (a < 0 && b > 0) || (a > 0 && b < 0);
    if (k % 2 != 0 && oppositeSigns) return RefusedInterpolation(sink, kMsgOddAcrossZero, Stop::OddAcrossZero, 0, trace);
    // a = 0 divides by zero, b = 0 has no logarithm, k = -1 divides by zero; a quotient |b|/|a|
    // beyond the doubles (0 or infinite) has no logarithm either and would pass for a ratio of 0.
    if (a == 0 || b == 0 || k == -1)
        return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::NotCalculable, k == -1 ? 0 : (a == 0 ? 1 : 2), trace);
    const double quotient = std::fabs(b) / std::fabs(a);
    if (!(quotient > 0) || !std::isfinite(quotient))
        return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::NotCalculable, -1, trace);

    const double r = std::exp(std::log(quotient) / (k + 1)) * (oppositeSigns ? -1.0 : 1.0);
    std::vector<double> terms;
    for (int i = 1; i <= k; ++i) terms.push_back(a * std::pow(r, i));
    // Nothing is written unless every value is a number.
    trace.values[3] = r;
    trace.computed.push_back({3, r});
    if (!std::isfinite(r)) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::NotCalculable, -1, trace);
    for (double t : terms)
        if (!std::isfinite(t)) return RefusedInterpolation(sink, kMsgCannotInterpolate, Stop::NotCalculable, -1, trace);

    std::string termsText;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) termsText += ", ";
        termsText += NumText(terms[i], 3);
    }

    Outcome out;
    out.trace = std::move(trace);
    const std::string rText = NumText(r, 3);
    out.writes.push_back({Field::GeometricMeansRatio, rText});
    out.writes.push_back({Field::GeometricMeans, termsText});
    out.statement =
        "Interpolate:  " + kText + " terms between " + aText + " and " + bText + " to make a geometric progression: ";
    out.answer = "r = e^(Ln(b/a)/(k+1)) = " + rText + NL + "terms: " + termsText;
    out.saveEnabled = true;
    return out;
}

}  // namespace kalvero::cases
