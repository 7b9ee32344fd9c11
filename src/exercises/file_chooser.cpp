/*
 * Keeps the state and the rules of a dialog for opening or saving a file: the shown folder, the
 * typed name, the type pattern and the answer. open sets these up for a run, the other calls
 * change them as the user clicks and types, and accept or cancel ends the run by setting closed_
 * with the answer in result_. After open, folder moves go through setFolder, which changes nothing
 * unless the target can be read and remembers the folder left for back. The lists of files and
 * folders are read from the disk at each call, so a deleted file or new folder shows up without
 * further bookkeeping.
 */
#include "file_chooser.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "cases/exercise.h"
#include "language/language.h"
#include "numeric/text_helpers.h"

namespace fs = std::filesystem;

namespace kalvero::exercises {
namespace {

// The rows are English, Catalan and Spanish, indexed by LanguageSlot. The strings fill
// ChooserTexts by position, so a new one must go to the same place in all three rows.
const ChooserTexts kTexts[3] = {
    {"Open", "Save", "Name", "Type", "Cancel", "To the last visited folder", "To up one level", "Open folder",
     "New folder", "New folder", "Volumes", "Folders", "Files", "Programs"},
    {"Obrir", "Guardar", "Nom", "Tipus", "Cancel·la", "A l'anterior carpeta visitada", "Pujar-ne un nivell",
     "Obrir carpeta", "Crear carpeta nova", "Carpeta nova", "Unitats", "Carpetes", "Fitxers", "Programes"},
    {"Abrir", "Guardar", "Nombre", "Tipo", "Cancelar", "A la anterior carpeta visitada", "Subir un nivel",
     "Abrir carpeta", "Crear nueva carpeta", "Nueva carpeta", "Unidades", "Carpetas", "Archivos", "Programas"},
};

// Our own reports for the cases the dialog's table leaves open.
struct OwnTexts {
    const char* folderMissingTitle;
    const char* folderMissing;
    const char* nameTaken;
    const char* nameInvalid;
    const char* createFailed;
    const char* noFileSelected;
    const char* deleteFailed;
    const char* openerMissing;
    const char* openerFailed;
    const char* wildInSaveName;
};
// Rows in the same language order as kTexts, strings in the order of the members of OwnTexts. A
// row that is one string short still compiles and leaves its last pointer null.
const OwnTexts kOwn[3] = {
    {"Folder not found", "This folder no longer exists.", "A file or folder of this name already exists here.",
     "This name cannot be used for a folder.", "The folder could not be created.", "Select a file in the list first.",
     "The file could not be deleted.", "The folder opener (dirlanc) is no longer there.",
     "The folder opener (dirlanc) could not be started.",
     "A file name cannot contain * or ?, so nothing was saved. These characters select which files the list "
     "shows: type a name without them to save."},
    {"No es troba la carpeta", "Aquesta carpeta ja no existeix.", "Ja hi ha un fitxer o una carpeta amb aquest nom.",
     "Aquest nom no pot ser el nom d'una carpeta.", "No s'ha pogut crear la carpeta.",
     "Primer trieu un fitxer de la llista.", "No s'ha pogut esborrar el fitxer.",
     "L'obridor de carpetes (dirlanc) ja no hi és.", "No s'ha pogut iniciar l'obridor de carpetes (dirlanc).",
     "Un nom de fitxer no pot contenir * ni ?, així que no s'ha desat res. Aquests caràcters trien quins fitxers "
     "mostra la llista: escriviu un nom sense ells per desar."},
    {"No se encuentra la carpeta", "Esta carpeta ya no existe.", "Ya existe un archivo o una carpeta con este nombre.",
     "Este nombre no puede ser el nombre de una carpeta.", "No se ha podido crear la carpeta.",
     "Primero elija un archivo de la lista.", "No se ha podido borrar el archivo.",
     "El abridor de carpetas (dirlanc) ya no está ahí.", "No se ha podido iniciar el abridor de carpetas (dirlanc).",
     "Un nombre de archivo no puede contener * ni ?, así que no se ha guardado nada. Estos caracteres eligen qué "
     "archivos muestra la lista: escriba un nombre sin ellos para guardar."},
};

constexpr const char* kEraseTitle = "Erase file?";

bool HasWild(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// "*" any run of characters, "?" one character; the rest compared as given.
bool GlobMatch(std::string_view name, std::string_view pattern) {
    // starP is the place of the last "*" met, npos while there is none, and starN the place in the
    // name from which the pattern after it is being tried.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last "*" takes one more character and the rest of the pattern is
            // tried again from there. With "abcb" and "a*b" the star first takes nothing, then
            // "b", then "bc", and the final b matches. Going back to an earlier star is not
            // needed.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so what is left of the pattern may only have been stars, which match
    // the empty run.
    return p == pattern.size();
}

// The kind of a path does not tell whether its content may be read, so the folder is opened as
// well. Without this the dialog could move to a folder whose lists cannot be filled.
bool IsReadableFolder(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_directory(p, ec) || ec) return false;
    fs::directory_iterator it(p, ec);
    return !ec;
}

bool IsAbsolute(const std::string& name) { return !name.empty() && name.front() == '/'; }

// The kind of a path; failed when the test itself went wrong (a missing path is no failure).
fs::file_status StatusOf(const fs::path& p, bool& failed) {
    // A missing path can set ec too, so the error counts as a failure only when the type is
    // something other than not_found.
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    failed = ec && st.type() != fs::file_type::not_found;
    return st;
}

}  // namespace

const ChooserTexts& ChooserTextsFor(int lng) { return kTexts[LanguageSlot(lng)]; }

// The slash stays: "/a/b" gives "/a/" and "/a" gives "/". The root gives itself, and a path
// without a slash gives the empty text, which setFolder refuses.
std::string ParentFolder(const std::string& path) {
    const size_t pos = path.rfind('/');
    if (pos == std::string::npos) return {};
    return path.substr(0, pos + 1);
}

// Gives at least one piece even for an empty filter; open relies on this when it takes the first
// type.
std::vector<std::string> SplitFilter(const std::string& filter) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t bar = filter.find('|', start);
        if (bar == std::string::npos) {
            pieces.push_back(filter.substr(start));
            return pieces;
        }
        pieces.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
}

