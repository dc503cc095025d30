#include "results/PastedLines.h"

#include "marking/CheckTexts.h"
#include "marking/CodePoints.h"
#include "results/Blanks.h"

#include <algorithm>
#include <array>
#include <span>

namespace drill {
namespace {

// The marks chats put around a quoted message or before each of its lines:
// the first five at either end of a line, the ">" only leading one, as a
// typed answer or a name may well end with ">" ("<b>").
constexpr std::array<std::string_view, 7> QuoteMarks{"\"", "“", "”", "「", "」", ">", "＞"};
constexpr std::size_t EndingQuoteMarks = 5;
constexpr auto EndingQuotes = std::span(QuoteMarks).first<EndingQuoteMarks>();

// Takes the blanks and up to `most` of the ending quote marks off the text's
// end; how many marks it took.
std::size_t TakeClosingQuotes(std::string_view &text, std::size_t most)
{
    std::size_t taken = 0;
    for (;;) {
        if (const std::size_t blank = BlankAtEnd(text)) {
            text.remove_suffix(blank);
            continue;
        }
        const std::size_t quote = taken < most ? FormAtEnd(text, EndingQuotes) : 0;
        if (quote == 0)
            return taken;
        text.remove_suffix(quote);
        ++taken;
    }
}

// How many marks in the text close a quote.
std::size_t ClosingMarks(std::string_view text)
{
    constexpr std::array<std::string_view, 3> Closing{"\"", "”", "」"};
    std::size_t marks = 0;
    for (const std::string_view mark : Closing)
        for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1))
            ++marks;
    return marks;
}

// A mark ends a line as the chat's only where one began it: a typed answer
// or a name may end with one (「540」) as with any other character. Those
// that began the line and did not end it open a message quoted whole, but
// for those that a mark inside the line closes (a title 「多角形」の角).
PastedLine WithoutNoise(std::string_view line)
{
    const std::string_view shown = TrimBlanks(line);
    std::size_t opened = 0;
    // A blank and a quote mark never start at the same byte, so at most one counts.
    while (const std::size_t noise = BlankAtStart(line) + FormAtStart(line, QuoteMarks)) {
        if (FormAtStart(line, EndingQuotes) > 0)
            ++opened;
        line.remove_prefix(noise);
    }
    const std::size_t closed = TakeClosingQuotes(line, opened) + ClosingMarks(line);
    return {shown, line, opened - std::min(opened, closed)};
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view &text)
{
    while (const std::size_t blank = BlankAtStart(text))
        text.remove_prefix(blank);
}

bool Take(std::string_view &text, std::string_view expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

// A whole number of one to four ASCII digits: more than a sheet's questions
// ever need, and no overflow to think of.
std::optional<std::int32_t> TakeNumber(std::string_view &text)
{
    constexpr std::size_t MostDigits = 4;
    std::size_t digits = 0;
    std::int32_t value = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        if (digits == MostDigits)
            return std::nullopt;
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

// Where the first word of the line that the function finds to be the one
// sought begins.
template <typename Sought> std::optional<std::size_t> WordAt(std::string_view line, Sought sought)
{
    std::size_t start = 0;
    while (start < line.size()) {
        if (const std::size_t blank = BlankAtStart(line.substr(start))) {
            start += blank;
            continue;
        }
        std::size_t end = start;
        while (end < line.size() && BlankAtStart(line.substr(end)) == 0)
            ++end;
        if (sought(line.substr(start, end - start)))
            return start;
        start = end;
    }
    return std::nullopt;
}

} // namespace

std::string ReadableText(std::string_view pasted)
{
    std::string text;
    text.reserve(pasted.size());
    for (std::size_t at = 0; at < pasted.size();) {
        if (const std::optional<DecodedPoint> decoded = DecodeAt(pasted, at)) {
            text.append(pasted.substr(at, decoded->Length));
            at += decoded->Length;
        } else {
            text.append("\uFFFD");
            ++at;
        }
    }
    return text;
}

std::vector<PastedLine> PasteLines(std::string_view pasted)
{
    std::vector<PastedLine> lines;
    for (;;) {
        const std::size_t end = pasted.find_first_of("\r\n");
        const std::string_view line = pasted.substr(0, end);
        lines.push_back(WithoutNoise(line));
        if (end == std::string_view::npos)
            break;
        pasted.remove_prefix(pasted.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
    }
    return lines;
}

std::string_view WithoutClosingQuotes(std::string_view text, std::size_t quotes)
{
    TakeClosingQuotes(text, quotes);
    return text;
}

std::optional<std::string_view> CodeOnLine(std::string_view line)
{
    if (!Take(line, check::CodeLead))
        return std::nullopt;
    return TrimBlanks(line);
}

std::optional<std::string_view> NameOnLine(std::string_view line)
{
    if (!Take(line, check::NameLead))
        return std::nullopt;
    return TrimBlanks(line);
}

std::optional<ScoreLine> ReadScoreLine(std::string_view line)
{
    const std::optional<std::int32_t> questions = TakeNumber(line);
    SkipBlanks(line);
    if (!questions || !Take(line, "問中"))
        return std::nullopt;
    SkipBlanks(line);
    const std::optional<std::int32_t> right = TakeNumber(line);
    SkipBlanks(line);
    if (!right || !Take(line, "問正解") || !line.empty())
        return std::nullopt;
    return ScoreLine{*questions, *right};
}

std::optional<QuestionLine> ReadQuestionLine(std::string_view line)
{
    if (!Take(line, "("))
        return std::nullopt;
    const std::optional<std::int32_t> number = TakeNumber(line);
    if (!number || !Take(line, ")") || BlankAtStart(line) == 0)
        return std::nullopt;
    SkipBlanks(line);
    if (!Take(line, check::RightMark) && !Take(line, check::WrongMark) && !Take(line, check::UnansweredMark))
        return std::nullopt;
    if (!line.empty() && BlankAtStart(line) == 0)
        return std::nullopt;
    return QuestionLine{*number, TrimBlanks(line)};
}

std::optional<std::size_t> MarkWordAt(std::string_view line, std::string_view mark)
{
    return WordAt(line, [&](std::string_view word) { return word == mark; });
}

bool HoldsAnyMark(std::string_view line)
{
    return WordAt(line,
                  [](std::string_view word) {
                      if (!TakeNumber(word) || !Take(word, "-"))
                          return false;
                      if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z')
                          return true;
                      return TakeNumber(word) && word.empty();
                  })
        .has_value();
}

} // namespace drill
