// The number conversions every other unit builds on, written once and independent of the
// user's locale: general number text, fixed decimals, the leading-number reading, whole numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvero {

// Longest text the evaluators accept (their scans count with 16-bit positions).
inline constexpr std::size_t kMaxTextLength = 32767;

// General number text of a real: at most 15 significant digits, no trailing zeros, exponent
// form (1E+15, 1.5E-05) when the decimal exponent is 15 or more or below -4, point as decimal sign.
std::string GeneralText(double x);

// Fixed-decimal text with exactly nd decimals (nd >= 0), rounded half away from zero on the
// value as its 15 significant digits show it; "-" before any negative value, even when only
// zeros remain. No digit grouping.
std::string FixedText(double x, int nd);

// The leading-number reading: blanks, tabs and line feeds are ignored anywhere, an optional sign,
// digits, a point and decimals, an exponent with E or D; &H and &O read hexadecimal and octal.
// Reading stops at the first other character; no digit gives 0. nullopt: the number overflows.
std::optional<double> LeadingNumber(std::string_view text);

// Nearest whole number, halves to the even one; nullopt outside the type's range.
std::optional<std::int16_t> RoundToInt16(double x);
std::optional<std::int32_t> RoundToInt32(double x);

// The whole text as a 16-bit whole number: blanks around it allowed, a sign, digits with an
// optional point and decimals and an optional exponent (or &H/&O); decimals rounded halves
// to even. nullopt for anything else or outside -32768..32767.
std::optional<std::int16_t> TextToInt16(std::string_view text);

}  // namespace kalvero
