#include "main_model.h"

#include <cmath>

#include "arith_interpolation.h"
#include "arithmetic.h"
#include "generator.h"
#include "geo_interpolation.h"
#include "geometric.h"
#include "interest.h"
#include "numeric/number.h"
#include "numeric/text_helpers.h"

namespace kalvero::cases {
namespace {

bool ValidCase(int c) { return c >= 0 && c < kCaseCount; }

// Index of an element of a control array: ArrayIndex("Idg(3)", "Idg") is 3, else -1.
int ArrayIndex(std::string_view name, std::string_view base) {
    if (name.size() < base.size() + 3 || name.substr(0, base.size()) != base || name[base.size()] != '(' ||
        name.back() != ')')
        return -1;
    std::string_view digits = name.substr(base.size() + 1, name.size() - base.size() - 2);
    if (digits.empty() || digits.size() > 2) return -1;
    int index = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return -1;
        index = index * 10 + (ch - '0');
    }
    return index;
}

std::string Digit(int c) { return std::string(1, static_cast<char>('0' + c)); }

}  // namespace

MainModel::MainModel() { start(""); }

void MainModel::start(const std::string& nsmbText) {
    fields_ = FieldTexts();
    fields_.set("Id1a", "1");
    fields_.set("Id1g", "1");
    fields_.set("IdBg", "  ");
    saveEnabled_.fill(false);
    saveAllEnabled_ = false;
    arithmeticListVisible_ = geometricListVisible_ = false;
    arithmeticListFlag_ = geometricListFlag_ = false;
    sumRowShown_ = false;
    doneCases_.clear();
    saveList_.clear();
    data_.fill(0);
    exercises_.fill({});
    symbols_ = Symbols();
    symbols_.load(nsmbText);
    curCase_ = -1;
}

bool MainModel::saveEnabled(int c) const { return ValidCase(c) && saveEnabled_[static_cast<std::size_t>(c)]; }

bool MainModel::listVisible(int c) const {
    if (c == 0) return arithmeticListVisible_;
    if (c == 2) return geometricListVisible_;
    return false;
}

void MainModel::write(const std::string& field, std::string text) {
    if (fields_.get(field) == text) return;  // only a real change of the text is a change event
    fields_.set(field, std::move(text));
    changed(field);
}

void MainModel::changed(const std::string& field) {
    if (int i = ArrayIndex(field, "Id"); i >= 0 && i <= 4) {
        write("IdPA", "");
        saveEnabled_[0] = false;
    } else if (field == "IdK" || field == "IdA" || field == "IdB") {
        saveEnabled_[1] = false;
    } else if (int g = ArrayIndex(field, "Idg"); g >= 0 && g <= 5) {
        saveEnabled_[2] = false;
        write("IdPG", "");
    } else if (field == "IdKg" || field == "IdAg" || field == "IdBg") {
        // CanvIntG: the inserted terms go, the old ratio stays.
        saveEnabled_[3] = false;
        write("IdTG", "");
    } else if (int j = ArrayIndex(field, "IdI"); j >= 0 && j <= 15) {
        saveEnabled_[static_cast<std::size_t>(j / 4 + 4)] = false;
    }
}

void MainModel::edit(const std::string& field, const std::string& text) { write(field, text); }

void MainModel::apply(int c, const Outcome& outcome) {
    for (const FieldWrite& w : outcome.writes) write(w.field, w.text);
    if (outcome.listShown) (c == 0 ? arithmeticListVisible_ : geometricListVisible_) = true;
    if (outcome.sumRow) sumRowShown_ = *outcome.sumRow;
    Exercise& record = exercises_[static_cast<std::size_t>(c)];
    if (outcome.statement) record.Statement = *outcome.statement;
    if (outcome.answer) record.Answer = *outcome.answer;
    if (outcome.saveEnabled) saveEnabled_[static_cast<std::size_t>(c)] = true;
}

void MainModel::ok(int c, MessageSink& sink, const Chooser& choose) {
    if (!ValidCase(c)) return;
    curCase_ = c;
    Outcome outcome;
    switch (c) {
        case 0: outcome = SolveArithmetic(fields_, data_, sink); break;
        case 1: outcome = InterpolateArithmetic(fields_, sink); break;
        case 2: outcome = SolveGeometric(fields_, GeometricEntry::Ok, sumRowShown_, data_, sink, choose); break;
        case 3: outcome = InterpolateGeometric(fields_, sink); break;
        default: outcome = SolveInterest(c - 4, fields_, symbols_.SmbText(), data_, sink); break;
    }
    apply(c, outcome);
    // Whatever the calculator reported, the case counts as done.
    doneCases_ = SortChars(AddIfAbsent(Digit(c), doneCases_));
    saveAllEnabled_ = true;
}

void MainModel::generate(int c, RandomSource& random, MessageSink& sink, const Chooser& choose) {
    if (!ValidCase(c)) return;
    for (const FieldWrite& w : GeneraCas(c, random)) write(w.field, w.text);
    ok(c, sink, choose);
}

void MainModel::reset(int c) {
    if (!ValidCase(c)) return;
    switch (c) {
        case 0:
            for (int i = 0; i <= 4; ++i) write(Indexed("Id", i), "");
            write("Id1a", "1");
            arithmeticListVisible_ = false;
            break;
        case 1:
            for (const char* f : {"IdK", "IdA", "IdB", "IdTrms", "Idd"}) write(f, "");
            break;
        case 2:
            for (int i = 0; i <= 5; ++i) write(Indexed("Idg", i), "");
            write("Id1g", "1");
            geometricListVisible_ = false;
            sumRowShown_ = false;
            break;
        case 3:
            for (const char* f : {"IdKg", "IdAg", "IdBg", "IdTG", "IdR"}) write(f, "");
            break;
        default:
            for (int j = 0; j <= 3; ++j) write(Indexed("IdI", 4 * (c - 4) + j), "");
            break;
    }
    saveEnabled_[static_cast<std::size_t>(c)] = false;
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
    const std::string& text = fields_.get(Indexed("Idg", i));
    double value = 0;
    bool ok = ReadValue(text, value, sink);
    if (!text.empty() && !ok) return -1;
    if (i == 1) sumRowShown_ = std::fabs(value) < 1;
    return (i + 1) % 5;
}

void MainModel::okS(MessageSink& sink, const Chooser& choose) { solveWithSum(sink, choose); }

void MainModel::solveWithSum(MessageSink& sink, const Chooser& choose) {
    // Not an Ok: CurCase and DoneCases stay as they are.
    apply(2, SolveGeometric(fields_, GeometricEntry::SumRow, sumRowShown_, data_, sink, choose));
}

void MainModel::sumFieldClicked() {
    sumRowShown_ = true;
    if (!fields_.get("Idg(5)").empty()) return;
    for (int i = 2; i <= 4; ++i) {
        write(Indexed("Idg", i), "");
        data_[static_cast<std::size_t>(i)] = 0;
    }
}

void MainModel::symbolChosen(int listIndex) { symbols_.choose(listIndex); }

void MainModel::symbolEntered(const std::string& typed) { symbols_.enter(typed); }

const std::string& MainModel::saveAllRequested() {
    saveList_ = doneCases_;
    return saveList_;
}

}  // namespace kalvero::cases
