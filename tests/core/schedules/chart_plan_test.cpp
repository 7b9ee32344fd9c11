// What each chart shows, decided before anything is drawn: series, their kinds and axes, and
// the axis titles with the case's symbols and the monetary symbol.
#include <gtest/gtest.h>

#include <string>

#include "schedules/chart_plan.h"

namespace kalvero::schedules {
namespace {

std::vector<std::string> Names(const ChartPlan& plan) {
    std::vector<std::string> names;
    for (const ChartSeries& s : plan.series) names.push_back(s.name);
    return names;
}

TEST(ChartPlan, amortization_stacks_interest_on_capital_with_the_debt_on_the_right) {
    // 1000 at 5 % in two payments of 537.80: interest 50.00, then 512.20 x 5 % = 25.61.
    const Schedule s = AmortizationSchedule(1000, 5, 2, 537.8, "€");
    const ChartPlan plan = MakeChartPlan(s, "€");
    EXPECT_EQ(Names(plan), (std::vector<std::string>{"Interest", "Capital repaid", "Outstanding debt"}));
    EXPECT_EQ(plan.series[0].kind, SeriesKind::StackedBar);
    EXPECT_EQ(plan.series[1].kind, SeriesKind::StackedBar);
    EXPECT_EQ(plan.series[0].points[1], (std::pair<double, double>{2, 25.61}));
    EXPECT_EQ(plan.series[1].points[0], (std::pair<double, double>{1, 487.8}));
    const ChartSeries& owed = plan.series[2];
    EXPECT_EQ(owed.axis, ChartAxis::Right);
    EXPECT_EQ(owed.points.front(), (std::pair<double, double>{0, 1000}));
    EXPECT_EQ(owed.points.back(), (std::pair<double, double>{2, 0}));
    EXPECT_EQ(plan.yTitle, "a = interest + capital (€)");
    EXPECT_EQ(plan.rightTitle, "D outstanding (€)");
    EXPECT_TRUE(plan.wholeSteps);
}

TEST(ChartPlan, a_decreasing_progression_adds_its_infinite_sum_as_a_level) {
    const ChartPlan plan = MakeChartPlan(ProgressionSchedule(2, {true, 1, -0.5, 5}), "€");
    EXPECT_EQ(Names(plan), (std::vector<std::string>{"aₙ", "Sₙ", "S∞ = 2/3"}));
    EXPECT_EQ(plan.series[0].kind, SeriesKind::Points);
    EXPECT_EQ(plan.series[1].kind, SeriesKind::Line);
    EXPECT_EQ(plan.series[2].kind, SeriesKind::Level);
    EXPECT_EQ(plan.series[2].points.back().first, 5);
    EXPECT_NEAR(plan.series[2].points.back().second, 2.0 / 3, 1e-14);
    EXPECT_EQ(plan.xTitle, "n");
    EXPECT_EQ(plan.yTitle, "aₙ, Sₙ, S∞");
    EXPECT_TRUE(plan.rightTitle.empty());
}

TEST(ChartPlan, an_increasing_progression_has_no_level) {
    const ChartPlan plan = MakeChartPlan(ProgressionSchedule(0, {false, 2, 3, 10}), "€");
    EXPECT_EQ(Names(plan), (std::vector<std::string>{"aₙ", "Sₙ"}));
    EXPECT_EQ(plan.series[1].points.back(), (std::pair<double, double>{10, 155}));
}

struct MoneyPlanRow {
    const char* name;
    Schedule schedule;
    const char* symbol;
    std::vector<std::string> series;
    const char* yTitle;
    bool fromZero;
};

class MoneyPlans : public ::testing::TestWithParam<MoneyPlanRow> {};

TEST_P(MoneyPlans, draw_the_capital_over_time_in_the_chosen_symbol) {
    const MoneyPlanRow& row = GetParam();
    const ChartPlan plan = MakeChartPlan(row.schedule, row.symbol);
    EXPECT_EQ(Names(plan), row.series);
    EXPECT_EQ(plan.xTitle, "t (years)");
    EXPECT_EQ(plan.yTitle, row.yTitle);
    EXPECT_EQ(plan.fromZero, row.fromZero);
    for (const ChartSeries& s : plan.series) EXPECT_EQ(s.kind, SeriesKind::Line);
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, MoneyPlans,
    ::testing::Values(MoneyPlanRow{"simple_beside_compound",
                                   SimpleInterestSchedule(1000, 5, 3),
                                   "$",
                                   {"Simple interest", "Compound interest"},
                                   "C ($)",
                                   false},
                      MoneyPlanRow{"compound", CompoundInterestSchedule(100, 5, 2), "£", {"Balance"}, "C (£)", false},
                      MoneyPlanRow{"capitalization_from_nothing",
                                   CapitalizationSchedule(1000, 5, 10, 75.72, "€"),
                                   "€",
                                   {"Balance"},
                                   "C (€)",
                                   true},
                      MoneyPlanRow{
                          "no_symbol_no_brackets", CompoundInterestSchedule(100, 5, 2), " ", {"Balance"}, "C", false}),
    [](const ::testing::TestParamInfo<MoneyPlanRow>& info) { return std::string(info.param.name); });

TEST(ChartPlan, capitalization_starts_at_an_empty_balance) {
    const ChartPlan plan = MakeChartPlan(CapitalizationSchedule(1000, 5, 10, 75.72, "€"), "€");
    ASSERT_EQ(plan.series.size(), 1u);
    EXPECT_EQ(plan.series[0].points.front(), (std::pair<double, double>{0, 0}));
    EXPECT_EQ(plan.series[0].points.size(), 11u);
}

TEST(ChartPlan, a_refused_schedule_draws_nothing) {
    const ChartPlan plan = MakeChartPlan(AmortizationSchedule(1000, 5, 601, 10, "€"), "€");
    EXPECT_TRUE(plan.series.empty());
}

}  // namespace
}  // namespace kalvero::schedules
