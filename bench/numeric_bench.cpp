// Speed of the number core: field texts through Calc, the worst texts the evaluators accept
// (32767 characters of chain or nesting), and the annuity-rate equation through EvalAt and
// FindRoots next to the same equation written in C++.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "numeric/calc.h"
#include "numeric/conversions.h"
#include "numeric/formula.h"
#include "numeric/number.h"
#include "numeric/roots.h"
#include "numeric/seam.h"

namespace {

using namespace kalvero;

// Counts messages instead of showing them; the benchmarks feed no erroneous text.
class CountingSink : public MessageSink {
public:
    Answer show(const Message&) override {
        ++shown;
        return Answer::Ok;
    }
    int shown = 0;
};

void CheckQuiet(benchmark::State& state, const CountingSink& sink) {
    if (sink.shown != 0) state.SkipWithError("the text gave an error message");
}

void BM_Calc(benchmark::State& state, const std::string& text) {
    CountingSink sink;
    for (auto _ : state) benchmark::DoNotOptimize(Calc(text, sink));
    CheckQuiet(state, sink);
}

void BM_ReadValue(benchmark::State& state, const std::string& text) {
    CountingSink sink;
    for (auto _ : state) {
        double v = 0;
        benchmark::DoNotOptimize(ReadValue(text, v, sink));
        benchmark::DoNotOptimize(v);
    }
    CheckQuiet(state, sink);
}

// "1+1+...+1" of 32767 characters: every level scans the rest of the text again.
std::string Chain(char variable) {
    std::string s(1, variable);
    while (s.size() + 2 <= kMaxTextLength) {
        s += '+';
        s += variable;
    }
    return s;
}

// "(1+(1+(1+ ... 1)))" within 32767 characters.
std::string Nesting(char variable) {
    const std::size_t levels = (kMaxTextLength - 1) / 4;
    std::string s;
    for (std::size_t i = 0; i < levels; ++i) {
        s += '(';
        s += variable;
        s += '+';
    }
    s += variable;
    s.append(levels, ')');
    return s;
}

void BM_CalcWorst(benchmark::State& state, const std::string& text) {
    CountingSink sink;
    double v = 0;
    for (auto _ : state) benchmark::DoNotOptimize(v = Calc(text, sink));
    CheckQuiet(state, sink);
    state.counters["value"] = v;
    state.counters["chars"] = static_cast<double>(text.size());
}

void BM_EvalAtWorst(benchmark::State& state, const std::string& text) {
    double v = 0;
    for (auto _ : state) benchmark::DoNotOptimize(v = EvalAt(text, 1));
    state.counters["value"] = v;
    state.counters["chars"] = static_cast<double>(text.size());
}

// The capitalization-rate equation of 1000 built in 10 years with 75.72 a year, as the annuity
// solver writes it, and the same in C++.
const std::string kRateEquation = "75.72*(100+x)*((1+x/100)^10-1)-1000*x";

double RateEquation(double x) { return 75.72 * (100 + x) * (std::pow(1 + x / 100, 10) - 1) - 1000 * x; }

// The points of a scan of [0, 90] in steps of 0.1.
std::vector<double> ScanPoints() {
    std::vector<double> xs;
    for (int i = 0; i <= 900; ++i) xs.push_back(i * 0.1);
    return xs;
}

void BM_RateEquationEvalAt(benchmark::State& state) {
    const std::vector<double> xs = ScanPoints();
    for (auto _ : state)
        for (double x : xs) benchmark::DoNotOptimize(EvalAt(kRateEquation, x));
    state.counters["per_point"] =
        benchmark::Counter(static_cast<double>(xs.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

void BM_RateEquationCpp(benchmark::State& state) {
    const std::vector<double> xs = ScanPoints();
    for (auto _ : state)
        for (double x : xs) {
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(RateEquation(x));
        }
    state.counters["per_point"] =
        benchmark::Counter(static_cast<double>(xs.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

void BM_FindRootsRate(benchmark::State& state) {
    std::string formula = kRateEquation;
    const std::string coded = EncodeFormula(formula);
    int count = 0;
    double root = 0;
    for (auto _ : state) {
        std::vector<double> roots;
        count = FindRoots(coded, 0, 90, 1e-8, roots);
        if (count > 0) root = roots[1];
        benchmark::DoNotOptimize(root);
    }
    if (count != 1) state.SkipWithError("expected exactly one rate");
    state.counters["rate"] = root;
}

// CPU seconds per iteration of every benchmark that ran, for the summary (the median when
// repetitions are asked for). CPU time, because wall time counts whatever else the machine does.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(bool color) : ConsoleReporter(color ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !medianSeen_.count(r.run_name.str()))
                seconds[r.run_name.str()] = r.cpu_accumulated_time / static_cast<double>(r.iterations);
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                seconds[r.run_name.str()] = r.GetAdjustedCPUTime() / Scale(r.time_unit);
                medianSeen_.insert(r.run_name.str());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;

private:
    static double Scale(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e9;
            case benchmark::kMicrosecond: return 1e6;
            case benchmark::kMillisecond: return 1e3;
            default: return 1;
        }
    }
    std::set<std::string> medianSeen_;
};

void PrintSummary(const std::map<std::string, double>& seconds) {
    std::printf("\nSummary (CPU time)\n");
    double worst = 0;
    bool anyWorst = false;
    for (const auto& [name, s] : seconds)
        if (name.find("/worst/") != std::string::npos) {
            std::printf("  %-40s %8.1f ms\n", name.c_str(), s * 1e3);
            worst = std::max(worst, s);
            anyWorst = true;
        }
    if (anyWorst)
        std::printf("  slowest 32767-character text: %.1f ms, %s one second\n", worst * 1e3,
                    worst < 1.0 ? "under" : "NOT under");
    auto evalAt = seconds.find("RateEquation/EvalAt");
    auto cpp = seconds.find("RateEquation/C++");
    if (evalAt != seconds.end() && cpp != seconds.end() && cpp->second > 0) {
        const double points = static_cast<double>(ScanPoints().size());
        std::printf("  rate equation per point: EvalAt %.0f ns, C++ %.1f ns: EvalAt takes %.0f times as long\n",
                    evalAt->second / points * 1e9, cpp->second / points * 1e9, evalAt->second / cpp->second);
    }
    auto roots = seconds.find("FindRoots/rate/0..90/tol1e-8");
    if (roots != seconds.end()) std::printf("  one rate search over [0, 90]: %.2f ms\n", roots->second * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    BuildFunctions();
    const std::pair<const char*, std::string> fields[] = {
        {"Calc/number", "1500"},
        {"Calc/1500*(1+3/100)", "1500*(1+3/100)"},
        {"Calc/2^10", "2^10"},
    };
    for (const auto& [name, text] : fields) benchmark::RegisterBenchmark(name, BM_Calc, text);
    benchmark::RegisterBenchmark("ReadValue/(3,5+pi)/2", BM_ReadValue, std::string("(3,5+pi)/2"));

    benchmark::RegisterBenchmark("Calc/worst/chain", BM_CalcWorst, Chain('1'))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Calc/worst/nesting", BM_CalcWorst, Nesting('1'))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EvalAt/worst/chain", BM_EvalAtWorst, Chain('x'))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EvalAt/worst/nesting", BM_EvalAtWorst, Nesting('x'))
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("RateEquation/EvalAt", BM_RateEquationEvalAt)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RateEquation/C++", BM_RateEquationCpp)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FindRoots/rate/0..90/tol1e-8", BM_FindRootsRate)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter(isatty(STDOUT_FILENO) != 0);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintSummary(reporter.seconds);
    return 0;
}
