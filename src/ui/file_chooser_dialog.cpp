#include "file_chooser_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "exercise_pictures.h"
#include "language/language.h"
#include "tools/program_files.h"

namespace kalvero::ui {
namespace {

constexpr int kPathRole = Qt::UserRole + 1;

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

void Name(QWidget* w, const char* controlName) {
    w->setObjectName(QString::fromLatin1(controlName));
    w->setAccessibleDescription(QString::fromLatin1(controlName));
}

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Is folder on the volume mounted at root?
bool OnVolume(const std::string& folder, const std::string& root) {
    if (root == "/") return StartsWith(folder, "/");
    return folder == root || StartsWith(folder, root + "/");
}

}  // namespace

std::vector<Volume> MountedVolumes() {
    std::vector<Volume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid() || !info.isReady()) continue;
        const std::string root = info.rootPath().toStdString();
        // Kernel and system mounts are no places for exercise files.
        const bool system = StartsWith(root, "/proc") || StartsWith(root, "/sys") || StartsWith(root, "/dev") ||
                            StartsWith(root, "/snap") || (StartsWith(root, "/run") && !StartsWith(root, "/run/media"));
        if (system) continue;
        std::string text = root;
        const QString name = info.name();
        if (!name.isEmpty()) text += "  [" + name.toStdString() + "]";
        if (std::none_of(volumes.begin(), volumes.end(), [&](const Volume& v) { return v.root == root; }))
            volumes.push_back({root, text});
    }
    if (std::none_of(volumes.begin(), volumes.end(), [](const Volume& v) { return v.root == "/"; }))
        volumes.push_back({"/", "/"});
    std::sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) {
        if (a.root == "/" || b.root == "/") return a.root == "/" && b.root != "/";
        return a.root < b.root;
    });
    return volumes;
}

ChooserOptions DefaultChooserOptions() {
    ChooserOptions options;
    options.setup.processFolder = QDir::currentPath().toStdString();
    options.setup.dirlancProgram = DirlancPath(QCoreApplication::applicationDirPath().toStdString()).string();
    options.volumes = MountedVolumes();
    return options;
}

FileChooserDialog::FileChooserDialog(Desktop& desktop, ChooserOptions options, QWidget* parent)
    : QDialog(parent), chooser_(desktop, std::move(options.setup)), volumes_(std::move(options.volumes)) {
    setObjectName(QStringLiteral("DFtxs"));
    setWindowTitle(QStringLiteral("Files"));
    setModal(true);
    build();
    wire();
}

