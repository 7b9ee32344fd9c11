// FileChooserDialog, the program's own modal file chooser: a volume list, a folder tree, a file list
// filtered by the type pattern, the name field and picture buttons. Its events go to
// exercises::FileChooser, which decides everything; the dialog shows that state.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "exercises/file_chooser.h"
#include "seam/seam.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace kalvero::ui {

// One entry of LDsks: a mounted volume's root folder and what the list shows for it.
struct Volume {
    std::string root;
    std::string text;
};

struct ChooserOptions {
    exercises::FileChooser::Setup setup;  // the process's current folder, where Dirlanc is
    std::vector<Volume> volumes;
};

// The mounted volumes worth showing (no kernel pseudo file systems), "/" first.
std::vector<Volume> MountedVolumes();
// The process's current folder, Dirlanc beside the running program, the mounted volumes.
ChooserOptions DefaultChooserOptions();

class FileChooserDialog : public QDialog {
    Q_OBJECT
public:
    FileChooserDialog(Desktop& desktop, ChooserOptions options, QWidget* parent = nullptr);

    // ChooseFile up to showing the window (mode 0 open, 1 save; folder may be replaced by the
    // process's current folder; filter "*.txt|*.*"); lng picks the texts.
    void start(int mode, std::string& folder, const std::string& filter, int lng);
    // result: the chosen path, empty after Cancel or the close box.
    const std::string& result() const { return chooser_.result(); }
    const exercises::FileChooser& chooser() const { return chooser_; }

    void reject() override;  // the close box and Escape: as Cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void wire();
    void refresh();  // shows the chooser's state; closes when it has closed
    void fillFolders();
    void fillFiles();
    void showVolume();
    std::string selectedFile() const;
    std::string selectedFolder() const;

    exercises::FileChooser chooser_;
    std::vector<Volume> volumes_;
    bool refreshing_ = false;
    std::string shownFolder_;                           // the folder whose lists are on screen
    std::vector<exercises::FolderEntry> shownEntries_;  // what LDirs shows
    std::vector<std::string> shownFiles_;               // what LFtxs shows

    QComboBox* volumeList_ = nullptr;
    QTreeWidget* folders_ = nullptr;
    QListWidget* files_ = nullptr;
    QComboBox* types_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* typeLabel_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* newFolder_ = nullptr;
    QToolButton* openFolder_ = nullptr;
    QLineEdit* newFolderName_ = nullptr;
};

// ChooseFile: the modal dialog over parent, with the default options and the texts of language.
// mode 0 open, 1 save; folder is where it starts and receives the process's current folder
// when it names no folder; filter is a "|"-separated type list such as "*.txt|*.*". Boxes go
// through desktop. Returns the full path of the chosen file, or "" when the user cancelled.
std::string ChooseFile(QWidget* parent, Desktop& desktop, int mode, std::string& folder, const std::string& filter,
                       int language);

}  // namespace kalvero::ui
