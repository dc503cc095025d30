#include "slips/Slips.h"

#include "marking/Marking.h"
#include "slips/SlipTexts.h"
#include "working/QuestionNumbers.h"

#include <algorithm>

namespace drill {
namespace {

// A step of a slip's working: a whole number, or none where a step before it
// came to none or a division is not whole, as a pupil's would not be.
using Step = std::optional<std::int32_t>;

Step Plus(Step a, Step b)
{
    return a && b ? Step(*a + *b) : std::nullopt;
}

Step Minus(Step a, Step b)
{
    return a && b ? Step(*a - *b) : std::nullopt;
}

Step Times(Step a, Step b)
{
    return a && b ? Step(*a * *b) : std::nullopt;
}

Step Over(Step a, Step b)
{
    if (!a || !b || *b <= 0 || *a % *b != 0)
        return std::nullopt;
    return *a / *b;
}

// The sum of a polygon's interior angles, 180°×(n−2).
constexpr std::int32_t InteriorSum(std::int32_t sides)
{
    return 180 * (sides - 2);
}

Step InteriorSum(Step sides)
{
    return sides ? Step(InteriorSum(*sides)) : std::nullopt;
}

// A question's table of slips, filled in its order: each slip with the value
// its working comes to, kept where that value is one the answer could be
// (whole, and at least `least`).
class SlipTable {
public:
    SlipTable(Step right, std::int32_t least) : right_(right), least_(least) {}

    void Add(SlipKind kind, Step value)
    {
        if (value && *value >= least_)
            slips_.push_back({kind, *value});
    }

