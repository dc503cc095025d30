#include "codes/CheckCode.h"

#include "drill/DrillMaker.h"
#include "marking/CodePoints.h"

#include <array>
#include <limits>

namespace drill {
namespace {

constexpr std::uint64_t Base = CheckCodeAlphabet.size();
constexpr std::size_t ValueDigits = 13;
constexpr std::size_t GroupLength = 4;

// A sheet of any later figure theme writes those themes' counts in digits of
// their own after the value: one base-11 digit a theme, the first later
// theme least significant, with room for more themes than there are, so that
// themes added later still fit in the same codes.
constexpr std::size_t LaterDigits = 5;
constexpr std::size_t LaterThemeRoom = 6;
constexpr std::size_t LaterThemes = FigureThemeCount - ShortCodeFigureThemes;
static_assert(FigureThemeCount >= ShortCodeFigureThemes && LaterThemes <= LaterThemeRoom);

// Both with the check character last.
constexpr std::size_t ShortLength = ValueDigits + 1;
constexpr std::size_t LongLength = ValueDigits + LaterDigits + 1;
using Digits = std::array<std::uint64_t, LongLength>;

constexpr std::uint64_t FigureRadix = SheetLimits::MaxFigures + 1;

constexpr std::uint64_t Power(std::uint64_t base, std::size_t exponent)
{
    std::uint64_t power = 1;
    for (std::size_t at = 0; at < exponent; ++at)
        power *= base;
    return power;
}
static_assert(Power(FigureRadix, LaterThemeRoom) <= Power(Base, LaterDigits));
// The later values there are themes for; 0, no later theme at all, is a short code.
constexpr std::uint64_t LaterValues = Power(FigureRadix, LaterThemes);

// The (versions, version) pairs, version < versions: versions v starts at v(v−1)/2.
constexpr std::uint64_t VersionPairs =
    static_cast<std::uint64_t>(SheetLimits::MaxVersions) * (SheetLimits::MaxVersions + 1) / 2;
constexpr std::uint64_t SheetNumbers = SheetLimits::MaxSheetNumber - SheetLimits::MinSheetNumber + 1;

// The value's fields, least significant first: the bank themes' counts, the
// first figure themes' counts, the order, the version pair and the sheet number.
constexpr std::size_t FieldCount = ThemeCount + ShortCodeFigureThemes + 3;
using Fields = std::array<std::uint64_t, FieldCount>;

constexpr Fields Radices()
{
    Fields radices{};
    std::size_t field = 0;
    for (std::size_t theme = 0; theme < ThemeCount; ++theme)
        radices[field++] = static_cast<std::uint64_t>(ModeTable[theme].Count) + 1;
    for (std::size_t theme = 0; theme < ShortCodeFigureThemes; ++theme)
        radices[field++] = FigureRadix;
    radices[field++] = 2;
    radices[field++] = VersionPairs;
    radices[field++] = SheetNumbers;
    return radices;
}

// Whether every packed value fits in a std::uint64_t and in the code's digits.
constexpr bool PackingFits()
{
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t values = 1;
    for (const std::uint64_t radix : Radices()) {
        if (values > Most / radix)
            return false;
        values *= radix;
    }
    std::uint64_t digitValues = 1;
    for (std::size_t digit = 0; digit < ValueDigits; ++digit) {
        if (digitValues > Most / Base)
            return true; // more than a std::uint64_t holds, so more than the fields need
        digitValues *= Base;
    }
    return values <= digitValues;
}
static_assert(PackingFits());

// The check digit makes Σ weight × digit ≡ 0 (mod 31), weights 1 to 14 by
// position in a short code, 1 to 19 in a long one. 31 is prime and the
// weights distinct and below it, so a changed digit or two neighbours
// swapped always break the sum.
static_assert(LongLength < Base);

std::uint64_t WeightedSum(const Digits &digits, std::size_t count)
{
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at < count; ++at)
        sum += (at + 1) * digits[at];
    return sum % Base;
}

// Writes the check digit after the first `length` − 1 digits.
void PutCheckDigit(Digits &digits, std::size_t length)
{
    const std::uint64_t sum = WeightedSum(digits, length - 1);
    std::uint64_t check = 0;
    while ((sum + length * check) % Base != 0)
        ++check;
    digits[length - 1] = check;
}

// Writes a value in `count` digits from `from`, most significant first.
void PutValue(Digits &digits, std::size_t from, std::size_t count, std::uint64_t value)
{
    for (std::size_t at = from + count; at-- > from;) {
        digits[at] = value % Base;
        value /= Base;
    }
}

// A typed character as a code character: full-width forms read as ASCII,
// lower case as upper; 0 for a blank or a hyphen, which are skipped.
char32_t CodeCharacter(char32_t point)
{
    switch (point) {
    case U' ':
    case U'\t':
    case U'\r':
    case U'\n':
    case U'\u3000':
    case U'-':
    case U'\u2010': // hyphen
    case U'\u2011': // non-breaking hyphen
    case U'\u2012': // figure dash
    case U'\u2013': // en dash
    case U'\u2014': // em dash
    case U'\u2015': // horizontal bar
    case U'\u2212': // minus sign
    case U'\u30FC': // prolonged sound mark ー
    case U'\uFF0D': // full-width hyphen-minus
    case U'\uFF70': // half-width prolonged sound mark
        return 0;
    default:
        break;
    }
    if (point >= U'\uFF01' && point <= U'\uFF5E')
        point = point - U'\uFF01' + U'!';
    if (point >= U'a' && point <= U'z')
        point = point - U'a' + U'A';
    return point;
}

// The typed code's digits, check digit last, and how many there are;
// nothing for a character outside the alphabet or a code of neither length.
struct TypedDigits {
    Digits Read{};
    std::size_t Count = 0;
};

std::optional<TypedDigits> CodeDigits(std::string_view typed)
{
    const std::optional<std::u32string> points = CodePoints(typed);
    if (!points)
        return std::nullopt;
    TypedDigits code;
    for (const char32_t point : *points) {
        const char32_t character = CodeCharacter(point);
        if (character == 0)
            continue;
        if (character >= 0x80 || code.Count == LongLength)
            return std::nullopt;
        const std::size_t digit = CheckCodeAlphabet.find(static_cast<char>(character));
        if (digit == std::string_view::npos)
            return std::nullopt;
        code.Read[code.Count++] = digit;
    }
    if (code.Count != ShortLength && code.Count != LongLength)
        return std::nullopt;
    return code;
}

} // namespace

