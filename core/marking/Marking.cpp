#include "marking/Marking.h"

#include "marking/CodePoints.h"
#include "working/QuestionNumbers.h"
#include "worksheet/WorksheetTexts.h"

#include <algorithm>
#include <array>
#include <string>

namespace drill {
namespace {

// Every blank a keyboard, a phone or a chat puts in, and every line break:
// the result a pupil copies makes each break a space and trims its blanks,
// and a chat may change one blank for another, so that an answer must mark
// the same whichever of them it holds.
constexpr std::array<char32_t, 13> Blanks{U' ',      U'\t',     U'\n',     U'\r',     U'\v',
                                          U'\f',     U'\u0085', U'\u00A0', U'\u2028', U'\u2029',
                                          U'\u200B', U'\u3000', U'\uFEFF'};

bool IsBlank(char32_t point)
{
    return std::find(Blanks.begin(), Blanks.end(), point) != Blanks.end();
}

bool IsDigit(char32_t point)
{
    return point >= U'0' && point <= U'9';
}

constexpr char32_t DegreeSign = U'\u00B0';
constexpr char32_t DegreeWord = U'度';
// What other keyboards give for a degree sign: the kana sound mark a Japanese
// keyboard offers beside 「°」, the ordinal indicator and the ring above.
constexpr std::array<char32_t, 3> DegreeLookalikes{U'\u309C', U'\u00BA', U'\u02DA'};
constexpr char32_t GroupMark = U',';
constexpr char32_t RegularMark = U'正';
constexpr std::u32string_view PolygonWord = U"角形";
// The sides of the polygons whose names PolygonName writes.
constexpr std::int32_t FewestSides = 3;
constexpr std::int32_t MostSides = 99;
// More digits than any answer has, and few enough that the value fits.
constexpr std::size_t MostDigits = 9;

// What was typed with the blanks dropped, the full-width digits, ｘ, ＝ and
// ， read as their ASCII forms and another keyboard's degree sign as 「°」.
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
        else if (point == U'\uFF0C')
            normalised += GroupMark;
        else if (std::find(DegreeLookalikes.begin(), DegreeLookalikes.end(), point) != DegreeLookalikes.end())
            normalised += DegreeSign;
        else
            normalised += point;
    }
    return normalised;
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

// The whole number at the start of the text, moved off it, written as on
// paper: its digits with no 0 before them, or grouped in threes by commas
// after a first group of one to three digits (「3,060」). Nothing for any
// other digits and commas (「0540」「30,60」「3060,」「3,,060」), or more
// digits than an answer has; the text is left as it was then.
std::optional<std::int32_t> TakeNumber(std::u32string_view &text)
{
    std::u32string_view rest = text;
    std::u32string_view group = TakeDigits(rest);
    if (group.empty() || (group.front() == U'0' && (group.size() > 1 || rest.starts_with(GroupMark))))
        return std::nullopt;
    if (rest.starts_with(GroupMark) && group.size() > 3)
        return std::nullopt;
    std::int32_t value = 0;
    std::size_t digits = 0;
    for (;;) {
        digits += group.size();
        if (digits > MostDigits)
            return std::nullopt;
        for (const char32_t digit : group)
            value = value * 10 + static_cast<std::int32_t>(digit - U'0');
        if (!rest.starts_with(GroupMark))
            break;
        rest.remove_prefix(1);
        group = TakeDigits(rest);
        if (group.size() != 3)
            return std::nullopt;
    }
    text = rest;
    return value;
}

// The key: an angle's (its degrees, and whether it answers a figure) or a
// polygon's (its sides, and whether it names a regular one).
struct Key {
    bool Angle = false;
    bool Figure = false;
    bool Regular = false;
    std::int32_t Value = 0;
};

// 「540°」, 「∠x = 111°」.
std::optional<Key> ReadAngleKey(std::string_view answer)
{
    Key key{.Angle = true};
    if (answer.starts_with(sheet::FigureAnswerLead)) {
        key.Figure = true;
        answer.remove_prefix(sheet::FigureAnswerLead.size());
    }
    const std::optional<std::u32string> points = CodePoints(answer);
    if (!points || points->size() < 2 || points->back() != DegreeSign)
        return std::nullopt;
    std::u32string_view rest(*points);
    rest.remove_suffix(1);
    const std::optional<std::int32_t> degrees = TakeNumber(rest);
    if (!degrees || !rest.empty())
        return std::nullopt;
    key.Value = *degrees;
    return key;
}

// 「十四角形」, 「正十四角形」.
std::optional<Key> ReadPolygonKey(std::string_view answer)
{
    Key key;
    constexpr std::string_view Regular = "正";
    if (answer.starts_with(Regular)) {
        key.Regular = true;
        answer.remove_prefix(Regular.size());
    }
    // Read as the bank writes it, and written again, so that only a name
    // exactly the bank's is a key: a class's tally reads thousands.
    const std::optional<std::int32_t> sides = PolygonNamed(answer);
    if (!sides || *sides < FewestSides || *sides > MostSides || PolygonName(*sides) != answer)
        return std::nullopt;
    key.Value = *sides;
    return key;
}

std::optional<Key> ReadKey(std::string_view answer)
{
    if (std::optional<Key> angle = ReadAngleKey(answer))
        return angle;
    return ReadPolygonKey(answer);
}

// 「540」「540°」「540度」「1,620°」, and for a figure the same after 「∠x=」 or 「x=」.
std::optional<std::int32_t> TypedDegrees(const Key &key, std::u32string_view typed)
{
    if (key.Figure) {
        std::u32string_view lead = typed;
        if (lead.starts_with(U'∠'))
            lead.remove_prefix(1);
        if (lead.starts_with(U"x="))
            typed = lead.substr(2);
    }
    const std::optional<std::int32_t> degrees = TakeNumber(typed);
    if (!degrees)
        return std::nullopt;
    if (typed.empty() || typed == std::u32string_view(&DegreeSign, 1) ||
        typed == std::u32string_view(&DegreeWord, 1))
        return degrees;
    return std::nullopt;
}

// The polygons' names without 「角形」, as code points: 「十四」 at 14.
const std::array<std::u32string, MostSides + 1> &NumeralNames()
{
    static const std::array<std::u32string, MostSides + 1> names = [] {
        std::array<std::u32string, MostSides + 1> made;
        for (std::int32_t sides = FewestSides; sides <= MostSides; ++sides) {
            std::u32string name = CodePoints(PolygonName(sides)).value_or(std::u32string{});
            name.resize(name.size() - PolygonWord.size());
            made[static_cast<std::size_t>(sides)] = std::move(name);
        }
        return made;
    }();
    return names;
}

// 「14」, or 「14角形」「十四角形」 with 「正」 before them where the polygon is regular.
std::optional<std::int32_t> TypedSides(const Key &key, std::u32string_view typed)
{
    const bool regular = typed.starts_with(RegularMark);
    if (regular)
        typed.remove_prefix(1);
    const bool named = typed.ends_with(PolygonWord);
    if (named)
        typed.remove_suffix(PolygonWord.size());
    if ((regular && !named) || (regular && !key.Regular))
        return std::nullopt;
    if (const std::optional<std::int32_t> sides = TakeNumber(typed))
        return typed.empty() ? sides : std::nullopt;
    if (!named)
        return std::nullopt;
    const auto &names = NumeralNames();
    for (std::int32_t sides = FewestSides; sides <= MostSides; ++sides)
        if (typed == names[static_cast<std::size_t>(sides)])
            return sides;
    return std::nullopt;
}

std::optional<std::int32_t> ValueOf(const Key &key, const std::u32string &normalised)
{
    return key.Angle ? TypedDegrees(key, normalised) : TypedSides(key, normalised);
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
    const std::optional<Key> key = ReadKey(answer);
    if (!key)
        return AnswerMark::Wrong;
    const std::optional<std::int32_t> value = ValueOf(*key, normalised);
    return value == key->Value ? AnswerMark::Right : AnswerMark::Wrong;
}

std::optional<std::int32_t> TypedValue(std::string_view answer, std::string_view typed)
{
    const std::optional<std::u32string> points = CodePoints(typed);
    const std::optional<Key> key = ReadKey(answer);
    if (!points || !key)
        return std::nullopt;
    return ValueOf(*key, Normalised(*points));
}

} // namespace drill
