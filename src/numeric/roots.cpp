#include "roots.h"

#include <cmath>

#include "conversions.h"
#include "formula.h"

namespace kalvero {
namespace {

bool IsLetter(char l) { return l >= 'a' && l <= 'z'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t CharLength(const std::string& s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return i + n <= s.size() ? n : s.size() - i;
}

constexpr std::string_view kSquareRootCode = "Þ";

// f(p) and f(q) have strictly opposite signs. Unlike p * q < 0 this cannot underflow to 0
// for tiny values (1e-200 * -1e-200) and so miss the sign change.
bool OppositeSigns(double p, double q) { return (p < 0 && q > 0) || (p > 0 && q < 0); }

}  // namespace

std::string EncodeFormula(std::string& formula) {
    const std::string s = formula;
    if (s.size() > kMaxTextLength) return {};
    std::string coded;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t len = CharLength(s, i);
        const std::string_view c(s.data() + i, len);
        const char l = len == 1 ? Lower(c[0]) : '\0';
        const std::size_t next = i + len;
        if (len == 1 && (l == 'x' || l == 'y')) {
            coded += c;
        } else if (c == kSquareRootCode) {
            if (next < s.size() && s[next] == '(') {
                coded += c;
            } else {
                // The root of order d: the character whose code is the digit's value.
                std::size_t dlen = next < s.size() ? CharLength(s, next) : 0;
                char d = dlen == 1 ? s[next] : '\0';
                coded += static_cast<char>(d >= '0' && d <= '9' ? d - '0' : 0);
                i = next + dlen;
                continue;
            }
        } else if (!IsLetter(l)) {
            coded += c;
        } else if (next >= s.size()) {
            coded += c;
        } else {
            const char n = Lower(s[next]);
            if (!IsLetter(n)) {
                const bool digit = n >= '0' && n <= '9';
                const bool ok = l == 'e' ? (n == '+' || n == '-' || digit)
                                         : (n == '+' || n == '-' || n == '*' || n == '/' || n == '^' || n == ')' || digit);
                if (!ok) return {};
                coded += c;
            } else {
                std::size_t open = s.find('(', i);
                if (open == std::string::npos) return {};
                std::string name = s.substr(i, open - i);
                std::string lower = name;
                for (char& ch : lower) ch = Lower(ch);
                int match = -1;
                for (int k = 0; k < kFunctionCount; ++k)
                    if (FunNames[static_cast<std::size_t>(k)] == lower) match = k;
                if (match < 0) {
                    formula = name;
                    return {};
                }
                coded += kFunctionCodes[static_cast<std::size_t>(match)];
                i = open;  // the "(" comes next
                continue;
            }
        }
        i = next;
    }
    return coded;
}

int FindRoots(const std::string& coded, double a, double b, double tol, std::vector<double>& roots) {
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(tol) || tol < 0) return 0;
    const double h = 0.1;
    int count = 0;
    double x0 = a;
    double f0 = EvalAt(coded, x0);
    double x1 = 0;
    while (true) {
        x1 = x0 + h;
        if (x1 > b) x1 = b;
        double f1 = EvalAt(coded, x1);
        if (OppositeSigns(f0, f1)) {
            double m = 0;
            while (true) {
                m = x0 / 2 + x1 / 2;  // (x0 + x1) / 2 would overflow near the largest doubles
                const double fm = EvalAt(coded, m);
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
        f0 = EvalAt(coded, x0);
        if (!(x1 < b)) break;
        // Far from zero a step of 0.1 can be lost in rounding; the scan would never move on.
        if (!(x0 + h > previous)) break;
    }
    return count;
}

}  // namespace kalvero
