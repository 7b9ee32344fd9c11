/*
 * Builds the tools window and joins its widgets to a ToolsEditorModel, which holds the list of
 * titles, the selected row and the four field texts. Typing goes to the model at once; the list
 * and the buttons call one model operation each, and refresh() then copies the model's state back
 * into the widgets. The flag refreshing_ is up during that copy, so the list signals it causes do
 * not come back as user actions. ShowToolsEditor finds or creates the editor of an owner and loads
 * it before showing it; closing clears loaded_, so the next call loads it again.
 */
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

// Control("Ed", 2) gives "Ed(2)".
QString Control(const char* base, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index); }

// The same string becomes the object name, which findChild looks up, and the accessible
// description.
void NameControl(QWidget* w, const QString& control) {
    w->setObjectName(control);
    w->setAccessibleDescription(control);
}

// A wrong picture name raises no error, the button just has no picture. A QToolButton takes the
// focus by Tab only; StrongFocus adds the mouse click.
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

ToolsEditor::ToolsEditor(Settings& settings, Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings), desktop_(&desktop), model_(settings) {
    // The initialiser of a function's static runs once, with the first editor. It has to come
    // before build(), whose icons are read from the registered ":/tools/icons" paths.
    static const bool resources = [] {
        initToolsEditorResources();
        return true;
    }();
    (void)resources;
    NameControl(this, QStringLiteral("FTools"));
    // build() goes before applyTexts(), which writes into the widgets made here.
    build();
    applyTexts();
}

void ToolsEditor::build() {
    toolsLabel_ = new QLabel(this);
    NameControl(toolsLabel_, QStringLiteral("EtTools"));
    list_ = new QListWidget(this);
    NameControl(list_, QStringLiteral("Lst"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMinimumWidth(170);
    toolsLabel_->setBuddy(list_);

    toolFrame_ = new QGroupBox(this);
    NameControl(toolFrame_, QStringLiteral("Ped"));
    auto* grid = new QGridLayout(toolFrame_);
    grid->setHorizontalSpacing(8);
    // Field i takes row i: label in column 0, edit in column 1. The browse button then stands in
    // row 1, beside edits_[1], and the pictures fill row 4 across all three columns.
    for (int i = 0; i < 4; ++i) {
        labels_[static_cast<std::size_t>(i)] = new QLabel(toolFrame_);
        NameControl(labels_[static_cast<std::size_t>(i)], Control("Et", i));
        edits_[static_cast<std::size_t>(i)] = new QLineEdit(toolFrame_);
        NameControl(edits_[static_cast<std::size_t>(i)], Control("Ed", i));
        edits_[static_cast<std::size_t>(i)]->setMinimumWidth(260);
        labels_[static_cast<std::size_t>(i)]->setBuddy(edits_[static_cast<std::size_t>(i)]);
        grid->addWidget(labels_[static_cast<std::size_t>(i)], i, 0);
        grid->addWidget(edits_[static_cast<std::size_t>(i)], i, 1);
    }
    browse_ = new QPushButton(QStringLiteral("···"), toolFrame_);
    NameControl(browse_, QStringLiteral("BtCerc"));
    // Measured in the button's own font, so the width follows the font: five dots wide plus 16
    // pixels for a text of three.
    browse_->setFixedWidth(browse_->fontMetrics().horizontalAdvance(QStringLiteral("·····")) + 16);
    grid->addWidget(browse_, 1, 2);

    accept_ = PictureButton(toolFrame_, "OkEd", "tool_accept");
    newTool_ = PictureButton(toolFrame_, "BtNou", "tool_new");
    erase_ = PictureButton(toolFrame_, "BtBrr", "tool_erase");
    auto* pictures = new QHBoxLayout;
    pictures->addStretch(1);
    pictures->addWidget(accept_);
    pictures->addWidget(newTool_);
    pictures->addWidget(erase_);
    grid->addLayout(pictures, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    NameControl(ok_, QStringLiteral("BtOk"));
    cancel_ = new QPushButton(QStringLiteral("Esc"), this);
    NameControl(cancel_, QStringLiteral("BtEsc"));

    auto* left = new QVBoxLayout;
    left->addWidget(toolsLabel_);
    left->addWidget(list_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(toolFrame_);
    right->addStretch(1);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(ok_);
    closing->addWidget(cancel_);
    right->addLayout(closing);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right, 1);

    // Tab order follows the way a tool is typed in: list, fields, browse, the picture buttons.
    setTabOrder(list_, edits_[0]);
    // Each call puts its second widget right after its first, so the calls form a chain. A widget
    // put in between needs both neighbouring links changed.
    setTabOrder(edits_[0], edits_[1]);
    setTabOrder(edits_[1], browse_);
    setTabOrder(browse_, edits_[2]);
    setTabOrder(edits_[2], edits_[3]);
    setTabOrder(edits_[3], accept_);
    setTabOrder(accept_, newTool_);
    setTabOrder(newTool_, erase_);
    setTabOrder(erase_, ok_);
    setTabOrder(ok_, cancel_);

    // A tool is shown when its row gets selected (click, arrow keys), not when the row merely
    // becomes current: a list that takes the focus makes its first row current without
    // selecting it, and showing that tool would let a new one typed next replace it.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when the selection is emptied; the list is empty then and no tool
        // is shown.
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        if (!selected.isEmpty()) onListRow(list_->row(selected.first()));
    });
    // A click on the row already selected changes no selection, so the signal above stays silent.
    // This one shows the tool again.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { onListRow(list_->row(item)); });
    for (int i = 0; i < 4; ++i) {
        QLineEdit* field = edits_[static_cast<std::size_t>(i)];
        // textEdited reports the user's edits and not setText(), so the texts written by refresh()
        // do not return to the model through here.
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (!refreshing_) model_.setField(i, text.toStdString());
        });
        // Enter moves along the fields, and from the last one to the accept button.
        connect(field, &QLineEdit::returnPressed, this, [this, i] {
            // Enter goes from field 0 to 1, 2 and 3, then to the accept button; it does not accept
            // by itself.
            if (i < 3) {
                edits_[static_cast<std::size_t>(i + 1)]->setFocus();
            } else {
                accept_->setFocus();
            }
        });
    }
    connect(accept_, &QToolButton::clicked, this, &ToolsEditor::onAccept);
    connect(newTool_, &QToolButton::clicked, this, &ToolsEditor::onNew);
    connect(erase_, &QToolButton::clicked, this, &ToolsEditor::onErase);
    connect(browse_, &QPushButton::clicked, this, &ToolsEditor::onBrowse);
    connect(ok_, &QPushButton::clicked, this, &ToolsEditor::onOk);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
}

