#include "arith_interpolation.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "exercise.h"
#include "numeric/number.h"
#include "solving.h"

namespace kalvero::cases {
namespace {

Outcome Refuse(MessageSink& sink) {
    sink.show(kMsgCannotInterpolate);
    return {};
}

}  // namespace

Outcome InterpolateArithmetic(const SolveRequest& request) {
    MessageSink& sink = request.sink;
    const std::string& kText = request.fields.get(Field::ArithmeticMeansCount);
    const std::string& aText = request.fields.get(Field::ArithmeticMeansFrom);
    const std::string& bText = request.fields.get(Field::ArithmeticMeansTo);

    std::int16_t k = 0;
    if (!ReadInteger(kText, k) || k > kMaxMeans) return Refuse(sink);
    double a = 0, b = 0;
    if (!ReadValue(aText, a, sink)) return Refuse(sink);
    if (!ReadValue(bText, b, sink)) return Refuse(sink);
    if (k == -1) return Refuse(sink);

    // Every value is computed and checked before anything is written.
    const double d = (b - a) / (k + 1);
    std::vector<double> terms;
    for (int i = 1; i <= k; ++i) terms.push_back(i * d + a);
    if (!std::isfinite(d)) return Refuse(sink);
    for (double t : terms)
        if (!std::isfinite(t)) return Refuse(sink);

    std::string termsText;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0) termsText += ", ";
        termsText += NumText(terms[i], 3);
    }

    Outcome out;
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
