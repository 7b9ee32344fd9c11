// Geometric interpolation (case 3): the ratio and k means between a and b, the record, and the
// refusals of its message table, after which nothing is written.
#include "solver_calls.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cases/exercise.h"
#include "numeric/calc.h"
#include "support/printers.h"
#include "support/recording_desktop.h"

namespace kalvero::cases {
namespace {

using namespace calls;

// Takes the texts as a user would type them, so reading and rounding are tested together with the
// arithmetic. The argument order is k, a, b, the same as in the rows below. A blank text is still
// set as a field, not left out.
FieldTexts Fields(const std::string& k, const std::string& a, const std::string& b) {
    FieldTexts f;
    f.set(Field::GeometricMeansCount, k);
    f.set(Field::GeometricMeansFrom, a);
    f.set(Field::GeometricMeansTo, b);
    return f;
}

// The inputs serve twice: they fill the fields and they are pasted into the expected statement, so
// k, a and b must be written just as they should be quoted.
struct MeansRow {
    const char* name;
    std::string k, a, b;
    std::string r, terms;
};
// googletest finds this overload by argument-dependent lookup and prints the row's name when a
// test fails, so it must stay in the namespace of the row type.
void PrintTo(const MeansRow& row, std::ostream* os) { *os << row.name; }

class InsertsGeometricMeans : public testing::TestWithParam<MeansRow> {};

TEST_P(InsertsGeometricMeans, writes_ratio_terms_and_record) {
    const MeansRow& row = GetParam();
    RecordingDesktop desk;
    Outcome out = InterpolateGeometric(Fields(row.k, row.a, row.b), desk);

    EXPECT_TRUE(desk.messages.empty());
    // The comparison is ordered: ratio first, then means. With no means to list, a write of an
    // empty text is still expected, so an old list would be replaced.
    EXPECT_EQ(out.writes,
              (std::vector<FieldWrite>{{Field::GeometricMeansRatio, row.r}, {Field::GeometricMeans, row.terms}}));
    EXPECT_EQ(out.statement, "Interpolate:  " + row.k + " terms between " + row.a + " and " + row.b +
                                 " to make a geometric progression: ");
    EXPECT_EQ(out.answer, "r = e^(Ln(b/a)/(k+1)) = " + row.r + NL + "terms: " + row.terms);
    EXPECT_TRUE(out.saveEnabled);
}

// r is the (k+1)th root of |b/a|, with a minus when the ends differ in sign: 2 to 32 with k = 3
// gives 16^(1/4) = 2, and 2 to -54 with k = 2 gives -(27^(1/3)) = -3. Typed 2.5 counts as 2 before
// 1 is added, so 8^(1/3) = 2. With k = -2 the exponent is 1/(-1), hence 1/4.
INSTANTIATE_TEST_SUITE_P(
    Rows, InsertsGeometricMeans,
    testing::Values(MeansRow{"three_means_between_2_and_32", "3", "2", "32", "2", "4, 8, 16"},
                    MeansRow{"even_k_across_zero_gives_negative_ratio", "2", "2", "-54", "-3", "-6, 18"},
                    MeansRow{"both_ends_negative", "1", "-1", "-4", "2", "-2"},
                    MeansRow{"one_mean_between_1_and_2", "1", "1", "2", "1.414", "1.414"},
                    MeansRow{"zero_means_give_b_over_a", "0", "2", "6", "3", ""},
                    MeansRow{"negative_k_lists_nothing", "-2", "2", "8", "1/4", ""},
                    MeansRow{"k_halfway_rounds_to_even_and_stays_as_typed", "2.5", "1", "8", "2", "2, 4"},
                    // The product of the ends vanishes in floating point; their signs still decide.
                    MeansRow{"tiny_ends_of_opposite_sign", "2", "-1e-200", "1e-200", "-1", "0, 0"}),
    [](const testing::TestParamInfo<MeansRow>& info) { return std::string(info.param.name); });

struct RefusalRow {
    const char* name;
    std::string k, a, b;
    // In order of appearance: complaints about reading the ends come before the final refusal.
    std::vector<Message> messages;
};
void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class RefusesGeometricInterpolation : public testing::TestWithParam<RefusalRow> {};

TEST_P(RefusesGeometricInterpolation, shows_its_messages_and_writes_nothing) {
    const RefusalRow& row = GetParam();
    RecordingDesktop desk;
    Outcome out = InterpolateGeometric(Fields(row.k, row.a, row.b), desk);

    EXPECT_EQ(desk.messages, row.messages);
    EXPECT_TRUE(out.writes.empty());
    // Statement and answer are optionals and must hold nothing at all; an empty text would fail
    // here.
    EXPECT_FALSE(out.statement);
    EXPECT_FALSE(out.answer);
    EXPECT_FALSE(out.saveEnabled);
}

const Message kNotAllowed{kMsgNotAllowed, kCalcTitle, Icon::None};
const Message kCannot{"Not enough data", "Isn't calculable", Icon::Exclamation};
const Message kOdd{"If a*b<0 => k should be even", "Not feasible", Icon::None};

// The rows also fix the order of the checks. k = -1 between -2 and 32 reports the parity message,
// so signs are judged before dividing by k+1 = 0. k = 1001 with "abc" gives one message, so k is
// judged before the ends are read. With k = -2 an infinite b/a raised to -1 would become a
// harmless-looking 0, so the quotient itself has to be checked.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusesGeometricInterpolation,
    testing::Values(RefusalRow{"odd_k_across_zero", "3", "2", "-32", {kOdd}},
                    RefusalRow{"odd_negative_k_across_zero", "-1", "-2", "32", {kOdd}},
                    RefusalRow{"a_zero_divides_by_zero", "3", "0", "32", {kCannot}},
                    RefusalRow{"b_zero_has_no_logarithm", "3", "2", "0", {kCannot}},
                    RefusalRow{"k_minus_one_divides_by_zero", "-1", "2", "32", {kCannot}},
                    RefusalRow{"a_zero_point_zero_gives_no_value", "3", "0.0", "32", {kNotAllowed, kCannot}},
                    RefusalRow{"b_left_with_two_blanks", "3", "2", "  ", {kNotAllowed, kCannot}},
                    RefusalRow{
                        "both_ends_report_before_the_refusal", "3", "abc", "xyz", {kNotAllowed, kNotAllowed, kCannot}},
                    RefusalRow{"k_not_a_whole_number_text", "x", "2", "32", {kCannot}},
                    RefusalRow{"k_beyond_16_bits", "40000", "2", "32", {kCannot}},
                    // The same limit as the arithmetic means; the ends are not read then.
                    RefusalRow{"k_above_a_thousand", "1001", "abc", "1e300", {kCannot}},
                    RefusalRow{"ratio_overflows", "1", "1e-300", "1e300", {kCannot}},
                    // |b|/|a| beyond the doubles has no logarithm: no ratio of 0 may stand for it.
                    RefusalRow{"ratio_underflows_to_zero", "1", "1e300", "1e-300", {kCannot}},
                    RefusalRow{"ratio_overflows_with_negative_k_plus_one", "-2", "1e-300", "1e300", {kCannot}}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvero::cases