// Runs after every model load too, since the load may have changed the language. Accessible names
// are set apart because the picture buttons carry no text.
void ToolsEditor::applyTexts() {
    const ToolsEditorTexts& t = model_.texts();
    setWindowTitle(Q(t.caption));
    toolsLabel_->setText(Q(t.toolsLabel));
    list_->setAccessibleName(Q(t.toolsLabel));
    toolFrame_->setTitle(Q(t.toolFrame));
    toolFrame_->setAccessibleName(Q(t.toolFrame));
    for (std::size_t i = 0; i < 4; ++i) {
        labels_[i]->setText(Q(t.labels[i]));
        edits_[i]->setAccessibleName(Q(t.labels[i]));
    }
    browse_->setToolTip(Q(t.browseTip));
    browse_->setAccessibleName(Q(t.browseTip));
    const std::array<std::pair<QToolButton*, const std::string*>, 3> pictures = {
        {{accept_, &t.acceptTip}, {newTool_, &t.newTip}, {erase_, &t.eraseTip}}};
    for (const auto& [button, tip] : pictures) {
        button->setToolTip(Q(*tip));
        button->setAccessibleName(Q(*tip));
    }
    ok_->setAccessibleName(Q(t.okName));
    cancel_->setAccessibleName(Q(t.escName));
}

// The model loads first: applyTexts() reads its texts and refresh() its list and fields. While
// loaded_ is false, focusFirstField() does nothing.
void ToolsEditor::load(const std::string& commandLine) {
    loaded_ = false;
    model_.load(commandLine);
    applyTexts();
    refresh();
    loaded_ = true;
    const std::string notice = settings_.takeNotice();
    if (!notice.empty()) desktop_->show({notice, "Kalvero", Icon::Exclamation});
}

