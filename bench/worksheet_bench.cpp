// Speed of a worksheet's PDF: 1000 exercises (eight cases, 25 each, five versions) and their
// answer keys drawn with Qt's PDF writer, offscreen. Goal: under a second.
#include <benchmark/benchmark.h>

#include "worksheet_pdf/worksheet_pdf.h"
#include "worksheets/worksheet.h"

namespace {

using namespace kalvero;

worksheets::Worksheet Sheet(worksheets::Paper paper) {
    worksheets::Request r;
    r.title = "Benchmark";
    r.seed = 42;
    r.versions = 5;
    r.paper = paper;
    for (int c = 0; c < 8; ++c) r.parts.push_back({c, 25, std::nullopt});
    return worksheets::BuildWorksheet(r).worksheet;
}

void BM_WorksheetPdf(benchmark::State& state) {
    const worksheets::Worksheet sheet = Sheet(state.range(0) ? worksheets::Paper::Letter : worksheets::Paper::A4);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string problem;
        const std::string pdf = worksheet_pdf::WorksheetPdf(sheet, problem);
        if (pdf.empty()) state.SkipWithError(problem.c_str());
        bytes = pdf.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WorksheetPdf)->Name("Worksheet/pdf/1000_exercises")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorksheetPdf)->Name("Worksheet/pdf/1000_exercises_letter")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
