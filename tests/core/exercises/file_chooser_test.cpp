// The file chooser's logic in a temporary folder tree: opening, accepting in open and save
// mode, back and up, new folders, deleting, the Dirlanc command and the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "exercises/file_chooser.h"
#include "support/printers.h"
#include "support/recording_desktop.h"
#include "support/temp_folder.h"

namespace kalvero::exercises {
namespace {

namespace fs = std::filesystem;
using kalvero::test::TempFolder;

// The split is made on the text alone: everything up to and including the last slash is the
// parent. "/a/b" gives "/a/" and "/a" gives "/". The root is its own parent, and text without a
// slash has the empty text as its parent, so a caller must be ready for both.
TEST(ChooserText, parent_folder_keeps_the_last_slash) {
    struct Row {
        const char* path;
        const char* parent;
    };
    for (const Row& row : std::vector<Row>{{"/a/b", "/a/"}, {"/a", "/"}, {"/", "/"}, {"name", ""}, {"", ""}}) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(ParentFolder(row.path), row.parent);
    }
}

// A filter with n bars gives n + 1 types, and empty parts are kept: "*.txt|" gives "*.txt" and an
// empty type. An empty filter still gives one empty entry, so code that takes the first type finds
// one.
TEST(ChooserText, filter_is_cut_at_every_bar) {
    struct Row {
        const char* filter;
        std::vector<std::string> types;
    };
    const std::vector<Row> rows = {
        {"*.txt|*.*", {"*.txt", "*.*"}},        {"*.exe|*.*", {"*.exe", "*.*"}}, {"*.txt|", {"*.txt", ""}}, {"", {""}},
        {"*.a|*.b|*.c", {"*.a", "*.b", "*.c"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.filter);
        EXPECT_EQ(SplitFilter(row.filter), row.types);
    }
}

TEST(ChooserText, patterns_match_names) {
    struct Row {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // The rows fix these rules: case is ignored, the pattern must cover the whole name, and ?
    // stands for exactly one character, so "prob?.txt" takes prob1.txt but not prob10.txt. "*.*"
    // also takes names without a dot. A semicolon separates alternatives, and blanks around them
    // do not count. A name that begins with a dot matches only a pattern that begins with one, and
    // an empty pattern takes the names that are not hidden in this way.
    const std::vector<Row> rows = {
        {"prob1.txt", "*.txt", true},
        {"PROB1.TXT", "*.txt", true},
        {"prob1.txt.bak", "*.txt", false},
        {"README", "*.*", true},
        {"a.b", "*.*", true},
        {"prob1.txt", "prob?.txt", true},
        {"prob10.txt", "prob?.txt", false},
        {"notes.md", "*.txt;*.md", true},
        {"notes.md", "*.txt; *.md", true},
        {".hidden.txt", "*.txt", false},
        {".hidden.txt", ".*", true},
        {"x", "", true},
        {".x", "", false},
        {"abc", "a*c", true},
        {"abd", "a*c", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " / " + row.pattern);
        EXPECT_EQ(MatchesPattern(row.name, row.pattern), row.matches);
    }
}

TEST(ChooserText, save_extension_comes_from_the_type_text) {
    struct Row {
        const char* type;
        const char* ext;
    };
    // The extension is what follows the star of the first alternative, with outer blanks dropped:
    // "*.txt;*.md" gives ".txt" and "*.tar.gz" gives ".tar.gz". The result is empty when there is
    // no star at the front, when nothing follows the dot, or when a wild character is left in the
    // extension, because a saved name could not carry it.
    const std::vector<Row> rows = {
        {"*.txt", ".txt"},      {"*.*", ""},   {"", ""},   {"*", ""},           {"txt", ""}, {"*.tar.gz", ".tar.gz"},
        {"*.txt;*.md", ".txt"}, {"*.t?t", ""}, {"*.", ""}, {" *.csv ", ".csv"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(SaveExtension(row.type), row.ext);
    }
}

TEST(ChooserText, texts_follow_the_language) {
    struct Row {
        int lng;
        const char* open;
        const char* save;
        const char* name;
        const char* type;
        const char* cancel;
        const char* back;
        const char* up;
        const char* openFolder;
        const char* newFolder;
        const char* newName;
    };
    // The values stand in the order of the fields of Row, with the language number first. The two
    // texts for a new folder differ in some languages: one is the tip of the button, the other the
    // name first offered in the field.
    const std::vector<Row> rows = {
        {0, "Open", "Save", "Name", "Type", "Cancel", "To the last visited folder", "To up one level", "Open folder",
         "New folder", "New folder"},
        {1, "Obrir", "Guardar", "Nom", "Tipus", "Cancel·la", "A l'anterior carpeta visitada", "Pujar-ne un nivell",
         "Obrir carpeta", "Crear carpeta nova", "Carpeta nova"},
        {2, "Abrir", "Guardar", "Nombre", "Tipo", "Cancelar", "A la anterior carpeta visitada", "Subir un nivel",
         "Abrir carpeta", "Crear nueva carpeta", "Nueva carpeta"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lng);
        const ChooserTexts& t = ChooserTextsFor(row.lng);
        EXPECT_STREQ(t.captionOpen, row.open);
        EXPECT_STREQ(t.captionSave, row.save);
        EXPECT_STREQ(t.name, row.name);
        EXPECT_STREQ(t.type, row.type);
        EXPECT_STREQ(t.cancel, row.cancel);
        EXPECT_STREQ(t.backTip, row.back);
        EXPECT_STREQ(t.upTip, row.up);
        EXPECT_STREQ(t.openFolderTip, row.openFolder);
        EXPECT_STREQ(t.newFolderTip, row.newFolder);
        EXPECT_STREQ(t.newFolderName, row.newName);
    }
    // A language number outside 0 to 2 falls back to the English texts.
    EXPECT_STREQ(ChooserTextsFor(7).captionOpen, "Open");
}

// A small tree: the process's current folder "proc" holds Prbls; "data" lies beside it.
class Chooser : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so "proc" already exists here. The files
    // are picked to separate the rules: b.TXT for case, notes.md for another type, the two names
    // with a leading dot for hiding, and README for a name without an extension.
    Chooser() {
        temp.file("proc/Prbls/a.txt");
        temp.file("proc/Prbls/b.TXT");
        temp.file("proc/Prbls/notes.md");
        temp.file("proc/Prbls/.hidden.txt");
        temp.folder("proc/Prbls/sub");
        temp.folder("proc/Prbls/.git");
        temp.file("data/x.txt");
        temp.file("data/README");
    }

    // The dialog takes the folder argument by reference and may write to it, so the text is copied
    // into a member first. That lets tests pass temporaries and look at folderArg afterwards.
    FileChooser& open(int mode, const std::string& where, const std::string& filter = "*.txt|*.*", int lng = 0) {
        folderArg = where;
        chooser.open(mode, folderArg, filter, lng);
        return chooser;
    }
    // Types a name and presses Ok.
    void accept(const std::string& name) {
        // The name must be set first, since accept() works on what the name field holds at that
        // moment.
        chooser.setName(name);
        chooser.accept();
    }

    // The order of the members matters. C++ initialises them as declared, and proc, desktop and
    // chooser build on those before them. Destruction runs the other way round, so the folder tree
    // and the desktop outlive the chooser.
    TempFolder temp;
    std::string proc = temp.folder("proc");
    RecordingDesktop desktop;
    // The two settings are the process folder and the path of Dirlanc. Nothing lies at that second
    // path until a test creates it.
    FileChooser chooser{desktop, {proc, temp / "bin/dirlanc"}};
    std::string folderArg;
};

TEST_F(Chooser, filter_fills_the_type_list_and_the_first_type_filters_the_files) {
    open(0, temp / "proc/Prbls");
    EXPECT_EQ(chooser.types(), (std::vector<std::string>{"*.txt", "*.*"}));
    EXPECT_EQ(chooser.typeText(), "*.txt");
    // b.TXT is listed because case is ignored. The hidden file and the two subfolders are left
    // out, the latter because folders belong to the folder list.
    EXPECT_EQ(chooser.files(), (std::vector<std::string>{"a.txt", "b.TXT"}));
    chooser.typeChosen("*.*");
    EXPECT_EQ(chooser.files(), (std::vector<std::string>{"a.txt", "b.TXT", "notes.md"}));
    chooser.typeChosen("*.md");  // a pattern typed by the user, then Enter
    EXPECT_EQ(chooser.files(), std::vector<std::string>{"notes.md"});
}

TEST_F(Chooser, programs_entry_lists_the_executable_files_whatever_their_names) {
    namespace fs = std::filesystem;
    // Creates a file and adds one execute bit to the permissions it already has, so each caller
    // decides which class of user may run it.
    const auto program = [this](const std::string& relative, fs::perms exec) {
        const std::string path = temp.file(relative, "#!/bin/sh\n");
        fs::permissions(path, exec, fs::perm_options::add);
        return path;
    };
    // Three files carry the execute bit for the owner, for others and for the group in turn. One
    // bit of any class is therefore enough to make a file a program.
    program("bin/true", fs::perms::owner_exec);
    program("bin/tool.sh", fs::perms::others_exec);
    program("bin/setup.exe", fs::perms::group_exec);
    // An executable file with a leading dot still stays out of the list, so the programs entry
    // does not lift the rule on hidden names.
    program("bin/.hidden", fs::perms::owner_exec);
    temp.file("bin/readme");
    temp.file("bin/other.exe");
    // Folders normally carry execute bits too, so testing the bits alone would list this one as a
    // program.
    temp.folder("bin/lib");
    // The link is judged by the file it points to, which is executable, and it is listed under its
    // own name.
    fs::create_symlink(temp / "bin/true", temp / "bin/link");

    // The programs entry is a marker within the filter. The type list shows it as a word in the
    // dialog's language, and choosing that word later selects the test on permissions again.
    open(0, temp / "bin", std::string(kProgramsFilter) + "|*.exe|*.*");
    EXPECT_EQ(chooser.types(), (std::vector<std::string>{"Programs", "*.exe", "*.*"}));
    EXPECT_EQ(chooser.typeText(), "Programs");
    EXPECT_EQ(chooser.files(), (std::vector<std::string>{"link", "setup.exe", "tool.sh", "true"}));
    chooser.typeChosen("*.exe");  // the old type stays in the list and still matches by name
    // other.exe has no execute bit and appears here, while the program named "true" disappears: an
    // ordinary pattern looks only at names.
    EXPECT_EQ(chooser.files(), (std::vector<std::string>{"other.exe", "setup.exe"}));
    chooser.typeChosen("Programs");
    EXPECT_EQ(chooser.files().size(), 4u);

    open(0, temp / "bin", std::string(kProgramsFilter) + "|*.*", 2);
    EXPECT_EQ(chooser.typeText(), "Programas");
    EXPECT_EQ(chooser.files().size(), 4u);

    // The function follows the same rule as the list: a regular file with an execute bit. A file
    // without one, a folder and a path that does not exist all give false.
    EXPECT_TRUE(IsProgramFile(temp / "bin/true"));
    EXPECT_FALSE(IsProgramFile(temp / "bin/readme"));
    EXPECT_FALSE(IsProgramFile(temp / "bin/lib"));
    EXPECT_FALSE(IsProgramFile(temp / "bin/missing"));
}

// Opening first takes the process folder and then moves to the requested one. That is why the
// previous folder is already set and the back button works before the user has moved at all.
TEST_F(Chooser, open_shows_the_requested_folder_after_the_process_folder) {
    open(1, temp / "proc/Prbls");
    EXPECT_EQ(chooser.folder(), temp / "proc/Prbls");
    EXPECT_EQ(chooser.previousFolder(), proc);
    EXPECT_TRUE(chooser.backEnabled());
    EXPECT_EQ(folderArg, temp / "proc/Prbls");
    EXPECT_EQ(chooser.mode(), 1);
    EXPECT_EQ(chooser.caption(), "Save");
    EXPECT_FALSE(chooser.closed());
}

TEST_F(Chooser, missing_folder_is_replaced_by_the_process_folder_also_for_the_caller) {
    open(0, temp / "proc/nothing/here");
    EXPECT_EQ(chooser.folder(), proc);
    // The caller's own string is overwritten with the folder that is really shown. A caller that
    // keeps it for the next opening then starts from a folder that exists.
    EXPECT_EQ(folderArg, proc);
    EXPECT_FALSE(chooser.backEnabled());  // the shown folder did not change
    EXPECT_EQ(chooser.caption(), "Open");
}

TEST_F(Chooser, folder_list_runs_from_the_root_to_the_shown_folder_then_its_subfolders) {
    open(0, temp / "proc/Prbls");
    const std::vector<FolderEntry> entries = chooser.folderEntries();
    // The assertion ends the test early, since the lines below index with size() - 2, which would
    // wrap round to a huge number for a shorter list.
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries.front(), (FolderEntry{"/", "/", 0, false}));
    const FolderEntry& last = entries.back();
    // "sub" is the last entry because it is the only subfolder that is not hidden; ".git" is left
    // out. The shown folder is thus the last but one, and a subfolder lies one level deeper. With
    // a shown folder /t/proc/Prbls the depths are "/" 0, "t" 1, "proc" 2, "Prbls" 3 and "sub" 4.
    EXPECT_EQ(last, (FolderEntry{temp / "proc/Prbls/sub", "sub", entries[entries.size() - 2].depth + 1, false}));
    const FolderEntry& shown = entries[entries.size() - 2];
    EXPECT_TRUE(shown.current);
    EXPECT_EQ(shown.path, temp / "proc/Prbls");
    EXPECT_EQ(shown.label, "Prbls");
    // Down to the shown folder there is one entry for each level, so index and depth are equal.
    // The loop stops before the last entry, whose depth was compared above.
    for (size_t i = 1; i + 1 < entries.size(); ++i) EXPECT_EQ(entries[i].depth, static_cast<int>(i));
}

// Accept, step by step. Each row starts a fresh dialog showing a folder and types a name.
TEST_F(Chooser, accept_steps) {
    // These additions create the doubtful cases: a folder whose name looks like a file with an
    // extension, a folder with a bare name, a file that only the process folder has, and "twin",
    // which is a folder under proc but a file under data.
    temp.folder("data/my.dir");
    temp.folder("data/inner");
    temp.file("proc/plainfile");
    temp.folder("proc/twin");
    temp.file("data/twin");
    struct Row {
        const char* name;
        int mode;
        std::string shown;     // the folder the dialog shows
        std::string typeText;  // the text of the type list
        std::string typed;     // IdNom
        bool closes;
        std::string result;       // the answer when it closes
        std::string folderAfter;  // the shown folder when it stays open
        std::string title;        // the one message box, or none
        std::string prompt;
    };
    const std::string data = temp / "data";
    // A name that leads to a folder moves the dialog in both modes. A bare name is tried in the
    // shown folder before the process folder, so "twin" opens the file in data instead of moving
    // to proc/twin. In save mode a bare name that is no folder takes the extension of the type,
    // even if a file of that bare name exists: README becomes README.txt. In open mode a bare name
    // found nowhere is a missing path and the message shows it as typed, while a missing name with
    // an extension is a missing file and is shown with its full path.
    const std::vector<Row> rows = {
        {"save_bare_name_takes_the_extension_of_the_type", 1, data, "*.txt", "prob1", true, data + "/prob1.txt", "", "",
         ""},
        {"save_bare_name_with_all_types_stays_bare", 1, data, "*.*", "prob1", true, data + "/prob1", "", "", ""},
        {"save_type_typed_without_dot_adds_nothing", 1, data, "*", "prob1", true, data + "/prob1", "", "", ""},
        {"save_name_with_extension_is_taken_as_typed_even_when_it_exists", 1, data, "*.txt", "x.txt", true,
         data + "/x.txt", "", "", ""},
        {"save_other_extension_is_kept", 1, data, "*.txt", "list.csv", true, data + "/list.csv", "", "", ""},
        {"save_at_the_root_inserts_no_second_slash", 1, "/", "*.txt", "prob1.txt", true, "/prob1.txt", "", "", ""},
        {"save_absolute_bare_name_gets_the_extension", 1, data, "*.txt", data + "/fresh", true, data + "/fresh.txt", "",
         "", ""},
        {"open_existing_file_closes", 0, data, "*.txt", "x.txt", true, data + "/x.txt", "", "", ""},
        {"open_missing_file_says_file_not_found", 0, data, "*.txt", "y.txt", false, "", data, "File not found",
         data + "/y.txt"},
        {"open_bare_name_known_nowhere_says_path_not_found", 0, data, "*.txt", "prob1", false, "", data,
         "Path not found", "prob1"},
        {"open_bare_name_of_a_file_in_the_shown_folder_closes", 0, data, "*.*", "README", true, data + "/README", "",
         "", ""},
        {"open_bare_name_of_the_shown_folder_wins_over_the_process_folder", 0, data, "*.*", "twin", true,
         data + "/twin", "", "", ""},
        {"save_bare_name_of_a_file_in_the_shown_folder_still_takes_the_extension", 1, data, "*.txt", "README", true,
         data + "/README.txt", "", "", ""},
        {"bare_name_of_a_folder_in_the_shown_folder_moves_there", 0, data, "*.txt", "inner", false, "",
         data + "/inner", "", ""},
        {"bare_name_of_a_shown_subfolder_moves_there_in_save_mode_too", 1, data, "*.txt", "inner", false, "",
         data + "/inner", "", ""},
        {"open_absolute_bare_file_closes", 0, proc, "*.*", data + "/README", true, data + "/README", "", "", ""},
        {"open_bare_file_of_the_process_folder_is_looked_for_in_the_shown_one", 0, data, "*.*", "plainfile", false, "",
         data, "File not found", data + "/plainfile"},
        {"folder_name_relative_to_the_process_folder_moves_there", 0, data, "*.txt", "Prbls", false, "",
         temp / "proc/Prbls", "", ""},
        {"folder_name_moves_there_in_save_mode_too", 1, data, "*.txt", "Prbls", false, "", temp / "proc/Prbls", "", ""},
        {"absolute_folder_moves_there", 0, proc, "*.txt", data, false, "", data, "", ""},
        {"root_typed_as_a_name_moves_to_the_root", 0, data, "*.txt", "/", false, "", "/", "", ""},
        {"folder_with_a_dot_moves_there", 1, data, "*.txt", "my.dir", false, "", data + "/my.dir", "", ""},
        {"empty_name_does_nothing", 0, data, "*.txt", "", false, "", data, "", ""},
        {"open_pattern_lists_matching_files_and_is_no_answer", 0, data, "*.*", "*.txt", false, "", data, "", ""},
        {"pattern_matching_nothing_in_open_mode_says_file_not_found", 0, data, "*.txt", "*.zzz", false, "", data,
         "File not found", data + "/*.zzz"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingDesktop d;
        FileChooser c{d, {proc, ""}};
        // The row is constant and open() wants a string it can write to, hence the copy.
        std::string folder = row.shown;
        c.open(row.mode, folder, "*.txt|*.*", 0);
        // This must follow open(), which puts the first type of the filter into the same field and
        // would overwrite the row's text.
        c.setTypeText(row.typeText);
        c.setName(row.typed);
        c.accept();
        EXPECT_EQ(c.closed(), row.closes);
        if (row.closes) {
            EXPECT_EQ(c.result(), row.result);
        } else {
            EXPECT_EQ(c.folder(), row.folderAfter);
        }
        if (row.title.empty()) {
            // The streamed part is evaluated only when the check fails, that is, when there is at
            // least one message, so front() is not called on an empty list.
            EXPECT_TRUE(d.messages.empty()) << d.messages.front().prompt;
        } else {
            // An assertion instead of an expectation, because the next line reads element 0.
            ASSERT_EQ(d.messages.size(), 1u);
            EXPECT_EQ(d.messages[0], (Message{row.prompt, row.title, Icon::None, Buttons::Ok}));
        }
    }
}

// Saving under a name with * or ? cannot be done: the dialog says why once, in the dialog's
// language, and lists the files the pattern matches as before.
TEST_F(Chooser, save_name_with_a_wild_character_is_refused_with_one_message) {
    struct Row {
        const char* name;
        int lng;
        const char* typed;
        const char* title;
        const char* begins;
    };
    // "*.md" matches a file in the shown folder and is refused all the same, so the check concerns
    // the typed characters and not what they find.
    const std::vector<Row> rows = {
        {"star", 0, "prob*1", "Save", "A file name cannot contain * or ?"},
        {"question_mark", 0, "prob?.txt", "Save", "A file name cannot contain * or ?"},
        {"pattern_of_existing_files", 0, "*.md", "Save", "A file name cannot contain * or ?"},
        {"catalan", 1, "a*", "Guardar", "Un nom de fitxer no pot contenir * ni ?"},
        {"spanish", 2, "a?", "Guardar", "Un nombre de archivo no puede contener * ni ?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingDesktop d;
        FileChooser c{d, {proc, ""}};
        std::string folder = temp / "proc/Prbls";
        c.open(1, folder, "*.txt|*.*", row.lng);
        c.setName(row.typed);
        c.accept();
        EXPECT_FALSE(c.closed());
        // The refusal does not throw the text away: it becomes the type text and so the pattern of
        // the file list.
        EXPECT_EQ(c.typeText(), row.typed);
        ASSERT_EQ(d.messages.size(), 1u);
        EXPECT_EQ(d.messages[0].title, row.title);
        EXPECT_EQ(d.messages[0].icon, Icon::Exclamation);
        // rfind with position 0 can only match at the start, so this tests how the prompt begins.
        // It starts with the typed name, then an empty line, then the reason: "prob*1",
        // "\r\n\r\n", "A file name cannot contain...". The rest of the prompt is left open.
        EXPECT_EQ(d.messages[0].prompt.rfind(std::string(row.typed) + "\r\n\r\n" + row.begins, 0), 0u)
            << d.messages[0].prompt;
    }
}

TEST_F(Chooser, pattern_typed_as_a_name_becomes_the_file_list_pattern) {
    open(1, temp / "proc/Prbls");
    accept("*.md");
    EXPECT_EQ(chooser.typeText(), "*.md");
    EXPECT_EQ(chooser.files(), std::vector<std::string>{"notes.md"});
}

TEST_F(Chooser, cancel_after_an_earlier_choice_returns_the_empty_text) {
    open(0, temp / "proc/Prbls");
    accept("a.txt");
    ASSERT_TRUE(chooser.closed());
    EXPECT_EQ(chooser.result(), temp / "proc/Prbls/a.txt");

    // The same dialog object is used again. Opening must clear both the closed state and the old
    // answer, or cancelling would hand a.txt from the first round to the caller.
    open(0, temp / "proc/Prbls");
    EXPECT_FALSE(chooser.closed());
    EXPECT_EQ(chooser.result(), "");
    chooser.cancel();
    EXPECT_TRUE(chooser.closed());
    EXPECT_EQ(chooser.result(), "");
}

TEST_F(Chooser, up_goes_to_the_parent_and_stops_at_the_root) {
    open(0, temp / "proc/Prbls");
    chooser.up();
    EXPECT_EQ(chooser.folder(), proc);
    // Going up counts as a move, so the folder just left becomes the one that back() returns to.
    EXPECT_EQ(chooser.previousFolder(), temp / "proc/Prbls");

    // A named string is needed because open() takes the folder by reference.
    std::string root = "/";
    chooser.open(0, root, "*.*", 0);
    chooser.setFolder("/");
    // The value is read and not written as a literal, because the point is only that up() at the
    // root leaves it alone. If it recorded a move from "/" to "/", the way back would be lost.
    const std::string prev = chooser.previousFolder();
    chooser.up();
    EXPECT_EQ(chooser.folder(), "/");
    EXPECT_EQ(chooser.previousFolder(), prev);
    EXPECT_TRUE(desktop.messages.empty());
}

// The dialog remembers one previous folder, not a history. back() exchanges it with the shown one:
// (Prbls, previous proc) becomes (proc, previous Prbls), and the next call turns it round again.
TEST_F(Chooser, back_goes_to_the_process_folder_first_and_then_back_and_forth) {
    open(0, temp / "proc/Prbls");
    chooser.back();
    EXPECT_EQ(chooser.folder(), proc);
    chooser.back();
    EXPECT_EQ(chooser.folder(), temp / "proc/Prbls");
    chooser.back();
    EXPECT_EQ(chooser.folder(), proc);
}

TEST_F(Chooser, back_to_a_vanished_folder_is_reported_and_the_dialog_stays) {
    open(0, temp / "proc/Prbls/sub");
    // This move makes "sub" the previous folder. It has to come before the removal, so that the
    // way back points to something that no longer exists.
    chooser.setFolder(temp / "data");
    fs::remove_all(temp / "proc/Prbls/sub");
    chooser.back();
    EXPECT_EQ(chooser.folder(), temp / "data");
    EXPECT_FALSE(chooser.closed());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].title, "Folder not found");
    EXPECT_EQ(desktop.messages[0].prompt.rfind(temp / "proc/Prbls/sub", 0), 0u);
}

TEST_F(Chooser, delete_asks_and_erases_only_on_yes) {
    struct Row {
        const char* name;
        Answer answer;
        bool erased;
    };
    for (const Row& row : std::vector<Row>{{"yes_erases", Answer::Yes, true}, {"no_keeps", Answer::No, false}}) {
        SCOPED_TRACE(row.name);
        // The file is made anew for each row, as the "yes" row erases it, and before open(), so
        // that the dialog has it in its list from the start.
        const std::string path = temp.file("proc/Prbls/victim.txt", "x");
        RecordingDesktop d;
        FileChooser c{d, {proc, ""}};
        std::string folder = temp / "proc/Prbls";
        c.open(0, folder, "*.txt|*.*", 0);
        // The answer is laid ready before the call, because deleteFile() asks its question and
        // acts on the reply before it returns.
        d.answers = {row.answer};
        c.deleteFile("victim.txt");
        ASSERT_EQ(d.messages.size(), 1u);
        EXPECT_EQ(d.messages[0], (Message{path, "Erase file?", Icon::None, Buttons::YesNo}));
        EXPECT_EQ(fs::exists(path), !row.erased);
        // The list is read again without reopening: after an erasure the dialog must have
        // refreshed it by itself, and after a "no" the name must still be there.
        const std::vector<std::string> files = c.files();
        EXPECT_EQ(std::find(files.begin(), files.end(), "victim.txt") != files.end(), !row.erased);
    }
}

TEST_F(Chooser, delete_with_nothing_selected_or_a_vanished_file_is_reported) {
    open(0, temp / "proc/Prbls");
    chooser.deleteFile("");
    // The desktop keeps its messages for the whole test, so the counts add up: one here, then the
    // question and the report of failure bring it to three.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].buttons, Buttons::Ok);  // no question asked
    EXPECT_EQ(desktop.messages[0].title, "Erase file?");

    // The question comes even though gone.txt does not exist. The failure shows only when the
    // erasure is tried, and its message begins with the full path.
    desktop.answers = {Answer::Yes};
    chooser.deleteFile("gone.txt");
    ASSERT_EQ(desktop.messages.size(), 3u);
    EXPECT_EQ(desktop.messages[1].buttons, Buttons::YesNo);
    EXPECT_EQ(desktop.messages[2].icon, Icon::Exclamation);
    EXPECT_EQ(desktop.messages[2].prompt.rfind(temp / "proc/Prbls/gone.txt", 0), 0u);
}

TEST_F(Chooser, new_folder_field_starts_with_the_text_of_the_language) {
    const std::vector<std::string> names = {"New folder", "Carpeta nova", "Nueva carpeta"};
    for (int lng = 0; lng < 3; ++lng) {
        SCOPED_TRACE(lng);
        // Each language reopens the same dialog. The field has to be hidden again at that point,
        // and its text must come from the new language, not from the round before.
        open(0, proc, "*.*", lng);
        EXPECT_FALSE(chooser.newFolderShown());
        chooser.newFolderPressed();
        EXPECT_TRUE(chooser.newFolderShown());
        EXPECT_EQ(chooser.newFolderText(), names[lng]);
        chooser.newFolderEscaped();
        EXPECT_FALSE(chooser.newFolderShown());
    }
}

TEST_F(Chooser, new_folder_is_created_in_the_shown_folder_without_surrounding_blanks) {
    open(0, temp / "proc/Prbls");
    chooser.newFolderPressed();
    // Only the outer blanks are dropped; the one inside the name stays, so the folder is called
    // "Exams 2024".
    chooser.setNewFolderText("  Exams 2024 ");
    chooser.newFolderEntered();
    EXPECT_TRUE(fs::is_directory(temp / "proc/Prbls/Exams 2024"));
    EXPECT_FALSE(chooser.newFolderShown());
    EXPECT_TRUE(desktop.messages.empty());
    // The new folder has to appear in the list at once, without the dialog being opened again.
    const std::vector<FolderEntry> entries = chooser.folderEntries();
    EXPECT_TRUE(
        std::any_of(entries.begin(), entries.end(), [](const FolderEntry& e) { return e.label == "Exams 2024"; }));
}

TEST_F(Chooser, new_folder_names_that_cannot_be_used) {
    struct Row {
        const char* name;
        const char* typed;
        bool reported;
    };
    // Blanks alone count as no name and pass in silence. The other rows are reported: a file
    // blocks a name just as a folder does, and a slash or ".." would lead out of the shown folder
    // or to a deeper level.
    const std::vector<Row> rows = {
        {"blank_name_does_nothing", "   ", false},
        {"existing_folder", "sub", true},
        {"existing_file", "a.txt", true},
        {"slash_inside", "x/y", true},
        {"dot_dot", "..", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingDesktop d;
        FileChooser c{d, {proc, ""}};
        std::string folder = temp / "proc/Prbls";
        c.open(0, folder, "*.*", 0);
        c.newFolderPressed();
        c.setNewFolderText(row.typed);
        c.newFolderEntered();
        EXPECT_TRUE(c.newFolderShown());  // the user may correct the name
        EXPECT_EQ(d.messages.size(), row.reported ? 1u : 0u);
        if (row.reported) {
            EXPECT_EQ(d.messages[0].icon, Icon::Exclamation);
        }
    }
    // "x/y" must not be carried out halfway, with "x" created as a step on the way to "y".
    EXPECT_FALSE(fs::exists(temp / "proc/Prbls/x"));
}

TEST_F(Chooser, unreadable_drive_is_reported_and_the_folder_stays) {
    open(0, proc);
    // The first argument is the folder to go to, the second the label from the drive list. The
    // label serves for the message, since the user knows the drive by that text and not by its
    // path.
    chooser.driveChosen(temp / "no-such-volume", "E: [stick]");
    EXPECT_EQ(chooser.folder(), proc);
    ASSERT_EQ(desktop.messages.size(), 1u);
    // The comparison is exact, including the two blanks before the label. The language here is 0,
    // so this text does not follow the language of the dialog.
    EXPECT_EQ(desktop.messages[0], (Message{"No hi ha disc a  E: [stick]", "No accessible", Icon::None, Buttons::Ok}));

    chooser.driveChosen("/", "/");
    EXPECT_EQ(chooser.folder(), "/");
}

TEST_F(Chooser, open_folder_button_shows_only_when_dirlanc_is_beside_the_program) {
    open(0, proc);
    EXPECT_FALSE(chooser.openFolderShown());
    // The file is created while the dialog exists, and the next open() looks for it again, so the
    // button does not depend on what was found at construction.
    temp.file("bin/dirlanc", "#!");
    open(0, proc);
    EXPECT_TRUE(chooser.openFolderShown());
}

TEST_F(Chooser, open_folder_starts_dirlanc_with_the_selected_folder_as_its_only_argument) {
    const std::string dirlanc = temp.file("bin/dirlanc", "#!");
    open(0, temp / "proc/Prbls");
    chooser.openFolderPressed(temp / "proc/Prbls/sub");
    chooser.openFolderPressed("");  // nothing highlighted: the shown folder
    const std::vector<RecordingDesktop::Start> expected = {{dirlanc, {temp / "proc/Prbls/sub"}},
                                                           {dirlanc, {temp / "proc/Prbls"}}};
    EXPECT_EQ(desktop.started, expected);
    // The folder travels as one separate argument and not as part of a command line, so "/a b/c"
    // needs no quotes and is not cut at the blank.
    EXPECT_EQ(DirlancCommand(dirlanc, "/a b/c"), (ProgramCall{dirlanc, {"/a b/c"}}));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Chooser, removed_or_failing_dirlanc_is_reported) {
    const std::string dirlanc = temp.file("bin/dirlanc", "#!");
    open(0, proc);
    // The program file exists but starting it fails. The desktop still records the try, which is
    // why the count of starts is 1 further down.
    desktop.startSucceeds = false;
    chooser.openFolderPressed(proc);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].title, "Open folder");

    // With the file gone, the dialog notices this before it tries to start anything. It reports
    // the path of the program and also hides the button, without being opened again.
    fs::remove(dirlanc);
    chooser.openFolderPressed(proc);
    EXPECT_EQ(desktop.started.size(), 1u);  // only the first try got as far as starting
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].prompt.rfind(dirlanc, 0), 0u);
    EXPECT_FALSE(chooser.openFolderShown());
}

}  // namespace
}  // namespace kalvero::exercises
