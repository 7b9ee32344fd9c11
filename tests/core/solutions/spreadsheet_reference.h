// A small spreadsheet of our own, to check the formulas the solutions give: arithmetic with
// + - * / ^ and parentheses, and FV, PV, PMT, NPER and RATE written from the time-value equation
//   pv·(1+i)^n + pmt·(1 + i·type)·((1+i)^n - 1)/i + fv = 0   (i = 0: pv + pmt·n + fv = 0).
// It shares nothing with the program: a formula it cannot read gives NaN.
#pragma once

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kalvero::testing {

// Gives expected values from two cooperating parts: functions that solve one balance equation for
// different unknowns, and a parser that evaluates a formula while reading it. Evaluate starts at
// sum, which descends through product, unary and power to atom; atom hands the arguments of a
// named function to call, which picks the solver. The levels share one read position and one
// success flag. A failure only clears the flag, so a number from any level means nothing until
// Evaluate has checked both.
inline double TvmGrowth(double i, double n) { return std::pow(1 + i, n); }

// The annuity factor ((1+i)^n - 1)/i, n when i = 0.
inline double TvmAnnuity(double i, double n) { return i == 0 ? n : (TvmGrowth(i, n) - 1) / i; }

inline double TvmBalance(double i, double n, double pmt, double pv, double fv, double type) {
    return pv * TvmGrowth(i, n) + pmt * (1 + i * type) * TvmAnnuity(i, n) + fv;
}

// With i = 0.1, n = 2 and pmt = -100 the annuity factor is 0.21 / 0.1 = 2.1, so the result is 210;
// type = 1 multiplies the payments by another 1.1 and gives 231.
inline double SheetFV(double i, double n, double pmt, double pv = 0, double type = 0) {
    return -(pv * TvmGrowth(i, n) + pmt * (1 + i * type) * TvmAnnuity(i, n));
}
inline double SheetPV(double i, double n, double pmt, double fv = 0, double type = 0) {
    return -(fv + pmt * (1 + i * type) * TvmAnnuity(i, n)) / TvmGrowth(i, n);
}
inline double SheetPMT(double i, double n, double pv, double fv = 0, double type = 0) {
    return -(pv * TvmGrowth(i, n) + fv) / ((1 + i * type) * TvmAnnuity(i, n));
}
inline double SheetNPER(double i, double pmt, double pv, double fv = 0, double type = 0) {
    if (i == 0) return -(pv + fv) / pmt;
    // Writing g for (1+i)^n and multiplying the equation by i gives g·(p + pv·i) = p - fv·i, so n
    // = log(g) / log(1+i). For i = 0.1, pmt = 0, pv = -100, fv = 121: g = -12.1 / -10 = 1.21 and n
    // = 2.
    const double p = pmt * (1 + i * type);
    return std::log((p - fv * i) / (p + pv * i)) / std::log(1 + i);
}
// The rate by bisection: the balance changes sign between a tiny positive rate and 1000 %.
inline double SheetRATE(double n, double pmt, double pv, double fv = 0, double type = 0) {
    double lo = 1e-12, hi = 10;
    double flo = TvmBalance(lo, n, pmt, pv, fv, type);
    if (flo * TvmBalance(hi, n, pmt, pv, fv, type) > 0) return std::numeric_limits<double>::quiet_NaN();
    for (int step = 0; step < 200; ++step) {
        const double mid = (lo + hi) / 2;
        const double fmid = TvmBalance(mid, n, pmt, pv, fv, type);
        // The half whose ends still differ in sign is kept. For n = 1, pmt = 0, pv = -100, fv =
        // 110 the balance is about 10 at lo and -490 at the first midpoint 5, so hi becomes 5, and
        // the ends close in on 0.1.
        if ((fmid < 0) == (flo < 0)) {
            lo = mid;
            flo = fmid;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

// Reads "=expression" by recursive descent.
class SheetFormula {
public:
    static double Evaluate(const std::string& text) {
        if (text.empty() || text[0] != '=') return std::numeric_limits<double>::quiet_NaN();
        SheetFormula f(text.substr(1));
        const double v = f.sum();
        // Unread text is an error too: in "=1+2)" sum yields 3, but the parenthesis is left over,
        // so the answer is NaN.
        return f.pos_ == f.s_.size() && f.ok_ ? v : std::numeric_limits<double>::quiet_NaN();
    }

private:
    explicit SheetFormula(std::string s) : s_(std::move(s)) {}

    bool eat(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) return ++pos_, true;
        return false;
    }
    double sum() {
        double v = product();
        for (;;) {
            if (eat('+')) v += product();
            else if (eat('-')) v -= product();
            else return v;
        }
    }
    double product() {
        double v = unary();
        for (;;) {
            if (eat('*')) v *= unary();
            else if (eat('/')) v /= unary();
            else return v;
        }
    }
    double unary() {
        if (eat('-')) return -unary();
        if (eat('+')) return unary();
        return power();
    }
    double power() {
        const double base = atom();
        // The exponent is read by unary, so it may carry a sign: 2^-1 gives 0.5.
        return eat('^') ? std::pow(base, unary()) : base;
    }
    double atom() {
        if (eat('(')) {
            const double v = sum();
            ok_ = ok_ && eat(')');
            return v;
        }
        if (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_]))) {
            std::string name;
            while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_]))) name += s_[pos_++];
            std::vector<double> args;
            ok_ = ok_ && eat('(');
            // Each argument is a full expression, so calls can nest. Another pass needs a comma,
            // so the loop ends even after a failure.
            do args.push_back(sum());
            while (eat(','));
            ok_ = ok_ && eat(')');
            return call(name, args);
        }
        const std::size_t start = pos_;
        while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
        if (start == pos_) ok_ = false;
        // After a failure no conversion is tried, since std::stod throws on an empty string.
        return ok_ ? std::stod(s_.substr(start, pos_ - start)) : 0;
    }
    double call(const std::string& name, std::vector<double> a) {
        // Arguments left out at the end count as 0, the same as the solvers' own defaults.
        const auto arg = [&](std::size_t i) { return i < a.size() ? a[i] : 0.0; };
        if (name == "FV") return SheetFV(arg(0), arg(1), arg(2), arg(3), arg(4));
        if (name == "PV") return SheetPV(arg(0), arg(1), arg(2), arg(3), arg(4));
        if (name == "PMT") return SheetPMT(arg(0), arg(1), arg(2), arg(3), arg(4));
        if (name == "NPER") return SheetNPER(arg(0), arg(1), arg(2), arg(3), arg(4));
        if (name == "RATE") return SheetRATE(arg(0), arg(1), arg(2), arg(3), arg(4));
        ok_ = false;
        return 0;
    }

    std::string s_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace kalvero::testing
