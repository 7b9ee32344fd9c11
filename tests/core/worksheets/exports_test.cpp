// The worksheet's text and JSON: the exercise-file blocks read back as the exercises in order,
// CR LF only, the JSON's keys and values, and the sheet's words in each language.
#include "worksheets/exports.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cases/case_table.h"
#include "exercises/exercise_files.h"

namespace kalvero::worksheets {
namespace {

Worksheet Sample(int language = 0, Paper paper = Paper::A4, std::string title = "Test 3") {
    Request r;
    r.title = std::move(title);
    r.seed = 99;
    r.versions = 3;
    r.language = language;
    r.paper = paper;
    r.parts = {{0, 2, std::nullopt}, {3, 1, std::nullopt}, {6, 2, cases::Field::CapitalizationRate}};
    BuildResult built = BuildWorksheet(r);
    EXPECT_EQ(built.error, "");
    return std::move(built.worksheet);
}

TEST(WorksheetText, reads_back_as_every_exercise_of_every_version_in_order) {
    const Worksheet w = Sample();
    const std::string text = WorksheetText(w);
    const exercises::ReadBack read = exercises::ReadExercises(text);
    EXPECT_EQ(read.leftover, 0u);
    std::size_t i = 0;
    for (const Version& version : w.versions) {
        for (const Exercise& e : version.exercises) {
            ASSERT_LT(i, read.exercises.size());
            const Exercise* const same = &e;
            const kalvero::Exercise& back = read.exercises[i++];
            EXPECT_EQ(back.Statement, ExerciseLabel(w, version, *same) + "\r\n" + e.statement);
            // The worked lines follow the answer line, so they read back as part of the answer.
            std::string answer = e.answer;
            for (const std::string& line : e.workedLines) answer += "\r\n" + line;
            EXPECT_EQ(back.Answer, answer);
        }
    }
    EXPECT_EQ(i, read.exercises.size());
}

TEST(WorksheetText, ends_every_line_in_cr_lf) {
    const std::string text = WorksheetText(Sample());
    ASSERT_FALSE(text.empty());
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "bare line feed at byte " << at;
    EXPECT_TRUE(text.ends_with("\r\n\r\n"));
}

TEST(ExerciseLabel, names_title_version_and_number_in_the_sheet_language) {
    const struct {
        const char* name;
        int language;
        std::string title;
        std::string expected;
    } rows[] = {
        {"english", 0, "Test 3", "Test 3 - Version B, exercise 2"},
        {"catalan", 1, "Prova", "Prova - Versió B, exercici 2"},
        {"spanish", 2, "Examen", "Examen - Versión B, ejercicio 2"},
        {"without_title", 0, "", "Version B, exercise 2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Worksheet w = Sample(row.language, Paper::A4, row.title);
        EXPECT_EQ(ExerciseLabel(w, w.versions[1], w.versions[1].exercises[1]), row.expected);
    }
}

TEST(WorksheetJson, holds_every_exercise_with_inputs_fields_and_steps) {
    for (Paper paper : {Paper::A4, Paper::Letter}) {
        const Worksheet w = Sample(0, paper);
        const std::string text = WorksheetJson(w);
        EXPECT_TRUE(text.ends_with("}\n"));
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
        const nlohmann::json j = nlohmann::json::parse(text);
        EXPECT_EQ(j["title"], "Test 3");
        EXPECT_EQ(j["seed"], 99);
        EXPECT_EQ(j["paper"], paper == Paper::A4 ? "a4" : "letter");
        ASSERT_EQ(j["versions"].size(), w.versions.size());
        for (std::size_t v = 0; v < w.versions.size(); ++v) {
            const nlohmann::json& version = j["versions"][v];
            EXPECT_EQ(version["name"], w.versions[v].name);
            ASSERT_EQ(version["exercises"].size(), w.versions[v].exercises.size());
            for (std::size_t i = 0; i < w.versions[v].exercises.size(); ++i) {
                const Exercise& e = w.versions[v].exercises[i];
                const nlohmann::json& x = version["exercises"][i];
                EXPECT_EQ(x["number"], e.number);
                EXPECT_EQ(x["case"], e.caseIndex);
                EXPECT_EQ(x["statement"], e.statement);
                EXPECT_EQ(x["answer"], e.answer);
                // Every input field of the case, empty ones too.
                EXPECT_EQ(x["inputs"].size(), cases::Case(e.caseIndex).inputs.size());
                for (const cases::FieldWrite& in : e.inputs)
                    EXPECT_EQ(x["inputs"][std::string(cases::ControlName(in.field))], in.text);
                for (const cases::FieldWrite& f : e.fields)
                    EXPECT_EQ(x["fields"][std::string(cases::ControlName(f.field))], f.text);
                ASSERT_EQ(x["steps"].size(), e.solution.steps.size());
                for (std::size_t s = 0; s < e.solution.steps.size(); ++s) {
                    EXPECT_EQ(x["steps"][s]["quantity"], e.solution.steps[s].quantity);
                    EXPECT_EQ(x["steps"][s]["formula"], e.solution.steps[s].formula);
                    EXPECT_EQ(x["steps"][s]["substituted"], e.solution.steps[s].substituted);
                    EXPECT_EQ(x["steps"][s]["result"], e.solution.steps[s].result);
                }
            }
        }
    }
}

TEST(SheetText, numbers_statements_and_key_answers_in_order_with_lf_lines) {
    const Worksheet w = Sample(2);
    const Version& b = w.versions[1];
    const std::string sheet = SheetText(w, b);
    const std::string key = AnswerKeyText(w, b);
    EXPECT_TRUE(sheet.starts_with("Test 3 - Versión B\n"));
    EXPECT_NE(sheet.find("Nombre: "), std::string::npos);
    EXPECT_NE(key.find("Solucionario"), std::string::npos);
    EXPECT_EQ(sheet.find('\r'), std::string::npos);
    EXPECT_EQ(key.find('\r'), std::string::npos);
    std::size_t inSheet = 0, inKey = 0;
    for (const Exercise& e : b.exercises) {
        const std::string number = std::to_string(e.number) + ". ";
        const std::string firstLine = e.statement.substr(0, e.statement.find('\r'));
        inSheet = sheet.find(number + firstLine, inSheet);
        ASSERT_NE(inSheet, std::string::npos) << e.statement;
        const std::string answerLine = e.answer.substr(0, e.answer.find('\r'));
        inKey = key.find(number + answerLine, inKey);
        ASSERT_NE(inKey, std::string::npos) << e.answer;
        for (const std::string& line : e.workedLines) {
            inKey = key.find("   " + line + "\n", inKey);
            ASSERT_NE(inKey, std::string::npos) << line;
        }
    }
    // The answers are the key's, never the sheet's.
    EXPECT_EQ(sheet.find(b.exercises[0].workedLines[0]), std::string::npos);
}

TEST(SheetWords, differ_between_languages_and_fall_back_to_english) {
    EXPECT_EQ(Words(1).answerKey, "Solucionari");
    EXPECT_EQ(Words(2).name, "Nombre");
    EXPECT_NE(Words(0).date, Words(2).date);
    EXPECT_EQ(Words(7).answerKey, Words(0).answerKey);
}

}  // namespace
}  // namespace kalvero::worksheets
