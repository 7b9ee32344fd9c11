// Speed of planning a tool's start: a tool whose parameter list is a megabyte long, as a Tools
// menu click plans it (the program and its arguments split from the command line).
#include <benchmark/benchmark.h>

#include <string>

#include "tools/launch.h"

namespace {

using namespace kalvero;

// "a b c d ..." of about n characters after a file that does not exist, so the launcher looks
// for a start of the line that names a file.
std::string LongParameters(std::size_t n) {
    std::string s;
    while (s.size() < n) s += "ab ";
    return s;
}

void BM_PlanLongTool(benchmark::State& state) {
    Tool tool;
    tool.Title = "Long";
    tool.File = "/nonexistent folder/program";
    tool.Params = LongParameters(static_cast<std::size_t>(state.range(0)));
    std::size_t words = 0;
    for (auto _ : state) {
        const ToolLaunch launch = PlanToolLaunch(tool);
        words = launch.call.arguments.size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["arguments"] = static_cast<double>(words);
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_PlanLongTool)
    ->Name("Tools/plan/long_parameters")
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
