// Speed of the longest schedules the window accepts: 600 payments or 600 terms built from the
// case's input texts, written as CSV, drawn as a chart and saved as PNG, offscreen. Run by hand:
// build/release/bench/kalvero_ui_bench. Goal: a Table button answers within a fraction of a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QPixmap>
#include <memory>

#include "schedules/chart_plan.h"
#include "schedules/schedule.h"
#include "schedules/table_text.h"
#include "ui/schedule_chart.h"
#include "ui/schedule_window.h"

namespace {

using namespace kalvero;

// 150000 at 0.3 % a period over 600 periods, and a decreasing progression of 600 terms.
const schedules::CaseInputs kLongLoan{7, {"150000", "0.3", "600"}, "€"};
const schedules::CaseInputs kLongProgression{2, {"1", "1000", "0.995", "600"}, "€"};

const schedules::CaseInputs& Inputs(const benchmark::State& state) {
    return state.range(0) == 7 ? kLongLoan : kLongProgression;
}

qint64 PngBytes(QWidget* widget) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    widget->grab().save(&buffer, "PNG");
    return buffer.size();
}

void BM_Schedule(benchmark::State& state) {
    std::size_t rows = 0;
    for (auto _ : state) {
        const schedules::Schedule s = schedules::MakeSchedule(Inputs(state));
        rows = s.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_ScheduleCsv(benchmark::State& state) {
    const schedules::Schedule s = schedules::MakeSchedule(Inputs(state));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = schedules::CsvText(schedules::MakeTextTable(s, "€")).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The chart alone, as Save chart as PNG writes it: built from the schedule, drawn at 800 x 500.
void BM_ChartPng(benchmark::State& state) {
    const schedules::Schedule s = schedules::MakeSchedule(Inputs(state));
    qint64 bytes = 0;
    for (auto _ : state) {
        QChartView view(ui::MakeScheduleChart(schedules::MakeChartPlan(s, "€")));
        view.setRenderHint(QPainter::Antialiasing);
        view.resize(800, 500);
        bytes = PngBytes(&view);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}

// What the Table button costs: the case solved, the schedule built, the window with its table
// and chart laid out and drawn once, as a PNG.
void BM_WindowPng(benchmark::State& state) {
    qint64 bytes = 0;
    for (auto _ : state) {
        ui::ScheduleWindow window(schedules::MakeSchedule(Inputs(state)), "€");
        bytes = PngBytes(&window);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_Schedule)->Name("Schedule/build")->Arg(7)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleCsv)->Name("Schedule/csv")->Arg(7)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartPng)->Name("Schedule/chart_png")->Arg(7)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPng)->Name("Schedule/window_png")->Arg(7)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
