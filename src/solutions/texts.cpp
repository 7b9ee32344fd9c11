// The words of the solutions in English, Catalan and Spanish, and the solution as text lines.
#include <array>
#include <string>
#include <string_view>

#include "explain_parts.h"
#include "language/language.h"
#include "numeric/number.h"

namespace kalvero::solutions {
namespace {

struct Words {
    std::string_view id;
    std::array<std::string_view, 3> text;  // English, Catalan, Spanish
};

constexpr Words kWords[] = {
    {"solution", {"Worked solution", "Solució pas a pas", "Solución paso a paso"}},
    {"why", {"Why", "Per què", "Por qué"}},
    {"check", {"Check it on your calculator", "Comprova-ho amb la calculadora", "Compruébalo con la calculadora"}},
    {"spreadsheet", {"Spreadsheet", "Full de càlcul", "Hoja de cálculo"}},
    {"financial", {"Financial calculator", "Calculadora financera", "Calculadora financiera"}},
    {"sequence", {"Sequence mode", "Mode de successions", "Modo de sucesiones"}},
    {"begin", {"payments at the beginning", "pagaments al començament", "pagos al principio"}},
    {"end", {"payments at the end", "pagaments al final", "pagos al final"}},
    {"nothing", {"The case has not been solved yet.", "El cas encara no s'ha resolt.", "El caso aún no se ha resuelto."}},
    {"roots", {"roots", "arrels", "raíces"}},
    {"chosen", {"chosen", "triada", "elegida"}},
    {"no root", {"no root", "cap arrel", "ninguna raíz"}},
    {"smallest root", {"the smallest root", "l'arrel més petita", "la raíz más pequeña"}},
};

}  // namespace

std::string Word(int language, std::string_view id) {
    for (const Words& w : kWords)
        if (w.id == id) return std::string(w.text[static_cast<std::size_t>(LanguageSlot(language))]);
    return std::string(id);
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (n < args.size()) out += args[n];
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

namespace {

std::string TimeValueLine(const TimeValue& tv, int language) {
    return "N = " + NumText(tv.n, 6) + ", I% = " + NumText(tv.ratePercent, 6) + ", PV = " + DecimalText(tv.pv, 2) +
           ", PMT = " + DecimalText(tv.pmt, 2) + ", FV = " + DecimalText(tv.fv, 2) + ", " +
           Word(language, tv.paymentsAtBeginning ? "begin" : "end");
}

void AddWorked(const Solution& solution, int language, std::vector<std::string>& lines) {
    if (solution.steps.empty()) return;
    lines.push_back(Word(language, "solution") + ":");
    for (const Step& s : solution.steps) {
        lines.push_back("  " + s.formula);
        lines.push_back("  " + s.substituted);
        lines.push_back("  " + s.quantity + " = " + s.result);
    }
    if (!solution.hints) return;
    const Hints& h = *solution.hints;
    lines.push_back(Word(language, "check") + ":");
    if (!h.spreadsheet.empty()) lines.push_back("  " + Word(language, "spreadsheet") + ": " + h.spreadsheet);
    if (h.calculator) lines.push_back("  " + Word(language, "financial") + ": " + TimeValueLine(*h.calculator, language));
    if (!h.sequence.empty()) lines.push_back("  " + Word(language, "sequence") + ": " + h.sequence);
}

}  // namespace

std::vector<std::string> WorkedLines(const Solution& solution, int language) {
    std::vector<std::string> lines;
    AddWorked(solution, language, lines);
    return lines;
}

std::vector<std::string> SolutionLines(const Solution& solution, int language) {
    std::vector<std::string> lines;
    AddWorked(solution, language, lines);
    if (!solution.reason.empty()) lines.push_back(Word(language, "why") + ": " + solution.reason);
    if (lines.empty()) lines.push_back(Word(language, "nothing"));
    return lines;
}

}  // namespace kalvero::solutions
