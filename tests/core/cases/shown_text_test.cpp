// What a field shows of a long list: cut after a whole term, other fields untouched.
#include "cases/shown_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/printers.h"

namespace kalvero::cases {
namespace {

std::string Terms(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i) list.append(" ").append(std::to_string(i)).append(",");
    return list + " ...";
}

TEST(ShownText, a_long_list_is_cut_after_its_last_whole_term) {
    struct Row {
        Field field;
        std::string full;
        std::size_t limit;
        std::string shown;  // what the field shows
    };
    const std::string ten = Terms(10);  // " 1, 2, ... 10, ..."
    const Row rows[] = {
        {Field::ArithmeticTerms, ten, 1000, ten},                         // short: whole
        {Field::ArithmeticTerms, ten, ten.size(), ten},                  // exactly the limit: whole
        {Field::ArithmeticTerms, ten, 12, " 1, 2, 3, 4, ..."},            // cut inside "5,"
        {Field::GeometricMeans, " 0.5, 0.25, 0.125", 8, " 0.5, ..."},   // means have no trailing "..."
        {Field::GeometricTerms, ten, 11, " 1, 2, 3, 4, ..."},            // ", " right at the limit
        {Field::ArithmeticTerms, "12345678901234", 4, "12345678901234"},  // no separator: whole
        {Field::GeometricRatio, ten, 12, ten},                            // not a list: whole
    };
    for (const Row& row : rows) {
        const ShownText shown = ShownFieldText(row.field, row.full, row.limit);
        const std::string text = shown.cut ? CutListText(shown.text) : std::string(shown.text);
        EXPECT_EQ(text, row.shown) << row.field << " limit " << row.limit;
        if (!shown.cut) continue;
        EXPECT_LE(shown.text.size(), row.limit + 2);
        EXPECT_EQ(row.full.substr(0, shown.text.size()), shown.text);
    }
}

TEST(ShownText, terms_are_counted_without_the_closing_dots) {
    EXPECT_EQ(ListItems(Terms(8000)), 8000u);
    EXPECT_EQ(ListItems(" 0.5, 0.25, 0.125"), 3u);
    EXPECT_EQ(ListItems(" 1, 2, "), 2u);
    EXPECT_EQ(ListItems(""), 0u);
}

TEST(ShownText, the_window_limit_keeps_thousands_of_terms_short) {
    const std::string full = Terms(8000);
    const ShownText shown = ShownFieldText(Field::ArithmeticTerms, full);
    ASSERT_TRUE(shown.cut);
    EXPECT_LE(shown.text.size(), kShownListBytes + 2);
    EXPECT_GT(ListItems(shown.text), 1000u);
    EXPECT_LT(ListItems(shown.text), 8000u);
}

}  // namespace
}  // namespace kalvero::cases
