/*
 * Turns pasted results into the teacher's tally, marking the answers anew from their text.
 * TallyClass drops repeated pastes, settles which sheet is tallied, then takes each remaining
 * result through MadeSheets for its questions and MarksOf for its marks. Results of the tallied
 * sheet feed AnswerCounts and a pupil's row; the others get only a row apart. AnswerCounts must
 * have been given its last result before Themes and Slips are read, and the scores come last, from
 * the finished rows.
 */
#include "results/ClassTally.h"

#include "marking/VersionMarking.h"
#include "results/Blanks.h"
#include "results/PastedLines.h"
#include "results/ResultsTexts.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetTexts.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>

namespace drill {
namespace {

constexpr std::size_t SheetThemes = ThemeCount + FigureThemeCount;

bool SameSheet(const SheetSettings &one, const SheetSettings &other)
{
    return one.Counts == other.Counts && one.FigureCounts == other.FigureCounts && one.Order == other.Order &&
           one.SheetNumber == other.SheetNumber && VersionsOf(one) == VersionsOf(other);
}

// The same for every version of a sheet, and for no other sheet.
std::string SheetKey(const SheetSettings &settings)
{
    // Version 0 is passed whichever version a result is of, so results of versions A and B share
    // one key.
    return CheckCodeOf(settings, 0);
}

// Named results are one pupil's by name; an unnamed one is the same result
// pasted again only where every answer is the same, for two pupils who both
// left out their names are still two.
std::string DuplicateKey(const PastedResult &result)
{
    std::string key = result.Code;
    if (!result.Name.empty())
        return key + "\nN" + NameKey(result.Name);
    key += "\nA";
    // Each answer's length goes first to show where it ends: "1", "23" gives 1:12:23 and "12", "3"
    // gives 2:121:3, where the bare text would be 123 for both.
    for (const std::string &typed : result.Typed)
        key.append(std::to_string(typed.size())).append(":").append(typed);
    return key;
}

// The results that count, in the order pasted: of each pasted twice, the later.
std::vector<const PastedResult *> LaterOfEach(const std::vector<PastedResult> &results)
{
    std::vector<const PastedResult *> kept;
    std::unordered_set<std::string> seen;
    // Walking from the end lets the latest paste claim its key first: of P, Q, P it keeps the
    // third and the second, and the reverse below restores the pasted order.
    for (auto result = results.rbegin(); result != results.rend(); ++result)
        if (seen.insert(DuplicateKey(*result)).second)
            kept.push_back(&*result);
    std::reverse(kept.begin(), kept.end());
    return kept;
}

// The title the heading gives before the version's mark.
std::string TitleOf(const PastedResult &result)
{
    const std::optional<std::size_t> mark = MarkWordAt(result.Heading, result.Mark);
    return mark ? std::string(TrimBlanks(std::string_view(result.Heading).substr(0, *mark))) : std::string();
}

// The sheet given, if it keeps every rule; else the one most results are of,
// the earliest pasted where two have as many.
std::optional<SheetSettings> TalliedSheet(const std::optional<SheetSettings> &given,
                                          const std::vector<const PastedResult *> &results)
{
    if (given && !CheckSheetSettings(*given).Any())
        return given;
    std::map<std::string, std::pair<std::int32_t, const PastedResult *>> sheets;
    const PastedResult *most = nullptr;
    std::int32_t mostCount = 0;
    for (const PastedResult *result : results) {
        // try_emplace leaves an existing entry alone, so the pointer stays with the first result
        // of each sheet while the count rises.
        auto &[count, first] = sheets.try_emplace(SheetKey(result->Sheet.Settings), 0, result).first->second;
        if (++count > mostCount) {
            mostCount = count;
            most = first;
        }
    }
    if (!most)
        return std::nullopt;
    SheetSettings sheet = most->Sheet.Settings;
    for (const PastedResult *result : results) {
        if (SameSheet(result->Sheet.Settings, sheet) && !result->Heading.empty()) {
            sheet.Title = TitleOf(*result);
            break;
        }
    }
    return sheet;
}

// The sheets of each setting, made once however many results are of them.
class MadeSheets {
public:
    explicit MadeSheets(const QuestionBank &bank) : bank_(bank) {}

