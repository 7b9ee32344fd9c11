// Everything the schedules know of the calculators' interface lives here: which field each input
// text goes to, how each solver is called and where it leaves its numbers.
#include "solved_case.h"

#include <cmath>
#include <cstdint>

#include "cases/arith_interpolation.h"
#include "cases/arithmetic.h"
#include "cases/fields.h"
#include "cases/geo_interpolation.h"
#include "cases/geometric.h"
#include "cases/interest.h"
#include "numeric/number.h"
#include "numeric/recording_desktop.h"

namespace kalvero::schedules {

using namespace kalvero::cases;

std::vector<std::string> InputFieldNames(int c) {
    switch (c) {
        case 0: return {"Id1a", "Id(0)", "Id(1)", "Id(2)", "Id(3)", "Id(4)"};
        case 1: return {"IdK", "IdA", "IdB"};
        case 2: return {"Id1g", "Idg(0)", "Idg(1)", "Idg(2)", "Idg(3)", "Idg(4)", "Idg(5)"};
        case 3: return {"IdKg", "IdAg", "IdBg"};
        case 4: case 5: case 6: case 7: {
            std::vector<std::string> names;
            for (int j = 0; j < 4; ++j) names.push_back(Indexed("IdI", 4 * (c - 4) + j));
            return names;
        }
        default: return {};
    }
}

namespace {

// Reads a field a second time for its value; the calculator has already shown its messages.
class Silent : public MessageSink {
public:
    Answer show(const Message&) override { return Answer::Ok; }
};

double Value(const std::string& text) {
    Silent silent;
    double v = 0;
    ReadValue(text, v, silent);
    return v;
}

// The subscript k of the term the user gave; the calculators take 1 when it is not a number.
double Subscript(const std::string& text) {
    std::int16_t k = 1;
    if (!ReadInteger(text, k)) k = 1;
    return k;
}

// The interpolations write only texts rounded for display; their progression follows from the
// inputs by the calculators' own formulas: the k means between a and b, with both ends.
Progression Interpolated(const FieldTexts& fields, bool geometric, const char* kField, const char* aField,
                         const char* bField) {
    std::int16_t k = 0;
    ReadInteger(fields.get(kField), k);
    const double a = Value(fields.get(aField));
    const double b = Value(fields.get(bField));
    Progression p{geometric, a, 0, k + 2.0};
    if (geometric) {
        const bool opposite = (a < 0 && b > 0) || (a > 0 && b < 0);
        p.step = std::exp(std::log(std::fabs(b) / std::fabs(a)) / (k + 1)) * (opposite ? -1.0 : 1.0);
    } else {
        p.step = (b - a) / (k + 1);
    }
    return p;
}

}  // namespace

std::size_t InputCount(int caseIndex) { return InputFieldNames(caseIndex).size(); }

SolvedCase SolveCase(const CaseInputs& inputs) {
    SolvedCase solved;
    solved.caseIndex = inputs.caseIndex;
    const std::vector<std::string> names = InputFieldNames(inputs.caseIndex);
    if (names.empty()) return solved;
    FieldTexts fields;
    for (std::size_t i = 0; i < names.size(); ++i)
        fields.set(names[i], i < inputs.texts.size() ? inputs.texts[i] : std::string());

    RecordingDesktop desktop;
    desktop.choices.push_back(inputs.choice);
    const Chooser chooser = [&](const std::string& caption, const std::string& options) {
        return desktop.choose(caption, options);
    };
    Data data{};
    Outcome outcome;
    const int c = inputs.caseIndex;
    switch (c) {
        case 0: outcome = SolveArithmetic(fields, data, desktop); break;
        case 1: outcome = InterpolateArithmetic(fields, desktop); break;
        case 2:
            outcome = SolveGeometric(fields, inputs.sumRowEntry ? GeometricEntry::SumRow : GeometricEntry::Ok,
                                     inputs.sumRowShown, data, desktop, chooser);
            break;
        case 3: outcome = InterpolateGeometric(fields, desktop); break;
        default: outcome = SolveInterest(c - 4, fields, " " + inputs.symbol, data, desktop); break;
    }
    solved.messages = desktop.messages;
    solved.solved = outcome.saveEnabled;
    if (!solved.solved) return solved;

    // Data holds the given term a_k (index 0), the difference or ratio (1) and n (2).
    switch (c) {
        case 0: {
            const double k = Subscript(outcome.written("Id1a").value_or(fields.get("Id1a")));
            solved.progression = {false, data[0] - (k - 1) * data[1], data[1], data[2]};
            break;
        }
        case 2: {
            const double k = Subscript(outcome.written("Id1g").value_or(fields.get("Id1g")));
            solved.progression = {true, data[0] / std::pow(data[1], k - 1), data[1], data[2]};
            break;
        }
        case 1: solved.progression = Interpolated(fields, false, "IdK", "IdA", "IdB"); break;
        case 3: solved.progression = Interpolated(fields, true, "IdKg", "IdAg", "IdBg"); break;
        default: solved.money = {data[0], data[1], data[2], data[3]}; break;
    }
    return solved;
}

}  // namespace kalvero::schedules
