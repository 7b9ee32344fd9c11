// Starting the user's tools and the Info documents. A program is started directly with an
// argument list; anything else is opened with the desktop's association. Nothing goes through a
// shell: "temp.bat" is written for compatibility with older tool lists but never run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "seam/seam.h"
#include "tools/settings.h"
#include "tools/tools_list.h"

namespace kalvero {

// True when s, in lower case, contains ".exe", ".com" or ".bat" anywhere.
bool IsProgram(std::string_view s);

// The tool's command line: File, a blank, Params, without blanks at both ends; when WorkDir is
// not empty it goes in front with a "/" between (none added when WorkDir already ends in "/").
std::string ToolCommandLine(const Tool& tool);

// The tool's File with its WorkDir put in front as in ToolCommandLine; empty when File is.
std::string ToolFilePath(const Tool& tool);

// Splits a command line into words: words are separated by blanks and tabs; double quotes group
// (blanks inside them belong to the word) and are removed; "" gives an empty word. Backslashes
// are ordinary characters.
std::vector<std::string> SplitCommandLine(std::string_view line);

// A command line cut into the program and its arguments. When the first word names no file but
// a longer unquoted start of the line, up to one of its blanks, names an existing file, that start
// is the program (the shortest such start): "/home/t/My Tools/calc --x" starts
// "/home/t/My Tools/calc" with the argument "--x".
ProgramCall SplitProgramCall(std::string_view line);

// True when path names a program of this platform: a regular file with an execute permission
// that begins as a compiled program or a script ("#!") does. A name without "/" is looked for in
// the folders of PATH, as the program starter does.
bool NamesExecutable(const std::string& path);

// What is started for a tool. Its own File (WorkDir applied) when that names a file or a program
// on PATH, with the words of Params as the arguments: a blank in the folder or in the name never
// cuts it into a shorter program. Otherwise the command line is cut into words; with a WorkDir the
// program is the first word of File and Params inside that folder, never a file outside it.
ProgramCall ToolProgramCall(const Tool& tool);

// Where a tool goes when it is started.
struct ToolLaunch {
    enum class Kind { Program, Document };
    Kind kind = Kind::Document;
    std::string commandLine;  // as ToolCommandLine
    ProgramCall call;         // Program: what is started (ToolProgramCall)
    std::string document;     // Document: the absolute path opened, empty when the tool names none
};

// Decides how tool is started from the current folder. A program: IsProgram(command line), or
// the program word names an executable file (this platform's programs have no extension).
// Anything else is a document: its File (WorkDir applied), made absolute from the current folder;
// the parameters cannot be handed to a document and are left out.
ToolLaunch PlanToolLaunch(const Tool& tool);

// Titles and prompts of the launcher's messages; the path concerned follows the prompt on a line
// of its own.
inline constexpr const char* kToolsTitle = "Tools";
inline constexpr const char* kInfoTitle = "Info";
inline constexpr const char* kMsgCannotStart = "The program could not be started:";
inline constexpr const char* kMsgFileNotFound = "The file was not found:";
inline constexpr const char* kMsgCannotOpen = "The file could not be opened:";
inline constexpr const char* kMsgNoFile = "This tool names no file to start.";
inline constexpr const char* kMsgDocumentMissing =
    "This document of Kalvero was not found beside the program, in its "
    "data folder nor in the current folder:";

// Whether the system can start a program with these arguments (their size with the
// environment's within its limit for a new program's arguments).
bool FitsTheSystem(const ProgramCall& call);

// Starts tool i (1..12) of the settings' tools. A program goes to Desktop::startProgram.
// Otherwise "temp.bat" in the settings folder is replaced by a new, not executable file holding
// the command line and CR LF (it is never run, and a link of that name is replaced, not written
// through), and the document is opened with Desktop::openDocument. A program that does not
// start, a missing document, a tool naming no file and a document that does not open each give
// one message box.
void RunTool(int i, const Settings& settings, Desktop& desktop);

// Opens an Info document ("Kalvero.pdf", "morvix.htm") with the desktop's association, looking
// for it where FindDocument does: beside the program (programFolder), in the installed data
// folder, then in the settings folder. A missing document or one that does not open gives one
// message box.
void OpenDocument(const std::string& doc, const std::filesystem::path& programFolder,
                  const std::filesystem::path& settingsFolder, Desktop& desktop);

}  // namespace kalvero
