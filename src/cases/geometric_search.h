// The equations in x that the geometric progression solver hands to FindRoots when the ratio has
// no closed formula; written as texts of the formula language, with the coefficients as shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "outcome.h"

namespace kalvero::cases {

// The formula text whose roots are the ratio for key "024", "234", "034", "025" or "235" (the
// digits of the given quantities), from Data and the subscript k. Coefficients are written with
// NumText(v, 3), exponents from n as general number texts, exponents from k as whole numbers.
// nullopt for any other key, or when a coefficient is not a finite number (S / an with an = 0).
std::optional<std::string> GeometricSearchFormula(std::string_view key, std::int16_t k, const Data& data);

}  // namespace kalvero::cases
