// The tools editor ToolsEditor: the list of tool titles, the four fields of one tool, browse, accept,
// new, delete, Ok and Esc. A modeless window, one for the run; every load settles the language.
// The logic is ToolsEditorModel (src/tools); this window shows it and forwards its events.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <string>

#include "seam/seam.h"
#include "tools/tools_editor_model.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace kalvero::ui {

class ToolsEditor : public QWidget {
    Q_OBJECT

public:
    // settings: the tools list and language it edits; desktop: message boxes and the file
    // chooser; parent: the window that owns the editor.
    ToolsEditor(Settings& settings, Desktop& desktop, QWidget* parent = nullptr);

    // The window's load: the language choice from commandLine or "Lng.txt", the texts of that
    // language, the tools list read again, the fields emptied.
    void load(const std::string& commandLine);
    // True from a load until the window is closed.
    bool isLoaded() const { return loaded_; }

    // ToolsMenuOwner: the window whose Tools menu Ok refills.
    void setMenuOwner(QWidget* owner) { menuOwner_ = owner; }
    void setDesktop(Desktop& desktop) { desktop_ = &desktop; }

    const ToolsEditorModel& model() const { return model_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void applyTexts();
    void refresh();  // shows the model's list, selection and fields
    void focusFirstField();
    void onListRow(int row);
    void onAccept();
    void onNew();
    void onErase();
    void onBrowse();
    void onOk();

    Settings& settings_;
    Desktop* desktop_;
    QPointer<QWidget> menuOwner_;
    ToolsEditorModel model_;
    bool loaded_ = false;
    bool refreshing_ = false;

    QLabel* toolsLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    QGroupBox* toolFrame_ = nullptr;
    std::array<QLabel*, 4> labels_{};
    std::array<QLineEdit*, 4> edits_{};
    QPushButton* browse_ = nullptr;
    QToolButton* accept_ = nullptr;
    QToolButton* newTool_ = nullptr;
    QToolButton* erase_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// ShowToolsEditor(window): ToolsMenuOwner becomes owner; the owner's one editor is created on
// first use, loaded (with the settings' command line) when it is not on screen, and shown
// modeless.
ToolsEditor* ShowToolsEditor(QWidget* owner, Settings& settings, Desktop& desktop);

}  // namespace kalvero::ui
