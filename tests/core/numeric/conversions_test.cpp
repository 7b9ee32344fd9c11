// The number conversions every other unit builds on: general number text, fixed decimals,
// the leading-number reading and the 16-bit / 32-bit whole numbers.
#include "numeric/conversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace kalvero {
namespace {

// Runs the number conversions on tables of inputs with exact expected results, one loop per table.
// A SCOPED_TRACE in each table loop identifies the row, and EXPECT_EQ lets the rows after a
// mismatch still run. Texts are compared as whole strings, numbers without tolerance, and a
// refused input as an empty optional, so a failure can't be mistaken for the value 0. The tests
// share constants, row types and a helper that builds zeros but no changing state, so their order
// doesn't matter.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN compares false with every bound, so a range check such as x < low || x > high would let it
// through. The rounding tables therefore list it separately from the infinities.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TextRow {
    const char* name;
    double x;
    const char* expected;
};

TEST(GeneralText, shows_at_most_15_significant_digits_with_exponent_from_e15_and_below_e_minus_4) {
    // The exponent that picks the form is the one after rounding: 999999999999999.9 has exponent
    // 14, but its 15-digit rounding carries to 1E+15. Likewise 0.1 + 0.2 is stored as
    // 0.30000000000000004 and loses its tail at the 15th digit.
    const TextRow rows[] = {
        {"zero", 0.0, "0"},
        {"negative zero has no sign", -0.0, "0"},
        {"whole number", 100, "100"},
        {"negative with decimals", -1.5, "-1.5"},
        {"binary noise rounded away", 0.1 + 0.2, "0.3"},
        {"one third keeps 15 digits", 1.0 / 3, "0.333333333333333"},
        {"two thirds rounds the 15th digit", 2.0 / 3, "0.666666666666667"},
        {"pi as written in fields", 3.14159265358979, "3.14159265358979"},
        {"exponent 14 stays plain", 123456789012345.0, "123456789012345"},
        {"1e14 stays plain", 1e14, "100000000000000"},
        {"exponent 15 switches to E form", 1e15, "1E+15"},
        {"16 digits rounded to 15 in E form", 1234567890123456.0, "1.23456789012346E+15"},
        {"rounding that carries into exponent 15", 999999999999999.9, "1E+15"},
        {"three exponent digits", 1e100, "1E+100"},
        {"largest double", DBL_MAX, "1.79769313486232E+308"},
        {"exponent -4 stays plain", 0.0001, "0.0001"},
        {"exponent -5 switches to E form with two digits", 0.00001, "1E-05"},
        {"E form keeps decimals", 0.000012345, "1.2345E-05"},
        {"negative small value", -1.5e-7, "-1.5E-07"},
        {"tiny value", 1e-300, "1E-300"},
        {"decimals below 1", 0.5, "0.5"},
        {"plain decimals", 12345.678, "12345.678"},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GeneralText(row.x), row.expected);
    }
}

TEST(GeneralText, never_uses_a_decimal_comma) {
    // Each value here must have a fraction in its text, in plain or E form, because the second
    // check demands a point. A whole number such as 100 would fail it.
    for (double x : {1.5, -0.25, 1.5e-7, 1.25e20, 3.14159265358979}) {
        SCOPED_TRACE(x);
        const std::string t = GeneralText(x);
        EXPECT_EQ(t.find(','), std::string::npos) << t;
        EXPECT_NE(t.find('.'), std::string::npos) << t;
    }
}

struct FixedRow {
    const char* name;
    double x;
    int nd;
    const char* expected;
};

