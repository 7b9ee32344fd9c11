// SolutionView: the worked solution of one case, the reason of its last refusal and how to
// check it elsewhere, as read-only text a screen reader reads. Modeless; one window reused by
// every entry of the Solutions menu.
#pragma once

#include <QDialog>
#include <QPointer>

#include "cases/main_model.h"

class QPlainTextEdit;

namespace kalvero::ui {

class SolutionView : public QDialog {
    Q_OBJECT
public:
    explicit SolutionView(QWidget* owner = nullptr);

    // Shows case c's last run in the dialogs' language: steps, reason, hints.
    void showCase(int c, const cases::LastRun& run, int language);
    QString text() const;

private:
    QPlainTextEdit* text_ = nullptr;
};

// Creates the view when there is none (the first time, or after the user closed it) and shows
// case c in it.
SolutionView* ShowSolution(QPointer<SolutionView>& view, QWidget* owner, int c, const cases::LastRun& run,
                           int language);

}  // namespace kalvero::ui
