#include "exercise_viewer.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "exercise_pictures.h"
#include "language/language.h"

namespace kalvero::ui {
namespace {

struct ViewerTexts {
    const char* statement;  // EtEn
    const char* answer;     // EtResp
    const char* caption;    // the window at load
    const char* save;       // what a screen reader says for BtG
};
const ViewerTexts kTexts[3] = {
    {"Exercise", "Answer", "Problem", "Save"},
    {"Enunciat", "Resposta", "Problema", "Desa"},
    {"Enunciado", "Respuesta", "Problema", "Guardar"},
};

// The design's font is 13 pixels high; a larger one scales the whole window with it.
constexpr double kDesignLineHeight = 13.0;

QString FromCrLf(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string ToCrLf(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s.toStdString();
}

void Name(QWidget* w, const char* controlName, const QString& spoken = {}) {
    w->setObjectName(QString::fromLatin1(controlName));
    w->setAccessibleDescription(QString::fromLatin1(controlName));
    if (!spoken.isEmpty()) w->setAccessibleName(spoken);
}

}  // namespace

FPrbls::FPrbls(Desktop& desktop, QWidget* owner, std::function<std::string()> currentFolder)
    : QWidget(owner, Qt::Window), desktop_(desktop), currentFolder_(std::move(currentFolder)) {
    setObjectName(QStringLiteral("FPrbls"));
    setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it; the next ShowExercise loads it anew
    if (!currentFolder_) currentFolder_ = [] { return QDir::currentPath().toStdString(); };

    const ViewerTexts& t = kTexts[LanguageSlot(Lng)];
    pixelsPerTwip_ = std::max(1.0, QFontMetricsF(font()).height() / kDesignLineHeight) / 15.0;

    QFont bold = font();
    bold.setBold(true);
    etEn_ = new QLabel(QString::fromUtf8(t.statement), this);
    etEn_->setFont(bold);
    Name(etEn_, "EtEn");
    etResp_ = new QLabel(QString::fromUtf8(t.answer), this);
    etResp_->setFont(bold);
    Name(etResp_, "EtResp");

    idEn_ = new QPlainTextEdit(this);
    Name(idEn_, "IdEn", QString::fromUtf8(t.statement));
    idResp_ = new QPlainTextEdit(this);
    Name(idResp_, "IdResp", QString::fromUtf8(t.answer));
    for (QPlainTextEdit* box : {idEn_, idResp_}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // lines wrap at the box's width
        box->setTabChangesFocus(true);
    }
    etEn_->setBuddy(idEn_);
    etResp_->setBuddy(idResp_);

    btG_ = new QToolButton(this);
    Name(btG_, "BtG", QString::fromUtf8(t.save));
    btG_->setIcon(PictureIcon(Picture::Save));
    btG_->setToolTip(QStringLiteral(" Guardar "));
    btG_->setAutoRaise(false);
    connect(btG_, &QToolButton::clicked, this, [this] { save(); });

    setWindowTitle(QString::fromUtf8(t.caption));
    setTabOrder(idEn_, idResp_);
    setTabOrder(idResp_, btG_);

    // Load: the size in twips as the window opens; the first resize then gives dW = dH = 0.
    resize(qRound(exercises::ViewerLayout::kWidth * pixelsPerTwip_),
           qRound(exercises::ViewerLayout::kHeight * pixelsPerTwip_));
    layout_ = exercises::ViewerLayout(static_cast<int>(std::lround(width() / pixelsPerTwip_)),
                                      static_cast<int>(std::lround(height() / pixelsPerTwip_)));
    layout_.resize(width() / pixelsPerTwip_, height() / pixelsPerTwip_);
    place();
}

void FPrbls::showExercise(const std::string& title, const Exercise& exercise) {
    setWindowTitle(QString::fromStdString(title));
    idEn_->setPlainText(FromCrLf(exercise.Statement));
    idResp_->setPlainText(FromCrLf(exercise.Answer));
    show();
    raise();
    activateWindow();
}

Exercise FPrbls::editedExercise() const { return {ToCrLf(idEn_->toPlainText()), ToCrLf(idResp_->toPlainText())}; }

exercises::SaveResult FPrbls::save() { return exercises::SaveExercise(editedExercise(), desktop_, currentFolder_()); }

void FPrbls::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_.resize(event->size().width() / pixelsPerTwip_, event->size().height() / pixelsPerTwip_);
    place();
}

void FPrbls::place() {
    const auto px = [this](double twips) { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); };
    const auto put = [&](QWidget* w, const exercises::TwipRect& r, bool fitText = false) {
        int width = px(r.width);
        if (fitText) width = std::max(width, w->sizeHint().width());
        w->setGeometry(px(r.left), px(r.top), width, px(r.height));
    };
    put(etEn_, layout_.etEn(), true);
    put(idEn_, layout_.idEn());
    put(etResp_, layout_.etResp(), true);
    put(idResp_, layout_.idResp());
    put(btG_, layout_.btG());
}

FPrbls* ShowExercise(QPointer<FPrbls>& viewer, Desktop& desktop, QWidget* owner, const std::string& title,
                     const Exercise& exercise) {
    if (!viewer) viewer = new FPrbls(desktop, owner);
    viewer->showExercise(title, exercise);
    return viewer;
}

}  // namespace kalvero::ui
