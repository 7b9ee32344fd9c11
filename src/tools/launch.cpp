#include "tools/launch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "numeric/text_helpers.h"
#include "tools/program_files.h"

namespace kalvero {

namespace fs = std::filesystem;

namespace {

const char* const kNL = "\r\n";
const char* const kTempBat = "temp.bat";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(std::string_view s) { return std::string(TrimBlanks(s)); }

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// A program of this platform: a regular file with an execute permission that is a compiled
// program or a script. Documents on a memory stick often carry execute permissions too; they
// are still documents.
bool IsExecutableFile(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::is_regular_file(st)) return false;
    const fs::perms exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if ((st.permissions() & exec) == fs::perms::none) return false;
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    in.read(head, sizeof head);
    const std::string_view start(head, static_cast<std::size_t>(in.gcount()));
    return start == std::string_view(
                        "\x7f"
                        "ELF",
                        4) ||
           start.substr(0, 2) == "#!";
}

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    if (ec) return path;
    return abs.lexically_normal().string();
}

// "temp.bat" is replaced, never written through: a link planted under that name would carry the
// line into the file it points to, which might be run. The new file is never executable. Only a
// record of what was started, so a failure to write it does not stop the start.
void WriteTempBat(const fs::path& folder, const std::string& line) {
    const std::string text = line + kNL;
    const std::string path = (folder / kTempBat).string();
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace

bool IsProgram(std::string_view s) {
    const std::string lower = LowerAscii(s);
    return lower.find(".exe") != std::string::npos || lower.find(".com") != std::string::npos ||
           lower.find(".bat") != std::string::npos;
}

std::string ToolCommandLine(const Tool& tool) {
    std::string cmd = Trim(tool.File + " " + tool.Params);
    return JoinPath(tool.WorkDir, cmd);
}

std::string ToolFilePath(const Tool& tool) {
    if (tool.File.empty()) return {};
    return JoinPath(tool.WorkDir, tool.File);
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
    // Counted first, so that a list of hundreds of thousands of words is allocated once.
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!IsBlank(line[i]) && (i == 0 || IsBlank(line[i - 1]))) ++count;
    std::vector<std::string> words;
    words.reserve(count);
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        std::string word;
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            if (line[i] == '"') {
                quoted = !quoted;
            } else {
                word += line[i];
            }
            ++i;
        }
        words.push_back(std::move(word));
    }
    return words;
}

bool NamesExecutable(const std::string& path) {
    if (path.empty()) return false;
    if (path.find('/') != std::string::npos) return IsExecutableFile(path);
    const char* env = std::getenv("PATH");
    if (env == nullptr) return false;
    std::string_view dirs(env);
    while (true) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        const fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
        if (IsExecutableFile(folder / path)) return true;
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return false;
}

ProgramCall SplitProgramCall(std::string_view line) {
    std::vector<std::string> words = SplitCommandLine(line);
    ProgramCall call;
    if (words.empty()) return call;
    const std::string trimmed = Trim(line);
    const bool firstIsFile = IsRegularFile(words.front()) || NamesExecutable(words.front());
    if (!firstIsFile && words.size() > 1 && trimmed.front() != '"') {
        // A folder or file name with blanks, not quoted: the shortest start that names a file.
        // No path is longer than PATH_MAX, so a long parameter list is not tried start by start.
        const std::size_t quote = trimmed.find('"');
        const std::size_t limit = std::min<std::size_t>(quote == std::string::npos ? trimmed.size() : quote, PATH_MAX);
        for (std::size_t p = 1; p <= limit; ++p) {
            const bool cut = p == trimmed.size() || IsBlank(trimmed[p]);
            if (!cut || IsBlank(trimmed[p - 1])) continue;
            const std::string start = trimmed.substr(0, p);
            if (start.size() > words.front().size() && IsRegularFile(start)) {
                call.program = start;
                call.arguments = SplitCommandLine(std::string_view(trimmed).substr(p));
                return call;
            }
        }
    }
    call.program = std::move(words.front());
    // The words become the arguments where they lie: a long parameter list is not copied again.
    words.erase(words.begin());
    call.arguments = std::move(words);
    return call;
}

