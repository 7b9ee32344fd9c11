// A case solved again from its input texts, reduced to the plain numbers a schedule starts
// from. The only unit of this module that talks to the calculators: input texts -> solver -> numbers.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "cases/fields.h"
#include "seam/seam.h"

namespace kalvero::schedules {

// What the user typed into a case, as `kalvero-cli solve CASE TEXT...` takes it: the texts of
// the case's input fields in the case table's order. Missing trailing texts count as empty.
struct CaseInputs {
    int caseIndex = 0;
    std::vector<std::string> texts;
    std::string symbol = "€";  // the monetary symbol, only for display
    // Case 2 only: solved from the sum row, whether the row was shown when the run started (it
    // decides where a ratio is searched), and which of several ratios the user chose (0: none).
    bool sumRowEntry = false;
    bool sumRowShown = false;
    int choice = 0;
};

// A progression as the case produced it: a1, the difference or the ratio, and the number of
// terms (n as given or computed; for the interpolations the k inserted means plus both ends).
struct Progression {
    bool geometric = false;
    double first = 0;
    double step = 0;
    double count = 0;
};

// The four quantities of an interest or annuity case, by field position: c r t C (cases 4, 5),
// C r t a (case 6), D r t a (case 7); r in percent, t in years.
using MoneyQuantities = std::array<double, 4>;

struct SolvedCase {
    int caseIndex = 0;
    bool solved = false;            // the calculator finished with a result
    std::vector<Message> messages;  // what the calculator showed, in order
    Progression progression;        // cases 0 to 3
    MoneyQuantities money{};        // cases 4 to 7
};

// Runs the case's calculator on the input texts, as its Ok button does, and keeps the numbers.
// A case index outside 0..7 gives an unsolved case without messages.
SolvedCase SolveCase(const CaseInputs& inputs);

// How many input texts the case takes (0 outside 0..7).
std::size_t InputCount(int caseIndex);
// The fields those texts are read from, in order (the case table's inputs): how the window
// collects a case's texts when its Ok runs.
std::span<const cases::Field> InputFields(int caseIndex);

}  // namespace kalvero::schedules
