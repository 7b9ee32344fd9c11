// The one expression engine: a text compiled once gives, evaluated any number of times and
// any way (one point, many points, short sides read again or looked up in tables), exactly
// what the field and formula rules give.
#include "numeric/expression.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "numeric/calc.h"
#include "numeric/formula.h"
#include "numeric/roots.h"

namespace kalvero {
namespace {

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

std::string Repeat(const std::string& unit, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += unit;
    return s;
}

// Sides of up to 64 characters are read again, longer ones looked up in tables. Looking every
// side up must give the same value or the same first error, also on texts whose parentheses
// dip below their start, hide a character after e, or lose a pair twice.
TEST(FieldExpression, looking_every_side_up_gives_what_reading_it_again_gives) {
    const std::string longSum = "1" + Repeat("+1", 40);
    const std::string texts[] = {
        "1500*(1+3/100)",
        "1+2*3",
        "10-3+2",
        "8/4*2",
        "2^3^2",
        "-2^2",
        "--1",
        "1++2",
        "1-+2",
        "++5",
        "+",
        "()",
        "(2+3",
        "5/0",
        "((5))",
        "(())",
        "1)-(2",
        "1-1)-(2",
        "1)+(2",
        "(e)",
        "(1e)",
        "(1e)+1",
        "1e(2)",
        "2(3+4)",
        "(1+2)3",
        "1e-3+1",
        "2e+3*2",
        "E+",
        "&H1F+1",
        "2*-3",
        "0.0",
        "1/(2-2)",
        "2^0.5^2",
        "(-8)^(1/3)",
        "1e308*10",
        "10^400",
        "((1+2))",
        "(1+2)*(3)",
        "1-(2-3)-(4-(5-6))",
        "(" + longSum + ")*2",
        longSum + ")",
        "(" + longSum,
        longSum + "-" + longSum + "/0",
        Repeat("(", 30) + "7" + Repeat(")", 30),
        "1)" + Repeat("-1", 40) + "+(1",
        Repeat("2^", 40) + "1",
        Repeat("8/2/", 20) + "1",
        Repeat("1e1-", 20) + "1",
        longSum + "*(" + longSum,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const Evaluation read = CompileField(text).evaluate();
        const Evaluation looked = CompileField(text, 0).evaluate();
        EXPECT_TRUE(SameBits(read.value, looked.value));
        EXPECT_EQ(read.error, looked.error);
    }
}

TEST(FieldExpression, long_sides_split_and_fail_as_short_ones_do) {
    const std::string longSum = "1" + Repeat("+1", 40);  // 81 characters, value 41
    struct Row {
        std::string text;
        double value;
        ExpressionError error;
    };
    const Row rows[] = {
        {"(" + longSum + ")*2", 82, ExpressionError::None},
        {longSum + "-" + longSum, 80, ExpressionError::None},  // "+" splits first: 40 + (1-1) + 40
        {"(" + longSum, 0, ExpressionError::Parentheses},
        {longSum + "+(1e)", 0, ExpressionError::Parentheses},                        // e hides the ")"
        {"1)" + Repeat("-1", 40) + "+(1", 1, ExpressionError::None},                 // no operator on the text's level
        {longSum + "/0" + "+*", 0, ExpressionError::DivisionByZero},                 // evaluation order: left first
        {longSum + "+" + Repeat("2^", 40) + "0.5", 0, ExpressionError::Arithmetic},  // 2^(2^...) overflows
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Evaluation e = CompileField(row.text).evaluate();
        EXPECT_EQ(e.error, row.error);
        if (row.error == ExpressionError::None) {
            EXPECT_DOUBLE_EQ(e.value, row.value);
        }
    }
}

// Operations on a constant or x are done by one instruction, constant parts are computed while
// compiling: the values stay those of the plain arithmetic, bit for bit.
TEST(FormulaExpression, operand_forms_and_constant_parts_keep_the_plain_arithmetic) {
    struct Row {
        const char* coded;
        double (*expected)(double);
    };
    const Row rows[] = {
        {"x/100", [](double x) { return x / 100; }},
        {"100/x", [](double x) { return 100 / x; }},
        {"x-1", [](double x) { return x - 1; }},
        {"1-x", [](double x) { return 1 - x; }},
        {"2^x", [](double x) { return std::pow(2, x); }},
        {"x^3", [](double x) { return std::pow(x, 3); }},
        {"0.1+0.2+x", [](double x) { return (0.1 + 0.2) + x; }},
        {"1/3*(x+1)", [](double x) { return (1.0 / 3) * (x + 1); }},
        {"(1+x/100)^10", [](double x) { return std::pow(1 + x / 100, 10); }},
        {"75.72*(100+x)*((1+x/100)^10-1)-1000*x",
         [](double x) { return 75.72 * (100 + x) * (std::pow(1 + x / 100, 10) - 1) - 1000 * x; }},
        {"-x*2", [](double x) { return -x * 2; }},
        {"2*(x-(3-x))", [](double x) { return 2 * (x - (3 - x)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coded);
        const Expression f = CompileFormula(row.coded);
        for (double x : {0.25, 3.0, 7.5, 89.9}) EXPECT_TRUE(SameBits(f.evaluate(x).value, row.expected(x))) << x;
    }
}

// A failure inside a function's argument makes that argument 0; what lies below it on the
// stack, and everything outside the function, goes on.
TEST(FormulaExpression, a_failure_inside_an_argument_gives_it_0_and_keeps_the_rest) {
    struct Row {
        const char* coded;
        double x;
        double expected;
    };
    const Row rows[] = {
        {"5-s(x/0)*2", 1, 5},     {"2*s(3+l(x))", 0, 0},    {"2*s(3+l(x))", 1, 2 * std::sin(3.0)},
        {"1+á(7*(1/0))+x", 2, 4}, {"a(l(x-x)+s(x))", 1, 0}, {"3*a(2-l(0))+1", 0, 1},
        {"s()+1", 0, 1},          {"l(0)+1", 0, 0},         {"x*(2+c(x^20000))", 1, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coded);
        EXPECT_DOUBLE_EQ(EvalAt(row.coded, row.x), row.expected);
    }
}

TEST(FormulaExpression, many_points_at_once_give_each_point_alone) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {0, -0.0, 1, -2.5, 0.25, 3, 90, 1e300, -1e-300, 700, inf, -inf, nan};
    for (int i = 0; i < 70; ++i) xs.push_back(i * 0.37 - 9);  // more points than one pass holds
    const char* formulas[] = {
        "75.72*(100+x)*((1+x/100)^10-1)-1000*x",
        "(1+x/100)^10*(75.72*x/100-1000)+1000",
        "1/(x-1)",
        "l(x)+Þ(x)",
        "5-s(x/0)*2",
        "2*s(3+l(x))",
        "e(x)",
        "x^x",
        "(-8)^(1/3)+x",
        "\x03(x)-\x02(x)",
        "y+x",
        "-x^2",
        "",
        "((",
        "a(x)",
        "x",
    };
    for (const char* coded : formulas) {
        SCOPED_TRACE(coded);
        const Expression f = CompileFormula(coded);
        std::vector<double> many(xs.size());
        f.evaluateMany(xs.data(), many.data(), xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_TRUE(SameBits(many[i], EvalAt(coded, xs[i]))) << xs[i];
    }
}

// FindRoots evaluates the steps of its scan many at a time, ahead of time; the roots are those
// of the scan that asks for one point after the other.
TEST(FormulaExpression, find_roots_with_steps_ahead_finds_what_the_point_by_point_scan_finds) {
    struct Row {
        const char* coded;
        double a, b, tol;
    };
    const Row rows[] = {
        {"75.72*(100+x)*((1+x/100)^10-1)-1000*x", 0, 90, 1e-8},
        {"s(10*x)", 0, 10, 1e-8},
        {"(x-0.5)*(x-2.5)", 0, 3, 1e-8},
        {"x-0.25", 0, 1, 0},
        {"1/(x-1)", 0, 2, 1e-6},
        {"x", 0, 1, 1e-8},
        {"x-3", 5, 1, 1e-8},
        {"s(x*1000)", -1, 1, 1e-3},
        {"x*x-2", -2, 2, 1e-12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coded);
        const Expression f = CompileFormula(row.coded);
        std::vector<double> ahead = {42}, alone = {42};
        const int found = FindRoots(f, row.a, row.b, row.tol, ahead);
        const int expected = ScanRoots([&f](double x) { return f.evaluate(x).value; }, row.a, row.b, row.tol, alone);
        EXPECT_EQ(found, expected);
        ASSERT_EQ(ahead.size(), alone.size());
        for (std::size_t i = 0; i < ahead.size(); ++i) EXPECT_TRUE(SameBits(ahead[i], alone[i])) << i;
    }
}

TEST(FormulaExpression, deep_functions_and_long_chains_at_the_length_limit_evaluate) {
    std::string nested = Repeat("s(", 10000) + "x" + Repeat(")", 10000);
    double v = EvalAt(nested, 1);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 0.02);  // repeated sines creep towards 0
    std::string chain = "x" + Repeat("-x", 16383);
    EXPECT_DOUBLE_EQ(EvalAt(chain, 1), -16382);
    std::string failing = Repeat("a(", 8000) + "1/0" + Repeat(")", 8000) + "+x";
    EXPECT_DOUBLE_EQ(EvalAt(failing, 2), 2);
}

}  // namespace
}  // namespace kalvero
