#include "tools_editor.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "language/language.h"
#include "tools_menu.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initToolsEditorResources() { Q_INIT_RESOURCE(tools_editor); }

namespace kalvero::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Control(const char* base, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index); }

void NameControl(QWidget* w, const QString& control) {
    w->setObjectName(control);
    w->setAccessibleDescription(control);
}

QToolButton* PictureButton(QWidget* parent, const char* control, const char* picture) {
    auto* b = new QToolButton(parent);
    NameControl(b, QString::fromLatin1(control));
    b->setIcon(QIcon(QStringLiteral(":/tools/icons/%1.svg").arg(QLatin1String(picture))));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

}  // namespace

FTools::FTools(Desktop& desktop, QWidget* parent) : QWidget(parent, Qt::Window), desktop_(&desktop) {
    static const bool resources = [] {
        initToolsEditorResources();
        return true;
    }();
    (void)resources;
    NameControl(this, QStringLiteral("FTools"));
    build();
    applyTexts();
}

void FTools::build() {
    EtTools = new QLabel(this);
    NameControl(EtTools, QStringLiteral("EtTools"));
    Lst = new QListWidget(this);
    NameControl(Lst, QStringLiteral("Lst"));
    Lst->setSelectionMode(QAbstractItemView::SingleSelection);
    Lst->setMinimumWidth(170);
    EtTools->setBuddy(Lst);

    Ped = new QGroupBox(this);
    NameControl(Ped, QStringLiteral("Ped"));
    auto* grid = new QGridLayout(Ped);
    grid->setHorizontalSpacing(8);
    for (int i = 0; i < 4; ++i) {
        Et[static_cast<std::size_t>(i)] = new QLabel(Ped);
        NameControl(Et[static_cast<std::size_t>(i)], Control("Et", i));
        Ed[static_cast<std::size_t>(i)] = new QLineEdit(Ped);
        NameControl(Ed[static_cast<std::size_t>(i)], Control("Ed", i));
        Ed[static_cast<std::size_t>(i)]->setMinimumWidth(260);
        Et[static_cast<std::size_t>(i)]->setBuddy(Ed[static_cast<std::size_t>(i)]);
        grid->addWidget(Et[static_cast<std::size_t>(i)], i, 0);
        grid->addWidget(Ed[static_cast<std::size_t>(i)], i, 1);
    }
    BtCerc = new QPushButton(QStringLiteral("···"), Ped);
    NameControl(BtCerc, QStringLiteral("BtCerc"));
    BtCerc->setFixedWidth(BtCerc->fontMetrics().horizontalAdvance(QStringLiteral("·····")) + 16);
    grid->addWidget(BtCerc, 1, 2);

    OkEd = PictureButton(Ped, "OkEd", "tool_accept");
    BtNou = PictureButton(Ped, "BtNou", "tool_new");
    BtBrr = PictureButton(Ped, "BtBrr", "tool_erase");
    auto* pictures = new QHBoxLayout;
    pictures->addStretch(1);
    pictures->addWidget(OkEd);
    pictures->addWidget(BtNou);
    pictures->addWidget(BtBrr);
    grid->addLayout(pictures, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    BtOk = new QPushButton(QStringLiteral("Ok"), this);
    NameControl(BtOk, QStringLiteral("BtOk"));
    BtEsc = new QPushButton(QStringLiteral("Esc"), this);
    NameControl(BtEsc, QStringLiteral("BtEsc"));

    auto* left = new QVBoxLayout;
    left->addWidget(EtTools);
    left->addWidget(Lst, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Ped);
    right->addStretch(1);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(BtOk);
    closing->addWidget(BtEsc);
    right->addLayout(closing);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right, 1);

    // Tab order follows the way a tool is typed in: list, fields, browse, the picture buttons.
    setTabOrder(Lst, Ed[0]);
    setTabOrder(Ed[0], Ed[1]);
    setTabOrder(Ed[1], BtCerc);
    setTabOrder(BtCerc, Ed[2]);
    setTabOrder(Ed[2], Ed[3]);
    setTabOrder(Ed[3], OkEd);
    setTabOrder(OkEd, BtNou);
    setTabOrder(BtNou, BtBrr);
    setTabOrder(BtBrr, BtOk);
    setTabOrder(BtOk, BtEsc);

    connect(Lst, &QListWidget::currentRowChanged, this, &FTools::onListRow);
    connect(Lst, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { onListRow(Lst->row(item)); });
    for (int i = 0; i < 4; ++i) {
        QLineEdit* field = Ed[static_cast<std::size_t>(i)];
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (!refreshing_) model_.setField(i, text.toStdString());
        });
        // Enter moves along the fields, and from the last one to the accept button.
        connect(field, &QLineEdit::returnPressed, this, [this, i] {
            if (i < 3) {
                Ed[static_cast<std::size_t>(i + 1)]->setFocus();
            } else {
                OkEd->setFocus();
            }
        });
    }
    connect(OkEd, &QToolButton::clicked, this, &FTools::onAccept);
    connect(BtNou, &QToolButton::clicked, this, &FTools::onNew);
    connect(BtBrr, &QToolButton::clicked, this, &FTools::onErase);
    connect(BtCerc, &QPushButton::clicked, this, &FTools::onBrowse);
    connect(BtOk, &QPushButton::clicked, this, &FTools::onOk);
    connect(BtEsc, &QPushButton::clicked, this, &QWidget::close);
}

