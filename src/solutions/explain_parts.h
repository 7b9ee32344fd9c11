// Inside the solutions module: what Explain knows of a run (the quantities, the key, the
// subscript) and the pieces it is made of: formulas, steps, reasons, hints.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cases/outcome.h"
#include "solution.h"

namespace kalvero::solutions {

// The run as Explain reads it. v holds the quantities by their trace index, with a1 at
// cases::kFirstTerm; known[i] says whether v[i] was given or computed.
struct Run {
    int c = 0;
    const cases::Outcome* outcome = nullptr;
    std::array<double, 7> v{};
    std::array<bool, 7> known{};
    int k = 1;
    std::string key;
    std::string branch;
    std::string symbol;
    int language = 0;

    const cases::Trace& trace() const { return outcome->trace; }
    bool given(int q) const { return key.find(static_cast<char>('0' + q)) != std::string::npos; }
};

Run MakeRun(int c, const cases::Outcome& outcome, std::string_view symbol, int language);

// A number as it goes into a formula: NumText with six decimals, in parentheses when negative.
std::string In(double v);
// A number as text of its own: NumText with six decimals.
std::string Plain(double v);
// An amount with its symbol: two decimals and the symbol ("1150 €").
std::string Amount(const Run& run, double v);

// The symbol of quantity q in this run: "a1", "a10", "d", "S10", "C", "r"...
std::string QuantityName(const Run& run, int q);

// The formula of quantity q under the run's key: its generic text ("an = ak + (n - k)·d") and
// the same with the numbers put in ("a10 = 2 + (10 - 1)·3"). nullopt when the case has none.
struct Formula {
    std::string generic;
    std::string substituted;
};
std::optional<Formula> FormulaOf(const Run& run, int q);

// The text the field of quantity q shows (and the monetary symbol where it has one).
std::string ResultText(const Run& run, int q);

std::vector<Step> BuildSteps(const Run& run);
std::string Reason(const Run& run);
Hints MakeHints(const Run& run);

// Words of the texts in the run's language: the table of a text id.
std::string Word(int language, std::string_view id);
// "{0} and {1}" filled with args in order.
std::string Fill(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace kalvero::solutions
