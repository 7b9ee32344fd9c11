// The item rule shared by "Tools.rel" and "Lng.txt".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "language/item_reader.h"
#include "support/temp_folder.h"

namespace kalvero {
namespace {

std::vector<std::string> AllItems(const std::string& text) {
    ItemReader reader(text);
    std::vector<std::string> items;
    while (!reader.AtEnd()) items.push_back(reader.Next());
    return items;
}

struct ItemRow {
    const char* name;
    std::string text;
    std::vector<std::string> items;
};

TEST(ItemReader, reads_items_by_the_item_rule) {
    const std::vector<ItemRow> rows = {
        {"one_item_per_line_crlf", "a\r\nb\r\n", {"a", "b"}},
        {"one_item_per_line_lf", "a\nb\n", {"a", "b"}},
        {"lone_cr_ends_a_line", "a\rb", {"a", "b"}},
        {"last_line_without_line_end", "a\r\nb", {"a", "b"}},
        {"comma_ends_an_item", "Smith, John\r\n", {"Smith", "John"}},
        {"comma_at_line_end_gives_an_empty_item", "a,\r\nb\r\n", {"a", "", "b"}},
        {"blanks_and_tabs_around_are_dropped", " \t a b \t \r\n", {"a b"}},
        {"empty_line_is_an_empty_item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"line_of_blanks_is_an_empty_item", "   \r\nb\r\n", {"", "b"}},
        {"quotes_group_a_comma_and_are_dropped", "\"x, y\"\r\nz\r\n", {"x, y", "z"}},
        {"blanks_inside_quotes_are_kept", "\" a \"\r\n", {" a "}},
        {"text_after_the_closing_quote_is_skipped", "\"ab\"cd,e\r\n", {"ab", "e"}},
        {"quote_without_closing_quote_ends_at_its_line", "\"ab\r\nc\r\n", {"ab", "c"}},
        {"quote_inside_an_item_is_kept", "say \"hi\"\r\n", {"say \"hi\""}},
        {"byte_order_mark_is_skipped",
         "\xEF\xBB\xBF"
         "cat\r\n",
         {"cat"}},
        {"utf8_letters_pass_unchanged", "Títol\r\n", {"Títol"}},
        {"empty_text_has_no_item", "", {}},
    };
    for (const ItemRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AllItems(row.text), row.items);
    }
}

TEST(ItemReader, next_at_the_end_gives_the_empty_text) {
    ItemReader reader("a\r\n");
    EXPECT_EQ(reader.Next(), "a");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Next(), "");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ReadWholeFile, reads_bytes_and_refuses_missing_files_and_folders) {
    test::TemporaryCurrentFolder folder;
    folder.write("x.txt", "one\r\ntwo");
    std::string text = "old";
    EXPECT_TRUE(ReadWholeFile("x.txt", text));
    EXPECT_EQ(text, "one\r\ntwo");

    text = "old";
    EXPECT_FALSE(ReadWholeFile("missing.txt", text));
    EXPECT_EQ(text, "");

    std::filesystem::create_directory("folder.txt");
    EXPECT_FALSE(ReadWholeFile("folder.txt", text));
}

}  // namespace
}  // namespace kalvero
