// Everything the schedules know of the calculators' interface lives here: which field each input
// text goes to, how each solver is called and where it leaves its numbers.
#include "solved_case.h"

#include <cmath>
#include <cstdint>

#include "cases/case_table.h"
#include "numeric/number.h"

namespace kalvero::schedules {

using namespace kalvero::cases;

std::span<const Field> InputFields(int c) {
    if (c < 0 || c >= kCaseCount) return {};
    return Case(c).inputs;
}

namespace {

// Keeps the calculator's messages for the schedule and answers the option chooser with the
// choice the user made when the case was solved.
class Recorder : public MessageSink {
public:
    std::vector<Message> messages;
    Answer show(const Message& message) override {
        messages.push_back(message);
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
};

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
Progression Interpolated(const FieldTexts& fields, bool geometric, Field kField, Field aField, Field bField) {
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

std::size_t InputCount(int caseIndex) { return InputFields(caseIndex).size(); }

SolvedCase SolveCase(const CaseInputs& inputs) {
    SolvedCase solved;
    solved.caseIndex = inputs.caseIndex;
    const std::span<const Field> fieldsOfCase = InputFields(inputs.caseIndex);
    if (fieldsOfCase.empty()) return solved;
    FieldTexts fields;
    for (std::size_t i = 0; i < fieldsOfCase.size(); ++i)
        fields.set(fieldsOfCase[i], i < inputs.texts.size() ? inputs.texts[i] : std::string());

    Recorder desktop;
    const int choice = inputs.choice;
    const Chooser chooser = [choice](const std::string&, const std::string&) { return choice; };
    Data data{};
    const int c = inputs.caseIndex;
    const std::string symbolText = " " + inputs.symbol;
    const SolveRequest request{fields,
                               data,
                               desktop,
                               chooser,
                               symbolText,
                               inputs.sumRowShown,
                               inputs.sumRowEntry ? GeometricEntry::SumRow : GeometricEntry::Ok};
    const Outcome outcome = Case(c).solve(request);
    solved.messages = desktop.messages;
    solved.solved = outcome.saveEnabled;
    if (!solved.solved) return solved;

    // Data holds the given term a_k (index 0), the difference or ratio (1) and n (2).
    switch (c) {
        case 0: {
            const double k =
                Subscript(outcome.written(Field::ArithmeticSubscript).value_or(fields.get(Field::ArithmeticSubscript)));
            solved.progression = {false, data[0] - (k - 1) * data[1], data[1], data[2]};
            break;
        }
        case 2: {
            const double k =
                Subscript(outcome.written(Field::GeometricSubscript).value_or(fields.get(Field::GeometricSubscript)));
            solved.progression = {true, data[0] / std::pow(data[1], k - 1), data[1], data[2]};
            break;
        }
        case 1:
            solved.progression = Interpolated(fields, false, Field::ArithmeticMeansCount, Field::ArithmeticMeansFrom,
                                              Field::ArithmeticMeansTo);
            break;
        case 3:
            solved.progression = Interpolated(fields, true, Field::GeometricMeansCount, Field::GeometricMeansFrom,
                                              Field::GeometricMeansTo);
            break;
        default: solved.money = {data[0], data[1], data[2], data[3]}; break;
    }
    return solved;
}

}  // namespace kalvero::schedules
