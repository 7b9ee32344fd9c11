// ExerciseViewer, the exercise viewer: one exercise (statement and answer) in two editable boxes and a
// save button BtG that appends the boxes' texts to an exercise file. Modeless; one window,
// created on first use and reused by every Save button of the main window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "cases/exercise.h"
#include "exercises/exercise_files.h"
#include "exercises/viewer_layout.h"
#include "seam/seam.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace kalvero::ui {

class ExerciseViewer : public QWidget {
    Q_OBJECT
public:
    // currentFolder tells where "Prbls" lies when saving; empty: the process's current folder.
    // The load handling runs here: the captions in the dialogs' language, the size at load.
    explicit ExerciseViewer(Desktop& desktop, QWidget* owner = nullptr, std::function<std::string()> currentFolder = {},
                            int language = 0);

    // ShowExercise: the caption, the statement and the answer, then shown modelessly. worked:
    // the lines of the case's worked solution, which the ChkSolution box adds under the answer.
    void showExercise(const std::string& title, const Exercise& exercise, std::vector<std::string> worked = {});
    // The boxes' texts as they stand now, with CR LF line breaks.
    Exercise editedExercise() const;
    // BtG click: the edited texts through SaveExercise (chooser, append, confirmation), with the
    // worked solution under the answer while ChkSolution is checked.
    exercises::SaveResult save();

    const exercises::ViewerLayout& layout() const { return layout_; }
    // Pixels per twip: 1/15 at 96 dpi, more when the font is larger than the design's.
    double pixelsPerTwip() const { return pixelsPerTwip_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    Desktop& desktop_;
    std::function<std::string()> currentFolder_;
    int language_;
    double pixelsPerTwip_ = 1.0 / 15;
    exercises::ViewerLayout layout_;
    QLabel* statementLabel_ = nullptr;
    QLabel* answerLabel_ = nullptr;
    QPlainTextEdit* statement_ = nullptr;
    QPlainTextEdit* answer_ = nullptr;
    QToolButton* save_ = nullptr;
    QCheckBox* withSolution_ = nullptr;
    std::vector<std::string> worked_;
};

// ShowExercise for the main window: creates the viewer when there is none (the first time, or
// after the user closed it) and shows the exercise in it.
ExerciseViewer* ShowExercise(QPointer<ExerciseViewer>& viewer, Desktop& desktop, QWidget* owner,
                             const std::string& title, const Exercise& exercise, int language = 0,
                             std::vector<std::string> worked = {});

}  // namespace kalvero::ui
