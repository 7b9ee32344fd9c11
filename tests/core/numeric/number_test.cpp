// Reading number fields (ReadValue, ReadInteger) and writing results (NumText, FractionText,
// DecimalText, TwoDecimals), with the whole-number tests they rest on.
#include "numeric/number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/recording_desktop.h"

namespace kalvero {
namespace {

// Both constants are inputs no integer range can hold. NaN also fails every ordered comparison, so
// a range check written as "reject when x < low or x > high" would let it through. The rows that
// use it hold FractionText, IsWhole and IsWholeLong to refusing it.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Row shape shared by both table tests of ReadValue. On rows with ok = false, value is still
// checked: it is what the call must leave in its output argument, namely 0.
struct ReadRow {
    const char* name;
    std::string text;
    bool ok;
    double value;
    const char* prompt;  // nullptr: no message
};

// The substitutions work on the text before it is evaluated, which explains the odd figures. "2pi"
// becomes "23.14159265358979", not a product. In "1,5+2,5" the second comma stays and what follows
// it adds nothing, so the result is 1.5 + 2 = 3.5.
TEST(ReadValue, turns_the_first_comma_and_pi_into_text_calc_reads) {
    const ReadRow rows[] = {
        {"decimal comma", "1,5", true, 1.5, nullptr},
        {"only the first comma", "1,5+2,5", true, 3.5, nullptr},
        {"comma first", ",5", true, 0.5, nullptr},
        {"pi alone", "pi", true, 3.14159265358979, nullptr},
        {"two pi", "2*pi", true, 6.28318530717958, nullptr},
        {"pi replaced as text", "2pi", true, 23.14159265358979, nullptr},
        {"comma and pi in one expression", "(3,5+pi)/2", true, (3.5 + 3.14159265358979) / 2, nullptr},
        {"expression", "1500*(1+3/100)", true, 1545, nullptr},
        {"power", "2^10", true, 1024, nullptr},
        {"upper-case PI is not pi", "PI", false, 0, "Caràcter(s) no permeso(s)"},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingDesktop sink;
        // No row expects -99, so the comparison below proves that ReadValue writes its output on
        // every path. A refused text must give 0 and not keep the old number.
        double value = -99;
        EXPECT_EQ(ReadValue(row.text, value, sink), row.ok);
        // This comparison allows a few units in the last place, because the evaluator and the
        // compiler may round an expression such as (3.5 + pi) / 2 differently.
        EXPECT_DOUBLE_EQ(value, row.value);
        if (row.prompt) {
            // The fatal form is needed before messages[0] is read: with an empty list, indexing
            // would be undefined. It leaves the whole test, so the rows after a failure here are
            // not run.
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].prompt, row.prompt);
            EXPECT_EQ(sink.messages[0].title, "Error");
        } else {
            EXPECT_TRUE(sink.messages.empty());
        }
    }
}

// A computed 0 counts as a failure, so "1-1" and "-0" return false without a message, while the
// lone character "0" succeeds. The output is 0 in every row, so a caller can tell a real zero from
// a failure by the return value alone. Messages appear just for the texts the evaluator objects
// to, such as "0,0" or "1/0".
TEST(ReadValue, a_zero_counts_only_when_the_text_is_exactly_0) {
    const ReadRow rows[] = {
        {"the single character 0", "0", true, 0, nullptr},
        {"0.0 is refused by the evaluator", "0.0", false, 0, "Caràcter(s) no permeso(s)"},
        {"empty", "", false, 0, nullptr},
        {"1-1", "1-1", false, 0, nullptr},
        {"minus zero", "-0", false, 0, nullptr},
        {"zero with a comma", "0,0", false, 0, "Caràcter(s) no permeso(s)"},
        {"division by zero", "1/0", false, 0, "Divisió per zero"},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingDesktop sink;
        double value = -99;
        EXPECT_EQ(ReadValue(row.text, value, sink), row.ok);
        // Exact comparison is possible because every expected value is zero. Since -0.0 == 0.0,
        // the sign of a zero result is not checked.
        EXPECT_EQ(value, row.value);
        if (row.prompt) {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].prompt, row.prompt);
        } else {
            EXPECT_TRUE(sink.messages.empty());
        }
    }
}

TEST(ReadValue, a_text_too_long_after_pi_is_replaced_is_refused_with_one_box) {
    // 16000 "pi" fit in a field but become 256000 characters.
    std::string text;
    // This makes 32000 characters, below the limit of 32767 that the message names. A length check
    // made only before the replacement would pass this text; the check has to see the result, at
    // 16 characters for each "pi".
    for (int i = 0; i < 16000; ++i) text += "pi";
    RecordingDesktop sink;
    double value = -99;
    EXPECT_FALSE(ReadValue(text, value, sink));
    EXPECT_EQ(value, 0.0);
    // One refusal must give one box: the evaluator must not add a message of its own after the
    // length message.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].prompt, "The text is too long: at most 32767 characters");
    EXPECT_EQ(sink.messages[0].title, "Error");
}

