// The about box frmAbout: the program's title, version and what it does. Not modal; the main
// window keeps one instance and shows it again when it is asked for twice.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace kalvero::ui {

// "Version " followed by major.minor.revision of this build.
QString VersionText();

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QLabel* Label1;
    QPushButton* cmdOK;
    QFrame* Shape1;
    QFrame* Line1;
};

}  // namespace kalvero::ui
