#include "number.h"

#include <cmath>

#include "calc.h"
#include "conversions.h"
#include "text_helpers.h"

namespace kalvero {

bool ReadValue(std::string_view text, double& value, MessageSink& sink) {
    std::string copy(text);
    std::size_t comma = copy.find(',');
    if (comma != std::string::npos) copy[comma] = '.';
    if (copy.find("pi") != std::string::npos) copy = ReplaceAll(copy, "pi", "3.14159265358979");
    value = Calc(copy, sink);
    return !(value == 0 && copy != "0");
}

bool ReadInteger(std::string_view text, std::int16_t& value) {
    auto v = TextToInt16(text);
    if (!v) return false;
    value = *v;
    return true;
}

std::string NumText(double x, int nd) {
    std::string t = FractionText(x);
    if (t.empty()) t = DecimalText(x, nd);
    return t;
}

std::string FractionText(double x) {
    if (IsWholeLong(x)) return std::to_string(*RoundToInt32(x));
    if (!std::isfinite(x)) return {};
    // Every whole multiple q·x (q ≥ 2) of a larger x is beyond 999: no fraction, whatever q.
    if (std::fabs(x) > 500) return {};
    for (int q = 2; q <= 200; ++q) {
        const double p = q * x;  // at most 100000 in size: a whole number near it fits any integer
        // The nearest whole number, as rounding to nearest gives it wherever p is within 1e-6 of
        // one (the only place the test below can pass); a conversion, not a library call, since
        // terms lists run this for tens of thousands of terms.
        const double near = static_cast<double>(static_cast<long long>(p < 0 ? p - 0.5 : p + 0.5));
        if (std::fabs(p - near) < 0.000001) {
            if (std::fabs(p) > 999) return {};
            return std::to_string(*RoundToInt16(p)) + "/" + std::to_string(q);
        }
    }
    return {};
}

std::string DecimalText(double x, int nd) {
    if (nd < 1) return CommaToPoint(FixedText(x, 0));
    std::string t = CommaToPoint(FixedText(x, nd));
    while (!t.empty()) {
        char last = t.back();
        if (last != '0' && last != '.') break;
        t.pop_back();
        if (last == '.') break;
    }
    return t;
}

std::string TwoDecimals(double x) {
    std::string t = ReplaceFirst(GeneralText(x), ",", ".");
    // The cut applies to the digits only: an exponent part (1.5E+20) stays, or the text
    // would show another number ("1.5E", or "1.23" for 1.23456E-05).
    std::size_t e = t.find('E');
    std::string exponent = e == std::string::npos ? std::string() : t.substr(e);
    if (e != std::string::npos) t.erase(e);
    std::size_t point = t.find('.');
    if (point != std::string::npos) t = t.substr(0, point + 3);
    return t + exponent;
}

std::string CommaToPoint(std::string_view text) {
    std::string t = ReplaceAll(text, ",", ".");
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

bool IsWhole(double x) {
    auto w = RoundToInt16(x);
    return w && std::fabs(x - *w) < 0.000001;
}

bool IsWholeLong(double x) {
    auto w = RoundToInt32(x);
    return w && std::fabs(x - *w) < 0.000001;
}

}  // namespace kalvero
