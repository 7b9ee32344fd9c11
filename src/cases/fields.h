// Every text field of the eight cases as a typed id, with the control name the window gives its
// widget ("Id(3)", "Idg(5)", "IdI(7)"...), which the command line's JSON uses as well. The
// calculators read their inputs from FieldTexts and report the texts they write by id.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvero::cases {

enum class Field : std::uint8_t {
    // Case 0, arithmetic progression.
    ArithmeticSubscript,   // Id1a: k, the subscript of the first given term
    ArithmeticTerm,        // Id(0): a_k
    ArithmeticDifference,  // Id(1): d
    ArithmeticCount,       // Id(2): n
    ArithmeticLast,        // Id(3): a_n
    ArithmeticSum,         // Id(4): S_n
    ArithmeticTerms,       // IdPA: the terms list
    // Case 1, arithmetic means.
    ArithmeticMeansCount,       // IdK: k, how many means
    ArithmeticMeansFrom,        // IdA: a
    ArithmeticMeansTo,          // IdB: b
    ArithmeticMeansDifference,  // Idd: d
    ArithmeticMeans,            // IdTrms: the means
    // Case 2, geometric progression.
    GeometricSubscript,    // Id1g: k
    GeometricTerm,         // Idg(0): a_k
    GeometricRatio,        // Idg(1): r
    GeometricCount,        // Idg(2): n
    GeometricLast,         // Idg(3): a_n
    GeometricSum,          // Idg(4): S_n
    GeometricInfiniteSum,  // Idg(5): S, the sum row's field
    GeometricTerms,        // IdPG: the terms list
    // Case 3, geometric means.
    GeometricMeansCount,  // IdKg
    GeometricMeansFrom,   // IdAg
    GeometricMeansTo,     // IdBg
    GeometricMeansRatio,  // IdR
    GeometricMeans,       // IdTG
    // Cases 4 to 7: four quantities each, IdI(4p)..IdI(4p+3) for p = case - 4.
    SimpleCapital,
    SimpleRate,
    SimpleTime,
    SimpleFinal,  // c, r, t, C
    CompoundCapital,
    CompoundRate,
    CompoundTime,
    CompoundFinal,  // c, r, t, C
    CapitalizationCapital,
    CapitalizationRate,
    CapitalizationTime,
    CapitalizationPayment,  // C, r, t, a
    AmortizationDebt,
    AmortizationRate,
    AmortizationTime,
    AmortizationPayment,  // D, r, t, a
};
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::AmortizationPayment) + 1;

// The window's control name of a field, and the field of a control name.
std::string_view ControlName(Field field);
std::optional<Field> FieldNamed(std::string_view controlName);

// Fields of the control arrays by index: Id(i) i 0..4, Idg(i) i 0..5, IdI(4p + i) p 0..3, i 0..3.
inline Field ArithmeticField(int i) { return static_cast<Field>(static_cast<int>(Field::ArithmeticTerm) + i); }
inline Field GeometricField(int i) { return static_cast<Field>(static_cast<int>(Field::GeometricTerm) + i); }
inline Field InterestField(int p, int i) {
    return static_cast<Field>(static_cast<int>(Field::SimpleCapital) + 4 * p + i);
}

class FieldTexts {
public:
    const std::string& get(Field field) const { return texts_[static_cast<std::size_t>(field)]; }
    void set(Field field, std::string text) { texts_[static_cast<std::size_t>(field)] = std::move(text); }

private:
    std::array<std::string, kFieldCount> texts_;
};

}  // namespace kalvero::cases
