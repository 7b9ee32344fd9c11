#include "arithmetic_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "panel_parts.h"

namespace kalvero::ui {

QGroupBox* ArithmeticPanel(QWidget* parent) {
    QGroupBox* frame =
        Frame(parent, QStringLiteral("PAritm"), Panel::tr("       Arithmetic                             "));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    // Case 0: a with its subscript field, d, n, an, Sn.
    const char* captions[] = {"d =", "n =", "a<sub>n</sub> =", "S<sub>n</sub> ="};
    const char* spoken[] = {"d", "n", "a n", "S n"};
    grid->addLayout(ProgressionFields(frame, 0, QStringLiteral("Id1a"), QStringLiteral("Id"), captions, spoken, 7), 0,
                    0);

    auto* formulas = new QHBoxLayout;
    formulas->setSpacing(4);
    formulas->addWidget(Formula(frame, QStringLiteral("a<sub>n</sub> =a<sub>1</sub>+d(n-1)")));
    formulas->addSpacing(28);
    formulas->addWidget(Caption(frame, QStringLiteral("S<sub>n</sub> =")));
    formulas->addWidget(Fraction(frame, QStringLiteral("(a<sub>1</sub>+a<sub>n</sub>) n"), QStringLiteral("2")));
    formulas->addStretch(1);
    grid->addLayout(formulas, 1, 0);

    grid->addWidget(TermsList(frame, 0, QStringLiteral("IdPA")), 2, 0, 1, 2);
    grid->addLayout(CaseButtons(frame, 0), 0, 1, 2, 1, Qt::AlignTop);

    grid->addWidget(Rule(frame), 3, 0, 1, 2);

    // Case 1: Interpolate k terms between a and b.
    grid->addLayout(InterpolationRequest(frame, 1, QStringLiteral("IdK"), QStringLiteral("IdA"), QStringLiteral("IdB")),
                    4, 0);

    auto* answer = new QHBoxLayout;
    answer->setSpacing(4);
    answer->addWidget(Caption(frame, QStringLiteral("d=")));
    answer->addWidget(Fraction(frame, QStringLiteral("b-a"), QStringLiteral("k+1")));
    auto* idd = new Field(frame, 8, true);
    Name(idd, QStringLiteral("Idd"), Spoken("d", 1));
    Before(frame, answer, QStringLiteral("="), idd);
    answer->addSpacing(8);
    auto* idtrms = new Field(frame, 18, true);
    idtrms->markList();
    Name(idtrms, QStringLiteral("IdTrms"), Spoken(QT_TRANSLATE_NOOP("Panel", "terms"), 1));
    answer->addWidget(idtrms, 1);
    grid->addLayout(answer, 5, 0);
    grid->addLayout(CaseButtons(frame, 1), 4, 1, 2, 1, Qt::AlignTop);

    grid->setColumnStretch(0, 1);
    frame->setToolTip(
        Panel::tr("Progression: give any three of a₁, d, n, aₙ, Sₙ; Ok finds the other two.\n"
                    "Interpolation: give k, a and b; Ok finds d and the k terms between a and b."));
    return frame;
}

}  // namespace kalvero::ui
