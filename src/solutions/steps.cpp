// The run as Explain reads it, the quantities' names and shown texts, and the steps in the
// order the calculator computed them.
#include <cmath>
#include <string>

#include "cases/case_table.h"
#include "explain_parts.h"
#include "numeric/conversions.h"
#include "numeric/number.h"

namespace kalvero::solutions {

using cases::kFirstTerm;

Run MakeRun(int c, const cases::Outcome& outcome, std::string_view symbol, int language) {
    Run run;
    run.c = c;
    run.outcome = &outcome;
    const cases::Trace& t = outcome.trace;
    for (std::size_t i = 0; i < t.values.size(); ++i) run.v[i] = t.values[i];
    run.k = t.k;
    run.key = t.key;
    run.branch = t.branch;
    run.symbol = std::string(symbol);
    run.language = language;
    for (char d : t.key)
        if (d >= '0' && d <= '5') run.known[static_cast<std::size_t>(d - '0')] = true;
    // What the run computed, in order: the last value of each quantity is the one it kept.
    for (const cases::Computed& x : t.computed) {
        if (x.quantity < 0 || x.quantity > kFirstTerm) continue;
        run.v[static_cast<std::size_t>(x.quantity)] = x.value;
        run.known[static_cast<std::size_t>(x.quantity)] = true;
    }
    return run;
}

// Beyond 15 digits the exponent form (1E+300) reads better than the digits.
std::string Plain(double v) { return std::fabs(v) >= 1e15 ? GeneralText(v) : NumText(v, 6); }

std::string In(double v) {
    // A negative number or a fraction p/q would bind wrongly next to an operator.
    const std::string text = Plain(v);
    const bool wrap = (!text.empty() && text[0] == '-') || text.find('/') != std::string::npos;
    return wrap ? "(" + text + ")" : text;
}

std::string Amount(const Run& run, double v) { return DecimalText(v, 2) + " " + run.symbol; }

namespace {

// n as a subscript: its digits when it is whole, else the letter.
std::string Sub(const Run& run, int q) {
    if (!run.known[static_cast<std::size_t>(q)]) return "n";
    const double n = run.v[static_cast<std::size_t>(q)];
    return IsWholeLong(n) ? NumText(n, 3) : "n";
}

bool Monetary(int c, int q) { return c >= 4 && (q == 0 || q == 3); }

}  // namespace

std::string QuantityName(const Run& run, int q) {
    if (run.c == 0 || run.c == 2) {
        switch (q) {
            case 0: return std::string("a").append(std::to_string(run.k));
            case 1: return run.c == 0 ? "d" : "r";
            case 2: return "n";
            case 3: return std::string("a").append(Sub(run, 2));
            case 4: return std::string("S").append(Sub(run, 2));
            case 5: return "S";
            case kFirstTerm: return "a1";
            default: return {};
        }
    }
    if (run.c == 1 || run.c == 3) {
        static const char* const kNames[] = {"k", "a", "b"};
        if (q >= 0 && q < 3) return kNames[q];
        return run.c == 1 ? "d" : "r";
    }
    static const char* const kNames[4][4] = {
        {"c", "r", "t", "C"}, {"c", "r", "t", "C"}, {"C", "r", "t", "a"}, {"D", "r", "t", "a"}};
    return q >= 0 && q < 4 ? kNames[run.c - 4][q] : std::string();
}

std::string ResultText(const Run& run, int q) {
    const double v = run.v[static_cast<std::size_t>(q)];
    switch (run.c) {
        case 0: return NumText(v, 3);
        case 1:
        case 3: return NumText(v, 3);
        case 2: return q == 5 ? NumText(v, 3) : NumText(v, 8);
        default: return Monetary(run.c, q) ? Amount(run, v) : DecimalText(v, 2);
    }
}

std::vector<Step> BuildSteps(const Run& run) {
    std::vector<Step> steps;
    const cases::Trace& t = run.trace();
    if (t.stop != cases::Stop::None || !run.outcome->saveEnabled) return steps;
    // With k = 1 the term a_k is a1: one step for the two, the first that worked it out.
    const bool oneFirst = (run.c == 0 || run.c == 2) && run.k == 1;
    bool firstShown = oneFirst && run.given(0);
    for (const cases::Computed& x : t.computed) {
        const int q = x.quantity;
        const bool first = q == 0 || q == kFirstTerm;
        if (oneFirst && first && firstShown) continue;
        const std::optional<Formula> f = FormulaOf(run, q);
        if (!f) continue;
        if (oneFirst && first) firstShown = true;
        // a1 of k = 1 is the field a_k, and shows as it does.
        steps.push_back({QuantityName(run, q), f->generic, f->substituted, ResultText(run, oneFirst && first ? 0 : q)});
    }
    if (run.c == 1 || run.c == 3) {
        // The means, from a and the difference or the ratio.
        const cases::Field list = run.c == 1 ? cases::Field::ArithmeticMeans : cases::Field::GeometricMeans;
        const std::string k = Plain(run.v[0]);
        if (run.c == 1)
            steps.push_back({"terms", "terms = a + i·d, i = 1..k",
                             "terms = " + In(run.v[1]) + " + i·" + In(run.v[3]) + ", i = 1.." + k,
                             run.outcome->written(list).value_or("")});
        else
            steps.push_back({"terms", "terms = a·r^i, i = 1..k",
                             "terms = " + In(run.v[1]) + "·" + In(run.v[3]) + "^i, i = 1.." + k,
                             run.outcome->written(list).value_or("")});
    }
    return steps;
}

Solution Explain(int c, const cases::Outcome& outcome, std::string_view symbol, int language) {
    Solution solution;
    if (c < 0 || c >= cases::kCaseCount) return solution;
    const Run run = MakeRun(c, outcome, symbol, language);
    solution.steps = BuildSteps(run);
    if (outcome.trace.stop != cases::Stop::None)
        solution.reason = Reason(run);
    else if (outcome.saveEnabled)
        solution.hints = MakeHints(run);
    return solution;
}

}  // namespace kalvero::solutions
