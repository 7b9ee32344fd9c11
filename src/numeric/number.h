// Reading the number fields and writing results: field text -> ReadValue -> solver -> NumText
// or DecimalText -> field. Shown results always use a point as decimal sign.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "seam/seam.h"

namespace kalvero {

// Reads a field: first comma to a point, "pi" to 3.14159265358979, then Calc. ok is false when
// the value is 0 and the prepared text is not exactly "0" (errors have been shown by Calc).
bool ReadValue(std::string_view text, double& value, MessageSink& sink);

// The whole text as a 16-bit whole number (decimals rounded, halves to even). On failure the
// out value is left unchanged and the result is false.
bool ReadInteger(std::string_view text, std::int16_t& value);

// Whole number, else a small fraction p/q, else DecimalText(x, nd).
std::string NumText(double x, int nd);
// The whole number or the fraction p/q (q up to 200, |p| up to 999) that x is; else empty.
std::string FractionText(double x);
// x with at most nd decimals, rounded half away from zero, trailing zeros and point removed.
std::string DecimalText(double x, int nd);
// The general number text cut (not rounded) after two decimals; an exponent part is kept.
std::string TwoDecimals(double x);
// Every comma to a point, then a final point removed.
std::string CommaToPoint(std::string_view text);

// Within 0.000001 of the nearest 16-bit whole number; false outside the 16-bit range.
bool IsWhole(double x);
// The same with 32-bit whole numbers.
bool IsWholeLong(double x);

}  // namespace kalvero
