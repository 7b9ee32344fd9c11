// What the main window's menus and buttons reach beyond the calculators: the exercise files and
// their viewer, the file chooser, the Tools menu and its editor, the Info documents.
#pragma once

#include "main_window.h"

namespace kalvero::ui {

// Every hook of the main window, plugged into the real services.
MainWindowOptions ProgramOptions();

// The program's own file chooser behind the window's desktop seam.
void PlugFileChooser(MainWindow& window);

}  // namespace kalvero::ui
