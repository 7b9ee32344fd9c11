// The desktop seam with real dialogs: message boxes as QMessageBox, the option chooser, the
// program's file chooser once plugged in, programs started without a shell, documents opened by
// the desktop. The main window owns one.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "seam/seam.h"

namespace kalvero::ui {

// The QMessageBox icon and buttons of a message.
QMessageBox::Icon BoxIcon(Icon icon);
QMessageBox::StandardButtons BoxButtons(Buttons buttons);
// The Yes and No buttons' texts (with their keys) in the dialogs' language: the questions are the
// dialogs' (saving, erasing), so their answers follow the language index, not the interface's.
QString YesText(int language);
QString NoText(int language);

class QtDesktop : public Desktop {
public:
    explicit QtDesktop(QWidget* parent) : parent_(parent) {}

    // A modal QMessageBox with the exact prompt (CR LF shown as a line break), title, icon and
    // buttons, over the parent window.
    Answer show(const Message& message) override;
    // The option chooser over the parent window, in the dialogs' language.
    int choose(const std::string& caption, const std::string& options) override;
    // The file chooser plugged in through fileChooser; without one nothing can be chosen: "".
    std::string chooseFile(int mode, std::string& folder, const std::string& filter) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments) override;
    bool openDocument(const std::string& path) override;

    // Hooks: the program's own file chooser, and what runs before every modal box (the main
    // window shows the fields as they stand, so a box never hides a half-updated panel).
    std::function<std::string(int mode, std::string& folder, const std::string& filter)> fileChooser;
    std::function<void()> beforeModal;
    // The dialogs' language (the settings' language); empty: English.
    std::function<int()> language;

    QWidget* parentWindow() const { return parent_; }

private:
    QPointer<QWidget> parent_;
};

}  // namespace kalvero::ui
