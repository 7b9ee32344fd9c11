// The pictures of the windows: the program icon and the picture buttons. The desktop theme's
// icon is used where the desktop has one; ours, bundled as SVG, otherwise.
#pragma once

#include <QIcon>

namespace kalvero::ui {

// Registers the bundled pictures (they live in a static library, so they need a call).
void LoadResources();

QIcon ProgramIcon();
QIcon GenerateIcon();
QIcon SaveIcon();
// A menu item's theme icon, or none when the desktop has no such icon.
QIcon ThemeIcon(const char* name);

}  // namespace kalvero::ui
