/*
 * Turns the typed form into checked settings, or into one message for each field that breaks a
 * rule. Text is trimmed and parsed first, with unreadable numbers mapped to a value no range
 * admits, and the range check then runs over the finished settings. That way one set of rules and
 * messages serves both typed forms and settings built elsewhere. Lengths are counted in UTF-8
 * characters, not bytes.
 */
#include "worksheet/SheetSettings.h"

#include "drill/DrillMaker.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace drill {
namespace {

// The message naming both limits: 0 and 10 give 「0から10までの整数を入れてください。」.
std::string WholeNumberBetween(std::int32_t low, std::int32_t high)
{
    return std::to_string(low) + "から" + std::to_string(high) + "までの整数を入れてください。";
}

// The text without the spaces (ASCII or ideographic), tabs and carriage
// returns around it.
std::string_view TrimBlanks(std::string_view text)
{
    // These are strings rather than single chars because the ideographic space takes three bytes
    // in UTF-8.
    constexpr std::string_view Blanks[] = {" ", "\t", "\r", "\u3000"};
    // Repeats until a pass removes nothing, since blanks may come in any order: with a tab and
    // then a space in front, the first pass takes the tab and the second the space.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view blank : Blanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// The typed number with surrounding spaces (ASCII or ideographic) dropped and
// full-width digits and minus signs read as ASCII ones; nullopt when it is not
// a whole number. Too many digits to be any allowed value reads as out of range.
std::optional<std::int64_t> ReadWholeNumber(std::string_view typed)
{
    constexpr std::string_view FullWidthMinus = "\uFF0D";
    constexpr std::string_view MinusSign = "\u2212";
    typed = TrimBlanks(typed);

    bool negative = false;
    // One sign at most is taken; a second one meets the digit loop and makes the text no number.
    for (std::string_view minus : {std::string_view{"-"}, FullWidthMinus, MinusSign}) {
        if (typed.starts_with(minus)) {
            negative = true;
            typed.remove_prefix(minus.size());
            break;
        }
    }
    // Nothing typed, or a sign alone, is not a number.
    if (typed.empty())
        return std::nullopt;

    // U+FF10 to U+FF19 are EF BC 90 to EF BC 99 in UTF-8.
    std::int64_t value = 0;
    int digits = 0;
    while (!typed.empty()) {
        int digit;
        if (typed.front() >= '0' && typed.front() <= '9') {
            digit = typed.front() - '0';
            typed.remove_prefix(1);
        } else if (typed.size() >= 3 && typed.starts_with("\xEF\xBC") &&
                   static_cast<unsigned char>(typed[2]) >= 0x90 &&
                   static_cast<unsigned char>(typed[2]) <= 0x99) {
            digit = static_cast<unsigned char>(typed[2]) - 0x90;
            typed.remove_prefix(3);
        } else {
            // A character between digits that is no digit rejects the whole text, so "1 2" is not
            // read as 12.
            return std::nullopt;
        }
        // Digits past the twelfth are counted but not added, which keeps value from overflowing
        // while the loop still checks that the rest are digits. Leading zeros count as digits too.
        if (++digits <= 12)
            value = value * 10 + digit;
    }
    if (digits > 12)
        value = 999'999'999'999;
    return negative ? -value : value;
}

// One name a line, in the order typed and with repeats kept. Trimming also removes the carriage
// return of a CR LF line ending.
std::vector<std::string> NamesOf(std::string_view typed)
{
    std::vector<std::string> names;
    while (!typed.empty()) {
        const std::size_t end = typed.find('\n');
        const std::string_view line = TrimBlanks(typed.substr(0, end));
        // The newline goes with its line; a last line without one uses up the rest, which ends the
        // loop.
        typed.remove_prefix(end == std::string_view::npos ? typed.size() : end + 1);
        if (!line.empty())
            names.emplace_back(line);
    }
    return names;
}

} // namespace

std::string NumberAsRead(const std::string &typed)
{
    // Must equal the value ReadWholeNumber gives for more than twelve digits, so that such a text
    // comes back as typed and not as a row of nines.
    constexpr std::int64_t TooLong = 999'999'999'999;
    const std::optional<std::int64_t> value = ReadWholeNumber(typed);
    if (!value || *value >= TooLong || *value <= -TooLong)
        return typed;
    // Leading zeros and the form of the digits disappear here: "００７" gives "7".
    return std::to_string(*value);
}

std::int32_t ThemeSize(std::size_t theme)
{
    return ModeTable.at(theme).Count;
}

// ReadSheetForm decides by this alone whether to hand out settings, so a message field added to
// the struct must be tested here as well, or its problem would go unnoticed.
bool SheetProblems::Any() const
{
    for (const std::string &count : Counts)
        if (!count.empty())
            return true;
    for (const std::string &count : FigureCounts)
        if (!count.empty())
            return true;
    return !Title.empty() || !Composition.empty() || !SheetNumber.empty() || !VersionCount.empty() ||
           !Names.empty();
}

std::int32_t CharacterCount(const std::string &text)
{
    std::int32_t count = 0;
    // UTF-8 continuation bytes have 10 as their top bits; counting the other bytes counts each
    // character once, so 「角」 with its three bytes adds 1.
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

std::string FirstCharacters(const std::string &text, std::int32_t most)
{
    std::int32_t characters = 0;
    // The count goes up only at a byte that begins a character, and the cut falls where character
    // most + 1 begins. With most 2, 「三角形」 is cut at byte 6, giving 「三角」. A text short enough comes
    // back whole.
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == most)
            return text.substr(0, at);
    return text;
}

std::int32_t VersionsOf(const SheetSettings &settings)
{
    return settings.Names.empty() ? settings.VersionCount : static_cast<std::int32_t>(settings.Names.size());
}

// Checks every field even after one has failed, so that all the problems can be shown together.
SheetProblems CheckSheetSettings(const SheetSettings &settings)
{
    using Limits = SheetLimits;
    SheetProblems problems;
    if (const std::int32_t length = CharacterCount(settings.Title); length > Limits::MaxTitleLength)
        problems.Title = std::to_string(Limits::MaxTitleLength) + "文字までにしてください（今は" +
                         std::to_string(length) + "文字）。";

    std::int32_t total = 0;
    for (std::size_t theme = 0; theme < ThemeCount; ++theme) {
        const std::int32_t count = settings.Counts[theme];
        if (count < 0 || count > ThemeSize(theme))
            problems.Counts[theme] = WholeNumberBetween(0, ThemeSize(theme));
        else
            total += count;
    }
    for (std::size_t theme = 0; theme < FigureThemeCount; ++theme) {
        const std::int32_t count = settings.FigureCounts[theme];
        if (count < 0 || count > Limits::MaxFigures)
            problems.FigureCounts[theme] = WholeNumberBetween(0, Limits::MaxFigures);
        else
            total += count;
    }
    const auto fine = [](const std::string &problem) { return problem.empty(); };
    const bool countsInRange = std::all_of(problems.Counts.begin(), problems.Counts.end(), fine) &&
                               std::all_of(problems.FigureCounts.begin(), problems.FigureCounts.end(), fine);
    // Asked only when every count is in range, because a count out of range is left out of total:
    // a single −1 among zeros would otherwise also be reported as no questions at all.
    if (countsInRange && total == 0)
        problems.Composition = "問題の数がすべて0です。どれかのテーマを1問以上にしてください。";

    if (settings.SheetNumber < Limits::MinSheetNumber || settings.SheetNumber > Limits::MaxSheetNumber)
        problems.SheetNumber = WholeNumberBetween(Limits::MinSheetNumber, Limits::MaxSheetNumber);

    // Names replace the version count, so only one of the two is checked.
    if (settings.Names.empty()) {
        if (settings.VersionCount < Limits::MinVersions || settings.VersionCount > Limits::MaxVersions)
            problems.VersionCount = WholeNumberBetween(Limits::MinVersions, Limits::MaxVersions);
    } else if (settings.Names.size() > static_cast<std::size_t>(Limits::MaxNames)) {
        problems.Names = "名前は" + std::to_string(Limits::MaxNames) + "人までにしてください（今は" +
                         std::to_string(settings.Names.size()) + "人）。";
    } else {
        for (const std::string &name : settings.Names) {
            if (CharacterCount(name) > Limits::MaxNameLength) {
                problems.Names = "名前は1人" + std::to_string(Limits::MaxNameLength) +
                                 "文字までにしてください（「" + FirstCharacters(name, Limits::MaxNameLength) +
                                 "…」）。";
                // The field holds one message, so the first name that is too long is the one
                // quoted, cut to the allowed length.
                break;
            }
        }
    }
    return problems;
}

// Gives either settings that passed every check or the messages alone, never settings with a
// problem in them.
std::variant<SheetSettings, SheetProblems> ReadSheetForm(const SheetForm &form)
{
    SheetSettings settings;
    // A field that is not a number reads as a value outside every range, so
    // the check below gives it the same "what is allowed" as one out of range.
    constexpr std::int32_t NotANumber = -1;
    const auto read = [&](const std::string &typed) {
        const std::optional<std::int64_t> value = ReadWholeNumber(typed);
        // The upper bound lets the value fit the cast to 32 bits; beyond it, a number is treated
        // like text that is none.
        if (!value || *value < 0 || *value > 1'000'000)
            return NotANumber;
        return static_cast<std::int32_t>(*value);
    };
    settings.Title = form.Title;
    for (std::size_t theme = 0; theme < ThemeCount; ++theme)
        settings.Counts[theme] = read(form.Counts[theme]);
    // A figure count of blanks alone is 0, whereas a theme count left blank becomes −1 and gets a
    // message.
    for (std::size_t theme = 0; theme < FigureThemeCount; ++theme)
        settings.FigureCounts[theme] =
            TrimBlanks(form.FigureCounts[theme]).empty() ? 0 : read(form.FigureCounts[theme]);
    settings.Order = form.Order;
    settings.SheetNumber = read(form.SheetNumber);
    // Has to come before the version count, whose reading depends on whether there are names.
    settings.Names = NamesOf(form.Names);
    // With names the version count is not used, and not checked.
    settings.VersionCount = settings.Names.empty() ? read(form.VersionCount) : 1;

    SheetProblems problems = CheckSheetSettings(settings);
    if (problems.Any())
        return problems;
    return settings;
}

} // namespace drill
