// The exercise viewer ExerciseViewer: captions by language, one window reused, the resize rules in
// pixels, and the save button appending the edited texts.
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "exercises/exercise_files.h"
#include "support/recording_desktop.h"
#include "support/ui_fixture.h"
#include "ui/exercise_viewer.h"

using kalvero::Exercise;
using kalvero::RecordingDesktop;
using kalvero::ui::ExerciseViewer;

using kalvero::uitest::Find;

namespace {

// Checks the exercise viewer by reading its controls, resizing its window and typing into it, with
// a recording desktop that answers the request for a file. Some tests build the viewer directly;
// those about reuse go through ShowExercise, which keeps the open window in a QPointer owned by
// the caller. Expected positions and sizes are written in twips and turned into pixels with the
// viewer's own factor. The exercise below is the common input: its CR LF gives a statement of two
// lines, and its euro signs take the texts beyond ASCII.
const Exercise kExercise{
    "Calculate the capital that will be obtained from 1000 € at a 5% (simple) interest rate\r\n"
    "during 3 years",
    "C = 1150 €"};

}  // namespace

class ExerciseViewerTest : public QObject {
    Q_OBJECT

private slots:
    // Every box goes to the recording desktop; a real modal window would fail the test.
    void init() { boxes_ = std::make_unique<kalvero::uitest::ModalAnswerer>(); }
    // The list is copied before the reset, since the failing check would return and leave the
    // answerer in place for the next test.
    void cleanup() {
        const QStringList unexpected = boxes_->unexpected;
        boxes_.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
    }

