// The cost of one drill operation, as the window pays it on a click; of the
// largest worksheet of figures, as the page pays it on a keystroke; of the
// working a large sheet's answers carry; and of a class's results pasted,
// read, marked again and tallied, as the teacher's page pays it on a click.
#include "codes/CheckCode.h"
#include "drill/DrillMaker.h"
#include "figures/AngleFigure.h"
#include "marking/Marking.h"
#include "results/CheckResult.h"
#include "results/ClassTally.h"
#include "results/PastedResults.h"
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

// Mixed sheets of 40 versions with the given counts, made again and again,
// each time with the next sheet number.
void MakeClassSheets(benchmark::State &state, drill::SheetSettings settings)
{
    drill::QuestionBank bank;
    bank.FillQuestionBank();
    settings.VersionCount = drill::SheetLimits::MaxVersions;
    settings.Order = drill::SheetOrder::Mixed;
    for (auto _ : state) {
        settings.SheetNumber = settings.SheetNumber % drill::SheetLimits::MaxSheetNumber + 1;
        benchmark::DoNotOptimize(drill::MakeWorksheet(bank, settings));
    }
}

// 40 versions of ten figures of each theme: 1,200 figures, drawn and written.
void BM_FigureSheet(benchmark::State &state)
{
    drill::SheetSettings settings;
    settings.FigureCounts = {10, 10, 10};
    MakeClassSheets(state, settings);
}
BENCHMARK(BM_FigureSheet)->Unit(benchmark::kMillisecond);

// 40 versions of five figures of every theme, the polygons' and the figures
// of lines': 1,200 figures.
void BM_EveryFigureThemeSheet(benchmark::State &state)
{
    drill::SheetSettings settings;
    settings.FigureCounts.fill(5);
    MakeClassSheets(state, settings);
}
BENCHMARK(BM_EveryFigureThemeSheet)->Unit(benchmark::kMillisecond);

// 40 versions of 40 questions in words, every theme: the sheet the browser's
// bench/web-worksheet makes beside its figures.
void BM_WordsSheet(benchmark::State &state)
{
    drill::SheetSettings settings;
    settings.Counts = {6, 6, 6, 5, 6, 6, 5};
    MakeClassSheets(state, settings);
}
BENCHMARK(BM_WordsSheet)->Unit(benchmark::kMillisecond);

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

// A class of 40 on a sheet of 40 questions, 30 in words and 10 figures,
// mixed: in as many versions as the benchmark's argument, one a pupil at 40.
drill::SheetSettings ClassSheet(std::int32_t versions)
{
    drill::SheetSettings settings{
        "小テスト", {5, 5, 4, 4, 4, 4, 4}, drill::SheetOrder::Mixed, 4821, versions, {}, {4, 3, 3}};
    if (versions == 40)
        for (std::int32_t pupil = 1; pupil <= 40; ++pupil)
            settings.Names.push_back("生徒" + std::to_string(pupil));
    return settings;
}

// Each pupil's result as the page copies it, between chat lines: a quarter
// of the answers right, a quarter a slip, a quarter wrong, a quarter left out.
std::string ClassPaste(const drill::QuestionBank &bank, const drill::SheetSettings &settings)
{
    const auto sheet = std::get<drill::Worksheet>(drill::MakeWorksheet(bank, settings));
    std::string paste;
    for (std::size_t pupil = 0; pupil < 40; ++pupil) {
        const std::size_t v = pupil % sheet.Versions.size();
        const drill::SheetVersion &version = sheet.Versions[v];
        std::vector<drill::MarkedQuestion> marked;
        for (std::size_t at = 0; at < version.Questions.size(); ++at) {
            const drill::SheetQuestion &question = version.Questions[at];
            std::string typed;
            switch ((at + pupil) % 4) {
            case 0:
                typed = question.Answer;
                break;
            case 1:
                typed = question.Slips().empty() ? "1" : std::to_string(question.Slips().front().Value);
                break;
            case 2:
                typed = "1";
                break;
            default:
                break;
            }
            marked.push_back({question.Number, drill::MarkAnswer(question.Answer, typed), typed});
        }
        const std::string name = "生徒" + std::to_string(pupil + 1);
        paste += name + " 15:0" + std::to_string(pupil % 10) + "\n";
        paste += drill::CheckResultText(version.Heading, name,
                                        drill::CheckCodeOf(settings, static_cast<std::int32_t>(v)), marked);
        paste += "\n";
    }
    return paste;
}

