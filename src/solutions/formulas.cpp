// The formulas each case uses, by key and quantity, as the calculators compute them: a generic
// text and a pattern that puts the run's numbers in. The order of the steps comes from the run.
#include <cmath>
#include <initializer_list>
#include <string>

#include "explain_parts.h"
#include "numeric/conversions.h"
#include "numeric/number.h"

namespace kalvero::solutions {
namespace {

using cases::kFirstTerm;

// A formula's right-hand side: generic text and pattern ({0}..{5} the quantities, {a1}, {k},
// and the helper values {A} {B} {C} {D} {R} of the quadratic and square-root rules).
struct Rhs {
    const char* generic;
    const char* pattern;
};

bool OneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys)
        if (k == key) return true;
    return false;
}

// The helper values some rules name: the quadratic of n (case 0, "014", "034", "134") and the
// root D of case 2's "025" with k = 2.
double Helper(const Run& run, char name) {
    const auto& v = run.v;
    const double k = run.k;
    if (run.c == 0) {
        if (run.key == "014") {
            const double b = (1 - 2 * k) * v[1] + 2 * v[0];
            return name == 'B' ? b : 0;
        }
        if (run.key == "034") {
            const double a = v[3] + v[0];
            const double b = (1 - 2 * k) * v[3] - 2 * v[4] - v[0];
            const double c = 2 * k * v[4];
            return name == 'A' ? a : name == 'B' ? b : name == 'C' ? c : 0;
        }
        if (run.key == "134") {
            const double b = 2 * v[3] + v[1];
            return name == 'B' ? b : name == 'R' ? std::sqrt(b * b - 8 * v[1] * v[4]) : 0;
        }
    }
    if (run.c == 2 && name == 'D') return std::sqrt(1 - 4 * v[0] / v[5]);
    return 0;
}

std::string Expand(const Run& run, std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            out += pattern[i];
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        const std::string_view name = pattern.substr(i + 1, close - i - 1);
        i = close;
        if (name == "a1")
            out += solutions::In(run.v[kFirstTerm]);
        else if (name == "k")
            out += solutions::In(run.k);
        else if (name.size() == 1 && name[0] >= '0' && name[0] <= '5')
            out += solutions::In(run.v[static_cast<std::size_t>(name[0] - '0')]);
        else if (name.size() == 1)
            out += solutions::In(Helper(run, name[0]));
    }
    return out;
}

// ---- case 0, the arithmetic progression: 0 ak, 1 d, 2 n, 3 an, 4 Sn, a1
std::optional<Rhs> Arithmetic(const Run& run, int q) {
    const std::string& key = run.key;
    switch (q) {
        case kFirstTerm:
            if (OneOf(key, {"012", "014", "023", "024"})) return Rhs{"ak - (k - 1)·d", "{0} - ({k} - 1)·{1}"};
            if (OneOf(key, {"013", "034", "123", "134"})) return Rhs{"an - (n - 1)·d", "{3} - ({2} - 1)·{1}"};
            if (key == "124") return Rhs{"Sn/n - (n - 1)·d/2", "{4}/{2} - ({2} - 1)·{1}/2"};
            if (key == "234") return Rhs{"2·Sn/n - an", "2·{4}/{2} - {3}"};
            break;
        case 0: return Rhs{"(k - 1)·d + a1", "({k} - 1)·{1} + {a1}"};
        case 1:
            if (OneOf(key, {"023", "034"})) return Rhs{"(an - ak)/(n - k)", "({3} - {0})/({2} - {k})"};
            if (key == "024") return Rhs{"2·(Sn/n - ak)/(n + 1 - 2·k)", "2·({4}/{2} - {0})/({2} + 1 - 2·{k})"};
            if (key == "234") return Rhs{"(an - a1)/(n - 1)", "({3} - {a1})/({2} - 1)"};
            break;
        case 2:
            if (key == "013") return Rhs{"(an - ak)/d + k", "({3} - {0})/{1} + {k}"};
            if (key == "014")
                return Rhs{"(-B + √(B^2 + 8·d·Sn))/(2·d), B = (1 - 2·k)·d + 2·ak",
                           "(-{B} + √({B}^2 + 8·{1}·{4}))/(2·{1}), B = (1 - 2·{k})·{1} + 2·{0} = {B}"};
            if (key == "034" && run.branch == "k1") return Rhs{"2·Sn/(an + a1)", "2·{4}/({3} + {0})"};
            if (key == "034")
                return Rhs{"(-B + √(B^2 - 4·A·C))/(2·A), A = an + ak, B = (1 - 2·k)·an - 2·Sn - ak, C = 2·k·Sn",
                           "(-{B} + √({B}^2 - 4·{A}·{C}))/(2·{A}), A = {A}, B = {B}, C = {C}"};
            if (key == "134" && run.branch == "second")
                return Rhs{"(B + R)/(2·d), B = 2·an + d, R = √(B^2 - 8·d·Sn) ((B - R)/(2·d) is no positive whole number)",
                           "({B} + {R})/(2·{1}), B = {B}, R = {R}"};
            if (key == "134")
                return Rhs{"(B - R)/(2·d), B = 2·an + d, R = √(B^2 - 8·d·Sn)", "({B} - {R})/(2·{1}), B = {B}, R = {R}"};
            break;
        case 3:
            if (key == "012") return Rhs{"ak + (n - k)·d", "{0} + ({2} - {k})·{1}"};
            if (key == "024") return Rhs{"2·Sn/n - a1", "2·{4}/{2} - {a1}"};
            return Rhs{"(n - 1)·d + a1", "({2} - 1)·{1} + {a1}"};
        case 4: return Rhs{"(a1 + an)·n/2", "({a1} + {3})·{2}/2"};
        default: break;
    }
    return std::nullopt;
}

