/*
 * Sorts the results in a pasted text into those that read whole and those refused with a reason.
 * ReadPastedResults hands the text's lines to a PasteReader, which walks down to a code line or a
 * stray score line, looks back from there for a name and a heading, then reads on through the
 * questions. Done moves the floor up as each result ends, and the floor bounds the next look back,
 * so TopOf has to run before Done. Two further functions put a refusal into words.
 */
#include "results/PastedResults.h"

#include "marking/CheckTexts.h"
#include "results/PastedLines.h"
#include "results/ResultsTexts.h"
#include "worksheet/Worksheet.h"

#include <numeric>
#include <optional>

namespace drill {
namespace {

// The number the score line must state and the question loop runs to: counts of 3 and 2 with one
// figure make 6.
std::int32_t QuestionsOf(const SheetSettings &settings)
{
    return std::accumulate(settings.Counts.begin(), settings.Counts.end(), 0) +
           std::accumulate(settings.FigureCounts.begin(), settings.FigureCounts.end(), 0);
}

// Whether a line that stands where a question's should begins another
// result, which means the one being read was cut short there.
bool BeginsAResult(std::string_view line)
{
    // Heading and name may both be missing, so a next result can show itself first by any of these
    // four.
    return CodeOnLine(line) || NameOnLine(line) || ReadScoreLine(line) || HoldsAnyMark(line);
}

// Reads the lines once, top to bottom. A result takes the lines from its
// first to its last; the lines it took are never looked at again, and no
// look back passes the end of the result before it.
class PasteReader {
public:
    explicit PasteReader(std::string_view text) : lines_(PasteLines(text)) {}

    PastedResults Read()
    {
        // Ends because ReadFrom returns an index above the one it was given, on every path.
        for (std::size_t at = 0; at < lines_.size();)
            at = ReadFrom(at);
        // Empties the member, so a reader is good for one call.
        return std::move(read_);
    }

private:
    // Indices point into lines_. First is the code or score line itself where neither name nor
    // heading stands above it.
    struct Top {
        std::size_t First;
        std::optional<std::size_t> Heading;
        std::optional<std::string_view> Name;
    };

    // The line after the one a reading stopped at.
    std::size_t ReadFrom(std::size_t at)
    {
        const std::string_view line = lines_[at].Text;
        if (const std::optional<std::string_view> code = CodeOnLine(line))
            return ReadResult(at, *code);
        // ReadResult takes the score line that belongs to a code, so one met here has none above
        // it to claim it.
        if (ReadScoreLine(line)) {
            Refuse(TopOf(at, HoldsAnyMark), UnreadReason::NoCode);
            return Done(at + 1);
        }
        // The floor stays where it is: a line passed over here may prove to be the name or heading
        // of a code line further down.
        return at + 1;
    }

    std::size_t ReadResult(std::size_t codeAt, std::string_view code)
    {
        const std::optional<CheckSheet> sheet = ReadCheckCode(code);
        if (!sheet) {
            Refuse(TopOf(codeAt, HoldsAnyMark), UnreadReason::CodeUnread);
            // Its score line is this result's, not one from before there were codes.
            const std::size_t next = NextLine(codeAt);
            // Left in place, that score line would be met by ReadFrom and the same result listed
            // twice, the second time as NoCode.
            const bool scored = next < lines_.size() && ReadScoreLine(lines_[next].Text);
            return Done(scored ? next + 1 : codeAt + 1);
        }
        PastedResult result{*sheet,
                            CheckCodeOf(sheet->Settings, sheet->Version),
                            VersionMark(sheet->Settings.SheetNumber, sheet->Version),
                            {},
                            {},
                            {}};
        // With the version known, only a line holding this very mark is the heading; the refusals
        // without a sheet have to accept any mark.
        const Top top =
            TopOf(codeAt, [&](std::string_view line) { return MarkWordAt(line, result.Mark).has_value(); });
        if (top.Heading)
            result.Heading = lines_[*top.Heading].Text;
        if (top.Name)
            result.Name = *top.Name;

        const std::int32_t questions = QuestionsOf(sheet->Settings);
        std::size_t at = NextLine(codeAt);
        const std::optional<ScoreLine> score =
            at < lines_.size() ? ReadScoreLine(lines_[at].Text) : std::nullopt;
        if (!score) {
            Refuse(top, UnreadReason::ScoreMissing);
            // The line found instead of a score is not taken, since it may begin the next result.
            return Done(at);
        }
        // More right answers than questions is refused as a mismatch too, even where the count of
        // questions agrees.
        if (score->Questions != questions || score->Right > score->Questions) {
            Refuse(top, UnreadReason::ScoreMismatch);
            return Done(at + 1);
        }
        for (std::int32_t number = 1; number <= questions; ++number) {
            at = NextLine(at);
            if (at == lines_.size()) {
                Refuse(top, UnreadReason::CutShort, number);
                return Done(at);
            }
            // Quotes opened on the result's first line can close only after its last question, so
            // just that line is stripped of them.
            const std::string_view line =
                number == questions ? WithoutClosingQuotes(lines_[at].Text, lines_[top.First].OpenQuotes)
                                    : lines_[at].Text;
            const std::optional<QuestionLine> question = ReadQuestionLine(line);
            if (!question || question->Number != number) {
                // A question line with the wrong number is never a cut: where (3) is due, (5)
                // gives QuestionUnread for 3, while a new code line gives CutShort for 3.
                const bool cut = !question && BeginsAResult(lines_[at].Text);
                Refuse(top, cut ? UnreadReason::CutShort : UnreadReason::QuestionUnread, number);
                // The line that failed stays free, so the next result can still have it as its
                // name or heading.
                return Done(at);
            }
            result.Typed.emplace_back(question->Typed);
        }
        // Only the very next number counts as one too many: after 10 questions a line (11) refuses
        // the whole result, while other text is left for the walk to go on with.
        if (const std::size_t next = NextLine(at); next < lines_.size()) {
            const std::optional<QuestionLine> extra = ReadQuestionLine(lines_[next].Text);
            if (extra && extra->Number == questions + 1) {
                Refuse(top, UnreadReason::TooManyQuestions);
                return Done(next + 1);
            }
        }
        read_.Results.push_back(std::move(result));
        return Done(at + 1);
    }

