// The schedule as text: headers with the symbol, cells, the totals line, and CSV read back by
// an RFC 4180 reader of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "schedules/table_text.h"

namespace kalvero::schedules {
namespace {

// Reads RFC 4180 text: quoted cells may hold commas, doubled quotes and line breaks; every
// record ends with CR LF.
TextTable ReadCsv(const std::string& text) {
    TextTable table;
    std::vector<std::string> record;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                cell += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            record.push_back(cell);
            cell.clear();
        } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record.push_back(cell);
            cell.clear();
            table.push_back(record);
            record.clear();
            ++i;
        } else {
            cell += ch;
        }
    }
    EXPECT_TRUE(cell.empty() && record.empty()) << "the last record has no CR LF";
    return table;
}

// 1000 at 5 % in two payments: 537.80, then 537.81 with the interest 512.20 x 5 % = 25.61.
Schedule TwoPaymentLoan() {
    Schedule s;
    s.caseIndex = 7;
    s.columns = {{"period", "Period", ColumnKind::Count},
                 {"payment", "Payment", ColumnKind::Amount, "payments"},
                 {"interest", "Interest", ColumnKind::Amount, "interest"},
                 {"outstanding", "Outstanding debt", ColumnKind::Amount}};
    s.rows = {{1, 537.8, 50, 512.2}, {2, 537.81, 25.61, 0}};
    s.totals = {{"payments", 1075.61}, {"interest", 75.61}};
    return s;
}

TEST(TableText, headers_carry_the_symbol_only_on_amounts) {
    const TextTable t = MakeTextTable(TwoPaymentLoan(), "€");
    EXPECT_EQ(t[0], (std::vector<std::string>{"Period", "Payment (€)", "Interest (€)", "Outstanding debt (€)"}));
    const TextTable blank = MakeTextTable(TwoPaymentLoan(), " ");
    EXPECT_EQ(blank[0][1], "Payment");
}

TEST(TableText, amounts_keep_two_decimals_and_totals_stand_under_their_columns) {
    const TextTable t = MakeTextTable(TwoPaymentLoan(), "$");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1], (std::vector<std::string>{"1", "537.80", "50.00", "512.20"}));
    EXPECT_EQ(t[2], (std::vector<std::string>{"2", "537.81", "25.61", "0.00"}));
    EXPECT_EQ(t[3], (std::vector<std::string>{"Total", "1075.61", "75.61", ""}));
}

struct CellRow {
    const char* name;
    ColumnKind kind;
    double value;
    const char* text;
};

class Cells : public ::testing::TestWithParam<CellRow> {};

TEST_P(Cells, are_written_with_a_point_and_no_more_digits_than_shown) {
    const Column column{"x", "x", GetParam().kind};
    EXPECT_EQ(CellText(column, GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Schedules, Cells,
                         ::testing::Values(CellRow{"amount_with_one_decimal", ColumnKind::Amount, 129.5, "129.50"},
                                           CellRow{"negative_zero_amount", ColumnKind::Amount, -0.0, "0.00"},
                                           CellRow{"large_amount_without_grouping", ColumnKind::Amount, 1234567.891,
                                                   "1234567.89"},
                                           CellRow{"year_with_a_part", ColumnKind::Count, 14.21, "14.21"},
                                           CellRow{"sum_of_tenths", ColumnKind::Number, 0.1 + 0.2, "0.3"},
                                           CellRow{"huge_term", ColumnKind::Number, 1e20, "1E+20"},
                                           CellRow{"third", ColumnKind::Number, 1.0 / 3, "0.333333333333333"}),
                         [](const ::testing::TestParamInfo<CellRow>& info) { return std::string(info.param.name); });

TEST(CsvText, a_plain_table_is_commas_and_crlf) { EXPECT_EQ(CsvText({{"n", "aₙ"}, {"1", "2"}}), "n,aₙ\r\n1,2\r\n"); }

TEST(CsvText, cells_with_commas_quotes_and_line_breaks_read_back_unchanged) {
    const TextTable table{{"plain", "a,b", "say \"hi\"", ""}, {"two\r\nlines", "\"", "€ 5", "line\nfeed"}};
    const std::string csv = CsvText(table);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "plain,\"a,b\",\"say \"\"hi\"\"\",");
    EXPECT_EQ(ReadCsv(csv), table);
}

TEST(CsvText, a_whole_schedule_reads_back_as_its_table) {
    const TextTable table = MakeTextTable(TwoPaymentLoan(), "€");
    EXPECT_EQ(ReadCsv(CsvText(table)), table);
}

TEST(TabSeparatedText, tabs_between_cells_and_no_tab_or_break_inside_one) {
    EXPECT_EQ(TabSeparatedText({{"Period", "Payment (€)"}, {"a\tb", "c\r\nd"}}), "Period\tPayment (€)\na b\tc  d\n");
}

}  // namespace
}  // namespace kalvero::schedules
