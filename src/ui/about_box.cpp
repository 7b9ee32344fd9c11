#include "about_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui_resources.h"

#ifndef KALVERO_VERSION_MAJOR
#error "the build passes the version of the program"
#endif

namespace kalvero::ui {

namespace {

constexpr const char* kTitle = "Kalvero";

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleDescription(QString::fromLatin1(name));
    return w;
}

}  // namespace

QString VersionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(KALVERO_VERSION_MAJOR)
        .arg(KALVERO_VERSION_MINOR)
        .arg(KALVERO_VERSION_PATCH);
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    Named(this, "frmAbout");
    setWindowTitle(QStringLiteral("About MyApp"));

    picIcon = Named(new QLabel(this), "picIcon");
    const int side = fontMetrics().height() * 4;
    picIcon->setPixmap(ProgramIcon().pixmap(QSize(side, side)));
    picIcon->setAccessibleName(QString::fromLatin1(kTitle));
    Label1 = Named(new QLabel(QString::fromLatin1(kTitle), this), "Label1");
    Label1->setAlignment(Qt::AlignHCenter);

    lblTitle = Named(new QLabel(this), "lblTitle");
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() > 0 ? big.pointSizeF() * 1.8 : 16.0);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = Named(new QLabel(this), "lblVersion");
    lblDescription = Named(new QLabel(QStringLiteral("Calculations with arithmetic and geometric progressions. "
                                                     "Commercial interest, capitalization and amortization annuities"),
                                      this),
                           "lblDescription");
    lblDescription->setWordWrap(true);

    Line1 = Named(new QFrame(this), "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    lblDisclaimer = Named(new QLabel(QStringLiteral("The Kalvero project, 2026. A free teaching calculator, "
                                                    "offered as it is, without any warranty."),
                                     this),
                          "lblDisclaimer");
    lblDisclaimer->setWordWrap(true);

    cmdOK = Named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    // Shape1: the panel behind the icon and its caption.
    Shape1 = Named(new QFrame(this), "Shape1");
    Shape1->setFrameShape(QFrame::StyledPanel);
    auto* iconColumn = new QVBoxLayout(Shape1);
    iconColumn->addWidget(picIcon, 0, Qt::AlignHCenter);
    iconColumn->addWidget(Label1);
    iconColumn->addStretch(1);

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(8);
    text->addWidget(lblDescription);
    text->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(Shape1);
    top->addLayout(text, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addWidget(cmdOK, 0, Qt::AlignBottom);

    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(Line1);
    column->addLayout(bottom);

    // Load: the caption, the version line and the title.
    setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kTitle));
    lblVersion->setText(VersionText());
    lblTitle->setText(QString::fromLatin1(kTitle));
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

}  // namespace kalvero::ui
