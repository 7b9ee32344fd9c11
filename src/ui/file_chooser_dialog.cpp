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

DFtxs::DFtxs(Desktop& desktop, ChooserOptions options, QWidget* parent)
    : QDialog(parent), chooser_(desktop, std::move(options.setup)), volumes_(std::move(options.volumes)) {
    setObjectName(QStringLiteral("DFtxs"));
    setWindowTitle(QStringLiteral("Files"));
    setModal(true);
    build();
    wire();
}

void DFtxs::build() {
    const auto picture = [this](const char* name, Picture p) {
        auto* b = new QToolButton(this);
        Name(b, name);
        b->setIcon(PictureIcon(p));
        b->setIconSize(QSize(20, 20));
        b->setAutoRaise(true);
        return b;
    };

    lDsks_ = new QComboBox(this);
    Name(lDsks_, "LDsks");
    for (const Volume& v : volumes_) lDsks_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), Q(v.text), Q(v.root));

    btRere_ = picture("BtRere", Picture::Back);
    btAm_ = picture("BtAm", Picture::Up);
    btNova_ = picture("BtNova", Picture::NewFolder);
    btObr_ = picture("BtObr", Picture::OpenFolder);

    lDirs_ = new QTreeWidget(this);
    Name(lDirs_, "LDirs");
    lDirs_->setHeaderHidden(true);
    lDirs_->setRootIsDecorated(false);
    lDirs_->setIndentation(14);
    lDirs_->setItemsExpandable(false);

    idNova_ = new QLineEdit(this);
    Name(idNova_, "IdNova");
    idNova_->hide();

    lFtxs_ = new QListWidget(this);
    Name(lFtxs_, "LFtxs");

    etNom_ = new QLabel(QStringLiteral("Name"), this);
    Name(etNom_, "EtNom");
    idNom_ = new QLineEdit(this);
    Name(idNom_, "IdNom");
    etNom_->setBuddy(idNom_);

    etTp_ = new QLabel(QStringLiteral("Type"), this);
    Name(etTp_, "EtTp");
    lTps_ = new QComboBox(this);
    Name(lTps_, "LTps");
    lTps_->setEditable(true);
    lTps_->setInsertPolicy(QComboBox::NoInsert);
    etTp_->setBuddy(lTps_);

    btOk_ = new QPushButton(QStringLiteral("Ok"), this);
    Name(btOk_, "BtOk");
    btFuig_ = new QPushButton(QStringLiteral("Cancel"), this);
    Name(btFuig_, "BtFuig");
    // Enter belongs to the field that has the focus, never to a default button.
    for (QPushButton* b : {btOk_, btFuig_}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(lDsks_, 1);
    for (QToolButton* b : {btRere_, btAm_, btNova_, btObr_}) top->addWidget(b);

    auto* folders = new QVBoxLayout;
    folders->addWidget(lDirs_, 1);
    folders->addWidget(idNova_);

    auto* lists = new QHBoxLayout;
    lists->addLayout(folders, 1);
    lists->addWidget(lFtxs_, 1);

    auto* bottom = new QGridLayout;
    bottom->addWidget(etNom_, 0, 0);
    bottom->addWidget(idNom_, 0, 1);
    bottom->addWidget(btOk_, 0, 2);
    bottom->addWidget(etTp_, 1, 0);
    bottom->addWidget(lTps_, 1, 1);
    bottom->addWidget(btFuig_, 1, 2);
    bottom->setColumnStretch(1, 1);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(lists, 1);
    all->addLayout(bottom);

    setTabOrder(idNom_, lFtxs_);
    setTabOrder(lFtxs_, lTps_);
    setTabOrder(lTps_, lDirs_);
    setTabOrder(lDirs_, lDsks_);
    setTabOrder(lDsks_, btOk_);
    setTabOrder(btOk_, btFuig_);
    resize(640, 430);
}

