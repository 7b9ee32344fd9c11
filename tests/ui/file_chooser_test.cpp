// The file chooser FileChooserDialog driven through its widgets, found by objectName, in a temporary folder
// tree: texts by language, the type and file lists, Ok by button, Enter and double click,
// delete, new folder, up and back, Dirlanc, Cancel and the close box. Every box and every
// program start goes to a recording desktop.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "language/language.h"
#include "support/recording_desktop.h"
#include "support/ui_fixture.h"
#include "tools/tools_editor_model.h"
#include "ui/file_chooser_dialog.h"
#include "ui/qt_desktop.h"

using kalvero::Answer;
using kalvero::RecordingDesktop;
using kalvero::ui::FileChooserDialog;

using kalvero::uitest::Find;

namespace {

// Works the file chooser through its widgets over a small folder tree on disk, and compares the
// lists, the tree and the answered path with what is expected. Each test calls open, which starts
// the dialog and shows it without a modal loop, so that clicks and keys can be sent from the test
// body. Questions and program starts end up in the recording desktop, where answers are queued
// before the action that asks. The tree, the desktop and the answerer are renewed before each data
// row, and the dialog is destroyed before its folders are removed.
QStringList Texts(QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// Gives null when no entry has exactly this text. Tests check for that before they click, and the
// delete test takes null as the sign that the entry has gone.
QListWidgetItem* Item(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QTreeWidgetItem* CurrentFolderItem(QTreeWidget* tree) { return tree->currentItem(); }

// The tree keeps the full path of an entry in column 0 under the role UserRole + 1, while the
// visible text is just the folder's name. A null item gives an empty text, so a tree without a
// current entry fails the comparison and does not crash.
QString PathOf(QTreeWidgetItem* item) { return item ? item->data(0, Qt::UserRole + 1).toString() : QString(); }

}  // namespace

// One object of this class serves all the tests, so its members carry over from one to the next
// except where init renews them.
class FileChooserTest : public QObject {
    Q_OBJECT

    // A tree made anew for every test: proc (the process's current folder) with Prbls inside,
    // and data beside it.
    std::unique_ptr<QTemporaryDir> dir;
    // The dialog writes into this very object, which is why the tests can read the messages after
    // an action. It is renewed by assignment, so its address stays the same.
    RecordingDesktop desktop;
    std::unique_ptr<FileChooserDialog> dialog;
    // Every box goes to the recording desktop; a real modal window would fail the test.
    std::unique_ptr<kalvero::uitest::ModalAnswerer> boxes;

    QString at(const QString& relative) const { return dir->path() + QLatin1Char('/') + relative; }
    // Makes the parent folders first, so a test can name a file in a folder that does not exist
    // yet. A failing QVERIFY here returns only from this helper: the test is marked as failed but
    // its body runs on.
    void makeFile(const QString& relative) {
        QDir().mkpath(QFileInfo(at(relative)).path());
        QFile f(at(relative));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Opens the dialog like ChooseFile, without entering its modal loop.
    FileChooserDialog* open(int mode, const QString& folder, const char* filter = "*.txt|*.*", int lng = 0,
                            bool withDirlanc = false, std::vector<kalvero::ui::Volume> volumes = {{"/", "/"}}) {
        kalvero::ui::ChooserOptions options;
        // The dialog is told which folder counts as the process's current one, so the tests need
        // not change the real one.
        options.setup.processFolder = at("proc").toStdString();
        options.setup.dirlancProgram = at("bin/dirlanc").toStdString();
        options.volumes = std::move(volumes);
        // The program's path is set above in either case; what decides about the button is whether
        // a file is there. It must therefore be made before the dialog starts.
        if (withDirlanc) makeFile("bin/dirlanc");
        // A second call in the same test destroys the earlier dialog here, and pointers to it or
        // to its controls are then no longer valid.
        dialog = std::make_unique<FileChooserDialog>(desktop, options);
        folderArg = folder.toStdString();
        dialog->start(mode, folderArg, filter, lng);
        // Registered before show, so that the answerer leaves this window to the test and does not
        // treat it as an unexpected one.
        boxes->allow(dialog.get());
        dialog->show();
        return dialog.get();
    }
    // Passed to start, which may change it: when the wanted folder is missing, it holds the folder
    // used in its place. As a member it outlives the call to open, so tests can read it.
    std::string folderArg;

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/kalvero_chooser_XXXXXX");
        QVERIFY(dir->isValid());
        // The three files differ in what the filters make of them: a.txt matches "*.txt" as it
        // stands, b.TXT only when case is ignored, and notes.md only under "*.*" or a typed
        // pattern.
        makeFile("proc/Prbls/a.txt");
        makeFile("proc/Prbls/b.TXT");
        makeFile("proc/Prbls/notes.md");
        QDir().mkpath(at("proc/Prbls/sub"));
        makeFile("data/x.txt");
        desktop = RecordingDesktop{};
        boxes = std::make_unique<kalvero::uitest::ModalAnswerer>();
    }
    void cleanup() {
        // The dialog goes first, while its folders are still on disk. The check comes last,
        // because a failing one returns and would skip the rest of the clearing up.
        dialog.reset();
        dir.reset();
        const QStringList unexpected = boxes->unexpected;
        boxes.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
    }

    // The mode chooses between the captions for opening (0) and saving (1). The Catalan row uses
    // mode 1, so its caption "Guardar" tests the saving text along with the language.
    void texts_follow_the_language_data() {
        QTest::addColumn<int>("lng");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("upTip");
        QTest::addColumn<QString>("backTip");
        QTest::addColumn<QString>("newTip");
        QTest::addColumn<QString>("openTip");
        QTest::newRow("english_open") << 0 << 0 << "Open"
                                      << "Name"
                                      << "Type"
                                      << "Cancel"
                                      << "To up one level"
                                      << "To the last visited folder"
                                      << "New folder"
                                      << "Open folder";
        QTest::newRow("catalan_save") << 1 << 1 << "Guardar"
                                      << "Nom"
                                      << "Tipus"
                                      << "Cancel·la"
                                      << "Pujar-ne un nivell"
                                      << "A l'anterior carpeta visitada"
                                      << "Crear carpeta nova"
                                      << "Obrir carpeta";
        QTest::newRow("spanish_open") << 2 << 0 << "Abrir"
                                      << "Nombre"
                                      << "Tipo"
                                      << "Cancelar"
                                      << "Subir un nivel"
                                      << "A la anterior carpeta visitada"
                                      << "Crear nueva carpeta"
                                      << "Abrir carpeta";
    }
    void texts_follow_the_language() {
        QFETCH(int, lng);
        QFETCH(int, mode);
        // Started with dirlanc present, because otherwise the open-folder button is hidden and
        // would be absent from the picture.
        FileChooserDialog* d = open(mode, at("proc/Prbls"), "*.txt|*.*", lng, true);
        // QTEST compares the value with the column of that name in the current row, so no QFETCH
        // is needed for these texts.
        QTEST(d->windowTitle(), "caption");
        QTEST(Find<QLabel>(d, "EtNom")->text(), "name");
        QTEST(Find<QLabel>(d, "EtTp")->text(), "type");
        QTEST(Find<QPushButton>(d, "BtFuig")->text(), "cancel");
        QCOMPARE(Find<QPushButton>(d, "BtOk")->text(), QStringLiteral("Ok"));
        QTEST(Find<QToolButton>(d, "BtAm")->toolTip(), "upTip");
        QTEST(Find<QToolButton>(d, "BtRere")->toolTip(), "backTip");
        QTEST(Find<QToolButton>(d, "BtNova")->toolTip(), "newTip");
        QTEST(Find<QToolButton>(d, "BtObr")->toolTip(), "openTip");
        // The field takes the words of its label as its accessible name, while its description is
        // the control's name. The label itself must have no accessible name set.
        QTEST(Find<QLineEdit>(d, "IdNom")->accessibleName(), "name");
        QCOMPARE(Find<QLineEdit>(d, "IdNom")->accessibleDescription(), QStringLiteral("IdNom"));
        QVERIFY(Find<QLabel>(d, "EtNom")->accessibleName().isEmpty());
        QVERIFY(kalvero::uitest::Shot(d, ("chooser_" + QByteArray::number(lng)).constData()));
    }

    void type_list_comes_from_the_filter_and_filters_the_files() {
        FileChooserDialog* d = open(0, at("proc/Prbls"));
        auto* lTps = Find<QComboBox>(d, "LTps");
        auto* lFtxs = Find<QListWidget>(d, "LFtxs");
        QCOMPARE(lTps->count(), 2);
        QCOMPARE(lTps->itemText(0), QStringLiteral("*.txt"));
        QCOMPARE(lTps->itemText(1), QStringLiteral("*.*"));
        QCOMPARE(lTps->currentText(), QStringLiteral("*.txt"));
        QCOMPARE(Texts(lFtxs), (QStringList{"a.txt", "b.TXT"}));

        // Qt sends activated for a choice by the user and not for an index set by code, so the
        // test emits it. The signal alone hands over index 1; it does not move the combo box's own
        // index.
        emit lTps->activated(1);  // the user picks "*.*"
        QCOMPARE(Texts(lFtxs), (QStringList{"a.txt", "b.TXT", "notes.md"}));

        // Selecting the old pattern first makes the typed one replace it; otherwise the two would
        // run together.
        lTps->lineEdit()->selectAll();
        QTest::keyClicks(lTps->lineEdit(), "*.md");
        QTest::keyClick(lTps->lineEdit(), Qt::Key_Return);
        QCOMPARE(Texts(lFtxs), QStringList{"notes.md"});
        // Enter in the type field only applies the pattern; it must not act as the Ok button as
        // well.
        QVERIFY(d->isVisible());
        QCOMPARE(lTps->count(), 2);  // a typed pattern is not added to the list
    }

    void clicking_a_file_names_it_and_ok_answers_its_path() {
        FileChooserDialog* d = open(0, at("proc/Prbls"));
        auto* lFtxs = Find<QListWidget>(d, "LFtxs");
        QListWidgetItem* item = Item(lFtxs, "b.TXT");
        QVERIFY(item);
        // The click goes to the viewport, because that is the widget of a list that receives the
        // mouse and visualItemRect counts in its coordinates.
        QTest::mouseClick(lFtxs->viewport(), Qt::LeftButton, {}, lFtxs->visualItemRect(item).center());
        QCOMPARE(Find<QLineEdit>(d, "IdNom")->text(), QStringLiteral("b.TXT"));
        QTest::mouseClick(Find<QPushButton>(d, "BtOk"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        // The dialog has its own result(), which gives the chosen path and hides QDialog's; the
        // qualified call reads the accepted or rejected code.
        QCOMPARE(d->QDialog::result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(d->result()), at("proc/Prbls/b.TXT"));
        QVERIFY(desktop.messages.empty());
    }

    void double_click_on_a_file_answers_it() {
        FileChooserDialog* d = open(0, at("proc/Prbls"));
        auto* lFtxs = Find<QListWidget>(d, "LFtxs");
        QListWidgetItem* item = Item(lFtxs, "a.txt");
        QVERIFY(item);
        const QPoint p = lFtxs->visualItemRect(item).center();
        // A plain click comes first, as it does when a user double-clicks, so the file is already
        // selected and named when the double click arrives.
        QTest::mouseClick(lFtxs->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(lFtxs->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(QString::fromStdString(d->result()), at("proc/Prbls/a.txt"));
        QVERIFY(!d->isVisible());
    }

    void enter_in_the_name_field_saves_with_the_type_extension() {
        FileChooserDialog* d = open(1, at("data"));
        auto* idNom = Find<QLineEdit>(d, "IdNom");
        // The name has no extension, so it takes that of the current type "*.txt": "prob1" in data
        // answers data/prob1.txt.
        QTest::keyClicks(idNom, "prob1");
        QTest::keyClick(idNom, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(d->result()), at("data/prob1.txt"));
        QVERIFY(!d->isVisible());
    }

    // A program has no extension here: the tools editor's chooser lists it by the programs type
    // and answers it however it is picked, although the process's current folder lies elsewhere.
    void a_program_without_extension_is_listed_and_answered_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click_and_ok") << "ok";
        QTest::newRow("double_click") << "double";
        QTest::newRow("typed_and_enter") << "enter";
    }
    void a_program_without_extension_is_listed_and_answered() {
        QFETCH(QString, how);
        makeFile("bin/calc");
        makeFile("bin/readme");
        makeFile("bin/old.exe");
        // The execute permission is what sets calc apart from readme; neither name has an
        // extension to go by.
        QVERIFY(QFile::setPermissions(at("bin/calc"), QFile::permissions(at("bin/calc")) | QFile::ExeOwner));
        FileChooserDialog* d = open(0, at("bin"), kalvero::BrowseFilter().c_str());
        auto* lTps = Find<QComboBox>(d, "LTps");
        auto* lFtxs = Find<QListWidget>(d, "LFtxs");
        QCOMPARE(lTps->currentText(), QStringLiteral("Programs"));
        QCOMPARE(lTps->itemText(1), QStringLiteral("*.exe"));
        // Only calc passes the programs type: readme cannot be executed, and old.exe belongs to
        // the second type, "*.exe".
        QCOMPARE(Texts(lFtxs), QStringList{"calc"});

        auto* idNom = Find<QLineEdit>(d, "IdNom");
        const QPoint p = lFtxs->visualItemRect(Item(lFtxs, "calc")).center();
        if (how == "enter") {
            // Typed without a folder, the name must be found in bin, the folder on display, and
            // not in proc.
            QTest::keyClicks(idNom, "calc");
            QTest::keyClick(idNom, Qt::Key_Return);
        } else {
            QTest::mouseClick(lFtxs->viewport(), Qt::LeftButton, {}, p);
            if (how == "double")
                QTest::mouseDClick(lFtxs->viewport(), Qt::LeftButton, {}, p);
            else
                QTest::mouseClick(Find<QPushButton>(d, "BtOk"), Qt::LeftButton);
        }
        QVERIFY(desktop.messages.empty());
        QVERIFY(!d->isVisible());
        QCOMPARE(QString::fromStdString(d->result()), at("bin/calc"));
    }

    // What a teacher sees who browses for a new tool: the system's programs, "true" among them.
    void browsing_for_a_new_tool_shows_the_system_programs() {
        if (!QFileInfo(QStringLiteral("/usr/bin/true")).isExecutable()) QSKIP("this system has no /usr/bin/true");
        // Two empty texts mean that there is no earlier program to start from; the start folder is
        // then expected to be /usr/bin.
        FileChooserDialog* d = open(0, QString::fromStdString(kalvero::BrowseStartFolder("", "")),
                                    kalvero::BrowseFilter().c_str());
        QCOMPARE(PathOf(CurrentFolderItem(Find<QTreeWidget>(d, "LDirs"))), QStringLiteral("/usr/bin"));
        auto* lFtxs = Find<QListWidget>(d, "LFtxs");
        QListWidgetItem* item = Item(lFtxs, "true");
        QVERIFY(item);
        // The system's list may be much longer than the window. Without scrolling, the centre of
        // the entry could lie outside the viewport and the click would miss it.
        lFtxs->scrollToItem(item, QAbstractItemView::PositionAtCenter);
        QTest::mouseClick(lFtxs->viewport(), Qt::LeftButton, {}, lFtxs->visualItemRect(item).center());
        QVERIFY(kalvero::uitest::Shot(d, "fix-tools-browse"));
        QTest::mouseClick(Find<QPushButton>(d, "BtOk"), Qt::LeftButton);
        QVERIFY(desktop.messages.empty());
        QCOMPARE(QString::fromStdString(d->result()), QStringLiteral("/usr/bin/true"));
    }

    // A name with * or ? cannot be saved: one box says why, the dialog stays open with the name
    // as the type pattern; typing a proper name then saves.
    void save_name_with_a_wild_character_says_why_it_is_not_saved_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("star") << "prob*1";
        QTest::newRow("question_mark") << "prob?.txt";
    }
    void save_name_with_a_wild_character_says_why_it_is_not_saved() {
        QFETCH(QString, typed);
        FileChooserDialog* d = open(1, at("data"));
        auto* idNom = Find<QLineEdit>(d, "IdNom");
        QTest::keyClicks(idNom, typed);
        QTest::keyClick(idNom, Qt::Key_Return);
        // Enter has to leave the dialog open with exactly one message; the second try below
        // depends on both.
        QVERIFY(d->isVisible());
        QCOMPARE(desktop.messages.size(), size_t{1});
        const kalvero::Message& box = desktop.messages[0];
        QCOMPARE(box.title, std::string("Save"));
        QCOMPARE(box.icon, kalvero::Icon::Exclamation);
        // Only the start of the prompt is fixed here: the name as typed, an empty line, then the
        // reason. Whatever follows may change without breaking the test.
        QVERIFY(QString::fromStdString(box.prompt).startsWith(typed + "\r\n\r\nA file name cannot contain * or ?"));
        QCOMPARE(Find<QComboBox>(d, "LTps")->currentText(), typed);
        // The tag is a plain char pointer; comparing it with a QByteArray compares the letters and
        // not the addresses. One picture is enough, so the other row skips this block.
        if (QTest::currentDataTag() == QByteArray("star")) {
            // The box as the desktop shows it, over the dialog.
            QMessageBox shown(kalvero::ui::BoxIcon(box.icon), QString::fromStdString(box.title),
                              QString::fromStdString(box.prompt).replace("\r\n", "\n"),
                              kalvero::ui::BoxButtons(box.buttons), d);
            // Shown without modality and without exec, so the test goes on and the answerer, which
            // looks out for modal windows, has no unscripted one to report.
            shown.setWindowModality(Qt::NonModal);
            shown.show();
            QVERIFY(kalvero::uitest::Shot(&shown, "fix-save-wild-name"));
        }

        // The refused name is still in the field and has to be replaced as a whole, or its wild
        // character would stay.
        idNom->selectAll();
        QTest::keyClicks(idNom, "prob1");
        QTest::keyClick(idNom, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        // Still the one message from the first try: the proper name is saved without another box.
        QCOMPARE(desktop.messages.size(), size_t{1});
    }

    void missing_file_in_open_mode_keeps_the_dialog_open() {
        FileChooserDialog* d = open(0, at("data"));
        auto* idNom = Find<QLineEdit>(d, "IdNom");
        QTest::keyClicks(idNom, "y.txt");
        QTest::keyClick(idNom, Qt::Key_Return);
        QVERIFY(d->isVisible());
        QCOMPARE(desktop.messages.size(), size_t{1});
        QCOMPARE(desktop.messages[0].title, std::string("File not found"));
        // The prompt holds the full path that was looked for, so a bare name is completed with the
        // folder on display.
        QCOMPARE(desktop.messages[0].prompt, at("data/y.txt").toStdString());
    }

    void folder_typed_as_a_name_is_shown_in_the_tree() {
        FileChooserDialog* d = open(0, at("data"));
        auto* idNom = Find<QLineEdit>(d, "IdNom");
        QTest::keyClicks(idNom, "Prbls");  // relative to the process's current folder
        QTest::keyClick(idNom, Qt::Key_Return);
        QVERIFY(d->isVisible());
        // The dialog shows data, which has no Prbls, and moves to proc/Prbls. The file list
        // follows the tree and keeps the "*.txt" type, so notes.md stays out.
        QCOMPARE(PathOf(CurrentFolderItem(Find<QTreeWidget>(d, "LDirs"))), at("proc/Prbls"));
        QCOMPARE(Texts(Find<QListWidget>(d, "LFtxs")), (QStringList{"a.txt", "b.TXT"}));
    }

    void delete_key_asks_and_erases_only_on_yes_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void delete_key_asks_and_erases_only_on_yes() {
        QFETCH(bool, yes);
        FileChooserDialog* d = open(0, at("proc/Prbls"));
        auto* lFtxs = Find<QListWidget>(d, "LFtxs");
        QListWidgetItem* item = Item(lFtxs, "a.txt");
        QVERIFY(item);
        QTest::mouseClick(lFtxs->viewport(), Qt::LeftButton, {}, lFtxs->visualItemRect(item).center());
        // Queued before the key is pressed, because the question is asked and answered while the
        // key is being handled.
        desktop.answers = {yes ? Answer::Yes : Answer::No};
        QTest::keyClick(lFtxs, Qt::Key_Delete);
        QCOMPARE(desktop.messages.size(), size_t{1});
        QCOMPARE(desktop.messages[0].prompt, at("proc/Prbls/a.txt").toStdString());
        QCOMPARE(desktop.messages[0].title, std::string("Erase file?"));
        QCOMPARE(desktop.messages[0].buttons, kalvero::Buttons::YesNo);
        // Disk and list are checked apart: on Yes the file and its entry must both go, on No both
        // must stay.
        QCOMPARE(QFile::exists(at("proc/Prbls/a.txt")), !yes);
        QCOMPARE(Item(lFtxs, "a.txt") != nullptr, !yes);
        QVERIFY(d->isVisible());
    }

    void new_folder_field_creates_on_enter_and_hides_on_escape() {
        FileChooserDialog* d = open(0, at("proc/Prbls"), "*.txt|*.*", 1);
        auto* idNova = Find<QLineEdit>(d, "IdNova");
        QVERIFY(!idNova->isVisible());
        QTest::mouseClick(Find<QToolButton>(d, "BtNova"), Qt::LeftButton);
        QVERIFY(idNova->isVisible());
        QCOMPARE(idNova->text(), QStringLiteral("Carpeta nova"));
        QVERIFY(kalvero::uitest::Shot(d, "chooser_new_folder"));
        // Escape normally closes a QDialog, so the field has to take the key for itself. It must
        // also leave nothing on disk, although a name was already filled in.
        QTest::keyClick(idNova, Qt::Key_Escape);
        QVERIFY(!idNova->isVisible());
        QVERIFY(d->isVisible());  // Escape there does not close the dialog
        QVERIFY(!QDir(at("proc/Prbls/Carpeta nova")).exists());

        QTest::mouseClick(Find<QToolButton>(d, "BtNova"), Qt::LeftButton);
        idNova->selectAll();
        // The blanks around the name are dropped: "  Exams " must create the folder "Exams".
        QTest::keyClicks(idNova, "  Exams ");
        QTest::keyClick(idNova, Qt::Key_Return);
        QVERIFY(QDir(at("proc/Prbls/Exams")).exists());
        QVERIFY(!idNova->isVisible());
        auto* lDirs = Find<QTreeWidget>(d, "LDirs");
        // The search is recursive because the new folder sits several levels down, and it shows
        // that the tree was refreshed along with the disk.
        QVERIFY(!lDirs->findItems("Exams", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
        QVERIFY(desktop.messages.empty());
    }

    void up_and_back_buttons_move_between_folders() {
        FileChooserDialog* d = open(0, at("proc"));
        auto* btRere = Find<QToolButton>(d, "BtRere");
        auto* lDirs = Find<QTreeWidget>(d, "LDirs");
        QVERIFY(!btRere->isEnabled());  // the process's current folder was asked for: no move

        QTreeWidgetItem* prbls = lDirs->findItems("Prbls", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(prbls);
        // Emitting the signal spares the test from finding the entry's place on the screen; the
        // dialog reacts as it would to the user.
        emit lDirs->itemActivated(prbls, 0);  // double click or Enter on the entry
        QCOMPARE(PathOf(CurrentFolderItem(lDirs)), at("proc/Prbls"));
        QVERIFY(btRere->isEnabled());

        // Back returns to the folder shown last and remembers the one it leaves, so pressing it
        // twice swaps the two. From proc/Prbls, up leads to proc, the first back to proc/Prbls and
        // the second to proc again.
        QTest::mouseClick(Find<QToolButton>(d, "BtAm"), Qt::LeftButton);
        QCOMPARE(PathOf(CurrentFolderItem(lDirs)), at("proc"));
        QTest::mouseClick(btRere, Qt::LeftButton);
        QCOMPARE(PathOf(CurrentFolderItem(lDirs)), at("proc/Prbls"));
        QTest::mouseClick(btRere, Qt::LeftButton);
        QCOMPARE(PathOf(CurrentFolderItem(lDirs)), at("proc"));
    }

    void open_folder_button_starts_dirlanc_only_when_it_is_there() {
        FileChooserDialog* without = open(0, at("proc/Prbls"));
        QVERIFY(!Find<QToolButton>(without, "BtObr")->isVisible());

        // This replaces the first dialog, so the pointer "without" must not be used from here on.
        FileChooserDialog* d = open(0, at("proc/Prbls"), "*.txt|*.*", 0, true);
        auto* btObr = Find<QToolButton>(d, "BtObr");
        QVERIFY(btObr->isVisible());
        auto* lDirs = Find<QTreeWidget>(d, "LDirs");
        QTreeWidgetItem* sub = lDirs->findItems("sub", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(sub);
        // The highlighted folder and the one whose files are listed can differ. The button must
        // pass on the highlighted one, proc/Prbls/sub, as the program's single argument.
        lDirs->setCurrentItem(sub);  // highlighted, not opened
        QTest::mouseClick(btObr, Qt::LeftButton);
        QCOMPARE(desktop.started.size(), size_t{1});
        QCOMPARE(desktop.started[0].program, at("bin/dirlanc").toStdString());
        QCOMPARE(desktop.started[0].arguments, std::vector<std::string>{at("proc/Prbls/sub").toStdString()});
        QVERIFY(d->isVisible());
    }

    void cancel_and_the_close_box_answer_the_empty_text() {
        FileChooserDialog* d = open(0, at("proc/Prbls"));
        // A valid name is typed first, so that the empty answer shows it was discarded and not
        // merely absent.
        QTest::keyClicks(Find<QLineEdit>(d, "IdNom"), "a.txt");
        QTest::mouseClick(Find<QPushButton>(d, "BtFuig"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), std::string());

        d = open(0, at("proc/Prbls"));
        QTest::keyClicks(Find<QLineEdit>(d, "IdNom"), "a.txt");
        // Closing the window must count as a refusal too, with the rejected code and an empty path
        // just as after Cancel.
        d->close();
        QCOMPARE(d->result(), std::string());
        QCOMPARE(d->QDialog::result(), int(QDialog::Rejected));
    }

    void missing_folder_starts_in_the_process_folder() {
        FileChooserDialog* d = open(1, at("nowhere/Prbls"));
        // The caller's folder is changed as well as the tree, so that the caller learns where the
        // dialog really started.
        QCOMPARE(QString::fromStdString(folderArg), at("proc"));
        QCOMPARE(PathOf(CurrentFolderItem(Find<QTreeWidget>(d, "LDirs"))), at("proc"));
    }

    void volume_list_shows_the_volumes_and_reports_an_unreadable_one() {
        // The second volume points to a folder that does not exist and has a label unlike its
        // path, so the message shows which of the two it uses.
        FileChooserDialog* d = open(0, at("proc"), "*.*", 0, false, {{"/", "/"}, {at("gone").toStdString(), "stick"}});
        auto* lDsks = Find<QComboBox>(d, "LDsks");
        QCOMPARE(lDsks->count(), 2);
        QCOMPARE(lDsks->currentText(), QStringLiteral("/"));
        // Emitted by hand, like a choice by the user. The volume cannot be read, so one box names
        // it by its label, "stick", and the tree stays at proc.
        emit lDsks->activated(1);
        QCOMPARE(desktop.messages.size(), size_t{1});
        QCOMPARE(desktop.messages[0].prompt, std::string("No hi ha disc a  stick"));
        QCOMPARE(desktop.messages[0].title, std::string("No accessible"));
        QCOMPARE(PathOf(CurrentFolderItem(Find<QTreeWidget>(d, "LDirs"))), at("proc"));

        // The failed choice must not block the list: a readable volume picked afterwards moves the
        // tree to its root.
        emit lDsks->activated(0);
        QCOMPARE(PathOf(CurrentFolderItem(Find<QTreeWidget>(d, "LDirs"))), QStringLiteral("/"));
    }
};

QTEST_MAIN(FileChooserTest)
#include "file_chooser_test.moc"