// The pattern may hold several pieces parted by ";", and one match is enough: "*.TXT; *.md" takes
// notes.Md, since both sides are lowered. A name that starts with a dot is matched only by a piece
// that does so too, so ".rc" escapes "*" but not ".r*".
bool MatchesPattern(const std::string& name, const std::string& pattern) {
    const std::string lowerName = LowerAscii(name);
    const bool hidden = !name.empty() && name.front() == '.';
    bool anyPiece = false;
    std::string_view rest = pattern;
    for (;;) {
        const size_t semi = rest.find(';');
        std::string_view piece = TrimBlanks(rest.substr(0, semi));
        if (!piece.empty()) {
            anyPiece = true;
            // "*.*" lists every file, names without a dot too.
            const std::string p = piece == "*.*" ? std::string("*") : LowerAscii(piece);
            if ((!hidden || p.front() == '.') && GlobMatch(lowerName, p)) return true;
        }
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
    // A pattern with no pieces, such as "" or ";", lists all names but the hidden ones.
    return !anyPiece && !hidden;
}

// Takes the text from the first dot up to the next ";": "*.txt;*.md" gives ".txt". Types that name
// no single extension, such as "*.*", "*.t?t" or a label without a dot, give the empty text, and
// the name then stays as typed.
std::string SaveExtension(const std::string& typeText) {
    const std::string_view text = TrimBlanks(typeText);
    if (text.empty() || text == "*.*") return {};
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) return {};
    std::string_view ext = text.substr(dot);
    ext = ext.substr(0, ext.find(';'));
    ext = TrimBlanks(ext);
    if (HasWild(ext) || ext.size() < 2) return {};
    return std::string(ext);
}

// Gives a folder one spelling, so that setFolder and folderEntries can compare paths as plain
// text. With base "/h", "docs/../x/" becomes "/h/x"; the root keeps its slash. The ".." is
// resolved in the text alone, without following links on the disk. An empty path stays empty and
// means no folder.
std::string NormalFolder(const std::string& path, const std::string& base) {
    if (path.empty()) return {};
    fs::path p(path);
    if (p.is_relative()) p = fs::path(base) / p;
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// A link is judged by its target. One execute bit is enough, whether the owner's, the group's or
// the others'.
bool IsProgramFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::is_regular_file(st)) return false;
    constexpr fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (st.permissions() & exec) != fs::perms::none;
}

