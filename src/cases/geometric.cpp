// Case 2: the Ok scan and the sum-row scan build a key of the given quantities; the case table
// turns it into the missing ones; the output step writes fields, S, the terms list and the record.
#include "geometric.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercise.h"
#include "geometric_search.h"
#include "numeric/conversions.h"
#include "numeric/formula.h"
#include "numeric/number.h"
#include "numeric/roots.h"
#include "solving.h"

namespace kalvero::cases {
namespace {

const std::string kNotFeasible = "Not feasible ";

const Message kMsgNeedThreeSumRow{"3 data are needed", "Not enough data", Icon::None};
const Message kMsgRatioIsOne{"r should be <> 1", "incorrect value"};
const Message kMsgNBelowTwo{"n should be > 1", "incorrect value"};
const Message kMsgNotDetermined{"n isn't determined by  S, a1, r", "Not feasible"};
// No rule of the panel finds r and n from a term and S together with an or Sn.
const Message kMsgNoRule035{"r and n can't be calculated from S, ak, an", kNotFeasible};
const Message kMsgNoRule045{"r and n can't be calculated from S, ak, Sn", kNotFeasible};

// A field read as a number: ReadValue (which shows the evaluator's messages) and a finite value.
bool ReadNumber(std::string_view text, double& value, MessageSink& sink) {
    return ReadValue(text, value, sink) && std::isfinite(value);
}

const std::array kQuantities{Field::GeometricTerm, Field::GeometricRatio, Field::GeometricCount, Field::GeometricLast,
                             Field::GeometricSum};

// n terms fit the 16-bit counters: the terms loop runs to round(n - 1), at most 32766, so the
// list holds at most 32767 terms.
bool TermsFit(double n) {
    auto m = RoundToInt16(n - 1);
    return m && *m <= 32766;
}

// One run of the core: Data, the subscript k and the checks every formula goes through. A
// failed operation marks the run as not calculable, so that no non-number reaches Data,
// a field or the record.
class Run {
public:
    Run(Data& data, std::int16_t subscript, bool sumRowShown, MessageSink& sink, const Chooser& choose, Trace& trace)
        : data(data),
          k(subscript),
          lower(sumRowShown ? 0.0 : 1.0),
          upper(sumRowShown ? 1.0 : 20.0),
          sink_(sink),
          choose_(choose),
          trace_(trace) {}

    Data& data;
    const std::int16_t k;
    const double lower, upper;  // search interval "by sum row"
    double a1 = 0;

    double Ln(double v) { return math_.ln(v); }
    double Div(double a, double b) { return math_.div(a, b); }
    double Pow(double b, double e) { return math_.pow(b, e); }
    double Exp(double v) { return math_.exp(v); }
    double Sqrt(double v) { return math_.sqrt(v); }

    // a1 = ak / r^(k-1), and the other way round.
    double A1FromTerm() { return Div(data[0], Pow(data[1], k - 1.0)); }
    double TermFromA1() { return Pow(data[1], k - 1.0) * a1; }
    // r^p * a1
    double Power(double p) { return Pow(data[1], p) * a1; }
    // Sn = (an*r - a1) / (r - 1)
    double PartialSum() { return Div(data[3] * data[1] - a1, data[1] - 1); }

    // True when nothing has failed so far and v is a number; else shows kMsgNotCalculable.
    bool Check(double v) {
        if (!math_.failed() && std::isfinite(v)) return true;
        return NotCalculable();
    }
    bool NotCalculable() {
        math_.fail();
        return Refuse(kMsgNotCalculable, Stop::NotCalculable);
    }
    bool Put(int i, double v) {
        trace_.computed.push_back({i, v});
        if (!Check(v)) return false;
        data[static_cast<std::size_t>(i)] = v;
        return true;
    }
    bool SetA1(double v) {
        trace_.computed.push_back({kFirstTerm, v});
        if (!Check(v)) return false;
        a1 = v;
        return true;
    }

