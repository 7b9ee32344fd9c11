#include "geo_interpolation.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "exercise.h"
#include "numeric/number.h"
#include "solving.h"

namespace kalvero::cases {
namespace {

const Message kMsgOddAcrossZero{"If a*b<0 => k should be even", "Not feasible", Icon::None};

Outcome Refuse(MessageSink& sink, const Message& message) {
    sink.show(message);
    return {};
}

}  // namespace

Outcome InterpolateGeometric(const SolveRequest& request) {
    MessageSink& sink = request.sink;
    const std::string& kText = request.fields.get(Field::GeometricMeansCount);
    const std::string& aText = request.fields.get(Field::GeometricMeansFrom);
    const std::string& bText = request.fields.get(Field::GeometricMeansTo);

    std::int16_t k = 0;
    if (!ReadInteger(kText, k) || k > kMaxMeans) return Refuse(sink, kMsgCannotInterpolate);
    double a = 0, b = 0;
    // Both ends are read (and their evaluator messages shown) before either is judged.
    const bool aRead = ReadValue(aText, a, sink);
    const bool bRead = ReadValue(bText, b, sink);
    if (!aRead || !bRead) return Refuse(sink, kMsgCannotInterpolate);

    // The signs decide, not the product a*b, which may overflow or vanish for extreme ends.
    const bool oppositeSigns = (a < 0 && b > 0) || (a > 0 && b < 0);
    if (k % 2 != 0 && oppositeSigns) return Refuse(sink, kMsgOddAcrossZero);
    // a = 0 divides by zero, b = 0 has no logarithm, k = -1 divides by zero; a quotient |b|/|a|
    // beyond the doubles (0 or infinite) has no logarithm either and would pass for a ratio of 0.
    if (a == 0 || b == 0 || k == -1) return Refuse(sink, kMsgCannotInterpolate);
    const double quotient = std::fabs(b) / std::fabs(a);
    if (!(quotient > 0) || !std::isfinite(quotient)) return Refuse(sink, kMsgCannotInterpolate);

    const double r = std::exp(std::log(quotient) / (k + 1)) * (oppositeSigns ? -1.0 : 1.0);
    std::vector<double> terms;
    for (int i = 1; i <= k; ++i) terms.push_back(a * std::pow(r, i));
    // Nothing is written unless every value is a number.
    if (!std::isfinite(r)) return Refuse(sink, kMsgCannotInterpolate);
    for (double t : terms)
        if (!std::isfinite(t)) return Refuse(sink, kMsgCannotInterpolate);

    std::string termsText;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) termsText += ", ";
        termsText += NumText(terms[i], 3);
    }

    Outcome out;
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