    // The result's lines above its code or score line: a name line, then a
    // heading, each over blank lines only.
    template <typename IsHeading> Top TopOf(std::size_t at, IsHeading isHeading) const
    {
        Top top{at, std::nullopt, std::nullopt};
        std::optional<std::size_t> above = LineAbove(at);
        if (above) {
            if (const std::optional<std::string_view> name = NameOnLine(lines_[*above].Text)) {
                top.First = *above;
                top.Name = name;
                above = LineAbove(*above);
            }
        }
        if (above && isHeading(lines_[*above].Text)) {
            top.First = *above;
            top.Heading = above;
        }
        return top;
    }

    // The first line after this one that is not blank; the end where none is.
    std::size_t NextLine(std::size_t at) const
    {
        // Steps at least once, so `at` must be a line that exists; the result may be
        // lines_.size(), which callers check before indexing.
        do
            ++at;
        while (at < lines_.size() && lines_[at].Text.empty());
        return at;
    }

    // The last line before this one that is not blank, if no result before has taken it.
    std::optional<std::size_t> LineAbove(std::size_t at) const
    {
        // The floor's own line is still looked at, and the test before the decrement keeps the
        // unsigned index from wrapping at 0.
        while (at > floor_) {
            --at;
            if (!lines_[at].Text.empty())
                return at;
        }
        return std::nullopt;
    }

    void Refuse(const Top &top, UnreadReason reason, std::int32_t question = 0)
    {
        UnreadResult unread{std::string(lines_[top.First].Shown), reason, question};
        if (top.Name) {
            unread.Name = std::string(*top.Name);
            // TopOf puts a name line first unless a heading stands above it.
            unread.NameIsFirstLine = !top.Heading;
        }
        read_.Unread.push_back(std::move(unread));
    }

    std::size_t Done(std::size_t next)
    {
        floor_ = next;
        return next;
    }

    std::vector<PastedLine> lines_;
    // The first line no result has taken yet.
    std::size_t floor_ = 0;
    PastedResults read_;
};

} // namespace

PastedResults ReadPastedResults(std::string_view pasted)
{
    // Held in a local so that the text outlives the reader and any views into it.
    const std::string text = ReadableText(pasted);
    return PasteReader(text).Read();
}

std::string UnreadReasonText(const UnreadResult &unread)
{
    // Used by the two reasons that concern one question; for the others Question is 0 and this
    // goes unused.
    std::string number = "(";
    number.append(std::to_string(unread.Question)).append(")");
    switch (unread.Reason) {
    case UnreadReason::CodeUnread:
        return std::string(results::CodeUnread);
    case UnreadReason::NoCode:
        return std::string(results::NoCode);
    case UnreadReason::ScoreMissing:
        return std::string(results::ScoreMissing);
    case UnreadReason::ScoreMismatch:
        return std::string(results::ScoreMismatch);
    case UnreadReason::CutShort:
        return number + std::string(results::CutShortSuffix);
    case UnreadReason::QuestionUnread:
        return number + std::string(results::QuestionUnreadSuffix);
    case UnreadReason::TooManyQuestions:
        break;
    }
    return std::string(results::TooManyQuestions);
}

std::string UnreadNameText(const UnreadResult &unread)
{
    if (!unread.Name)
        return std::string(results::UnreadName);
    if (unread.NameIsFirstLine)
        return {};
    return std::string(check::NameLead) + *unread.Name;
}

} // namespace drill
