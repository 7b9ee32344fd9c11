// Starting tools and Info documents, with a desktop that records instead of starting.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/recording_desktop.h"
#include "tools/launch.h"
#include "tools/program_files.h"
#include "tools_fixture.h"

namespace kalvero {
namespace {

namespace fs = std::filesystem;
using test::ToolsTest;
using Start = RecordingDesktop::Start;

// A file with execute permissions is a script when it starts with "#!".
void MakeFile(const fs::path& path, bool executable, const char* content = "x") {
    // A file stream does not create missing folders, so the parents must come first.
    fs::create_directories(path.parent_path());
    // An executable file whose content begins with 'x', as the default does, gets the script line
    // instead; other content, such as "%PDF-1.4", is written as given.
    std::ofstream(path) << (executable && content[0] == 'x' ? "#!/bin/sh\n" : content);
    fs::permissions(path, executable ? fs::perms(0755) : fs::perms(0644));
}

// PATH set for one test and put back afterwards.
class PathVariable {
public:
    explicit PathVariable(const std::string& value) {
        // The value is copied before setenv is called, which may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("PATH")) old_ = old;
        ::setenv("PATH", value.c_str(), 1);
    }
    // Runs also when a failed ASSERT leaves the test early, so later tests see the old PATH. A
    // PATH that was unset is removed again, because an empty value is a different state.
    ~PathVariable() {
        if (old_) {
            ::setenv("PATH", old_->c_str(), 1);
        } else {
            ::unsetenv("PATH");
        }
    }

private:
    std::optional<std::string> old_;
};

// The text may hold more than a file name: "report.doc viewer.exe" counts through its second word.
// The dot is part of the match, so plain "exe" does not count.
TEST(IsProgram, looks_for_a_program_extension_anywhere_in_any_case) {
    struct Row {
        const char* text;
        bool program;
    };
    for (const Row& row : std::vector<Row>{{"notepad.exe", true},
                                           {"NOTEPAD.EXE", true},
                                           {"edit.com", true},
                                           {"run.Bat", true},
                                           {"report.doc viewer.exe", true},
                                           {"www.company.org", true},  // ".com" anywhere counts, even inside a word
                                           {"report.docx", false},
                                           {"report.doc", false},
                                           {"exe", false},
                                           {"", false}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IsProgram(row.text), row.program);
    }
}

// The fields of a Tool are given here as name, file, folder and parameters. The joined line is
// trimmed only at its outer ends: "  calc " and " -x  " with one separating blank leave three
// blanks in the middle of "calc   -x".
TEST(ToolCommandLine, joins_folder_file_and_parameters) {
    struct Row {
        const char* name;
        Tool tool;
        const char* line;
    };
    const std::vector<Row> rows = {
        {"file_and_parameters", {"N", "notepad.exe", "", "readme.txt"}, "notepad.exe readme.txt"},
        {"empty_parameters_leave_no_trailing_blank", {"C", "calc.exe", "", ""}, "calc.exe"},
        {"folder_in_front", {"C", "calc.exe", "/Tools", ""}, "/Tools/calc.exe"},
        {"folder_ending_in_slash_gets_no_second_one", {"C", "calc", "/", ""}, "/calc"},
        {"blanks_at_both_ends_removed", {"C", "  calc ", "", " -x  "}, "calc   -x"},
        {"all_empty", {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ToolCommandLine(row.tool), row.line);
    }
}

// Quotes group text without ending a word, so a"b c"d becomes "ab cd", and a pair with nothing
// inside still yields an empty word. A backslash is an ordinary character, and an unclosed quote
// reaches to the end of the line.
TEST(SplitCommandLine, splits_at_blanks_and_groups_with_double_quotes) {
    struct Row {
        const char* line;
        std::vector<std::string> words;
    };
    const std::vector<Row> rows = {
        {"notepad.exe readme.txt", {"notepad.exe", "readme.txt"}},
        {"  a \t  b  ", {"a", "b"}},
        {"\"/home/t/My Tools/calc\" -x", {"/home/t/My Tools/calc", "-x"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"prog \"\" last", {"prog", "", "last"}},
        {"a\\b c", {"a\\b", "c"}},
        {"\"unclosed quote", {"unclosed quote"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(SplitCommandLine(row.line), row.words);
    }
}

// The launch examples: the command line started directly, or "temp.bat" written and the
// document opened. Documents live in the temporary folder so the opened path is known.
TEST_F(ToolsTest, each_launch_example_starts_the_program_or_opens_the_document) {
    const std::string here = fs::current_path().string();
    MakeFile(fs::current_path() / "Docs/report.doc", false);
    struct Row {
        const char* name;
        Tool tool;
        std::optional<Start> started;
        std::optional<std::string> tempBat;  // bytes of "temp.bat"; none: not written
        std::vector<std::string> opened;
    };
    // The choice depends on the whole line, not on the file alone: report.doc with the parameter
    // viewer.exe is started. In the relative case temp.bat keeps the path as typed and the
    // parameters, while the desktop gets the full path without them.
    const std::vector<Row> rows = {
        {"program_with_parameters",
         {"N", "notepad.exe", "", "readme.txt"},
         Start{"notepad.exe", {"readme.txt"}},
         std::nullopt,
         {}},
        {"program_in_a_folder", {"C", "calc.exe", "/Tools", ""}, Start{"/Tools/calc.exe", {}}, std::nullopt, {}},
        {"program_in_capitals", {"N", "NOTEPAD.EXE", "", ""}, Start{"NOTEPAD.EXE", {}}, std::nullopt, {}},
        {"document_opened_and_its_line_in_temp_bat",
         {"R", "report.doc", here + "/Docs", ""},
         std::nullopt,
         here + "/Docs/report.doc\r\n",
         {here + "/Docs/report.doc"}},
        {"document_with_parameters_naming_a_program_counts_as_a_program",
         {"R", "report.doc", "", "viewer.exe"},
         Start{"report.doc", {"viewer.exe"}},
         std::nullopt,
         {}},
        {"relative_document_is_opened_from_the_current_folder",
         {"R", "Docs/report.doc", "", "-p"},
         std::nullopt,
         "Docs/report.doc -p\r\n",
         {here + "/Docs/report.doc"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this, the file from an earlier document row would still be there and fail the
        // check that a program row writes none.
        fs::remove("temp.bat");
        SetTools({row.tool});
        RecordingDesktop desktop;
        RunTool(1, settings, desktop);
        if (row.started) {
            EXPECT_EQ(desktop.started, std::vector<Start>{*row.started});
        } else {
            EXPECT_TRUE(desktop.started.empty());
        }
        if (row.tempBat) {
            EXPECT_EQ(folder.read("temp.bat"), *row.tempBat);
        } else {
            EXPECT_FALSE(fs::exists("temp.bat"));
        }
        EXPECT_EQ(desktop.opened, row.opened);
        EXPECT_TRUE(desktop.messages.empty());
    }
}

// The line is written even though there is nothing to open: empty fields join to an empty line, so
// temp.bat holds only the line ending.
TEST_F(ToolsTest, a_tool_with_all_fields_empty_writes_an_empty_line_and_says_it_names_no_file) {
    SetTools({Tool{}});
    RecordingDesktop desktop;
    RunTool(1, settings, desktop);
    EXPECT_EQ(folder.read("temp.bat"), "\r\n");
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_TRUE(desktop.opened.empty());
    // ASSERT ends the test on a wrong count, so messages[0] is not read from an empty list.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].prompt, kMsgNoFile);
}

TEST_F(ToolsTest, temp_bat_is_replaced_at_every_use) {
    MakeFile(fs::current_path() / "a.txt", false);
    MakeFile(fs::current_path() / "b.txt", false);
    SetTools({{"A", "a.txt", "", ""}, {"B", "b.txt", "", ""}});
    RecordingDesktop desktop;
    RunTool(1, settings, desktop);
    RunTool(2, settings, desktop);
    // Only the second tool's line remains, so the file is rewritten and not appended to; the
    // shared desktop still counts both documents.
    EXPECT_EQ(folder.read("temp.bat"), "b.txt\r\n");
    EXPECT_EQ(desktop.opened.size(), 2u);
}

TEST_F(ToolsTest, failures_to_start_give_one_clear_message_each) {
    // Present on disk so that the last row gets past the file check and fails only when the
    // desktop refuses to open it.
    MakeFile(fs::current_path() / "doc.txt", false);
    struct Row {
        const char* name;
        Tool tool;
        bool startSucceeds;
        bool openSucceeds;
        std::string prompt;
    };
    // Each prompt is a fixed text, a line break and the path. Parameters are left out (the -x of
    // missing.exe does not appear), and relative document names are shown with the full folder.
    const std::vector<Row> rows = {
        {"program_that_does_not_start",
         {"P", "missing.exe", "/nowhere", "-x"},
         false,
         true,
         std::string(kMsgCannotStart) + "\r\n/nowhere/missing.exe"},
        {"document_that_does_not_exist",
         {"D", "gone.doc", "", ""},
         true,
         true,
         std::string(kMsgFileNotFound) + "\r\n" + (fs::current_path() / "gone.doc").string()},
        {"document_that_does_not_open",
         {"D", "doc.txt", "", ""},
         true,
         false,
         std::string(kMsgCannotOpen) + "\r\n" + (fs::current_path() / "doc.txt").string()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetTools({row.tool});
        RecordingDesktop desktop;
        desktop.startSucceeds = row.startSucceeds;
        desktop.openSucceeds = row.openSucceeds;
        RunTool(1, settings, desktop);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].prompt, row.prompt);
        EXPECT_EQ(desktop.messages[0].title, kToolsTitle);
    }
}

// Parameters beyond what the system hands to a program: refused at once with the usual message,
// the desktop never asked to copy them.
TEST_F(ToolsTest, parameters_the_system_cannot_pass_fail_at_once) {
    MakeFile(fs::current_path() / "bin/tool", true);
    const std::string bin = (fs::current_path() / "bin").string();
    // Grows three bytes at a time to 3 · 1,048,576 bytes, which makes 1,048,576 two-letter words:
    // no single word is long, so it is the total that is too much.
    std::string many;
    while (many.size() < (3u << 20)) many += "ab ";
    // One word of 204,800 bytes. Linux limits a single argument to 128 KiB with the usual 4 KiB
    // pages, so this fails although the total is far below that of the first row.
    const std::string oneHuge(200 * 1024, 'x');
    struct Row {
        const char* name;
        std::string params;
        bool starts;
    };
    // The last row has more bytes than the single huge word, 307,200, but they are split into
    // 102,400 short words, so it must still start.
    const std::vector<Row> rows = {
        {"three_megabytes_of_words", many, false},
        {"one_word_over_the_longest_string", oneHuge, false},
        {"a_long_but_possible_list", many.substr(0, 300 * 1024), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetTools({{"T", "tool", bin, row.params}});
        RecordingDesktop desktop;
        RunTool(1, settings, desktop);
        EXPECT_EQ(desktop.started.size(), row.starts ? 1u : 0u);
        if (!row.starts) {
            ASSERT_EQ(desktop.messages.size(), 1u);
            EXPECT_EQ(desktop.messages[0].prompt, std::string(kMsgCannotStart) + "\r\n" + bin + "/tool");
        }
    }
}

// Without a program extension, permission and content decide together: mytool has a script line
// and compiled the ELF mark, so both start; notes lacks the permission and slides.pdf has other
// content, so both are opened as documents.
TEST_F(ToolsTest, an_executable_without_extension_is_started_as_a_program) {
    MakeFile(fs::current_path() / "bin/mytool", true);
    // The literal is split because E is a hexadecimal digit: in one piece, it would be read as
    // part of the \x7f escape.
    MakeFile(fs::current_path() / "bin/compiled", true,
             "\x7f"
             "ELF and the rest");
    MakeFile(fs::current_path() / "bin/notes", false);
    // Files on a memory stick carry execute permissions without being programs.
    MakeFile(fs::current_path() / "bin/slides.pdf", true, "%PDF-1.4");
    const std::string bin = (fs::current_path() / "bin").string();
    SetTools({{"T", "mytool", bin, "a b"},
              {"C", "compiled", bin, ""},
              {"N", "notes", bin, ""},
              {"S", "slides.pdf", bin, ""}});
    RecordingDesktop desktop;
    for (int i = 1; i <= 4; ++i) RunTool(i, settings, desktop);
    EXPECT_EQ(desktop.started, (std::vector<Start>{{bin + "/mytool", {"a", "b"}}, {bin + "/compiled", {}}}));
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{bin + "/notes", bin + "/slides.pdf"}));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ToolsTest, a_bare_program_name_is_found_on_path) {
    MakeFile(fs::current_path() / "bin/kalvero-test-tool", true);
    PathVariable path((fs::current_path() / "bin").string());
    SetTools({{"T", "kalvero-test-tool", "", "--help"}});
    RecordingDesktop desktop;
    RunTool(1, settings, desktop);
    // The desktop gets the bare name as typed, not the path where the file was found.
    EXPECT_EQ(desktop.started, (std::vector<Start>{{"kalvero-test-tool", {"--help"}}}));
}

TEST_F(ToolsTest, a_folder_with_blanks_in_its_name_keeps_the_program_whole) {
    MakeFile(fs::current_path() / "My Tools/calc", true);
    const std::string tools = (fs::current_path() / "My Tools").string();
    // Split at every blank, the folder would fall apart after "My". One tool has parameters with a
    // quoted group and the other has none, so both forms of the line are covered.
    SetTools({{"C", "calc", tools, "--x \"two words\""}, {"D", "calc", tools, ""}});
    RecordingDesktop desktop;
    RunTool(1, settings, desktop);
    RunTool(2, settings, desktop);
    EXPECT_EQ(desktop.started, (std::vector<Start>{{tools + "/calc", {"--x", "two words"}}, {tools + "/calc", {}}}));
}

// A program of its own named like the start of the chosen path ("My" beside "My Tools") must never
// be started in place of the chosen one.
TEST_F(ToolsTest, a_shorter_path_naming_a_program_is_never_started_instead_of_the_tool) {
    const fs::path base = fs::current_path();
    MakeFile(base / "My Tools/calc", true);
    // A line cut at the blank in "My Tools" would name this existing program, with "Tools/calc" as
    // its first parameter.
    MakeFile(base / "My", true);
    const std::string tools = (base / "My Tools").string();
    struct Row {
        const char* name;
        Tool tool;
        std::vector<Start> started;
        std::vector<std::string> prompts;
    };
    // The folder may stand in its own field or be part of the file field; both must reach the same
    // program. In the last row "My" still exists, yet a message with the full path is expected and
    // no start.
    const std::vector<Row> rows = {
        {"program_in_a_folder_with_a_blank",
         {"C", "calc", tools, "--x \"two words\""},
         {{tools + "/calc", {"--x", "two words"}}},
         {}},
        {"absolute_file_with_a_blank", {"C", tools + "/calc", "", "-v"}, {{tools + "/calc", {"-v"}}}, {}},
        {"missing_file_in_a_folder_with_a_blank",
         {"G", "gone", tools, ""},
         {},
         {std::string(kMsgFileNotFound) + "\r\n" + tools + "/gone"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetTools({row.tool});
        RecordingDesktop desktop;
        RunTool(1, settings, desktop);
        EXPECT_EQ(desktop.started, row.started);
        // Collected into a list so that one comparison checks both the number of messages and
        // their texts, including the rows that expect none.
        std::vector<std::string> prompts;
        for (const Message& m : desktop.messages) prompts.push_back(m.prompt);
        EXPECT_EQ(prompts, row.prompts);
    }
}

TEST_F(ToolsTest, temp_bat_replaces_a_link_of_that_name_and_is_never_executable) {
    MakeFile(fs::current_path() / "notes.txt", false);
    folder.write("victim", "kept");
    fs::create_symlink("victim", "temp.bat");
    SetTools({{"N", "notes.txt", "", "; echo more"}});
    RecordingDesktop desktop;
    RunTool(1, settings, desktop);
    // Writing through the link would have put the line into this file; its kept content shows that
    // the link itself was replaced.
    EXPECT_EQ(folder.read("victim"), "kept");
    EXPECT_FALSE(fs::is_symlink("temp.bat"));
    EXPECT_EQ(folder.read("temp.bat"), "notes.txt ; echo more\r\n");

    fs::remove("temp.bat");
    // Overwriting an existing file in place keeps its permissions, so a temp.bat that begins with
    // 0755 shows whether the execute bits are really dropped.
    MakeFile(fs::current_path() / "temp.bat", true);
    RunTool(1, settings, desktop);
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    EXPECT_EQ(fs::status("temp.bat").permissions() & exec, fs::perms::none);
    EXPECT_EQ(folder.read("temp.bat"), "notes.txt ; echo more\r\n");
}

// The numbers just outside both ends, 0 and 13, are ignored without a start, a message or a
// temp.bat.
TEST_F(ToolsTest, run_tool_outside_one_to_twelve_does_nothing) {
    SetTools(Numbered(12));
    RecordingDesktop desktop;
    RunTool(0, settings, desktop);
    RunTool(13, settings, desktop);
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(fs::exists("temp.bat"));
}

TEST_F(ToolsTest, info_documents_are_looked_for_beside_the_program_then_in_the_current_folder) {
    const fs::path program = fs::current_path() / "prog";
    // Kalvero.pdf lies in both folders and the copy beside the program must win; morvix.htm lies
    // only in the current folder and shows the fallback.
    MakeFile(program / "Kalvero.pdf", false);
    MakeFile(fs::current_path() / "Kalvero.pdf", false);
    MakeFile(fs::current_path() / "morvix.htm", false);
    RecordingDesktop desktop;
    OpenDocument("Kalvero.pdf", program, settings.folder(), desktop);
    OpenDocument("morvix.htm", program, settings.folder(), desktop);
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{(program / "Kalvero.pdf").string(),
                                                        (fs::current_path() / "morvix.htm").string()}));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(desktop.started.empty());
}

TEST_F(ToolsTest, an_installed_info_document_is_opened_from_the_data_folder) {
    const fs::path program = fs::current_path() / "usr" / "bin";
    // Normalizing works on the text alone, resolving any ".." without asking the disk, so the
    // folders need not exist yet. The opened path is compared as a string below, so the expected
    // one must have the same form.
    const fs::path data = (program / kDataFromProgram).lexically_normal();
    MakeFile(data / "Kalvero.pdf", false);
    RecordingDesktop desktop;
    OpenDocument("Kalvero.pdf", program, settings.folder(), desktop);
    EXPECT_EQ(desktop.opened, std::vector<std::string>{(data / "Kalvero.pdf").string()});
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ToolsTest, a_missing_or_unopenable_info_document_gives_one_message) {
    const fs::path program = fs::current_path() / "prog";
    fs::create_directories(program);
    RecordingDesktop missing;
    OpenDocument("Kalvero.pdf", program, settings.folder(), missing);
    EXPECT_TRUE(missing.opened.empty());
    ASSERT_EQ(missing.messages.size(), 1u);
    // With no file found there is no path to show, so the prompt gives the bare name; the refused
    // document below is reported with its full path.
    EXPECT_EQ(missing.messages[0].prompt, std::string(kMsgDocumentMissing) + "\r\nKalvero.pdf");
    EXPECT_EQ(missing.messages[0].title, kInfoTitle);

    MakeFile(program / "morvix.htm", false);
    // A fresh desktop, so that the count of one below does not include the message from the first
    // half.
    RecordingDesktop refusing;
    refusing.openSucceeds = false;
    OpenDocument("morvix.htm", program, settings.folder(), refusing);
    ASSERT_EQ(refusing.messages.size(), 1u);
    EXPECT_EQ(refusing.messages[0].prompt, std::string(kMsgCannotOpen) + "\r\n" + (program / "morvix.htm").string());
}

}  // namespace
}  // namespace kalvero