// Rebuilds the list only when a title or the count differs. The flag is simply lowered at the end,
// so a nested call would end the protection of the outer one.
void ToolsEditor::refresh() {
    refreshing_ = true;
    const std::vector<std::string>& titles = model_.list();
    bool same = list_->count() == static_cast<int>(titles.size());
    // Equal counts are the condition for entering the loop, so i is a valid index in both lists;
    // the first difference ends it.
    for (int i = 0; same && i < list_->count(); ++i)
        same = list_->item(i)->text() == Q(titles[static_cast<std::size_t>(i)]);
    if (!same) {
        list_->clear();
        for (const std::string& title : titles) list_->addItem(Q(title));
    }
    const int row = model_.selectedRow();
    if (row < 0) {
        // Deselecting is no click on the list: the list's signals are held back meanwhile.
        list_->setCurrentRow(-1);
        list_->clearSelection();
    } else {
        // Making a row current also selects it, which emits itemSelectionChanged; refreshing_
        // makes onListRow() ignore it.
        list_->setCurrentRow(row);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const QString text = Q(model_.fields()[i]);
        // setText() moves the cursor to the end and drops the undo history, so a field that
        // already shows the model's text is left alone.
        if (edits_[i]->text() != text) edits_[i]->setText(text);
    }
    refreshing_ = false;
}

void ToolsEditor::focusFirstField() {
    if (loaded_) edits_[0]->setFocus();
}

// Without the refreshing_ check, the selection set by refresh() would call back into this method.
void ToolsEditor::onListRow(int row) {
    if (refreshing_ || row < 0) return;
    model_.select(row);
    refresh();
}

// There are three outcomes: accepted; refused with a field to correct, whose index 0 to 3 is
// refusedField(); or refused with a negative index, where nothing changes here. A refusal does not
// refresh.
void ToolsEditor::onAccept() {
    if (model_.accept(*desktop_)) {
        refresh();
        focusFirstField();
    } else if (model_.refusedField() >= 0) {
        // The field to correct takes the focus, its text selected.
        QLineEdit* field = edits_[static_cast<std::size_t>(model_.refusedField())];
        field->setFocus();
        field->selectAll();
    }
}

void ToolsEditor::onNew() {
    model_.newTool();
    refresh();
    focusFirstField();
}

// When the model returns false, fields, list and focus stay as they are.
void ToolsEditor::onErase() {
    if (model_.erase(*desktop_)) {
        refresh();
        focusFirstField();
    }
}

void ToolsEditor::onBrowse() {
    model_.browse(*desktop_);
    refresh();
}

// The two answers are independent: the menu may be refilled without closing the window, and the
// reverse. menuOwner_ is a QPointer, so it reads as null once that window is destroyed.
void ToolsEditor::onOk() {
    const ToolsEditorModel::OkResult result = model_.ok(*desktop_);
    if (result.refillMenu && menuOwner_) FillToolsMenu(menuOwner_, settings_, *desktop_);
    if (result.close) close();
}

// Closing only hides the window, and the object stays a child of its owner to be found again.
// Clearing loaded_ makes the next ShowToolsEditor() load afresh.
void ToolsEditor::closeEvent(QCloseEvent* event) {
    loaded_ = false;
    event->accept();
}

// Only direct children of the owner are searched; without an owner there is no search and each
// call creates an editor. The editor keeps a reference to settings and a pointer to desktop, so
// both must outlive its use.
ToolsEditor* ShowToolsEditor(QWidget* owner, Settings& settings, Desktop& desktop) {
    ToolsEditor* editor = owner ? owner->findChild<ToolsEditor*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!editor) editor = new ToolsEditor(settings, desktop, owner);
    editor->setDesktop(desktop);
    editor->setMenuOwner(owner);
    // An editor on screen and loaded keeps what is typed in it and is only brought to the front.
    if (!editor->isVisible() || !editor->isLoaded()) {
        editor->load(settings.commandLine);
        editor->show();
    }
    editor->raise();
    editor->activateWindow();
    return editor;
}

}  // namespace kalvero::ui
