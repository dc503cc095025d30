// A worksheet: for each version its numbered questions with their answers, the
// bank's own texts, drawn from the settings alone. The same settings give the
// same sheets on every platform: the draw takes its numbers from mt19937,
// which the language defines bit for bit, and maps them to indexes by its own
// integer arithmetic, not by the library's distributions, which differ
// between standard libraries.
//
// Each theme's questions are dealt to the versions like cards, without
// replacement: versions share a question only when together they ask for more
// of a theme than the bank holds, and then every entry is used as evenly as
// can be. Within a version no question comes twice.
//
// Figure questions follow a version's questions, theme by theme, or are dealt
// in among them when the order is mixed. They are drawn from an engine of
// their own, so that they take no number from the questions' draw: with no
// figures asked, a sheet is what it was before there were figures. No two
// figures of a sheet, over all its versions, are alike.
#pragma once

#include "bank/QuestionBank.h"
#include "figures/AngleFigure.h"
#include "slips/Slips.h"
#include "working/Working.h"
#include "worksheet/SheetSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace drill {

// How a question's answer is worked out, and what a wrong answer may tell;
// for a figure, also the figure told in words, for a screen reader.
struct QuestionParts {
    WorkingLines Working;
    SlipList Slips;
    std::string Description; // empty for a question in words
};

struct SheetQuestion {
    std::int32_t Entry; // the bank's index; −1 for a figure
    std::int32_t Theme; // 0 to 6, the bank's; 7 to 12, the figure themes
    std::string Number; // "(1)"
    std::string Question;
    std::string Answer;
    std::string Figure; // its SVG; empty for a question in words
    // Shared by every question dealt from the same bank entry (a class of 40
    // deals each entry about a dozen times); a figure's are its own. Never null.
    std::shared_ptr<const QuestionParts> Parts;

    const WorkingLines &Working() const { return Parts->Working; }
    const SlipList &Slips() const { return Parts->Slips; }
    const std::string &Description() const { return Parts->Description; }
};

struct SheetVersion {
    std::string Mark;    // VersionMark
    std::string Name;    // the pupil's, or empty
    std::string Heading; // the line that heads the version: title, mark and name
    std::vector<SheetQuestion> Questions;
};

struct Worksheet {
    std::vector<SheetVersion> Versions;
};

// What a figure question of the theme asks.
std::string_view FigureQuestionOf(FigureTheme theme);

// A version's mark: the sheet number and the version's letter, "4821-A"; past
// Z its number, "4821-27".
std::string VersionMark(std::int32_t sheetNumber, std::int32_t version);

// What a sheet is made with: everything, or what marking its answers again
// needs (its figures' angles, not their drawing or description; no working),
// for a class's tally. Either way the same questions, answers and slips.
enum class SheetParts { Whole, ForMarking };

// A worksheet's versions dealt one at a time, in order, each exactly as
// MakeWorksheet makes it: a view can show the versions in sight before the
// rest are dealt. Each version draws on what those before it took.
class SheetDealer {
public:
    // The settings must break no rule (see StartWorksheet); the bank must
    // outlive the dealer.
    SheetDealer(const QuestionBank &bank, SheetSettings settings, SheetParts parts = SheetParts::Whole);
    SheetDealer(SheetDealer &&) noexcept;
    SheetDealer &operator=(SheetDealer &&) noexcept;
    ~SheetDealer();

    std::int32_t VersionCount() const;
    std::int32_t Dealt() const;
    bool Done() const;
    // The next version; only while not Done.
    SheetVersion DealNext();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Settings that break a rule give their problems, never a sheet.
std::variant<SheetDealer, SheetProblems> StartWorksheet(const QuestionBank &bank, const SheetSettings &settings,
                                                        SheetParts parts = SheetParts::Whole);
std::variant<Worksheet, SheetProblems> MakeWorksheet(const QuestionBank &bank, const SheetSettings &settings,
                                                     SheetParts parts = SheetParts::Whole);

// The texts for a word processor: each version under its heading, one
// numbered line a question (or answer), versions apart by a blank line.
std::string QuestionsText(const Worksheet &worksheet);
std::string AnswersText(const Worksheet &worksheet);
// The answers, each with its working under it, each line of that indented.
std::string AnswersWithWorkingText(const Worksheet &worksheet);

// Where each of a version's printed pages begins, as question indexes from 0:
// a page has room for PageRows questions in words, and a figure question,
// its figure beside its text, takes the room of FigureRows.
struct SheetPaging {
    static constexpr std::int32_t PageRows = 20;
    static constexpr std::int32_t FigureRows = 4;
};
std::vector<std::int32_t> PageStarts(const SheetVersion &version);

// The questions' text with 「（図）」 after each figure question, for where
// the figures cannot go with it.
std::string QuestionsTextMarkingFigures(const Worksheet &worksheet);

} // namespace drill