// Halves go to the even neighbour: 2.5 reads as 2 and 3.5 as 4. Trailing blanks are accepted, but
// a blank between digits is not. Numbers outside -32768 to 32767 fail instead of wrapping. Unlike
// ReadValue, which writes 0 on failure, ReadInteger keeps what the caller had.
TEST(ReadInteger, reads_a_16_bit_whole_number_and_leaves_the_value_alone_on_failure) {
    struct Row {
        const char* text;
        bool ok;
        std::int16_t value;
    };
    const Row rows[] = {
        {"1  ", true, 1}, {"-32768", true, -32768}, {"32767", true, 32767}, {"2.5", true, 2},   {"3.5", true, 4},
        {"", false, 77},  {"x", false, 77},         {"40000", false, 77},   {"1 2", false, 77}, {"-32769", false, 77},
    };
    for (const Row& row : rows) {
        // The quotes make trailing blanks visible in a failure report, as in the row "1  ".
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        // 77 is the expected value of the failing rows and of no successful one, so an untouched
        // output cannot pass for a number that was read.
        std::int16_t value = 77;
        EXPECT_EQ(ReadInteger(row.text, value), row.ok);
        EXPECT_EQ(value, row.value);
    }
}

// Row shape shared by NumText and DecimalText. For NumText, nd matters only in rows that fall
// through to decimals; a whole number or a fraction ignores it.
struct TextRow {
    const char* name;
    double x;
    int nd;
    const char* expected;
};

// Three forms are tried in turn. 2.9999999 is close enough to 3 to be whole. 499.5 becomes 999/2,
// but 500.5 would need 1001/2, whose numerator is above 999, so it is shown as 500.5. 1/201 needs
// a denominator beyond 200 and comes out as 0.005. Whole numbers outside 32 bits also reach the
// decimal form, which drops their zeros after the point.
TEST(NumText, shows_whole_numbers_then_small_fractions_then_decimals) {
    const TextRow rows[] = {
        {"half", 0.5, 3, "1/2"},
        {"five halves", 2.5, 3, "5/2"},
        {"sign on the numerator", -0.25, 3, "-1/4"},
        {"one tenth", 0.1, 3, "1/10"},
        {"close to a third", 0.3333333, 3, "1/3"},
        {"minus a third", -1.0 / 3, 3, "-1/3"},
        {"one seventh", 1.0 / 7, 3, "1/7"},
        {"close to a whole number", 2.9999999, 3, "3"},
        {"tiny is zero", 0.0000001, 3, "0"},
        {"tiny negative is zero", -0.0000001, 3, "0"},
        {"numerator 999 still a fraction", 499.5, 3, "999/2"},
        {"numerator 1001 gives decimals", 500.5, 3, "500.5"},
        {"first denominator needs a numerator above 999", 1234.56, 3, "1234.56"},
        {"numerator above 999 at q = 2", 1000.5, 3, "1000.5"},
        {"no denominator up to 200", 3.14159265358979, 3, "3.142"},
        {"denominator 201 is beyond the search", 1.0 / 201, 3, "0.005"},
        {"more decimals when asked", 0.41421356237309515, 8, "0.41421356"},
        {"largest 32-bit whole number", 2147483647, 3, "2147483647"},
        {"smallest 32-bit whole number", -2147483648.0, 3, "-2147483648"},
        {"beyond 32 bits: decimals without zeros", 2147483648.0, 3, "2147483648"},
        {"ten thousand million", 10000000000.0, 3, "10000000000"},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NumText(row.x, row.nd), row.expected);
    }
}

// An empty text means "no fraction", which is where NumText turns to decimals: 1234.56 gives ""
// here and "1234.56" there. Denominators are tried upwards, so the result is in lowest terms: 4/6
// is met as 2/3 at q = 3, before q = 6 is reached.
TEST(FractionText, gives_the_whole_number_or_the_first_qualifying_fraction_or_nothing) {
    struct Row {
        const char* name;
        double x;
        const char* expected;
    };
    const Row rows[] = {
        {"whole", 3, "3"},
        {"negative whole", -4, "-4"},
        {"half", 0.5, "1/2"},
        {"two thirds", 2.0 / 3, "2/3"},
        {"near two thirds", 0.6666667, "2/3"},
        {"four sixths is found at q = 3", 4.0 / 6, "2/3"},
        {"numerator above 999 ends the search", 1234.56, ""},
        {"needs q = 1000", 0.999, ""},
        {"irrational", 3.14159265358979, ""},
        {"beyond 32 bits", 1e10, ""},
        {"not a number", kNaN, ""},
        {"infinite", kInf, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FractionText(row.x), row.expected);
    }
}

