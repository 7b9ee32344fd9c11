// The about box: the program's title, version and what it does. Not modal; the main window keeps
// one instance and shows it again when it is asked for twice. Its controls keep the old names
// (frmAbout, lblTitle, cmdOK...) as object names.
#pragma once

#include <QDialog>

namespace kalvero::ui {

// "Version " followed by major.minor.revision of this build.
QString VersionText();

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace kalvero::ui