    const SheetVersion &VersionOf(const CheckSheet &sheet)
    {
        // The title takes no part in the questions, and one read from a
        // heading may be longer than a sheet's may be.
        SheetSettings untitled = sheet.Settings;
        untitled.Title.clear();
        const std::string key = SheetKey(untitled);
        auto made = made_.find(key);
        // std::get throws where MakeWorksheet gives something other than a worksheet, so the
        // settings that reach this point must be ones a sheet can be made from.
        if (made == made_.end())
            made =
                made_
                    .emplace(key, std::get<Worksheet>(MakeWorksheet(bank_, untitled, SheetParts::ForMarking)))
                    .first;
        return made->second.Versions[static_cast<std::size_t>(sheet.Version)];
    }

private:
    const QuestionBank &bank_;
    // A std::map does not move its entries, so a version handed out by reference stays valid while
    // further sheets are added.
    std::map<std::string, Worksheet> made_;
};

// Marked as the pupil's own page marked them.
std::vector<QuestionMark> MarksOf(const SheetVersion &version, const PastedResult &result)
{
    const std::vector<std::string_view> typed(result.Typed.begin(), result.Typed.end());
    return MarkVersion(version, typed);
}

std::int32_t RightOf(const std::vector<QuestionMark> &marks)
{
    return static_cast<std::int32_t>(
        std::count_if(marks.begin(), marks.end(),
                      [](const QuestionMark &marked) { return marked.Mark == AnswerMark::Right; }));
}

std::string_view ThemeName(std::int32_t theme)
{
    const auto index = static_cast<std::size_t>(theme);
    // The bank's themes come first: with seven of them, theme 9 is the figure theme at index 2.
    return index < ThemeCount ? sheet::ThemeNames[index] : sheet::FigureThemeNames[index - ThemeCount];
}

// The pupils' answers gathered theme by theme and slip by slip.
class AnswerCounts {
public:
    explicit AnswerCounts(const SheetSettings &sheet) : sheet_(sheet) {}

    void Add(const CheckSheet &sheet, const SheetVersion &version, const std::vector<QuestionMark> &marks)
    {
        // Runs over the marks, not the questions, so a question without an answer in the result
        // does not count as asked.
        for (std::size_t at = 0; at < marks.size(); ++at) {
            const auto theme = static_cast<std::size_t>(version.Questions[at].Theme);
            ++asked_[theme];
            right_[theme] += marks[at].Mark == AnswerMark::Right ? 1 : 0;
            if (const std::optional<SlipKind> slip = marks[at].Slip) {
                auto &[answers, where] = slips_[*slip];
                // Answers and places are counted apart: three pupils with the same slip in
                // question (3) of version A make three answers but one place in the set.
                ++answers;
                where.emplace(sheet.Version, static_cast<std::int32_t>(at));
            }
        }
    }

    std::vector<ThemeShare> Themes() const
    {
        std::vector<ThemeShare> themes;
        for (std::size_t theme = 0; theme < SheetThemes; ++theme) {
            // A theme the sheet did not ask is left out, which also keeps the division below from
            // a zero.
            if (asked_[theme] == 0)
                continue;
            const std::int32_t percent = right_[theme] * 100 / asked_[theme];
            themes.push_back({static_cast<std::int32_t>(theme), ThemeName(static_cast<std::int32_t>(theme)),
                              right_[theme], asked_[theme], std::to_string(percent) + "%"});
        }
        // Compared as fractions, exactly: right / asked < right' / asked'.
        std::stable_sort(themes.begin(), themes.end(), [](const ThemeShare &one, const ThemeShare &other) {
            // 66 of 100 and 2 of 3 both read 66%, but 66 × 3 = 198 is less than 2 × 100 = 200, so
            // the first is the weaker. 64 bits hold any such product.
            return std::int64_t{one.Right} * other.Asked < std::int64_t{other.Right} * one.Asked;
        });
        return themes;
    }

