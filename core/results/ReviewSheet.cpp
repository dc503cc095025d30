/*
 * Turns a class's tally into the settings of a follow-up sheet. ReviewQuestions sets how many
 * questions a theme gets from its right and asked counts, and both NeedsReview and
 * ReviewSheetSettings rest on it, so they agree on which themes were hard.
 */
#include "results/ReviewSheet.h"

#include "drill/DrillMaker.h"
#include "results/Blanks.h"
#include "results/ResultsTexts.h"
#include "worksheet/WorksheetTexts.h"

#include <algorithm>

namespace drill {
namespace {

// Shares in steps of 20 %: a theme under the fourth (80 %) is reviewed, with
// a question more a step lower, 5 in the lowest. No theme's bank holds
// fewer, nor does a version take fewer figures.
constexpr std::int32_t ShareSteps = 5;
constexpr std::int32_t ReviewedUnderStep = 4;
static_assert(ShareSteps <= SheetLimits::MaxFigures);
static_assert(std::all_of(ModeTable.begin(), ModeTable.end(),
                          [](ModeRun run) { return run.Count >= ShareSteps; }));

} // namespace

std::int32_t ReviewQuestions(std::int32_t right, std::int32_t asked)
{
    // Cross-multiplied to compare exactly in whole numbers; a theme nobody was asked about gets
    // none, which also keeps the division below from a zero.
    if (asked <= 0 || right * ShareSteps >= asked * ReviewedUnderStep)
        return 0;
    // The division rounds down to the step: 13 of 20 gives 65/20 = 3, so 2 questions; 3 of 20
    // gives 0, so 5. A result of 1 cannot occur, as the fourth step has already returned.
    return ShareSteps - right * ShareSteps / asked;
}

bool NeedsReview(const ThemeShare &theme)
{
    return ReviewQuestions(theme.Right, theme.Asked) > 0;
}

std::optional<SheetSettings> ReviewSheetSettings(const ClassTally &tally, std::int32_t sheetNumber)
{
    if (!tally.Sheet)
        return std::nullopt;
    SheetSettings review;
    bool any = false;
    for (const ThemeShare &theme : tally.Themes) {
        const std::int32_t questions = ReviewQuestions(theme.Right, theme.Asked);
        // Themes are numbered in one run, the first ThemeCount of them in Counts and the rest,
        // less ThemeCount, in FigureCounts.
        const auto index = static_cast<std::size_t>(theme.Theme);
        if (index < ThemeCount)
            review.Counts[index] = questions;
        else
            review.FigureCounts[index - ThemeCount] = questions;
        any = any || questions > 0;
    }
    if (!any)
        return std::nullopt;

    const std::string title =
        tally.Sheet->Title.empty() ? std::string(sheet::DefaultTitle) : tally.Sheet->Title;
    const std::string suffix(results::ReviewSuffix);
    // Room for the suffix is taken off before the cut, so the whole keeps to the limit; trimming
    // comes after it, since a cut can leave a blank at the end.
    review.Title = std::string(TrimBlanks(
                       FirstCharacters(title, SheetLimits::MaxTitleLength - CharacterCount(suffix)))) +
                   suffix;
    review.Order = tally.Sheet->Order;
    review.VersionCount = VersionsOf(*tally.Sheet);
    review.SheetNumber = sheetNumber;
    return review;
}

} // namespace drill
