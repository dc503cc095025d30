/*
 * Turns checked settings into versions of numbered questions, and lays finished versions out as
 * plain text and as page starts. StartWorksheet checks the settings and hands over a SheetDealer;
 * MakeWorksheet runs that same dealer to its end. Each DealNext takes bank entries from one deck a
 * theme, draws the figures, puts both in order and numbers them last. The engines, the decks and
 * the signatures of figures drawn carry over from version to version in SheetDealer::State, so
 * adding, dropping or moving a draw changes the sheets that a sheet number stands for.
 */
#include "worksheet/Worksheet.h"

#include "drill/DrillMaker.h"
#include "figures/AngleFigure.h"
#include "figures/FigureDescription.h"
#include "figures/FigureSvg.h"
#include "figures/LineFigure.h"
#include "worksheet/SheetRandom.h"
#include "worksheet/WorksheetTexts.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <optional>
#include <set>

namespace drill {
namespace {

// One theme's entries, dealt a shuffled deck at a time. When a deck runs out
// in the middle of a version, the next deck keeps that version's entries back
// until last, so that the version does not get one twice.
class ThemeDeck {
public:
    // Shuffles at once, so making a deck already takes numbers from the shared engine.
    ThemeDeck(ModeRun run, std::mt19937 &engine) : run_(run), engine_(engine) { Refill({}); }

    // With a deck of 5 and 3 asked each time, the second hand takes the 2 entries left, then
    // Refill puts those 2 behind the other 3 and the hand gets its last from these. No entry comes
    // twice in a hand as long as count is at most the run's size. A deck used up just as a hand is
    // full is refilled only at the next Deal, with nothing to hold back.
    std::vector<std::int32_t> Deal(std::int32_t count)
    {
        std::vector<std::int32_t> hand;
        while (static_cast<std::int32_t>(hand.size()) < count) {
            if (next_ == deck_.size())
                Refill(hand);
            hand.push_back(deck_[next_++]);
        }
        return hand;
    }

private:
    void Refill(const std::vector<std::int32_t> &held)
    {
        deck_.resize(static_cast<std::size_t>(run_.Count));
        std::iota(deck_.begin(), deck_.end(), run_.First);
        Shuffle(deck_, engine_);
        // A stable partition, because its result is fully defined: both groups stay in their
        // shuffled order. std::partition leaves the order open, and the sheets could then differ
        // between standard libraries.
        std::stable_partition(deck_.begin(), deck_.end(), [&](std::int32_t entry) {
            return std::find(held.begin(), held.end(), entry) == held.end();
        });
        next_ = 0;
    }

