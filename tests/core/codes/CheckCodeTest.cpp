// The code a pupil types to open one version of a sheet: every setting it
// holds comes back as it went in, across every field's extremes and a sweep
// of mixed settings, in a short code and in the long one of a sheet of later
// figure themes; the codes printed before still open their versions; every
// single mistyped character and every swap of two neighbours is refused; the
// ways a pupil may type it read the same; and a code that is well formed but
// names no sheet is refused.
#include "codes/CheckCode.h"
#include "WithoutHyphens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using drill::CheckCodeAlphabet;
using drill::CheckCodeOf;
using drill::ReadCheckCode;
using drill::SheetLimits;
using drill::SheetOrder;
using drill::SheetSettings;
using drill::ShortCodeFigureThemes;

// Settings together with one version of them, counted from 0, which is what a code stands for.
struct Case {
    SheetSettings Settings;
    std::int32_t Version;
};

// Title and names keep their empty defaults, as a code does not carry them back.
SheetSettings SettingsOf(std::array<std::int32_t, drill::ThemeCount> counts,
                         std::array<std::int32_t, drill::FigureThemeCount> figures, SheetOrder order,
                         std::int32_t sheetNumber, std::int32_t versions)
{
    SheetSettings settings;
    settings.Counts = counts;
    settings.FigureCounts = figures;
    settings.Order = order;
    settings.SheetNumber = sheetNumber;
    settings.VersionCount = versions;
    return settings;
}

// Each theme's count at its largest allowed value, its number of entries in the bank.
std::array<std::int32_t, drill::ThemeCount> FullCounts()
{
    std::array<std::int32_t, drill::ThemeCount> counts{};
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme)
        counts[theme] = drill::ThemeSize(theme);
    return counts;
}

constexpr std::int32_t MostFigures = SheetLimits::MaxFigures;
constexpr std::int32_t MostVersions = SheetLimits::MaxVersions;
constexpr std::int32_t LastSheet = SheetLimits::MaxSheetNumber;
constexpr std::size_t LaterThemes = drill::FigureThemeCount - ShortCodeFigureThemes;

// Whether the sheet asks for figures of a theme after those a short code holds.
bool HasLaterFigures(const SheetSettings &settings)
{
    return std::any_of(settings.FigureCounts.begin() + ShortCodeFigureThemes, settings.FigureCounts.end(),
                       [](std::int32_t count) { return count != 0; });
}

