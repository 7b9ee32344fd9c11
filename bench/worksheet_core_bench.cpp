// Speed of worksheets without windows: drawing and solving 1000 exercises (eight cases, 25 each,
// five versions) and writing them as text and JSON. Goal: well under the PDF's second.
#include <benchmark/benchmark.h>

#include "worksheets/exports.h"
#include "worksheets/worksheet.h"

namespace {

using namespace kalvero;

worksheets::Request Request(int count, int versions) {
    worksheets::Request r;
    r.title = "Benchmark";
    r.seed = 42;
    r.versions = versions;
    for (int c = 0; c < 8; ++c) r.parts.push_back({c, count, std::nullopt});
    return r;
}

void BM_WorksheetBuild(benchmark::State& state) {
    const worksheets::Request request = Request(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        worksheets::BuildResult built = worksheets::BuildWorksheet(request);
        benchmark::DoNotOptimize(built.worksheet.versions.data());
    }
}
BENCHMARK(BM_WorksheetBuild)->Name("Worksheet/build/1000_exercises")->Args({25, 5})->Unit(benchmark::kMillisecond);
// The dialog's large case: eight cases, five each, four versions.
BENCHMARK(BM_WorksheetBuild)->Name("Worksheet/build/160_exercises")->Args({5, 4})->Unit(benchmark::kMillisecond);

void BM_WorksheetTextAndJson(benchmark::State& state) {
    const worksheets::BuildResult built = worksheets::BuildWorksheet(Request(25, 5));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = worksheets::WorksheetText(built.worksheet);
        const std::string json = worksheets::WorksheetJson(built.worksheet);
        bytes = text.size() + json.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WorksheetTextAndJson)->Name("Worksheet/text_and_json/1000_exercises")->Unit(benchmark::kMillisecond);

}  // namespace
