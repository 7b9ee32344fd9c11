#include "geometric_panel.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "panel_parts.h"

namespace kalvero::ui {

namespace {

// EtS "S  =" with the infinity sign EtInf written small in the gap between the S and the "=",
// as the subscript of the S. The gap is widened with word spacing so the sign fits.
QLabel* SumLabel(QWidget* parent) {
    auto* ets = new QLabel(QStringLiteral("S  ="), parent);
    ets->setTextFormat(Qt::PlainText);
    Name(ets, QStringLiteral("EtS"));
    auto* inf = new QLabel(QString(QChar(0x221E)), ets);
    inf->setTextFormat(Qt::PlainText);
    Name(inf, QStringLiteral("EtInf"));
    QFont small = inf->font();
    small.setPointSizeF(small.pointSizeF() > 0 ? small.pointSizeF() * 0.85 : 8.0);
    inf->setFont(small);

    const QFontMetrics big(ets->font());
    const QFontMetrics little(small);
    const int need = little.horizontalAdvance(inf->text()) + 2;
    const int blanks = big.horizontalAdvance(QStringLiteral("  "));
    if (need > blanks) {
        QFont spaced = ets->font();
        spaced.setWordSpacing((need - blanks + 1) / 2.0);
        ets->setFont(spaced);
    }
    ets->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics shown(ets->font());
    const int top = shown.ascent() + shown.ascent() / 3 - little.ascent();
    inf->move(shown.horizontalAdvance(QStringLiteral("S")) + 1, top);
    inf->adjustSize();
    // A fixed size, so the row centres it like the other labels.
    ets->setFixedSize(shown.horizontalAdvance(ets->text()) + 1, std::max(shown.height(), top + little.height()));
    return ets;
}

}  // namespace

QGroupBox* GeometricPanel(QWidget* parent) {
    QGroupBox* frame =
        Frame(parent, QStringLiteral("PGeom"), Panel::tr("       Geometric                             "));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    // Case 2: a with its subscript field, r, n, an, Sn; wide enough for results with eight decimals.
    const char* captions[] = {"r =", "n =", "a<sub>n</sub>=", "S<sub>n</sub> ="};
    const char* spoken[] = {"r", "n", "a n", "S n"};
    grid->addLayout(ProgressionFields(frame, 2, QStringLiteral("Id1g"), QStringLiteral("Idg"), captions, spoken, 11), 0,
                    0);

    auto* formulas = new QHBoxLayout;
    formulas->setSpacing(4);
    formulas->addWidget(Formula(frame, QStringLiteral("a<sub>n</sub> =a<sub>1</sub>·r^{n-1}")));
    formulas->addSpacing(20);
    formulas->addWidget(Caption(frame, QStringLiteral("S<sub>n</sub> =")));
    formulas->addWidget(Fraction(frame, QStringLiteral("a<sub>n</sub>·r - a<sub>1</sub>"), QStringLiteral("r-1")));
    formulas->addSpacing(20);
    formulas->addWidget(Caption(frame, Panel::tr("decr:")));
    formulas->addWidget(Caption(frame, QStringLiteral("S  =")));
    formulas->addWidget(Fraction(frame, QStringLiteral("a<sub>1</sub>"), QStringLiteral("1 - r")));
    formulas->addStretch(1);
    grid->addLayout(formulas, 1, 0);

    // The sum row: hidden S field, disabled labels and button until ShowSumRow(true).
    auto* sumRow = new QHBoxLayout;
    sumRow->setSpacing(4);
    auto* decr = Caption(frame, Panel::tr("decreasant:"));
    Name(decr, QStringLiteral("Etdecr"));
    sumRow->addWidget(decr);
    QLabel* ets = SumLabel(frame);
    sumRow->addWidget(ets);
    auto* idg5 = new Field(frame, 9);
    Name(idg5, Indexed(QStringLiteral("Idg"), 5), Spoken("S", 2));
    idg5->setPlaceholderText(Panel::tr("S∞"));
    ets->setBuddy(idg5);
    QSizePolicy keep = idg5->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    idg5->setSizePolicy(keep);
    idg5->hide();
    sumRow->addWidget(idg5);
    auto* oks = new QPushButton(QStringLiteral("Ok"), frame);
    Name(oks, QStringLiteral("OkS"), Spoken(QT_TRANSLATE_NOOP("Panel", "Ok with the sum S"), 2));
    oks->setAutoDefault(false);
    sumRow->addWidget(oks);
    sumRow->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(decr), static_cast<QWidget*>(ets), static_cast<QWidget*>(oks)})
        w->setEnabled(false);
    grid->addLayout(sumRow, 2, 0);

    grid->addWidget(TermsList(frame, 2, QStringLiteral("IdPG")), 3, 0, 1, 2);
    grid->addLayout(CaseButtons(frame, 2), 0, 1, 3, 1, Qt::AlignTop);

    grid->addWidget(Rule(frame), 4, 0, 1, 2);

    // Case 3: Interpolate k terms between a and b.
    grid->addLayout(
        InterpolationRequest(frame, 3, QStringLiteral("IdKg"), QStringLiteral("IdAg"), QStringLiteral("IdBg")), 5, 0);

    auto* answer = new QHBoxLayout;
    answer->setSpacing(4);
    answer->addWidget(Formula(frame, QStringLiteral("r=e^{Ln(b:a):(k+1)}")));
    auto* idr = new Field(frame, 8, true);
    Name(idr, QStringLiteral("IdR"), Spoken("r", 3));
    Before(frame, answer, QStringLiteral("="), idr);
    answer->addSpacing(8);
    auto* idtg = new Field(frame, 18, true);
    idtg->markList();
    Name(idtg, QStringLiteral("IdTG"), Spoken(QT_TRANSLATE_NOOP("Panel", "terms"), 3));
    Before(frame, answer, Panel::tr("t e r m s"), idtg);
    answer->setStretchFactor(idtg, 1);
    grid->addLayout(answer, 6, 0);
    grid->addLayout(CaseButtons(frame, 3), 5, 1, 2, 1, Qt::AlignTop);

    grid->setColumnStretch(0, 1);
    frame->setToolTip(
        Panel::tr("Progression: give any three of a₁, r, n, aₙ, Sₙ; Ok finds the other two.\n"
                    "Decreasing (|r| < 1): give S and two of a₁, r, n, aₙ, Sₙ; the Ok beside S finds the rest.\n"
                    "Interpolation: give k, a and b; Ok finds r and the k terms between a and b."));
    return frame;
}

}  // namespace kalvero::ui
