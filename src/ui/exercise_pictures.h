// The pictures of the exercise viewer's and the file chooser's buttons: small SVG drawings of
// our own, kept in the code so that no resource needs registering.
#pragma once

#include <QIcon>

namespace kalvero::ui {

enum class Picture { Save, Back, Up, NewFolder, OpenFolder };

QIcon PictureIcon(Picture picture);

}  // namespace kalvero::ui