void DFtxs::wire() {
    connect(lDsks_, &QComboBox::activated, this, [this](int index) {
        chooser_.driveChosen(lDsks_->itemData(index).toString().toStdString(), lDsks_->itemText(index).toStdString());
        refresh();
    });
    connect(lDirs_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        chooser_.folderOpened(item->data(0, kPathRole).toString().toStdString());
        refresh();
    });
    connect(lFtxs_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        chooser_.fileClicked(item->text().toStdString());
        refresh();
    });
    connect(lFtxs_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (refreshing_ || !item) return;
        chooser_.fileClicked(item->text().toStdString());
        refresh();
    });
    connect(lFtxs_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        chooser_.fileClicked(item->text().toStdString());
        chooser_.accept();
        refresh();
    });
    connect(lTps_, &QComboBox::activated, this, [this](int index) {
        chooser_.typeChosen(lTps_->itemText(index).toStdString());
        refresh();
    });
    connect(lTps_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!refreshing_) chooser_.setTypeText(text.toStdString());
    });
    connect(idNom_, &QLineEdit::textEdited, this, [this](const QString& text) { chooser_.setName(text.toStdString()); });
    connect(idNova_, &QLineEdit::textEdited, this,
            [this](const QString& text) { chooser_.setNewFolderText(text.toStdString()); });
    connect(btOk_, &QPushButton::clicked, this, [this] {
        chooser_.setName(idNom_->text().toStdString());
        chooser_.accept();
        refresh();
    });
    connect(btFuig_, &QPushButton::clicked, this, [this] {
        chooser_.cancel();
        refresh();
    });
    connect(btAm_, &QToolButton::clicked, this, [this] {
        chooser_.up();
        refresh();
    });
    connect(btRere_, &QToolButton::clicked, this, [this] {
        chooser_.back();
        refresh();
    });
    connect(btNova_, &QToolButton::clicked, this, [this] {
        chooser_.newFolderPressed();
        refresh();
        idNova_->setFocus();
        idNova_->selectAll();
    });
    connect(btObr_, &QToolButton::clicked, this, [this] {
        chooser_.openFolderPressed(selectedFolder());
        refresh();
    });

    lFtxs_->installEventFilter(this);
    idNom_->installEventFilter(this);
    idNova_->installEventFilter(this);
    lTps_->lineEdit()->installEventFilter(this);
}

void DFtxs::start(int mode, std::string& folder, const std::string& filter, int lng) {
    chooser_.open(mode, folder, filter, lng);
    const exercises::ChooserTexts& t = chooser_.texts();
    etNom_->setText(Q(t.name));
    etTp_->setText(Q(t.type));
    btFuig_->setText(Q(t.cancel));
    btRere_->setToolTip(Q(t.backTip));
    btAm_->setToolTip(Q(t.upTip));
    btObr_->setToolTip(Q(t.openFolderTip));
    btNova_->setToolTip(Q(t.newFolderTip));
    // What a screen reader says: the captions and tips of the language.
    btRere_->setAccessibleName(Q(t.backTip));
    btAm_->setAccessibleName(Q(t.upTip));
    btObr_->setAccessibleName(Q(t.openFolderTip));
    btNova_->setAccessibleName(Q(t.newFolderTip));
    idNova_->setAccessibleName(Q(t.newFolderTip));
    idNom_->setAccessibleName(Q(t.name));
    lTps_->setAccessibleName(Q(t.type));
    btOk_->setAccessibleName(QStringLiteral("Ok"));
    btFuig_->setAccessibleName(Q(t.cancel));
    lDsks_->setAccessibleName(Q(t.volumes));
    lDirs_->setAccessibleName(Q(t.folders));
    lFtxs_->setAccessibleName(Q(t.files));

    refreshing_ = true;
    lTps_->clear();
    for (const std::string& type : chooser_.types()) lTps_->addItem(Q(type));
    lTps_->setCurrentIndex(0);
    refreshing_ = false;
    shownFolder_.clear();
    shownEntries_.clear();
    shownFiles_.clear();
    lDirs_->clear();
    lFtxs_->clear();
    refresh();
    idNom_->setFocus();
}

void DFtxs::refresh() {
    refreshing_ = true;
    setWindowTitle(Q(chooser_.caption()));
    btRere_->setEnabled(chooser_.backEnabled());
    btObr_->setVisible(chooser_.openFolderShown());
    if (idNom_->text().toStdString() != chooser_.name()) idNom_->setText(Q(chooser_.name()));
    if (lTps_->currentText().toStdString() != chooser_.typeText()) lTps_->setEditText(Q(chooser_.typeText()));
    idNova_->setVisible(chooser_.newFolderShown());
    if (idNova_->text().toStdString() != chooser_.newFolderText()) idNova_->setText(Q(chooser_.newFolderText()));
    fillFolders();
    fillFiles();
    showVolume();
    shownFolder_ = chooser_.DlgFolder();
    refreshing_ = false;

    if (chooser_.closed()) {
        if (chooser_.DlgResult().empty()) QDialog::reject();
        else QDialog::accept();
    }
}

