// The program's own file chooser (FileChooserDialog) without widgets: the shown folder, the previous one,
// the type list, the name field, accept, back, up, new folder, delete and the Dirlanc command,
// all on std::filesystem. The dialog forwards its events here and shows the state; boxes go
// through the Desktop seam. Paths use "/" and a root is "/".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "seam/seam.h"

namespace kalvero::exercises {

// Texts of the dialog for one language.
struct ChooserTexts {
    const char* captionOpen;
    const char* captionSave;
    const char* name;           // EtNom
    const char* type;           // EtTp
    const char* cancel;         // BtFuig
    const char* backTip;        // BtRere
    const char* upTip;          // BtAm
    const char* openFolderTip;  // BtObr
    const char* newFolderTip;   // BtNova
    const char* newFolderName;  // first text of IdNova
    // What a screen reader says for the three lists.
    const char* volumes;
    const char* folders;
    const char* files;
    const char* programs;  // the type entry of kProgramsFilter
};
// lng 0 English, 1 Catalan, 2 Spanish; anything else reads as English.
const ChooserTexts& ChooserTextsFor(int lng);

// The text of path up to and including its last "/"; empty when it has none; "/" for "/".
std::string ParentFolder(const std::string& path);

// The type list of a filter: cut at every "|", the piece after the last one included.
std::vector<std::string> SplitFilter(const std::string& filter);

// Can the file be started as a program: a regular file (or a link to one) with an execute bit.
bool IsProgramFile(const std::string& path);

// Does a file name match a type pattern? "*" and "?" are wild, letter case is ignored, several
// patterns may be joined by ";", and a leading "." must be matched by a "." of the pattern.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// The extension that save mode gives a bare name for a type text: from its first "." on (up
// to a ";"), nothing for "*.*", an empty text, a text without "." or one with wild characters.
std::string SaveExtension(const std::string& typeText);

// "/a/b/" and "/a/b" are the same folder; a root stays "/". Relative paths are taken from base.
std::string NormalFolder(const std::string& path, const std::string& base);

struct FolderEntry {
    std::string path;
    std::string label;
    int depth = 0;         // 0 for the root
    bool current = false;  // the shown folder
    bool operator==(const FolderEntry&) const = default;
};

// The command that opens a folder in the desktop's file browser: Dirlanc with the path as its
// only argument, no shell.
ProgramCall DirlancCommand(const std::string& dirlancProgram, const std::string& folder);

class FileChooser {
public:
    struct Setup {
        std::string processFolder;   // the process's current folder
        std::string dirlancProgram;  // where Dirlanc would be: beside the main program or installed
    };

    FileChooser(Desktop& desktop, Setup setup) : desktop_(desktop), setup_(std::move(setup)) {}

    // ChooseFile up to showing the window: mode, an empty result, a folder that does not
    // exist replaced by the process's current folder (also in the caller's variable), the
    // window's built-in state, the texts of lng, the requested folder and the type list.
    void open(int mode, std::string& folder, const std::string& filter, int lng);

    // ---- state shown by the window
    int mode() const { return mode_; }
    const std::string& result() const { return result_; }
    const std::string& folder() const { return folder_; }
    const std::string& previousFolder() const { return prevFolder_; }
    bool closed() const { return closed_; }
    const ChooserTexts& texts() const { return ChooserTextsFor(lng_); }
    std::string caption() const { return mode_ == 1 ? texts().captionSave : texts().captionOpen; }
    bool backEnabled() const { return backEnabled_; }                 // BtRere
    bool openFolderShown() const { return openFolderShown_; }         // BtObr
    const std::vector<std::string>& types() const { return types_; }  // LTps entries
    const std::string& typeText() const { return typeText_; }         // LTps text
    const std::string& pattern() const { return pattern_; }           // LFtxs pattern
    const std::string& name() const { return name_; }                 // IdNom
    bool newFolderShown() const { return newFolderShown_; }           // IdNova
    const std::string& newFolderText() const { return newFolderText_; }
    // LFtxs: the files of the shown folder that match the pattern (the programs for the
    // programs entry), sorted; read anew each call.
    std::vector<std::string> files() const;
    // LDirs: the folders from the root to the shown one, then the shown folder's subfolders.
    std::vector<FolderEntry> folderEntries() const;

    // ---- events
    // The folder list's path becomes path; false (nothing changes) when it is no readable folder.
    bool setFolder(const std::string& path);
    void setName(const std::string& text) { name_ = text; }                   // IdNom edited
    void setTypeText(const std::string& text) { typeText_ = text; }           // LTps text edited
    void driveChosen(const std::string& root, const std::string& driveText);  // LDsks change
    void folderOpened(const std::string& path);        // LDirs: an entry opened (double click, Enter)
    void fileClicked(const std::string& fileName);     // LFtxs click
    void typeChosen(const std::string& text);          // LTps click, Enter
    void deleteFile(const std::string& selectedFile);  // LFtxs Delete
    void up();                                         // BtAm
    void back();                                       // BtRere
    void newFolderPressed();                           // BtNova
    void setNewFolderText(const std::string& text) { newFolderText_ = text; }
    void newFolderEntered();                                    // IdNova Enter
    void newFolderEscaped() { newFolderShown_ = false; }        // IdNova Escape
    void openFolderPressed(const std::string& selectedFolder);  // BtObr
    void accept();                                              // BtOk, Enter, double click
    void cancel();                                              // BtFuig, close box

private:
    std::string sep() const { return !folder_.empty() && folder_.back() == '/' ? "" : "/"; }
    void failureStep(const std::string& name);
    void message(const std::string& prompt, const std::string& title, Icon icon = Icon::None);

    Desktop& desktop_;
    Setup setup_;
    int lng_ = 0;
    int mode_ = 0;
    std::string result_;
    std::string folder_;
    std::string prevFolder_;
    bool closed_ = false;
    bool backEnabled_ = false;
    bool openFolderShown_ = false;
    std::vector<std::string> types_;
    std::string typeText_;
    std::string pattern_;
    std::string name_;
    bool newFolderShown_ = false;
    std::string newFolderText_;
};

}  // namespace kalvero::exercises