// ---- case 2, the geometric progression: 0 ak, 1 r, 2 n, 3 an, 4 Sn, 5 S, a1
std::optional<Rhs> Geometric(const Run& run, int q) {
    const std::string& key = run.key;
    switch (q) {
        case kFirstTerm:
            if (OneOf(key, {"034", "134", "234"})) return Rhs{"an/r^(n - 1)", "{3}/{1}^({2} - 1)"};
            if (key == "124") return Rhs{"(r - 1)·Sn/(r^n - 1)", "({1} - 1)·{4}/({1}^{2} - 1)"};
            if (OneOf(key, {"125", "135", "145", "235", "245", "345"})) return Rhs{"(1 - r)·S", "(1 - {1})·{5}"};
            return Rhs{"ak/r^(k - 1)", "{0}/{1}^({k} - 1)"};
        case 0:
            if (key == "123") return Rhs{"an/r^(n - k)", "{3}/{1}^({2} - {k})"};
            return Rhs{"r^(k - 1)·a1", "{1}^({k} - 1)·{a1}"};
        case 1:
            if (key == "023") return Rhs{"e^(ln(an/ak)/(n - k))", "e^(ln({3}/{0})/({2} - {k}))"};
            if (key == "245") return Rhs{"e^(ln(1 - Sn/S)/n)", "e^(ln(1 - {4}/{5})/{2})"};
            if (key == "345") return Rhs{"(S - Sn)/(S - Sn + an)", "({5} - {4})/({5} - {4} + {3})"};
            if (key == "034" && run.branch == "k1") return Rhs{"(Sn - a1)/(Sn - an)", "({4} - {0})/({4} - {3})"};
            if (key == "025" && run.branch == "k1") return Rhs{"1 - a1/S", "1 - {0}/{5}"};
            if (key == "025" && run.branch == "k2")
                return Rhs{"(1 - D)/2 or 1 - (1 - D)/2, the roots of r·(1 - r) = a2/S, D = √(1 - 4·a2/S)",
                           "(1 - {D})/2 or 1 - (1 - {D})/2, D = √(1 - 4·{0}/{5}) = {D}"};
            break;
        case 2:
            if (OneOf(key, {"013", "135"})) return Rhs{"ln(an/a1)/ln(r) + 1", "ln({3}/{a1})/ln({1}) + 1"};
            if (key == "014") return Rhs{"ln((r - 1)·Sn/a1 + 1)/ln(r)", "ln(({1} - 1)·{4}/{a1} + 1)/ln({1})"};
            if (key == "034") return Rhs{"ln(an/ak)/ln(r) + k", "ln({3}/{0})/ln({1}) + {k}"};
            if (key == "134") return Rhs{"1 - ln(r - (r - 1)·Sn/an)/ln(r)", "1 - ln({1} - ({1} - 1)·{4}/{3})/ln({1})"};
            if (key == "145") return Rhs{"ln(1 - Sn/S)/ln(r)", "ln(1 - {4}/{5})/ln({1})"};
            if (key == "345") return Rhs{"ln|an/a1|/ln|r| + 1", "ln|{3}/{a1}|/ln|{1}| + 1"};
            break;
        case 3:
            if (OneOf(key, {"012", "024"})) return Rhs{"ak·r^(n - k)", "{0}·{1}^({2} - {k})"};
            return Rhs{"r^(n - 1)·a1", "{1}^({2} - 1)·{a1}"};
        case 4: return Rhs{"(an·r - a1)/(r - 1)", "({3}·{1} - {a1})/({1} - 1)"};
        case 5: return Rhs{"a1/(1 - r)", "{a1}/(1 - {1})"};
        default: break;
    }
    return std::nullopt;
}

