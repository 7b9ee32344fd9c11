#include "interest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/conversions.h"
#include "numeric/formula.h"
#include "numeric/number.h"
#include "numeric/roots.h"
#include "solving.h"

namespace kalvero::cases {
namespace {

// Kind of panel: 0 simple interest, 1 compound interest, 2 capitalization, 3 amortization.
constexpr int kKindCount = 4;
constexpr int kPositions = 4;

// The kind words of the interest statements.
const std::array<std::string_view, 2> Kinds = {"simple", "compound"};

const Message kMsgOnlyPositive{"Only positive values", "Wrong entry"};
const Message kMsgCapitalMustGrow{" C should be > c", "Error"};

// The four quantities of one run, by position: c (or C, D), r, t, C (or a).
using Quantities = std::array<double, kPositions>;

// A closed formula for the missing quantity, computed in the grouping of the panel's formulas.
// A formula checks its result and every power and denominator (CheckedMath::check marks a value
// that is not finite: an overflow, a logarithm out of range, a division by zero), since a finite
// amount divided by an overflowed power would otherwise give a plausible 0.
using Formula = double (*)(const Quantities&, CheckedMath&);
// The equation in x whose smallest root in (0, 90] is the rate: from A and a (written with
// NumText(.., 6)) and t (the general number text, which always has a point here).
using Equation = std::string (*)(const std::string& amountText, const std::string& paymentText,
                                 const std::string& timeText);

// How a quantity is written in a statement or an answer.
enum class Form { TwoDecimals, Num2, Dec2, Dec3, General };

// The keys in the order they are tried, the position each computes, and how the statement
// writes its three data (T0, T1, T2: the key's positions in order).
struct Key {
    std::string_view digits;
    int result;
    std::array<Form, 3> forms;
    bool roundTo3;  // the computed rate keeps three decimals
};
const std::array<Key, 4> kKeys = {{
    {"012", 3, {Form::TwoDecimals, Form::Num2, Form::General}, false},
    {"023", 1, {Form::Dec2, Form::Dec2, Form::Dec2}, true},
    {"123", 0, {Form::Dec3, Form::General, Form::Dec2}, false},
    {"013", 2, {Form::Dec2, Form::Dec3, Form::Dec2}, false},
}};

// Statement templates, by group (interest, annuities) and key. {0} {1} {2} are T0..T2,
// {k} the kind word, {X}..{V} the annuity pieces. The opening is written first; "023" of the
// interest panels refuses c >= C between the opening and the rest.
struct Statement {
    std::string_view opening;
    std::string_view rest;
    bool capitalMustGrow;
};
const std::array<std::array<Statement, 4>, 2> kStatements = {{
    {{
        {"Calculate the capital that will be obtained from {0} at a {1} ({k}) interest rate during {2}", "", false},
        {"Calculate the % of {k} interest rate so that ", " a capital of {0} becomes {2} in {1}", true},
        {"Calculate the capital at a {k} {0} interest rate during {1} to obtain a capital of {2}", "", false},
        {"Calculate the time in years so that {0} at a {1} {k} interest rate, yields a capital of {2}", "", false},
    }},
    {{
        {"Calculate the annuity at a {1} interest rate to {X}{0} in a time of {2}", "", false},
        {"Calculate the % of {k} interest rate so that ", " annuities of {2}{Y}{0} in {1}", false},
        {"Calculate {Z}{1} by means of annuities of {2} at a {0} interest rate", "", false},
        {"Calculate the time in years so that {W}{0}{V}{2} at a {1} interest rate ", "", false},
    }},
}};

// What one kind says and computes: its words, the names of its four quantities, and per key
// (in the order of kKeys) either a closed formula or the rate equation.
struct Solver {
    Formula formula;
    Equation equation;
};
struct KindTable {
    int group;  // index into kStatements
    std::string_view kindWord;
    std::string_view X, Y, Z, W, V;
    std::array<std::string_view, kPositions> names;
    std::array<Solver, 4> solvers;
};

// (1 + r/100)^t, the growth factor of t years; an overflow makes the run fail.
double Growth(double r, double t, CheckedMath& math) { return math.check(std::pow(1 + r / 100, t)); }

// The capitalization and amortization rate equations in x.
std::string CapitalizationEquation(const std::string& amountText, const std::string& paymentText,
                                   const std::string& timeText) {
    return paymentText + "*(100+x)*((1+x/100)^" + timeText + "-1)-" + amountText + "*x";
}
std::string AmortizationEquation(const std::string& amountText, const std::string& paymentText,
                                 const std::string& timeText) {
    return "(1+x/100)^" + timeText + "*(" + amountText + "*x/100-" + paymentText + ")+" + paymentText;
}

// The annuity kinds have no kind word: their "023" opening keeps both blanks around it.
const std::array<KindTable, kKindCount> kKinds = {{
    {0,
     Kinds[0],
     "",
     "",
     "",
     "",
     "",
     {"c", "r", "t", "C"},
     {{
         {[](const Quantities& q, CheckedMath& math) {
              auto [c, r, t, C] = q;
              return math.check((r / 100 * t + 1) * c);
          },
          nullptr},
         {[](const Quantities& q, CheckedMath& math) {
              auto [c, r, t, C] = q;
              return math.check((C / c - 1) * 100 / t);
          },
          nullptr},
         {[](const Quantities& q, CheckedMath& math) {
              auto [c, r, t, C] = q;
              return math.check(C / math.check(r / 100 * t + 1));
          },
          nullptr},
         {[](const Quantities& q, CheckedMath& math) {
              auto [c, r, t, C] = q;
              return math.check((C / c - 1) * 100 / r);
          },
          nullptr},
     }}},
    {0,
     Kinds[1],
     "",
     "",
     "",
     "",
     "",
     {"c", "r", "t", "C"},
     {{
         {[](const Quantities& q, CheckedMath& math) {
              auto [c, r, t, C] = q;
              return math.check(Growth(r, t, math) * c);
          },
          nullptr},
         {[](const Quantities& q, CheckedMath& math) {
              auto [c, r, t, C] = q;
              return math.check((std::exp(std::log(C / c) / t) - 1) * 100);
          },
          nullptr},
         {[](const Quantities& q, CheckedMath& math) {
              auto [c, r, t, C] = q;
              return math.check(C / Growth(r, t, math));
          },
          nullptr},
         {[](const Quantities& q, CheckedMath& math) {
              auto [c, r, t, C] = q;
              return math.check(std::log(C / c) / math.check(std::log(1 + r / 100)));
          },
          nullptr},
     }}},
    {1,
     "",
     "accumulate a capital of ",
     " let accumulate a capital of ",
     "the capital that will be obtained in ",
     "a capital of ",
     " is built by means of annuities of ",
     {"C", "r", "t", "a"},
     {{
         {[](const Quantities& q, CheckedMath& math) {
              auto [C, r, t, a] = q;
              return math.check((r * C / (r + 100)) / math.check(Growth(r, t, math) - 1));
          },
          nullptr},
         {nullptr, CapitalizationEquation},
         {[](const Quantities& q, CheckedMath& math) {
              auto [C, r, t, a] = q;
              return math.check((Growth(r, t, math) - 1) * ((a / r) * (r + 100)));
          },
          nullptr},
         {[](const Quantities& q, CheckedMath& math) {
              auto [C, r, t, a] = q;
              return math.check(std::log((r * C / (r + 100)) / a + 1) / math.check(std::log(1 + r / 100)));
          },
          nullptr},
     }}},
    {1,
     "",
     "amortize a debt of ",
     " let redeem a debt of ",
     "the debt that can be amortized in ",
     "a debt of ",
     " is redeemed with annuities of ",
     {"D", "r", "t", "a"},
     {{
         {[](const Quantities& q, CheckedMath& math) {
              auto [D, r, t, a] = q;
              const double g = Growth(r, t, math);
              return math.check((g * (r * D / 100)) / math.check(g - 1));
          },
          nullptr},
         {nullptr, AmortizationEquation},
         {[](const Quantities& q, CheckedMath& math) {
              auto [D, r, t, a] = q;
              const double g = Growth(r, t, math);
              return math.check((g - 1) * ((a / r * 100) / g));
          },
          nullptr},
         {[](const Quantities& q, CheckedMath& math) {
              auto [D, r, t, a] = q;
              return math.check(std::log(a / math.check(a - r * D / 100)) / math.check(std::log(1 + r / 100)));
          },
          nullptr},
     }}},
}};

std::string Write(Form form, double v) {
    switch (form) {
        case Form::TwoDecimals: return TwoDecimals(v);
        case Form::Num2: return NumText(v, 2);
        case Form::Dec2: return DecimalText(v, 2);
        case Form::Dec3: return DecimalText(v, 3);
        case Form::General: return GeneralText(v);
    }
    return {};
}

// What is written after a quantity of the given position.
std::string Unit(int position, std::string_view smbText) {
    switch (position) {
        case 1: return "%";
        case 2: return " years";
        default: return std::string(smbText);
    }
}

// One pass over the template: inserted texts (a typed symbol may hold braces) are not expanded.
std::string Expand(std::string_view pattern, const std::array<std::string, 3>& shown, const KindTable& kind) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            const char m = pattern[i + 1];
            i += 2;
            switch (m) {
                case '0':
                case '1':
                case '2': out += shown[static_cast<std::size_t>(m - '0')]; break;
                case 'k': out += kind.kindWord; break;
                case 'X': out += kind.X; break;
                case 'Y': out += kind.Y; break;
                case 'Z': out += kind.Z; break;
                case 'W': out += kind.W; break;
                case 'V': out += kind.V; break;
                default: out.append(pattern.substr(i - 2, 3)); break;
            }
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The smallest rate in (0, 90] that solves the equation, if any; the search is kept in search.
std::optional<double> SmallestRoot(std::string equation, RootSearch& search) {
    search = RootSearch{equation, 0, 90, 1e-8, {}, -1};
    const Expression compiled = CompileFormula(EncodeFormula(equation));
    std::vector<double> roots;
    const int count = FindRoots(compiled, 0, 90, 1e-8, roots);
    for (int i = 1; i <= count; ++i) search.roots.push_back(roots[static_cast<std::size_t>(i)]);
    if (count == 0) return std::nullopt;
    search.chosen = 0;
    return roots[1];
}

// The value of DecimalText(v, 3), read back with our own locale-free reading.
double RoundTo3(double v) { return LeadingNumber(DecimalText(v, 3)).value_or(v); }

}  // namespace

Outcome SolveInterest(int p, const SolveRequest& request) {
    Outcome out;
    if (p < 0 || p >= kKindCount) return out;
    const FieldTexts& fields = request.fields;
    Data& data = request.data;
    MessageSink& sink = request.sink;
    const std::string_view smbText = request.symbolText;
    const KindTable& kind = kKinds[static_cast<std::size_t>(p)];
    const std::array<Field, kPositions> positions = {InterestField(p, 0), InterestField(p, 1), InterestField(p, 2),
                                                     InterestField(p, 3)};

    Trace& trace = out.trace;
    const auto stop = [&](Stop why, int field = -1, double value = 0) {
        RecordStop(trace, why, std::span(data).first(kPositions), field, value);
    };

    // The scan: the first three positive values are the data, a fourth filled field is not read.
    const ScanRules rules{3, ScanRules::Later::NotRead, false, ReadValue};
    const GivenFields given = ScanGiven(fields, positions, rules, sink, [&](int i, Seen seen, double value) {
        if (seen != Seen::Given) {
            data[static_cast<std::size_t>(i)] = 0;
            return true;
        }
        trace.key += static_cast<char>('0' + i);
        if (value <= 0) {
            stop(Stop::NotPositive, i, value);
            sink.show(kMsgOnlyPositive);
            return false;
        }
        data[static_cast<std::size_t>(i)] = value;
        return true;
    });
    if (given.ended) return out;
    const std::string& key = given.key;
    const std::string& mask = given.mask;
    if (key.size() < 3) {
        stop(Stop::TooFewData);
        sink.show(kMsgThreeData);
        return out;
    }

    std::size_t k = 0;
    while (kKeys[k].digits != key) ++k;  // three positions out of four: always one of the keys
    const Key& row = kKeys[k];
    const Statement& words = kStatements[static_cast<std::size_t>(kind.group)][k];
    const Solver& solver = kind.solvers[k];
    const Quantities q = {data[0], data[1], data[2], data[3]};

    std::array<std::string, 3> shown;
    for (std::size_t j = 0; j < 3; ++j) {
        const int pos = row.digits[j] - '0';
        shown[j] = Write(row.forms[j], q[static_cast<std::size_t>(pos)]) + Unit(pos, smbText);
    }

    std::string statement = Expand(words.opening, shown, kind);
    if (words.capitalMustGrow && !(q[0] < q[3])) {
        out.statement = statement;
        stop(Stop::CapitalMustGrow);
        sink.show(kMsgCapitalMustGrow);
        return out;
    }
    statement += Expand(words.rest, shown, kind);

    double result = 0;
    if (solver.formula) {
        CheckedMath math;
        result = solver.formula(q, math);
        if (math.failed()) {
            stop(Stop::NotCalculable, row.result, result);
            sink.show(kMsgNotCalculable);
            return out;
        }
    } else {
        out.statement = statement;
        trace.search.emplace();
        auto root = SmallestRoot(solver.equation(NumText(q[0], 6), NumText(q[3], 6), GeneralText(q[2])), *trace.search);
        if (!root) {
            stop(Stop::NoSolutions);
            sink.show(kMsgNoSolutions);
            return out;
        }
        result = *root;
    }
    if (row.roundTo3) result = RoundTo3(result);
    data[static_cast<std::size_t>(row.result)] = result;
    std::copy_n(data.begin(), kPositions, trace.values.begin());
    trace.computed.push_back({row.result, result});

    const std::string resultText = DecimalText(result, 2) + Unit(row.result, smbText);
    out.statement = statement;
    out.answer = std::string(kind.names[static_cast<std::size_t>(row.result)]) + " = " + resultText;
    for (int i = 0; i < kPositions; ++i)
        if (mask[static_cast<std::size_t>(i)] == '0')
            out.writes.push_back(
                {positions[static_cast<std::size_t>(i)], DecimalText(data[static_cast<std::size_t>(i)], 2)});
    out.saveEnabled = true;
    return out;
}

}  // namespace kalvero::cases
