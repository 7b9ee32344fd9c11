// The texts of the tools editor in the three languages, indexed by the language (0 English,
// 1 Catalan, 2 Spanish). The editor takes its table at load; its messages use the same table.
#pragma once

#include <array>
#include <string>

namespace kalvero {

struct ToolsEditorTexts {
    std::string caption;                // window caption
    std::string toolsLabel;             // EtTools, above the list
    std::string toolFrame;              // Ped, the frame around the fields
    std::array<std::string, 4> labels;  // Et(0)..Et(3)
    std::string eraseTitle;             // title of the erase question
    std::string eraseStart;             // the erase question begins with it

    // Texts of our own: tooltips and spoken names of the buttons that show no words, and the
    // two messages the editor may give besides the erase question.
    std::string browseTip;  // BtCerc
    std::string acceptTip;  // OkEd
    std::string newTip;     // BtNou
    std::string eraseTip;   // BtBrr
    std::string okName;     // BtOk, spoken
    std::string escName;    // BtEsc, spoken
    std::string listFull;   // a thirteenth tool is refused
    std::string notSaved;   // "Tools.rel" could not be written
    std::string separator;  // after a field's label: the field holds a comma or a double quote
};

// The table of language lng; a value outside 0..2 gives English.
const ToolsEditorTexts& ToolsEditorTextsFor(int lng);

}  // namespace kalvero
