// The cost of one drill operation, as the window pays it on a click; of the
// largest worksheet of figures, as the page pays it on a keystroke; and of
// the working a large sheet's answers carry.
#include "drill/DrillMaker.h"
#include "figures/AngleFigure.h"
#include "working/Working.h"
#include "worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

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

// The working that a sheet of 40 versions of 30 questions adds: 800
// questions in words, every theme alike, and 400 figures of the three themes,
// each worked out from its numbers.
void BM_SheetWorking(benchmark::State &state)
{
    drill::QuestionBank bank;
    bank.FillQuestionBank();
    std::vector<std::pair<std::size_t, std::string>> questions;
    for (std::int32_t i = 0; i < 800; ++i) {
        const std::size_t theme = static_cast<std::size_t>(i) % drill::ThemeCount;
        const drill::ModeRun run = drill::ModeTable[theme];
        questions.emplace_back(theme,
                               *bank.QuestionTexts[static_cast<std::size_t>(run.First + i % run.Count)]);
    }
    std::mt19937 engine{1834};
    std::vector<drill::AngleFigure> figures;
    for (std::int32_t i = 0; i < 400; ++i)
        figures.push_back(drill::MakeAngleFigure(static_cast<drill::FigureTheme>(i % 3), engine));
    for (auto _ : state) {
        for (const auto &[theme, question] : questions)
            benchmark::DoNotOptimize(drill::BankWorking(theme, question));
        for (const drill::AngleFigure &figure : figures)
            benchmark::DoNotOptimize(drill::FigureWorking(figure));
    }
}
BENCHMARK(BM_SheetWorking)->Unit(benchmark::kMillisecond);

} // namespace