std::string CheckCodeOf(const SheetSettings &settings, std::int32_t version)
{
    const std::int32_t versions = VersionsOf(settings);
    if (CheckSheetSettings(settings).Any() || version < 0 || version >= versions)
        return {};

    Fields fields{};
    std::size_t field = 0;
    for (const std::int32_t count : settings.Counts)
        fields[field++] = static_cast<std::uint64_t>(count);
    for (std::size_t theme = 0; theme < ShortCodeFigureThemes; ++theme)
        fields[field++] = static_cast<std::uint64_t>(settings.FigureCounts[theme]);
    fields[field++] = settings.Order == SheetOrder::Mixed ? 1 : 0;
    const auto versionsMade = static_cast<std::uint64_t>(versions);
    fields[field++] = versionsMade * (versionsMade - 1) / 2 + static_cast<std::uint64_t>(version);
    fields[field++] = static_cast<std::uint64_t>(settings.SheetNumber - SheetLimits::MinSheetNumber);

    // Horner's rule from the most significant field down.
    constexpr Fields radices = Radices();
    std::uint64_t value = 0;
    for (std::size_t at = FieldCount; at-- > 0;)
        value = value * radices[at] + fields[at];
    std::uint64_t later = 0;
    for (std::size_t theme = FigureThemeCount; theme-- > ShortCodeFigureThemes;)
        later = later * FigureRadix + static_cast<std::uint64_t>(settings.FigureCounts[theme]);

    // A sheet of the first figure themes alone has the code it had before there were more.
    Digits digits{};
    PutValue(digits, 0, ValueDigits, value);
    if (later != 0)
        PutValue(digits, ValueDigits, LaterDigits, later);
    const std::size_t length = later != 0 ? LongLength : ShortLength;
    PutCheckDigit(digits, length);

    std::string code;
    for (std::size_t at = 0; at < length; ++at) {
        if (at > 0 && at % GroupLength == 0)
            code += '-';
        code += CheckCodeAlphabet[static_cast<std::size_t>(digits[at])];
    }
    return code;
}

std::vector<std::string> CheckCodesOf(const SheetSettings &settings)
{
    std::vector<std::string> codes;
    if (CheckSheetSettings(settings).Any())
        return codes;
    const std::int32_t versions = VersionsOf(settings);
    codes.reserve(static_cast<std::size_t>(versions));
    for (std::int32_t version = 0; version < versions; ++version)
        codes.push_back(CheckCodeOf(settings, version));
    return codes;
}

std::optional<CheckSheet> ReadCheckCode(std::string_view typed)
{
    const std::optional<TypedDigits> code = CodeDigits(typed);
    if (!code || WeightedSum(code->Read, code->Count) != 0)
        return std::nullopt;
    const Digits &digits = code->Read;

    // Thirteen base-31 digits can exceed a std::uint64_t; such a value names no sheet.
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (std::size_t at = 0; at < ValueDigits; ++at) {
        if (value > (Most - digits[at]) / Base)
            return std::nullopt;
        value = value * Base + digits[at];
    }
    // A long code's later value is never 0, which a short code writes, and
    // names no theme past the last there is.
    std::uint64_t later = 0;
    if (code->Count == LongLength) {
        for (std::size_t at = ValueDigits; at < ValueDigits + LaterDigits; ++at)
            later = later * Base + digits[at];
        if (later == 0 || later >= LaterValues)
            return std::nullopt;
    }

    Fields fields{};
    constexpr Fields radices = Radices();
    for (std::size_t at = 0; at < FieldCount; ++at) {
        fields[at] = value % radices[at];
        value /= radices[at];
    }
    if (value != 0)
        return std::nullopt;

    CheckSheet sheet{};
    std::size_t field = 0;
    for (std::int32_t &count : sheet.Settings.Counts)
        count = static_cast<std::int32_t>(fields[field++]);
    for (std::size_t theme = 0; theme < ShortCodeFigureThemes; ++theme)
        sheet.Settings.FigureCounts[theme] = static_cast<std::int32_t>(fields[field++]);
    for (std::size_t theme = ShortCodeFigureThemes; theme < FigureThemeCount; ++theme) {
        sheet.Settings.FigureCounts[theme] = static_cast<std::int32_t>(later % FigureRadix);
        later /= FigureRadix;
    }
    sheet.Settings.Order = fields[field++] == 1 ? SheetOrder::Mixed : SheetOrder::ByTheme;
    const std::uint64_t pair = fields[field++];
    std::uint64_t versions = 1;
    while (versions * (versions + 1) / 2 <= pair)
        ++versions;
    sheet.Settings.VersionCount = static_cast<std::int32_t>(versions);
    sheet.Version = static_cast<std::int32_t>(pair - versions * (versions - 1) / 2);
    sheet.Settings.SheetNumber = static_cast<std::int32_t>(fields[field++]) + SheetLimits::MinSheetNumber;

    if (CheckSheetSettings(sheet.Settings).Any())
        return std::nullopt;
    return sheet;
}

} // namespace drill