TEST(FixedText, rounds_half_away_from_zero_on_the_15_digit_value) {
    // Rounding happens twice: 2.675 is stored slightly below, becomes 2.67500000000000 at 15
    // digits, and only then rounds up to 2.68. Rounding the stored value directly would give 2.67.
    // The same first step turns 123456789012345678 into 123456789012346 followed by three zeros.
    // With 2 decimals, 0.005 still rounds up to 0.01 although no digit is kept before the 5, while
    // 0.0005 vanishes. Unlike GeneralText on -0.0, a negative value that rounds to zeros keeps its
    // minus.
    const FixedRow rows[] = {
        {"2.675 is 2.67499.. in binary but shows 2.675", 2.675, 2, "2.68"},
        {"0.125 up", 0.125, 2, "0.13"},
        {"1.005 up", 1.005, 2, "1.01"},
        {"negative half away from zero", -2.5, 0, "-3"},
        {"positive half away from zero", 2.5, 0, "3"},
        {"half below one", 0.5, 0, "1"},
        {"0.6 with no decimals", 0.6, 0, "1"},
        {"0.4 with no decimals", 0.4, 0, "0"},
        {"carry through nines", 9.995, 2, "10.00"},
        {"carry adds a digit", 999.9999, 3, "1000.000"},
        {"first dropped digit exactly at the rounding place", 0.005, 2, "0.01"},
        {"negative half at the rounding place", -0.005, 2, "-0.01"},
        {"below the rounding place", 0.004, 2, "0.00"},
        {"far below the rounding place", 0.0005, 2, "0.00"},
        {"zeros padded", 1.5, 3, "1.500"},
        {"zero", 0.0, 3, "0.000"},
        {"negative that shows only zeros keeps its sign", -0.0001, 3, "-0.000"},
        {"tiny negative keeps its sign", -1e-20, 3, "-0.000"},
        {"tiny positive", 1e-20, 3, "0.000"},
        {"large value, no grouping", 1e20, 2, "100000000000000000000.00"},
        {"digits beyond the 15th are zeros", 123456789012345678.0, 0, "123456789012346000"},
        {"many digits rounded", 123456789.123456789, 4, "123456789.1235"},
        {"negative nd counts as none", 2.5, -1, "3"},
    };
    for (const FixedRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FixedText(row.x, row.nd), row.expected);
    }
}

// An expected 0.0 means that nothing readable was found or that the value is 0, while nullopt
// means that the number is too large. The text is a bare pointer, so a string built at run time
// must outlive the row.
struct ReadRow {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

// The parentheses matter: braces would pick the constructor that takes a list of characters.
std::string Zeros(std::size_t n) { return std::string(n, '0'); }

TEST(LeadingNumber, reads_sign_digits_point_and_exponent_and_stops_at_anything_else) {
    // Blanks are skipped before a character is judged, so "2 e 3" reads as 2e3, which is 2000. An
    // exponent letter without digits is dropped and the number before it kept, so "1e+" is 1. The
    // two ends of the range differ: 1e-400 quietly becomes 0, whereas overflow is a failure. A
    // zero stays 0 whatever its exponent, so a huge exponent alone must not be refused.
    const ReadRow rows[] = {
        {"empty text is 0", "", 0.0},
        {"no digit is 0", "abc", 0.0},
        {"stops at the first letter", "12abc", 12.0},
        {"blanks between digits ignored", "1 2", 12.0},
        {"tabs and line feeds ignored anywhere", " \t\n1\t2\n3", 123.0},
        {"minus", "-5", -5.0},
        {"plus", "+5", 5.0},
        {"blank after the sign", "- 5", -5.0},
        {"two signs read nothing", "+-5", 0.0},
        {"decimals", "1.5", 1.5},
        {"no digit before the point", ".5", 0.5},
        {"a second point stops", "1.2.3", 1.2},
        {"comma stops", "1,5", 1.0},
        {"exponent", "1e3", 1000.0},
        {"negative exponent upper case", "1E-3", 0.001},
        {"D as exponent letter", "1D3", 1000.0},
        {"d with a negative exponent", "1d-2", 0.01},
        {"exponent letter without digits", "1e", 1.0},
        {"exponent sign without digits", "1e+", 1.0},
        {"blanks around the exponent letter", "2 e 3", 2000.0},
        {"stops after the exponent", "1e2x5", 100.0},
        {"many digits", "12345678901234567890", 12345678901234567890.0},
        {"leading zeros before the point", "000.25", 0.25},
        {"underflow reads as 0", "1e-400", 0.0},
        {"subnormal kept", "1e-310", 1e-310},
        {"zero with a huge exponent", "0e999999999", 0.0},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LeadingNumber(row.text), row.expected);
    }
}

TEST(LeadingNumber, reads_hexadecimal_and_octal_with_16_and_32_bit_signs) {
    // The sign comes from the width: FFFF is 65535, and less 65536 that is -1, while 10000 needs
    // more than 16 bits and stays 65536. A prefix with no valid digit after it gives 0 and is no
    // failure.
    const ReadRow rows[] = {
        {"hex", "&H10", 16.0},
        {"hex lower case", "&hff", 255.0},
        {"four hex digits are a signed 16-bit number", "&HFFFF", -1.0},
        {"lowest 16-bit number", "&H8000", -32768.0},
        {"highest 16-bit number", "&H7FFF", 32767.0},
        {"beyond four digits a 32-bit number", "&H10000", 65536.0},
        {"eight hex digits are a signed 32-bit number", "&HFFFFFFFF", -1.0},
        {"octal", "&O17", 15.0},
        {"octal 16-bit sign", "&O177777", -1.0},
        {"8 is no octal digit", "&O8", 0.0},
        {"unknown radix letter", "&X1", 0.0},
        {"ampersand alone", "&", 0.0},
        {"radix without digits", "&H", 0.0},
        {"blanks inside", "& H 1 0", 16.0},
        {"stops at a non-digit", "&H1G", 1.0},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LeadingNumber(row.text), row.expected);
    }
}