void FileChooserDialog::build() {
    const auto picture = [this](const char* name, Picture p) {
        auto* b = new QToolButton(this);
        Name(b, name);
        b->setIcon(PictureIcon(p));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        return b;
    };

    volumeList_ = new QComboBox(this);
    Name(volumeList_, "LDsks");
    for (const Volume& v : volumes_)
        volumeList_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), Q(v.text), Q(v.root));

    back_ = picture("BtRere", Picture::Back);
    up_ = picture("BtAm", Picture::Up);
    newFolder_ = picture("BtNova", Picture::NewFolder);
    openFolder_ = picture("BtObr", Picture::OpenFolder);

    folders_ = new QTreeWidget(this);
    Name(folders_, "LDirs");
    folders_->setHeaderHidden(true);
    folders_->setRootIsDecorated(false);
    folders_->setIndentation(14);
    folders_->setItemsExpandable(false);

    newFolderName_ = new QLineEdit(this);
    Name(newFolderName_, "IdNova");
    newFolderName_->hide();

    files_ = new QListWidget(this);
    Name(files_, "LFtxs");

    nameLabel_ = new QLabel(QStringLiteral("Name"), this);
    Name(nameLabel_, "EtNom");
    name_ = new QLineEdit(this);
    Name(name_, "IdNom");
    nameLabel_->setBuddy(name_);

    typeLabel_ = new QLabel(QStringLiteral("Type"), this);
    Name(typeLabel_, "EtTp");
    types_ = new QComboBox(this);
    Name(types_, "LTps");
    types_->setEditable(true);
    types_->setInsertPolicy(QComboBox::NoInsert);
    typeLabel_->setBuddy(types_);

    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    Name(ok_, "BtOk");
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    Name(cancel_, "BtFuig");
    // Enter belongs to the field that has the focus, never to a default button.
    for (QPushButton* b : {ok_, cancel_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(volumeList_, 1);
    for (QToolButton* b : {back_, up_, newFolder_, openFolder_}) top->addWidget(b);

    auto* folders = new QVBoxLayout;
    folders->addWidget(folders_, 1);
    folders->addWidget(newFolderName_);

    auto* lists = new QHBoxLayout;
    lists->addLayout(folders, 1);
    lists->addWidget(files_, 1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(nameLabel_, 0, 0);
    bottom->addWidget(name_, 0, 1);
    bottom->addWidget(ok_, 0, 2);
    bottom->addWidget(typeLabel_, 1, 0);
    bottom->addWidget(types_, 1, 1);
    bottom->addWidget(cancel_, 1, 2);
    bottom->setColumnStretch(1, 1);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(lists, 1);
    all->addLayout(bottom);

    setTabOrder(name_, files_);
    setTabOrder(files_, types_);
    setTabOrder(types_, folders_);
    setTabOrder(folders_, volumeList_);
    setTabOrder(volumeList_, ok_);
    setTabOrder(ok_, cancel_);
    resize(640, 430);
}

void FileChooserDialog::wire() {
    connect(volumeList_, &QComboBox::activated, this, [this](int index) {
        chooser_.driveChosen(volumeList_->itemData(index).toString().toStdString(),
                             volumeList_->itemText(index).toStdString());
        refresh();
    });
    connect(folders_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        chooser_.folderOpened(item->data(0, kPathRole).toString().toStdString());
        refresh();
    });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        chooser_.fileClicked(item->text().toStdString());
        refresh();
    });
    connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (refreshing_ || !item) return;
        chooser_.fileClicked(item->text().toStdString());
        refresh();
    });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        chooser_.fileClicked(item->text().toStdString());
        chooser_.accept();
        refresh();
    });
    connect(types_, &QComboBox::activated, this, [this](int index) {
        chooser_.typeChosen(types_->itemText(index).toStdString());
        refresh();
    });
    connect(types_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!refreshing_) chooser_.setTypeText(text.toStdString());
    });
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { chooser_.setName(text.toStdString()); });
    connect(newFolderName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { chooser_.setNewFolderText(text.toStdString()); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        chooser_.setName(name_->text().toStdString());
        chooser_.accept();
        refresh();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        chooser_.cancel();
        refresh();
    });
    connect(up_, &QToolButton::clicked, this, [this] {
        chooser_.up();
        refresh();
    });
    connect(back_, &QToolButton::clicked, this, [this] {
        chooser_.back();
        refresh();
    });
    connect(newFolder_, &QToolButton::clicked, this, [this] {
        chooser_.newFolderPressed();
        refresh();
        newFolderName_->setFocus();
        newFolderName_->selectAll();
    });
    connect(openFolder_, &QToolButton::clicked, this, [this] {
        chooser_.openFolderPressed(selectedFolder());
        refresh();
    });

    files_->installEventFilter(this);
    name_->installEventFilter(this);
    newFolderName_->installEventFilter(this);
    types_->lineEdit()->installEventFilter(this);
}

void FileChooserDialog::start(int mode, std::string& folder, const std::string& filter, int lng) {
    chooser_.open(mode, folder, filter, lng);
    const exercises::ChooserTexts& t = chooser_.texts();
    nameLabel_->setText(Q(t.name));
    typeLabel_->setText(Q(t.type));
    cancel_->setText(Q(t.cancel));
    back_->setToolTip(Q(t.backTip));
    up_->setToolTip(Q(t.upTip));
    openFolder_->setToolTip(Q(t.openFolderTip));
    newFolder_->setToolTip(Q(t.newFolderTip));
    // What a screen reader says: the captions and tips of the language.
    back_->setAccessibleName(Q(t.backTip));
    up_->setAccessibleName(Q(t.upTip));
    openFolder_->setAccessibleName(Q(t.openFolderTip));
    newFolder_->setAccessibleName(Q(t.newFolderTip));
    newFolderName_->setAccessibleName(Q(t.newFolderTip));
    name_->setAccessibleName(Q(t.name));
    types_->setAccessibleName(Q(t.type));
    ok_->setAccessibleName(QStringLiteral("Ok"));
    cancel_->setAccessibleName(Q(t.cancel));
    volumeList_->setAccessibleName(Q(t.volumes));
    folders_->setAccessibleName(Q(t.folders));
    files_->setAccessibleName(Q(t.files));

    refreshing_ = true;
    types_->clear();
    for (const std::string& type : chooser_.types()) types_->addItem(Q(type));
    types_->setCurrentIndex(0);
    refreshing_ = false;
    shownFolder_.clear();
    shownEntries_.clear();
    shownFiles_.clear();
    folders_->clear();
    files_->clear();
    refresh();
    name_->setFocus();
}

