// The monetary symbols: the built-in three, the choice read from and written to "NSmb.txt",
// choosing from the list and typing a symbol of one's own.
#include "cases/symbols.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cases/text_files.h"
#include "support/printers.h"

namespace kalvero::cases {
namespace {

// Drives a Symbols object through load, enter and choose, then compares its views of one state:
// the chosen slot, the table of four slots, the list, the label and the text to save. The table
// always has a fourth slot, but the list shows it only once a user symbol was loaded or typed, so
// this three-entry list is the expected value wherever there is none. The last tests send saveText
// through a real file into the load of a second object, so the form that one writes must be the
// form the other reads.
const std::vector<std::string> kBuiltInList{"€", "$", "£"};

// A new object already saves as "0€": the slot digit followed by the symbol, the same form that
// load reads. The empty fourth slot appears in all() but not in list().
TEST(Symbols, start_with_euro_chosen_and_three_entries) {
    Symbols s;
    EXPECT_EQ(s.chosen(), 0);
    EXPECT_EQ(s.all(), (std::array<std::string, 4>{"€", "$", "£", ""}));
    EXPECT_EQ(s.list(), kBuiltInList);
    EXPECT_EQ(s.listIndex(), 0);
    EXPECT_EQ(s.label(), "€");
    EXPECT_EQ(s.symbolText(), " €");
    EXPECT_EQ(s.saveText(), "0€");
}

// One file text and the state it must lead to. nsmb is also the expected list index, and the label
// is smbText without its leading blank, so neither needs a field of its own.
struct LoadRow {
    const char* name;
    std::string file;  // as ReadTextFile gives it
    int nsmb;
    std::string userSymbol;  // Smbs(3)
    std::vector<std::string> list;
    std::string smbText;
    std::string saveText;
};

// The first character picks the slot, and for slot 3 alone the rest of the first line becomes the
// user symbol. "1Fr" therefore ends as "1$", and "7$", a digit without a slot, ends as "0€". A
// lone "3" still gives the list a fourth entry, an empty one.
TEST(Symbols, load_takes_the_choice_from_the_file_text) {
    const std::vector<std::string> withFr{"€", "$", "£", "Fr"};
    const std::vector<std::string> withEmpty{"€", "$", "£", ""};
    const LoadRow rows[] = {
        {"no_file", "", 0, "", kBuiltInList, " €", "0€"},
        {"euro_as_written_at_close", "0€\r\n", 0, "", kBuiltInList, " €", "0€"},
        {"single_digit_2_chooses_pound", "2\r\n", 2, "", kBuiltInList, " £", "2£"},
        {"built_in_slot_ignores_the_text_after_the_digit", "1Fr\r\n", 1, "", kBuiltInList, " $", "1$"},
        {"digit_3_with_own_symbol", "3Fr\r\n", 3, "Fr", withFr, " Fr", "3Fr"},
        {"single_digit_3_gives_empty_symbol", "3\r\n", 3, "", withEmpty, " ", "3"},
        {"digit_7_keeps_euro", "7$\r\n", 0, "", kBuiltInList, " €", "0€"},
        {"first_character_not_a_digit_keeps_euro", "x3Fr\r\n", 0, "", kBuiltInList, " €", "0€"},
        {"own_symbol_read_from_first_line_only", "3Fr\r\nmore\r\n", 3, "Fr", withFr, " Fr", "3Fr"},
        {"own_symbol_without_line_end", "3Fr", 3, "Fr", withFr, " Fr", "3Fr"},
        {"own_symbol_of_several_bytes", "3₿\r\n", 3, "₿", {"€", "$", "£", "₿"}, " ₿", "3₿"},
        // No longer than a typed symbol may be, however long the line.
        {"own_symbol_cut_to_three_characters", "3Francs\r\n", 3, "Fra", {"€", "$", "£", "Fra"}, " Fra", "3Fra"},
        {"own_symbol_cut_by_characters_not_bytes", "3₿₿₿₿\r\n", 3, "₿₿₿", {"€", "$", "£", "₿₿₿"}, " ₿₿₿", "3₿₿₿"},
        {"own_symbol_of_a_megabyte", "3" + std::string(1 << 20, 'F'), 3, "FFF", {"€", "$", "£", "FFF"}, " FFF", "3FFF"},
    };
    for (const LoadRow& row : rows) {
        SCOPED_TRACE(row.name);
        Symbols s;
        s.load(row.file);
        EXPECT_EQ(s.chosen(), row.nsmb);
        EXPECT_EQ(s.listIndex(), row.nsmb);
        EXPECT_EQ(s.all()[3], row.userSymbol);
        EXPECT_EQ(s.list(), row.list);
        // symbolText puts one blank before the label. Every row has at least that blank, so
        // substr(1) is valid even for the empty symbol, where it gives "".
        EXPECT_EQ(s.label(), row.smbText.substr(1));
        EXPECT_EQ(s.symbolText(), row.smbText);
        EXPECT_EQ(s.saveText(), row.saveText);
    }
}

// Loading replaces the state. Without a return to the built-in table, "Fr" would stay in slot 3
// and in the list although the second text chooses slot 1.
TEST(Symbols, a_second_load_starts_from_the_built_in_table) {
    Symbols s;
    s.load("3Fr\r\n");
    s.load("1\r\n");
    EXPECT_EQ(s.list(), kBuiltInList);
    EXPECT_EQ(s.all()[3], "");
    EXPECT_EQ(s.chosen(), 1);
}

// Typing selects slot 3 at once and makes the list four entries long, even for the empty text. The
// cut counts characters: "€uro" gives "€ur", which is five bytes in UTF-8, where a cut at three
// bytes would leave "€" alone.
TEST(Symbols, typed_symbol_keeps_its_first_three_characters) {
    const struct {
        const char* name;
        std::string typed, symbol;
    } rows[] = {
        {"longer_word_is_cut", "Euro", "Eur"},           {"short_text_taken_whole", "Fr", "Fr"},
        {"three_characters_exactly", "CHF", "CHF"},      {"characters_not_bytes", "€uro", "€ur"},
        {"several_byte_characters_only", "££££", "£££"}, {"empty_text", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Symbols s;
        s.enter(row.typed);
        EXPECT_EQ(s.chosen(), 3);
        EXPECT_EQ(s.all()[3], row.symbol);
        EXPECT_EQ(s.list().size(), 4u);
        EXPECT_EQ(s.list()[3], row.symbol);
        EXPECT_EQ(s.listIndex(), 3);
        EXPECT_EQ(s.symbolText(), " " + row.symbol);
        EXPECT_EQ(s.saveText(), "3" + row.symbol);
    }
}

TEST(Symbols, every_typed_symbol_replaces_the_one_user_entry) {
    Symbols s;
    s.enter("Fr");
    s.enter("Kr");
    s.enter("Yen");
    EXPECT_EQ(s.list(), (std::vector<std::string>{"€", "$", "£", "Yen"}));
    EXPECT_EQ(s.all()[3], "Yen");

    // The same rule holds for a user symbol that came from the file: typing replaces it and adds
    // no fifth entry.
    Symbols loaded;
    loaded.load("3Fr\r\n");
    loaded.enter("Kr");
    EXPECT_EQ(loaded.list(), (std::vector<std::string>{"€", "$", "£", "Kr"}));
}

TEST(Symbols, choosing_a_list_entry_selects_its_slot) {
    Symbols s;
    s.enter("Fr");
    for (int index : {0, 1, 2, 3}) {
        SCOPED_TRACE(index);
        s.choose(index);
        EXPECT_EQ(s.chosen(), index);
        EXPECT_EQ(s.listIndex(), index);
        EXPECT_EQ(s.label(), s.list()[static_cast<std::size_t>(index)]);
    }
    // Leaves the user slot and comes back, to show that choosing a built-in symbol does not drop
    // the typed one.
    s.choose(2);
    s.choose(3);
    EXPECT_EQ(s.symbolText(), " Fr");
}

// The valid range follows the present length of the list: 3 is refused here while no user symbol
// exists, and accepted in the test above once one was typed.
TEST(Symbols, an_index_without_a_list_entry_changes_nothing) {
    const struct {
        const char* name;
        bool userEntry;
        int index;
    } rows[] = {
        {"negative", true, -1},
        {"four", true, 4},
        {"far_beyond", true, 1000},
        {"three_before_any_user_symbol", false, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Symbols s;
        if (row.userEntry) s.enter("Fr");
        // Slot 1 differs from the starting slot 0, so a refused index that fell back to the
        // default would show.
        s.choose(1);
        s.choose(row.index);
        EXPECT_EQ(s.chosen(), 1);
        EXPECT_EQ(s.listIndex(), 1);
        EXPECT_EQ(s.symbolText(), " $");
    }
}

// Round trips through a real file in a folder of its own.
class SymbolsFile : public testing::Test {
protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder. Clearing it first removes what an earlier run with the same id may have left.
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("kalvero-symbols-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Only names the file. Until a test writes it, reading this path is the case of a first start.
    std::string path() const { return (folder_ / "NSmb.txt").string(); }

    std::filesystem::path folder_;
};

// The missing file reads as empty text, which keeps euro. saveText gives "0€" without a line end;
// the CR LF comes from WriteTextFile.
TEST_F(SymbolsFile, first_run_without_file_saves_euro) {
    Symbols s;
    s.load(ReadTextFile(path()));
    ASSERT_TRUE(WriteTextFile(s.saveText(), path()));
    EXPECT_EQ(ReadTextFile(path()), "0€\r\n");
}

// The symbol is cut when typed, so "3Fra" reaches the file and the second object has nothing left
// to cut.
TEST_F(SymbolsFile, typed_symbol_survives_close_and_start) {
    Symbols before;
    before.load(ReadTextFile(path()));
    before.enter("Francs");
    ASSERT_TRUE(WriteTextFile(before.saveText(), path()));

    Symbols after;
    after.load(ReadTextFile(path()));
    EXPECT_EQ(after.chosen(), 3);
    EXPECT_EQ(after.all()[3], "Fra");
    EXPECT_EQ(after.list(), (std::vector<std::string>{"€", "$", "£", "Fra"}));
    EXPECT_EQ(after.saveText(), before.saveText());
}

// The file holds "2£", but load takes a built-in symbol from the digit alone, so no fourth entry
// appears after the restart.
TEST_F(SymbolsFile, chosen_built_in_symbol_survives_close_and_start) {
    Symbols before;
    before.choose(2);
    ASSERT_TRUE(WriteTextFile(before.saveText(), path()));
    Symbols after;
    after.load(ReadTextFile(path()));
    EXPECT_EQ(after.chosen(), 2);
    EXPECT_EQ(after.list(), kBuiltInList);
}

}  // namespace
}  // namespace kalvero::cases
