// The expression evaluator of the number fields: field text -> ReadValue -> Calc -> value.
// Errors are shown once through the message sink and give the value 0.
#pragma once

#include <string>
#include <string_view>

#include "expression.h"
#include "seam/seam.h"

namespace kalvero {

// Error messages of the evaluator (shown in Catalan in every language), title "Error".
inline constexpr const char* kCalcTitle = "Error";
inline constexpr const char* kMsgParentheses = "Al nombre de parèntesis";
inline constexpr const char* kMsgMissingOperand = "Falta operand";
inline constexpr const char* kMsgDivisionByZero = "Divisió per zero";
inline constexpr const char* kMsgNotAllowed = "Caràcter(s) no permeso(s)";
// Shown instead of evaluating a text beyond the scanners' 16-bit positions.
inline constexpr const char* kMsgTooLong = "The text is too long: at most 32767 characters";

// Parses a field text (+ - * / ^ and parentheses on numbers) once; evaluating it gives the
// value or the first error in evaluation order.
Expression CompileField(std::string_view text);
// The same, with the sides of the text longer than shortSide characters found from tables built
// once rather than by reading them again (CompileField reads sides of up to 64); the result is
// the same either way, which the tests check with 0.
Expression CompileField(std::string_view text, int shortSide);

// Evaluates text: + - * / ^ and parentheses on numbers. The first error stops the whole
// evaluation, is shown once (title "Error", OK, no icon) and gives 0.
double Calc(std::string_view text, MessageSink& sink);

}  // namespace kalvero
