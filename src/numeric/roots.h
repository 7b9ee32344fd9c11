// Equations without a closed formula: a formula text in x is coded once with EncodeFormula and
// compiled once with CompileFormula; FindRoots scans an interval in steps of 0.1 for sign
// changes and narrows each by bisection.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "expression.h"

namespace kalvero {

// The coded formula (function names replaced by their codes), or the empty text on failure.
// For a name that is not in the function table the caller's formula becomes that name.
std::string EncodeFormula(std::string& formula);

// The roots of f in [a, b]: positions 1..count of roots hold them in ascending order
// (position 0 carries nothing); without roots the list is untouched. tol is the precision of
// each root and the gap left after each step. f is any function of x; many(xs, values, n) gives
// f at n points at once, for the steps of the scan, which are known ahead while no root
// interrupts them. Defined below.
template <class F, class Many>
int ScanRoots(F&& f, Many&& many, double a, double b, double tol, std::vector<double>& roots);
// The same with f evaluated point by point.
template <class F>
int ScanRoots(F&& f, double a, double b, double tol, std::vector<double>& roots) {
    return ScanRoots(
        f,
        [&f](const double* xs, double* values, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) values[i] = f(xs[i]);
        },
        a, b, tol, roots);
}

// ScanRoots on a compiled formula.
int FindRoots(const Expression& formula, double a, double b, double tol, std::vector<double>& roots);
// The same on a coded formula text, compiled once here.
int FindRoots(const std::string& coded, double a, double b, double tol, std::vector<double>& roots);

namespace detail {

// p and q have strictly opposite signs. Unlike p * q < 0 this cannot underflow to 0 for tiny
// values (1e-200 * -1e-200) and so miss the sign change.
inline bool OppositeSigns(double p, double q) { return (p < 0 && q > 0) || (p > 0 && q < 0); }

// The values of f at the scan's coming step points. From a step's start x0 the points are
// x1 = min(x0 + h, b), then x1 + tol, then the next step's x1, and so on; they are computed
// ahead, many at once, and handed out as long as the scan asks for exactly those points (a
// root breaks the sequence, and the next point starts a new one).
template <class Many>
class StepValues {
public:
    StepValues(Many& many, double b, double h, double tol) : many_(many), b_(b), h_(h), tol_(tol) {}

    // f at a step's start (the point before it was an end) or at a step's end.
    double start(double x) { return next(x, true); }
    double end(double x) { return next(x, false); }

private:
    static constexpr std::size_t kAhead = 128;

    double next(double x, bool isStart) {
        if (pos_ < size_ && std::bit_cast<std::uint64_t>(xs_[pos_]) == std::bit_cast<std::uint64_t>(x))
            return values_[pos_++];
        // As many points as the rest of the interval holds, within kAhead.
        const double steps = b_ > x ? (b_ - x) / h_ + 2 : 1;
        const std::size_t n =
            steps * 2 + 1 < static_cast<double>(kAhead) ? static_cast<std::size_t>(steps * 2 + 1) : kAhead;
        xs_[0] = x;
        double p = x;
        bool step = isStart;
        for (std::size_t i = 1; i < n; ++i) {
            if (step) {
                p = p + h_;
                if (p > b_) p = b_;
            } else {
                p = p + tol_;
            }
            xs_[i] = p;
            step = !step;
        }
        many_(xs_, values_, n);
        size_ = n;
        pos_ = 1;
        return values_[0];
    }

    Many& many_;
    double b_, h_, tol_;
    double xs_[kAhead], values_[kAhead];
    std::size_t pos_ = 0, size_ = 0;
};

}  // namespace detail

template <class F, class Many>
int ScanRoots(F&& f, Many&& many, double a, double b, double tol, std::vector<double>& roots) {
    using detail::OppositeSigns;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(tol) || tol < 0) return 0;
    const double h = 0.1;
    detail::StepValues<std::remove_reference_t<Many>> steps(many, b, h, tol);
    int count = 0;
    double x0 = a;
    double f0 = steps.start(x0);
    double x1 = 0;
    while (true) {
        x1 = x0 + h;
        if (x1 > b) x1 = b;
        double f1 = steps.end(x1);
        if (OppositeSigns(f0, f1)) {
            double m = 0;
            while (true) {
                m = x0 / 2 + x1 / 2;  // (x0 + x1) / 2 would overflow near the largest doubles
                const double fm = f(m);
                // A midpoint where f is 0 is the root; halving on would drift to the far end.
                if (fm == 0) {
                    x1 = m;
                    break;
                }
                // Once the bracket holds no double between its ends, halving changes nothing more.
                const bool stalled = m == x0 || m == x1;
                if (OppositeSigns(f1, fm)) x0 = x1;
                x1 = m;
                f1 = fm;
                if (!(std::fabs(m - x0) > tol) || stalled) break;
            }
            // The count is a 16-bit number: stop before it would overflow.
            if (count == 32767) break;
            ++count;
            roots.resize(static_cast<std::size_t>(count) + 1);
            roots[static_cast<std::size_t>(count)] = x1;
            x0 = x1 + tol;
            // With tol below the spacing of doubles here, the next step would start at the
            // root again and find it once more, again and again.
            if (!(x0 > x1)) x0 = std::nextafter(x1, b);
        } else {
            x0 = x1 + tol;
        }
        const double previous = x1;
        f0 = steps.start(x0);
        if (!(x1 < b)) break;
        // Far from zero a step of 0.1 can be lost in rounding; the scan would never move on.
        if (!(x0 + h > previous)) break;
    }
    return count;
}

}  // namespace kalvero
