// The cost of one drill operation, as the window pays it on a click.
#include "DrillMaker.h"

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

} // namespace