// Rounding starts from the short decimal form of the number, not from its exact binary value, so
// 2.675 gives 2.68. Zeros are dropped only behind a point: 9.9999 rounds to 10.000 and becomes
// "10", while 100 stays "100". The "-0" row differs from NumText, which shows a tiny negative as
// "0" because it tests for a whole number first.
TEST(DecimalText, rounds_half_away_from_zero_and_drops_trailing_zeros_and_point) {
    const TextRow rows[] = {
        {"rounded to three", 3.14159, 3, "3.142"},
        {"zeros dropped", 2.5, 3, "2.5"},
        {"point dropped", 10, 3, "10"},
        {"zeros before the point stay", 100, 2, "100"},
        {"negative that rounds to zero keeps its sign", -0.0001, 3, "-0"},
        {"binary 2.67499.. shows 2.675 and rounds up", 2.675, 2, "2.68"},
        {"0.125 up", 0.125, 2, "0.13"},
        {"1.10", 1.10, 3, "1.1"},
        {"tiny", 0.0000001, 3, "0"},
        {"negative", -2.5, 1, "-2.5"},
        {"carry", 9.9999, 3, "10"},
        {"no grouping", 1234567.891, 2, "1234567.89"},
        {"large value", 1e20, 2, "100000000000000000000"},
        {"no decimals asked", 2.5, 0, "3"},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecimalText(row.x, row.nd), row.expected);
    }
}

// Here 2.675 gives 2.67, where DecimalText gives 2.68. The cut applies to the digits before an
// exponent, which is then put back: 1.23456E-05 becomes 1.23E-05.
TEST(TwoDecimals, cuts_the_general_text_after_two_decimals_without_rounding) {
    struct Row {
        const char* name;
        double x;
        const char* expected;
    };
    const Row rows[] = {
        {"cut, not rounded", 1234.5678, "1234.56"},
        {"one decimal", 2.5, "2.5"},
        {"whole", 3, "3"},
        {"negative cut toward zero", -1.999, "-1.99"},
        {"below one", 0.129, "0.12"},
        {"binary 2.67499.. is cut", 2.675, "2.67"},
        {"plain large value", 1234567.891, "1234567.89"},
        {"E form without decimals", 1e15, "1E+15"},
        // The exponent is part of the number: cutting it away would show another value.
        {"E form keeps its exponent", 1.5e20, "1.5E+20"},
        {"E form with many digits", 1.23456e-5, "1.23E-05"},
        {"negative E form", -9.87654e-7, "-9.87E-07"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TwoDecimals(row.x), row.expected);
    }
}

TEST(CommaToPoint, turns_every_comma_into_a_point_and_drops_one_final_point) {
    EXPECT_EQ(CommaToPoint("1,5"), "1.5");
    EXPECT_EQ(CommaToPoint("1,2,3"), "1.2.3");
    // The comma must become a point before the final point is looked for; in the opposite order
    // this would give "12.".
    EXPECT_EQ(CommaToPoint("12,"), "12");
    EXPECT_EQ(CommaToPoint("12."), "12");
    EXPECT_EQ(CommaToPoint("12.."), "12.");
    EXPECT_EQ(CommaToPoint(""), "");
}

// The range applies to the nearest whole number, not to x itself: 32767.0000001 lies above 32767
// and still counts. 3.0000001 is off by 1e-7 and passes; 2.99999 is off by 1e-5 and does not.
TEST(IsWhole, is_within_a_millionth_of_a_16_bit_whole_number_and_false_outside_the_range) {
    struct Row {
        double x;
        bool expected;
    };
    const Row rows[] = {
        {3, true},     {3.0000001, true},     {2.99999, false}, {0.5, false},   {-7, true},
        {32767, true}, {32767.0000001, true}, {32768, false},   {-32768, true}, {-32769, false},
        {1e10, false}, {kNaN, false},         {kInf, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(IsWhole(row.x), row.expected);
    }
}

// 5.0000005 is off by 5e-7 and passes; 5.000002 is off by 2e-6 and fails. 40000 separates this
// test from IsWhole, whose range ends at 32767.
TEST(IsWholeLong, is_within_a_millionth_of_a_32_bit_whole_number_and_false_outside_the_range) {
    struct Row {
        double x;
        bool expected;
    };
    const Row rows[] = {
        {2147483647, true}, {2147483648.0, false}, {-2147483648.0, true}, {-2147483649.0, false}, {1e10, false},
        {5.0000005, true},  {5.000002, false},     {40000, true},         {kNaN, false},          {-kInf, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(IsWholeLong(row.x), row.expected);
    }
}

}  // namespace
}  // namespace kalvero
