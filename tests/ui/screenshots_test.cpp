// What a person sees: the main window fits a 1366 x 768 screen with all eight cases visible,
// and every window renders. With KALVERO_SCREENSHOT_DIR set (./screenshots.sh), the pictures
// are kept there for the documentation; otherwise they go to a temporary folder.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "support/ui_fixture.h"
#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/option_chooser.h"

using kalvero::ui::FTesmo;

namespace {

QWidget* Panels(FTesmo& w) { return static_cast<QScrollArea*>(w.centralWidget())->widget(); }

// The window at the size its panels ask for.
void NaturalSize(FTesmo& w) { w.resize(Panels(w)->sizeHint() + QSize(0, w.menuBar()->sizeHint().height())); }

}  // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void main_window_fits_a_1366_by_768_screen_data();
    void main_window_fits_a_1366_by_768_screen();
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
    FTesmo window;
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

void ScreenshotsTest::every_window_renders_to_a_picture() {
    kalvero::ui::FTesmoOptions options;
    // A seed whose geometric exercise has a ratio below 1, so the sum row shows too.
    options.random = std::make_unique<kalvero::cases::SeededRandom>(4);
    FTesmo window(std::move(options));
    NaturalSize(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(save(&window, "main-window-empty.png"));

    for (int c = 0; c < 8; ++c) window.generate(c);
    QCOMPARE(window.model().doneCases(), std::string("01234567"));
    QVERIFY(save(&window, "main-window-generated.png"));

    kalvero::ui::FTria chooser(&window);
    chooser.fill("hay  2 soluciones", "r=0.14645;r=0.85355");
    chooser.LstOps->setCurrentRow(1);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QVERIFY(save(&chooser, "option-chooser.png"));
    chooser.hide();

    kalvero::ui::frmAbout about(&window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(save(&about, "about-box.png"));
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
