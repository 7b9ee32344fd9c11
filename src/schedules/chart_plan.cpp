#include "chart_plan.h"

#include <array>
#include <cctype>

#include "numeric/number.h"

namespace kalvero::schedules {
namespace {

// "C (€)", or "C" alone when there is no symbol to show.
std::string WithSymbol(const std::string& name, const std::string& symbol) {
    if (symbol.find_first_not_of(' ') == std::string::npos) return name;
    return name + " (" + symbol + ")";
}

// The points of one column against the first.
std::vector<std::pair<double, double>> PointsOf(const Schedule& s, std::size_t column) {
    std::vector<std::pair<double, double>> points;
    points.reserve(s.rows.size() + 1);
    for (const std::vector<double>& row : s.rows) points.emplace_back(row[0], row[column]);
    return points;
}

}  // namespace

std::string CaseName(int caseIndex) {
    static const std::array<const char*, 8> kNames = {
        "arithmetic progression", "arithmetic interpolation", "geometric progression",  "geometric interpolation",
        "simple interest",        "compound interest",        "capitalization annuity", "amortization annuity"};
    if (caseIndex < 0 || caseIndex >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(caseIndex)];
}

ChartPlan MakeChartPlan(const Schedule& s, const std::string& symbol) {
    ChartPlan plan;
    plan.title = CaseName(s.caseIndex);
    if (plan.title.empty() || s.rows.empty()) return plan;
    plan.title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(plan.title[0])));
    switch (s.caseIndex) {
        case 4:
            plan.xTitle = "t (years)";
            plan.yTitle = WithSymbol("C", symbol);
            plan.title = "Simple and compound interest at the same rate";
            plan.fromZero = false;
            plan.series.push_back({"Simple interest", SeriesKind::Line, ChartAxis::Left, PointsOf(s, 1)});
            plan.series.push_back({"Compound interest", SeriesKind::Line, ChartAxis::Left, PointsOf(s, 2)});
            break;
        case 5:
            plan.xTitle = "t (years)";
            plan.yTitle = WithSymbol("C", symbol);
            plan.fromZero = false;
            plan.series.push_back({"Balance", SeriesKind::Line, ChartAxis::Left, PointsOf(s, 1)});
            break;
        case 6: {
            plan.xTitle = "t (years)";
            plan.yTitle = WithSymbol("C", symbol);
            ChartSeries balance{"Balance", SeriesKind::Line, ChartAxis::Left, {{0.0, 0.0}}};
            for (const auto& point : PointsOf(s, 3)) balance.points.push_back(point);
            plan.series.push_back(std::move(balance));
            break;
        }
        case 7: {
            plan.xTitle = "t (years)";
            plan.yTitle = WithSymbol("a = interest + capital", symbol);
            plan.rightTitle = WithSymbol("D outstanding", symbol);
            plan.wholeSteps = true;
            plan.series.push_back({"Interest", SeriesKind::StackedBar, ChartAxis::Left, PointsOf(s, 2)});
            plan.series.push_back({"Capital repaid", SeriesKind::StackedBar, ChartAxis::Left, PointsOf(s, 3)});
            ChartSeries owed{"Outstanding debt", SeriesKind::Line, ChartAxis::Right, {}};
            if (s.start) owed.points.emplace_back(0.0, *s.start);
            for (const auto& point : PointsOf(s, 5)) owed.points.push_back(point);
            plan.series.push_back(std::move(owed));
            break;
        }
        default: {
            plan.xTitle = std::string(1, 'n');
            plan.wholeSteps = true;
            plan.yTitle = std::string(s.limit ? "aₙ, Sₙ, S∞" : "aₙ, Sₙ");
            plan.series.push_back({"aₙ", SeriesKind::Points, ChartAxis::Left, PointsOf(s, 1)});
            plan.series.push_back({"Sₙ", SeriesKind::Line, ChartAxis::Left, PointsOf(s, 2)});
            if (s.limit) {
                const double last = s.rows.back()[0];
                plan.series.push_back({"S∞ = " + NumText(*s.limit, 3),
                                       SeriesKind::Level,
                                       ChartAxis::Left,
                                       {{1.0, *s.limit}, {last, *s.limit}}});
            }
            break;
        }
    }
    return plan;
}

}  // namespace kalvero::schedules
