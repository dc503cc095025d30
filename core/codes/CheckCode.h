// A short code a pupil types to open one version of a worksheet on their own
// device: every setting but the title and the names, packed into a number
// written in 31 characters that cannot be mistaken for one another, with one
// check character that catches any single mistyped character and any two
// neighbours swapped. A sheet of the first figure themes alone has a code of
// 14 characters, as every code was before there were more; a sheet of any
// later one, a long code of 19, the later themes' counts in digits of their own.
#pragma once

#include "worksheet/SheetSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

struct CheckSheet {
    SheetSettings Settings; // Title and Names empty; VersionCount the number of versions
    std::int32_t Version;   // 0 for A, 1 for B, …
};

// The figure themes a code of 14 characters holds, those there were when the
// codes were first printed.
inline constexpr std::size_t ShortCodeFigureThemes = 3;

// The characters a code is written in: no 0/O, no 1/I/L.
inline constexpr std::string_view CheckCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The code of one version of the sheets the settings make, in groups of four
// joined by hyphens, e.g. "9QQD-J6Y9-JFNN-KW", or "9QQD-J6Y9-JFNN-K222-24M"
// for the same sheet with figures of a later theme. Empty for settings that
// break a rule or a version they do not make.
std::string CheckCodeOf(const SheetSettings &settings, std::int32_t version);

// The codes of every version the settings make, the first version's first.
std::vector<std::string> CheckCodesOf(const SheetSettings &settings);

// The sheet a typed code of either length names; nothing for a code mistyped
// or naming no sheet. Case, full-width forms, blanks and hyphens of any kind
// are ignored.
std::optional<CheckSheet> ReadCheckCode(std::string_view typed);

} // namespace drill
