// The main window's bookkeeping and events, without windows: DoneCases, CurCase, Save and
// Save all, change handling, the terms lists, the geometric panel's Enter, sum row and S click.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "cases/main_model.h"
#include "list_random.h"
#include "numeric/formula.h"
#include "numeric/recording_desktop.h"

namespace kalvero::cases {
namespace {

class MainModelTest : public ::testing::Test {
protected:
    void SetUp() override { BuildFunctions(); }

    void Fill(std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [field, text] : texts) model.edit(field, text);
    }
    void Ok(int c) { model.ok(c, desktop, chooser); }

    MainModel model;
    RecordingDesktop desktop;
    Chooser chooser = [this](const std::string& caption, const std::string& options) {
        return desktop.choose(caption, options);
    };
};

TEST_F(MainModelTest, start_state_has_nothing_done_and_every_save_disabled) {
    EXPECT_EQ(model.doneCases(), "");
    EXPECT_EQ(model.curCase(), -1);
    EXPECT_FALSE(model.saveAllEnabled());
    for (int c = 0; c < kCaseCount; ++c) EXPECT_FALSE(model.saveEnabled(c)) << c;
    EXPECT_EQ(model.text("Id1a"), "1");
    EXPECT_EQ(model.text("Id1g"), "1");
    EXPECT_EQ(model.text("IdBg"), "  ");
    EXPECT_FALSE(model.listVisible(0));
    EXPECT_FALSE(model.listVisible(2));
    EXPECT_FALSE(model.sumRowShown());
    EXPECT_EQ(model.symbols().SmbText(), " €");
}

TEST_F(MainModelTest, ok_twice_keeps_case_once_in_done_cases_and_keeps_digits_ascending) {
    Fill({{"IdI(4)", "100"}, {"IdI(5)", "5"}, {"IdI(6)", "10"}});
    Ok(5);
    Ok(5);
    EXPECT_EQ(model.doneCases(), "5");
    Fill({{"IdK", "3"}, {"IdA", "2"}, {"IdB", "10"}});
    Ok(1);
    EXPECT_EQ(model.doneCases(), "15");
    EXPECT_EQ(model.curCase(), 1);
    EXPECT_TRUE(model.saveAllEnabled());
}

TEST_F(MainModelTest, refused_ok_still_counts_the_case_as_done) {
    Ok(0);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].prompt, "3 data are needed");
    EXPECT_EQ(model.doneCases(), "0");
    EXPECT_TRUE(model.saveAllEnabled());
    EXPECT_FALSE(model.saveEnabled(0));
}

TEST_F(MainModelTest, reset_removes_the_case_and_disables_save_all_when_none_is_left) {
    Ok(0);
    Ok(1);
    ASSERT_EQ(model.doneCases(), "01");
    model.reset(1);
    EXPECT_EQ(model.doneCases(), "0");
    EXPECT_TRUE(model.saveAllEnabled());
    model.reset(0);
    EXPECT_EQ(model.doneCases(), "");
    EXPECT_FALSE(model.saveAllEnabled());
}

TEST_F(MainModelTest, arithmetic_ok_ends_with_list_shown_and_save_enabled_after_its_own_writes) {
    Fill({{"Id(0)", "2"}, {"Id(1)", "3"}, {"Id(2)", "10"}});
    Ok(0);
    EXPECT_EQ(model.text("Id(3)"), "29");
    EXPECT_EQ(model.text("Id(4)"), "155");
    EXPECT_EQ(model.text("IdPA"), " 2, 5, 8, 11, 14, 17, 20, 23, 26, 29, ...");
    EXPECT_TRUE(model.listVisible(0));
    EXPECT_TRUE(model.saveEnabled(0));
    EXPECT_EQ(model.exercises()[0].Answer, "a10 = 29, S10 = 155\r\nProgression:  2, 5, 8, 11, 14, 17, 20, 23, 26, 29, ...");
}