ProgramCall ToolProgramCall(const Tool& tool) {
    const std::string file = Trim(tool.File);
    const std::string path = JoinPath(tool.WorkDir, file);
    if (!file.empty() && (IsRegularFile(path) || NamesExecutable(path))) return {path, SplitCommandLine(tool.Params)};
    if (tool.WorkDir.empty()) return SplitProgramCall(ToolCommandLine(tool));
    std::vector<std::string> words = SplitCommandLine(Trim(tool.File + " " + tool.Params));
    ProgramCall call;
    if (words.empty()) return call;
    call.program = JoinPath(tool.WorkDir, words.front());
    words.erase(words.begin());
    call.arguments = std::move(words);
    return call;
}

ToolLaunch PlanToolLaunch(const Tool& tool) {
    ToolLaunch launch;
    launch.commandLine = ToolCommandLine(tool);
    launch.call = ToolProgramCall(tool);
    if (IsProgram(launch.commandLine) || NamesExecutable(launch.call.program)) {
        launch.kind = ToolLaunch::Kind::Program;
        return launch;
    }
    launch.kind = ToolLaunch::Kind::Document;
    const std::string file = ToolFilePath(tool);
    if (!file.empty()) launch.document = AbsolutePath(file);
    return launch;
}

bool FitsTheSystem(const ProgramCall& call) {
    const long limit = ::sysconf(_SC_ARG_MAX);
    if (limit <= 0) return true;
    // What the system counts: every argument and every environment string with its end and its
    // pointer. Linux also refuses any single string of 32 pages or more.
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::size_t longestString = 32 * static_cast<std::size_t>(page > 0 ? page : 4096);
    std::size_t size = call.program.size() + 1 + 2 * sizeof(char*);
    for (const std::string& a : call.arguments) {
        if (a.size() >= longestString) return false;
        size += a.size() + 1 + sizeof(char*);
    }
    for (char** e = environ; e && *e; ++e) size += std::char_traits<char>::length(*e) + 1 + sizeof(char*);
    return size <= static_cast<std::size_t>(limit);
}

void RunTool(int i, const Settings& settings, Desktop& desktop) {
    if (i < 1 || i > kMaxTools) return;
    const ToolLaunch launch = PlanToolLaunch(settings.tools[i]);
    if (launch.kind == ToolLaunch::Kind::Program) {
        // A parameter list the system cannot pass to a program fails at once, not after the
        // desktop has copied it.
        if (launch.call.program.empty() || !FitsTheSystem(launch.call) ||
            !desktop.startProgram(launch.call.program, launch.call.arguments)) {
            const std::string& shown = launch.call.program.empty() ? launch.commandLine : launch.call.program;
            desktop.show({std::string(kMsgCannotStart) + kNL + shown, kToolsTitle});
        }
        return;
    }
    WriteTempBat(settings.folder(), launch.commandLine);
    if (launch.document.empty()) {
        desktop.show({kMsgNoFile, kToolsTitle});
        return;
    }
    std::error_code ec;
    if (!fs::exists(launch.document, ec)) {
        desktop.show({std::string(kMsgFileNotFound) + kNL + launch.document, kToolsTitle});
        return;
    }
    if (!desktop.openDocument(launch.document)) {
        desktop.show({std::string(kMsgCannotOpen) + kNL + launch.document, kToolsTitle});
    }
}

void OpenDocument(const std::string& doc, const fs::path& programFolder, const fs::path& settingsFolder,
                  Desktop& desktop) {
    const std::string found = FindDocument(doc, programFolder, settingsFolder).string();
    if (found.empty()) {
        desktop.show({std::string(kMsgDocumentMissing) + kNL + doc, kInfoTitle});
        return;
    }
    if (!desktop.openDocument(found)) {
        desktop.show({std::string(kMsgCannotOpen) + kNL + found, kInfoTitle});
    }
}

}  // namespace kalvero
