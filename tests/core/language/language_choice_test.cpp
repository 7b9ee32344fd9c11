// The language choice run by the tools editor's load: command line, "Lng.txt", both, neither.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "language/language_choice.h"
#include "support/temp_folder.h"

namespace kalvero {
namespace {

struct ChoiceRow {
    const char* name;
    std::string commandLine;
    std::optional<std::string> lngFile;  // bytes of "Lng.txt"; none: no such file
    std::int16_t lngBefore;
    std::int16_t lngAfter;
    bool noLngWord;
};

TEST(ChooseLanguage, settles_lng_from_the_command_line_or_lng_txt) {
    const std::vector<ChoiceRow> rows = {
        {"command_line_cat_in_capitals_is_catalan", "CAT", std::nullopt, 0, 1, false},
        {"command_line_esp_is_spanish", "esp", std::nullopt, 0, 2, false},
        {"command_line_other_word_is_english", "engl", std::nullopt, 2, 0, false},
        {"command_line_with_two_words_is_english", "cat esp", std::nullopt, 1, 0, false},
        {"command_line_wins_and_the_file_is_not_read", "esp", "cat\r\n", 0, 2, false},
        {"command_line_english_word_wins_over_the_file", "x", "cat\r\n", 1, 0, false},
        {"file_first_item_only_counts", "", "esp, engl\r\n", 0, 2, false},
        {"file_engl_is_english_with_a_word", "", "engl\r\n", 1, 0, false},
        {"file_word_in_quotes_and_blanks", "", "  \"Cat\"  \r\nesp\r\n", 0, 1, false},
        {"file_word_with_lf_only", "", "esp\n", 0, 2, false},
        {"neither_keeps_english", "", std::nullopt, 0, 0, true},
        {"neither_keeps_an_earlier_choice", "", std::nullopt, 2, 2, true},
        {"empty_file_keeps_lng_and_gives_no_word", "", "", 1, 1, true},
        {"empty_first_item_keeps_lng_and_gives_no_word", "", ",cat\r\n", 2, 2, true},
        {"empty_first_line_keeps_lng_and_gives_no_word", "", "\r\ncat\r\n", 1, 1, true},
    };
    for (const ChoiceRow& row : rows) {
        SCOPED_TRACE(row.name);
        test::TempFolder folder;
        if (row.lngFile) folder.write("Lng.txt", *row.lngFile);
        std::int16_t language = row.lngBefore;
        EXPECT_EQ(ChooseLanguage(row.commandLine, folder.path(), language), row.noLngWord);
        EXPECT_EQ(language, row.lngAfter);
    }
}

TEST(ChooseLanguage, lng_txt_that_is_not_a_plain_small_file_supplies_no_word_at_once) {
    struct Row {
        const char* name;
        void (*make)(const test::TempFolder&);
        files::ReadProblem problem;
    };
    const std::vector<Row> rows = {
        {"folder", [](const test::TempFolder& f) { f.folder("Lng.txt"); }, files::ReadProblem::NotRegular},
        // A pipe with no writer would block the start for ever.
        {"pipe", [](const test::TempFolder& f) { ::mkfifo((f / "Lng.txt").c_str(), 0600); },
         files::ReadProblem::NotRegular},
        {"link_to_an_endless_device",
         [](const test::TempFolder& f) { std::filesystem::create_symlink("/dev/urandom", f / "Lng.txt"); },
         files::ReadProblem::NotRegular},
        {"huge_file_that_starts_with_a_word",
         [](const test::TempFolder& f) { f.write("Lng.txt", "cat\r\n" + std::string(1 << 20, 'x')); },
         files::ReadProblem::TooLarge},
        {"missing", [](const test::TempFolder&) {}, files::ReadProblem::Missing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::TempFolder folder;
        row.make(folder);
        std::int16_t language = 1;
        files::ReadProblem problem = files::ReadProblem::None;
        EXPECT_TRUE(ChooseLanguage("", folder.path(), language, &problem));
        EXPECT_EQ(language, 1);
        EXPECT_EQ(problem, row.problem);
    }
}

TEST(ChooseLanguage, reads_lng_txt_in_the_folder_given_not_the_current_one) {
    test::TempFolder settings, elsewhere;
    settings.write("Lng.txt", "esp\r\n");
    elsewhere.write("Lng.txt", "cat\r\n");
    test::CurrentFolder current(elsewhere.path());
    std::int16_t language = 0;
    EXPECT_FALSE(ChooseLanguage("", settings.path(), language));
    EXPECT_EQ(language, 2);
}

TEST(LanguageOfWord, compares_whole_words_in_lower_case) {
    struct Row {
        const char* word;
        std::int16_t lng;
    };
    for (const Row& row : std::vector<Row>{
             {"cat", 1}, {"Cat", 1}, {"ESP", 2}, {"cats", 0}, {" cat", 0}, {"es", 0}, {"engl", 0}, {"", 0}}) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(LanguageOfWord(row.word), row.lng);
    }
}

}  // namespace
}  // namespace kalvero
