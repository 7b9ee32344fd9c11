// The worked solution of a case's last run: the steps from the data to each computed quantity,
// the plain-language reason when the run was refused, and how to check the result on a
// spreadsheet, a financial calculator or a graphing calculator's sequence mode.
// Flow: calculator -> Outcome (its Trace) -> Explain -> the Solutions view, the exercise file, the CLI.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cases/outcome.h"

namespace kalvero::solutions {

// One computed quantity: its symbol ("C", "a8"), the formula, the same formula with the numbers
// put in, and the result as its field shows it (with the monetary symbol where it has one).
struct Step {
    std::string quantity;
    std::string formula;
    std::string substituted;
    std::string result;
    bool operator==(const Step&) const = default;
};

// A financial calculator's time-value entries, signed as such calculators take them: money
// received positive, money paid negative.
struct TimeValue {
    double n = 0;
    double ratePercent = 0;
    double pv = 0;
    double pmt = 0;
    double fv = 0;
    bool paymentsAtBeginning = false;
    bool operator==(const TimeValue&) const = default;
};

struct Hints {
    // Cases 4 to 7: one spreadsheet formula, starting with "=", whose value is the computed
    // field's value in its unit; empty for cases 0 to 3.
    std::string spreadsheet;
    // Cases 4 to 7: the time-value entries.
    std::optional<TimeValue> calculator;
    // Cases 0 to 3: the sequence (and sum) as a graphing calculator's sequence mode takes it.
    std::string sequence;
};

struct Solution {
    std::vector<Step> steps;      // in the order computed; empty unless the case was solved
    std::string reason;           // why the run was refused; empty when it was solved
    std::optional<Hints> hints;   // only for a solved case
};

// Languages of the reasons and headings: 0 English, 1 Catalan, 2 Spanish (anything else English).
// symbol: the monetary symbol the run wrote after amounts ("€").
Solution Explain(int c, const cases::Outcome& outcome, std::string_view symbol, int language = 0);

// The solution as text lines for the Solutions view and the exercise files: a heading and three
// lines per step (formula, numbers, result), the reason, the hints.
std::vector<std::string> SolutionLines(const Solution& solution, int language = 0);
// Only the steps and the hints, for an exercise file under its answer; empty when unsolved.
std::vector<std::string> WorkedLines(const Solution& solution, int language = 0);

}  // namespace kalvero::solutions
