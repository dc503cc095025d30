// What a teacher pastes from the class's chat, fuzzed. Any bytes read, and
// are tallied, without a fault. And a result as a pupil's page writes it,
// for a sheet and version from the input, with a name and answers typed as
// any bytes, reads back to its code, its name (trimmed) and its answers as
// the result keeps them (trimmed, line breaks and tabs made spaces, cut to
// 20 characters and marked 「…」, and each byte that is not UTF-8 made
// U+FFFD as the reader makes it), whatever chat noise is put around it and
// between its lines: lines of blanks and quote marks, each line quoted, the
// whole message quoted, any line ends, and the chat's lines before and after.
//
// Input: a sheet and its version (FuzzInput.h), lightened to keep a run
// fast; a byte for the layout, a
// byte for the title; then, each ended by a NUL byte, the pupil's name, one
// typed answer a question, a byte a gap between the result's lines for the
// noise there, and the chat before the result; the chat after it is the
// rest. The whole input is also read as a paste of its own.
#include "FilledBank.h"
#include "FuzzInput.h"

#include "codes/CheckCode.h"
#include "marking/CodePoints.h"
#include "results/CheckResult.h"
#include "results/ClassTally.h"
#include "results/PastedResults.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <variant>
#include <vector>

namespace {

using fuzz::Require;

// Titles as teachers write them; a title is the heading's own text, which
// this target does not read back.
constexpr std::array<std::string_view, 6> Titles{
    "", "小テスト", "第3回　多角形の角", "「多角形」の内角と外角", "Quiz 1 (angles)", "2年1組 > 復習",
};

// Lines that a chat puts between the lines of a message: blank to the eye.
constexpr std::array<std::string_view, 10> BlankLines{
    "", " ", "\u3000", "\t", "\u00A0", "\u200B", "\uFEFF", ">", "＞", "> \u3000 ",
};

constexpr std::array<std::string_view, 4> LineEnds{"\n", "\r\n", "\r", "\n"};

struct Quoting {
    std::string_view Before;
    std::string_view After;
};
constexpr std::array<Quoting, 4> LineQuotings{{{"", ""}, {"> ", ""}, {"＞\u3000", ""}, {"「", "」"}}};

// The text as the result keeps it, independently of how it writes it.
std::string Kept(std::string_view typed, bool cut)
{
    constexpr std::array<std::string_view, 9> Breaks{"\r\n",   "\r",     "\n",     "\v", "\f",
                                                     "\u0085", "\u2028", "\u2029", "\t"};
    constexpr std::array<std::string_view, 6> Blanks{" ", "\t", "\u00A0", "\u3000", "\u200B", "\uFEFF"};
    std::string line;
    while (!typed.empty()) {
        const auto found = std::find_if(Breaks.begin(), Breaks.end(),
                                        [&](std::string_view form) { return typed.starts_with(form); });
        const std::size_t taken = found == Breaks.end() ? 1 : found->size();
        line += found == Breaks.end() ? typed.front() : ' ';
        typed.remove_prefix(taken);
    }
    std::string_view trimmed = line;
    for (bool trimming = true; trimming;) {
        trimming = false;
        for (const std::string_view blank : Blanks) {
            if (trimmed.starts_with(blank)) {
                trimmed.remove_prefix(blank.size());
                trimming = true;
            }
            if (trimmed.ends_with(blank)) {
                trimmed.remove_suffix(blank.size());
                trimming = true;
            }
        }
    }
    std::string kept(trimmed);
    // A character begins at every byte that does not continue one.
    std::size_t characters = 0;
    for (std::size_t at = 0; cut && at < kept.size(); ++at) {
        if ((static_cast<unsigned char>(kept[at]) & 0xC0) == 0x80)
            continue;
        if (characters++ == drill::CopiedAnswerLength) {
            kept.resize(at);
            kept += "…";
            break;
        }
    }
    // What the reader sees: each byte that is not UTF-8 as U+FFFD.
    std::string readable;
    for (std::size_t at = 0; at < kept.size();) {
        if (const std::optional<drill::DecodedPoint> decoded = drill::DecodeAt(kept, at)) {
            readable.append(kept, at, decoded->Length);
            at += decoded->Length;
        } else {
            readable += "\uFFFD";
            ++at;
        }
    }
    return readable;
}

void CheckTally(const drill::PastedResults &read, const std::optional<drill::SheetSettings> &given)
{
    const drill::ClassTally tally = drill::TallyClass(FilledBank(), given, read);
    for (const drill::PupilRow &pupil : tally.Pupils)
        Require(pupil.Marks.size() == static_cast<std::size_t>(pupil.Asked) && pupil.Right <= pupil.Asked,
                "a pupil's row holds a mark a question");
    Require(tally.Pupils.size() + tally.OtherSheets.size() <= read.Results.size(),
            "a result makes one row at most");
    for (const drill::UnreadResult &unread : read.Unread)
        Require(!drill::UnreadReasonText(unread).empty(), "an unread result says why");
    Require(!drill::TallyStatusText(tally).empty(), "the tally says what it did");
}

// The tally makes every version of a sheet, and under the sanitizers a
// figure takes milliseconds: a sheet here has at most one figure of each
// theme, and so many versions that it asks at most 120 questions over all of
// them, so that a run stays fast.
fuzz::FuzzSheet Lightened(fuzz::FuzzSheet sheet)
{
    drill::SheetSettings &settings = sheet.Settings;
    for (std::int32_t &count : settings.FigureCounts)
        count = std::min(count, 1);
    const std::int32_t questions =
        std::accumulate(settings.Counts.begin(), settings.Counts.end(), 0) +
        std::accumulate(settings.FigureCounts.begin(), settings.FigureCounts.end(), 0);
    const std::int32_t most = std::max(1, 120 / std::max(1, questions));
    if (settings.Names.size() > static_cast<std::size_t>(most))
        settings.Names.resize(static_cast<std::size_t>(most));
    settings.VersionCount = std::min(settings.VersionCount, most);
    sheet.Version %= drill::VersionsOf(settings);
    return sheet;
}

void CheckWrittenResult(fuzz::FuzzInput &input)
{
    const fuzz::FuzzSheet sheet = Lightened(fuzz::SheetFrom(input));
    const std::uint8_t layout = input.Byte();
    drill::SheetSettings settings = sheet.Settings;
    settings.Title = Titles[input.Byte() % Titles.size()];
    if (drill::CheckSheetSettings(settings).Any())
        return;
    const auto made = drill::MakeWorksheet(FilledBank(), settings);
    const drill::SheetVersion &version =
        std::get<drill::Worksheet>(made).Versions[static_cast<std::size_t>(sheet.Version)];
    const std::string code = drill::CheckCodeOf(settings, sheet.Version);

    const std::string_view name = input.Text();
    std::vector<drill::MarkedQuestion> marked;
    for (const drill::SheetQuestion &question : version.Questions) {
        const std::string_view typed = input.Text();
        marked.push_back({question.Number, drill::MarkAnswer(question.Answer, typed), std::string(typed)});
    }
    const std::string_view gaps = input.Text();
    const std::string_view chatBefore = input.Text();
    const std::string_view chatAfter = input.Rest();

    const std::string_view end = LineEnds[layout % LineEnds.size()];
    const Quoting quoting = LineQuotings[(layout >> 2) % LineQuotings.size()];
    const bool messageQuoted = (layout & 0x10) != 0;
    const std::string written = drill::CheckResultText(version.Heading, name, code, marked);

    std::string paste(chatBefore);
    paste.append(end).append(messageQuoted ? "「" : "");
    std::size_t gap = 0;
    for (std::size_t start = 0; start < written.size(); ++gap) {
        const std::size_t lineEnd = written.find('\n', start);
        paste.append(quoting.Before).append(written, start, lineEnd - start).append(quoting.After);
        start = lineEnd + 1;
        if (start == written.size())
            break;
        paste.append(end);
        const auto choice = static_cast<std::uint8_t>(gap < gaps.size() ? gaps[gap] : 0);
        for (std::int32_t line = 0; line < choice % 4; ++line)
            paste.append(BlankLines[(choice >> 2) % BlankLines.size()]).append(end);
    }
    paste.append(messageQuoted ? "」" : "").append(end).append("先生 15:04").append(end).append(chatAfter);

    const drill::PastedResults read = drill::ReadPastedResults(paste);
    std::vector<std::string> typed;
    for (const drill::MarkedQuestion &question : marked)
        typed.push_back(Kept(question.Typed, true));
    const std::string keptName = Kept(name, false);
    const bool found =
        std::any_of(read.Results.begin(), read.Results.end(), [&](const drill::PastedResult &result) {
            return result.Code == code && result.Mark == version.Mark && result.Name == keptName &&
                   result.Typed == typed;
        });
    Require(found, "a result written reads back to its code, name and answers");
    CheckTally(read, (layout & 0x20) != 0 ? std::optional(settings) : std::nullopt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view pasted(reinterpret_cast<const char *>(data), size);
    CheckTally(drill::ReadPastedResults(pasted), std::nullopt);
    fuzz::FuzzInput input(data, size);
    CheckWrittenResult(input);
    return 0;
}
