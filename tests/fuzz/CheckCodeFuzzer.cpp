// The 答え合わせコード a pupil types from paper, fuzzed: the code of any
// sheet reads back to it however it is typed (case, full-width forms, blanks
// and hyphens of any kind), one character mistyped or two neighbours swapped
// never read, and any typed text reads to a sheet within every rule or to
// nothing.
//
// Input: a sheet and its version (FuzzInput.h), one byte a character of its
// code for how it is typed, two bytes for a mistyped character, one for a
// swap; then any text, typed as a code.
#include "FuzzInput.h"
#include "WithoutHyphens.h"

#include "codes/CheckCode.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using fuzz::Require;

bool SameSheet(const drill::CheckSheet &read, const drill::SheetSettings &settings, std::int32_t version)
{
    return read.Settings.Counts == settings.Counts && read.Settings.FigureCounts == settings.FigureCounts &&
           read.Settings.Order == settings.Order && read.Settings.SheetNumber == settings.SheetNumber &&
           read.Settings.VersionCount == drill::VersionsOf(settings) && read.Version == version &&
           read.Settings.Title.empty() && read.Settings.Names.empty();
}

// A character of the code in the form of U+FF01 to U+FF5E, as an input
// method gives it.
std::string FullWidth(char character)
{
    const unsigned point = 0xFF01u + static_cast<unsigned>(character - '!');
    return {static_cast<char>(0xE0 | (point >> 12)), static_cast<char>(0x80 | ((point >> 6) & 0x3F)),
            static_cast<char>(0x80 | (point & 0x3F))};
}

// What a pupil may type between the characters: blanks, and the dashes and
// long marks that stand for a hyphen.
constexpr std::array<std::string_view, 16> Separators{
    " ",      "\u3000", "\t",     "\n",     "-",      "\u2010", "\u2011", "\u2012",
    "\u2013", "\u2014", "\u2015", "\u2212", "\u30FC", "\uFF0D", "\uFF70", "\r\n",
};

// The code as typed: each character (its hyphens too) by one byte, low
// bits for its form, high bits for what goes before it.
std::string Typed(const std::string &code, fuzz::FuzzInput &input)
{
    std::string typed;
    for (const char character : code) {
        const std::uint8_t choice = input.Byte();
        if ((choice & 0x80) != 0)
            typed += Separators[(choice >> 3) % Separators.size()];
        if (character == '-') {
            if ((choice & 0x04) == 0)
                typed += Separators[choice % Separators.size()];
            continue;
        }
        const bool lower = (choice & 1) != 0 && character >= 'A' && character <= 'Z';
        const char shown = lower ? static_cast<char>(character - 'A' + 'a') : character;
        typed += (choice & 2) != 0 ? FullWidth(shown) : std::string(1, shown);
    }
    return typed;
}

void CheckCodeOfSheet(fuzz::FuzzInput &input)
{
    const fuzz::FuzzSheet sheet = fuzz::SheetFrom(input);
    const std::string code = drill::CheckCodeOf(sheet.Settings, sheet.Version);
    if (drill::CheckSheetSettings(sheet.Settings).Any()) {
        Require(code.empty(), "settings that break a rule have no code");
        return;
    }
    const bool later =
        std::any_of(sheet.Settings.FigureCounts.begin() + drill::ShortCodeFigureThemes,
                    sheet.Settings.FigureCounts.end(), [](std::int32_t count) { return count != 0; });
    Require(code.size() == (later ? 23u : 17u),
            "a code is fourteen characters in groups of four, nineteen with figures of a later theme");
    const std::optional<drill::CheckSheet> read = drill::ReadCheckCode(code);
    Require(read && SameSheet(*read, sheet.Settings, sheet.Version), "a code reads back to its sheet");
    const std::optional<drill::CheckSheet> typed = drill::ReadCheckCode(Typed(code, input));
    Require(typed && SameSheet(*typed, sheet.Settings, sheet.Version), "a code reads the same however typed");

    const std::string bare = WithoutHyphens(code);
    std::string mistyped = bare;
    const std::size_t at = input.Byte() % bare.size();
    const std::size_t was = drill::CheckCodeAlphabet.find(bare[at]);
    const std::size_t other =
        (was + 1 + input.Byte() % (drill::CheckCodeAlphabet.size() - 1)) % drill::CheckCodeAlphabet.size();
    mistyped[at] = drill::CheckCodeAlphabet[other];
    Require(!drill::ReadCheckCode(mistyped), "a mistyped character is caught");

    std::string swapped = bare;
    const std::size_t first = input.Byte() % (bare.size() - 1);
    std::swap(swapped[first], swapped[first + 1]);
    Require(swapped == bare || !drill::ReadCheckCode(swapped), "two neighbours swapped are caught");
}

void CheckAnyText(std::string_view text)
{
    const std::optional<drill::CheckSheet> read = drill::ReadCheckCode(text);
    if (!read)
        return;
    Require(!drill::CheckSheetSettings(read->Settings).Any(), "what reads is a sheet within every rule");
    Require(read->Version >= 0 && read->Version < drill::VersionsOf(read->Settings),
            "what reads is a version the sheet makes");
    const std::optional<drill::CheckSheet> again =
        drill::ReadCheckCode(drill::CheckCodeOf(read->Settings, read->Version));
    Require(again && SameSheet(*again, read->Settings, read->Version),
            "what reads is written and read the same");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    CheckCodeOfSheet(input);
    CheckAnyText(input.Rest());
    return 0;
}
