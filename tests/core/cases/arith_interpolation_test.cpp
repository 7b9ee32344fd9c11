// Arithmetic interpolation (case 1): k means between a and b, their texts and record, and the
// one message of every refusal, after which nothing is written.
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

// The texts go in exactly as typed, so blanks, decimal commas and expressions reach the solver
// unread and each row tests how it reads them.
FieldTexts Fields(const std::string& k, const std::string& a, const std::string& b) {
    FieldTexts f;
    f.set(Field::ArithmeticMeansCount, k);
    f.set(Field::ArithmeticMeansFrom, a);
    f.set(Field::ArithmeticMeansTo, b);
    return f;
}

// The record is compared character by character, so the doubled space, the accented letters and
// the trailing blank belong to the expected text. The ends appear as typed: "2*pi" stays "2*pi".
std::string Statement(const std::string& k, const std::string& a, const std::string& b) {
    return "Interpolate  " + k + " terms between " + a + " and " + b +
           " para que en conjunto formen una progresión aritmética: ";
}

// One accepted input: k, a and b are typed texts, d and terms the expected ones. An empty terms
// still expects a write to the means field, with an empty text.
struct MeansRow {
    const char* name;
    std::string k, a, b;
    std::string d, terms;
};
// GoogleTest finds this by argument-dependent lookup and reports a failing row by its name instead
// of by its bytes.
void PrintTo(const MeansRow& row, std::ostream* os) { *os << row.name; }

class InsertsArithmeticMeans : public testing::TestWithParam<MeansRow> {};

TEST_P(InsertsArithmeticMeans, writes_difference_terms_and_record) {
    const MeansRow& row = GetParam();
    RecordingDesktop desk;
    Outcome out = InterpolateArithmetic(Fields(row.k, row.a, row.b), desk);

    EXPECT_TRUE(desk.messages.empty());
    // Vectors compare in order and length, so the difference must come before the means and no
    // third field may be written.
    EXPECT_EQ(out.writes, (std::vector<FieldWrite>{{Field::ArithmeticMeansDifference, row.d},
                                                   {Field::ArithmeticMeans, row.terms}}));
    EXPECT_EQ(out.statement, Statement(row.k, row.a, row.b));
    // With no means to list, the answer still ends in "terms: " followed by nothing.
    EXPECT_EQ(out.answer, "d = (b-a)/(k+1) = " + row.d + "; terms: " + row.terms);
    EXPECT_TRUE(out.saveEnabled);
    EXPECT_FALSE(out.listShown);
}

// With k = 3, a = 2 and b = 10, d = 8/4 = 2. A k of -3 gives 8/(-2) = -4 and an empty list. Halves
// go to the even neighbour: 2.5 counts as 2, so d = 3/3 = 1, and 3.5 as 4, so d = 5/5 = 1.
INSTANTIATE_TEST_SUITE_P(Rows, InsertsArithmeticMeans,
                         testing::Values(MeansRow{"three_means_between_2_and_10", "3", "2", "10", "2", "4, 6, 8"},
                                         MeansRow{"fractions_between_1_and_2", "2", "1", "2", "1/3", "4/3, 5/3"},
                                         MeansRow{"decreasing", "1", "10", "4", "-3", "7"},
                                         MeansRow{"zero_means_give_b_minus_a_and_no_terms", "0", "2", "10", "8", ""},
                                         MeansRow{"negative_k_divides_and_lists_nothing", "-3", "2", "10", "-4", ""},
                                         MeansRow{"k_halfway_rounds_down_to_even", "2.5", "0", "3", "1", "1, 2"},
                                         MeansRow{"k_halfway_rounds_up_to_even", "3.5", "0", "5", "1", "1, 2, 3, 4"},
                                         MeansRow{"k_with_blanks_around", " 1 ", "0", "2", "1", "1"},
                                         MeansRow{"expression_kept_as_typed_in_statement", "0", "2*pi", "10", "3.717",
                                                  ""},
                                         MeansRow{"decimal_comma_in_the_ends", "1", "0,5", "1,5", "1/2", "1"}),
                         [](const testing::TestParamInfo<MeansRow>& info) { return std::string(info.param.name); });

// The ends give d = 1001/1001 = 1, so the means are 1 to 1000. A k of 1001 is refused in the table
// below.
TEST(ArithInterpolation, a_thousand_means_are_the_most_listed) {
    RecordingDesktop desk;
    Outcome out = InterpolateArithmetic(Fields("1000", "0", "1001"), desk);
    std::string expected;
    for (int i = 1; i <= 1000; ++i) expected += (i > 1 ? ", " : "") + std::to_string(i);
    EXPECT_TRUE(desk.messages.empty());
    EXPECT_EQ(out.written(Field::ArithmeticMeans), expected);
    EXPECT_TRUE(out.saveEnabled);
}

// One refused input. The closing refusal is the same for each row, so only the messages before it
// are stored.
struct RefusalRow {
    const char* name;
    std::string k, a, b;
    std::vector<Message> evaluatorMessages;  // shown before the refusal
};
void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class RefusesInterpolation : public testing::TestWithParam<RefusalRow> {};

TEST_P(RefusesInterpolation, shows_one_refusal_after_evaluator_messages_and_writes_nothing) {
    const RefusalRow& row = GetParam();
    RecordingDesktop desk;
    Outcome out = InterpolateArithmetic(Fields(row.k, row.a, row.b), desk);

    // The refusal goes last, so the comparison also fixes the order of the messages.
    std::vector<Message> expected = row.evaluatorMessages;
    expected.push_back({"Not enough data", "Isn't calculable", Icon::Exclamation});
    EXPECT_EQ(desk.messages, expected);
    EXPECT_TRUE(out.writes.empty());
    // The statement must be absent, which is not the same as an empty text.
    EXPECT_FALSE(out.statement);
    EXPECT_FALSE(out.answer);
    EXPECT_FALSE(out.saveEnabled);
}

const Message kNotAllowed{kMsgNotAllowed, kCalcTitle, Icon::None};

// A k of -1 makes k + 1 zero. The ends 0 and 1002 would give d = 1 with k = 1001, so only the
// count can refuse that row. From -1e308 to 1e308 the difference is 2e308, beyond the largest
// double. An empty a brings no evaluator message, while "abc" and "0.0" do.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusesInterpolation,
    testing::Values(RefusalRow{"k_minus_one_divides_by_zero", "-1", "2", "10", {}},
                    RefusalRow{"k_not_a_number", "x", "2", "10", {}}, RefusalRow{"k_empty", "", "2", "10", {}},
                    RefusalRow{"k_an_expression", "1+2", "2", "10", {}},
                    RefusalRow{"k_beyond_16_bits", "40000", "2", "10", {}},
                    RefusalRow{"k_above_a_thousand", "1001", "0", "1002", {}}, RefusalRow{"a_empty", "3", "", "10", {}},
                    RefusalRow{"a_not_a_number_after_its_evaluator_message", "3", "abc", "10", {kNotAllowed}},
                    RefusalRow{"b_zero_point_zero_after_its_evaluator_message", "3", "2", "0.0", {kNotAllowed}},
                    RefusalRow{"difference_overflows", "0", "-1e308", "1e308", {}}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvero::cases
