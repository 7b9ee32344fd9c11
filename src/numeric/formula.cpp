#include "formula.h"

#include <cmath>
#include <optional>
#include <vector>

#include "conversions.h"

namespace kalvero {

namespace {

// The function table and the operator precedences as the program defines them.
constexpr std::array<std::string_view, kFunctionCount> kFunctionNames = {
    "sin", "cos", "tg", "ln", "exp", "ctg", "cosec", "sec", "log", "abs", "sinh", "cosh", "tgh", "atn", "sqr", "sing", "cosg"};
constexpr std::array<int, 5> kOpPrec = {0, 0, 1, 1, 2};

std::array<std::string, kFunctionCount> Names() {
    std::array<std::string, kFunctionCount> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::string(kFunctionNames[i]);
    return names;
}

}  // namespace

// Filled from the start, so that evaluating never depends on the start sequence having run.
std::array<std::string, kFunctionCount> FunNames = Names();
const std::array<std::string_view, kFunctionCount> kFunctionCodes = {
    "s", "c", "t", "l", "e", "ê", "è", "é", "d", "a", "à", "á", "â", "ä", "Þ", "S", "C"};
std::array<int, 5> OpPrec = kOpPrec;

void BuildFunctions() {
    OpPrec = kOpPrec;
    FunNames = Names();
}

double Log10(double v) { return std::log(v) / std::log(10.0); }

namespace {

constexpr double kPi = 3.14159265358979;

// Length in bytes of the UTF-8 character that starts at s[0].
std::size_t CharLength(std::string_view s) {
    unsigned char c = static_cast<unsigned char>(s[0]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return n <= s.size() ? n : s.size();
}

// Which function a coded text starts with: 1..17 for the table, -n for the n-th root (n = 2..9),
// 0 for none.
int FunctionAt(std::string_view t, std::size_t& codeLength) {
    unsigned char c = static_cast<unsigned char>(t[0]);
    if (c >= 2 && c <= 9) {
        codeLength = 1;
        return -static_cast<int>(c);
    }
    codeLength = CharLength(t);
    std::string_view first = t.substr(0, codeLength);
    for (int i = 0; i < kFunctionCount; ++i)
        if (kFunctionCodes[static_cast<std::size_t>(i)] == first) return i + 1;
    return 0;
}

std::optional<double> Finite(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> ApplyFunction(int f, double a) {
    switch (f) {
        case 1: return Finite(std::sin(a));
        case 2: return Finite(std::cos(a));
        case 3: return Finite(std::tan(a));
        case 4: if (a <= 0) return std::nullopt; return Finite(std::log(a));
        case 5: if (a >= 709.782712893) return std::nullopt; return Finite(std::exp(a));
        case 6: if (a == 0) return std::nullopt; return Finite(1 / std::tan(a));
        case 7: if (a == 0) return std::nullopt; return Finite(1 / std::sin(a));
        case 8: return Finite(1 / std::cos(a));
        case 9: if (a <= 0) return std::nullopt; return Finite(Log10(a));
        case 10: return std::fabs(a);
        case 11: return Finite((std::exp(a) - 1 / std::exp(a)) / 2);
        case 12: return Finite((std::exp(a) + 1 / std::exp(a)) / 2);
        case 13: return Finite((std::exp(a) - 1 / std::exp(a)) / (1 / std::exp(a) + std::exp(a)));
        case 14: return Finite(std::atan(a));
        case 15: if (a < 0) return std::nullopt; return Finite(std::sqrt(a));
        case 16: return Finite(std::sin(a / 180 * kPi));
        case 17: return Finite(std::cos(a / 180 * kPi));
        default: break;
    }
    int n = -f;  // the n-th root
    if (a < 0) {
        if (n % 2 == 0) return std::nullopt;
        return Finite(-std::pow(-a, 1.0 / n));
    }
    return Finite(std::pow(a, 1.0 / n));
}

std::optional<double> Power(double base, double exponent) {
    if (base <= 0 && exponent != std::floor(exponent)) return std::nullopt;
    if (std::fabs(exponent) > 10000) return std::nullopt;
    return Finite(std::pow(base, exponent));
}

enum class Kind { Operator, Negate, Group, Function };

// One pending evaluation on an explicit stack (no deep recursion on long or nested texts).
struct Frame {
    std::string_view text;
    int stage = 0;
    Kind kind = Kind::Operator;
    char op = 0;
    int function = 0;
    std::string_view right;
    std::optional<double> left;

    static Frame Of(std::string_view t) {
        Frame f;
        f.text = t;
        return f;
    }
};

}  // namespace

double EvalCode(std::string_view coded, double x, double y) {
    if (coded.size() > kMaxTextLength) return 0;
    std::vector<Frame> stack;
    stack.push_back(Frame::Of(coded));
    std::optional<double> result;  // the value of the frame that finished last; nullopt: failed
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.stage == 0) {
            std::string_view t = f.text;
            if (t.empty()) {
                result.reset();
                stack.pop_back();
                continue;
            }
            int depth = 0;
            int lowest = 3;  // above every precedence
            std::size_t at = std::string_view::npos;
            for (std::size_t i = 0; i < t.size(); ++i) {
                char c = t[i];
                if (c == '(') {
                    ++depth;
                } else if (c == ')') {
                    --depth;
                } else if (depth == 0) {
                    if (c == '+' || c == '-') {
                        if (i > 0 && t[i - 1] != 'e' && t[i - 1] != 'E') {
                            at = i;
                            lowest = OpPrec[c == '+' ? 0 : 1];
                        }
                    } else if (c == '*' || c == '/' || c == '^') {
                        int prec = OpPrec[c == '*' ? 2 : c == '/' ? 3 : 4];
                        if (prec <= lowest) {
                            at = i;
                            lowest = prec;
                        }
                    }
                }
            }
            if (at != std::string_view::npos) {
                f.kind = Kind::Operator;
                f.op = t[at];
                f.right = t.substr(at + 1);
                f.stage = 1;
                std::string_view left = t.substr(0, at);
                stack.push_back(Frame::Of(left));
                continue;
            }
            char first = t[0];
            std::size_t codeLength = 1;
            int function = 0;
            if (first == '-' || first == '(') {
                f.kind = first == '-' ? Kind::Negate : Kind::Group;
                std::string_view inner = first == '-' ? t.substr(1) : t.substr(1, t.size() >= 2 ? t.size() - 2 : 0);
                f.stage = 2;
                stack.push_back(Frame::Of(inner));
            } else if (first == 'x' || first == 'X') {
                result = x;
                stack.pop_back();
            } else if (first == 'y' || first == 'Y') {
                result = y;
                stack.pop_back();
            } else if ((function = FunctionAt(t, codeLength)) != 0) {
                // code, "(", argument, ")"
                std::string_view rest = t.substr(codeLength);
                std::size_t open = rest.empty() ? 0 : CharLength(rest);
                std::string_view argument;
                if (rest.size() > open + 1) argument = rest.substr(open, rest.size() - open - 1);
                f.kind = Kind::Function;
                f.function = function;
                f.stage = 2;
                stack.push_back(Frame::Of(argument));
            } else {
                auto v = LeadingNumber(t);
                if (v && std::isfinite(*v)) result = *v;
                else result.reset();
                stack.pop_back();
            }
        } else if (f.stage == 1) {
            f.left = result;
            f.stage = 3;
            std::string_view right = f.right;
            stack.push_back(Frame::Of(right));
        } else if (f.stage == 2) {  // one child done: negate, group or function
            if (f.kind == Kind::Negate) {
                if (result) result = -*result;
            } else if (f.kind == Kind::Function) {
                // A failed argument is taken as 0.
                result = ApplyFunction(f.function, result.value_or(0.0));
            }
            stack.pop_back();
        } else {  // both sides of an operator done
            std::optional<double> left = f.left, right = result;
            if (!left || !right) {
                result.reset();
            } else {
                double l = *left, r = *right;
                switch (f.op) {
                    case '+': result = Finite(l + r); break;
                    case '-': result = Finite(l - r); break;
                    case '*': result = Finite(l * r); break;
                    case '/': result = r == 0 ? std::nullopt : Finite(l / r); break;
                    default: result = Power(l, r); break;
                }
            }
            stack.pop_back();
        }
    }
    return result.value_or(0.0);
}

double EvalAt(std::string_view coded, double x) { return EvalCode(coded, x, 0); }

}  // namespace kalvero