    // Shows a refusal once and ends the run; the trace keeps why.
    bool Refuse(const Message& message, Stop why, int field = -1, double value = 0) {
        if (!refused_) {
            sink_.show(message);
            Stopped(why, field, value);
        }
        refused_ = true;
        return false;
    }
    // Ends the run without a message.
    bool Stopped(Stop why, int field = -1, double value = 0) {
        trace_.stop = why;
        trace_.field = field;
        trace_.value = value;
        return false;
    }

    // Which rule of the key runs, for the worked solution; always true.
    bool Branch(const char* name) {
        trace_.branch = name;
        return true;
    }

    // The whole-number test of a computed n = Data(2).
    bool WholeN() {
        const double n = data[2];
        if (!TermsFit(n)) return Refuse(kMsgTooManyTerms, Stop::TooManyTerms, 2, n);
        if (!IsWhole(n))
            return Refuse({"n=" + DecimalText(n, 3) + NL + "n must be an integer", kNotFeasible}, Stop::NotWhole, 2, n);
        return true;
    }

    // r by the numeric search on the key's equation, then the choice among its roots.
    bool Search(std::string_view key, double a, double b, double tol) {
        std::optional<std::string> formula = GeometricSearchFormula(key, k, data);
        if (!formula) return NotCalculable();
        trace_.search = RootSearch{*formula, a, b, tol, {}, -1};
        const Expression equation = CompileFormula(EncodeFormula(*formula));
        std::vector<double> found;
        const int count = FindRoots(equation, a, b, tol, found);
        std::vector<double> roots;
        for (int i = 1; i <= count; ++i) roots.push_back(found[static_cast<std::size_t>(i)]);
        return ChooseRoot(roots);
    }