// The folder travels as one item of an argument list, so blanks in it need no quotes.
ProgramCall DirlancCommand(const std::string& dirlancProgram, const std::string& folder) {
    return {dirlancProgram, {folder}};
}

void FileChooser::message(const std::string& prompt, const std::string& title, Icon icon) {
    desktop_.show(Message{prompt, title, icon, Buttons::Ok});
}

void FileChooser::open(int mode, std::string& folder, const std::string& filter, int lng) {
    mode_ = mode;
    result_.clear();
    closed_ = false;
    lng_ = LanguageSlot(lng);

    // An empty or unreadable start folder is replaced by the process's folder, and the caller's
    // variable is changed to it as well.
    std::string wanted = NormalFolder(folder, setup_.processFolder);
    if (wanted.empty() || !IsReadableFolder(wanted)) {
        folder = setup_.processFolder;
        wanted = NormalFolder(setup_.processFolder, setup_.processFolder);
    }

    // The window's built-in state: it shows the process's current folder.
    folder_ = NormalFolder(setup_.processFolder, setup_.processFolder);
    backEnabled_ = false;
    std::error_code ec;
    openFolderShown_ = !setup_.dirlancProgram.empty() && fs::is_regular_file(setup_.dirlancProgram, ec);
    newFolderShown_ = false;
    newFolderText_.clear();
    name_.clear();

    // Moving from the process's folder to the wanted one through setFolder gives Back its first
    // target. When both are the same folder nothing moves and Back stays disabled.
    setFolder(wanted);

    types_ = SplitFilter(filter);
    // The marker for programs becomes the label in the dialog's language. files later knows the
    // programs type by comparing pattern_ with that same label, so the two must come from the same
    // texts.
    for (std::string& type : types_)
        if (type == kProgramsFilter) type = texts().programs;
    typeText_ = types_.front();
    pattern_ = typeText_;
}

std::vector<std::string> FileChooser::files() const {
    std::vector<std::string> names;
    const bool programs = pattern_ == texts().programs;
    std::error_code ec;
    // An error ends the walk and the names found so far are still listed. An unreadable folder
    // gives an empty list rather than an exception.
    for (fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || typeError) continue;
        std::string name = it->path().filename().string();
        // Programs are chosen by their execute bits instead of their names, so the rule that
        // leaves out hidden files is repeated here; MatchesPattern has its own.
        const bool listed = programs ? name.front() != '.' && IsProgramFile(it->path().string())
                                     : MatchesPattern(name, pattern_);
        if (listed) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return LowerAscii(a) < LowerAscii(b); });
    return names;
}

// Lists the way from the root down to the shown folder, then its visible subfolders one level
// deeper. For /data/docs the depths are "/" 0, "data" 1 and "docs" 2, the last marked as current,
// and the subfolders get 3.
std::vector<FolderEntry> FileChooser::folderEntries() const {
    std::vector<FolderEntry> entries;
    if (folder_.empty()) return entries;
    entries.push_back({"/", "/", 0, folder_ == "/"});
    std::string path;
    int depth = 0;
    for (const fs::path& part : fs::path(folder_).relative_path()) {
        path += "/" + part.string();
        entries.push_back({path, part.string(), ++depth, path == folder_});
    }

    std::vector<FolderEntry> children;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError) || typeError) continue;
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        children.push_back({folder_ + sep() + name, name, depth + 1, false});
    }
    // Only the subfolders are sorted, apart from the rest, because the entries from the root down
    // must keep their order.
    std::sort(children.begin(), children.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return LowerAscii(a.label) < LowerAscii(b.label); });
    entries.insert(entries.end(), children.begin(), children.end());
    return entries;
}

// False means that the target was refused and the state is as it was. Being in the target already
// counts as success but leaves prevFolder_ alone; otherwise Back would point to the folder being
// shown.
bool FileChooser::setFolder(const std::string& path) {
    const std::string target = NormalFolder(path, setup_.processFolder);
    if (target.empty() || !IsReadableFolder(target)) return false;
    if (target == folder_) return true;
    prevFolder_ = folder_;
    folder_ = target;
    backEnabled_ = true;
    return true;
}

