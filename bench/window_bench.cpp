// The slowest things a user can ask of the main window with what its fields accept: Ok on an
// interpolation of the most means with huge bounds, Ok on progressions of 32767 terms, Ok with six fields
// full to their 32767 characters, the viewer opened on the longest exercise, the Save of it and a
// tool click whose parameters are a megabyte long. Goal: each under 100 ms of CPU. Offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "exercises/exercise_files.h"
#include "files/safe_files.h"
#include "seam/seam.h"
#include "cases/solving.h"
#include "ui/exercise_viewer.h"
#include "ui/main_window.h"
#include "ui/program_services.h"
#include "ui/qt_desktop.h"

namespace {

using namespace kalvero;

// Every modal box is closed as soon as it shows, and counted.
class BoxCloser : public QObject {
public:
    BoxCloser() { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }
    int boxes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && dialog->isModal()) {
            ++boxes;
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
        return false;
    }
};

// A window on a folder of its own.
struct Window {
    explicit Window(ui::MainWindowOptions options = {}) {
        options.settingsFolder = folder.path().toStdString();
        options.random = std::make_unique<cases::SeededRandom>(2026);
        window = std::make_unique<ui::MainWindow>(std::move(options));
        window->show();
        QApplication::processEvents();
    }
    void set(const char* name, const QString& text) { window->findChild<QLineEdit*>(name)->setText(text); }
    void click(const char* name) { window->findChild<QPushButton*>(name)->click(); }
    QString text(const char* name) { return window->findChild<QLineEdit*>(name)->text(); }

    BoxCloser closer;
    QTemporaryDir folder;
    std::unique_ptr<ui::MainWindow> window;
};

// The most geometric means an interpolation makes, between 1 and 1e300: every term a long number.
void FillLongInterpolation(Window& w) {
    w.set("IdKg", QString::number(cases::kMaxMeans));
    w.set("IdAg", QStringLiteral("1"));
    w.set("IdBg", QStringLiteral("1e300"));
}

void BM_OkLongInterpolation(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        state.PauseTiming();
        w.click("BtRst(3)");
        FillLongInterpolation(w);
        state.ResumeTiming();
        w.click("BtOk(3)");
    }
    state.counters["answer_chars"] = static_cast<double>(w.window->model().exercises()[3].Answer.size());
    state.counters["shown_chars"] = w.text("IdTG").size();
}

// A progression of as many terms as the n field takes: a terms list of 32767 numbers.
void BM_OkLongProgression(benchmark::State& state) {
    Window w;
    const bool geometric = state.range(0) == 2;
    for (auto _ : state) {
        state.PauseTiming();
        if (geometric) {
            w.click("BtRst(2)");
            w.set("Idg(0)", QStringLiteral("7"));
            w.set("Idg(1)", QStringLiteral("1.0001"));
            w.set("Idg(2)", QStringLiteral("32767"));
        } else {
            w.click("BtRst(0)");
            w.set("Id(0)", QStringLiteral("1.25"));
            w.set("Id(1)", QStringLiteral("1000.5"));
            w.set("Id(2)", QStringLiteral("32767"));
        }
        state.ResumeTiming();
        w.click(geometric ? "BtOk(2)" : "BtOk(0)");
    }
    state.counters["shown_chars"] = w.text(geometric ? "IdPG" : "IdPA").size();
    state.counters["boxes"] = w.closer.boxes;
}

// Six fields of the geometric progression, each 32767 characters of a valid number's look.
void BM_OkSixLongFields(benchmark::State& state) {
    Window w;
    const QString longNumber = QStringLiteral("1") + QString(32766, QLatin1Char('0'));
    for (auto _ : state) {
        state.PauseTiming();
        w.click("BtRst(2)");
        for (int i = 0; i < 6; ++i) w.set(("Idg(" + std::to_string(i) + ")").c_str(), longNumber);
        state.ResumeTiming();
        w.click("BtOk(2)");
    }
    state.counters["boxes"] = w.closer.boxes;
}

void BM_ViewerOpen(benchmark::State& state) {
    Window w;
    FillLongInterpolation(w);
    w.click("BtOk(3)");
    const Exercise exercise = w.window->model().exercises()[3];
    QPointer<ui::ExerciseViewer> viewer;
    for (auto _ : state) {
        ui::ShowExercise(viewer, w.window->desktop(), w.window.get(), "Problem", exercise, 0);
        QApplication::processEvents();
        state.PauseTiming();
        delete viewer;
        state.ResumeTiming();
    }
    state.counters["exercise_chars"] = static_cast<double>(exercise.Statement.size() + exercise.Answer.size());
}

void BM_SaveLongExercise(benchmark::State& state) {
    Window w;
    FillLongInterpolation(w);
    w.click("BtOk(3)");
    const Exercise exercise = w.window->model().exercises()[3];
    const std::string path = w.folder.filePath(QStringLiteral("saved.txt")).toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(path.c_str());
        state.ResumeTiming();
        if (!exercises::WriteExercise(exercise, path).ok) state.SkipWithError("not saved");
    }
}

// A tool click through the window's real services: a program that exists, with a megabyte of
// parameters (more than the system passes to a program, so the click ends in the box that says
// it could not start, closed here).
void BM_ToolClick(benchmark::State& state) {
    Window w(ui::ProgramOptions());
    Tool& tool = w.window->settings().tools[1];
    tool = {"Long", "/bin/true", "", ""};
    while (tool.Params.size() < (1u << 20)) tool.Params += "ab ";
    w.window->settings().tools.count = 1;
    for (auto _ : state) w.window->toolItem(1)->trigger();
    state.counters["boxes"] = w.closer.boxes;
}

}  // namespace

BENCHMARK(BM_OkLongInterpolation)->Name("Window/ok/most_geometric_means")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkLongProgression)->Name("Window/ok/32767_terms")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkSixLongFields)->Name("Window/ok/six_32767_character_fields")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerOpen)->Name("Window/viewer/longest_exercise")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLongExercise)->Name("Window/save/longest_exercise")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolClick)->Name("Window/tool_click/megabyte_parameters")->Unit(benchmark::kMillisecond);