void FTools::applyTexts() {
    const ToolsEditorTexts& t = model_.texts();
    setWindowTitle(Q(t.caption));
    EtTools->setText(Q(t.toolsLabel));
    Lst->setAccessibleName(Q(t.toolsLabel));
    Ped->setTitle(Q(t.toolFrame));
    Ped->setAccessibleName(Q(t.toolFrame));
    for (std::size_t i = 0; i < 4; ++i) {
        Et[i]->setText(Q(t.labels[i]));
        Ed[i]->setAccessibleName(Q(t.labels[i]));
    }
    BtCerc->setToolTip(Q(t.browseTip));
    BtCerc->setAccessibleName(Q(t.browseTip));
    const std::array<std::pair<QToolButton*, const std::string*>, 3> pictures = {
        {{OkEd, &t.acceptTip}, {BtNou, &t.newTip}, {BtBrr, &t.eraseTip}}};
    for (const auto& [button, tip] : pictures) {
        button->setToolTip(Q(*tip));
        button->setAccessibleName(Q(*tip));
    }
    BtOk->setAccessibleName(Q(t.okName));
    BtEsc->setAccessibleName(Q(t.escName));
}

void FTools::load(const std::string& commandLine) {
    loaded_ = false;
    model_.load(commandLine);
    applyTexts();
    refresh();
    loaded_ = true;
}

void FTools::refresh() {
    refreshing_ = true;
    const std::vector<std::string>& titles = model_.list();
    bool same = Lst->count() == static_cast<int>(titles.size());
    for (int i = 0; same && i < Lst->count(); ++i) same = Lst->item(i)->text() == Q(titles[static_cast<std::size_t>(i)]);
    if (!same) {
        Lst->clear();
        for (const std::string& title : titles) Lst->addItem(Q(title));
    }
    const int row = model_.selectedRow();
    if (row < 0) {
        // Deselecting is no click on the list: the list's signals are held back meanwhile.
        Lst->setCurrentRow(-1);
        Lst->clearSelection();
    } else {
        Lst->setCurrentRow(row);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const QString text = Q(model_.fields()[i]);
        if (Ed[i]->text() != text) Ed[i]->setText(text);
    }
    refreshing_ = false;
}

void FTools::focusFirstField() {
    if (loaded_) Ed[0]->setFocus();
}

void FTools::onListRow(int row) {
    if (refreshing_ || row < 0) return;
    model_.select(row);
    refresh();
}

void FTools::onAccept() {
    if (model_.accept(*desktop_)) {
        refresh();
        focusFirstField();
    }
}

void FTools::onNew() {
    model_.newTool();
    refresh();
    focusFirstField();
}

void FTools::onErase() {
    if (model_.erase(*desktop_)) {
        refresh();
        focusFirstField();
    }
}

void FTools::onBrowse() {
    model_.browse(*desktop_);
    refresh();
}

void FTools::onOk() {
    const ToolsEditorModel::OkResult result = model_.ok(*desktop_);
    if (result.refillMenu && menuOwner_) FillToolsMenu(menuOwner_, *desktop_);
    if (result.close) close();
}

void FTools::closeEvent(QCloseEvent* event) {
    loaded_ = false;
    event->accept();
}

FTools* ShowToolsEditor(QWidget* owner, Desktop& desktop) {
    static QPointer<FTools> editor;
    if (!editor) editor = new FTools(desktop, owner);
    editor->setDesktop(desktop);
    editor->setMenuOwner(owner);
    if (!editor->isVisible() || !editor->isLoaded()) {
        editor->load(kalvero::CommandLine);
        editor->show();
    }
    editor->raise();
    editor->activateWindow();
    return editor;
}

}  // namespace kalvero::ui
