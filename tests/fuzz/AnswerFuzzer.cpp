// A pupil's typed answer, fuzzed against the key's answers that sheets
// really hold: what is marked right stays right with blanks put between its
// characters and its digits (and ｘ, ＝, ，) typed full-width; so does every
// other mark, since blanks and widths say nothing; the mark agrees with the
// value the typed text says; a slip is named only for a wrong answer whose
// value is that slip's; and no bytes crash the reading.
//
// Input: one byte for the key, an answer of the sheet below; or 0xFF, and
// the key as text up to a line break. Then the typed text. How blanks and
// widths are put in is drawn from a hash of the whole input.
#include "FilledBank.h"
#include "FuzzInput.h"

#include "marking/CodePoints.h"
#include "marking/Marking.h"
#include "slips/Slips.h"
#include "worksheet/Worksheet.h"

#include <array>
#include <variant>
#include <vector>

namespace {

using drill::AnswerMark;
using fuzz::Require;

// Every entry of the bank once, and ten figures of each figure theme.
const std::vector<drill::SheetQuestion> &KeyQuestions()
{
    static const std::vector<drill::SheetQuestion> questions = [] {
        drill::SheetSettings settings;
        for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme)
            settings.Counts[theme] = drill::ThemeSize(theme);
        settings.FigureCounts = {10, 10, 10};
        return std::get<drill::Worksheet>(drill::MakeWorksheet(FilledBank(), settings)).Versions.front().Questions;
    }();
    return questions;
}

constexpr std::uint8_t KeyAsText = 0xFF;

// The splitmix64 sequence, for the choices a property leaves open.
class Choices {
public:
    explicit Choices(std::string_view input)
    {
        for (const char byte : input)
            state_ = (state_ ^ static_cast<std::uint8_t>(byte)) * 0x100000001B3u;
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_ = 0xCBF29CE484222325u;
};

void AppendUtf8(std::string &text, char32_t point)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The full-width form of a digit, x, = or comma; the character itself otherwise.
char32_t Widened(char32_t point)
{
    if (point >= U'0' && point <= U'9')
        return point - U'0' + U'０';
    switch (point) {
    case U'x':
        return U'ｘ';
    case U'=':
        return U'＝';
    case U',':
        return U'，';
    default:
        return point;
    }
}

constexpr std::array<char32_t, 5> Blanks{U' ', U'\u3000', U'\t', U'\n', U'\r'};

// The typed text with blanks put before, between and after its characters
// and some of them widened, as the choices say.
std::string Respaced(const std::u32string &typed, Choices &choices)
{
    std::string respaced;
    const auto blanks = [&] {
        const std::uint64_t choice = choices.Next();
        for (std::uint64_t count = choice % 4 == 0 ? choice % 3 : 0; count > 0; --count)
            AppendUtf8(respaced, Blanks[(choice >> 8) % Blanks.size()]);
    };
    for (const char32_t point : typed) {
        blanks();
        AppendUtf8(respaced, choices.Next() % 2 == 0 ? Widened(point) : point);
    }
    blanks();
    return respaced;
}

bool Blank(const std::u32string &typed)
{
    for (const char32_t point : typed)
        if (point != U' ' && point != U'\u3000' && point != U'\t' && point != U'\n' && point != U'\r')
            return false;
    return true;
}

void CheckSlip(const drill::SheetQuestion &key, std::string_view typed, AnswerMark mark)
{
    const std::optional<drill::SlipKind> slip = drill::SlipShown(key.Answer, key.Slips(), typed);
    if (!slip)
        return;
    Require(mark == AnswerMark::Wrong, "a slip is named only for a wrong answer");
    const std::optional<std::int32_t> value = drill::TypedValue(key.Answer, typed);
    Require(value.has_value(), "a slip is named only for an answer that says a value");
    std::int32_t sharing = 0;
    bool named = false;
    for (const drill::Slip &each : key.Slips()) {
        sharing += each.Value == *value ? 1 : 0;
        named = named || (each.Kind == *slip && each.Value == *value);
    }
    Require(named && sharing == 1, "the slip named is the one slip of the answer's value");
}

void CheckAnswer(std::string_view answer, std::string_view typed, const drill::SheetQuestion *key,
                 Choices &choices)
{
    const AnswerMark mark = drill::MarkAnswer(answer, typed);
    const std::optional<std::int32_t> value = drill::TypedValue(answer, typed);
    const std::optional<std::u32string> points = drill::CodePoints(typed);
    if (!points) {
        Require(mark == AnswerMark::Wrong && !value, "bytes that are not UTF-8 say nothing and are wrong");
        return;
    }
    const std::optional<std::int32_t> keyValue = drill::TypedValue(answer, answer);
    Require(Blank(*points) == (mark == AnswerMark::Unanswered), "only blanks are unanswered");
    if (mark != AnswerMark::Unanswered)
        Require((mark == AnswerMark::Right) == (value && value == keyValue),
                "an answer is right where it says the key's value");
    if (key)
        CheckSlip(*key, typed, mark);
    const std::string respaced = Respaced(*points, choices);
    Require(drill::MarkAnswer(answer, respaced) == mark, "blanks and full-width forms do not change a mark");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    Choices choices(std::string_view(reinterpret_cast<const char *>(data), size));
    const std::uint8_t pick = input.Byte();
    std::string_view typed = input.Rest();
    if (pick == KeyAsText) {
        const std::size_t end = typed.find('\n');
        const std::string_view answer = typed.substr(0, end);
        typed.remove_prefix(end == std::string_view::npos ? typed.size() : end + 1);
        CheckAnswer(answer, typed, nullptr, choices);
        return 0;
    }
    const std::vector<drill::SheetQuestion> &keys = KeyQuestions();
    const drill::SheetQuestion &key = keys[pick % keys.size()];
    Require(drill::MarkAnswer(key.Answer, key.Answer) == AnswerMark::Right, "a key's own answer is right");
    CheckAnswer(key.Answer, typed, &key, choices);
    CheckAnswer(key.Answer, key.Answer, &key, choices);
    return 0;
}
