// The cost of one drill operation, as the window pays it on a click; and of
// the largest worksheet of figures, as the page pays it on a keystroke.
#include "DrillMaker.h"
#include "Worksheet.h"

#include <benchmark/benchmark.h>

namespace {

// A drill started as the window starts it, on the program's own random source.
struct StartedDrill {
    StartedDrill() { drill.StartDrill(); }
    drill::ClockSeededRandom random;
    drill::DrillMaker drill{random};
};

void BM_PoseQuestion(benchmark::State &state)
{
    StartedDrill started;
    for (auto _ : state)
        benchmark::DoNotOptimize(started.drill.PoseQuestion());
}
BENCHMARK(BM_PoseQuestion);

void BM_AdvanceMode(benchmark::State &state)
{
    StartedDrill started;
    for (auto _ : state)
        benchmark::DoNotOptimize(started.drill.AdvanceMode());
}
BENCHMARK(BM_AdvanceMode);

void BM_StartDrill(benchmark::State &state)
{
    drill::ClockSeededRandom random;
    for (auto _ : state) {
        drill::DrillMaker drill{random};
        drill.StartDrill();
        benchmark::DoNotOptimize(drill.questionBank());
    }
}
BENCHMARK(BM_StartDrill);

// 40 versions of ten figures of each theme: 1,200 figures, drawn and written.
void BM_FigureSheet(benchmark::State &state)
{
    drill::QuestionBank bank;
    bank.FillQuestionBank();
    drill::SheetSettings settings;
    settings.VersionCount = drill::SheetLimits::MaxVersions;
    settings.FigureCounts = {10, 10, 10};
    settings.Order = drill::SheetOrder::Mixed;
    for (auto _ : state) {
        settings.SheetNumber = settings.SheetNumber % drill::SheetLimits::MaxSheetNumber + 1;
        benchmark::DoNotOptimize(drill::MakeWorksheet(bank, settings));
    }
}
BENCHMARK(BM_FigureSheet)->Unit(benchmark::kMillisecond);

} // namespace