void FileChooserDialog::refresh() {
    refreshing_ = true;
    setWindowTitle(Q(chooser_.caption()));
    back_->setEnabled(chooser_.backEnabled());
    openFolder_->setVisible(chooser_.openFolderShown());
    if (name_->text().toStdString() != chooser_.name()) name_->setText(Q(chooser_.name()));
    if (types_->currentText().toStdString() != chooser_.typeText()) types_->setEditText(Q(chooser_.typeText()));
    newFolderName_->setVisible(chooser_.newFolderShown());
    if (newFolderName_->text().toStdString() != chooser_.newFolderText())
        newFolderName_->setText(Q(chooser_.newFolderText()));
    fillFolders();
    fillFiles();
    showVolume();
    shownFolder_ = chooser_.folder();
    refreshing_ = false;

    if (chooser_.closed()) {
        if (chooser_.result().empty())
            QDialog::reject();
        else
            QDialog::accept();
    }
}

void FileChooserDialog::fillFolders() {
    // Unchanged lists are left alone, so a click never rebuilds the list it came from.
    std::vector<exercises::FolderEntry> entries = chooser_.folderEntries();
    if (entries == shownEntries_ && folders_->topLevelItemCount() > 0) return;
    shownEntries_ = entries;
    // A highlighted entry stays highlighted while the shown folder stays.
    const std::string highlighted = shownFolder_ == chooser_.folder() ? selectedFolder() : std::string();
    folders_->clear();
    std::vector<QTreeWidgetItem*> parents;
    QTreeWidgetItem* select = nullptr;
    for (const exercises::FolderEntry& entry : entries) {
        parents.resize(static_cast<size_t>(entry.depth));
        QTreeWidgetItem* item = parents.empty() ? new QTreeWidgetItem(folders_) : new QTreeWidgetItem(parents.back());
        item->setText(0, Q(entry.label));
        item->setData(0, kPathRole, Q(entry.path));
        const bool open = entry.path.size() <= chooser_.folder().size();
        item->setIcon(0, style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon));
        parents.push_back(item);
        if (entry.current && !select) select = item;
        if (!highlighted.empty() && entry.path == highlighted) select = item;
    }
    folders_->expandAll();
    if (select) {
        folders_->setCurrentItem(select);
        folders_->scrollToItem(select);
    }
}

void FileChooserDialog::fillFiles() {
    std::vector<std::string> files = chooser_.files();
    if (files == shownFiles_ && shownFolder_ == chooser_.folder()) return;
    shownFiles_ = files;
    const std::string keep = shownFolder_ == chooser_.folder() ? selectedFile() : std::string();
    files_->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const std::string& name : files) {
        auto* item = new QListWidgetItem(icon, Q(name), files_);
        if (!keep.empty() && name == keep) files_->setCurrentItem(item);
    }
}

void FileChooserDialog::showVolume() {
    int best = -1;
    size_t bestLength = 0;
    for (int i = 0; i < volumeList_->count(); ++i) {
        const std::string root = volumeList_->itemData(i).toString().toStdString();
        if (OnVolume(chooser_.folder(), root) && root.size() >= bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best >= 0) volumeList_->setCurrentIndex(best);
}

std::string FileChooserDialog::selectedFile() const {
    QListWidgetItem* item = files_->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

std::string FileChooserDialog::selectedFolder() const {
    QTreeWidgetItem* item = folders_->currentItem();
    return item ? item->data(0, kPathRole).toString().toStdString() : std::string();
}

void FileChooserDialog::reject() {
    chooser_.cancel();
    QDialog::reject();
}

bool FileChooserDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == files_ && key->key() == Qt::Key_Delete) {
        chooser_.deleteFile(selectedFile());
        refresh();
        return true;
    }
    if (watched == name_ && IsEnter(key)) {
        chooser_.setName(name_->text().toStdString());
        chooser_.accept();
        refresh();
        return true;
    }
    if (watched == types_->lineEdit() && IsEnter(key)) {
        chooser_.typeChosen(types_->currentText().toStdString());
        refresh();
        return true;
    }
    if (watched == newFolderName_ && (IsEnter(key) || key->key() == Qt::Key_Escape)) {
        if (IsEnter(key)) {
            chooser_.setNewFolderText(newFolderName_->text().toStdString());
            chooser_.newFolderEntered();
        } else {
            chooser_.newFolderEscaped();
        }
        refresh();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FileChooserDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Activated from another window: the name field takes the focus. A message box of our own
    // gives the focus back to where it was instead.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget()) name_->setFocus();
}

std::string ChooseFile(QWidget* parent, Desktop& desktop, int mode, std::string& folder, const std::string& filter,
                       int language) {
    FileChooserDialog dialog(desktop, DefaultChooserOptions(), parent);
    dialog.start(mode, folder, filter, language);
    dialog.exec();
    return dialog.result();
}

}  // namespace kalvero::ui
