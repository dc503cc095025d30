// The review sheet (復習プリント) a tally suggests: the themes the class
// found hard, more questions for the harder, on a sheet like the one tallied.
#pragma once

#include "results/ClassTally.h"
#include "worksheet/SheetSettings.h"

#include <cstdint>
#include <optional>

namespace drill {

// A theme's questions on the review sheet, by its share of right answers:
// none from 80 % up, 2 from 60 %, 3 from 40 %, 4 from 20 %, 5 below that,
// which no theme's bank holds fewer of, nor is more figures than a version
// may have.
std::int32_t ReviewQuestions(std::int32_t right, std::int32_t asked);

// Whether the review sheet takes questions of the theme: the class found it hard.
bool NeedsReview(const ThemeShare &theme);

// The settings of the review sheet: those questions, the tallied sheet's
// order and number of versions, its title followed by 「（復習）」 (cut to
// keep within the longest title), and the sheet number given. None where
// no theme is under 80 %.
std::optional<SheetSettings> ReviewSheetSettings(const ClassTally &tally, std::int32_t sheetNumber);

} // namespace drill
