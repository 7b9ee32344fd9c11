#include "exercise_viewer.h"

#include <QCheckBox>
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
    const char* solution;   // ChkSolution
};
const ViewerTexts kTexts[3] = {
    {"Exercise", "Answer", "Problem", "Save", "Save the worked solution too"},
    {"Enunciat", "Resposta", "Problema", "Desa", "Desa també la solució pas a pas"},
    {"Enunciado", "Respuesta", "Problema", "Guardar", "Guardar también la solución paso a paso"},
};

// Where ChkSolution sits, in twips: beside the statement's label, left of BtG.
constexpr int kSolutionLeft = 1500, kSolutionTop = 150, kSolutionWidth = 4800, kSolutionHeight = 380;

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

ExerciseViewer::ExerciseViewer(Desktop& desktop, QWidget* owner, std::function<std::string()> currentFolder,
                               int language)
    : QWidget(owner, Qt::Window), desktop_(desktop), currentFolder_(std::move(currentFolder)), language_(language) {
    setObjectName(QStringLiteral("FPrbls"));
    setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it; the next ShowExercise loads it anew
    if (!currentFolder_) currentFolder_ = [] { return QDir::currentPath().toStdString(); };

    const ViewerTexts& t = kTexts[LanguageSlot(language_)];
    pixelsPerTwip_ = std::max(1.0, QFontMetricsF(font()).height() / kDesignLineHeight) / 15.0;

    QFont bold = font();
    bold.setBold(true);
    statementLabel_ = new QLabel(QString::fromUtf8(t.statement), this);
    statementLabel_->setFont(bold);
    Name(statementLabel_, "EtEn");
    answerLabel_ = new QLabel(QString::fromUtf8(t.answer), this);
    answerLabel_->setFont(bold);
    Name(answerLabel_, "EtResp");

    statement_ = new QPlainTextEdit(this);
    Name(statement_, "IdEn", QString::fromUtf8(t.statement));
    answer_ = new QPlainTextEdit(this);
    Name(answer_, "IdResp", QString::fromUtf8(t.answer));
    for (QPlainTextEdit* box : {statement_, answer_}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // lines wrap at the box's width
        box->setTabChangesFocus(true);
    }
    statementLabel_->setBuddy(statement_);
    answerLabel_->setBuddy(answer_);

    save_ = new QToolButton(this);
    Name(save_, "BtG", QString::fromUtf8(t.save));
    save_->setIcon(PictureIcon(Picture::Save));
    save_->setToolTip(tr(" Guardar "));
    save_->setAutoRaise(false);
    connect(save_, &QToolButton::clicked, this, [this] { save(); });

    withSolution_ = new QCheckBox(QString::fromUtf8(t.solution), this);
    Name(withSolution_, "ChkSolution", QString::fromUtf8(t.solution));
    withSolution_->setEnabled(false);  // until a case with a worked solution is shown

    setWindowTitle(QString::fromUtf8(t.caption));
    setTabOrder(statement_, answer_);
    setTabOrder(answer_, withSolution_);
    setTabOrder(withSolution_, save_);

    // Load: the size in twips as the window opens; the first resize then gives dW = dH = 0.
    resize(qRound(exercises::ViewerLayout::kWidth * pixelsPerTwip_),
           qRound(exercises::ViewerLayout::kHeight * pixelsPerTwip_));
    layout_ = exercises::ViewerLayout(static_cast<int>(std::lround(width() / pixelsPerTwip_)),
                                      static_cast<int>(std::lround(height() / pixelsPerTwip_)));
    layout_.resize(width() / pixelsPerTwip_, height() / pixelsPerTwip_);
    place();
}

void ExerciseViewer::showExercise(const std::string& title, const Exercise& exercise, std::vector<std::string> worked) {
    worked_ = std::move(worked);
    withSolution_->setEnabled(!worked_.empty());
    setWindowTitle(QString::fromStdString(title));
    statement_->setPlainText(FromCrLf(exercise.Statement));
    answer_->setPlainText(FromCrLf(exercise.Answer));
    show();
    raise();
    activateWindow();
}

Exercise ExerciseViewer::editedExercise() const {
    return {ToCrLf(statement_->toPlainText()), ToCrLf(answer_->toPlainText())};
}

exercises::SaveResult ExerciseViewer::save() {
    if (withSolution_->isChecked() && !worked_.empty())
        return exercises::SaveExercise(editedExercise(), worked_, desktop_, currentFolder_(), language_);
    return exercises::SaveExercise(editedExercise(), desktop_, currentFolder_(), language_);
}

void ExerciseViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_.resize(event->size().width() / pixelsPerTwip_, event->size().height() / pixelsPerTwip_);
    place();
}

void ExerciseViewer::place() {
    const auto px = [this](double twips) { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); };
    const auto put = [&](QWidget* w, const exercises::TwipRect& r, bool fitText = false) {
        int width = px(r.width);
        if (fitText) width = std::max(width, w->sizeHint().width());
        w->setGeometry(px(r.left), px(r.top), width, px(r.height));
    };
    put(statementLabel_, layout_.etEn(), true);
    put(statement_, layout_.idEn());
    put(answerLabel_, layout_.etResp(), true);
    put(answer_, layout_.idResp());
    put(save_, layout_.btG());
    put(withSolution_, {kSolutionLeft, kSolutionTop, kSolutionWidth, kSolutionHeight}, true);
}

ExerciseViewer* ShowExercise(QPointer<ExerciseViewer>& viewer, Desktop& desktop, QWidget* owner,
                             const std::string& title, const Exercise& exercise, int language,
                             std::vector<std::string> worked) {
    if (!viewer) viewer = new ExerciseViewer(desktop, owner, {}, language);
    viewer->showExercise(title, exercise, std::move(worked));
    return viewer;
}

}  // namespace kalvero::ui
