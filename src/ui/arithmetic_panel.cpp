#include "arithmetic_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "panel_parts.h"

namespace kalvero::ui {

namespace {

QString Spoken(const char* quantity, int c) { return QString::fromUtf8(quantity) + QStringLiteral(", ") + CaseName(c); }

}  // namespace

QGroupBox* ArithmeticPanel(QWidget* parent) {
    QGroupBox* frame = Frame(parent, QStringLiteral("PAritm"), QStringLiteral("       Arithmetic                             "));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    // Case 0: a with its subscript field, d, n, an, Sn.
    auto* fields = new QHBoxLayout;
    fields->setSpacing(4);
    auto* k = new Field(frame, 2);
    Name(k, QStringLiteral("Id1a"), Spoken("subscript k", 0));
    QFont small = k->font();
    small.setPointSizeF(small.pointSizeF() > 0 ? small.pointSizeF() * 0.85 : 8.0);
    k->setFont(small);
    k->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QLabel* a = Caption(frame, QStringLiteral("a"));
    a->setBuddy(k);
    fields->addWidget(a);
    fields->addWidget(k, 0, Qt::AlignBottom);  // written as the subscript of the a
    fields->addWidget(Caption(frame, QStringLiteral("=")));
    auto* id0 = new Field(frame, 7);
    Name(id0, Indexed(QStringLiteral("Id"), 0), Spoken("a k", 0));
    fields->addWidget(id0);
    fields->addSpacing(6);
    const char* captions[] = {"d =", "n =", "a<sub>n</sub> =", "S<sub>n</sub> ="};
    const char* spoken[] = {"d", "n", "a n", "S n"};
    for (int i = 1; i <= 4; ++i) {
        auto* field = new Field(frame, i == 2 ? 4 : 7);
        Name(field, Indexed(QStringLiteral("Id"), i), Spoken(spoken[i - 1], 0));
        Before(frame, fields, QString::fromUtf8(captions[i - 1]), field);
        if (i < 4) fields->addSpacing(6);
    }
    grid->addLayout(fields, 0, 0);

    auto* formulas = new QHBoxLayout;
    formulas->setSpacing(4);
    formulas->addWidget(Formula(frame, QStringLiteral("a<sub>n</sub> =a<sub>1</sub>+d(n-1)")));
    formulas->addSpacing(28);
    formulas->addWidget(Caption(frame, QStringLiteral("S<sub>n</sub> =")));
    formulas->addWidget(Fraction(frame, QStringLiteral("(a<sub>1</sub>+a<sub>n</sub>) n"), QStringLiteral("2")));
    formulas->addStretch(1);
    grid->addLayout(formulas, 1, 0);

    auto* terms = new Field(frame, 30, true);
    Name(terms, QStringLiteral("IdPA"), Spoken("terms", 0));
    QSizePolicy keep = terms->sizePolicy();
    keep.setRetainSizeWhenHidden(true);  // the frame keeps its place for a double click
    terms->setSizePolicy(keep);
    terms->hide();
    grid->addWidget(terms, 2, 0, 1, 2);
    grid->addLayout(CaseButtons(frame, 0), 0, 1, 2, 1, Qt::AlignTop);

    auto* rule = new QFrame(frame);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    grid->addWidget(rule, 3, 0, 1, 2);

    // Case 1: Interpolate k terms between a and b.
    auto* ask = new QHBoxLayout;
    ask->setSpacing(4);
    auto* idk = new Field(frame, 3);
    Name(idk, QStringLiteral("IdK"), Spoken("k", 1));
    Before(frame, ask, QStringLiteral("Interpolate"), idk);
    ask->addWidget(Caption(frame, QStringLiteral("terms")));
    ask->addSpacing(6);
    auto* ida = new Field(frame, 6);
    Name(ida, QStringLiteral("IdA"), Spoken("a", 1));
    Before(frame, ask, QStringLiteral("between"), ida);
    auto* idb = new Field(frame, 6);
    Name(idb, QStringLiteral("IdB"), Spoken("b", 1));
    Before(frame, ask, QStringLiteral("and"), idb);
    ask->addStretch(1);
    grid->addLayout(ask, 4, 0);

    auto* answer = new QHBoxLayout;
    answer->setSpacing(4);
    answer->addWidget(Caption(frame, QStringLiteral("d=")));
    answer->addWidget(Fraction(frame, QStringLiteral("b-a"), QStringLiteral("k+1")));
    auto* idd = new Field(frame, 6, true);
    Name(idd, QStringLiteral("Idd"), Spoken("d", 1));
    Before(frame, answer, QStringLiteral("="), idd);
    answer->addSpacing(8);
    auto* idtrms = new Field(frame, 18, true);
    Name(idtrms, QStringLiteral("IdTrms"), Spoken("terms", 1));
    answer->addWidget(idtrms, 1);
    grid->addLayout(answer, 5, 0);
    grid->addLayout(CaseButtons(frame, 1), 4, 1, 2, 1, Qt::AlignTop);

    grid->setColumnStretch(0, 1);
    return frame;
}

}  // namespace kalvero::ui