void DFtxs::fillFolders() {
    // Unchanged lists are left alone, so a click never rebuilds the list it came from.
    std::vector<exercises::FolderEntry> entries = chooser_.folderEntries();
    if (entries == shownEntries_ && lDirs_->topLevelItemCount() > 0) return;
    shownEntries_ = entries;
    // A highlighted entry stays highlighted while the shown folder stays.
    const std::string highlighted = shownFolder_ == chooser_.DlgFolder() ? selectedFolder() : std::string();
    lDirs_->clear();
    std::vector<QTreeWidgetItem*> parents;
    QTreeWidgetItem* select = nullptr;
    for (const exercises::FolderEntry& entry : entries) {
        parents.resize(static_cast<size_t>(entry.depth));
        QTreeWidgetItem* item =
            parents.empty() ? new QTreeWidgetItem(lDirs_) : new QTreeWidgetItem(parents.back());
        item->setText(0, Q(entry.label));
        item->setData(0, kPathRole, Q(entry.path));
        const bool open = entry.path.size() <= chooser_.DlgFolder().size();
        item->setIcon(0, style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirIcon));
        parents.push_back(item);
        if (entry.current && !select) select = item;
        if (!highlighted.empty() && entry.path == highlighted) select = item;
    }
    lDirs_->expandAll();
    if (select) {
        lDirs_->setCurrentItem(select);
        lDirs_->scrollToItem(select);
    }
}

void DFtxs::fillFiles() {
    std::vector<std::string> files = chooser_.files();
    if (files == shownFiles_ && shownFolder_ == chooser_.DlgFolder()) return;
    shownFiles_ = files;
    const std::string keep = shownFolder_ == chooser_.DlgFolder() ? selectedFile() : std::string();
    lFtxs_->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const std::string& name : files) {
        auto* item = new QListWidgetItem(icon, Q(name), lFtxs_);
        if (!keep.empty() && name == keep) lFtxs_->setCurrentItem(item);
    }
}

void DFtxs::showVolume() {
    int best = -1;
    size_t bestLength = 0;
    for (int i = 0; i < lDsks_->count(); ++i) {
        const std::string root = lDsks_->itemData(i).toString().toStdString();
        if (OnVolume(chooser_.DlgFolder(), root) && root.size() >= bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best >= 0) lDsks_->setCurrentIndex(best);
}

std::string DFtxs::selectedFile() const {
    QListWidgetItem* item = lFtxs_->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

std::string DFtxs::selectedFolder() const {
    QTreeWidgetItem* item = lDirs_->currentItem();
    return item ? item->data(0, kPathRole).toString().toStdString() : std::string();
}

void DFtxs::reject() {
    chooser_.cancel();
    QDialog::reject();
}

bool DFtxs::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == lFtxs_ && key->key() == Qt::Key_Delete) {
        chooser_.deleteFile(selectedFile());
        refresh();
        return true;
    }
    if (watched == idNom_ && IsEnter(key)) {
        chooser_.setName(idNom_->text().toStdString());
        chooser_.accept();
        refresh();
        return true;
    }
    if (watched == lTps_->lineEdit() && IsEnter(key)) {
        chooser_.typeChosen(lTps_->currentText().toStdString());
        refresh();
        return true;
    }
    if (watched == idNova_ && (IsEnter(key) || key->key() == Qt::Key_Escape)) {
        if (IsEnter(key)) {
            chooser_.setNewFolderText(idNova_->text().toStdString());
            chooser_.newFolderEntered();
        } else {
            chooser_.newFolderEscaped();
        }
        refresh();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DFtxs::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Activated from another window: the name field takes the focus. A message box of our own
    // gives the focus back to where it was instead.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget()) idNom_->setFocus();
}

std::string ChooseFile(QWidget* parent, Desktop& desktop, int mode, std::string& folder, const std::string& filter) {
    DFtxs dialog(desktop, DefaultChooserOptions(), parent);
    dialog.start(mode, folder, filter, Lng);
    dialog.exec();
    return dialog.result();
}

}  // namespace kalvero::ui