void FileChooser::driveChosen(const std::string& root, const std::string& driveText) {
    if (!setFolder(root)) message("No hi ha disc a  " + driveText, "No accessible");
}

void FileChooser::folderOpened(const std::string& path) {
    if (!setFolder(path)) {
        const OwnTexts& own = kOwn[lng_];
        message(path + NL + NL + own.folderMissing, own.folderMissingTitle, Icon::Exclamation);
    }
}

void FileChooser::fileClicked(const std::string& fileName) { name_ = fileName; }

// Serves both a type picked from the list and a pattern typed as a name. pattern_ decides what
// files lists, and typeText_ gives the extension for saving.
void FileChooser::typeChosen(const std::string& text) {
    typeText_ = text;
    pattern_ = text;
}

void FileChooser::deleteFile(const std::string& selectedFile) {
    const OwnTexts& own = kOwn[lng_];
    if (selectedFile.empty()) {
        message(own.noFileSelected, kEraseTitle, Icon::Exclamation);
        return;
    }
    const std::string path = folder_ + sep() + selectedFile;
    if (desktop_.show(Message{path, kEraseTitle, Icon::None, Buttons::YesNo}) != Answer::Yes) return;
    std::error_code ec;
    // Looks at the entry itself and not at the target of a link: a link to a folder can be
    // removed, a folder cannot. A file that vanished while the question was open also ends in the
    // failure message.
    const fs::file_status st = fs::symlink_status(path, ec);
    bool removed = false;
    if (!ec && fs::exists(st) && !fs::is_directory(st)) removed = fs::remove(path, ec) && !ec;
    if (!removed) message(path + NL + NL + own.deleteFailed, kEraseTitle, Icon::Exclamation);
}

// At the root the parent is the root itself, so setFolder succeeds without moving and no message
// appears.
void FileChooser::up() { folderOpened(ParentFolder(folder_)); }

// The move stores the folder just left in prevFolder_, so pressing Back twice returns to where the
// user was. It remembers one step and not a history.
void FileChooser::back() {
    if (backEnabled_) folderOpened(std::string(prevFolder_));  // a copy: moving changes prevFolder_
}

void FileChooser::newFolderPressed() {
    newFolderShown_ = true;
    newFolderText_ = texts().newFolderName;
}

// The name field is hidden only once the folder exists; after each report it stays, with the text
// as typed, so the name can be corrected. The shown folder does not change.
void FileChooser::newFolderEntered() {
    const std::string name(TrimBlanks(newFolderText_));
    if (name.empty()) return;
    const OwnTexts& own = kOwn[lng_];
    const std::string title = texts().newFolderTip;
    // "." and ".." and names with a slash would lead somewhere other than directly under the shown
    // folder, and a zero byte would end the path early in the system call. The length is counted
    // in bytes, not characters.
    if (name == "." || name == ".." || name.find('/') != std::string::npos || name.find('\0') != std::string::npos ||
        name.size() > 255) {
        message(name + NL + NL + own.nameInvalid, title, Icon::Exclamation);
        return;
    }
    const std::string path = folder_ + sep() + name;
    std::error_code ec;
    // symlink_status also finds a link whose target is missing; following the link would make such
    // a name look free.
    if (fs::exists(fs::symlink_status(path, ec))) {
        message(path + NL + NL + own.nameTaken, title, Icon::Exclamation);
        return;
    }
    // create_directory returns false without an error when the folder is already there, for
    // instance made by another program since the test above, so both the result and ec are
    // checked.
    if (!fs::create_directory(path, ec) || ec) {
        message(path + NL + NL + own.createFailed, title, Icon::Exclamation);
        return;
    }
    newFolderShown_ = false;
}

