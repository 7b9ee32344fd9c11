// The formula language in x: coded formulas (function names replaced by one-character codes)
// and their evaluation. Used by the root search for quantities that have no closed formula.
// Texts are UTF-8; the codes ê è é à á â ä Þ are one character each.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "expression.h"

namespace kalvero {

inline constexpr int kFunctionCount = 17;

// Function names 1..17 (index 0..16) and their codes, in table order.
extern std::array<std::string, kFunctionCount> FunNames;
extern const std::array<std::string_view, kFunctionCount> kFunctionCodes;
// Precedence of "+-*/^" in that order.
extern std::array<int, 5> OpPrec;

// Fills FunNames and OpPrec with the function table (part of the main window's start).
void BuildFunctions();

// Parses a coded formula once; its evaluation at (x, y) is EvalCode's, with any failure as an
// error. Callers that evaluate one formula at many points compile it once.
Expression CompileFormula(std::string_view coded);

// Value of a coded formula for x and y, or 0 when the evaluation fails. Never reports.
double EvalCode(std::string_view coded, double x, double y);
// EvalCode with y = 0.
double EvalAt(std::string_view coded, double x);
// Decimal logarithm: ln v / ln 10.
double Log10(double v);

}  // namespace kalvero
