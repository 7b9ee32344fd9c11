// Every calculator on the same field texts. Input: the field texts, separated by newline or NUL
// bytes (at most 8 are used: the first 7 are the fields, the 8th steers the root chooser). The
// texts go to the cases in field order: arithmetic Id1a, Id(0)..Id(4); interpolations k, a, b;
// geometric Id1g, Idg(0)..Idg(5) from Ok and from the sum row, with the row hidden and shown;
// interest and annuities the four IdI fields of kinds 0..3. All runs share one Data, as the
// window's solvers do. Checks: no "nan" or "inf" in any field, list, statement, answer, prompt
// or chooser option; number fields and list items hold number texts only; a run that does not
// enable Save writes no result (only the reset subscript or the restored S).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cases/arith_interpolation.h"
#include "cases/arithmetic.h"
#include "cases/geo_interpolation.h"
#include "cases/geometric.h"
#include "cases/interest.h"
#include "numeric/formula.h"
#include "numeric/recording_desktop.h"

namespace {

using namespace kalvero;
using namespace kalvero::cases;

constexpr std::size_t kFieldTexts = 7;
constexpr std::size_t kMaxTexts = kFieldTexts + 1;

[[noreturn]] void Fail(const char* run, const char* what, const std::string& text) {
    std::fprintf(stderr, "fuzz_cases: %s: %s: \"%s\"\n", run, what, text.c_str());
    __builtin_trap();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What NumText and DecimalText write: -?digits, optionally followed by .digits or /digits.
bool IsNumberText(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == start) return false;
    if (i == s.size()) return true;
    if (s[i] != '.' && s[i] != '/') return false;
    const std::size_t tail = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i > tail && i == s.size();
}

// Items separated by ", ", every one a number text; the empty text is an empty list.
bool IsNumberList(std::string_view s) {
    while (!s.empty()) {
        const std::size_t comma = s.find(", ");
        if (!IsNumberText(s.substr(0, comma))) return false;
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 2);
        if (s.empty()) return false;  // a separator with nothing after it
    }
    return true;
}

// The progressions' terms list: a blank, at least one term followed by ", ", then "...".
bool IsTermsLine(std::string_view s) {
    constexpr std::string_view kEnd = ", ...";
    if (s.size() < 1 + kEnd.size() || s.front() != ' ' || s.substr(s.size() - kEnd.size()) != kEnd) return false;
    const std::string_view terms = s.substr(1, s.size() - 1 - kEnd.size());
    return !terms.empty() && IsNumberList(terms);
}