// The equation of a ratio search, as the formula language writes it with x for r.
const char* SearchEquation(std::string_view key) {
    if (key == "024") return "ak·(x^n - 1) - Sn·(x - 1)·x^(k - 1) = 0";
    if (key == "234") return "an·(x^n - 1) - Sn·(x - 1)·x^(n - 1) = 0";
    if (key == "034") return "(Sn - an)·x^k - Sn·x^(k - 1) + ak = 0";
    if (key == "025") return "S·x^(k - 1)·(1 - x) - ak = 0";
    if (key == "235") return "(S/an)·x^(n - 1)·(x - 1) + 1 = 0";
    return "";
}

// ---- cases 4 to 7, by kind p and key: positions 0 c (C, D), 1 r, 2 t, 3 C (a)
std::optional<Rhs> Money(const Run& run, int q) {
    const int p = run.c - 4;
    const std::string& key = run.key;
    static const Rhs kSimple[4] = {
        {"c·(1 + r·t/100)", "{0}·(1 + {1}·{2}/100)"},
        {"(C/c - 1)·100/t", "({3}/{0} - 1)·100/{2}"},
        {"C/(1 + r·t/100)", "{3}/(1 + {1}·{2}/100)"},
        {"(C/c - 1)·100/r", "({3}/{0} - 1)·100/{1}"},
    };
    static const Rhs kCompound[4] = {
        {"c·(1 + r/100)^t", "{0}·(1 + {1}/100)^{2}"},
        {"(e^(ln(C/c)/t) - 1)·100", "(e^(ln({3}/{0})/{2}) - 1)·100"},
        {"C/(1 + r/100)^t", "{3}/(1 + {1}/100)^{2}"},
        {"ln(C/c)/ln(1 + r/100)", "ln({3}/{0})/ln(1 + {1}/100)"},
    };
    static const Rhs kCapitalization[4] = {
        {"r·C/(r + 100)/((1 + r/100)^t - 1)", "{1}·{0}/({1} + 100)/((1 + {1}/100)^{2} - 1)"},
        {"", ""},
        {"((1 + r/100)^t - 1)·(a/r)·(r + 100)", "((1 + {1}/100)^{2} - 1)·({3}/{1})·({1} + 100)"},
        {"ln(r·C/(r + 100)/a + 1)/ln(1 + r/100)", "ln({1}·{0}/({1} + 100)/{3} + 1)/ln(1 + {1}/100)"},
    };
    static const Rhs kAmortization[4] = {
        {"(1 + r/100)^t·(r·D/100)/((1 + r/100)^t - 1)", "(1 + {1}/100)^{2}·({1}·{0}/100)/((1 + {1}/100)^{2} - 1)"},
        {"", ""},
        {"((1 + r/100)^t - 1)·(a/r·100)/(1 + r/100)^t", "((1 + {1}/100)^{2} - 1)·({3}/{1}·100)/(1 + {1}/100)^{2}"},
        {"ln(a/(a - r·D/100))/ln(1 + r/100)", "ln({3}/({3} - {1}·{0}/100))/ln(1 + {1}/100)"},
    };
    static const std::string_view kKeys[4] = {"012", "023", "123", "013"};
    static const int kResults[4] = {3, 1, 0, 2};
    for (int i = 0; i < 4; ++i) {
        if (kKeys[i] != key || kResults[i] != q) continue;
        const Rhs* table = p == 0 ? kSimple : p == 1 ? kCompound : p == 2 ? kCapitalization : kAmortization;
        if (*table[i].generic == '\0') return std::nullopt;  // the annuity rate is searched
        return table[i];
    }
    return std::nullopt;
}