    // No root: "No solutions"; one: taken; several: the user chooses (0 ends the run silently).
    // The chosen root becomes Data(1).
    bool ChooseRoot(const std::vector<double>& roots) {
        if (!trace_.search) trace_.search = RootSearch{};  // roots of a closed formula
        trace_.search->roots = roots;
        for (double root : roots)
            if (!Check(root)) return false;
        if (!Check(0)) return false;  // an earlier step failed
        if (roots.empty()) return Refuse(kMsgNoSolutions, Stop::NoSolutions);
        std::size_t chosen = 0;
        if (roots.size() > 1) {
            std::string options;
            for (double root : roots) {
                if (!options.empty()) options += ";";
                options += "r=" + NumText(root, 5);
            }
            const std::string caption = "hay " + std::string(" ") + std::to_string(roots.size()) + " soluciones";
            const int choice = choose_ ? choose_(caption, options) : 0;
            // The chooser answers 1..count, or 0 when cancelled; anything else counts as no choice.
            if (choice < 1 || static_cast<std::size_t>(choice) > roots.size()) return Stopped(Stop::ChoiceCancelled);
            chosen = static_cast<std::size_t>(choice) - 1;
        }
        trace_.search->chosen = static_cast<int>(chosen);
        return Put(1, roots[chosen]);
    }

private:
    MessageSink& sink_;
    const Chooser& choose_;
    Trace& trace_;
    CheckedMath math_;
    bool refused_ = false;
};

// ---- The rows of the case table: each computes the missing quantities in its own order. ----

bool Solve012(Run& g) {
    Data& data = g.data;
    return g.Put(3, data[0] * g.Pow(data[1], data[2] - g.k)) && g.SetA1(g.A1FromTerm()) && g.Put(4, g.PartialSum());
}

bool Solve013(Run& g) {
    Data& data = g.data;
    return g.SetA1(g.A1FromTerm()) && g.Put(2, g.Div(g.Ln(g.Div(data[3], g.a1)), g.Ln(data[1])) + 1) && g.WholeN() &&
           g.Put(4, g.PartialSum());
}

bool Solve014(Run& g) {
    Data& data = g.data;
    return g.SetA1(g.A1FromTerm()) && g.Put(2, g.Div(g.Ln(g.Div((data[1] - 1) * data[4], g.a1) + 1), g.Ln(data[1]))) &&
           g.WholeN() && g.Put(3, g.Power(data[2] - 1));
}

bool Solve023(Run& g) {
    Data& data = g.data;
    return g.Put(1, g.Exp(g.Div(g.Ln(g.Div(data[3], data[0])), data[2] - g.k))) && g.SetA1(g.A1FromTerm()) &&
           g.Put(4, g.PartialSum());
}

bool Solve024(Run& g) {
    Data& data = g.data;
    return g.Search("024", g.lower, g.upper, 0.00000001) && g.SetA1(g.A1FromTerm()) &&
           g.Put(3, data[0] * g.Pow(data[1], data[2] - g.k));
}

bool Solve034(Run& g) {
    Data& data = g.data;
    // For k = 1 the equation is linear: r = (Sn - a1) / (Sn - an).
    const bool found = g.k == 1 ? g.Branch("k1") && g.ChooseRoot({g.Div(data[4] - data[0], data[4] - data[3])})
                                : g.Search("034", g.lower, g.upper, 0.00000001);
    return found && g.Put(2, g.Div(g.Ln(g.Div(data[3], data[0])), g.Ln(data[1])) + g.k) && g.WholeN() &&
           g.SetA1(g.Div(data[3], g.Pow(data[1], data[2] - 1)));
}

bool Solve123(Run& g) {
    Data& data = g.data;
    return g.Put(0, g.Div(data[3], g.Pow(data[1], data[2] - g.k))) && g.SetA1(g.A1FromTerm()) &&
           g.Put(4, g.PartialSum());
}

bool Solve124(Run& g) {
    Data& data = g.data;
    return g.SetA1(g.Div((data[1] - 1) * data[4], g.Pow(data[1], data[2]) - 1)) && g.Put(0, g.TermFromA1()) &&
           g.Put(3, g.Power(data[2] - 1));
}

bool Solve134(Run& g) {
    Data& data = g.data;
    return g.Put(2, 1 - g.Div(g.Ln(data[1] - g.Div((data[1] - 1) * data[4], data[3])), g.Ln(data[1]))) && g.WholeN() &&
           g.SetA1(g.Div(data[3], g.Pow(data[1], data[2] - 1))) && g.Put(0, g.TermFromA1());
}

bool Solve234(Run& g) {
    Data& data = g.data;
    return g.Search("234", g.lower, g.upper, 0.000001) && g.SetA1(g.Div(data[3], g.Pow(data[1], data[2] - 1))) &&
           g.Put(0, g.TermFromA1());
}

bool Solve025(Run& g) {
    Data& data = g.data;
    bool found = false;
    if (g.k == 1) {
        found = g.Branch("k1") && g.ChooseRoot({1 - g.Div(data[0], data[5])});
    } else if (g.k == 2) {
        // r (1 - r) = a2 / S: two roots, or one when they coincide.
        g.Branch("k2");
        const double d = g.Sqrt(1 - 4 * g.Div(data[0], data[5]));
        const double first = (1 - d) / 2;
        found = first == 0.5 ? g.ChooseRoot({0.5}) : g.ChooseRoot({first, 1 - first});
    } else {
        found = g.Search("025", 0, 1, 0.000001);
    }
    return found && g.SetA1(g.A1FromTerm()) && g.Put(3, g.Power(data[2] - 1)) && g.Put(4, g.PartialSum());
}

bool Solve125(Run& g) {
    Data& data = g.data;
    return g.SetA1((1 - data[1]) * data[5]) && g.Put(0, g.TermFromA1()) && g.Put(3, g.Power(data[2] - 1)) &&
           g.Put(4, g.PartialSum());
}

bool Solve135(Run& g) {
    Data& data = g.data;
    return g.SetA1((1 - data[1]) * data[5]) && g.Put(0, g.TermFromA1()) &&
           g.Put(2, g.Div(g.Ln(g.Div(data[3], g.a1)), g.Ln(data[1])) + 1) && g.WholeN() && g.Put(4, g.PartialSum());
}

bool Solve145(Run& g) {
    Data& data = g.data;
    return g.SetA1((1 - data[1]) * data[5]) && g.Put(0, g.TermFromA1()) &&
           g.Put(2, g.Div(g.Ln(1 - g.Div(data[4], data[5])), g.Ln(data[1]))) && g.WholeN() &&
           g.Put(3, g.Power(data[2] - 1));
}

bool Solve235(Run& g) {
    Data& data = g.data;
    return g.Search("235", 0, 1, 0.00000001) && g.SetA1((1 - data[1]) * data[5]) && g.Put(0, g.TermFromA1()) &&
           g.Put(4, g.PartialSum());
}

bool Solve245(Run& g) {
    Data& data = g.data;
    return g.Put(1, g.Exp(g.Div(g.Ln(1 - g.Div(data[4], data[5])), data[2]))) && g.SetA1((1 - data[1]) * data[5]) &&
           g.Put(0, g.TermFromA1()) && g.Put(3, g.Power(data[2] - 1));
}

bool Solve345(Run& g) {
    Data& data = g.data;
    if (!g.Put(1, g.Div(data[5] - data[4], data[5] - data[4] + data[3]))) return false;
    if (data[1] >= 1) return g.Refuse({"result r>1 (" + NumText(data[1], 3), kNotFeasible}, Stop::RatioAboveOne, 1, data[1]);
    return g.SetA1((1 - data[1]) * data[5]) && g.Put(0, g.TermFromA1()) &&
           g.Put(2, g.Div(g.Ln(std::fabs(g.Div(data[3], g.a1))), g.Ln(std::fabs(data[1]))) + 1) && g.WholeN();
}

// ---- The case table: key -> rule, names and values of the exercise. ----

// What follows the fixed part of a name: the subscript as typed in Id1g (kText), k as a whole
// number (kStr), or n as typed in Idg(2) (nText).
enum class Sub { None, KText, KStr, NText };
struct Name {
    std::string_view prefix;
    Sub sub = Sub::None;
};
// Which Data entry a value shows, with how many decimals; kInfiniteSum: the S of the output step.
struct Value {
    int index;
    int decimals = 3;
};
constexpr int kInfiniteSum = -1;

struct CaseRow {
    std::string_view key;
    bool (*solve)(Run&);  // nullptr: the key is refused with `refusal`
    const Message* refusal;
    std::array<Name, 6> names;
    std::array<Value, 6> values;
};

constexpr Name kAk{"a", Sub::KText}, kAkStr{"a", Sub::KStr}, kAn{"a", Sub::NText}, kSn{"S", Sub::NText};
constexpr Name kR{"r"}, kN{"n"}, kAnPlain{"an"}, kSnPlain{"Sn"}, kS{"S"};
constexpr Value v0{0}, v1{1}, v2{2}, v3{3}, v4{4}, v5{5}, vS{kInfiniteSum};

const std::array<CaseRow, 20> kCases{{
    {"012", Solve012, nullptr, {kAk, kR, kN, kAn, kSn, kS}, {v0, v1, v2, v3, v4, vS}},
    {"013", Solve013, nullptr, {kAkStr, kR, kAnPlain, kN, kSnPlain, kS}, {v0, v1, v3, v2, v4, vS}},
    {"014", Solve014, nullptr, {kAkStr, kR, kSnPlain, kN, kAnPlain, kS}, {v0, v1, v4, v2, v3, vS}},
    {"023", Solve023, nullptr, {kAk, kN, kAn, kR, kSn, kS}, {v0, v2, v3, v1, v4, vS}},
    {"024", Solve024, nullptr, {kAk, kN, kSn, kR, kAn, kS}, {v0, v2, v4, v1, v3, vS}},
    {"034", Solve034, nullptr, {kAk, kAnPlain, kSnPlain, kR, kN, kS}, {v0, v3, v4, v1, v2, vS}},
    {"123", Solve123, nullptr, {kR, kN, kAn, kAk, kSn, kS}, {v1, v2, v3, v0, v4, vS}},
    {"124", Solve124, nullptr, {kR, kN, kSn, kAk, kAn, kS}, {v1, v2, v4, v0, v3, vS}},
    {"134", Solve134, nullptr, {kR, kAnPlain, kSnPlain, kN, kAkStr, kS}, {v1, v3, v4, v2, v0, vS}},
    {"234", Solve234, nullptr, {kN, kAn, kSn, kAk, kR, kS}, {v2, v3, v4, v0, v1, vS}},
    {"015", nullptr, &kMsgNotDetermined, {}, {v0, v0, v0, v0, v0, v0}},
    {"025", Solve025, nullptr, {kAk, kN, kS, kR, kAn, kSn}, {v0, v2, v5, v1, v3, v4}},
    {"035", nullptr, &kMsgNoRule035, {}, {v0, v0, v0, v0, v0, v0}},
    {"045", nullptr, &kMsgNoRule045, {}, {v0, v0, v0, v0, v0, v0}},
    {"125", Solve125, nullptr, {kR, kN, kS, kAk, kAn, kSn}, {v1, v2, v5, v0, v3, v4}},
    {"135", Solve135, nullptr, {kR, kAnPlain, kS, kAk, kN, kSnPlain}, {v1, v3, v5, v0, v2, v4}},
    {"145", Solve145, nullptr, {kR, kSnPlain, kS, kAk, kN, kAnPlain}, {v1, v4, v5, v0, v2, v3}},
    {"235", Solve235, nullptr, {kN, kAn, kS, kAk, kR, kSn}, {v2, v3, v5, v0, {1, 5}, {4, 5}}},
    {"245", Solve245, nullptr, {kN, kSn, kS, kAk, kR, kAn}, {v2, v4, v5, v0, {1, 5}, {3, 5}}},
    {"345", Solve345, nullptr, {kAnPlain, kSnPlain, kS, kAk, kR, kN}, {v3, v4, v5, v0, v1, v2}},
}};

const CaseRow* FindCase(std::string_view key) {
    for (const CaseRow& row : kCases)
        if (row.key == key) return &row;
    return nullptr;
}

// The subscript back to "1" when it holds no 16-bit whole number.
void ResetSubscript(std::string& id1g, Outcome& out) {
    FieldWrite reset{Field::GeometricSubscript, std::string(1, '1')};
    id1g = reset.text;
    out.writes.push_back(std::move(reset));
}

// The shared core: the rule of the key, then the fields, the terms list and the exercise.
void SolveGeometricCase(const std::string& key, const std::string& mask, const FieldTexts& fields, std::string& id1g,
                        bool sumRowShown, Data& data, MessageSink& sink, const Chooser& choose, Outcome& out) {
    std::int16_t k = 1;
    if (!ReadInteger(id1g, k)) ResetSubscript(id1g, out);  // k stays 1
    const std::string kText = id1g;
    const std::string kStr = std::to_string(k);
    const std::string nText = fields.get(Field::GeometricCount);

    out.trace.key = key;
    out.trace.k = k;
    const CaseRow* row = FindCase(key);
    if (!row) return;  // the scans make only keys of the table
    if (!row->solve) {
        out.trace.stop = row->refusal == &kMsgNotDetermined ? Stop::NotDetermined : Stop::NoRule;
        sink.show(*row->refusal);
        return;
    }
    Run g(data, k, sumRowShown, sink, choose, out.trace);
    // k - 1 and n - 1 are 16-bit counts (exponents, the terms loop): refuse what does not fit.
    if (k == std::numeric_limits<std::int16_t>::min() || (key.find('2') != std::string::npos && !TermsFit(data[2]))) {
        g.Refuse(kMsgTooManyTerms, Stop::TooManyTerms, 2, data[2]);
        return;
    }
    if (!row->solve(g)) return;

    // Output step. Everything is computed and checked before the first write.
    const double r = data[1];
    const bool decreasing = std::fabs(r) < 1;
    const bool hasSum = key.find('5') != std::string::npos;
    std::optional<std::string> sumText;
    if (!hasSum) {  // InfiniteSum(a1, r)
        double s = 0;
        if (decreasing) {
            s = g.Div(g.a1, 1 - r);
            out.trace.computed.push_back({5, s});
            if (!g.Check(s)) return;
            sumText = NumText(s, 3);
        }
        data[5] = s;
    }

    std::vector<FieldWrite> fieldWrites;
    for (int i = 0; i < 5; ++i) {
        if (mask[static_cast<std::size_t>(i)] != '0') continue;
        if (!g.Check(data[static_cast<std::size_t>(i)])) return;
        fieldWrites.push_back({GeometricField(i), NumText(data[static_cast<std::size_t>(i)], 8)});
    }

    // Given and computed n have been checked already; this guards the loop itself.
    if (!TermsFit(data[2])) {
        g.Refuse(kMsgTooManyTerms, Stop::TooManyTerms, 2, data[2]);
        return;
    }
    const int m = *RoundToInt16(data[2] - 1);
    std::string terms(1, ' ');
    terms += NumText(g.a1, 3) + ", ";
    for (int j = 1; j <= m; ++j) {
        const double term = g.a1 * g.Pow(r, j);
        if (!g.Check(term)) return;
        terms += NumText(term, 3) + ", ";
    }
    terms += "...";

    std::array<std::string, 6> names, values;
    for (std::size_t i = 0; i < 6; ++i) {
        const Name& name = row->names[i];
        names[i] = std::string(name.prefix);
        switch (name.sub) {
            case Sub::KText: names[i] += kText; break;
            case Sub::KStr: names[i] += kStr; break;
            case Sub::NText: names[i] += nText; break;
            case Sub::None: break;
        }
        const Value& value = row->values[i];
        values[i] = value.index == kInfiniteSum ? NumText(data[5], 3)
                                                : NumText(data[static_cast<std::size_t>(value.index)], value.decimals);
    }

    std::string statement = "In a geometric progression: ";
    if (decreasing && key.find('1') == std::string::npos) statement += " (r<1) ";
    for (std::size_t i = 0; i < 3; ++i) {
        if (names[i] == "n") continue;
        statement += "  " + names[i] + " = " + values[i];
        if (i < 2 && names[i + 1] != "n") statement += ",";
    }
    statement += std::string(NL) + "Calculate: " + names[3];
    if (decreasing)
        statement += ", " + names[4] + " and " + names[5];
    else
        statement += " and " + names[4];

    std::string answer = names[3] + " = " + values[3] + ", " + names[4] + " = " + values[4];
    if (decreasing) answer += ", " + names[5] + " = " + values[5];
    answer += std::string(NL) + "Progression: " + terms;

    if (!hasSum) {
        out.sumRow = decreasing;
        if (sumText) out.writes.push_back({Field::GeometricInfiniteSum, *sumText});
    }
    for (FieldWrite& w : fieldWrites) out.writes.push_back(std::move(w));
    out.writes.push_back({Field::GeometricTerms, terms});
    out.listShown = true;
    out.statement = std::move(statement);
    out.answer = std::move(answer);
    out.saveEnabled = true;
}

// The sum row (OkS, Enter in Idg(5)): S and the first two of the five fields that are filled; a
// filled field that is not a number ends the run without a message.
void SolveWithSum(const FieldTexts& fields, std::string& id1g, bool sumRowShown, Data& data, MessageSink& sink,
                  const Chooser& choose, Outcome& out) {
    const std::string kept = std::isfinite(data[5]) ? NumText(data[5], 3) : std::string();
    double s = 0;
    if (!ReadNumber(fields.get(Field::GeometricInfiniteSum), s, sink)) {
        out.trace.stop = Stop::Unreadable;
        out.trace.field = 5;
        out.writes.push_back({Field::GeometricInfiniteSum, kept});
        return;
    }
    data[5] = s;
    const ScanRules rules{2, ScanRules::Later::NotRead, true, ReadNumber};
    GivenFields given = ScanGiven(fields, kQuantities, rules, sink, [&](int i, Seen seen, double value) {
        if (seen == Seen::Given) data[static_cast<std::size_t>(i)] = value;
        if (seen == Seen::Unreadable) {
            data[static_cast<std::size_t>(i)] = 0;
            out.trace.field = i;
        }
        return true;
    });
    if (given.ended) {
        out.trace.key = given.key + '5';
        out.trace.stop = Stop::Unreadable;
        return;
    }
    if (given.key.size() < 2) {
        out.trace.key = given.key + '5';
        out.trace.stop = Stop::TooFewData;
        sink.show(kMsgNeedThreeSumRow);
        return;
    }
    given.key += '5';
    SolveGeometricCase(given.key, given.mask, fields, id1g, sumRowShown, data, sink, choose, out);
}

// The Ok of the case: the first three of the five fields that give numbers; a fourth filled
// field is still read.
void ScanForOk(const FieldTexts& fields, std::string& id1g, bool sumRowShown, Data& data, MessageSink& sink,
               const Chooser& choose, Outcome& out) {
    data[5] = 0;
    std::int16_t k = 1;
    if (!ReadInteger(id1g, k)) ResetSubscript(id1g, out);
    const ScanRules rules{3, ScanRules::Later::Read, false, ReadNumber};
    const GivenFields given = ScanGiven(fields, kQuantities, rules, sink, [&](int i, Seen seen, double value) {
        if (seen != Seen::Given) return true;
        data[static_cast<std::size_t>(i)] = value;
        out.trace.key += static_cast<char>('0' + i);
        if (i == 1 && value == 1) {
            out.trace.stop = Stop::RatioIsOne;
            out.trace.field = i;
            out.trace.value = value;
            sink.show(kMsgRatioIsOne);
            return false;
        }
        if (i == 2 && value < 2) {
            out.trace.stop = Stop::CountBelowTwo;
            out.trace.field = i;
            out.trace.value = value;
            sink.show(kMsgNBelowTwo);
            return false;
        }
        return true;
    });
    if (given.ended) return;
    if (given.key.size() < 3) {
        out.trace.stop = Stop::TooFewData;
        sink.show(kMsgThreeData);
        return;
    }
    SolveGeometricCase(given.key, given.mask, fields, id1g, sumRowShown, data, sink, choose, out);
}

}  // namespace

std::optional<std::string> GeometricSearchFormula(std::string_view key, std::int16_t k, const Data& data) {
    const auto C = [](double v) { return NumText(v, 3); };
    const auto G = [](double v) { return GeneralText(v); };
    const auto I = [](int v) { return std::to_string(v); };
    const double ak = data[0], n = data[2], an = data[3], sn = data[4], s = data[5];
    const auto finite = [](std::initializer_list<double> values) {
        for (double v : values)
            if (!std::isfinite(v)) return false;
        return true;
    };
    if (key == "024") {
        if (!finite({ak, n, sn})) return std::nullopt;
        return C(ak) + "*(x^" + G(n) + "-1)-" + C(sn) + "*(x-1)*x^" + I(k - 1);
    }
    if (key == "234") {
        if (!finite({an, n, sn})) return std::nullopt;
        return C(an) + "*(x^" + G(n) + "-1)-" + C(sn) + "*(x-1)*x^" + G(n - 1);
    }
    if (key == "034") {
        if (!finite({ak, sn - an, sn})) return std::nullopt;
        return C(sn - an) + "*x^" + I(k) + "-" + C(sn) + "*x^" + I(k - 1) + "+" + C(ak);
    }
    if (key == "025") {
        if (!finite({ak, s})) return std::nullopt;
        return C(s) + "*x^" + I(k - 1) + "*(1-x)-" + C(ak);
    }
    if (key == "235") {
        if (an == 0 || !finite({s / an, n})) return std::nullopt;
        return C(s / an) + "*x^" + G(n - 1) + "*(x-1)+1";
    }
    return std::nullopt;
}

Outcome SolveGeometric(const SolveRequest& r) {
    Outcome out;
    std::string id1g = r.fields.get(Field::GeometricSubscript);
    if (r.entry == GeometricEntry::Ok)
        ScanForOk(r.fields, id1g, r.sumRowShown, r.data, r.sink, r.choose, out);
    else
        SolveWithSum(r.fields, id1g, r.sumRowShown, r.data, r.sink, r.choose, out);
    out.trace.values = r.data;
    return out;
}

}  // namespace kalvero::cases
