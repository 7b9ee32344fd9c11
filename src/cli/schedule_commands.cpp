#include "commands.h"
#include "schedules/schedule.h"
#include "schedules/solved_case.h"

namespace kalvero::cli {
namespace {

using schedules::CaseInputs;

// The arguments of solve: CASE, the input texts and the options of the calculators.
CaseInputs Parse(const Args& args) {
    if (args.empty()) throw UsageError("usage: kalvero-cli schedule CASE TEXT... [--symbol S]");
    CaseInputs in;
    in.caseIndex = static_cast<int>(IntegerArg(args[0], "CASE", 0, 7));
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(std::string(name) + " needs a value");
            return args[++i];
        };
        if (a == "--symbol") in.symbol = value("--symbol");
        else if (a == "--sum-row") in.sumRowEntry = true;
        else if (a == "--shown") in.sumRowShown = true;
        else if (a == "--choose") in.choice = static_cast<int>(IntegerArg(value("--choose"), "--choose", 0, 32767));
        else in.texts.push_back(a);
    }
    if ((in.sumRowEntry || in.sumRowShown) && in.caseIndex != 2)
        throw UsageError("--sum-row and --shown belong to case 2");
    const std::size_t fieldCount = schedules::InputCount(in.caseIndex);
    if (in.texts.size() > fieldCount)
        throw UsageError("case " + std::to_string(in.caseIndex) + " has " + std::to_string(fieldCount) +
                         " input fields");
    return in;
}

// Period, year and term numbers as JSON integers; everything else as it is.
nlohmann::json Cell(const schedules::Column& column, double value) {
    if (column.kind == schedules::ColumnKind::Count && value == static_cast<double>(static_cast<long long>(value)))
        return static_cast<long long>(value);
    return value;
}

}  // namespace

bool RunScheduleCommand(const std::string& command, const Args& args, nlohmann::json& out) {
    if (command != "schedule") return false;
    const CaseInputs in = Parse(args);
    const schedules::Schedule s = schedules::MakeSchedule(in);
    out = nlohmann::json::object();
    out["case"] = in.caseIndex;
    out["columns"] = nlohmann::json::array();
    for (const schedules::Column& column : s.columns) out["columns"].push_back(column.key);
    out["rows"] = nlohmann::json::array();
    for (const std::vector<double>& row : s.rows) {
        nlohmann::json line = nlohmann::json::array();
        for (std::size_t i = 0; i < row.size(); ++i) line.push_back(Cell(s.columns[i], row[i]));
        out["rows"].push_back(std::move(line));
    }
    out["totals"] = nlohmann::json::object();
    for (const auto& [key, value] : s.totals) out["totals"][key] = value;
    out["messages"] = MessagesJson(s.messages);
    return true;
}

}  // namespace kalvero::cli
