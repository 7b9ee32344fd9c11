// The user's Tools menu: the list of up to twelve tools (the settings' ToolTable), its file
// "Tools.rel" in the settings folder, and what the menu items ITool(1..12) show. The editor and
// the launcher use it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "seam/seam.h"
#include "tools/settings.h"

namespace kalvero {

inline constexpr const char* kToolsFileName = "Tools.rel";

// The characters a tool's field cannot hold: "Tools.rel" is read item by item, where a comma
// ends an item and a double quote groups one, so either would change the list's meaning.
inline constexpr const char* kToolFieldRefused = ",\"";
// True when field holds none of them.
bool ToolFieldFits(std::string_view field);

// Fills settings.tools from "Tools.rel" in the settings folder. True when the file was read to
// its end or to a record with an empty title. False when it is missing or unreadable (count 0)
// or holds a thirteenth record: count is then 12 and tools 1..12 hold the twelve that fit.
bool ReadToolsFile(Settings& settings);
// The same from the file's text: fills tools (count and 1..count), true unless a thirteenth
// record was left out.
bool ParseToolsText(std::string text, ToolTable& tools);

// The text of "Tools.rel" for tools 1..count: four lines per tool, then one empty line, every
// line ended by CR LF. A line break inside a field is written as a blank, since it would shift
// every later field when read back.
std::string ToolsFileText(const ToolTable& tools);

// Replaces "Tools.rel" in the settings folder by ToolsFileText: written to a temporary file
// beside it and renamed over it, so a failed write leaves the old list whole. On failure shows
// one message (the tools editor's texts in the settings' language) and returns false.
bool WriteToolsFile(const Settings& settings, MessageSink& sink);

// What one item ITool(i) of the Tools menu shows.
struct ToolsMenuItem {
    std::string caption;
    bool visible = false;

    bool operator==(const ToolsMenuItem&) const = default;
};
// ITool(1)..ITool(12) at positions 0..11.
using ToolsMenu = std::array<ToolsMenuItem, kMaxTools>;

// The menu filling: reads "Tools.rel" again; items 1..count visible with their titles, the rest
// hidden. Nothing (the menu keeps what it shows) when the reading fails.
std::optional<ToolsMenu> FillToolsMenu(Settings& settings);

// The message when a window has no Tools menu items to fill.
inline constexpr const char* kMsgNoForm = "No Form";

}  // namespace kalvero
