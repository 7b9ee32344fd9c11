#include "interest_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "panel_parts.h"

namespace kalvero::ui {

namespace {

QLabel* SymbolLabel(QWidget* parent, int i) {
    auto* label = new QLabel(QStringLiteral("€"), parent);
    label->setTextFormat(Qt::PlainText);
    Name(label, Indexed(QStringLiteral("EtM"), i));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
    return label;
}

QGroupBox* InterestCase(QWidget* parent, int c, const QString& control, const QString& caption,
                        const QString& formula) {
    QGroupBox* frame = Frame(parent, control, caption);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->addLayout(AmountRow(frame, c, QStringLiteral("c =  "), QStringLiteral("C =  ")), 0, 0);
    auto* formulaRow = new QHBoxLayout;
    formulaRow->addWidget(Formula(frame, formula));
    formulaRow->addStretch(1);
    grid->addLayout(formulaRow, 1, 0);
    grid->addLayout(CaseButtons(frame, c), 0, 1, 2, 1, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    // Which three: any three of the four quantities find the fourth.
    frame->setToolTip(c == 4 ? Panel::tr("Simple interest: give any three of c, r, t, C; Ok finds the fourth.")
                             : Panel::tr("Compound interest: give any three of c, r, t, C; Ok finds the fourth."));
    return frame;
}

}  // namespace

QHBoxLayout* AmountRow(QWidget* parent, int c, const QString& first, const QString& last) {
    // Spoken quantity names of positions 0..3, per kind.
    static const char* const spoken[4][4] = {
        {"c", "r", "t", "C"}, {"c", "r", "t", "C"}, {"C", "r", "t", "a"}, {"D", "r", "t", "a"}};
    const int p = c - 4;
    // Rate and time are short; the amounts have room for millions with their cents.
    auto field = [&](int i) {
        auto* f = new Field(parent, i == 1 || i == 2 ? 4 : 10);
        Name(f, Indexed(QStringLiteral("IdI"), 4 * p + i),
             QString::fromLatin1(spoken[p][i]) + QStringLiteral(", ") + CaseName(c));
        f->setPlaceholderText(Panel::tr(spoken[p][i]));
        return f;
    };
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    Before(parent, row, first, field(0));
    row->addWidget(SymbolLabel(parent, 2 * p));
    Before(parent, row, QStringLiteral("r ="), field(1));
    row->addWidget(Caption(parent, QStringLiteral("%")));
    row->addSpacing(8);
    Before(parent, row, QStringLiteral("t ="), field(2));
    row->addSpacing(8);
    Before(parent, row, last, field(3));
    row->addWidget(SymbolLabel(parent, 2 * p + 1));
    return row;
}

QGroupBox* InterestPanel(QWidget* parent) {
    QGroupBox* frame = Frame(parent, QStringLiteral("PInteresComercial"), Panel::tr("         Interest    "));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(6, 6, 6, 6);  // frames within frames: keep the borders thin
    column->setSpacing(6);

    auto* symbols = new QHBoxLayout;
    auto* list = new QComboBox(frame);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);  // the window adds typed symbols itself
    list->setCompleter(nullptr);                 // a typed symbol stays as typed
    Name(list, QStringLiteral("LstSmbs"), Panel::tr("Monetary symbol"));
    list->addItems({QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("£")});
    list->setMinimumContentsLength(4);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QLabel* label = Caption(frame, Panel::tr(" Monetary symbol:    "));
    label->setBuddy(list);
    symbols->addStretch(1);
    symbols->addWidget(label);
    symbols->addWidget(list);
    column->addLayout(symbols);

    column->addWidget(InterestCase(frame, 4, QStringLiteral("PInteres"), Panel::tr("Simple interest  "),
                                   QStringLiteral("C = c (1+rt/100)  ")));
    column->addWidget(InterestCase(frame, 5, QStringLiteral("PCompost"), Panel::tr("Compound interest  "),
                                   QStringLiteral("C = c(1+r/100)^{t}")));
    return frame;
}

}  // namespace kalvero::ui