    std::vector<SlipCount> Slips() const
    {
        std::vector<SlipCount> slips;
        for (const auto &[kind, count] : slips_) {
            const auto &[answers, where] = count;
            std::string questions;
            for (const auto &[version, question] : where) {
                if (!questions.empty())
                    questions.append(results::QuestionsJoin);
                if (VersionsOf(sheet_) > 1) {
                    const std::string mark = VersionMark(sheet_.SheetNumber, version);
                    // Keeps what follows the hyphen: "4821-B" gives "B", and with question index 2
                    // the place reads "B(3)".
                    questions.append(mark.substr(mark.find('-') + 1));
                }
                questions.append("(").append(std::to_string(question + 1)).append(")");
            }
            slips.push_back({kind, SlipHint(kind), answers, std::move(questions)});
        }
        std::stable_sort(slips.begin(), slips.end(), [](const SlipCount &one, const SlipCount &other) {
            return one.Answers > other.Answers;
        });
        return slips;
    }

private:
    const SheetSettings &sheet_;
    std::array<std::int32_t, SheetThemes> asked_{};
    std::array<std::int32_t, SheetThemes> right_{};
    std::map<SlipKind, std::pair<std::int32_t, std::set<std::pair<std::int32_t, std::int32_t>>>> slips_;
};

std::optional<ClassScores> ScoresOf(const std::vector<PupilRow> &pupils)
{
    if (pupils.empty())
        return std::nullopt;
    std::int64_t sum = 0;
    // Highest and lowest start from a real pupil's score; a lowest started at 0 could never rise
    // to the true one.
    ClassScores scores{{}, pupils.front().Right, pupils.front().Right, pupils.front().Asked};
    for (const PupilRow &pupil : pupils) {
        sum += pupil.Right;
        scores.Highest = std::max(scores.Highest, pupil.Right);
        scores.Lowest = std::min(scores.Lowest, pupil.Right);
    }
    // Tenths, rounded half up: (10 × sum / n) + ½ = (20 × sum + n) / 2n.
    const auto count = static_cast<std::int64_t>(pupils.size());
    // A sum of 61 over 4 pupils is 15.25: (1220 + 4) / 8 gives 153 tenths, written 15.3.
    const std::int64_t tenths = (20 * sum + count) / (2 * count);
    scores.Average = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    return scores;
}

} // namespace

ClassTally TallyClass(const QuestionBank &bank, const std::optional<SheetSettings> &sheet,
                      const PastedResults &read)
{
    ClassTally tally;
    tally.Unread = read.Unread;
    const std::vector<const PastedResult *> results = LaterOfEach(read.Results);
    tally.Sheet = TalliedSheet(sheet, results);
    // Only where no sheet is known does the tally end here, with just the unread results in it. A
    // given sheet without results goes on, so that its question numbers are still filled in.
    if (!tally.Sheet)
        return tally;

    MadeSheets made(bank);
    AnswerCounts counts(*tally.Sheet);
    // The version's number is kept beside the row to sort by, as the mark's text would put
    // "4821-27" before "4821-B".
    std::vector<std::pair<std::int32_t, PupilRow>> rows;
    for (const PastedResult *result : results) {
        const SheetVersion &version = made.VersionOf(result->Sheet);
        const std::vector<QuestionMark> marks = MarksOf(version, *result);
        const std::int32_t right = RightOf(marks);
        const auto asked = static_cast<std::int32_t>(marks.size());
        // Stands after the marking, so that a result of another sheet still shows its score, and
        // before Add, so that its answers stay out of the themes and slips.
        if (!SameSheet(result->Sheet.Settings, *tally.Sheet)) {
            tally.OtherSheets.push_back({result->Sheet.Settings.SheetNumber,
                                         result->Name.empty() ? std::string(results::Unnamed) : result->Name,
                                         result->Mark, right, asked});
            continue;
        }
        counts.Add(result->Sheet, version, marks);
        std::vector<AnswerMark> pupilMarks;
        pupilMarks.reserve(marks.size());
        for (const QuestionMark &marked : marks)
            pupilMarks.push_back(marked.Mark);
        rows.emplace_back(result->Sheet.Version,
                          PupilRow{result->Name, result->Mark, right, asked, std::move(pupilMarks)});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &one, const auto &other) { return one.first < other.first; });
    std::int32_t unnamed = 0;
    // Numbered after the sort, so that the numbers given to unnamed pupils run in order down the
    // finished table.
    for (auto &[version, row] : rows) {
        if (row.Name.empty())
            row.Name = std::string(results::Unnamed) + std::to_string(++unnamed);
        tally.Pupils.push_back(std::move(row));
    }

    // The first version supplies the question numbers for the whole table, even if no pupil had
    // it. The reference is into the sheets kept by made, not into the temporary passed.
    const std::vector<SheetQuestion> &questions = made.VersionOf({*tally.Sheet, 0}).Questions;
    for (const SheetQuestion &question : questions)
        tally.QuestionNumbers.push_back(question.Number);
    tally.Themes = counts.Themes();
    tally.Slips = counts.Slips();
    tally.Scores = ScoresOf(tally.Pupils);
    return tally;
}

std::string ScoreOutOf(std::int32_t right, std::int32_t asked)
{
    return std::to_string(right) + "/" + std::to_string(asked);
}

std::string AverageOutOf(const ClassScores &scores)
{
    return scores.Average + "/" + std::to_string(scores.Asked);
}

std::string TallyStatusText(const ClassTally &tally)
{
    std::string status = tally.Pupils.empty()
                             ? std::string(results::NoResults)
                             : std::to_string(tally.Pupils.size()) + std::string(results::TalliedSuffix);
    // Added after either opening, so a paste of which nothing could be read still tells how many
    // results failed.
    if (!tally.Unread.empty())
        status.append(results::UnreadCountLead)
            .append(std::to_string(tally.Unread.size()))
            .append(results::UnreadCountSuffix);
    return status;
}

} // namespace drill
