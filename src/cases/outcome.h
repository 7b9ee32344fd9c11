// What one run of a calculator did, as values: the texts it wrote, in order, the record texts
// and whether it enabled the case's Save button. The window applies it; it computes nothing.
// Message boxes are shown through the sink while the run goes on.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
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

struct Outcome {
    // Every field text the run wrote, in the order written; each write runs the field's change
    // handling in the window. Also holds the terms list when it was set.
    std::vector<FieldWrite> writes;
    bool listShown = false;                // the terms list was made visible
    std::optional<bool> sumRow;            // geometric case: ShowSumRow's last argument
    std::optional<std::string> statement;  // the record's Statement, when the run wrote it
    std::optional<std::string> answer;     // the record's Answer, when the run wrote it
    bool saveEnabled = false;              // the run ended by enabling the case's Save button

    // The last text written to a field in this run, if any.
    std::optional<std::string> written(Field field) const {
        std::optional<std::string> last;
        for (const FieldWrite& w : writes)
            if (w.field == field) last = w.text;
        return last;
    }
};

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
