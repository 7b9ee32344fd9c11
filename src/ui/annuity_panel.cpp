#include "annuity_panel.h"

#include <QGridLayout>

#include "interest_panel.h"
#include "panel_parts.h"

namespace kalvero::ui {

namespace {

void AnnuityCase(QGroupBox* frame, QGridLayout* grid, int row, int c, const QString& area, const QString& first,
                 const QString& numerator, const QString& denominator, bool withRate) {
    QLabel* heading = Caption(frame, area);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, row, 0);
    grid->addLayout(AmountRow(frame, c, first, QStringLiteral("a =  ")), row + 1, 0);
    auto* formula = new QHBoxLayout;
    formula->setSpacing(4);
    formula->addWidget(Caption(frame, QStringLiteral("a =")));
    formula->addWidget(Fraction(frame, numerator, denominator));
    if (withRate) {
        formula->addSpacing(16);
        formula->addWidget(Caption(frame, QStringLiteral(" i = r/100   ")));
    }
    formula->addStretch(1);
    grid->addLayout(formula, row + 2, 0);
    grid->addLayout(CaseButtons(frame, c), row, 1, 3, 1, Qt::AlignVCenter);
}

}  // namespace

QGroupBox* AnnuityPanel(QWidget* parent) {
    QGroupBox* frame = Frame(parent, QStringLiteral("Panual"), Panel::tr(" Annuities of...  "));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    AnnuityCase(frame, grid, 0, 6, Panel::tr("capitalization  "), QStringLiteral("C =  "), QStringLiteral("C · i"),
                QStringLiteral("(1+i)((1+i)^{t} - 1)"), true);
    grid->addWidget(Rule(frame), 3, 0, 1, 2);
    AnnuityCase(frame, grid, 4, 7, Panel::tr("amortization "), QStringLiteral("D =  "),
                QStringLiteral("D · i · (1+i)^{t}"), QStringLiteral("(1+i)^{t} - 1"), false);
    grid->setColumnStretch(0, 1);
    // Which three: any three of the four quantities find the fourth.
    frame->setToolTip(Panel::tr("Capitalization: give any three of C, r, t, a; Ok finds the fourth.\n"
                                  "Amortization: give any three of D, r, t, a; Ok finds the fourth."));
    return frame;
}

}  // namespace kalvero::ui