// Each field at its least and its most, with the rest as small as allowed.
std::vector<Case> ExtremeCases()
{
    const auto full = FullCounts();
    std::vector<Case> cases{
        {SettingsOf({1, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, SheetOrder::ByTheme, 1, 1), 0},
        {SettingsOf(full, {MostFigures, MostFigures, MostFigures}, SheetOrder::Mixed, LastSheet,
                    MostVersions),
         MostVersions - 1},
        {SettingsOf(full, {MostFigures, MostFigures, MostFigures}, SheetOrder::Mixed, LastSheet,
                    MostVersions),
         0},
        {SettingsOf({0, 0, 0, 0, 0, 0, 0}, {0, 0, 1}, SheetOrder::ByTheme, 1, 1), 0},
        {SettingsOf({0, 0, 0, 0, 0, 0, 0}, {MostFigures, 0, 0}, SheetOrder::Mixed, 1, 2), 1},
        {SettingsOf({0, 0, 0, 0, 0, 0, 1}, {0, 0, 0}, SheetOrder::ByTheme, LastSheet, 1), 0},
        {SettingsOf({1, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, SheetOrder::ByTheme, 1, MostVersions), 0},
        {SettingsOf({1, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, SheetOrder::ByTheme, 1, MostVersions),
         MostVersions - 1},
        {SettingsOf({1, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, SheetOrder::Mixed, 1, 1), 0},
    };
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme) {
        std::array<std::int32_t, drill::ThemeCount> counts{};
        counts[theme] = full[theme];
        cases.push_back({SettingsOf(counts, {0, 0, 0}, SheetOrder::ByTheme, 1, 1), 0});
    }
    for (std::size_t theme = 0; theme < drill::FigureThemeCount; ++theme) {
        std::array<std::int32_t, drill::FigureThemeCount> figures{};
        figures[theme] = MostFigures;
        cases.push_back({SettingsOf({0, 0, 0, 0, 0, 0, 0}, figures, SheetOrder::ByTheme, 1, 1), 0});
    }
    // The later figure themes, which a long code holds: each alone at its
    // least, each beside every other field at its most, and all together.
    std::array<std::int32_t, drill::FigureThemeCount> most{};
    most.fill(MostFigures);
    for (std::size_t theme = ShortCodeFigureThemes; theme < drill::FigureThemeCount; ++theme) {
        std::array<std::int32_t, drill::FigureThemeCount> figures{};
        figures[theme] = 1;
        cases.push_back({SettingsOf({0, 0, 0, 0, 0, 0, 0}, figures, SheetOrder::ByTheme, 1, 1), 0});
        std::array<std::int32_t, drill::FigureThemeCount> beside = most;
        std::fill(beside.begin() + ShortCodeFigureThemes, beside.end(), 0);
        beside[theme] = MostFigures;
        cases.push_back(
            {SettingsOf(full, beside, SheetOrder::Mixed, LastSheet, MostVersions), MostVersions - 1});
    }
    if (LaterThemes > 0) {
        std::array<std::int32_t, drill::FigureThemeCount> later{};
        std::fill(later.begin() + ShortCodeFigureThemes, later.end(), MostFigures);
        cases.push_back({SettingsOf({0, 0, 0, 0, 0, 0, 0}, later, SheetOrder::ByTheme, 1, 1), 0});
        cases.push_back(
            {SettingsOf(full, most, SheetOrder::Mixed, LastSheet, MostVersions), MostVersions - 1});
        cases.push_back({SettingsOf(full, most, SheetOrder::ByTheme, LastSheet, MostVersions), 0});
        cases.push_back({SettingsOf({0, 0, 5, 0, 0, 0, 0}, later, SheetOrder::Mixed, 1, MostVersions), 20});
    }
    return cases;
}

// Mixed settings from a linear congruential sequence, so every run and every
// platform sweeps the same ones.
std::vector<Case> SweptCases()
{
    std::vector<Case> cases;
    std::uint64_t state = 20240611;
    const auto below = [&state](std::int32_t bound) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::int32_t>((state >> 33) % static_cast<std::uint64_t>(bound));
    };
    while (cases.size() < 2000) {
        Case swept{};
        for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme)
            swept.Settings.Counts[theme] = below(drill::ThemeSize(theme) + 1);
        for (std::int32_t &count : swept.Settings.FigureCounts)
            count = below(MostFigures + 1);
        // Every other sheet of the first figure themes alone, whose code is short.
        if (cases.size() % 2 == 0)
            std::fill(swept.Settings.FigureCounts.begin() + ShortCodeFigureThemes,
                      swept.Settings.FigureCounts.end(), 0);
        swept.Settings.Order = below(2) == 1 ? SheetOrder::Mixed : SheetOrder::ByTheme;
        swept.Settings.SheetNumber = 1 + below(LastSheet);
        swept.Settings.VersionCount = 1 + below(MostVersions);
        swept.Version = below(swept.Settings.VersionCount);
        if (!drill::CheckSheetSettings(swept.Settings).Any())
            cases.push_back(swept);
    }
    return cases;
}

void ExpectReadsAs(const std::optional<drill::CheckSheet> &read, const Case &expected)
{
    // Leaves this helper before an empty optional is read; the caller carries on with its next
    // case.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Settings.Counts, expected.Settings.Counts);
    EXPECT_EQ(read->Settings.FigureCounts, expected.Settings.FigureCounts);
    EXPECT_EQ(read->Settings.Order, expected.Settings.Order);
    EXPECT_EQ(read->Settings.SheetNumber, expected.Settings.SheetNumber);
    // Compared with VersionsOf and not with the field, because settings with names have one
    // version for each name, and it is that number which comes back.
    EXPECT_EQ(read->Settings.VersionCount, drill::VersionsOf(expected.Settings));
    EXPECT_EQ(read->Version, expected.Version);
    EXPECT_TRUE(read->Settings.Title.empty());
    EXPECT_TRUE(read->Settings.Names.empty());
}

TEST(CheckCode, EverySettingComesBackAsItWentIn)
{
    std::vector<Case> cases = ExtremeCases();
    const std::vector<Case> swept = SweptCases();
    cases.insert(cases.end(), swept.begin(), swept.end());
    for (const Case &sheet : cases) {
        const std::string code = CheckCodeOf(sheet.Settings, sheet.Version);
        // Puts the code into the message of any failure inside the helper.
        SCOPED_TRACE(code);
        ExpectReadsAs(ReadCheckCode(code), sheet);
    }
}

// Fourteen characters, or nineteen for a sheet of any later figure theme.
TEST(CheckCode, IsFourteenOrNineteenCharactersOfTheAlphabetInGroupsOfFour)
{
    std::vector<Case> cases = ExtremeCases();
    const std::vector<Case> swept = SweptCases();
    cases.insert(cases.end(), swept.begin(), swept.end());
    std::size_t longCodes = 0;
    for (const Case &sheet : cases) {
        const std::string code = CheckCodeOf(sheet.Settings, sheet.Version);
        const bool later = HasLaterFigures(sheet.Settings);
        longCodes += later ? 1 : 0;
        ASSERT_EQ(code.size(), later ? 23u : 17u) << code;
        for (std::size_t at = 0; at < code.size(); ++at) {
            if (at % 5 == 4)
                EXPECT_EQ(code[at], '-') << code;
            else
                EXPECT_NE(CheckCodeAlphabet.find(code[at]), std::string_view::npos) << code;
        }
        EXPECT_LE(WithoutHyphens(code).size(), later ? 19u : 16u);
    }
    EXPECT_EQ(longCodes > 500, LaterThemes > 0) << longCodes;
}

TEST(CheckCode, NamesMakeOneVersionEachAndAreNotHeld)
{
    // The version count says 1, but the three names set below make 3 versions. Version 2 therefore
    // exists, and the code must hold 3.
    SheetSettings settings = SettingsOf({2, 0, 0, 0, 0, 0, 0}, {0, 1, 0}, SheetOrder::Mixed, 4821, 1);
    settings.Title = "第3回";
    settings.Names = {"青木", "井上", "上田"};
    const auto read = ReadCheckCode(CheckCodeOf(settings, 2));
    SheetSettings expected = settings;
    expected.Title.clear();
    expected.Names.clear();
    expected.VersionCount = 3;
    ExpectReadsAs(read, {expected, 2});
}

TEST(CheckCode, EveryVersionHasACodeThatOpensIt)
{
    const SheetSettings settings = SettingsOf({2, 0, 0, 0, 0, 0, 0}, {0, 1, 0}, SheetOrder::ByTheme, 4821, 5);
    const std::vector<std::string> codes = CheckCodesOf(settings);
    ASSERT_EQ(codes.size(), 5u);
    for (std::int32_t version = 0; version < 5; ++version) {
        const auto read = ReadCheckCode(codes[static_cast<std::size_t>(version)]);
        ASSERT_TRUE(read) << codes[static_cast<std::size_t>(version)];
        EXPECT_EQ(read->Version, version);
    }
    EXPECT_TRUE(
        CheckCodesOf(SettingsOf({0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, SheetOrder::ByTheme, 4821, 5)).empty());
}

TEST(CheckCode, SettingsThatMakeNoSuchVersionHaveNoCode)
{
    const SheetSettings fine = SettingsOf({1, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, SheetOrder::ByTheme, 1, 3);
    // Three versions are numbered 0 to 2, so 3 is the first that does not exist.
    EXPECT_EQ(CheckCodeOf(fine, 3), "");
    EXPECT_EQ(CheckCodeOf(fine, -1), "");
    SheetSettings none = fine;
    // The only question asked for is taken away, and a sheet without questions has no code.
    none.Counts[0] = 0;
    EXPECT_EQ(CheckCodeOf(none, 0), "");
    SheetSettings tooMany = fine;
    tooMany.Counts[0] = drill::ThemeSize(0) + 1;
    EXPECT_EQ(CheckCodeOf(tooMany, 0), "");
    SheetSettings noSheet = fine;
    noSheet.SheetNumber = LastSheet + 1;
    EXPECT_EQ(CheckCodeOf(noSheet, 0), "");
}

// Codes printed before there were more than three figure themes, each beside
// the sheet and version it was made for: each is still the code of its
// version, character for character, and still opens it.
TEST(CheckCode, CodesPrintedBeforeStillOpenTheirVersions)
{
    const auto full = FullCounts();
    SheetSettings named = SettingsOf({2, 0, 0, 0, 0, 0, 0}, {0, 1, 0}, SheetOrder::Mixed, 4821, 1);
    named.Names = {"青木", "井上", "上田"};
    SheetSettings sevenNamed = SettingsOf({4, 0, 0, 0, 0, 1, 0}, {2, 5, 0}, SheetOrder::Mixed, LastSheet, 1);
    sevenNamed.Names = {"a", "b", "c", "d", "e", "f", "g"};
    const struct {
        Case Sheet;
        std::string_view Code;
    } printed[] = {
        {{SettingsOf({1, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, SheetOrder::ByTheme, 1, 1), 0}, "2222-2222-2222-3N"},
        {{SettingsOf(full, {MostFigures, MostFigures, MostFigures}, SheetOrder::Mixed, LastSheet,
                     MostVersions),
          MostVersions - 1},
         "HZ6U-57WZ-3RPB-M9"},
        {{SettingsOf(full, {MostFigures, MostFigures, MostFigures}, SheetOrder::Mixed, LastSheet,
                     MostVersions),
          0},
         "HZ6R-V2TE-CH73-WE"},
        {{SettingsOf({0, 0, 0, 0, 0, 0, 0}, {3, 0, 7}, SheetOrder::Mixed, 4821, 31), 17},
         "9QR9-UBFT-NVBC-MD"},
        {{named, 2}, "9QQD-5KJK-VSU9-2X"},
        {{SettingsOf({0, 3, 0, 2, 0, 0, 5}, {0, 0, 1}, SheetOrder::ByTheme, LastSheet, MostVersions), 21},
         "HZ6T-24SX-A52Y-YA"},
        {{sevenNamed, 6}, "HZ5C-5FNV-39FJ-X4"},
        {{SettingsOf({0, 0, 0, 0, 0, 0, 0}, {0, MostFigures, 0}, SheetOrder::ByTheme, 1, 2), 1},
         "2222-5PVB-WRF7-N2"},
    };
    for (const auto &[sheet, code] : printed) {
        SCOPED_TRACE(code);
        EXPECT_EQ(CheckCodeOf(sheet.Settings, sheet.Version), code);
        ExpectReadsAs(ReadCheckCode(code), sheet);
    }
}

// Codes without hyphens, so that every position is a character that counts. Each one is altered
// hundreds of times by the tests below, so only every 400th of the 2000 swept cases is taken, 5 in
// all.
std::vector<std::string> SomeCodes()
{
    std::vector<std::string> codes;
    for (const Case &sheet : ExtremeCases())
        codes.push_back(WithoutHyphens(CheckCodeOf(sheet.Settings, sheet.Version)));
    const std::vector<Case> swept = SweptCases();
    for (std::size_t at = 0; at < swept.size(); at += 400)
        codes.push_back(WithoutHyphens(CheckCodeOf(swept[at].Settings, swept[at].Version)));
    return codes;
}

TEST(CheckCode, EverySingleMistypedCharacterIsRefused)
{
    for (const std::string &code : SomeCodes()) {
        // The unaltered code must be accepted first, or refusing its altered forms would prove
        // nothing.
        ASSERT_TRUE(ReadCheckCode(code).has_value()) << code;
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (const char other : CheckCodeAlphabet) {
                if (other == code[at])
                    continue;
                std::string mistyped = code;
                mistyped[at] = other;
                // Changing one digit by d moves the weighted sum by weight × d. With weights 1 to
                // 14 and d from 1 to 30 that is no multiple of 31, which is prime, so the check
                // must notice.
                EXPECT_FALSE(ReadCheckCode(mistyped).has_value()) << code << " → " << mistyped;
            }
        }
    }
}

TEST(CheckCode, EverySwapOfNeighboursIsRefused)
{
    std::int32_t swaps = 0;
    for (const std::string &code : SomeCodes()) {
        for (std::size_t at = 0; at + 1 < code.size(); ++at) {
            // Swapping equal characters gives the same valid code.
            if (code[at] == code[at + 1])
                continue;
            std::string swapped = code;
            std::swap(swapped[at], swapped[at + 1]);
            // Neighbouring weights differ by 1, so a swap moves the sum by the difference of the
            // two digits. Digits 5 and 9 at weights 3 and 4 give 15 + 36 = 51, swapped 27 + 20 =
            // 47, and a change of 4 is no multiple of 31.
            EXPECT_FALSE(ReadCheckCode(swapped).has_value()) << code << " → " << swapped;
            ++swaps;
        }
    }
    // Guards against a test that passes because it found nothing to swap.
    EXPECT_GT(swaps, 100);
}

// The code as a pupil might type it with a Japanese input method on.
std::string FullWidth(const std::string &code)
{
    std::string wide;
    for (const char character : code) {
        // U+FF01 to U+FF5E, the full-width forms of ! to ~, are EF BC 81 to EF BD 9E.
        const unsigned point = 0xFF01u + static_cast<unsigned>(character - '!');
        // The three UTF-8 bytes of the code point, from its top 4, middle 6 and low 6 bits. 'A'
        // becomes U+FF21, written EF BC A1.
        wide += static_cast<char>(0xE0 | (point >> 12));
        wide += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        wide += static_cast<char>(0x80 | (point & 0x3F));
    }
    return wide;
}

std::string Lower(std::string code)
{
    // Compares ranges directly, so the result does not hang on the locale and hyphens pass
    // unchanged.
    for (char &character : code)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return code;
}

TEST(CheckCode, ReadsTheSameHoweverAPupilTypesIt)
{
    std::vector<Case> sheets{{SettingsOf(FullCounts(), {3, 0, 7}, SheetOrder::Mixed, 4821, 31), 17}};
    if (LaterThemes > 0) {
        std::array<std::int32_t, drill::FigureThemeCount> figures{3, 0, 7};
        figures.back() = 4;
        sheets.push_back({SettingsOf(FullCounts(), figures, SheetOrder::Mixed, 4821, 31), 17});
    }
    for (const Case &sheet : sheets) {
        const std::string code = CheckCodeOf(sheet.Settings, sheet.Version);
        const std::string bare = WithoutHyphens(code);
        std::vector<std::string> groups;
        for (std::size_t at = 0; at < bare.size(); at += 4)
            groups.push_back(bare.substr(at, 4));
        const auto joined = [&groups](std::string_view between) {
            std::string text = groups.front();
            for (std::size_t group = 1; group < groups.size(); ++group)
                text.append(between).append(groups[group]);
            return text;
        };
        const std::string typed[] = {
            code,
            bare,
            Lower(code),
            FullWidth(bare),
            FullWidth(Lower(bare)),
            joined(" "),
            joined("\u3000"),
            joined("ー"),
            joined("－"),
            joined("‐"),
            joined("−"),
            joined(" - "),
            "  " + code + "\n",
            "\t" + Lower(joined("--")) + " ",
        };
        for (const std::string &form : typed) {
            SCOPED_TRACE(form);
            ExpectReadsAs(ReadCheckCode(form), sheet);
        }
    }
}

TEST(CheckCode, WhatIsNoCodeIsRefused)
{
    const std::string code = WithoutHyphens(
        CheckCodeOf(SettingsOf({5, 5, 5, 5, 5, 5, 5}, {1, 1, 1}, SheetOrder::ByTheme, 77, 4), 3));
    ASSERT_TRUE(ReadCheckCode(code).has_value());
    std::vector<std::string> refused{
        "",
        "   ",
        "----",
        "hello",
        code.substr(0, 13),
        code + code.substr(0, 1),
        code + code,
        code.substr(1),
        "<img src=x onerror=alert(1)>",
        code.substr(0, 7) + "\xFF" + code.substr(7),
        code.substr(0, 7) + "_" + code.substr(7),
        code.substr(0, 7) + "あ" + code.substr(7),
        std::string(10'000, code[0]),
        code.substr(0, 13) + "\xEF\xBC",
    };
    // Look-alikes outside the alphabet, in place of a character.
    for (const char alike : std::string_view("0O1ILoil"))
        refused.push_back(code.substr(0, 5) + alike + code.substr(6));
    // A long code cut short or run on, and a short one with part of a long one's
    // digits after it: no length between the two, nor past the long one, reads.
    if (LaterThemes > 0) {
        std::array<std::int32_t, drill::FigureThemeCount> figures{};
        figures.fill(1);
        const std::string wide = WithoutHyphens(
            CheckCodeOf(SettingsOf({5, 5, 5, 5, 5, 5, 5}, figures, SheetOrder::ByTheme, 77, 4), 3));
        ASSERT_TRUE(ReadCheckCode(wide).has_value());
        ASSERT_EQ(wide.substr(0, 13), code.substr(0, 13));
        for (std::size_t extra = 1; extra < 5; ++extra)
            refused.push_back(code + wide.substr(13, extra));
        refused.push_back(wide.substr(0, 18));
        refused.push_back(wide.substr(1));
        refused.push_back(wide + wide.substr(0, 1));
        refused.push_back(wide + code);
    }
    for (const std::string &typed : refused)
        EXPECT_FALSE(ReadCheckCode(typed).has_value()) << typed.substr(0, 40);
}

// `count` base-31 digits of a value, most significant first.
std::vector<std::uint64_t> DigitsOf(std::uint64_t value, std::size_t count)
{
    std::vector<std::uint64_t> digits(count);
    for (std::size_t at = count; at-- > 0;) {
        digits[at] = value % 31;
        value /= 31;
    }
    return digits;
}

// The code of a packed value, written by this test's own arithmetic: thirteen
// base-31 digits, most significant first, in a long code five more of the
// later themes' value, and the check character that makes the
// position-weighted sum (weights 1 to 14, or to 19) a multiple of 31.
std::string CodeOfValue(std::uint64_t value, std::optional<std::uint64_t> later = std::nullopt)
{
    std::vector<std::uint64_t> digits = DigitsOf(value, 13);
    if (later) {
        const std::vector<std::uint64_t> extra = DigitsOf(*later, 5);
        digits.insert(digits.end(), extra.begin(), extra.end());
    }
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at < digits.size(); ++at)
        sum += (at + 1) * digits[at];
    const std::uint64_t weight = digits.size() + 1;
    digits.push_back(0);
    while ((sum + weight * digits.back()) % 31 != 0)
        ++digits.back();
    std::string code;
    for (const std::uint64_t digit : digits)
        code += CheckCodeAlphabet[static_cast<std::size_t>(digit)];
    return code;
}

// The settings packed field by field, the bank themes' counts least significant
// and the sheet number most; (versions, version) as one value, versions v
// counting from v(v−1)/2. The later figure themes apart, a digit of 11 a theme,
// the first least significant.
struct Packed {
    std::array<std::uint64_t, drill::ThemeCount> Counts{};
    std::array<std::uint64_t, ShortCodeFigureThemes> Figures{};
    std::array<std::uint64_t, LaterThemes> Later{};
    std::uint64_t Mixed = 0;
    std::uint64_t VersionPair = 0;
    // The sheet number less 1, so sheet 4821 is held as 4820.
    std::uint64_t SheetIndex = 0;

    std::uint64_t Value() const
    {
        std::uint64_t value = SheetIndex;
        value = value * 820 + VersionPair;
        value = value * 2 + Mixed;
        for (std::size_t theme = ShortCodeFigureThemes; theme-- > 0;)
            value = value * static_cast<std::uint64_t>(MostFigures + 1) + Figures[theme];
        for (std::size_t theme = drill::ThemeCount; theme-- > 0;)
            value = value * static_cast<std::uint64_t>(drill::ThemeSize(theme) + 1) + Counts[theme];
        return value;
    }

    std::uint64_t LaterValue() const
    {
        std::uint64_t value = 0;
        for (std::size_t theme = LaterThemes; theme-- > 0;)
            value = value * static_cast<std::uint64_t>(MostFigures + 1) + Later[theme];
        return value;
    }
};

constexpr std::uint64_t Power(std::uint64_t base, std::size_t exponent)
{
    std::uint64_t power = 1;
    for (std::size_t at = 0; at < exponent; ++at)
        power *= base;
    return power;
}

// Version C of five of a mixed sheet 4821, with questions of two themes and
// figures of one.
Packed VersionCOfFive()
{
    Packed sheet;
    sheet.Counts = {2, 0, 0, 0, 0, 0, 3};
    sheet.Figures = {0, 4, 0};
    sheet.Mixed = 1;
    sheet.VersionPair = 5 * 4 / 2 + 2;
    sheet.SheetIndex = 4820;
    return sheet;
}

TEST(CheckCode, AWellFormedCodeThatNamesNoSheetIsRefused)
{
    // The test's packing first writes a sheet's code exactly as the program does.
    Packed sheet = VersionCOfFive();
    ASSERT_EQ(CodeOfValue(sheet.Value()),
              WithoutHyphens(
                  CheckCodeOf(SettingsOf({2, 0, 0, 0, 0, 0, 3}, {0, 4, 0}, SheetOrder::Mixed, 4821, 5), 2)));

    Packed nothingAsked = sheet;
    nothingAsked.Counts = {};
    nothingAsked.Figures = {};
    Packed sheetTenThousand = sheet;
    sheetTenThousand.SheetIndex = LastSheet;
    Packed pastEverySheet = sheet;
    pastEverySheet.SheetIndex = LastSheet + 1'000;
    ASSERT_GT(pastEverySheet.Value(), sheetTenThousand.Value()); // still within a std::uint64_t
    for (const std::string &code : {CodeOfValue(nothingAsked.Value()), CodeOfValue(sheetTenThousand.Value()),
                                    CodeOfValue(pastEverySheet.Value())})
        EXPECT_FALSE(ReadCheckCode(code).has_value()) << code;

    // Thirteen of the last character are more than a std::uint64_t holds; the
    // check character is made for them by hand.
    std::string largest(13, CheckCodeAlphabet.back());
    std::uint64_t sum = 0;
    for (std::uint64_t weight = 1; weight <= 13; ++weight)
        sum += weight * 30;
    std::uint64_t check = 0;
    while ((sum + 14 * check) % 31 != 0)
        ++check;
    EXPECT_FALSE(ReadCheckCode(largest + CheckCodeAlphabet[static_cast<std::size_t>(check)]).has_value());
}

TEST(CheckCode, ALongCodeOfNoLaterThemeOrOfAThemeThereIsNotIsRefused)
{
    Packed sheet = VersionCOfFive();
    if constexpr (LaterThemes > 0) {
        // The test's packing first writes a long code exactly as the program does.
        sheet.Later.front() = 2;
        sheet.Later.back() = 9;
        std::array<std::int32_t, drill::FigureThemeCount> figures{0, 4, 0};
        figures[ShortCodeFigureThemes] = 2;
        figures.back() = 9;
        ASSERT_EQ(CodeOfValue(sheet.Value(), sheet.LaterValue()),
                  WithoutHyphens(CheckCodeOf(
                      SettingsOf({2, 0, 0, 0, 0, 0, 3}, figures, SheetOrder::Mixed, 4821, 5), 2)));

        // Later figures alone make a sheet, though the value before them asks nothing.
        Packed laterAlone = sheet;
        laterAlone.Counts = {};
        laterAlone.Figures = {};
        EXPECT_TRUE(ReadCheckCode(CodeOfValue(laterAlone.Value(), laterAlone.LaterValue())).has_value());
        Packed sheetTenThousand = sheet;
        sheetTenThousand.SheetIndex = LastSheet;
        EXPECT_FALSE(ReadCheckCode(CodeOfValue(sheetTenThousand.Value(), sheet.LaterValue())).has_value());
    }
    ASSERT_TRUE(ReadCheckCode(CodeOfValue(sheet.Value())).has_value());
    // No later theme at all is the short code's sheet, which a long code never names;
    // past the themes there are, up to the five digits' most, neither.
    const std::uint64_t refused[] = {0,
                                     Power(11, LaterThemes),
                                     Power(11, LaterThemes) + 1,
                                     Power(11, 6) - 1,
                                     Power(11, 6),
                                     Power(31, 5) - 1};
    for (const std::uint64_t later : refused) {
        const std::string code = CodeOfValue(sheet.Value(), later);
        EXPECT_FALSE(ReadCheckCode(code).has_value()) << later << ": " << code;
    }
}

} // namespace
