// The user's Tools menu: the table ToolList of up to twelve tools, its file "Tools.rel" in the
// current folder, and what the menu items ITool(1..12) show. The editor and the launcher use it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "numeric/seam.h"

namespace kalvero {

struct Tool {
    std::string Title;    // menu caption; an empty title ends the list in the file
    std::string File;     // the program or document to start
    std::string WorkDir;  // folder put in front of File when the tool is started
    std::string Params;   // text put after File, with a blank between

    bool operator==(const Tool&) const = default;
};

inline constexpr int kMaxTools = 12;
inline constexpr const char* kToolsFileName = "Tools.rel";

// Index 0 is the scratch record used while reading; 1..NTools are the tools in menu order;
// records beyond NTools are not in use and may hold old data.
inline std::array<Tool, kMaxTools + 1> ToolList;
// Always within 0..kMaxTools.
inline std::int16_t NTools = 0;

// Fills ToolList and NTools from "Tools.rel" in the current folder. True when the file was read
// to its end or to a record with an empty title. False when it is missing or unreadable (NTools
// 0) or holds a thirteenth record: NTools is then 12 and ToolList(1..12) hold the twelve records
// that fit.
bool ReadToolsFile();

// The text of "Tools.rel" for ToolList(1..NTools): four lines per tool, then one empty line,
// every line ended by CR LF. A line break inside a field is written as a blank, since it would
// shift every later field when read back.
std::string ToolsFileText();

// Replaces "Tools.rel" in the current folder by ToolsFileText(): written to a temporary file
// beside it and renamed over it, so a failed write leaves the old list whole. On failure shows
// one message (the tools editor's texts for Lng) and returns false.
bool WriteToolsFile(MessageSink& sink);

// What one item ITool(i) of the Tools menu shows.
struct ToolsMenuItem {
    std::string caption;
    bool visible = false;

    bool operator==(const ToolsMenuItem&) const = default;
};
// ITool(1)..ITool(12) at positions 0..11.
using ToolsMenu = std::array<ToolsMenuItem, kMaxTools>;

// The menu filling: reads "Tools.rel" again; items 1..NTools visible with their titles, the
// rest hidden. Nothing (the menu keeps what it shows) when the reading fails.
std::optional<ToolsMenu> FillToolsMenu();

// The message when a window has no Tools menu items to fill.
inline constexpr const char* kMsgNoForm = "No Form";

}  // namespace kalvero