TEST_F(MainModelTest, editing_a_field_disables_only_its_own_case_and_clears_its_list) {
    Fill({{"Id(0)", "2"}, {"Id(1)", "3"}, {"Id(2)", "10"}});
    Ok(0);
    Fill({{"IdI(0)", "1000"}, {"IdI(1)", "5"}, {"IdI(2)", "3"}, {"IdI(4)", "100"}, {"IdI(5)", "5"}, {"IdI(6)", "10"}});
    Ok(4);
    Ok(5);
    model.edit("IdI(6)", "11");
    EXPECT_FALSE(model.saveEnabled(5));
    EXPECT_TRUE(model.saveEnabled(4));
    EXPECT_TRUE(model.saveEnabled(0));
    model.edit("Id(2)", "9");
    EXPECT_FALSE(model.saveEnabled(0));
    EXPECT_EQ(model.text("IdPA"), "");
}

TEST_F(MainModelTest, writing_the_same_text_again_is_no_change) {
    Fill({{"IdI(0)", "1000"}, {"IdI(1)", "5"}, {"IdI(2)", "3"}});
    Ok(4);
    model.edit("IdI(2)", "3");
    EXPECT_TRUE(model.saveEnabled(4));
}

TEST_F(MainModelTest, geometric_interpolation_change_empties_terms_but_keeps_ratio) {
    Fill({{"IdKg", "3"}, {"IdAg", "2"}, {"IdBg", "32"}});
    Ok(3);
    ASSERT_EQ(model.text("IdTG"), "4, 8, 16");
    model.edit("IdBg", "64");
    EXPECT_EQ(model.text("IdTG"), "");
    EXPECT_EQ(model.text("IdR"), "2");
    EXPECT_FALSE(model.saveEnabled(3));
}

TEST_F(MainModelTest, list_comes_back_only_after_a_press_inside_it_while_save_is_enabled) {
    struct Row {
        const char* name;
        bool saveStillEnabled;
        bool pressInside;
        bool shown;
    };
    // Case 0: IdPA on PAritm; case 2: IdPG on PGeom.
    struct Panel {
        int c;
        std::initializer_list<std::pair<const char*, const char*>> data;
        const char* laterEdit;
    };
    const Panel panels[] = {{0, {{"Id(0)", "2"}, {"Id(1)", "3"}, {"Id(2)", "10"}}, "Id(4)"},
                            {2, {{"Idg(0)", "3"}, {"Idg(1)", "2"}, {"Idg(2)", "5"}}, "Idg(4)"}};
    for (const Panel& panel : panels) {
        for (const Row& row : {Row{"press_outside", true, false, false}, Row{"press_inside", true, true, true},
                               Row{"press_inside_after_edit", false, true, false}}) {
            SCOPED_TRACE(std::string(row.name) + " on case " + std::to_string(panel.c));
            MainModel m;
            for (const auto& [field, text] : panel.data) m.edit(field, text);
            m.ok(panel.c, desktop, chooser);
            m.listDoubleClicked(panel.c);
            ASSERT_FALSE(m.listVisible(panel.c));
            if (!row.saveStillEnabled) m.edit(panel.laterEdit, "1");
            m.frameMouseDown(panel.c, row.pressInside);
            m.frameDoubleClicked(panel.c);
            EXPECT_EQ(m.listVisible(panel.c), row.shown);
        }
    }
}

TEST_F(MainModelTest, a_press_inside_one_frame_does_not_bring_back_the_other_list) {
    Fill({{"Id(0)", "2"}, {"Id(1)", "3"}, {"Id(2)", "10"}, {"Idg(0)", "3"}, {"Idg(1)", "2"}, {"Idg(2)", "5"}});
    Ok(0);
    Ok(2);
    model.listDoubleClicked(0);
    model.listDoubleClicked(2);
    model.frameMouseDown(0, true);
    model.frameMouseDown(2, false);
    model.frameDoubleClicked(2);
    EXPECT_FALSE(model.listVisible(2));
    model.frameDoubleClicked(0);
    EXPECT_TRUE(model.listVisible(0));
}

