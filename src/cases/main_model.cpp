#include "main_model.h"

#include <cmath>

#include "numeric/number.h"
#include "numeric/text_helpers.h"

namespace kalvero::cases {
namespace {

bool ValidCase(int c) { return c >= 0 && c < kCaseCount; }

std::string Digit(int c) { return std::string(1, static_cast<char>('0' + c)); }

}  // namespace

MainModel::MainModel() { start(""); }

void MainModel::start(const std::string& symbolFileText) {
    fields_ = FieldTexts();
    fields_.set(Field::ArithmeticSubscript, "1");
    fields_.set(Field::GeometricSubscript, "1");
    fields_.set(Field::GeometricMeansTo, "  ");
    saveEnabled_.fill(false);
    saveAllEnabled_ = false;
    arithmeticListVisible_ = geometricListVisible_ = false;
    arithmeticListFlag_ = geometricListFlag_ = false;
    sumRowShown_ = false;
    doneCases_.clear();
    saveList_.clear();
    data_.fill(0);
    exercises_.fill({});
    lastSolved_.fill(std::nullopt);
    lastRun_.fill(std::nullopt);
    symbols_ = Symbols();
    symbols_.load(symbolFileText);
    curCase_ = -1;
}

bool MainModel::saveEnabled(int c) const { return ValidCase(c) && saveEnabled_[static_cast<std::size_t>(c)]; }

bool MainModel::listVisible(int c) const {
    if (c == 0) return arithmeticListVisible_;
    if (c == 2) return geometricListVisible_;
    return false;
}

void MainModel::write(Field field, std::string text) {
    if (fields_.get(field) == text) return;  // only a real change of the text is a change event
    fields_.set(field, std::move(text));
    changed(field);
}

void MainModel::changed(Field field) {
    const std::optional<int> c = CaseWatching(field);
    if (!c) return;
    const CaseDescription& description = Case(*c);
    saveEnabled_[static_cast<std::size_t>(*c)] = false;
    // The terms list goes; of the geometric means the old ratio stays.
    if (description.clearedByEdit) write(*description.clearedByEdit, "");
}

void MainModel::edit(Field field, const std::string& text) { write(field, text); }

void MainModel::apply(int c, const Outcome& outcome) {
    for (const FieldWrite& w : outcome.writes) write(w.field, w.text);
    if (outcome.listShown) (c == 0 ? arithmeticListVisible_ : geometricListVisible_) = true;
    if (outcome.sumRow) sumRowShown_ = *outcome.sumRow;
    Exercise& record = exercises_[static_cast<std::size_t>(c)];
    if (outcome.statement) record.Statement = *outcome.statement;
    if (outcome.answer) record.Answer = *outcome.answer;
    if (outcome.saveEnabled) saveEnabled_[static_cast<std::size_t>(c)] = true;
}

const std::optional<SolvedInputs>& MainModel::lastSolved(int c) const {
    static const std::optional<SolvedInputs> none;
    return ValidCase(c) ? lastSolved_[static_cast<std::size_t>(c)] : none;
}

const std::optional<LastRun>& MainModel::lastRun(int c) const {
    static const std::optional<LastRun> none;
    return ValidCase(c) ? lastRun_[static_cast<std::size_t>(c)] : none;
}

void MainModel::run(int c, GeometricEntry entry, MessageSink& sink, const Chooser& choose) {
    if (c == 2) sumClearUndo_.reset();
    SolvedInputs inputs{{}, symbols_.label(), entry == GeometricEntry::SumRow, sumRowShown_, 0};
    for (Field f : Case(c).inputs) inputs.texts.push_back(fields_.get(f));
    const Chooser recordChoice = [&](const std::string& caption, const std::string& options) {
        inputs.choice = choose ? choose(caption, options) : 0;
        return inputs.choice;
    };
    const std::string symbolText = symbols_.symbolText();
    const SolveRequest request{fields_, data_, sink, recordChoice, symbolText, sumRowShown_, entry};
    const Outcome outcome = Case(c).solve(request);
    apply(c, outcome);
    lastRun_[static_cast<std::size_t>(c)] = LastRun{outcome, symbols_.label()};
    if (outcome.saveEnabled) lastSolved_[static_cast<std::size_t>(c)] = std::move(inputs);
}

void MainModel::ok(int c, MessageSink& sink, const Chooser& choose) {
    if (!ValidCase(c)) return;
    curCase_ = c;
    run(c, GeometricEntry::Ok, sink, choose);
    // Whatever the calculator reported, the case counts as done.
    doneCases_ = SortChars(AddIfAbsent(Digit(c), doneCases_));
    saveAllEnabled_ = true;
}

void MainModel::generate(int c, RandomSource& random, MessageSink& sink, const Chooser& choose) {
    if (!ValidCase(c)) return;
    for (const FieldWrite& w : Case(c).generate(random)) write(w.field, w.text);
    ok(c, sink, choose);
}

void MainModel::reset(int c) {
    if (!ValidCase(c)) return;
    if (c == 2) sumClearUndo_.reset();
    const CaseDescription& description = Case(c);
    for (Field f : description.resetEmpties) write(f, "");
    if (description.subscript) write(*description.subscript, "1");
    if (c == 0) arithmeticListVisible_ = false;
    if (c == 2) {
        geometricListVisible_ = false;
        sumRowShown_ = false;
    }
    saveEnabled_[static_cast<std::size_t>(c)] = false;
    lastSolved_[static_cast<std::size_t>(c)].reset();
    lastRun_[static_cast<std::size_t>(c)].reset();
    doneCases_ = DeleteFirst(doneCases_, Digit(c));
    if (doneCases_.empty()) saveAllEnabled_ = false;
}

void MainModel::listDoubleClicked(int c) {
    if (c == 0) arithmeticListVisible_ = !arithmeticListVisible_;
    if (c == 2) geometricListVisible_ = !geometricListVisible_;
}

void MainModel::frameMouseDown(int c, bool insideList) {
    if (c == 0) arithmeticListFlag_ = insideList;
    if (c == 2) geometricListFlag_ = insideList;
}

void MainModel::frameDoubleClicked(int c) {
    if (c == 0 && saveEnabled_[0] && arithmeticListFlag_) arithmeticListVisible_ = true;
    if (c == 2 && saveEnabled_[2] && geometricListFlag_) geometricListVisible_ = true;
}

int MainModel::geometricEnter(int i, MessageSink& sink, const Chooser& choose) {
    if (i < 0 || i > 5) return -1;
    if (i == 5) {
        solveWithSum(sink, choose);
        return -1;
    }
    const std::string& text = fields_.get(GeometricField(i));
    double value = 0;
    bool ok = ReadValue(text, value, sink);
    if (!text.empty() && !ok) return -1;
    if (i == 1) sumRowShown_ = std::fabs(value) < 1;
    return (i + 1) % 5;
}

void MainModel::okS(MessageSink& sink, const Chooser& choose) { solveWithSum(sink, choose); }

void MainModel::solveWithSum(MessageSink& sink, const Chooser& choose) {
    // Not an Ok: the last case and the cases done stay as they are.
    run(2, GeometricEntry::SumRow, sink, choose);
}

void MainModel::sumFieldClicked() {
    sumRowShown_ = true;
    if (!fields_.get(Field::GeometricInfiniteSum).empty()) return;
    std::array<std::string, 3> kept;
    bool anything = false;
    for (int i = 2; i <= 4; ++i) {
        kept[static_cast<std::size_t>(i - 2)] = fields_.get(GeometricField(i));
        anything = anything || !kept[static_cast<std::size_t>(i - 2)].empty();
    }
    // A second click into the still empty field must not forget what the first one emptied.
    if (anything) sumClearUndo_ = kept;
    for (int i = 2; i <= 4; ++i) {
        write(GeometricField(i), "");
        data_[static_cast<std::size_t>(i)] = 0;
    }
}

bool MainModel::undoSumClear() {
    if (!sumClearUndo_) return false;
    const std::array<std::string, 3> kept = *sumClearUndo_;
    sumClearUndo_.reset();
    for (int i = 2; i <= 4; ++i)
        if (fields_.get(GeometricField(i)).empty()) write(GeometricField(i), kept[static_cast<std::size_t>(i - 2)]);
    return true;
}

void MainModel::symbolChosen(int listIndex) { symbols_.choose(listIndex); }

void MainModel::symbolEntered(const std::string& typed) { symbols_.enter(typed); }

const std::string& MainModel::saveAllRequested() {
    saveList_ = doneCases_;
    return saveList_;
}

}  // namespace kalvero::cases
