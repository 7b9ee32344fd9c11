// What a person sees: the main window fits a 1366 x 768 screen with all eight cases visible, its
// fields show their results whole, and every window renders. With KALVERO_SCREENSHOT_DIR set
// (./screenshots.sh), the pictures are kept there for the documentation; otherwise they go to a
// temporary folder.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "support/ui_fixture.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/option_chooser.h"

using kalvero::ui::MainWindow;

namespace {

QWidget* Panels(MainWindow& w) { return static_cast<QScrollArea*>(w.centralWidget())->widget(); }

// The window at the size its panels ask for.
void NaturalSize(MainWindow& w) { w.resize(Panels(w)->sizeHint() + QSize(0, w.menuBar()->sizeHint().height())); }

// The width a line edit has for its text: the style's contents rectangle less the text margins
// and the two pixels the line edit keeps free on each side.
int TextRoom(const QLineEdit* e) {
    QStyleOptionFrame option;
    option.initFrom(e);
    option.rect = e->rect();
    option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e).marginsRemoved(e->textMargins());
    return contents.width() - 2 * 2;
}

// The fields of the window whose text is wider than the field, as "name: text". The four terms
// lists are left out: their texts grow with the number of terms and are read by scrolling.
QStringList CutTexts(const MainWindow& w) {
    static const QStringList lists{"IdPA", "IdPG", "IdTrms", "IdTG"};
    QStringList cut;
    for (const QLineEdit* e : w.findChildren<QLineEdit*>()) {
        if (e->objectName().isEmpty() || lists.contains(e->objectName()) || e->text().isEmpty()) continue;
        if (e->fontMetrics().horizontalAdvance(e->text()) > TextRoom(e)) cut << e->objectName() + ": " + e->text();
    }
    return cut;
}

}  // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void main_window_fits_a_1366_by_768_screen_data();
    void main_window_fits_a_1366_by_768_screen();
    void results_show_whole_in_their_fields_data();
    void results_show_whole_in_their_fields();
    void every_window_renders_to_a_picture();

private:
    bool save(QWidget* w, const QString& name);

    QString folder_;
    std::unique_ptr<QTemporaryDir> scratch_;
    std::unique_ptr<kalvero::uitest::TemporaryCurrentDir> dir_;
    std::unique_ptr<kalvero::uitest::ModalAnswerer> boxes_;
    QFont font_;
};

void ScreenshotsTest::initTestCase() {
    font_ = QApplication::font();
    folder_ = qEnvironmentVariable("KALVERO_SCREENSHOT_DIR");
    if (folder_.isEmpty()) {
        scratch_ = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch_->isValid());
        folder_ = scratch_->path();
    }
    folder_ = QDir(folder_).absolutePath();
    QVERIFY(QDir().mkpath(folder_));
}

void ScreenshotsTest::init() {
    dir_ = std::make_unique<kalvero::uitest::TemporaryCurrentDir>();
    QVERIFY(dir_->ok());
    boxes_ = std::make_unique<kalvero::uitest::ModalAnswerer>();
}

void ScreenshotsTest::cleanup() {
    QApplication::setFont(font_);
    const QStringList unexpected = boxes_->unexpected;
    boxes_.reset();
    dir_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

bool ScreenshotsTest::save(QWidget* w, const QString& name) {
    const QString path = QDir(folder_).filePath(name);
    if (!w->grab().save(path)) return false;
    const QImage back(path);
    return !back.isNull() && back.size() == w->size() * w->devicePixelRatioF();
}

void ScreenshotsTest::main_window_fits_a_1366_by_768_screen_data() {
    QTest::addColumn<qreal>("points");
    QTest::newRow("9 point desktop font") << 9.0;
    QTest::newRow("10 point desktop font") << 10.0;
    QTest::newRow("11 point desktop font") << 11.0;
}

void ScreenshotsTest::main_window_fits_a_1366_by_768_screen() {
    QFETCH(qreal, points);
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    QApplication::setFont(font);
    MainWindow window;
    // Room left by a task bar and the window's title bar and borders on a 1366 x 768 screen.
    const QSize room(1366 - 16, 768 - 48 - 40);
    const QSize least = Panels(window)->minimumSizeHint() + QSize(0, window.menuBar()->sizeHint().height());
    QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
             qPrintable(QStringLiteral("needs %1 x %2").arg(least.width()).arg(least.height())));

    window.resize(room);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* scroll = static_cast<QScrollArea*>(window.centralWidget());
    // No scrolling: every case is in view.
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    const QRect view = scroll->viewport()->rect();
    for (int c = 0; c < 8; ++c) {
        for (const char* base : {"BtOk", "BtGuard"}) {
            auto* b = window.findChild<QWidget*>(QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(c));
            QVERIFY(b);
            const QRect where(b->mapTo(scroll->viewport(), QPoint(0, 0)), b->size());
            QVERIFY2(view.contains(where), qPrintable(b->objectName()));
        }
    }
}

