// The program's settings for a whole run: the one folder their files live in ("NSmb.txt",
// "Tools.rel", "Lng.txt", "temp.bat"; the current folder when the program starts), the dialogs'
// language and the Tools menu's list. One object, made at start and handed to whoever needs it;
// tests make a fresh one on a temporary folder.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/safe_files.h"

namespace kalvero {

struct Tool {
    std::string Title;    // menu caption; an empty title ends the list in the file
    std::string File;     // the program or document to start
    std::string WorkDir;  // folder put in front of File when the tool is started
    std::string Params;   // text put after File, with a blank between

    bool operator==(const Tool&) const = default;
};

inline constexpr int kMaxTools = 12;

// The Tools menu's list (ToolList, NTools). Index 0 is the scratch record used while reading;
// 1..count are the tools in menu order; records beyond count are not in use and may hold old data.
struct ToolTable {
    std::array<Tool, kMaxTools + 1> list;
    std::int16_t count = 0;  // always within 0..kMaxTools

    const Tool& operator[](int i) const { return list[static_cast<std::size_t>(i)]; }
    Tool& operator[](int i) { return list[static_cast<std::size_t>(i)]; }
};

class Settings {
public:
    explicit Settings(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    // A settings file by its bare name, in the settings folder.
    std::filesystem::path file(std::string_view name) const { return folder_ / name; }

    // The dialogs' language (Lng): 0 English, 1 Catalan, 2 Spanish; 0 at start.
    std::int16_t language = 0;
    // The program's command line after its name, the arguments joined by blanks: the language
    // word the tools editor takes before "Lng.txt".
    std::string commandLine;
    ToolTable tools;

    // A settings file was left aside (a missing one is no news): it is said once, in the next
    // notice the windows show.
    void setAside(std::string_view fileName, files::ReadProblem problem) {
        if (problem == files::ReadProblem::None || problem == files::ReadProblem::Missing) return;
        std::string line = std::string(fileName) + ": " + files::ProblemText(problem) + ".";
        for (const std::string& said : said_)
            if (said == line) return;
        said_.push_back(line);
        pending_.push_back(std::move(line));
    }
    // The files left aside since the last call, in one message's words; empty when none.
    std::string takeNotice() {
        if (pending_.empty()) return {};
        std::string text = "These settings files were not read; Kalvero goes on with its own settings:";
        for (const std::string& line : pending_) text.append("\r\n").append(line);
        pending_.clear();
        return text;
    }

private:
    std::filesystem::path folder_;
    std::vector<std::string> said_, pending_;
};

}  // namespace kalvero
