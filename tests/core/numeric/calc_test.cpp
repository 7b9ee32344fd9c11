// The expression evaluator of the number fields: values, the one message of an error, and
// texts at the 32767-character limit (long chains and deep nesting must not crash).
#include "numeric/calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/recording_desktop.h"

namespace kalvero {
namespace {

struct ValueRow {
    const char* text;
    double expected;
};

TEST(Calc, evaluates_with_plus_minus_lowest_and_power_highest) {
    const ValueRow rows[] = {
        {"1+2*3", 7},   {"(1+2)*3", 9}, {"(1)+(2)", 3}, {"2^10", 1024}, {"-2^2", -4}, {"1500*(1+3/100)", 1545},
        {"2*(-3)", -6}, {"(-8)^2", 64}, {"1-(2-3)", 2}, {"1 + 2", 3},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.text);
        RecordingDesktop sink;
        EXPECT_DOUBLE_EQ(Calc(row.text, sink), row.expected);
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST(Calc, chains_of_minus_and_divide_go_left_to_right_and_power_right_to_left) {
    const ValueRow rows[] = {
        {"10-3-2", 5}, {"8/4/2", 1}, {"10-3+2", 9}, {"8/4*2", 4}, {"-2-3", -5}, {"2^3^2", 512}, {"2*3^2", 18},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.text);
        RecordingDesktop sink;
        EXPECT_DOUBLE_EQ(Calc(row.text, sink), row.expected);
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST(Calc, reads_numbers_with_the_leading_number_reading) {
    const ValueRow rows[] = {
        {"-5", -5},
        {"+5", 5},
        {"12abc", 12},
        {"1 2", 12},
        {"1e3", 1000},
        {"1e-3+1", 1.001},
        {"1E+2*2", 200},
        {"2e", 2},
        {"&H10+1", 17},
        {"0", 0},
        {"(0)", 0},
        {"+0", 0},
        {"0/5", 0},
        {"1D3", 1000},
        // The first plus splits; the sign after it is read as a plus of its own.
        {"2++3", 5},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.text);
        RecordingDesktop sink;
        EXPECT_DOUBLE_EQ(Calc(row.text, sink), row.expected);
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST(Calc, empty_text_and_lone_plus_give_0_without_a_message) {
    for (const char* text : {"", "+"}) {
        SCOPED_TRACE(text);
        RecordingDesktop sink;
        EXPECT_EQ(Calc(text, sink), 0.0);
        EXPECT_TRUE(sink.messages.empty());
    }
}

struct ErrorRow {
    const char* text;
    const char* prompt;
};

void ExpectOneErrorBox(const RecordingDesktop& sink, const std::string& prompt) {
    ASSERT_EQ(sink.messages.size(), 1u);
    const Message& m = sink.messages[0];
    EXPECT_EQ(m.prompt, prompt);
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon, Icon::None);
    EXPECT_EQ(m.buttons, Buttons::Ok);
}

TEST(Calc, reports_each_error_once_in_catalan_and_gives_0) {
    const ErrorRow rows[] = {
        {"()", "Falta operand"},
        {"2+", "Falta operand"},
        {"*2", "Falta operand"},
        {"++5", "Falta operand"},
        {"-", "Falta operand"},
        {"2*-3", "Falta operand"},
        {"2*+3", "Falta operand"},  // split at the plus: "2*" lacks its right side
        {"(2+3", "Al nombre de parèntesis"},
        {"2+3)", "Al nombre de parèntesis"},
        {"5/0", "Divisió per zero"},
        {"5/(1-1)", "Divisió per zero"},
        {"abc", "Caràcter(s) no permeso(s)"},
        {"0.0", "Caràcter(s) no permeso(s)"},
        {"PI", "Caràcter(s) no permeso(s)"},
        {"1+2*x", "Caràcter(s) no permeso(s)"},
        // One pair of parentheses is removed per level: the inner pair is read as a number.
        {"((5))", "Caràcter(s) no permeso(s)"},
        {"(2)(3)", "Caràcter(s) no permeso(s)"},
        {"1e-400", "Caràcter(s) no permeso(s)"},
        // Failures of the arithmetic itself have an empty prompt.
        {"1e400", ""},
        {"1e200*1e200", ""},
        {"(-8)^(1/3)", ""},
        {"0^(0-1)", ""},
    };
    for (const ErrorRow& row : rows) {
        SCOPED_TRACE(row.text);
        RecordingDesktop sink;
        EXPECT_EQ(Calc(row.text, sink), 0.0);
        ExpectOneErrorBox(sink, row.prompt);
    }
}

TEST(Calc, the_first_error_in_evaluation_order_is_the_one_reported) {
    const ErrorRow rows[] = {
        {"x+5/0", "Caràcter(s) no permeso(s)"},  // the left side first
        {"5/0+x", "Divisió per zero"},
        {"abc+(", "Al nombre de parèntesis"},  // this level's parentheses before its sides
        {"abc+", "Falta operand"},             // a missing side before the other side
        {"1e400+abc", ""},
    };
    for (const ErrorRow& row : rows) {
        SCOPED_TRACE(row.text);
        RecordingDesktop sink;
        EXPECT_EQ(Calc(row.text, sink), 0.0);
        ExpectOneErrorBox(sink, row.prompt);
    }
}

TEST(Calc, message_texts_are_the_programs_own) {
    EXPECT_STREQ(kCalcTitle, "Error");
    EXPECT_STREQ(kMsgParentheses, "Al nombre de parèntesis");
    EXPECT_STREQ(kMsgMissingOperand, "Falta operand");
    EXPECT_STREQ(kMsgDivisionByZero, "Divisió per zero");
    EXPECT_STREQ(kMsgNotAllowed, "Caràcter(s) no permeso(s)");
    EXPECT_STREQ(kMsgTooLong, "The text is too long: at most 32767 characters");
}

// "1+1+...+1" of exactly len characters (len odd).
std::string PlusChain(std::size_t len, char op = '+') {
    std::string s = "1";
    while (s.size() + 2 <= len) {
        s += op;
        s += '1';
    }
    return s;
}

TEST(Calc, a_text_beyond_32767_characters_shows_one_too_long_box_and_gives_0) {
    const std::string atLimit = PlusChain(32767);
    ASSERT_EQ(atLimit.size(), 32767u);
    const std::string beyond = atLimit + " ";
    RecordingDesktop sink;
    EXPECT_EQ(Calc(beyond, sink), 0.0);
    ExpectOneErrorBox(sink, "The text is too long: at most 32767 characters");

    RecordingDesktop sinkAtLimit;
    EXPECT_EQ(Calc(atLimit, sinkAtLimit), 16384.0);
    EXPECT_TRUE(sinkAtLimit.messages.empty());
}

TEST(Calc, long_operator_chains_of_32767_characters_evaluate) {
    struct Row {
        const char* name;
        std::string text;
        double expected;
    };
    const Row rows[] = {
        {"plus chain splits at the first plus, right side nests", PlusChain(32767, '+'), 16384},
        {"minus chain splits at the last minus, left side nests", PlusChain(32767, '-'), 1 - 16383},
        {"power chain nests to the right", "2" + PlusChain(32765, '^').substr(1) + "^1", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_LE(row.text.size(), 32767u);
        RecordingDesktop sink;
        EXPECT_EQ(Calc(row.text, sink), row.expected);
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST(Calc, deep_nesting_within_32767_characters_evaluates) {
    // (1+(1+(1+ ... 1))) with n levels: n + 1.
    const int n = (32767 - 1) / 4;
    std::string sum;
    for (int i = 0; i < n; ++i) sum += "(1+";
    sum += "1" + std::string(static_cast<std::size_t>(n), ')');
    // -(-(-( ... (1)))) with an even count of minus signs: 1.
    const int m = 10922;
    std::string negations;
    for (int i = 0; i < m; ++i) negations += "-(";
    negations += "1" + std::string(static_cast<std::size_t>(m), ')');

    RecordingDesktop sink;
    ASSERT_LE(sum.size(), 32767u);
    EXPECT_EQ(Calc(sum, sink), n + 1.0);
    ASSERT_LE(negations.size(), 32767u);
    EXPECT_EQ(Calc(negations, sink), 1.0);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(Calc, deep_bare_parentheses_report_not_allowed_once) {
    // Only one pair is removed per level, so the rest is read as a number.
    const std::string text = std::string(16383, '(') + "1" + std::string(16383, ')');
    RecordingDesktop sink;
    EXPECT_EQ(Calc(text, sink), 0.0);
    ExpectOneErrorBox(sink, "Caràcter(s) no permeso(s)");
}

}  // namespace
}  // namespace kalvero