void BM_TallyClass(benchmark::State &state)
{
    drill::QuestionBank bank;
    bank.FillQuestionBank();
    const drill::SheetSettings settings = ClassSheet(static_cast<std::int32_t>(state.range(0)));
    const std::string paste = ClassPaste(bank, settings);
    for (auto _ : state) {
        const drill::PastedResults read = drill::ReadPastedResults(paste);
        benchmark::DoNotOptimize(drill::TallyClass(bank, settings, read));
    }
}
BENCHMARK(BM_TallyClass)->Arg(4)->Arg(40)->Unit(benchmark::kMillisecond);

// A paste of 1 MB, a class's results over and over, read alone.
void BM_ReadLargePaste(benchmark::State &state)
{
    drill::QuestionBank bank;
    bank.FillQuestionBank();
    const std::string paste = ClassPaste(bank, ClassSheet(4));
    std::string large;
    while (large.size() < 1'000'000)
        large += paste;
    for (auto _ : state)
        benchmark::DoNotOptimize(drill::ReadPastedResults(large));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(large.size()));
}
BENCHMARK(BM_ReadLargePaste)->Unit(benchmark::kMillisecond);

// The piece again and again, to the benchmark's length in bytes.
std::string Repeated(std::string_view piece, const benchmark::State &state)
{
    const std::size_t copies = static_cast<std::size_t>(state.range(0)) / piece.size();
    std::string text;
    text.reserve(copies * piece.size());
    for (std::size_t copy = 0; copy < copies; ++copy)
        text.insert(text.end(), piece.begin(), piece.end());
    return text;
}

template <typename Read> void ReadLong(benchmark::State &state, std::string_view piece, Read read)
{
    const std::string text = Repeated(piece, state);
    for (auto _ : state)
        benchmark::DoNotOptimize(read(text));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_ReadPastedCodeLines(benchmark::State &state)
{
    ReadLong(state, "\n\n名前：\n答え合わせコード：\n", drill::ReadPastedResults);
}
void BM_ReadPastedScoreLines(benchmark::State &state)
{
    ReadLong(state, "1問中1問正解\n", drill::ReadPastedResults);
}
void BM_MarkDigits(benchmark::State &state)
{
    ReadLong(state, "9", [](const std::string &typed) { return drill::MarkAnswer("540°", typed); });
}
void BM_MarkPolygonWords(benchmark::State &state)
{
    ReadLong(state, "角形", [](const std::string &typed) { return drill::MarkAnswer("正十四角形", typed); });
}
void BM_ReadCodeOfHyphens(benchmark::State &state)
{
    ReadLong(state, "-ー－", drill::ReadCheckCode);
}
void BM_ReadFormOfNames(benchmark::State &state)
{
    const drill::SheetForm form{
        "", {"1", "0", "0", "0", "0", "0", "0"}, drill::SheetOrder::ByTheme, "1", "1", "", {}};
    ReadLong(state, "名\n", [&](const std::string &names) {
        drill::SheetForm named = form;
        named.Names = names;
        return drill::ReadSheetForm(named);
    });
}
constexpr std::int64_t Shortest = 64 << 10;
constexpr std::int64_t Longest = 1 << 20;
BENCHMARK(BM_ReadPastedCodeLines)->RangeMultiplier(2)->Range(Shortest, Longest)->Complexity();
BENCHMARK(BM_ReadPastedScoreLines)->RangeMultiplier(2)->Range(Shortest, Longest)->Complexity();
BENCHMARK(BM_MarkDigits)->RangeMultiplier(2)->Range(Shortest, Longest)->Complexity();
BENCHMARK(BM_MarkPolygonWords)->RangeMultiplier(2)->Range(Shortest, Longest)->Complexity();
BENCHMARK(BM_ReadCodeOfHyphens)->RangeMultiplier(2)->Range(Shortest, Longest)->Complexity();
BENCHMARK(BM_ReadFormOfNames)->RangeMultiplier(2)->Range(Shortest, Longest)->Complexity();

} // namespace
