/*
 * Ties each case number to its fields, calculator and generator in one constant table, which the
 * functions below look up. The table's spans point into arrays with static storage, so its rows
 * stay valid while the program runs. CaseWatching goes back from an edited field to its case, and
 * RefusedInput turns the trace of a stopped run into the input to blame, relying on the numeric
 * order of the Field values.
 */
#include "case_table.h"

#include <array>

#include "arith_interpolation.h"
#include "arithmetic.h"
#include "generator.h"
#include "geo_interpolation.h"
#include "geometric.h"
#include "interest.h"

namespace kalvero::cases {
namespace {

using F = Field;

constexpr std::array kArithmeticInputs{F::ArithmeticSubscript, F::ArithmeticTerm, F::ArithmeticDifference,
                                       F::ArithmeticCount,     F::ArithmeticLast, F::ArithmeticSum};
constexpr std::array kArithmeticOutputs{F::ArithmeticTerms};
// Leaves out the subscript, which Reset sets to 1 instead of emptying. The table also uses this
// list as the watched fields, so CaseWatching finds no case for the subscript.
constexpr std::array kArithmeticQuantities{F::ArithmeticTerm, F::ArithmeticDifference, F::ArithmeticCount,
                                           F::ArithmeticLast, F::ArithmeticSum};

constexpr std::array kArithmeticMeansInputs{F::ArithmeticMeansCount, F::ArithmeticMeansFrom, F::ArithmeticMeansTo};
constexpr std::array kArithmeticMeansOutputs{F::ArithmeticMeansDifference, F::ArithmeticMeans};
// Reset empties the results as well, while only the three inputs are watched, hence a separate
// list.
constexpr std::array kArithmeticMeansFields{F::ArithmeticMeansCount, F::ArithmeticMeansFrom, F::ArithmeticMeansTo,
                                            F::ArithmeticMeans, F::ArithmeticMeansDifference};

constexpr std::array kGeometricInputs{F::GeometricSubscript,  F::GeometricTerm, F::GeometricRatio,
                                      F::GeometricCount,      F::GeometricLast, F::GeometricSum,
                                      F::GeometricInfiniteSum};
constexpr std::array kGeometricOutputs{F::GeometricTerms};
constexpr std::array kGeometricQuantities{F::GeometricTerm, F::GeometricRatio, F::GeometricCount,
                                          F::GeometricLast, F::GeometricSum,   F::GeometricInfiniteSum};

constexpr std::array kGeometricMeansInputs{F::GeometricMeansCount, F::GeometricMeansFrom, F::GeometricMeansTo};
constexpr std::array kGeometricMeansOutputs{F::GeometricMeansRatio, F::GeometricMeans};
constexpr std::array kGeometricMeansFields{F::GeometricMeansCount, F::GeometricMeansFrom, F::GeometricMeansTo,
                                           F::GeometricMeans, F::GeometricMeansRatio};

// Row p, column i must equal InterestField(p, i): row 2, column 3 is SimpleCapital + 11,
// CapitalizationPayment.
constexpr std::array<std::array<Field, 4>, 4> kInterestFields{{
    {F::SimpleCapital, F::SimpleRate, F::SimpleTime, F::SimpleFinal},
    {F::CompoundCapital, F::CompoundRate, F::CompoundTime, F::CompoundFinal},
    {F::CapitalizationCapital, F::CapitalizationRate, F::CapitalizationTime, F::CapitalizationPayment},
    {F::AmortizationDebt, F::AmortizationRate, F::AmortizationTime, F::AmortizationPayment},
}};

// A table row holds a plain function pointer, which cannot carry p, so each p gets its own
// instantiation.
template <int p>
Outcome SolveInterestKind(const SolveRequest& r) {
    return SolveInterest(p, r);
}
template <int p>
std::vector<FieldWrite> GenerateInterestKind(RandomSource& random) {
    return GenerateInterest(p, random);
}

template <int p>
constexpr CaseDescription InterestCase(std::string_view name) {
    return {name,
            kInterestFields[p],
            {},
            std::nullopt,
            std::nullopt,
            kInterestFields[p],
            kInterestFields[p],
            std::nullopt,
            SolveInterestKind<p>,
            GenerateInterestKind<p>};
}

// The position is the case number: RefusedInput tests it by value, and InterestCase<p> must sit at
// p + 4.
const std::array<CaseDescription, kCaseCount> kCases{{
    {"arithmetic progression", kArithmeticInputs, kArithmeticOutputs, F::ArithmeticSubscript, F::ArithmeticTerms,
     kArithmeticQuantities, kArithmeticQuantities, F::ArithmeticTerms, SolveArithmetic, GenerateArithmetic},
    {"arithmetic means", kArithmeticMeansInputs, kArithmeticMeansOutputs, std::nullopt, std::nullopt,
     kArithmeticMeansFields, kArithmeticMeansInputs, std::nullopt, InterpolateArithmetic, GenerateArithmeticMeans},
    {"geometric progression", kGeometricInputs, kGeometricOutputs, F::GeometricSubscript, F::GeometricTerms,
     kGeometricQuantities, kGeometricQuantities, F::GeometricTerms, SolveGeometric, GenerateGeometric},
    {"geometric means", kGeometricMeansInputs, kGeometricMeansOutputs, std::nullopt, std::nullopt,
     kGeometricMeansFields, kGeometricMeansInputs, F::GeometricMeans, InterpolateGeometric, GenerateGeometricMeans},
    InterestCase<0>("simple interest"),
    InterestCase<1>("compound interest"),
    InterestCase<2>("capitalization annuities"),
    InterestCase<3>("amortization annuities"),
}};

}  // namespace

// Makes no range check: c must be 0 to 7, as GenerateInputs ensures before it calls.
const CaseDescription& Case(int c) { return kCases[static_cast<std::size_t>(c)]; }

// No field is watched by two cases, so the first match is the only one.
std::optional<int> CaseWatching(Field field) {
    for (int c = 0; c < kCaseCount; ++c)
        for (Field f : kCases[static_cast<std::size_t>(c)].watched)
            if (f == field) return c;
    return std::nullopt;
}

// In the arithmetic case, d = 0 stops with field 1 and '1' already in the key, which gives Id(1).
// A computed n that is not whole stops with field 2 and a key such as "013", which gives none.
std::optional<Field> RefusedInput(int c, const Trace& trace) {
    if (trace.stop == Stop::None || trace.field < 0) return std::nullopt;
    const int i = trace.field;
    // The means cases name their three inputs k, a, b as 0, 1, 2; the other cases the field
    // itself, which was an input when the run took it as given (its digit is in the key).
    if (c == 1 || c == 3) {
        // Numbers above 2 are results, such as the ratio at 3. Count, from and to are adjacent in
        // Field, so 2 in case 3 gives GeometricMeansTo.
        if (i > 2) return std::nullopt;
        const Field first = c == 1 ? Field::ArithmeticMeansCount : Field::GeometricMeansCount;
        return static_cast<Field>(static_cast<int>(first) + i);
    }
    // An unreadable text passes without its digit, since SolveArithmetic adds a digit only for a
    // field seen as given.
    const bool given = trace.stop == Stop::Unreadable || trace.key.find(static_cast<char>('0' + i)) != std::string::npos;
    if (!given) return std::nullopt;
    // The upper bounds keep the sum inside the case's inputs: ArithmeticField(5) would already be
    // the terms list.
    if (c == 0 && i <= 4) return ArithmeticField(i);
    if (c == 2 && i <= 5) return GeometricField(i);
    if (c >= 4 && c <= 7 && i <= 3) return InterestField(c - 4, i);
    return std::nullopt;
}

}  // namespace kalvero::cases