const char* AnnuityEquation(int c) {
    return c == 6 ? "a·(100 + x)·((1 + x/100)^t - 1) - C·x = 0" : "(1 + x/100)^t·(D·x/100 - a) + a = 0";
}

// Roots as a list, the chosen one said: "x ∈ [1, 20]: x = 2", several "x = 0.14645 | 0.85355 → r = 0.85355".
std::string RootsText(const Run& run, const cases::RootSearch& search, bool interval) {
    std::string text;
    if (interval)
        text += " ; x ∈ [" + Plain(search.lower) + ", " + Plain(search.upper) + "] : ";
    else
        text += " : ";
    if (search.roots.empty()) return text + Word(run.language, "no root");
    text += search.roots.size() == 1 ? "x = " : Word(run.language, "roots") + " x = ";
    for (std::size_t i = 0; i < search.roots.size(); ++i) {
        if (i > 0) text += " | ";
        text += NumText(search.roots[i], 5);
    }
    if (search.roots.size() > 1 && search.chosen >= 0)
        text += " ; " + Word(run.language, "chosen") + " r = " +
                NumText(search.roots[static_cast<std::size_t>(search.chosen)], 5);
    return text;
}

}  // namespace

std::optional<Formula> FormulaOf(const Run& run, int q) {
    const std::string lhs = QuantityName(run, q);
    std::optional<Rhs> rhs;
    switch (run.c) {
        case 0: rhs = Arithmetic(run, q); break;
        case 1:
            if (q == 3) rhs = Rhs{"(b - a)/(k + 1)", "({2} - {1})/({0} + 1)"};
            break;
        case 2: rhs = Geometric(run, q); break;
        case 3:
            if (q == 3) rhs = Rhs{"e^(ln(|b|/|a|)/(k + 1))·sign(a·b)", "e^(ln(|{2}|/|{1}|)/({0} + 1))·sign({1}·{2})"};
            break;
        default: rhs = Money(run, q); break;
    }
    const auto& search = run.trace().search;
    const std::string genericLhs = run.c == 0 || run.c == 2 ? std::string(q == kFirstTerm ? "a1"
                                                                         : q == 0         ? "ak"
                                                                         : q == 1         ? (run.c == 0 ? "d" : "r")
                                                                         : q == 2         ? "n"
                                                                         : q == 3         ? "an"
                                                                         : q == 4         ? "Sn"
                                                                                          : "S")
                                                            : lhs;
    if (rhs) {
        Formula f{genericLhs + " = " + rhs->generic, lhs + " = " + Expand(run, rhs->pattern)};
        // The two roots of case 2's "025" with k = 2 are a closed formula with a choice.
        if (run.c == 2 && q == 1 && search && run.branch == "k2") f.substituted += RootsText(run, *search, false);
        return f;
    }
    // A rate or ratio found by search: the equation, the interval and the root used.
    if (q == 1 && search && !search->equation.empty()) {
        if (run.c == 2)
            return Formula{std::string(SearchEquation(run.key)) + ", r = x",
                           search->equation + " = 0" + RootsText(run, *search, true)};
        if (run.c >= 6)
            return Formula{std::string(AnnuityEquation(run.c)) + ", r = " + Word(run.language, "smallest root") +
                               " x ∈ [0, 90]",
                           search->equation + " = 0" + RootsText(run, *search, true) +
                               " ; r ≈ " + DecimalText(run.v[1], 3)};
    }
    return std::nullopt;
}

}  // namespace kalvero::solutions
