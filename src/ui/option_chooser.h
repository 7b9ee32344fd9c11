// The option chooser (FTria) and ChooseOption: a small modal list from which the user picks one
// of several options (the geometric solver's ratios); returns the 1-based choice, 0 for none.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <string>

namespace kalvero::ui {

// The caption used when the caller gives none: by the language, or empty outside 0..2.
QString DefaultOptionCaption(int lng);

class OptionChooser : public QDialog {
    Q_OBJECT
public:
    explicit OptionChooser(QWidget* parent = nullptr);

    // Steps of Tria before the window shows: the caption (the default of Lng when empty) and
    // the entries (options separated by ";", the last one kept even when empty).
    void fill(const std::string& caption, const std::string& options, int language = 0);
    // TriaChoice: the 1-based choice when the window closed, 0 for none.
    int choice() const { return choice_; }

private:
    QListWidget* list_;
    QPushButton* ok_;
    QPushButton* cancel_;

    void pick();
    int choice_ = 0;
};

// Shows OptionChooser modally over parent, loaded anew for this call.
int ChooseOption(const std::string& caption, const std::string& options, QWidget* parent = nullptr, int language = 0);

}  // namespace kalvero::ui
