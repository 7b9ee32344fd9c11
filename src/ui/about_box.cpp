#include "about_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
    return AboutBox::tr("Version %1.%2.%3")
        .arg(KALVERO_VERSION_MAJOR)
        .arg(KALVERO_VERSION_MINOR)
        .arg(KALVERO_VERSION_PATCH);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    Named(this, "frmAbout");
    setWindowTitle(QStringLiteral("About MyApp"));

    auto* icon = Named(new QLabel(this), "picIcon");
    const int side = fontMetrics().height() * 4;
    icon->setPixmap(ProgramIcon().pixmap(QSize(side, side)));
    icon->setAccessibleName(QString::fromLatin1(kTitle));
    auto* iconCaption = Named(new QLabel(QString::fromLatin1(kTitle), this), "Label1");
    iconCaption->setAlignment(Qt::AlignHCenter);

    auto* title = Named(new QLabel(this), "lblTitle");
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() > 0 ? big.pointSizeF() * 1.8 : 16.0);
    big.setBold(true);
    title->setFont(big);
    auto* version = Named(new QLabel(this), "lblVersion");
    auto* description =
        Named(new QLabel(tr("Calculations with arithmetic and geometric progressions. "
                            "Commercial interest, capitalization and amortization annuities"),
                         this),
              "lblDescription");
    description->setWordWrap(true);

    auto* rule = Named(new QFrame(this), "Line1");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* disclaimer = Named(new QLabel(tr("The Kalvero project, 2026. A free teaching calculator, "
                                           "offered as it is, without any warranty."),
                                        this),
                             "lblDisclaimer");
    disclaimer->setWordWrap(true);

    auto* ok = Named(new QPushButton(tr("OK"), this), "cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    // The panel behind the icon and its caption.
    auto* iconPanel = Named(new QFrame(this), "Shape1");
    iconPanel->setFrameShape(QFrame::StyledPanel);
    auto* iconColumn = new QVBoxLayout(iconPanel);
    iconColumn->addWidget(icon, 0, Qt::AlignHCenter);
    iconColumn->addWidget(iconCaption);
    iconColumn->addStretch(1);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    text->addSpacing(8);
    text->addWidget(description);
    text->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(iconPanel);
    top->addLayout(text, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(disclaimer, 1);
    bottom->addWidget(ok, 0, Qt::AlignBottom);

    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(rule);
    column->addLayout(bottom);

    // Load: the caption, the version line and the title.
    setWindowTitle(tr("About %1").arg(QString::fromLatin1(kTitle)));
    version->setText(VersionText());
    title->setText(QString::fromLatin1(kTitle));
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

}  // namespace kalvero::ui