    // The slips that can be named: none the right answer's value, none whose
    // value another kind's slip comes to, each once.
    SlipList Named() const
    {
        if (!right_)
            return {};
        SlipList named;
        for (const Slip &slip : slips_) {
            const bool shared = std::any_of(slips_.begin(), slips_.end(), [&](const Slip &other) {
                return other.Value == slip.Value && other.Kind != slip.Kind;
            });
            if (slip.Value != *right_ && !shared &&
                std::find(named.begin(), named.end(), slip) == named.end())
                named.push_back(slip);
        }
        return named;
    }

private:
    Step right_;
    std::int32_t least_;
    SlipList slips_;
};

// A slip's value in degrees is at least 1°; a polygon has at least 3 sides.
constexpr std::int32_t LeastDegrees = 1;
constexpr std::int32_t LeastSides = 3;

} // namespace

SlipList BankSlips(std::size_t theme, std::string_view question)
{
    const Step n = PolygonNamed(question);
    const Step degrees = NumberBefore(question, "°");
    switch (theme) {
    case 0: { // the sum of the interior angles
        if (!n)
            return {};
        SlipTable table(InteriorSum(n), LeastDegrees);
        table.Add(SlipKind::SumTimesSides, Times(180, n));
        table.Add(SlipKind::SumTimesSidesLessOne, Times(180, Minus(n, 1)));
        table.Add(SlipKind::SumTimesSidesLessThree, Times(180, Minus(n, 3)));
        table.Add(SlipKind::SumGivenAsExterior, 360);
        return table.Named();
    }
    case 1: { // one interior angle of a regular polygon
        if (!n)
            return {};
        SlipTable table(Over(InteriorSum(n), n), LeastDegrees);
        table.Add(SlipKind::InteriorGivenAsExterior, Over(360, n));
        table.Add(SlipKind::InteriorSumNotDivided, InteriorSum(n));
        return table.Named();
    }
    case 2: { // one exterior angle of a regular polygon
        if (!n)
            return {};
        SlipTable table(Over(360, n), LeastDegrees);
        table.Add(SlipKind::ExteriorGivenAsInterior, Minus(180, Over(360, n)));
        table.Add(SlipKind::ExteriorSumNotDivided, 360);
        table.Add(SlipKind::ExteriorSumAsStraight, Over(180, n));
        return table.Named();
    }
    case 3: { // which polygon, from the sum S: 180°×(n−2)＝S
        if (!degrees)
            return {};
        const Step lessTwo = Over(degrees, 180);
        SlipTable table(Plus(lessTwo, 2), LeastSides);
        table.Add(SlipKind::SidesTwoForgotten, lessTwo);
        table.Add(SlipKind::SidesTwoTakenAway, Minus(lessTwo, 2));
        table.Add(SlipKind::SumTimesSidesLessOne, Plus(lessTwo, 1));
        table.Add(SlipKind::SumTimesSidesLessThree, Plus(lessTwo, 3));
        return table.Named();
    }
    case 4: { // which regular polygon, from one exterior angle e
        if (!degrees)
            return {};
        SlipTable table(Over(360, degrees), LeastSides);
        table.Add(SlipKind::ExteriorSumAsStraight, Over(180, degrees));
        table.Add(SlipKind::ExteriorUsedAsInterior, Over(360, Minus(180, degrees)));
        return table.Named();
    }
    case 5: { // which regular polygon, from one interior angle a
        if (!degrees)
            return {};
        const Step exterior = Minus(180, degrees);
        SlipTable table(Over(360, exterior), LeastSides);
        table.Add(SlipKind::SidesInteriorInto360, Over(360, degrees));
        table.Add(SlipKind::SidesStoppedAtExterior, exterior);
        return table.Named();
    }
    case 6: { // which regular polygon, from interior to exterior as k to 1
        Step k = NumberBefore(question, "倍");
        if (!k)
            k = NumberBefore(question, "：");
        if (!k)
            return {};
        const Step exterior = Over(180, Plus(k, 1));
        SlipTable table(Over(360, exterior), LeastSides);
        table.Add(SlipKind::SidesRatioWithoutOne, Over(360, Over(180, k)));
        table.Add(SlipKind::SidesRatioFrom360, Over(360, Over(360, Plus(k, 1))));
        table.Add(SlipKind::SidesStoppedAtExterior, exterior);
        return table.Named();
    }
    default:
        return {};
    }
}

SlipList FigureSlips(const AngleFigure &figure)
{
    const auto n = static_cast<std::int32_t>(figure.Corners.size());
    const FigureCorner &unknown = figure.Corners[figure.Unknown];
    std::vector<const FigureCorner *> given;
    for (std::size_t k = 1; k < figure.Corners.size(); ++k)
        given.push_back(&figure.Corners[(figure.Unknown + k) % figure.Corners.size()]);
    // The given angles as labelled, added up.
    std::int32_t shown = 0;
    for (const FigureCorner *corner : given)
        shown += ShownAngle(*corner);

    if (figure.Theme == FigureTheme::Exterior) {
        // ∠x＝360°−(the given exterior angles).
        const std::int32_t x = 360 - shown;
        SlipTable table(x, LeastDegrees);
        table.Add(SlipKind::FigureAngleBeside, 180 - x);
        table.Add(SlipKind::FigureInteriorSumForExterior, InteriorSum(n) - shown);
        return table.Named();
    }

    // ∠x from the sum of some polygon's interior angles and the given angles
    // taken as interior ones: where ∠x is shown outside, what the sum leaves
    // is the interior angle beside it.
    const auto answer = [&](std::int32_t sum, std::int32_t taken) {
        const std::int32_t rest = sum - taken;
        return unknown.Outside ? 180 - rest : rest;
    };
    // The given angles, each shown exterior one turned into its interior one.
    std::int32_t interiors = 0;
    for (const FigureCorner *corner : given)
        interiors += corner->Interior;
    const std::int32_t sum = InteriorSum(n);
    const std::int32_t x = answer(sum, interiors);

    SlipTable table(x, LeastDegrees);
    table.Add(SlipKind::FigureWrongPolygon, answer(InteriorSum(n + 1), interiors));
    table.Add(SlipKind::FigureWrongPolygon, answer(InteriorSum(n - 1), interiors));
    table.Add(SlipKind::FigureAngleBeside, 180 - x);
    // Each shown exterior angle e used where its interior one, 180°−e, belongs; and all of them at once.
    std::int32_t outside = 0;
    for (const FigureCorner *corner : given) {
        if (!corner->Outside)
            continue;
        ++outside;
        table.Add(SlipKind::ExteriorUsedAsInterior,
                  answer(sum, interiors - corner->Interior + ShownAngle(*corner)));
    }
    if (outside > 1)
        table.Add(SlipKind::ExteriorUsedAsInterior, answer(sum, shown));
    return table.Named();
}

SlipList FigureSlips(const LineFigure &figure)
{
    const std::vector<std::int32_t> &given = figure.Given;
    if (given.size() != (figure.Form == LineForm::AtDent ? 3u : 2u))
        return {};
    switch (figure.Form) {
    case LineForm::ExteriorFromInteriors: { // (a, b): ∠x＝a＋b
        const std::int32_t x = given[0] + given[1];
        SlipTable table(x, LeastDegrees);
        table.Add(SlipKind::FigureAngleBeside, 180 - x);
        return table.Named();
    }
    case LineForm::InteriorFromExterior: { // (c, a): ∠x＝c−a
        const std::int32_t c = given[0];
        const std::int32_t a = given[1];
        SlipTable table(c - a, LeastDegrees);
        table.Add(SlipKind::FigureAddedForTakenAway, c + a);
        table.Add(SlipKind::FigureInteriorBesideExterior, 180 - c);
        return table.Named();
    }
    case LineForm::AtBend: { // (a, b): ∠x＝a＋b
        const std::int32_t x = given[0] + given[1];
        SlipTable table(x, LeastDegrees);
        table.Add(SlipKind::FigureTakenAwayForAdded,
                  std::max(given[0], given[1]) - std::min(given[0], given[1]));
        table.Add(SlipKind::FigureAngleBeside, 180 - x);
        return table.Named();
    }
    case LineForm::AtFirstLine:    // (c, b): ∠x＝c−b
    case LineForm::AtSecondLine: { // (c, a): ∠x＝c−a
        const std::int32_t x = given[0] - given[1];
        SlipTable table(x, LeastDegrees);
        table.Add(SlipKind::FigureAddedForTakenAway, given[0] + given[1]);
        table.Add(SlipKind::FigureAngleBeside, 180 - x);
        return table.Named();
    }
    case LineForm::AtDent: { // (a, b, c): ∠x＝a＋b＋c
        const std::int32_t x = given[0] + given[1] + given[2];
        SlipTable table(x, LeastDegrees);
        table.Add(SlipKind::FigureDentInterior, 360 - x);
        // The apex a left out first: what the pupil who sees only the two
        // corners beside ∠x adds.
        table.Add(SlipKind::FigureAngleLeftOut, given[1] + given[2]);
        table.Add(SlipKind::FigureAngleLeftOut, given[0] + given[2]);
        table.Add(SlipKind::FigureAngleLeftOut, given[0] + given[1]);
        return table.Named();
    }
    }
    return {};
}

std::optional<SlipKind> SlipShown(std::string_view answer, const SlipList &slips, std::string_view typed)
{
    if (MarkAnswer(answer, typed) != AnswerMark::Wrong)
        return std::nullopt;
    const std::optional<std::int32_t> value = TypedValue(answer, typed);
    if (!value || value == TypedValue(answer, answer))
        return std::nullopt;
    std::optional<SlipKind> shown;
    for (const Slip &slip : slips) {
        if (slip.Value != *value)
            continue;
        if (shown && *shown != slip.Kind)
            return std::nullopt;
        shown = slip.Kind;
    }
    return shown;
}

std::string_view SlipHint(SlipKind kind)
{
    switch (kind) {
    case SlipKind::SumTimesSides:
        return slip::SumTimesSides;
    case SlipKind::SumTimesSidesLessOne:
        return slip::SumTimesSidesLessOne;
    case SlipKind::SumTimesSidesLessThree:
        return slip::SumTimesSidesLessThree;
    case SlipKind::SumGivenAsExterior:
        return slip::SumGivenAsExterior;
    case SlipKind::InteriorGivenAsExterior:
        return slip::InteriorGivenAsExterior;
    case SlipKind::InteriorSumNotDivided:
        return slip::InteriorSumNotDivided;
    case SlipKind::ExteriorGivenAsInterior:
        return slip::ExteriorGivenAsInterior;
    case SlipKind::ExteriorSumNotDivided:
        return slip::ExteriorSumNotDivided;
    case SlipKind::ExteriorSumAsStraight:
        return slip::ExteriorSumAsStraight;
    case SlipKind::SidesTwoForgotten:
        return slip::SidesTwoForgotten;
    case SlipKind::SidesTwoTakenAway:
        return slip::SidesTwoTakenAway;
    case SlipKind::ExteriorUsedAsInterior:
        return slip::ExteriorUsedAsInterior;
    case SlipKind::SidesInteriorInto360:
        return slip::SidesInteriorInto360;
    case SlipKind::SidesStoppedAtExterior:
        return slip::SidesStoppedAtExterior;
    case SlipKind::SidesRatioWithoutOne:
        return slip::SidesRatioWithoutOne;
    case SlipKind::SidesRatioFrom360:
        return slip::SidesRatioFrom360;
    case SlipKind::FigureWrongPolygon:
        return slip::FigureWrongPolygon;
    case SlipKind::FigureAngleBeside:
        return slip::FigureAngleBeside;
    case SlipKind::FigureInteriorSumForExterior:
        return slip::FigureInteriorSumForExterior;
    case SlipKind::FigureAddedForTakenAway:
        return slip::FigureAddedForTakenAway;
    case SlipKind::FigureTakenAwayForAdded:
        return slip::FigureTakenAwayForAdded;
    case SlipKind::FigureInteriorBesideExterior:
        return slip::FigureInteriorBesideExterior;
    case SlipKind::FigureDentInterior:
        return slip::FigureDentInterior;
    case SlipKind::FigureAngleLeftOut:
        return slip::FigureAngleLeftOut;
    }
    return {};
}

} // namespace drill
