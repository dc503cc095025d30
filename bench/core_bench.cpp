// The cost of one drill operation, as the window pays it on a click.
#include "DrillMaker.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PoseQuestion(benchmark::State &state)
{
    drill::ClockSeededRandom random;
    drill::DrillMaker drill{random};
    drill.StartDrill();
    for (auto _ : state)
        benchmark::DoNotOptimize(drill.PoseQuestion());
}
BENCHMARK(BM_PoseQuestion);

void BM_AdvanceMode(benchmark::State &state)
{
    drill::ClockSeededRandom random;
    drill::DrillMaker drill{random};
    drill.StartDrill();
    for (auto _ : state)
        benchmark::DoNotOptimize(drill.AdvanceMode());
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

} // namespace
