// What a worksheet is made from, and the rules it must keep: for each theme
// how many questions, for each figure theme how many figures, their order,
// the sheet number and the versions. The
// settings arrive as the teacher typed them; reading them either gives
// settings within every rule or says, field by field, what is allowed.
// Nothing out of range is ever clamped into range.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace drill {

inline constexpr std::size_t ThemeCount = 7;
// The figure themes follow the bank's: sheet themes 7 to 12.
inline constexpr std::size_t FigureThemeCount = 6;

struct SheetLimits {
    static constexpr std::int32_t MaxTitleLength = 30; // characters
    static constexpr std::int32_t MinVersions = 1;
    static constexpr std::int32_t MaxVersions = 40;
    static constexpr std::int32_t MaxNames = MaxVersions; // one version a name
    static constexpr std::int32_t MaxNameLength = 30;     // characters
    static constexpr std::int32_t MinSheetNumber = 1;
    static constexpr std::int32_t MaxSheetNumber = 9999;
    static constexpr std::int32_t MaxFigures = 10; // of each figure theme, in each version
};

// How many entries the bank holds of theme 0 to 6 (modes 1 to 7).
std::int32_t ThemeSize(std::size_t theme);

enum class SheetOrder { ByTheme, Mixed };

struct SheetSettings {
    std::string Title;
    std::array<std::int32_t, ThemeCount> Counts{};
    SheetOrder Order = SheetOrder::ByTheme;
    std::int32_t SheetNumber = 1;
    // Used when no names are given; with names, one version a name.
    std::int32_t VersionCount = 1;
    std::vector<std::string> Names;
    std::array<std::int32_t, FigureThemeCount> FigureCounts{};
};

// The settings as typed, one text a field. Numbers may be typed in full-width
// digits; the names are one a line, blank lines ignored.
struct SheetForm {
    std::string Title;
    std::array<std::string, ThemeCount> Counts;
    SheetOrder Order = SheetOrder::ByTheme;
    std::string SheetNumber;
    std::string VersionCount;
    std::string Names;
    // Unlike the other counts, a figure count left empty reads as 0: the
    // addresses of sheets made before there were figures carry none, and
    // must still make the same sheets.
    std::array<std::string, FigureThemeCount> FigureCounts;
};

// For each field what is allowed, where what it holds is not; empty where it is fine.
struct SheetProblems {
    std::string Title;
    std::array<std::string, ThemeCount> Counts;
    std::array<std::string, FigureThemeCount> FigureCounts;
    std::string Composition; // the counts together, figures too: none at all
    std::string SheetNumber;
    std::string VersionCount;
    std::string Names;

    bool Any() const;
};

// The problems of settings already read; none when they keep every rule.
SheetProblems CheckSheetSettings(const SheetSettings &settings);

std::variant<SheetSettings, SheetProblems> ReadSheetForm(const SheetForm &form);

// A typed number as the form reads it, in ASCII digits ("１６" gives "16"), so
// that the same sheet is written one way; what was typed where it is no whole
// number (or too long to be one a field allows).
std::string NumberAsRead(const std::string &typed);

// The number of versions the settings make: one a name, or the version count.
std::int32_t VersionsOf(const SheetSettings &settings);

// Characters (Unicode code points) in a UTF-8 text.
std::int32_t CharacterCount(const std::string &text);

// The first characters of a UTF-8 text, at most `most`, counted as
// CharacterCount counts them, so that a cut never splits one.
std::string FirstCharacters(const std::string &text, std::int32_t most);

} // namespace drill
