#include "solution_view.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "language/language.h"
#include "panel_parts.h"
#include "solutions/solution.h"

namespace kalvero::ui {
namespace {

struct ViewTexts {
    const char* title;  // followed by the case's name
    const char* text;   // what a screen reader says for the text
    const char* close;
};
const ViewTexts kTexts[3] = {
    {"Solution", "Worked solution", "Close"},
    {"Solució", "Solució pas a pas", "Tanca"},
    {"Solución", "Solución paso a paso", "Cerrar"},
};

}  // namespace

SolutionView::SolutionView(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("SolutionView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("TxtSolution"));
    text_->setReadOnly(true);
    // Read-only, yet reachable by the keyboard so that its lines can be read and copied.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setTabChangesFocus(true);
    layout->addWidget(text_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("BtCloseSolution"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(640, 420);
}

void SolutionView::showCase(int c, const cases::LastRun& run, int language) {
    const ViewTexts& t = kTexts[LanguageSlot(language)];
    QString name = CaseName(c);
    setWindowTitle(QStringLiteral("%1 - %2").arg(QString::fromUtf8(t.title), name));
    text_->setAccessibleName(QStringLiteral("%1, %2").arg(QString::fromUtf8(t.text), name));
    if (auto* close = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close))
        close->setText(QString::fromUtf8(t.close));
    const solutions::Solution solution = solutions::Explain(c, run.outcome, run.symbol, language);
    QStringList lines;
    for (const std::string& line : solutions::SolutionLines(solution, language)) lines << QString::fromStdString(line);
    text_->setPlainText(lines.join(QLatin1Char('\n')));
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);
}

QString SolutionView::text() const { return text_->toPlainText(); }

SolutionView* ShowSolution(QPointer<SolutionView>& view, QWidget* owner, int c, const cases::LastRun& run,
                           int language) {
    if (!view) view = new SolutionView(owner);
    view->showCase(c, run, language);
    return view;
}

}  // namespace kalvero::ui
