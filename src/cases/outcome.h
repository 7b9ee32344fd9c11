// What one run of a calculator did, as values: the texts it wrote, in order, the record texts
// and whether it enabled the case's Save button. The window applies it; it computes nothing.
// Message boxes are shown through the sink while the run goes on.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fields.h"
#include "seam/seam.h"

namespace kalvero::cases {

// The quantities of the case being solved, shared by the solvers (six reals, 0..5).
using Data = std::array<double, 6>;

struct FieldWrite {
    Field field;
    std::string text;
    bool operator==(const FieldWrite&) const = default;
};

// Why a run ended without a result; the plain-language reason is made from it.
enum class Stop : std::uint8_t {
    None,               // solved, or nothing ran
    TooFewData,         // fewer given fields than the case needs
    ZeroDifference,     // d given as 0 (case 0)
    CountBelowTwo,      // n given below 2 (cases 0 and 2)
    RatioIsOne,         // r given as 1 (case 2)
    NotPositive,        // a datum that is 0 or negative (cases 4 to 7)
    NotWhole,           // a computed n is not whole (cases 0 and 2)
    NoRealRoot,         // the quadratic for n has no real root (case 0, key "034"; no message)
    NotCalculable,      // a formula cannot be worked out with these numbers
    TooManyTerms,       // n, k or the means beyond what the counters hold
    NotDetermined,      // case 2, key "015"
    NoRule,             // case 2, keys "035" and "045"
    RatioAboveOne,      // case 2, key "345"
    NoSolutions,        // the search for r found no root (cases 2, 6, 7)
    ChoiceCancelled,    // several ratios and none chosen (case 2; no message)
    Unreadable,         // a field needed gives no number (cases 1 and 3; the sum row, no message)
    CapitalMustGrow,    // key "023" of the interest panels with c >= C
    OddAcrossZero,      // case 3: ends of opposite signs with k odd
};

// A quantity the run computed, in the order computed. quantity: the index into Data (the field
// index of cases 0 and 2, the position of cases 4 to 7; cases 1 and 3 use 3 for d or r), or
// kFirstTerm for a1 of the progressions.
struct Computed {
    int quantity;
    double value;
    bool operator==(const Computed&) const = default;
};
inline constexpr int kFirstTerm = 6;

// A root search for r: the equation written in x, the interval, the roots found in ascending
// order and which one the run used (-1 for none).
struct RootSearch {
    std::string equation;
    double lower = 0, upper = 0, tolerance = 0;
    std::vector<double> roots;
    int chosen = -1;
};

// What a run worked out, for its worked solution and the reason of a refusal: the key of the
// given fields, the quantities as the run left them, what it computed and any search. Filled by
// each calculator as it goes; nothing in the run reads it.
struct Trace {
    std::string key;             // given field indices, ascending (those given so far on a stop)
    std::array<double, 6> values{};  // the quantities: given and computed (cases 1, 3: k, a, b, d or r)
    int k = 1;                   // the subscript k of cases 0 and 2
    std::string branch;          // which rule of a key ran where a key has several ("k1", "k2", "second")
    std::vector<Computed> computed;
    std::optional<RootSearch> search;
    Stop stop = Stop::None;
    int field = -1;              // the quantity a stop is about (its index), -1 for none
    double value = 0;            // the number a stop is about (n not whole, r above 1, ...)
};

// Records on trace why a run stopped: the stop, the quantity it is about (its index, -1 for
// none) and that quantity's number, beside the quantities known so far.
inline void RecordStop(Trace& trace, Stop why, std::span<const double> known, int field = -1, double value = 0) {
    trace.stop = why;
    trace.field = field;
    trace.value = value;
    std::copy(known.begin(), known.end(), trace.values.begin());
    if (field >= 0) trace.values[static_cast<std::size_t>(field)] = value;
}

struct Outcome {
    // Every field text the run wrote, in the order written; each write runs the field's change
    // handling in the window. Also holds the terms list when it was set.
    std::vector<FieldWrite> writes;
    bool listShown = false;                // the terms list was made visible
    std::optional<bool> sumRow;            // geometric case: ShowSumRow's last argument
    std::optional<std::string> statement;  // the record's Statement, when the run wrote it
    std::optional<std::string> answer;     // the record's Answer, when the run wrote it
    bool saveEnabled = false;              // the run ended by enabling the case's Save button
    Trace trace;                           // what the run worked out, for its worked solution

    // The last text written to a field in this run, if any.
    std::optional<std::string> written(Field field) const {
        std::optional<std::string> last;
        for (const FieldWrite& w : writes)
            if (w.field == field) last = w.text;
        return last;
    }
};

// An interpolation refused: its message shown, and in the trace the stop, the quantity it is
// about (0 k, 1 a, 2 b; -1 for none) with its number as read, and the numbers read so far.
inline Outcome RefusedInterpolation(MessageSink& sink, const Message& message, Stop why, int field, Trace trace) {
    sink.show(message);
    Outcome out;
    out.trace = std::move(trace);
    out.trace.stop = why;
    out.trace.field = field;
    if (field >= 0) out.trace.value = out.trace.values[static_cast<std::size_t>(field)];
    return out;
}

// The option chooser (Tria): options separated by ";"; returns the 1-based choice, 0 for none.
using Chooser = std::function<int(const std::string& caption, const std::string& options)>;

// Messages several calculators show: too few fields give a number (Ok of cases 0, 2, 4 to 7),
// an interpolation that cannot be made (cases 1 and 3), a root search without a root (2, 6, 7).
inline const Message kMsgThreeData{"3 data are needed", "Not enough data", Icon::Exclamation};
inline const Message kMsgCannotInterpolate{"Not enough data", "Isn't calculable", Icon::Exclamation};
inline const Message kMsgNoSolutions{"No solutions", "Not feasible "};

// Our own refusals, where the calculators' formulas cannot be evaluated or counts do not fit.
inline const Message kMsgNotCalculable{
    "These data lead to an operation that cannot be done: a division by zero, the logarithm or "
    "square root of a number out of range, or a result too large.",
    "Isn't calculable", Icon::Exclamation};
inline const Message kMsgTooManyTerms{"Too many terms: n and k must stay within 32767.", "Isn't calculable",
                                      Icon::Exclamation};

}  // namespace kalvero::cases
