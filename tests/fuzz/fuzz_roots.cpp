// EncodeFormula then FindRoots. Input: the formula on the first line (at most 256 bytes, as the
// solvers' equations are short), then a, b and tol, one a line. The interval is cut to a width
// of 100 and tol raised to 1e-12 at least, so that one scan stays short. Checks: the count,
// the caller's list untouched without roots, finite roots inside [a, b + tol], ascending.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/formula.h"
#include "numeric/roots.h"

namespace {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_roots: %s\n", what);
    std::abort();
}

std::string_view Line(std::string_view input, std::size_t& pos) {
    if (pos > input.size()) return {};
    std::size_t end = input.find('\n', pos);
    if (end == std::string_view::npos) end = input.size();
    std::string_view line = input.substr(pos, end - pos);
    pos = end + 1;
    return line;
}

double Number(std::string_view line, double fallback) {
    const std::string s(line);
    char* stop = nullptr;
    const double v = std::strtod(s.c_str(), &stop);
    return stop == s.c_str() ? fallback : v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvero;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t pos = 0;
    std::string formula(Line(input, pos));
    if (formula.size() > 256) return 0;
    double a = Number(Line(input, pos), 0);
    double b = Number(Line(input, pos), 1);
    double tol = Number(Line(input, pos), 1e-8);
    const std::string coded = EncodeFormula(formula);

    const std::vector<double> sentinel = {42.0};
    std::vector<double> roots = sentinel;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(tol) || tol < 0) {
        Require(FindRoots(coded, a, b, tol, roots) == 0, "roots found for a refused interval or tolerance");
        Require(roots == sentinel, "the list changed for a refused interval or tolerance");
        return 0;
    }
    tol = std::max(tol, 1e-12);
    if (!(std::fabs(b - a) <= 100)) b = b > a ? a + 100 : a - 100;

    const int count = FindRoots(coded, a, b, tol, roots);
    Require(count >= 0 && count <= 32767, "count outside 0..32767");
    if (count == 0) {
        Require(roots == sentinel, "the list changed without roots");
        return 0;
    }
    Require(roots.size() == static_cast<std::size_t>(count) + 1, "the list does not end at the count");
    const double lo = std::min(a, b), hi = std::max(a, b) + tol;
    for (int i = 1; i <= count; ++i) {
        const double r = roots[static_cast<std::size_t>(i)];
        Require(std::isfinite(r), "a root is not finite");
        Require(r >= lo && r <= hi, "a root lies outside the interval");
        if (i > 1) Require(roots[static_cast<std::size_t>(i) - 1] < r, "roots are not ascending");
    }
    return 0;
}
