// The main window's Tools and Info menus, seen from the tools module: filling ITool(1..12) from
// "Tools.rel" and opening the Info documents beside the program.
#pragma once

#include <string>

#include "seam/seam.h"
#include "tools/settings.h"

class QObject;

namespace kalvero::ui {

// FillToolsMenu(window): reads "Tools.rel" into the settings' tools and shows them in the
// window's menu items, the QActions named "ITool(1)" to "ITool(12)" among the window's
// descendants. A failed reading leaves the items as they are; a window without all twelve items
// gets the box "No Form". A "&" in a title is shown as itself, not as a mnemonic.
void FillToolsMenu(QObject* window, Settings& settings, MessageSink& sink);

// OpInfo / OpWeb click: opens "Kalvero.pdf" or "morvix.htm", found beside the executable first,
// then in the settings folder; a missing document gets a clear message.
void OpenInfoDocument(const std::string& doc, const Settings& settings, Desktop& desktop);

}  // namespace kalvero::ui