bool HasNonNumber(std::string_view s) {
    std::string lower(s);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// Statements show some inputs as typed ("2nan" reads as 2): those occurrences are blanked out
// before the search, the longest texts first so that a shorter one cannot break a longer one.
std::string WithoutInputs(std::string text, std::vector<std::string> inputs) {
    std::sort(inputs.begin(), inputs.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& in : inputs) {
        if (in.empty()) continue;
        for (std::size_t p = text.find(in); p != std::string::npos; p = text.find(in, p + 1))
            text.replace(p, in.size(), std::string(in.size(), '\x01'));
    }
    return text;
}

enum class Kind { Unknown, Number, List, Terms };

Kind KindOf(std::string_view field) {
    for (std::string_view array : {"Id(", "Idg(", "IdI("})
        if (field.substr(0, array.size()) == array) return Kind::Number;
    for (std::string_view single : {"Id1a", "Id1g", "Idd", "IdR"})
        if (field == single) return Kind::Number;
    if (field == "IdTrms" || field == "IdTG") return Kind::List;
    if (field == "IdPA" || field == "IdPG") return Kind::Terms;
    return Kind::Unknown;
}

// Fields a run that did not enable Save may still write: the reset subscripts and the S that the
// sum row puts back.
bool MayWriteOnFailure(const std::string& field) { return field == "Id1a" || field == "Id1g" || field == "Idg(5)"; }

void CheckRun(const char* run, const Outcome& o, const RecordingDesktop& desktop, const std::vector<std::string>& inputs) {
    for (const FieldWrite& w : o.writes) {
        if (HasNonNumber(w.text)) Fail(run, ("no number written into " + w.field).c_str(), w.text);
        const Kind kind = KindOf(w.field);
        if (kind == Kind::Unknown) Fail(run, "a field no calculator owns", w.field);
        const bool ok = kind == Kind::Number ? IsNumberText(w.text)
                        : kind == Kind::List ? IsNumberList(w.text)
                                             : IsTermsLine(w.text);
        if (!ok) Fail(run, ("not a number text in " + w.field).c_str(), w.text);
        if (!o.saveEnabled && !MayWriteOnFailure(w.field)) Fail(run, ("failed run wrote " + w.field).c_str(), w.text);
    }
    if (o.saveEnabled && (!o.statement || !o.answer)) Fail(run, "Save enabled without a record", "");
    if (o.statement && HasNonNumber(WithoutInputs(*o.statement, inputs))) Fail(run, "statement", *o.statement);
    if (o.answer && HasNonNumber(WithoutInputs(*o.answer, inputs))) Fail(run, "answer", *o.answer);
    for (const Message& m : desktop.messages)
        if (HasNonNumber(m.prompt)) Fail(run, "prompt", m.prompt);
    for (const RecordingDesktop::Chooser& c : desktop.choosers) {
        std::string_view options = c.options;
        while (true) {
            const std::size_t semi = options.find(';');
            const std::string_view item = options.substr(0, semi);
            if (item.substr(0, 2) != "r=" || !IsNumberText(item.substr(2))) Fail(run, "chooser option", c.options);
            if (semi == std::string_view::npos) break;
            options.remove_prefix(semi + 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool built = (BuildFunctions(), true);
    (void)built;

    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size && texts.size() <= kMaxTexts; ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (c == '\n' || c == '\0') texts.emplace_back();
        else texts.back() += c;
    }
    texts.resize(kMaxTexts);
    const std::string steer = texts[kFieldTexts];
    texts.resize(kFieldTexts);
    auto text = [&](std::size_t i) -> const std::string& { return texts[i]; };

    // The chooser answers 0 (cancel) to count from the steering text.
    auto chooserFor = [&](RecordingDesktop& desktop) -> Chooser {
        return [&desktop, steer](const std::string& caption, const std::string& options) {
            const int count = static_cast<int>(std::count(options.begin(), options.end(), ';')) + 1;
            const int answer = steer.empty() ? 1 : static_cast<unsigned char>(steer[0]) % (count + 1);
            desktop.choices.push_back(answer);
            return desktop.choose(caption, options);
        };
    };

    Data data{};
    {
        FieldTexts f;
        f.set("Id1a", text(0));
        for (int i = 0; i < 5; ++i) f.set(Indexed("Id", i), text(static_cast<std::size_t>(i) + 1));
        RecordingDesktop desktop;
        const Outcome o = SolveArithmetic(f, data, desktop);
        CheckRun("SolveArithmetic", o, desktop, {text(0), text(1), text(2), text(3), text(4), text(5)});
    }
    {
        FieldTexts f;
        f.set("IdK", text(0));
        f.set("IdA", text(1));
        f.set("IdB", text(2));
        RecordingDesktop desktop;
        CheckRun("InterpolateArithmetic", InterpolateArithmetic(f, desktop), desktop, {text(0), text(1), text(2)});
    }
    for (GeometricEntry entry : {GeometricEntry::Ok, GeometricEntry::SumRow}) {
        for (bool shown : {false, true}) {
            FieldTexts f;
            f.set("Id1g", text(0));
            for (int i = 0; i < 6; ++i) f.set(Indexed("Idg", i), text(static_cast<std::size_t>(i) + 1));
            RecordingDesktop desktop;
            const Outcome o = SolveGeometric(f, entry, shown, data, desktop, chooserFor(desktop));
            CheckRun(entry == GeometricEntry::Ok ? "SolveGeometric Ok" : "SolveGeometric sum row", o, desktop, texts);
        }
    }
    {
        FieldTexts f;
        f.set("IdKg", text(0));
        f.set("IdAg", text(1));
        f.set("IdBg", text(2));
        RecordingDesktop desktop;
        CheckRun("InterpolateGeometric", InterpolateGeometric(f, desktop), desktop, {text(0), text(1), text(2)});
    }
    for (int p = 0; p < 4; ++p) {
        FieldTexts f;
        for (int i = 0; i < 4; ++i) f.set(Indexed("IdI", 4 * p + i), text(static_cast<std::size_t>(i)));
        RecordingDesktop desktop;
        const Outcome o = SolveInterest(p, f, " €", data, desktop);
        static const char* const kRuns[] = {"SolveInterest 0", "SolveInterest 1", "SolveInterest 2", "SolveInterest 3"};
        CheckRun(kRuns[p], o, desktop, {text(0), text(1), text(2), text(3), " €"});
    }
    return 0;
}