TEST(LeadingNumber, overflow_is_a_failure_not_a_value) {
    // Kept in a named variable because the row stores only its c_str(); a temporary string would
    // be gone before the loop reads it.
    const std::string oneThenZeros = "1" + Zeros(400);
    const ReadRow rows[] = {
        {"exponent beyond the double range", "1e400", std::nullopt},
        {"negative overflow", "-1e400", std::nullopt},
        {"D exponent overflow", "1D309", std::nullopt},
        {"400 digits", oneThenZeros.c_str(), std::nullopt},
        {"hex beyond 32 bits", "&H100000000", std::nullopt},
        {"largest double still reads", "1.79769313486231e308", 1.79769313486231e308},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LeadingNumber(row.text), row.expected);
    }
}

TEST(LeadingNumber, many_decimals_compensate_a_large_exponent) {
    // 1e-400 written out in decimals, times 1e401: 10, although 1e401 alone overflows.
    const std::string text = "0." + Zeros(399) + "1e401";
    // The 399 zeros put the 1 in the 400th decimal place. Neither half fits a double alone, since
    // 1e-400 underflows to 0 and 1e401 overflows, so digits and exponent must be combined before
    // scaling.
    EXPECT_EQ(LeadingNumber(text), 10.0);
}

TEST(RoundToInt16, rounds_halves_to_even_and_refuses_values_outside_16_bits) {
    struct Row {
        double x;
        std::optional<std::int16_t> expected;
    };
    // The range is judged after rounding. 32767.5 goes to the even 32768 and is refused, while
    // -32768.5 goes to the even -32768 and is accepted; -32768.6 becomes -32769 and is refused.
    const Row rows[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {0.4999, 0},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {kNaN, std::nullopt},
        {kInf, std::nullopt},
        {-kInf, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(RoundToInt16(row.x), row.expected);
    }
}

TEST(RoundToInt32, rounds_halves_to_even_and_refuses_values_outside_32_bits) {
    struct Row {
        double x;
        std::optional<std::int32_t> expected;
    };
    // A double holds these halves exactly, so the ties at the limits are real ones: 2147483647.5
    // rounds to 2147483648, one too many, and -2147483648.5 to the lowest 32-bit number.
    const Row rows[] = {
        {0.5, 0},
        {1.5, 2},
        {2147483647.4, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.5, std::numeric_limits<std::int32_t>::min()},
        {-2147483649.0, std::nullopt},
        {1e10, std::nullopt},
        {kNaN, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(RoundToInt32(row.x), row.expected);
    }
}

TEST(TextToInt16, accepts_one_whole_number_with_blanks_around_and_rounds_decimals_to_even) {
    struct Row {
        const char* text;
        std::optional<std::int16_t> expected;
    };
    // Stricter than LeadingNumber, which reads "12abc" as 12, "1 2" as 12 and an empty text as 0:
    // here all three are refused, because the whole text must be one number. An unfinished
    // exponent is refused too. Rounding and range follow RoundToInt16, so ".5" gives 0 and
    // "32767.5" nothing.
    const Row rows[] = {
        {"1  ", 1},
        {"  -7\t", -7},
        {"+5", 5},
        {"32767", 32767},
        {"-32768", -32768},
        {"2.5", 2},
        {"3.5", 4},
        {".5", 0},
        {"1e3", 1000},
        {"&HFFFF", -1},
        {"&O10", 8},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"x", std::nullopt},
        {"-", std::nullopt},
        {"40000", std::nullopt},
        {"32767.5", std::nullopt},
        {"1e10", std::nullopt},
        {"1e", std::nullopt},
        {"&H", std::nullopt},
        {"1 2", std::nullopt},
        {"12abc", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const Row& row : rows) {
        // The quotes make empty and blank texts visible in a failure message.
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        EXPECT_EQ(TextToInt16(row.text), row.expected);
    }
}

}  // namespace
}  // namespace kalvero
