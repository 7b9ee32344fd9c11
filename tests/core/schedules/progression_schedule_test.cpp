// Progression and interest schedules: every row against the closed formulas worked out here,
// the infinite sum of a decreasing progression, times with a part of a year, and the limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "schedules/schedule.h"

namespace kalvero::schedules {
namespace {

struct ProgressionRow {
    const char* name;
    bool geometric;
    double first;
    double step;
    double count;
    std::size_t rows;
};

class Progressions : public ::testing::TestWithParam<ProgressionRow> {};

TEST_P(Progressions, every_row_holds_the_term_and_the_partial_sum) {
    const ProgressionRow& p = GetParam();
    const Schedule s = ProgressionSchedule(p.geometric ? 2 : 0, {p.geometric, p.first, p.step, p.count});
    ASSERT_EQ(s.rows.size(), p.rows);
    const bool converges = p.geometric && std::fabs(p.step) < 1;
    ASSERT_EQ(s.columns.size(), converges ? 4u : 3u);
    EXPECT_EQ(s.columns[2].key, "sum");
    EXPECT_EQ(s.limit.has_value(), converges);
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const double n = static_cast<double>(i + 1);
        SCOPED_TRACE("n = " + std::to_string(i + 1));
        double term = 0, sum = 0;
        if (!p.geometric) {
            term = p.first + (n - 1) * p.step;
            sum = n * (p.first + term) / 2;
        } else {
            term = p.first * std::pow(p.step, n - 1);
            // a1(1 − rⁿ)/(1 − r); for a positive r through expm1 and log1p, which stay exact
            // when r is close to 1.
            if (p.step == 1)
                sum = n * p.first;
            else if (p.step > 0)
                sum = -p.first * std::expm1(n * std::log1p(p.step - 1)) / (1 - p.step);
            else
                sum = p.first * (1 - std::pow(p.step, n)) / (1 - p.step);
        }
        const std::vector<double>& row = s.rows[i];
        EXPECT_EQ(row[0], n);
        EXPECT_NEAR(row[1], term, 1e-12 * std::max(1.0, std::fabs(term)));
        EXPECT_NEAR(row[2], sum, 1e-12 * std::max(1.0, std::fabs(sum)));
        if (converges) {
            const double limit = p.first / (1 - p.step);
            EXPECT_NEAR(*s.limit, limit, 1e-12 * std::fabs(limit));
            EXPECT_NEAR(row[3], limit - sum, 1e-12 * std::max(1.0, std::fabs(limit)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, Progressions,
    ::testing::Values(ProgressionRow{"arithmetic_2_5_8_to_29", false, 2, 3, 10, 10},
                      ProgressionRow{"arithmetic_falling_with_fractions", false, 1, -1.0 / 3, 7, 7},
                      ProgressionRow{"geometric_doubling", true, 3, 2, 10, 10},
                      ProgressionRow{"geometric_halving_toward_16", true, 8, 0.5, 4, 4},
                      ProgressionRow{"geometric_alternating_toward_2_thirds", true, 1, -0.5, 6, 6},
                      ProgressionRow{"geometric_ratio_near_1_sums_without_cancelling", true, 1, 0.999999, 600, 600},
                      ProgressionRow{"ratio_1_from_equal_ends", true, 5, 1, 4, 4},
                      ProgressionRow{"non_whole_n_lists_as_the_terms_list", false, 1, 1, 4.5, 5}),
    [](const ::testing::TestParamInfo<ProgressionRow>& info) { return std::string(info.param.name); });

TEST(ProgressionSchedule, a_non_whole_n_is_told) {
    const Schedule s = ProgressionSchedule(0, {false, 1, 1, 2.5});
    ASSERT_EQ(s.rows.size(), 3u);  // n - 1 = 1.5 rounds to the even 2
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].prompt, "n = 2.5 is not a whole number: the table lists 3 terms, as the terms list does.");
}

struct RefusalRow {
    const char* name;
    Progression progression;
    const char* title;
};

class ProgressionRefusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(ProgressionRefusals, give_a_message_and_no_rows) {
    const Schedule s = ProgressionSchedule(2, GetParam().progression);
    EXPECT_TRUE(s.rows.empty());
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].title, GetParam().title);
    EXPECT_EQ(s.columns.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, ProgressionRefusals,
    ::testing::Values(RefusalRow{"six_hundred_and_one_terms", {false, 1, 1, 601}, "Too many rows"},
                      RefusalRow{"terms_beyond_the_doubles", {true, 1, 10, 400}, "Isn't calculable"},
                      RefusalRow{"no_term_at_all", {false, 1, 1, -3}, "Schedule"},
                      RefusalRow{"a_ratio_that_is_not_a_number", {true, 1, NAN, 5}, "Isn't calculable"}),
    [](const ::testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

// Whole cents of an amount by the usual rounding; none of the figures below sits on a half cent.
double ToCent(double amount) { return std::round(amount * 100) / 100; }

TEST(CompoundInterestSchedule, lists_every_year_and_ends_at_the_final_capital) {
    const Schedule s = CompoundInterestSchedule(100, 5, 3.5);
    ASSERT_EQ(s.rows.size(), 5u);
    const double years[] = {0, 1, 2, 3, 3.5};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s.rows[i][0], years[i]);
        EXPECT_DOUBLE_EQ(s.rows[i][1], ToCent(100 * std::pow(1.05, years[i])));
    }
    EXPECT_DOUBLE_EQ(s.rows.back()[1], 118.62);
}

TEST(CompoundInterestSchedule, a_computed_time_shows_as_the_case_shows_it_and_ends_at_C) {
    const double years = std::log(2.0) / std::log(1.05);  // 1000 doubles in 14.2067 years
    const Schedule s = CompoundInterestSchedule(1000, 5, years);
    ASSERT_EQ(s.rows.size(), 16u);
    EXPECT_EQ(s.rows[14][0], 14);
    EXPECT_EQ(s.rows.back()[0], 14.21);
    EXPECT_DOUBLE_EQ(s.rows.back()[1], 2000);
}

TEST(CompoundInterestSchedule, a_time_below_a_hundredth_keeps_its_own_value) {
    const Schedule s = CompoundInterestSchedule(1000, 5, 0.001);
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0][0], 0);
    EXPECT_EQ(s.rows[1][0], 0.001);
}

TEST(SimpleInterestSchedule, simple_and_compound_side_by_side_at_the_same_rate) {
    const Schedule s = SimpleInterestSchedule(1000, 5, 3);
    ASSERT_EQ(s.rows.size(), 4u);
    ASSERT_EQ(s.columns.size(), 3u);
    EXPECT_EQ(s.columns[1].key, "simple");
    EXPECT_EQ(s.columns[2].key, "compound");
    for (std::size_t y = 0; y < 4; ++y) {
        EXPECT_DOUBLE_EQ(s.rows[y][1], ToCent(1000 * (1 + 0.05 * static_cast<double>(y))));
        EXPECT_DOUBLE_EQ(s.rows[y][2], ToCent(1000 * std::pow(1.05, static_cast<double>(y))));
    }
    // Equal at the start and after one year; compound ahead afterwards.
    EXPECT_EQ(s.rows[1][1], s.rows[1][2]);
    EXPECT_GT(s.rows[3][2], s.rows[3][1]);
    EXPECT_DOUBLE_EQ(s.rows[3][1], 1150);
}

}  // namespace
}  // namespace kalvero::schedules