void FileChooser::openFolderPressed(const std::string& selectedFolder) {
    const OwnTexts& own = kOwn[lng_];
    const std::string title = texts().openFolderTip;
    std::error_code ec;
    // open tested the program only once, at the start, and it may have gone since. In that case
    // the command is hidden as well as reported.
    if (!fs::is_regular_file(setup_.dirlancProgram, ec)) {
        openFolderShown_ = false;
        message(setup_.dirlancProgram + NL + NL + own.openerMissing, title, Icon::Exclamation);
        return;
    }
    // With no folder selected, the shown one is opened.
    const ProgramCall call = DirlancCommand(setup_.dirlancProgram, selectedFolder.empty() ? folder_ : selectedFolder);
    if (!desktop_.startProgram(call.program, call.arguments))
        message(setup_.dirlancProgram + NL + NL + own.openerFailed, title, Icon::Exclamation);
}

// Where a name that leads nowhere ends up. When saving, it becomes the answer with the extension
// of the type: "notes" in /data with "*.txt" gives /data/notes.txt. When opening, it is reported
// and the dialog stays open.
void FileChooser::failureStep(const std::string& name) {
    if (mode_ == 1) {
        result_ = (IsAbsolute(name) ? name : folder_ + sep() + name) + SaveExtension(typeText_);
        closed_ = true;
        return;
    }
    message(result_, "Path not found");
}

// Sorts the typed name in turn as empty, a pattern, a name without a dot, or a path to test as it
// stands. The outcome is a move, a report or an answer. result_ is also filled along the way for
// use in the messages, so it counts as the answer only when closed_ is true.
void FileChooser::accept() {
    const std::string name = name_;
    result_ = name;
    if (name.empty()) return;

    // A pattern typed as a name lists the matching files; it is never an answer. Saving under
    // it is what the user meant, so they are told why the dialog stays open.
    if (HasWild(name)) {
        result_ = folder_ + sep() + name;
        typeChosen(name);
        // files reads the pattern that typeChosen has just set, so this test has to come after it.
        if (mode_ == 0 && files().empty()) message(result_, "File not found");
        if (mode_ == 1) message(name + NL + NL + kOwn[lng_].wildInSaveName, texts().captionSave, Icon::Exclamation);
        return;
    }

    // A name without "." may be a folder to move to or, in open mode, a program (programs here
    // have no extension). It is looked for in the shown folder first, where the user sees it,
    // then from the process's current folder.
    if (name.find('.') == std::string::npos) {
        if (!IsAbsolute(name)) {
            const std::string shown = folder_ + sep() + name;
            bool failed = false;
            const fs::file_status st = StatusOf(shown, failed);
            // If the folder is there but cannot be entered, the name is not given up yet: the
            // lookup from the process's folder follows.
            if (!failed && fs::is_directory(st) && setFolder(shown)) return;
            // Only when opening. In save mode an undotted file of this name is not taken as the
            // answer here, so the name can still get its extension in failureStep.
            if (!failed && mode_ == 0 && fs::is_regular_file(st)) {
                result_ = shown;
                closed_ = true;
                return;
            }
        }
        const fs::path p = IsAbsolute(name) ? fs::path(name) : fs::path(setup_.processFolder) / name;
        bool failed = false;
        const fs::file_status st = StatusOf(p, failed);
        // A name found in neither place is normal when saving, as the file is yet to be made;
        // failureStep tells the two modes apart.
        if (failed || !fs::exists(st)) {
            failureStep(name);
            return;
        }
        if (fs::is_directory(st)) {
            if (!setFolder(p.string())) failureStep(name);
            return;
        }
    }

    // Names with a dot arrive here directly and get no extension added: "a.md" saved under the
    // type "*.txt" stays "a.md".
    result_ = IsAbsolute(name) ? name : folder_ + sep() + name;
    bool failed = false;
    const fs::file_status st = StatusOf(result_, failed);
    if (!failed && fs::is_directory(st)) {
        // A folder is never the answer: the dialog moves there.
        if (!setFolder(result_)) failureStep(name);
        return;
    }
    // Opening needs a file that exists and can be tested. Saving skips both checks and closes with
    // the path, whether the file is there or not.
    if (mode_ == 0) {
        if (failed) {
            failureStep(name);
            return;
        }
        if (!fs::exists(st)) {
            message(result_, "File not found");
            return;
        }
    }
    closed_ = true;
}

// accept does not close on an empty name, so closed_ with an empty result_ can only mean that the
// user cancelled.
void FileChooser::cancel() {
    result_.clear();
    closed_ = true;
}

}  // namespace kalvero::exercises