TEST_F(MainModelTest, enter_in_ratio_field_shows_or_hides_the_sum_row) {
    struct Row {
        const char* ratio;
        bool shown;
    };
    for (const Row& row : {Row{"", true}, Row{"2", false}, Row{"-0.5", true}, Row{"1/2", true}}) {
        SCOPED_TRACE(row.ratio);
        MainModel m;
        m.edit("Idg(1)", row.ratio);
        EXPECT_EQ(m.geometricEnter(1, desktop, chooser), 2);
        EXPECT_EQ(m.sumRowShown(), row.shown);
    }
}

TEST_F(MainModelTest, enter_on_a_text_that_gives_no_number_keeps_focus_and_sum_row) {
    model.edit("Idg(1)", "0.0");
    EXPECT_EQ(model.geometricEnter(1, desktop, chooser), -1);
    EXPECT_FALSE(model.sumRowShown());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].prompt, "Caràcter(s) no permeso(s)");
}

TEST_F(MainModelTest, enter_moves_along_the_five_fields_and_back_to_the_first) {
    EXPECT_EQ(model.geometricEnter(0, desktop, chooser), 1);
    EXPECT_EQ(model.geometricEnter(3, desktop, chooser), 4);
    EXPECT_EQ(model.geometricEnter(4, desktop, chooser), 0);
}

TEST_F(MainModelTest, click_into_empty_sum_field_empties_n_an_and_sn) {
    Fill({{"Idg(0)", "3"}, {"Idg(1)", "2"}, {"Idg(2)", "5"}});
    Ok(2);  // r = 2 leaves the S field empty
    ASSERT_EQ(model.text("Idg(5)"), "");
    ASSERT_TRUE(model.saveEnabled(2));
    model.sumFieldClicked();
    EXPECT_TRUE(model.sumRowShown());
    EXPECT_EQ(model.text("Idg(2)"), "");
    EXPECT_EQ(model.text("Idg(3)"), "");
    EXPECT_EQ(model.text("Idg(4)"), "");
    EXPECT_EQ(model.data(), (Data{3, 2, 0, 0, 0, 0}));
    // The fields are emptied through their change handling.
    EXPECT_FALSE(model.saveEnabled(2));
    EXPECT_EQ(model.text("IdPG"), "");
}

TEST_F(MainModelTest, click_into_filled_sum_field_changes_nothing) {
    Fill({{"Idg(2)", "4"}, {"Idg(5)", "16"}});
    model.sumFieldClicked();
    EXPECT_EQ(model.text("Idg(2)"), "4");
}

TEST_F(MainModelTest, ok_s_runs_the_sum_row_without_touching_done_cases) {
    model.geometricEnter(1, desktop, chooser);
    model.sumFieldClicked();
    Fill({{"Idg(0)", "8"}, {"Idg(1)", "0.5"}, {"Idg(5)", "16"}});
    model.okS(desktop, chooser);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].prompt, "n isn't determined by  S, a1, r");
    EXPECT_EQ(model.doneCases(), "");
    EXPECT_EQ(model.curCase(), -1);

    desktop.messages.clear();
    model.edit("Idg(1)", "");
    model.okS(desktop, chooser);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].prompt, "3 data are needed");
    EXPECT_EQ(desktop.messages[0].icon, Icon::None);
}

TEST_F(MainModelTest, reset_of_geometric_case_hides_list_and_sum_row) {
    Fill({{"Idg(0)", "8"}, {"Idg(1)", "0.5"}, {"Idg(2)", "4"}});
    Ok(2);
    ASSERT_TRUE(model.sumRowShown());
    ASSERT_TRUE(model.listVisible(2));
    model.reset(2);
    EXPECT_FALSE(model.sumRowShown());
    EXPECT_FALSE(model.listVisible(2));
    EXPECT_EQ(model.text("Idg(5)"), "");
    EXPECT_EQ(model.text("Id1g"), "1");
}

