#include "codes/CheckCode.h"

#include "drill/DrillMaker.h"
#include "marking/CodePoints.h"

#include <array>
#include <limits>

namespace drill {
namespace {

constexpr std::uint64_t Base = CheckCodeAlphabet.size();
constexpr std::size_t ValueDigits = 13;
constexpr std::size_t CodeLength = ValueDigits + 1; // and the check character
constexpr std::size_t GroupLength = 4;

// The (versions, version) pairs, version < versions: versions v starts at v(v−1)/2.
constexpr std::uint64_t VersionPairs =
    static_cast<std::uint64_t>(SheetLimits::MaxVersions) * (SheetLimits::MaxVersions + 1) / 2;
constexpr std::uint64_t SheetNumbers = SheetLimits::MaxSheetNumber - SheetLimits::MinSheetNumber + 1;

// The fields, least significant first: the bank themes' counts, the figure
// themes' counts, the order, the version pair and the sheet number.
constexpr std::size_t FieldCount = ThemeCount + FigureThemeCount + 3;
using Fields = std::array<std::uint64_t, FieldCount>;

constexpr Fields Radices()
{
    Fields radices{};
    std::size_t field = 0;
    for (std::size_t theme = 0; theme < ThemeCount; ++theme)
        radices[field++] = static_cast<std::uint64_t>(ModeTable[theme].Count) + 1;
    for (std::size_t theme = 0; theme < FigureThemeCount; ++theme)
        radices[field++] = SheetLimits::MaxFigures + 1;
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

// The check digit that makes Σ weight × digit ≡ 0 (mod 31), weights 1 to 14
// by position. 31 is prime and the weights distinct and below it, so a
// changed digit or two neighbours swapped always break the sum.
std::uint64_t WeightedSum(const std::array<std::uint64_t, CodeLength> &digits, std::size_t count)
{
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at < count; ++at)
        sum += (at + 1) * digits[at];
    return sum % Base;
}

std::uint64_t CheckDigit(const std::array<std::uint64_t, CodeLength> &digits)
{
    const std::uint64_t sum = WeightedSum(digits, ValueDigits);
    std::uint64_t check = 0;
    while ((sum + CodeLength * check) % Base != 0)
        ++check;
    return check;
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

// The typed code's digits, check digit last; nothing for a character outside
// the alphabet or a code of the wrong length.
std::optional<std::array<std::uint64_t, CodeLength>> CodeDigits(std::string_view typed)
{
    const std::optional<std::u32string> points = CodePoints(typed);
    if (!points)
        return std::nullopt;
    std::array<std::uint64_t, CodeLength> digits{};
    std::size_t count = 0;
    for (const char32_t point : *points) {
        const char32_t character = CodeCharacter(point);
        if (character == 0)
            continue;
        if (character >= 0x80 || count == CodeLength)
            return std::nullopt;
        const std::size_t digit = CheckCodeAlphabet.find(static_cast<char>(character));
        if (digit == std::string_view::npos)
            return std::nullopt;
        digits[count++] = digit;
    }
    if (count != CodeLength)
        return std::nullopt;
    return digits;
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
    for (const std::int32_t count : settings.FigureCounts)
        fields[field++] = static_cast<std::uint64_t>(count);
    fields[field++] = settings.Order == SheetOrder::Mixed ? 1 : 0;
    const auto versionsMade = static_cast<std::uint64_t>(versions);
    fields[field++] = versionsMade * (versionsMade - 1) / 2 + static_cast<std::uint64_t>(version);
    fields[field++] = static_cast<std::uint64_t>(settings.SheetNumber - SheetLimits::MinSheetNumber);

    // Horner's rule from the most significant field down.
    constexpr Fields radices = Radices();
    std::uint64_t value = 0;
    for (std::size_t at = FieldCount; at-- > 0;)
        value = value * radices[at] + fields[at];

    std::array<std::uint64_t, CodeLength> digits{};
    for (std::size_t at = ValueDigits; at-- > 0;) {
        digits[at] = value % Base;
        value /= Base;
    }
    digits[ValueDigits] = CheckDigit(digits);

    std::string code;
    for (std::size_t at = 0; at < CodeLength; ++at) {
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
    const std::optional<std::array<std::uint64_t, CodeLength>> digits = CodeDigits(typed);
    if (!digits || WeightedSum(*digits, CodeLength) != 0)
        return std::nullopt;

    // Thirteen base-31 digits can exceed a std::uint64_t; such a value names no sheet.
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (std::size_t at = 0; at < ValueDigits; ++at) {
        if (value > (Most - (*digits)[at]) / Base)
            return std::nullopt;
        value = value * Base + (*digits)[at];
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
    for (std::int32_t &count : sheet.Settings.FigureCounts)
        count = static_cast<std::int32_t>(fields[field++]);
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
