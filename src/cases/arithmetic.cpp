#include "arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise.h"
#include "numeric/conversions.h"
#include "numeric/number.h"
#include "solving.h"

namespace kalvero::cases {
namespace {

// Field indices of the panel: Id(0)..Id(4).
constexpr int kAk = 0, kD = 1, kN = 2, kAn = 3, kSn = 4;
constexpr int kQuantityCount = 5;

// The quantities one run works on, by field index, with the subscript k and the first term.
struct Work {
    std::array<double, kQuantityCount> v{};
    double k = 1;
    double a1 = 0;
    CheckedMath math;
    std::string branch;  // which root or rule gave n, for the worked solution
};

// How a name of the statement is made: a fixed word, or "a"/"S" joined to a subscript text.
enum class Name { D, N, An, Sn, AkText, AkStr, AnText, SnText };

// One way of solving: which fields are given (the key), how n is found when it is not given,
// how the rest follows, and the names and values of the statement, given ones first.
struct KeyCase {
    std::string_view key;
    // How n is found when it is not a datum (nullptr when it is): false when the quadratic has
    // no real root, which ends the run without a word; a failure is left in w.math.
    bool (*findN)(Work&);
    void (*rest)(Work&);
    std::array<Name, kQuantityCount> names;
    std::array<int, kQuantityCount> values;  // field index of each entry of the values list
    std::array<int, 3> computed;             // what it computes, in order (kFirstTerm for a1)
};

double Sum(const Work& w) { return (w.a1 + w.v[kAn]) * w.v[kN] / 2; }

const std::array<KeyCase, 10> kKeyCases{{
    {"012",
     nullptr,
     [](Work& w) {
         w.v[kAn] = w.v[kAk] + (w.v[kN] - w.k) * w.v[kD];
         w.a1 = w.v[kAk] - (w.k - 1) * w.v[kD];
         w.v[kSn] = Sum(w);
     },
     {Name::AkText, Name::D, Name::N, Name::AnText, Name::SnText},
     {kAk, kD, kN, kAn, kSn},
     {kAn, kFirstTerm, kSn}},
    {"013",
     [](Work& w) {
         w.v[kN] = (w.v[kAn] - w.v[kAk]) / w.v[kD] + w.k;
         return true;
     },
     [](Work& w) {
         w.a1 = w.v[kAn] - (w.v[kN] - 1) * w.v[kD];
         w.v[kSn] = Sum(w);
     },
     {Name::AkStr, Name::D, Name::An, Name::N, Name::Sn},
     {kAk, kD, kAn, kN, kSn},
     {kN, kFirstTerm, kSn}},
    {"014",
     [](Work& w) {
         double b = (1 - 2 * w.k) * w.v[kD] + 2 * w.v[kAk];
         double disc = b * b + 8 * w.v[kD] * w.v[kSn];
         if (disc < 0) return w.math.fail(), true;
         w.v[kN] = (-b + std::sqrt(disc)) / 2 / w.v[kD];
         return true;
     },
     [](Work& w) {
         w.a1 = w.v[kAk] - (w.k - 1) * w.v[kD];
         w.v[kAn] = (w.v[kN] - 1) * w.v[kD] + w.a1;
     },
     {Name::AkStr, Name::D, Name::Sn, Name::N, Name::An},
     {kAk, kD, kSn, kN, kAn},
     {kN, kFirstTerm, kAn}},
    {"023",
     nullptr,
     [](Work& w) {
         w.v[kD] = (w.v[kAn] - w.v[kAk]) / (w.v[kN] - w.k);
         w.a1 = w.v[kAk] - (w.k - 1) * w.v[kD];
         w.v[kSn] = Sum(w);
     },
     {Name::AkText, Name::N, Name::AnText, Name::D, Name::SnText},
     {kAk, kN, kAn, kD, kSn},
     {kD, kFirstTerm, kSn}},
    {"024",
     nullptr,
     [](Work& w) {
         w.v[kD] = 2 * (w.v[kSn] / w.v[kN] - w.v[kAk]) / (w.v[kN] + 1 - 2 * w.k);
         w.a1 = w.v[kAk] - (w.k - 1) * w.v[kD];
         w.v[kAn] = 2 * w.v[kSn] / w.v[kN] - w.a1;
     },
     {Name::AkText, Name::N, Name::Sn, Name::D, Name::AnText},
     {kAk, kN, kSn, kD, kAn},
     {kD, kFirstTerm, kAn}},
    {"034",
     [](Work& w) {
         if (w.k == 1) {
             w.branch = "k1";
             w.v[kN] = 2 * w.v[kSn] / (w.v[kAn] + w.v[kAk]);
             return true;
         }
         double a = w.v[kAn] + w.v[kAk];
         double b = (1 - 2 * w.k) * w.v[kAn] - 2 * w.v[kSn] - w.v[kAk];
         double c = 2 * w.k * w.v[kSn];
         double disc = b * b - 4 * a * c;
         if (disc < 0) return false;
         w.v[kN] = (-b + std::sqrt(disc)) / 2 / a;
         w.branch = "quadratic";
         return true;
     },
     [](Work& w) {
         w.v[kD] = (w.v[kAn] - w.v[kAk]) / (w.v[kN] - w.k);
         w.a1 = w.v[kAn] - (w.v[kN] - 1) * w.v[kD];
     },
     {Name::AkText, Name::An, Name::Sn, Name::D, Name::N},
     {kAk, kAn, kSn, kD, kN},
     {kN, kD, kFirstTerm}},
    {"123",
     nullptr,
     [](Work& w) {
         w.a1 = w.v[kAn] - (w.v[kN] - 1) * w.v[kD];
         w.v[kAk] = (w.k - 1) * w.v[kD] + w.a1;
         w.v[kSn] = Sum(w);
     },
     {Name::D, Name::N, Name::AnText, Name::AkText, Name::SnText},
     {kD, kN, kAn, kAk, kSn},
     {kFirstTerm, kAk, kSn}},
    {"124",
     nullptr,
     [](Work& w) {
         w.a1 = w.v[kSn] / w.v[kN] - (w.v[kN] - 1) * w.v[kD] / 2;
         w.v[kAk] = (w.k - 1) * w.v[kD] + w.a1;
         w.v[kAn] = (w.v[kN] - 1) * w.v[kD] + w.a1;
     },
     {Name::D, Name::N, Name::SnText, Name::AkStr, Name::AnText},
     {kD, kN, kSn, kAk, kAn},
     {kFirstTerm, kAk, kAn}},
    {"134",
     [](Work& w) {
         double b = 2 * w.v[kAn] + w.v[kD];
         double disc = b * b - 8 * w.v[kD] * w.v[kSn];
         if (disc < 0) return w.math.fail(), true;
         double r = std::sqrt(disc);
         double n = (b - r) / 2 / w.v[kD];
         w.branch = "first";
         if (!(n > 0) || !IsWhole(n)) {
             n = (r + b) / 2 / w.v[kD];
             w.branch = "second";
         }
         w.v[kN] = n;
         return true;
     },
     [](Work& w) {
         w.a1 = w.v[kAn] - (w.v[kN] - 1) * w.v[kD];
         w.v[kAk] = (w.k - 1) * w.v[kD] + w.a1;
     },
     {Name::D, Name::An, Name::Sn, Name::N, Name::AkStr},
     {kD, kAn, kSn, kN, kAk},
     {kN, kFirstTerm, kAk}},
    {"234",
     nullptr,
     [](Work& w) {
         w.a1 = 2 * w.v[kSn] / w.v[kN] - w.v[kAn];
         w.v[kD] = (w.v[kAn] - w.a1) / (w.v[kN] - 1);
         w.v[kAk] = (w.k - 1) * w.v[kD] + w.a1;
     },
     {Name::N, Name::AnText, Name::SnText, Name::AkText, Name::D},
     {kN, kAn, kSn, kAk, kD},
     {kFirstTerm, kD, kAk}},
}};

struct Subscripts {
    std::string kText, kStr, nText;
};

std::string NameText(Name name, const Subscripts& s) {
    std::string text;
    switch (name) {
        case Name::D: text = "d"; break;
        case Name::N: text = "n"; break;
        case Name::An: text = "an"; break;
        case Name::Sn: text = "Sn"; break;
        case Name::AkText: text.append("a").append(s.kText); break;
        case Name::AkStr: text.append("a").append(s.kStr); break;
        case Name::AnText: text.append("a").append(s.nText); break;
        case Name::SnText: text.append("S").append(s.nText); break;
    }
    return text;
}

const Message kMsgDNotZero{"d should be <> 0", "incorrect value", Icon::None};
const Message kMsgNAboveOne{"n should be > 1", "incorrect value", Icon::None};

const std::array kQuantities{Field::ArithmeticTerm, Field::ArithmeticDifference, Field::ArithmeticCount,
                             Field::ArithmeticLast, Field::ArithmeticSum};

}  // namespace

Outcome SolveArithmetic(const SolveRequest& request) {
    const FieldTexts& fields = request.fields;
    Data& data = request.data;
    MessageSink& sink = request.sink;
    Outcome out;
    Trace& trace = out.trace;
    // The refusals say why in the trace: which stop, about which quantity and number.
    const auto stop = [&](Stop why, int field = -1, double value = 0) {
        RecordStop(trace, why, std::span(data).first(kQuantityCount), field, value);
    };

    // Subscript k of the first given term; a field that is no 16-bit whole number becomes 1.
    std::int16_t k = 1;
    Subscripts names;
    const bool kRead = ReadInteger(fields.get(Field::ArithmeticSubscript), k);
    names.kText = kRead ? fields.get(Field::ArithmeticSubscript) : std::string(1, '1');
    if (!kRead) out.writes.push_back({Field::ArithmeticSubscript, names.kText});
    names.kStr = std::to_string(k);
    names.nText = fields.get(Field::ArithmeticCount);
    trace.k = k;

    // The first three fields that give a number, in field order, are the data; a fourth filled
    // field is still read.
    const ScanRules rules{3, ScanRules::Later::Read, false, ReadValue};
    const GivenFields given = ScanGiven(fields, kQuantities, rules, sink, [&](int i, Seen seen, double value) {
        if (seen != Seen::Given) return true;
        trace.key += static_cast<char>('0' + i);
        if (i == kD && value == 0) {
            stop(Stop::ZeroDifference, i, value);
            sink.show(kMsgDNotZero);
            return false;
        }
        if (i == kN && value < 2) {
            stop(Stop::CountBelowTwo, i, value);
            sink.show(kMsgNAboveOne);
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

    // Three ascending digits out of five: always one of the ten rows.
    const KeyCase& row =
        *std::find_if(kKeyCases.begin(), kKeyCases.end(), [&](const KeyCase& c) { return c.key == key; });
    Work w;
    std::copy_n(data.begin(), kQuantityCount, w.v.begin());
    w.k = k;
    if (row.findN && !row.findN(w)) {  // no real root: the run ends without a word
        stop(Stop::NoRealRoot);
        return out;
    }
    trace.branch = w.branch;
    const double n = w.v[kN];
    if (row.findN) trace.computed.push_back({kN, n});
    if (w.math.failed() || !std::isfinite(n)) {
        stop(Stop::NotCalculable, kN, n);
        sink.show(kMsgNotCalculable);
        return out;
    }
    // The terms list counts with 16-bit numbers: n and n - 1 must fit.
    const std::optional<std::int16_t> m = RoundToInt16(n - 1);
    if (!RoundToInt16(n) || !m) {
        stop(Stop::TooManyTerms, kN, n);
        sink.show(kMsgTooManyTerms);
        return out;
    }
    if (row.findN && !IsWhole(n)) {
        stop(Stop::NotWhole, kN, n);
        sink.show({"n=" + DecimalText(n, 3) + NL + "n should be an integer", "Not feasible ", Icon::None});
        return out;
    }
    row.rest(w);
    for (int q : row.computed) {
        if (q == kN) continue;  // already told
        trace.computed.push_back({q, q == kFirstTerm ? w.a1 : w.v[static_cast<std::size_t>(q)]});
    }

    // Everything is computed and checked before the first field is written.
    const double d = w.v[kD];
    std::vector<double> terms{w.a1};
    for (int j = 1; j <= *m; ++j) terms.push_back(j * d + w.a1);
    w.math.check(w.a1);
    for (double x : w.v) w.math.check(x);
    for (double t : terms) w.math.check(t);
    if (w.math.failed()) {
        stop(Stop::NotCalculable);
        sink.show(kMsgNotCalculable);
        return out;
    }

    std::copy_n(w.v.begin(), kQuantityCount, data.begin());
    std::copy_n(w.v.begin(), kQuantityCount, trace.values.begin());
    for (int i = 0; i < kQuantityCount; ++i)
        if (mask[static_cast<std::size_t>(i)] == '0')
            out.writes.push_back({ArithmeticField(i), NumText(w.v[static_cast<std::size_t>(i)], 3)});

    std::string termsText = " ";
    for (double t : terms) termsText.append(NumText(t, 3)).append(", ");
    termsText += "...";
    out.writes.push_back({Field::ArithmeticTerms, termsText});
    out.listShown = true;

    std::array<std::string, kQuantityCount> nameTexts, valueTexts;
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
        nameTexts[i] = NameText(row.names[i], names);
        valueTexts[i] = NumText(w.v[static_cast<std::size_t>(row.values[i])], 3);
    }
    // n given shows only through the subscripts of the names, so two data are listed.
    const int listed = key.find('2') != std::string::npos ? 2 : 3;
    std::string statement = "In an arithmetic progression: ";
    int count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (nameTexts[i] == "n") continue;
        ++count;
        statement.append("  ").append(nameTexts[i]).append(" = ").append(valueTexts[i]);
        if (count < listed) statement += ",";
    }
    statement.append(NL).append("Calculate: ").append(nameTexts[3]).append(" and ").append(nameTexts[4]);
    out.statement = statement;
    out.answer = nameTexts[3] + " = " + valueTexts[3] + ", " + nameTexts[4] + " = " + valueTexts[4] + NL +
                 "Progression: " + termsText;
    out.saveEnabled = true;
    return out;
}

}  // namespace kalvero::cases