TEST_F(MainModelTest, generate_rewrites_only_the_generated_fields_then_solves) {
    Fill({{"Id(0)", "2"}, {"Id(1)", "3"}, {"Id(2)", "10"}});
    Ok(0);
    // a1 = Int(0.5*8)+1 = 5, d = Int(0*8)+1 = 1, n = Int(0.99*6)+4 = 9
    ListedRandom random({0.5, 0.0, 0.99});
    model.generate(0, random, desktop, chooser);
    EXPECT_EQ(model.text("Id(0)"), "5");
    EXPECT_EQ(model.text("Id(1)"), "1");
    EXPECT_EQ(model.text("Id(2)"), "9");
    EXPECT_EQ(model.text("Id(3)"), "13");
    EXPECT_EQ(model.text("Id(4)"), "81");
    EXPECT_TRUE(model.saveEnabled(0));
    EXPECT_EQ(model.doneCases(), "0");
}

TEST_F(MainModelTest, chosen_symbol_goes_into_interest_texts) {
    model.symbolChosen(2);
    Fill({{"IdI(0)", "1000"}, {"IdI(1)", "5"}, {"IdI(2)", "3"}});
    Ok(4);
    EXPECT_EQ(model.exercises()[4].Answer, "C = 1150 £");
}

TEST_F(MainModelTest, save_all_copies_done_cases_into_the_save_list) {
    Ok(6);
    Ok(4);
    EXPECT_EQ(model.saveAllRequested(), "46");
    EXPECT_EQ(model.saveList(), "46");
}

// Every case solved once, so that each Save button is enabled and each record written.
class AllCasesSolved : public MainModelTest {
protected:
    void SetUp() override {
        MainModelTest::SetUp();
        Fill({{"Id1a", "2"}, {"Id(0)", "5"}, {"Id(1)", "3"}, {"Id(2)", "10"},
              {"IdK", "3"}, {"IdA", "2"}, {"IdB", "10"},
              {"Id1g", "2"}, {"Idg(0)", "4"}, {"Idg(1)", "0.5"}, {"Idg(2)", "4"},
              {"IdKg", "3"}, {"IdAg", "2"}, {"IdBg", "32"}});
        for (int c = 4; c < kCaseCount; ++c) {
            const int first = 4 * (c - 4);
            model.edit(Indexed("IdI", first), "1000");
            model.edit(Indexed("IdI", first + 1), "5");
            model.edit(Indexed("IdI", first + 2), "10");
        }
        for (int c = 0; c < kCaseCount; ++c) Ok(c);
        ASSERT_TRUE(desktop.messages.empty());
        for (int c = 0; c < kCaseCount; ++c) ASSERT_TRUE(model.saveEnabled(c)) << c;
        ASSERT_EQ(model.doneCases(), "01234567");
    }
};

