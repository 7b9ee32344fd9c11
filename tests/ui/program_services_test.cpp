// The main window with every service plugged in as the program does it: a case's Save opens the
// exercise viewer, Save all appends the blocks of the done cases to the chosen file, the Tools
// menu shows "Tools.rel", and a missing Info document is reported. No real program is started.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "language/language.h"
#include "support/ui_fixture.h"
#include "ui/main_window.h"
#include "ui/program_services.h"
#include "ui/qt_desktop.h"

using kalvero::ui::MainWindow;
using kalvero::uitest::ModalAnswerer;
using kalvero::uitest::TemporaryCurrentDir;

// Each test sets up the temporary current folder first, then the answerer for modal boxes, then
// the window. They are destroyed in reverse, so the window is gone before the answerer and the
// folder it relied on. Each test ends by checking that no box appeared which it had not announced.
class ProgramServicesTest : public QObject {
    Q_OBJECT

private:
    // QVERIFY leaves a function by a plain return, which is why these helpers are void. A failed
    // check ends the helper only, and the calling test goes on with its next line.
    static void Type(MainWindow& w, const char* field, const char* text) {
        auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(field));
        QVERIFY(edit);
        // Without this the keys would be added to whatever text the field already holds.
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    static void Click(MainWindow& w, const char* button) {
        auto* b = w.findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(b);
        // A click on a disabled button has no effect, so without this check the test would fail
        // only later, far from the cause.
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Simple interest c = 1000, r = 5, t = 3 and compound interest c = 100, r = 5, t = 10.
    static void SolveTwoInterestCases(MainWindow& w) {
        // Fields 0 to 2 belong to button 4: 1000 x (1 + 3 x 0.05) = 1150.
        Type(w, "IdI(0)", "1000");
        Type(w, "IdI(1)", "5");
        Type(w, "IdI(2)", "3");
        Click(w, "BtOk(4)");
        // Fields 4 to 6 belong to button 5, and field 3 is left alone: 100 x 1.05^10 = 162.89.
        Type(w, "IdI(4)", "100");
        Type(w, "IdI(5)", "5");
        Type(w, "IdI(6)", "10");
        Click(w, "BtOk(5)");
    }

private slots:
    void save_button_shows_the_case_exercise_in_the_viewer() {
        TemporaryCurrentDir dir;
        QVERIFY(dir.ok());
        ModalAnswerer answerer;
        MainWindow w(kalvero::ui::ProgramOptions());
        kalvero::ui::PlugFileChooser(w);
        SolveTwoInterestCases(w);
        Click(w, "BtGuard(4)");
        QWidget* viewer = nullptr;
        // The viewer is a window of its own, so it is looked for among the top-level widgets. The
        // visibility test passes over a hidden window of the same name.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("FPrbls") && top->isVisible()) viewer = top;
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Problem"));
        QCOMPARE(
            viewer->findChild<QPlainTextEdit*>(QStringLiteral("IdEn"))->toPlainText(),
            QStringLiteral("Calculate the capital that will be obtained from 1000 € at a 5% (simple) interest rate "
                           "during 3 years"));
        QCOMPARE(viewer->findChild<QPlainTextEdit*>(QStringLiteral("IdResp"))->toPlainText(),
                 QStringLiteral("C = 1150 €"));
        QVERIFY(answerer.unexpected.isEmpty());
        viewer->close();
    }

    void save_all_appends_the_done_cases_in_ascending_order() {
        TemporaryCurrentDir dir;
        QVERIFY(dir.ok());
        ModalAnswerer answerer;
        MainWindow w(kalvero::ui::ProgramOptions());
        std::string asked;
        const std::string target = (dir.path() + QStringLiteral("/prob1.txt")).toStdString();
        // Stands in for the file dialog and notes what it was asked. It holds references to two
        // locals, so it may be called only while this test body runs.
        w.desktop().fileChooser = [&](int mode, std::string& folder, const std::string& filter) {
            asked = std::to_string(mode) + " " + folder + " " + filter;
            return target;
        };
        // Case 5 first: the file still holds case 4 first.
        Type(w, "IdI(4)", "100");
        Type(w, "IdI(5)", "5");
        Type(w, "IdI(6)", "10");
        Click(w, "BtOk(5)");
        Type(w, "IdI(0)", "1000");
        Type(w, "IdI(1)", "5");
        Type(w, "IdI(2)", "3");
        Click(w, "BtOk(4)");
        // Has to come before the trigger, which returns only after the modal box has been
        // answered.
        answerer.expectBox(QMessageBox::No);  // the saved-file question: do not open an editor
        w.findChild<QAction*>(QStringLiteral("OpGuard"))->trigger();
        // Mode, proposed folder and filter, joined by spaces. The chosen file lies outside the
        // proposed folder, so the test also shows that the answer decides where the text goes.
        QCOMPARE(QString::fromStdString(asked), QStringLiteral("1 %1/Prbls *.txt|*.*").arg(dir.path()));
        // Compared as bytes, so the line ends (CR LF), the UTF-8 euro sign and the empty line
        // after each block all count.
        QCOMPARE(
            dir.read(QStringLiteral("prob1.txt")),
            QByteArray("Calculate the capital that will be obtained from 1000 \xe2\x82\xac at a 5% (simple) interest "
                       "rate during 3 years\r\nR:     C = 1150 \xe2\x82\xac\r\n\r\n"
                       "Calculate the capital that will be obtained from 100 \xe2\x82\xac at a 5% (compound) interest "
                       "rate during 10 years\r\nR:     C = 162.89 \xe2\x82\xac\r\n\r\n"));
        // Two cases are saved but the question comes once, for the file as a whole.
        QCOMPARE(answerer.boxes.size(), size_t(1));
        QCOMPARE(answerer.boxes[0].title, QStringLiteral("Saved at...  "));
        QVERIFY(answerer.unexpected.isEmpty());
    }

    void tools_menu_shows_the_tools_of_the_list_file() {
        TemporaryCurrentDir dir;
        QVERIFY(dir.ok());
        // Written before the window is made, because nothing later in the test asks for the list
        // to be loaded. Each tool takes four lines here, the last two empty, and one more empty
        // line follows the second tool.
        QVERIFY(dir.write(QStringLiteral("Tools.rel"),
                          "Editor\r\nnotepad.exe\r\n\r\n\r\nCalc\r\ncalc.exe\r\n\r\n\r\n\r\n"));
        ModalAnswerer answerer;
        MainWindow w(kalvero::ui::ProgramOptions());
        QVERIFY(w.toolItem(1)->isVisible());
        QCOMPARE(w.toolItem(1)->text(), QStringLiteral("Editor"));
        QCOMPARE(w.toolItem(2)->text(), QStringLiteral("Calc"));
        QVERIFY(!w.toolItem(3)->isVisible());
        QVERIFY(answerer.unexpected.isEmpty());
    }

    // The language word takes effect when the tools editor loads, not before: dialogs shown
    // earlier in the run are English.
    void language_word_applies_from_the_first_load_of_the_tools_editor() {
        TemporaryCurrentDir dir;
        QVERIFY(dir.ok());
        ModalAnswerer answerer;
        kalvero::ui::MainWindowOptions options = kalvero::ui::ProgramOptions();
        options.commandLine = "CAT";
        // The options are moved into the window and must not be used after this line.
        MainWindow w(std::move(options));
        QCOMPARE(int(w.settings().language), 0);
        // The trigger returns with the editor still open, so its title can be read afterwards.
        w.findChild<QAction*>(QStringLiteral("OpEdTools"))->trigger();
        QCOMPARE(int(w.settings().language), 1);
        QWidget* editor = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("FTools") && top->isVisible()) editor = top;
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Edició eines"));
        editor->close();
        QVERIFY(answerer.unexpected.isEmpty());
    }

    void a_missing_info_document_is_reported() {
        TemporaryCurrentDir dir;
        QVERIFY(dir.ok());
        ModalAnswerer answerer;
        MainWindow w(kalvero::ui::ProgramOptions());
        // The test puts no document into the temporary folder, so the box is expected before the
        // menu item is triggered.
        answerer.expectBox();
        w.findChild<QAction*>(QStringLiteral("OpWeb"))->trigger();
        QCOMPARE(answerer.boxes.size(), size_t(1));
        QVERIFY(answerer.boxes[0].prompt.contains(QStringLiteral("morvix.htm")));
        QVERIFY(answerer.unexpected.isEmpty());
    }
};

// Supplies main(), which runs the private slots in the order of their declaration. The moc file is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ProgramServicesTest)
#include "program_services_test.moc"
