// Dirlanc's path rules: the argument as given, the 255-character cut, the cut back to the
// folder, and the "Not found" decision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dirlanc/folder_path.h"

namespace kalvero::dirlanc {
namespace {

// Checks how the program's arguments become the folder to open, and what is reported when opening
// is refused. FolderToOpen takes the first argument, removes enclosing quotes, keeps at most 255
// characters and, if a dot is left anywhere, cuts after the last slash. The quotes must go before
// the folder cut: "/a b/c.txt" in quotes would otherwise keep its opening quote and lose the
// closing one. RunDirlanc hands the resulting path to a callback and returns it with the outcome.
TEST(Dirlanc, path_of_the_first_argument) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string path;
    };
    // With "/x.txt" added, the second slash is character 255. It survives the cut and the dot does
    // not, so the result is all of the first 255 characters.
    const std::string deep = "/" + std::string(253, 'd');  // 254 characters
    const std::vector<Row> rows = {
        {"folder_stays", {"/data/Prbls"}, "/data/Prbls"},
        {"file_is_cut_to_its_folder", {"/data/Prbls/prob1.txt"}, "/data/Prbls/"},
        {"dot_in_a_folder_name_cuts_to_the_folder_that_holds_the_last_one", {"/my.files/Prbls"}, "/my.files/"},
        {"folder_with_trailing_slash_stays", {"/data/Prbls/"}, "/data/Prbls/"},
        {"root_stays", {"/"}, "/"},
        {"dot_without_any_slash_stays", {"prob1.txt"}, "prob1.txt"},
        {"no_argument_gives_the_empty_path", {}, ""},
        {"empty_argument_gives_the_empty_path", {""}, ""},
        {"only_the_first_argument_counts", {"/data/a", "/data/b.txt"}, "/data/a"},
        {"double_quotes_keep_blanks_and_go", {"\"/home/t/Documents and Settings\""}, "/home/t/Documents and Settings"},
        {"single_quotes_keep_blanks_and_go", {"'/home/t/My Files'"}, "/home/t/My Files"},
        {"doubled_quote_inside_stands_for_one", {"'/home/it''s here'"}, "/home/it's here"},
        {"doubled_double_quote_inside_stands_for_one", {"\"/a \"\"b\"\"\""}, "/a \"b\""},
        {"apostrophe_in_an_unquoted_path_stays", {"/home/teacher's files"}, "/home/teacher's files"},
        {"quotes_that_do_not_enclose_stay", {"\"/a/b"}, "\"/a/b"},
        {"lone_quote_stays", {"\""}, "\""},
        {"quoted_file_is_cut_after_unquoting", {"\"/a b/c.txt\""}, "/a b/"},
        {"longer_than_255_keeps_the_first_255", {std::string(300, 'x')}, std::string(255, 'x')},
        {"dot_beyond_255_is_cut_away_first", {deep + "/x.txt"}, deep + "/"},
        {"dot_within_255_cuts_to_its_folder", {"/my.dir/" + std::string(300, 'f')}, "/my.dir/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FolderToOpen(row.arguments), row.path);
    }
}

// "é" takes two bytes in UTF-8, so 255 characters are 510 bytes; a cut at 255 bytes would end
// inside the 128th "é". A text of exactly 255 characters comes back whole.
TEST(Dirlanc, cut_to_255_characters_never_splits_a_character) {
    std::string accents;
    for (int i = 0; i < 300; ++i) accents += "é";
    const std::string cut = FirstChars(accents);
    EXPECT_EQ(cut.size(), 255u * 2);
    EXPECT_EQ(cut, accents.substr(0, 510));
    EXPECT_EQ(FirstChars("short"), "short");
    EXPECT_EQ(FirstChars(std::string(255, 'a')), std::string(255, 'a'));
}

TEST(Dirlanc, refused_open_shows_not_found_with_the_path) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        bool opens;
        std::string asked;
    };
    const std::vector<Row> rows = {
        {"opened_folder_shows_no_box", {"/data/Prbls/prob1.txt"}, true, "/data/Prbls/"},
        {"refused_folder_shows_the_box", {"/data/Prbls"}, false, "/data/Prbls"},
        {"no_argument_asks_for_the_empty_path", {}, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> requests;
        // The callback plays the part of the desktop: it records each path and answers as the row
        // says.
        const Result result = RunDirlanc(row.arguments, [&](const std::string& path) {
            requests.push_back(path);
            return row.opens;
        });
        // Exactly one request is made, with the path already cut. A refusal brings no second try,
        // and the empty path is asked for like any other.
        EXPECT_EQ(requests, std::vector<std::string>{row.asked});
        EXPECT_EQ(result.path, row.asked);
        EXPECT_EQ(result.notFound, !row.opens);
    }
    EXPECT_STREQ(kNotFoundTitle, "Not found");
}

}  // namespace
}  // namespace kalvero::dirlanc
