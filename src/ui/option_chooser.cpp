#include "option_chooser.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "language/language.h"

namespace kalvero::ui {

QString DefaultTriaCaption(int lng) {
    switch (lng) {
    case 0: return QStringLiteral("Select option:");
    case 1: return QStringLiteral("Tria l'opció:");
    case 2: return QStringLiteral("Elegir opción:");
    default: return {};
    }
}

OptionChooser::OptionChooser(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FTria"));
    setAccessibleDescription(QStringLiteral("FTria"));
    setWindowTitle(QStringLiteral("Options"));

    LstOps = new QListWidget(this);
    LstOps->setObjectName(QStringLiteral("LstOps"));
    LstOps->setAccessibleDescription(QStringLiteral("LstOps"));
    LstOps->setAccessibleName(QStringLiteral("Options"));
    LstOps->setSelectionMode(QAbstractItemView::SingleSelection);

    BtOk = new QPushButton(QStringLiteral("OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setAccessibleDescription(QStringLiteral("BtOk"));
    BtOk->setDefault(true);
    BtEsc = new QPushButton(QStringLiteral("Esc"), this);
    BtEsc->setObjectName(QStringLiteral("BtEsc"));
    BtEsc->setAccessibleDescription(QStringLiteral("BtEsc"));
    BtEsc->setAccessibleName(QStringLiteral("Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtOk);
    buttons->addWidget(BtEsc);
    auto* column = new QVBoxLayout(this);
    column->addWidget(LstOps);
    column->addLayout(buttons);

    connect(BtOk, &QPushButton::clicked, this, &OptionChooser::pick);
    connect(LstOps, &QListWidget::itemDoubleClicked, this, &OptionChooser::pick);
    connect(BtEsc, &QPushButton::clicked, this, [this] {
        choice_ = 0;
        reject();
    });
    // Any other way of closing (Escape, the window's close button) leaves choice_ at 0.
    resize(280, 200);
}

void OptionChooser::fill(const std::string& caption, const std::string& options) {
    if (!caption.empty()) {
        setWindowTitle(QString::fromStdString(caption));
    } else {
        const QString byLanguage = DefaultTriaCaption(kalvero::Lng);
        if (!byLanguage.isEmpty()) setWindowTitle(byLanguage);
    }
    LstOps->clear();
    std::string rest = options;
    for (std::size_t cut = rest.find(';'); cut != std::string::npos; cut = rest.find(';')) {
        LstOps->addItem(QString::fromStdString(rest.substr(0, cut)));
        rest.erase(0, cut + 1);
    }
    LstOps->addItem(QString::fromStdString(rest));
    choice_ = 0;
}

void OptionChooser::pick() {
    const QList<QListWidgetItem*> selected = LstOps->selectedItems();
    choice_ = selected.isEmpty() ? 0 : LstOps->row(selected.first()) + 1;
    accept();
}

int Tria(const std::string& caption, const std::string& options, QWidget* parent) {
    OptionChooser window(parent);
    window.fill(caption, options);
    window.LstOps->setFocus();
    window.exec();
    return window.choice();
}

}  // namespace kalvero::ui