TEST_F(AllCasesSolved, reset_clears_only_its_case_and_keeps_its_exercise) {
    struct Row {
        int c;
        std::vector<std::string> emptied;
        std::vector<std::pair<std::string, std::string>> restored;
    };
    const Row rows[] = {
        {0, {"Id(0)", "Id(1)", "Id(2)", "Id(3)", "Id(4)"}, {{"Id1a", "1"}}},
        {1, {"IdK", "IdA", "IdB", "IdTrms", "Idd"}, {}},
        {2, {"Idg(0)", "Idg(1)", "Idg(2)", "Idg(3)", "Idg(4)", "Idg(5)"}, {{"Id1g", "1"}}},
        {3, {"IdKg", "IdAg", "IdBg", "IdTG", "IdR"}, {}},
        {4, {"IdI(0)", "IdI(1)", "IdI(2)", "IdI(3)"}, {}},
        {5, {"IdI(4)", "IdI(5)", "IdI(6)", "IdI(7)"}, {}},
        {6, {"IdI(8)", "IdI(9)", "IdI(10)", "IdI(11)"}, {}},
        {7, {"IdI(12)", "IdI(13)", "IdI(14)", "IdI(15)"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("case " + std::to_string(row.c));
        MainModel m = model;
        m.reset(row.c);

        for (const std::string& field : row.emptied) EXPECT_EQ(m.text(field), "") << field;
        for (const auto& [field, text] : row.restored) EXPECT_EQ(m.text(field), text) << field;
        EXPECT_FALSE(m.saveEnabled(row.c));
        EXPECT_EQ(m.exercises()[static_cast<std::size_t>(row.c)], model.exercises()[static_cast<std::size_t>(row.c)]);
        EXPECT_FALSE(m.exercises()[static_cast<std::size_t>(row.c)].Statement.empty());
        EXPECT_EQ(m.doneCases().find(static_cast<char>('0' + row.c)), std::string::npos);
        EXPECT_TRUE(m.saveAllEnabled());
        if (row.c == 0 || row.c == 2) {
            EXPECT_FALSE(m.listVisible(row.c));
        }
        if (row.c == 2) {
            EXPECT_FALSE(m.sumRowShown());
        }

        // The other cases keep their fields, lists and Save buttons.
        for (int other = 0; other < kCaseCount; ++other) {
            if (other != row.c) {
                EXPECT_TRUE(m.saveEnabled(other)) << other;
            }
        }
        for (const auto& [field, text] : model.fields().all()) {
            const bool ownField = std::find(row.emptied.begin(), row.emptied.end(), field) != row.emptied.end() ||
                                  field == "Id1a" || field == "Id1g" || field == "IdPA" || field == "IdPG";
            if (!ownField) {
                EXPECT_EQ(m.text(field), text) << field;
            }
        }
    }
}

TEST_F(AllCasesSolved, a_change_disables_the_save_of_the_case_that_owns_the_field) {
    struct Row {
        const char* field;
        int disabled;            // -1: a field without change handling
        const char* emptiedList; // the list text the change empties, if any
    };
    const Row rows[] = {
        {"Id(0)", 0, "IdPA"},   {"Id(4)", 0, "IdPA"},   {"Id1a", -1, nullptr},  {"IdPA", -1, nullptr},
        {"IdK", 1, nullptr},    {"IdB", 1, nullptr},    {"Idd", -1, nullptr},   {"IdTrms", -1, nullptr},
        {"Idg(0)", 2, "IdPG"},  {"Idg(5)", 2, "IdPG"},  {"Id1g", -1, nullptr},  {"IdPG", -1, nullptr},
        {"IdKg", 3, "IdTG"},    {"IdBg", 3, "IdTG"},    {"IdR", -1, nullptr},   {"IdTG", -1, nullptr},
        {"IdI(0)", 4, nullptr}, {"IdI(3)", 4, nullptr}, {"IdI(4)", 5, nullptr}, {"IdI(7)", 5, nullptr},
        {"IdI(8)", 6, nullptr}, {"IdI(11)", 6, nullptr}, {"IdI(12)", 7, nullptr}, {"IdI(15)", 7, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field);
        MainModel m = model;
        m.edit(row.field, "7");
        for (int c = 0; c < kCaseCount; ++c) EXPECT_EQ(m.saveEnabled(c), c != row.disabled) << c;
        for (const char* list : {"IdPA", "IdPG", "IdTG"}) {
            if (std::string(list) == row.field) continue;
            const bool emptied = row.emptiedList && std::string(list) == row.emptiedList;
            EXPECT_EQ(m.text(list), emptied ? "" : model.text(list)) << list;
            EXPECT_FALSE(model.text(list).empty()) << list;
        }
        // A change never touches the ratio of the geometric interpolation.
        if (std::string(row.field) != "IdR") {
            EXPECT_EQ(m.text("IdR"), model.text("IdR"));
        }
    }
}

}  // namespace
}  // namespace kalvero::cases