    ModeRun run_;
    std::mt19937 &engine_;
    std::vector<std::int32_t> deck_;
    std::size_t next_ = 0;
};

// The gap goes in only before a part that follows something, so an empty title or name leaves no
// stray space at either end.
std::string HeadingOf(const std::string &title, const SheetVersion &version)
{
    constexpr std::string_view Gap = "　";
    std::string heading = title;
    for (const std::string *part : {&version.Mark, &version.Name}) {
        if (part->empty())
            continue;
        if (!heading.empty())
            heading += Gap;
        heading += *part;
    }
    return heading;
}

// A figure question of the theme, unlike every figure the sheet has drawn:
// a polygon's, or a figure of lines'.
template <typename Make>
SheetQuestion FigureQuestion(FigureTheme theme, Make make, std::set<std::vector<std::int32_t>> &drawn,
                             SheetParts parts)
{
    auto figure = make();
    // insert tells whether the signature is new; a repeat is thrown away and another figure made.
    // The set covers the whole sheet, at most 10 figures in 40 versions, or 400 a theme, and the
    // loop ends only while the theme still has a figure not yet drawn.
    while (!drawn.insert(FigureSignature(figure)).second)
        figure = make();
    // Filled by position, so this must follow the order of SheetQuestion's fields. Number stays
    // empty until DealNext knows the question's place. The slips are worked out for marking too,
    // while the drawing, working and description are left empty.
    return {-1,
            static_cast<std::int32_t>(ThemeCount) + static_cast<std::int32_t>(theme),
            {},
            std::string(FigureQuestionOf(theme)),
            std::string(sheet::FigureAnswerLead) + std::to_string(AnswerOf(figure)) + "\u00B0",
            parts == SheetParts::Whole ? FigureSvg(figure) : std::string(),
            std::make_shared<const QuestionParts>(
                parts == SheetParts::Whole
                    ? QuestionParts{FigureWorking(figure), FigureSlips(figure), FigureDescription(figure)}
                    : QuestionParts{{}, FigureSlips(figure), {}})};
}

SheetQuestion FigureQuestion(FigureTheme theme, std::mt19937 &engine,
                             std::set<std::vector<std::int32_t>> &drawn, SheetParts parts)
{
    const FigureMaking making = parts == SheetParts::Whole ? FigureMaking::Drawn : FigureMaking::AnglesOnly;
    if (IsLineTheme(theme))
        return FigureQuestion(theme, [&] { return MakeLineFigure(theme, engine, making); }, drawn, parts);
    return FigureQuestion(theme, [&] { return MakeAngleFigure(theme, engine, making); }, drawn, parts);
}

// The figures dealt in among the questions, both kept in their order, each
// way of interleaving them as likely as any other.
std::vector<SheetQuestion> DealIn(std::vector<SheetQuestion> questions, std::vector<SheetQuestion> figures,
                                  std::mt19937 &engine)
{
    std::vector<SheetQuestion> dealt;
    dealt.reserve(questions.size() + figures.size());
    auto question = questions.begin();
    auto figure = figures.begin();
    // Taking a question with chance questionsLeft out of all that is left makes every interleaving
    // equally likely: with 2 questions and 1 figure, the figure comes first with 1/3, second with
    // 2/3 × 1/2 and last with 2/3 × 1/2. Once one side has run out the comparison can only pick
    // the other, so neither iterator is read past its end.
    while (question != questions.end() || figure != figures.end()) {
        const auto questionsLeft = static_cast<std::uint32_t>(questions.end() - question);
        const auto figuresLeft = static_cast<std::uint32_t>(figures.end() - figure);
        if (DrawBelow(engine, questionsLeft + figuresLeft) < questionsLeft)
            dealt.push_back(std::move(*question++));
        else
            dealt.push_back(std::move(*figure++));
    }
    return dealt;
}

// Under an answer in a word processor's text, each line of its working.
constexpr std::string_view WorkingIndent = "　　";

// `text` picks the field to print, the question or the answer. Every version adds at least its
// heading line, so `lines` is empty only before the first one and the blank line falls between
// versions.
std::string NumberedLines(const Worksheet &worksheet, std::string SheetQuestion::*text,
                          std::string_view figurePlace = {}, bool withWorking = false)
{
    std::string lines;
    for (const SheetVersion &version : worksheet.Versions) {
        if (!lines.empty())
            lines += '\n';
        lines += version.Heading + '\n';
        for (const SheetQuestion &question : version.Questions) {
            lines += question.Number + ' ' + question.*text;
            if (!question.Figure.empty())
                lines += figurePlace;
            lines += '\n';
            if (withWorking)
                for (const std::string &line : question.Working())
                    lines.append(WorkingIndent).append(line).append("\n");
        }
    }
    return lines;
}

// The order goes into the seed too, so that mixing a sheet does not only
// reorder the questions of the sheet by theme.
std::uint32_t SeedOf(const SheetSettings &settings)
{
    // Sheet 1 gives 2 by theme and 3 mixed, sheet 2 gives 4 and 5, so no two pairs share a seed;
    // the largest, 19999, is far below the top bit that marks the figures' engine. Title, names,
    // counts and the number of versions stay out of it: asking for more versions leaves the
    // earlier ones as they were.
    return static_cast<std::uint32_t>(settings.SheetNumber) * 2u + (settings.Order == SheetOrder::Mixed ? 1u : 0u);
}

} // namespace

std::string_view FigureQuestionOf(FigureTheme theme)
{
    return theme == FigureTheme::Parallels ? sheet::ParallelsQuestion : sheet::FigureQuestion;
}

// `version` counts from 0, so 25 gives Z and 26 gives 27, the version's place counted from 1.
std::string VersionMark(std::int32_t sheetNumber, std::int32_t version)
{
    std::string mark = std::to_string(sheetNumber);
    mark += '-';
    if (version < 26)
        mark += static_cast<char>('A' + version);
    else
        mark.append(std::to_string(version + 1));
    return mark;
}

// What a dealing keeps from one version to the next: the engines and the
// decks that draw from them, where a move cannot take them from under the
// decks.
struct SheetDealer::State {
    // Members are initialised in the order they are declared, so Settings must stay above the
    // engines: their seeds are read from the member, the parameter having been moved from.
    State(const QuestionBank &bank, SheetSettings settings, SheetParts parts)
        : Bank(bank), Settings(std::move(settings)), Parts(parts), Engine(SeedOf(Settings)),
          // The figures' engine: the same seed with its top bit set, which no
          // questions' seed has.
          FigureEngine(SeedOf(Settings) | 0x8000'0000u)
    {
        // The decks are shuffled in theme order before a count is looked at, so changing one
        // theme's count leaves every theme's first deck the same.
        for (std::size_t theme = 0; theme < ThemeCount; ++theme)
            Decks.emplace_back(ModeTable[theme], Engine);
    }

    const QuestionBank &Bank;
    const SheetSettings Settings;
    const SheetParts Parts;
    std::mt19937 Engine;
    std::mt19937 FigureEngine;
    std::set<std::vector<std::int32_t>> FiguresDrawn;
    std::vector<ThemeDeck> Decks;
    std::int32_t Dealt = 0;
    // A bank entry's working and slips, worked out where it is first dealt.
    std::array<std::shared_ptr<const QuestionParts>, BankEntries> Entries;

    // The slot alone is the key, so an entry must belong to one theme only. The reference returned
    // points into the fixed array and stays good while later entries are filled in.
    const std::shared_ptr<const QuestionParts> &PartsOf(std::size_t theme, std::size_t slot,
                                                        const std::string &question)
    {
        std::shared_ptr<const QuestionParts> &known = Entries[slot];
        if (!known)
            known = std::make_shared<const QuestionParts>(
                QuestionParts{Parts == SheetParts::Whole ? BankWorking(theme, question) : WorkingLines{},
                              BankSlips(theme, question),
                              {}});
        return known;
    }
};

SheetDealer::SheetDealer(const QuestionBank &bank, SheetSettings settings, SheetParts parts)
    : state_(std::make_unique<State>(bank, std::move(settings), parts))
{
}

// Defaulted here, where State is complete, as the unique_ptr needs in order to delete it. A dealer
// moved from holds no state and may only be assigned to or destroyed.
SheetDealer::SheetDealer(SheetDealer &&) noexcept = default;
SheetDealer &SheetDealer::operator=(SheetDealer &&) noexcept = default;
SheetDealer::~SheetDealer() = default;

std::int32_t SheetDealer::VersionCount() const
{
    return VersionsOf(state_->Settings);
}

std::int32_t SheetDealer::Dealt() const
{
    return state_->Dealt;
}

// Dealt rises by one a version and so meets the count exactly; a DealNext too many would step past
// it and make this false again.
bool SheetDealer::Done() const
{
    return state_->Dealt == VersionCount();
}

SheetVersion SheetDealer::DealNext()
{
    State &s = *state_;
    const SheetSettings &settings = s.Settings;
    const std::int32_t v = s.Dealt++;
    SheetVersion version;
    version.Mark = VersionMark(settings.SheetNumber, v);
    if (!settings.Names.empty())
        version.Name = settings.Names[static_cast<std::size_t>(v)];
    version.Heading = HeadingOf(settings.Title, version);
    for (std::size_t theme = 0; theme < ThemeCount; ++theme) {
        for (const std::int32_t entry : s.Decks[theme].Deal(settings.Counts[theme])) {
            const auto slot = static_cast<std::size_t>(entry);
            std::string question = s.Bank.QuestionTexts[slot].value_or(std::string{});
            // Must come before the question's text is moved into the version below, since an entry
            // dealt for the first time has its working and slips made from that text.
            const std::shared_ptr<const QuestionParts> &parts = s.PartsOf(theme, slot, question);
            version.Questions.push_back({entry,
                                         static_cast<std::int32_t>(theme),
                                         {},
                                         std::move(question),
                                         s.Bank.AnswerTexts[slot],
                                         {},
                                         parts});
        }
    }
    std::vector<SheetQuestion> figures;
    for (std::size_t theme = 0; theme < FigureThemeCount; ++theme)
        for (std::int32_t i = 0; i < settings.FigureCounts[theme]; ++i)
            figures.push_back(
                FigureQuestion(static_cast<FigureTheme>(theme), s.FigureEngine, s.FiguresDrawn, s.Parts));
    // The bank's questions are shuffled by their own engine, the figures and the interleaving by
    // the figures' engine. Shuffling all of them together would take more numbers from the
    // questions' engine and change the later versions whenever figures are asked.
    if (settings.Order == SheetOrder::Mixed) {
        Shuffle(version.Questions, s.Engine);
        if (!figures.empty()) {
            Shuffle(figures, s.FigureEngine);
            version.Questions = DealIn(std::move(version.Questions), std::move(figures), s.FigureEngine);
        }
    } else {
        std::move(figures.begin(), figures.end(), std::back_inserter(version.Questions));
    }
    // Numbered only now that the order is final, from (1) again in each version.
    for (std::size_t i = 0; i < version.Questions.size(); ++i)
        version.Questions[i].Number.append("(").append(std::to_string(i + 1)).append(")");
    return version;
}

std::variant<SheetDealer, SheetProblems> StartWorksheet(const QuestionBank &bank, const SheetSettings &settings,
                                                        SheetParts parts)
{
    if (SheetProblems problems = CheckSheetSettings(settings); problems.Any())
        return problems;
    return SheetDealer(bank, settings, parts);
}

std::variant<Worksheet, SheetProblems> MakeWorksheet(const QuestionBank &bank, const SheetSettings &settings,
                                                     SheetParts parts)
{
    auto started = StartWorksheet(bank, settings, parts);
    if (auto *problems = std::get_if<SheetProblems>(&started))
        return std::move(*problems);
    SheetDealer &dealer = std::get<SheetDealer>(started);
    Worksheet worksheet;
    worksheet.Versions.reserve(static_cast<std::size_t>(dealer.VersionCount()));
    while (!dealer.Done())
        worksheet.Versions.push_back(dealer.DealNext());
    return worksheet;
}

std::string QuestionsText(const Worksheet &worksheet)
{
    return NumberedLines(worksheet, &SheetQuestion::Question);
}

std::string AnswersText(const Worksheet &worksheet)
{
    return NumberedLines(worksheet, &SheetQuestion::Answer);
}

// Needs a sheet made Whole; one made for marking has no working, and this would read the same as
// AnswersText.
std::string AnswersWithWorkingText(const Worksheet &worksheet)
{
    return NumberedLines(worksheet, &SheetQuestion::Answer, {}, true);
}

// A question that does not fit whole opens the next page: after 18 questions in words a figure
// would make 22 rows, so a page starts at index 18 and 2 rows stay empty. Five figures fill a page
// exactly, and the sixth starts another. A version without questions still has one page.
// FigureRows must not exceed PageRows, or a figure at the head of a version would add a second
// start at 0.
std::vector<std::int32_t> PageStarts(const SheetVersion &version)
{
    std::vector<std::int32_t> starts{0};
    std::int32_t rows = 0;
    for (std::size_t i = 0; i < version.Questions.size(); ++i) {
        const std::int32_t room = version.Questions[i].Figure.empty() ? 1 : SheetPaging::FigureRows;
        if (rows + room > SheetPaging::PageRows) {
            starts.push_back(static_cast<std::int32_t>(i));
            rows = 0;
        }
        rows += room;
    }
    return starts;
}

// Figure questions are told by their SVG, so the marks appear only for a sheet made Whole.
std::string QuestionsTextMarkingFigures(const Worksheet &worksheet)
{
    return NumberedLines(worksheet, &SheetQuestion::Question, sheet::FigurePlace);
}

} // namespace drill
