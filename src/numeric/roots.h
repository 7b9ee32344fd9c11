// Equations without a closed formula: a formula text in x is coded once with EncodeFormula,
// then FindRoots scans an interval in steps of 0.1 for sign changes and narrows each by bisection.
#pragma once

#include <string>
#include <vector>

namespace kalvero {

// The coded formula (function names replaced by their codes), or the empty text on failure.
// For a name that is not in the function table the caller's formula becomes that name.
std::string EncodeFormula(std::string& formula);

// Roots of the coded formula in [a, b]: positions 1..count of roots hold them in ascending
// order (position 0 carries nothing); without roots the list is untouched. tol is the
// precision of each root and the gap left after each step.
int FindRoots(const std::string& coded, double a, double b, double tol, std::vector<double>& roots);

}  // namespace kalvero