    // The column loadCaption is the window title before any exercise is shown, and it depends on
    // the language. The title after showExercise is not a column, because it is the same for each
    // row.
    void captions_follow_the_language_and_the_title_is_problem_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("loadCaption");
        QTest::newRow("english") << 0 << "Exercise"
                                 << "Answer"
                                 << "Problem";
        QTest::newRow("catalan") << 1 << "Enunciat"
                                 << "Resposta"
                                 << "Problema";
        QTest::newRow("spanish") << 2 << "Enunciado"
                                 << "Respuesta"
                                 << "Problema";
    }
    void captions_follow_the_language_and_the_title_is_problem() {
        QFETCH(int, lng);
        QFETCH(QString, statement);
        QFETCH(QString, answer);
        QFETCH(QString, loadCaption);
        RecordingDesktop desktop;
        ExerciseViewer viewer(desktop, nullptr, {}, lng);
        QCOMPARE(Find<QLabel>(&viewer, "EtEn")->text(), statement);
        QCOMPARE(Find<QLabel>(&viewer, "EtResp")->text(), answer);
        QCOMPARE(Find<QPlainTextEdit>(&viewer, "IdEn")->accessibleName(), statement);
        QCOMPARE(viewer.windowTitle(), loadCaption);
        viewer.showExercise(kalvero::exercises::kViewerTitle, kExercise);
        // The title handed to showExercise replaces the one set by language: the Catalan and
        // Spanish windows change from "Problema" to "Problem".
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Problem"));
        // The language number goes into the picture's name, viewer_0 to viewer_2, so the rows
        // don't overwrite each other. The temporary QByteArray lives until the call has ended,
        // which keeps the pointer valid.
        QVERIFY(kalvero::uitest::Shot(&viewer, ("viewer_" + QByteArray::number(lng)).constData()));
    }

    void save_button_has_its_tip_and_a_picture() {
        RecordingDesktop desktop;
        ExerciseViewer viewer(desktop);
        auto* btG = Find<QToolButton>(&viewer, "BtG");
        // The blanks around the word are part of the expected tip. The accessible name below is a
        // separate text and does not follow it.
        QCOMPARE(btG->toolTip(), QStringLiteral(" Guardar "));
        QVERIFY(!btG->icon().isNull());
        QCOMPARE(btG->accessibleDescription(), QStringLiteral("BtG"));
        QCOMPARE(btG->accessibleName(), QStringLiteral("Save"));
    }

    void second_show_reuses_the_window_and_replaces_the_texts() {
        RecordingDesktop desktop;
        QPointer<ExerciseViewer> viewer;
        ExerciseViewer* first = kalvero::ui::ShowExercise(viewer, desktop, nullptr, "Problem", kExercise);
        QVERIFY(first->isVisible());
        // This pointer is used again after the second ShowExercise, which is valid only because
        // the same window and the same controls are kept.
        auto* idEn = Find<QPlainTextEdit>(first, "IdEn");
        QCOMPARE(idEn->document()->blockCount(), 2);  // the CR LF is one line break
        QCOMPARE(Find<QPlainTextEdit>(first, "IdResp")->toPlainText(), QStringLiteral("C = 1150 €"));

        ExerciseViewer* second = kalvero::ui::ShowExercise(viewer, desktop, nullptr, "Problem", {"Other", "x = 1"});
        QCOMPARE(second, first);
        QCOMPARE(idEn->toPlainText(), QStringLiteral("Other"));
        QCOMPARE(Find<QPlainTextEdit>(first, "IdResp")->toPlainText(), QStringLiteral("x = 1"));
        // Deleting the window clears the QPointer by itself, so the variable does not go on
        // pointing to a dead viewer.
        delete first;
        QVERIFY(viewer.isNull());
    }

    void closed_viewer_loads_anew_with_the_language_then_in_force() {
        RecordingDesktop desktop;
        QPointer<ExerciseViewer> viewer;
        kalvero::ui::ShowExercise(viewer, desktop, nullptr, "Problem", kExercise);
        viewer->close();
        // Closing leaves the deletion as a posted event, and no event loop runs here to deliver
        // it. Sending it by hand makes the viewer go now, so that the next ShowExercise has to
        // build a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(viewer.isNull());

        // Language 2 is passed only with this call; the Spanish label shows that the new window
        // took it up.
        ExerciseViewer* again = kalvero::ui::ShowExercise(viewer, desktop, nullptr, "Problem", kExercise, 2);
        QCOMPARE(Find<QLabel>(again, "EtEn")->text(), QStringLiteral("Enunciado"));
        delete again;
    }

    void first_display_gives_the_statement_box_the_answer_height() {
        RecordingDesktop desktop;
        ExerciseViewer viewer(desktop);
        viewer.showExercise("Problem", kExercise);
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const double k = viewer.pixelsPerTwip();
        auto* idEn = Find<QPlainTextEdit>(&viewer, "IdEn");
        auto* idResp = Find<QPlainTextEdit>(&viewer, "IdResp");
        QCOMPARE(idEn->height(), idResp->height());
        // With a factor of 1/15 pixel per twip, for example, the answer box is 1395 / 15 = 93
        // pixels high, starts at 2715 / 15 = 181 and is 6435 / 15 = 429 wide. These are compared
        // exactly, as a single rounding is involved.
        QCOMPARE(idResp->height(), qRound(1395 * k));
        QCOMPARE(idResp->y(), qRound(2715 * k));
        QCOMPARE(idEn->width(), qRound(6435 * k));
    }

    void resizing_moves_the_answer_block_and_shares_the_height_data() {
        QTest::addColumn<int>("extraWidthTwips");
        QTest::addColumn<int>("extraHeightTwips");
        QTest::newRow("600_taller") << 0 << 600;
        QTest::newRow("1000_wider") << 1000 << 0;
        QTest::newRow("both") << 1500 << 900;
    }
    void resizing_moves_the_answer_block_and_shares_the_height() {
        QFETCH(int, extraWidthTwips);
        QFETCH(int, extraHeightTwips);
        RecordingDesktop desktop;
        ExerciseViewer viewer(desktop);
        viewer.showExercise("Problem", kExercise);
        const double k = viewer.pixelsPerTwip();
        auto* etResp = Find<QLabel>(&viewer, "EtResp");
        auto* idEn = Find<QPlainTextEdit>(&viewer, "IdEn");
        auto* idResp = Find<QPlainTextEdit>(&viewer, "IdResp");
        auto* btG = Find<QToolButton>(&viewer, "BtG");
        // Taken before the resize, because the top left corner of the statement box and the place
        // of the save button must not move.
        const QRect enBefore = idEn->geometry();
        const QPoint btGBefore = btG->pos();

        viewer.resize(viewer.width() + qRound(extraWidthTwips * k), viewer.height() + qRound(extraHeightTwips * k));
        // Rounding to pixels allows one pixel either way.
        const auto near = [](int a, double b) { return std::abs(a - b) <= 1.0; };
        // Each text box gets half of the extra height. With 600 twips more, h is 300: the
        // statement box grows by 300, so the answer label moves from 2445 to 2745 and the answer
        // box from 2715 to 3015, and the answer box itself grows from 1395 to 1695.
        const double h = extraHeightTwips / 2.0;
        QVERIFY(near(etResp->y(), (2445 + h) * k));
        QVERIFY(near(idResp->y(), (2715 + h) * k));
        QVERIFY(near(idResp->height(), (1395 + h) * k));
        QCOMPARE(idEn->height(), idResp->height());
        // The width is not shared, as the boxes stand one above the other: 1000 twips more make
        // each of them 7435 wide.
        QVERIFY(near(idResp->width(), (6435 + extraWidthTwips) * k));
        QCOMPARE(idEn->width(), idResp->width());
        QCOMPARE(idEn->pos(), enBefore.topLeft());
        QCOMPARE(btG->pos(), btGBefore);
        QVERIFY(kalvero::uitest::Shot(&viewer, "viewer_resized"));
    }

    void shrinking_below_the_answer_height_moves_the_block_but_keeps_the_sizes() {
        RecordingDesktop desktop;
        ExerciseViewer viewer(desktop);
        viewer.showExercise("Problem", kExercise);
        auto* idEn = Find<QPlainTextEdit>(&viewer, "IdEn");
        auto* idResp = Find<QPlainTextEdit>(&viewer, "IdResp");
        const QSize enBefore = idEn->size();
        const QSize respBefore = idResp->size();
        const int topBefore = idResp->y();

        // A fifth of the height leaves no room for the usual sharing. The answer block still moves
        // up, but neither box may shrink, so the sizes are compared exactly with those taken
        // before.
        viewer.resize(viewer.width(), qRound(viewer.height() * 0.2));
        QVERIFY(idResp->y() < topBefore);
        QCOMPARE(idEn->size(), enBefore);
        QCOMPARE(idResp->size(), respBefore);
    }

    void edited_texts_are_appended_and_the_record_stays() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = (dir.path() + "/edited.txt").toStdString();
        RecordingDesktop desktop;
        // Queued as the desktop's answer to the request for a file name, so that the save goes to
        // this path without a dialog.
        desktop.files = {path};
        const Exercise record = kExercise;
        // The function gives the viewer its base folder, to which the viewer adds "/Prbls" for the
        // request checked below. It holds dir by reference, which works because dir is declared
        // earlier and so outlives the viewer.
        ExerciseViewer viewer(desktop, nullptr, [&] { return dir.path().toStdString(); });
        viewer.showExercise("Problem", record);

        auto* idResp = Find<QPlainTextEdit>(&viewer, "IdResp");
        // Without this the typed text would go in at the start of the answer and not after "1150
        // €".
        idResp->moveCursor(QTextCursor::End);
        QTest::keyClicks(idResp, " (rounded)");
        QTest::mouseClick(Find<QToolButton>(&viewer, "BtG"), Qt::LeftButton);

        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Exercise edited{kExercise.Statement, "C = 1150 € (rounded)"};
        // The file did not exist before, so the one appended block is its whole content. The
        // expected statement has its CR LF, so the line break must come back from the editor in
        // that form.
        QCOMPARE(file.readAll().toStdString(), kalvero::exercises::ExerciseBlock(edited));
        QCOMPARE(record, kExercise);
        QVERIFY(viewer.isVisible());  // the window stays open
        QCOMPARE(desktop.fileRequests.size(), size_t{1});
        QCOMPARE(desktop.fileRequests[0].folder, dir.path().toStdString() + "/Prbls");
        QCOMPARE(desktop.fileRequests[0].mode, 1);

        // Showing the record again must discard what was typed, since edits live in the text boxes
        // and not in the record.
        viewer.showExercise("Problem", record);  // Save on the panel again: the solver's texts
        QCOMPARE(idResp->toPlainText(), QStringLiteral("C = 1150 €"));
    }

private:
    std::unique_ptr<kalvero::uitest::ModalAnswerer> boxes_;
};

QTEST_MAIN(ExerciseViewerTest)
#include "exercise_viewer_test.moc"