void ScreenshotsTest::results_show_whole_in_their_fields_data() {
    using FieldTexts = QList<QPair<QString, QString>>;
    QTest::addColumn<int>("c");
    QTest::addColumn<FieldTexts>("inputs");
    QTest::addColumn<QString>("longest");  // a field that gets a long result
    QTest::addColumn<int>("chars");        // the least length of that result
    QTest::newRow("geometric sum of 24 terms of ratio 0.9, eight decimals")
        << 2 << FieldTexts{{"Idg(0)", "8"}, {"Idg(1)", "0.9"}, {"Idg(2)", "24"}} << "Idg(4)" << 11;
    QTest::newRow("geometric ratio found from a sum, eight decimals")
        << 2 << FieldTexts{{"Idg(0)", "5"}, {"Idg(2)", "6"}, {"Idg(4)", "100"}} << "Idg(1)" << 10;
    QTest::newRow("compound interest on a million for 30 years")
        << 5 << FieldTexts{{"IdI(4)", "1000000"}, {"IdI(5)", "7"}, {"IdI(6)", "30"}} << "IdI(7)" << 10;
    QTest::newRow("amortization of 2500000 in 25 years")
        << 7 << FieldTexts{{"IdI(12)", "2500000"}, {"IdI(13)", "4.5"}, {"IdI(14)", "25"}} << "IdI(15)" << 9;
    QTest::newRow("arithmetic means with a long difference")
        << 1 << FieldTexts{{"IdK", "12"}, {"IdA", "-1.5"}, {"IdB", "20000"}} << "Idd" << 8;
    QTest::newRow("geometric means with a negative ratio below -100")
        << 3 << FieldTexts{{"IdKg", "2"}, {"IdAg", "-0.001"}, {"IdBg", "2000"}} << "IdR" << 8;
}

void ScreenshotsTest::results_show_whole_in_their_fields() {
    using FieldTexts = QList<QPair<QString, QString>>;
    QFETCH(int, c);
    QFETCH(FieldTexts, inputs);
    QFETCH(QString, longest);
    QFETCH(int, chars);
    MainWindow window;
    NaturalSize(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto& [name, value] : inputs) {
        auto* field = window.findChild<QLineEdit*>(name);
        QVERIFY2(field, qPrintable(name));
        field->setFocus();
        QTest::keyClicks(field, value);
    }
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("BtOk(%1)").arg(c)), Qt::LeftButton);
    const QString result = window.findChild<QLineEdit*>(longest)->text();
    QVERIFY2(result.size() >= chars, qPrintable(result));
    const QStringList cut = CutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void ScreenshotsTest::every_window_renders_to_a_picture() {
    kalvero::ui::MainWindowOptions options;
    // A seed whose geometric exercise has a ratio below 1, so the sum row shows too.
    options.random = std::make_unique<kalvero::cases::SeededRandom>(4);
    MainWindow window(std::move(options));
    NaturalSize(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(save(&window, "main-window-empty.png"));

    for (int c = 0; c < 8; ++c) window.generate(c);
    QCOMPARE(window.model().doneCases(), std::string("01234567"));
    const QStringList cut = CutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    QVERIFY(save(&window, "main-window-generated.png"));

    kalvero::ui::OptionChooser chooser(&window);
    chooser.fill("hay  2 soluciones", "r=0.14645;r=0.85355");
    chooser.findChild<QListWidget*>(QStringLiteral("LstOps"))->setCurrentRow(1);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QVERIFY(save(&chooser, "option-chooser.png"));
    chooser.hide();

    kalvero::ui::AboutBox about(&window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(save(&about, "about-box.png"));
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
