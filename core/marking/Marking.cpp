#include "marking/Marking.h"

#include "marking/CodePoints.h"
#include "working/Working.h"
#include "worksheet/WorksheetTexts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace drill {
namespace {

bool IsBlank(char32_t point)
{
    return point == U' ' || point == U'\t' || point == U'\n' || point == U'\r' || point == U'\u3000';
}

bool IsDigit(char32_t point)
{
    return point >= U'0' && point <= U'9';
}

// What was typed with the blanks dropped and the full-width digits, ｘ and ＝
// read as their ASCII forms.
std::u32string Normalised(const std::u32string &typed)
{
    std::u32string normalised;
    normalised.reserve(typed.size());
    for (const char32_t point : typed) {
        if (IsBlank(point))
            continue;
        if (point >= U'\uFF10' && point <= U'\uFF19')
            normalised += static_cast<char32_t>(U'0' + (point - U'\uFF10'));
        else if (point == U'\uFF58')
            normalised += U'x';
        else if (point == U'\uFF1D')
            normalised += U'=';
        else
            normalised += point;
    }
    return normalised;
}

std::u32string Widened(std::string_view ascii)
{
    return std::u32string(ascii.begin(), ascii.end());
}

// The run of ASCII digits at the start of the text, moved off it.
std::u32string_view TakeDigits(std::u32string_view &text)
{
    std::size_t end = 0;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    const std::u32string_view digits = text.substr(0, end);
    text.remove_prefix(end);
    return digits;
}

// An angle answer: its digits, and whether it answers a figure.
struct AngleKey {
    std::u32string Digits;
    bool Figure = false;
};

// A polygon answer: its sides, and whether it names a regular one.
struct PolygonKey {
    std::int32_t Sides = 0;
    bool Regular = false;
};

constexpr char32_t DegreeSign = U'\u00B0';
constexpr char32_t DegreeWord = U'度';
constexpr char32_t RegularMark = U'正';
constexpr std::u32string_view PolygonWord = U"角形";
// The sides of the polygons whose names PolygonName writes.
constexpr std::int32_t FewestSides = 3;
constexpr std::int32_t MostSides = 99;

std::optional<AngleKey> ReadAngleKey(std::string_view answer)
{
    AngleKey key;
    if (answer.starts_with(sheet::FigureAnswerLead)) {
        key.Figure = true;
        answer.remove_prefix(sheet::FigureAnswerLead.size());
    }
    const std::optional<std::u32string> points = CodePoints(answer);
    if (!points || points->size() < 2 || points->back() != DegreeSign)
        return std::nullopt;
    std::u32string_view rest(*points);
    rest.remove_suffix(1);
    const std::u32string_view digits = TakeDigits(rest);
    if (digits.empty() || !rest.empty())
        return std::nullopt;
    key.Digits = digits;
    return key;
}

std::optional<PolygonKey> ReadPolygonKey(std::string_view answer)
{
    PolygonKey key;
    constexpr std::string_view Regular = "正";
    if (answer.starts_with(Regular)) {
        key.Regular = true;
        answer.remove_prefix(Regular.size());
    }
    for (std::int32_t sides = FewestSides; sides <= MostSides; ++sides) {
        if (PolygonName(sides) == answer) {
            key.Sides = sides;
            return key;
        }
    }
    return std::nullopt;
}

// 「540」「540°」「540度」, and for a figure the same after 「∠x=」 or 「x=」.
bool AngleRight(const AngleKey &key, std::u32string_view typed)
{
    if (key.Figure) {
        std::u32string_view lead = typed;
        if (lead.starts_with(U'∠'))
            lead.remove_prefix(1);
        if (lead.starts_with(U"x="))
            typed = lead.substr(2);
    }
    if (TakeDigits(typed) != key.Digits)
        return false;
    return typed.empty() || typed == std::u32string_view(&DegreeSign, 1) ||
           typed == std::u32string_view(&DegreeWord, 1);
}

// 「14」, or 「14角形」「十四角形」 with 「正」 before them where the polygon is regular.
bool PolygonRight(const PolygonKey &key, std::u32string_view typed)
{
    const std::u32string digits = Widened(std::to_string(key.Sides));
    const bool regular = typed.starts_with(RegularMark);
    if (regular)
        typed.remove_prefix(1);
    if (!typed.ends_with(PolygonWord))
        return !regular && typed == digits;
    typed.remove_suffix(PolygonWord.size());
    if (regular && !key.Regular)
        return false;
    if (typed == digits)
        return true;
    const std::optional<std::u32string> name = CodePoints(PolygonName(key.Sides));
    return name && typed == std::u32string_view(*name).substr(0, name->size() - PolygonWord.size());
}

} // namespace

AnswerMark MarkAnswer(std::string_view answer, std::string_view typed)
{
    const std::optional<std::u32string> points = CodePoints(typed);
    if (!points)
        return AnswerMark::Wrong;
    const std::u32string normalised = Normalised(*points);
    if (normalised.empty())
        return AnswerMark::Unanswered;

    bool right = false;
    if (const std::optional<AngleKey> angle = ReadAngleKey(answer))
        right = AngleRight(*angle, normalised);
    else if (const std::optional<PolygonKey> polygon = ReadPolygonKey(answer))
        right = PolygonRight(*polygon, normalised);
    return right ? AnswerMark::Right : AnswerMark::Wrong;
}

} // namespace drill
