// What a wrong answer tells: the table of each kind of question's slips,
// pinned on one question of each; a worked case of every kind of slip
// (question text or figure, typed answer, slip); then the rules: a right
// answer names none, nor does a value two slips or a slip and the answer
// share, nor an answer that matches none, nor a form the marking refuses;
// every accepted form of a slip's value names it. Over the whole bank, a
// class set of figures and many figures of lines built by hand, every slip
// held is named when typed and none is the answer; the hints are short lines
// in a teacher's words.
#include "slips/Slips.h"
#include "BankDerivation.h"
#include "HandBuiltFigure.h"
#include "slips/SlipTexts.h"

#include "FilledBank.h"
#include "MadeSheets.h"
#include "marking/CodePoints.h"
#include "marking/Marking.h"
#include "worksheet/WorksheetTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using drill::FigureTheme;
using drill::LineForm;
using drill::SlipKind;
using drill::SlipList;

constexpr SlipKind AllKinds[] = {
    SlipKind::SumTimesSides,
    SlipKind::SumTimesSidesLessOne,
    SlipKind::SumTimesSidesLessThree,
    SlipKind::SumGivenAsExterior,
    SlipKind::InteriorGivenAsExterior,
    SlipKind::InteriorSumNotDivided,
    SlipKind::ExteriorGivenAsInterior,
    SlipKind::ExteriorSumNotDivided,
    SlipKind::ExteriorSumAsStraight,
    SlipKind::SidesTwoForgotten,
    SlipKind::SidesTwoTakenAway,
    SlipKind::ExteriorUsedAsInterior,
    SlipKind::SidesInteriorInto360,
    SlipKind::SidesStoppedAtExterior,
    SlipKind::SidesRatioWithoutOne,
    SlipKind::SidesRatioFrom360,
    SlipKind::FigureWrongPolygon,
    SlipKind::FigureAngleBeside,
    SlipKind::FigureInteriorSumForExterior,
    SlipKind::FigureAddedForTakenAway,
    SlipKind::FigureTakenAwayForAdded,
    SlipKind::FigureInteriorBesideExterior,
    SlipKind::FigureDentInterior,
    SlipKind::FigureAngleLeftOut,
};

// The hand-built figures of the cases, each consistent: its interior angles
// add up to its polygon's sum.
// A pentagon's interior angles, ∠x＝111°.
const drill::AngleFigure Pentagon = FigureOf(FigureTheme::Interior, {100, 95, 127, 111, 107}, {}, 3);
// A pentagon's exterior angles 86°, 44°, 93°, 92° and ∠x＝45°.
const drill::AngleFigure PentagonOutside = FigureOf(FigureTheme::Exterior, {94, 136, 87, 88, 135}, {}, 4);
// A quadrilateral: ∠x＝95° inside, then 63° outside, 100° inside, 132° outside.
const drill::AngleFigure MixedInside =
    FigureOf(FigureTheme::Mixed, {95, 117, 100, 48}, {false, true, false, true}, 0);
// A quadrilateral: ∠x＝50° outside, then 85° outside, 75° and 60° inside.
const drill::AngleFigure MixedOutside =
    FigureOf(FigureTheme::Mixed, {130, 95, 75, 60}, {true, true, false, false}, 0);

// The table of each kind of question, pinned on one question of each: every
// slip with the value its working comes to.
struct TableCase {
    std::size_t Theme;
    std::string_view Question;
    SlipList Slips;
};

const TableCase Tables[] = {
    {0,
     "十一角形の内角の和は何度ですか。", // 180°×(11−2)＝1620°
     {{SlipKind::SumTimesSides, 1980},
      {SlipKind::SumTimesSidesLessOne, 1800},
      {SlipKind::SumTimesSidesLessThree, 1440},
      {SlipKind::SumGivenAsExterior, 360}}},
    {1,
     "正十二角形の１つの内角は何度ですか。", // 1800°÷12＝150°
     {{SlipKind::InteriorGivenAsExterior, 30}, {SlipKind::InteriorSumNotDivided, 1800}}},
    {2,
     "正十二角形の１つの外角は何度ですか。", // 360°÷12＝30°
     {{SlipKind::ExteriorGivenAsInterior, 150},
      {SlipKind::ExteriorSumNotDivided, 360},
      {SlipKind::ExteriorSumAsStraight, 15}}},
    {3,
     "内角の和が 2160°である多角形は何角形ですか。", // n−2＝12, n＝14
     {{SlipKind::SidesTwoForgotten, 12},
      {SlipKind::SidesTwoTakenAway, 10},
      {SlipKind::SumTimesSidesLessOne, 13},
      {SlipKind::SumTimesSidesLessThree, 15}}},
    {4,
     "１つの外角が 30°である正多角形は正何角形ですか。", // 360°÷30°＝12; 360°÷150° is not whole
     {{SlipKind::ExteriorSumAsStraight, 6}}},
    {5,
     "１つの内角が 120°である正多角形は正何角形ですか。", // 180°−120°＝60°, 360°÷60°＝6
     {{SlipKind::SidesInteriorInto360, 3}, {SlipKind::SidesStoppedAtExterior, 60}}},
    {6,
     "内角が外角の２倍である正多角形は正何角形ですか。", // 180°÷(2＋1)＝60°, 360°÷60°＝6
     {{SlipKind::SidesRatioWithoutOne, 4},
      {SlipKind::SidesRatioFrom360, 3},
      {SlipKind::SidesStoppedAtExterior, 60}}},
    {6,
     "内角と外角の比が 8：1 である正多角形は正何角形ですか。", // 180°÷8 is not whole
     {{SlipKind::SidesRatioFrom360, 9}, {SlipKind::SidesStoppedAtExterior, 20}}},
};

TEST(BankSlips, EachKindOfQuestionHasItsTable)
{
    for (const TableCase &c : Tables)
        EXPECT_EQ(drill::BankSlips(c.Theme, c.Question), c.Slips) << c.Question;
}

struct FigureTableCase {
    const char *What;
    drill::AngleFigure Figure;
    SlipList Slips;
};

TEST(FigureSlips, EachFigureThemeHasItsTable)
{
    const FigureTableCase cases[] = {
        // 180°×(6−2)−429°＝291°; a quadrilateral's 360° leaves nothing.
        {"interior angles",
         Pentagon,
         {{SlipKind::FigureWrongPolygon, 291}, {SlipKind::FigureAngleBeside, 69}}},
        {"exterior angles",
         PentagonOutside,
         {{SlipKind::FigureAngleBeside, 135}, {SlipKind::FigureInteriorSumForExterior, 225}}},
        // 63° for 117°: 360°−(63°＋100°＋48°); 132° for 48°: 360°−(117°＋100°＋132°); both.
        {"both, ∠x inside",
         MixedInside,
         {{SlipKind::FigureWrongPolygon, 275},
          {SlipKind::FigureAngleBeside, 85},
          {SlipKind::ExteriorUsedAsInterior, 149},
          {SlipKind::ExteriorUsedAsInterior, 11},
          {SlipKind::ExteriorUsedAsInterior, 65}}},
        // The quadrilateral's sum leaves 130° beside ∠x; a triangle's leaves −50°: ∠x＝230°.
        {"both, ∠x outside",
         MixedOutside,
         {{SlipKind::FigureWrongPolygon, 230},
          {SlipKind::FigureAngleBeside, 130},
          {SlipKind::ExteriorUsedAsInterior, 40}}},
    };
    for (const FigureTableCase &c : cases)
        EXPECT_EQ(drill::FigureSlips(c.Figure), c.Slips) << c.What;
}

// One figure of lines of each form, as the working's cases give them.
const drill::LineFigure Exterior = LineFigureOf(LineForm::ExteriorFromInteriors, {70, 42}); // ∠x＝112°
const drill::LineFigure Interior = LineFigureOf(LineForm::InteriorFromExterior, {125, 48}); // ∠x＝77°
const drill::LineFigure AtBend = LineFigureOf(LineForm::AtBend, {35, 50});                  // ∠x＝85°
const drill::LineFigure AtFirstLine = LineFigureOf(LineForm::AtFirstLine, {105, 40});       // ∠x＝65°
const drill::LineFigure AtSecondLine = LineFigureOf(LineForm::AtSecondLine, {100, 35});     // ∠x＝65°
const drill::LineFigure Boomerang = LineFigureOf(LineForm::AtDent, {30, 25, 40});           // ∠x＝95°

struct LineTableCase {
    const char *What;
    drill::LineFigure Figure;
    SlipList Slips;
};

TEST(LineFigureSlips, EachFormHasItsTable)
{
    const LineTableCase cases[] = {
        {"the third interior angle, 180°−112°", Exterior, {{SlipKind::FigureAngleBeside, 68}}},
        {"125°＋48°; 180°−125°",
         Interior,
         {{SlipKind::FigureAddedForTakenAway, 173}, {SlipKind::FigureInteriorBesideExterior, 55}}},
        {"50°−35°; 180°−85°",
         AtBend,
         {{SlipKind::FigureTakenAwayForAdded, 15}, {SlipKind::FigureAngleBeside, 95}}},
        {"105°＋40°; 180°−65°",
         AtFirstLine,
         {{SlipKind::FigureAddedForTakenAway, 145}, {SlipKind::FigureAngleBeside, 115}}},
        {"100°＋35°; 180°−65°",
         AtSecondLine,
         {{SlipKind::FigureAddedForTakenAway, 135}, {SlipKind::FigureAngleBeside, 115}}},
        {"360°−95°; the apex left out, then each other corner",
         Boomerang,
         {{SlipKind::FigureDentInterior, 265},
          {SlipKind::FigureAngleLeftOut, 65},
          {SlipKind::FigureAngleLeftOut, 70},
          {SlipKind::FigureAngleLeftOut, 55}}},
    };
    for (const LineTableCase &c : cases)
        EXPECT_EQ(drill::FigureSlips(c.Figure), c.Slips) << c.What;
}

TEST(LineFigureSlips, AValueTheAnswerOrTwoKindsShareIsNotNamed)
{
    // 90°−30° and 180°−120° are both 60°.
    const drill::LineFigure bend = LineFigureOf(LineForm::AtBend, {90, 30});
    EXPECT_EQ(drill::FigureSlips(bend), SlipList{});
    // 70°＋40° and 180°−70° are both 110°.
    const drill::LineFigure triangle = LineFigureOf(LineForm::InteriorFromExterior, {70, 40});
    EXPECT_EQ(drill::FigureSlips(triangle), SlipList{});
    // 360°−200° is the apex left out, 70°＋90°; the other two are named.
    const drill::LineFigure dent = LineFigureOf(LineForm::AtDent, {40, 70, 90});
    EXPECT_EQ(drill::FigureSlips(dent),
              (SlipList{{SlipKind::FigureAngleLeftOut, 130}, {SlipKind::FigureAngleLeftOut, 110}}));
    EXPECT_EQ(drill::SlipShown("∠x = 200°", drill::FigureSlips(dent), "160"), std::nullopt);
    // ∠x＝90°: the angle beside it is 90° too.
    const drill::LineFigure right = LineFigureOf(LineForm::ExteriorFromInteriors, {45, 45});
    EXPECT_EQ(drill::FigureSlips(right), SlipList{});
    // Three equal corners: one angle left out, whichever, is one slip.
    const drill::LineFigure even = LineFigureOf(LineForm::AtDent, {30, 30, 30});
    EXPECT_EQ(drill::FigureSlips(even),
              (SlipList{{SlipKind::FigureDentInterior, 270}, {SlipKind::FigureAngleLeftOut, 60}}));
    // Equal angles at ℓ and m differ by nothing: no slip of 0°.
    const drill::LineFigure equal = LineFigureOf(LineForm::AtBend, {40, 40});
    EXPECT_EQ(drill::FigureSlips(equal), (SlipList{{SlipKind::FigureAngleBeside, 100}}));
}

TEST(LineFigureSlips, AFigureShortOfItsFormsAnglesHasNone)
{
    drill::LineFigure dent = Boomerang;
    dent.Given.pop_back();
    EXPECT_TRUE(drill::FigureSlips(dent).empty());
    EXPECT_TRUE(drill::FigureSlips(drill::LineFigure{}).empty());
}

// Figures of every form over the range of their angles: every slip is
// named when typed, none is the answer, shared by two kinds or under 1°;
// each form shows its own kinds, and the answer the figure holds is never
// read.
TEST(LineFigureSlips, EverySlipOfEveryFormIsNamedWhenTyped)
{
    const std::vector<drill::LineFigure> figures = LineFiguresOverTheirRanges();

    std::set<std::pair<LineForm, SlipKind>> seen;
    for (const drill::LineFigure &figure : figures) {
        const std::string key =
            std::string(drill::sheet::FigureAnswerLead) + std::to_string(figure.Answer) + "°";
        SCOPED_TRACE(key);
        const SlipList slips = drill::FigureSlips(figure);
        EXPECT_EQ(drill::SlipShown(key, slips, key), std::nullopt);
        for (const drill::Slip &slip : slips) {
            seen.insert({figure.Form, slip.Kind});
            EXPECT_NE(slip.Value, figure.Answer);
            EXPECT_GE(slip.Value, 1);
            EXPECT_EQ(std::count_if(slips.begin(), slips.end(),
                                    [&](const drill::Slip &other) { return other.Value == slip.Value; }),
                      1);
            EXPECT_EQ(drill::SlipShown(key, slips, "x=" + std::to_string(slip.Value)), slip.Kind);
        }
        drill::LineFigure unanswered = figure;
        unanswered.Answer = 0;
        EXPECT_EQ(drill::FigureSlips(unanswered), slips);
    }
    EXPECT_EQ(seen, (std::set<std::pair<LineForm, SlipKind>>{
                        {LineForm::ExteriorFromInteriors, SlipKind::FigureAngleBeside},
                        {LineForm::InteriorFromExterior, SlipKind::FigureAddedForTakenAway},
                        {LineForm::InteriorFromExterior, SlipKind::FigureInteriorBesideExterior},
                        {LineForm::AtBend, SlipKind::FigureTakenAwayForAdded},
                        {LineForm::AtBend, SlipKind::FigureAngleBeside},
                        {LineForm::AtFirstLine, SlipKind::FigureAddedForTakenAway},
                        {LineForm::AtFirstLine, SlipKind::FigureAngleBeside},
                        {LineForm::AtSecondLine, SlipKind::FigureAddedForTakenAway},
                        {LineForm::AtSecondLine, SlipKind::FigureAngleBeside},
                        {LineForm::AtDent, SlipKind::FigureDentInterior},
                        {LineForm::AtDent, SlipKind::FigureAngleLeftOut},
                    }));
}

// A worked case: the question, its key, what the pupil typed, the slip named.
struct WorkedCase {
    std::size_t Theme;
    std::string_view Question;
    std::string_view Answer;
    std::string_view Typed;
    SlipKind Kind;
};

const WorkedCase BankCases[] = {
    {0, "十一角形の内角の和は何度ですか。", "1620°", "1980°", SlipKind::SumTimesSides},
    {0, "十一角形の内角の和は何度ですか。", "1620°", "1800°", SlipKind::SumTimesSidesLessOne},
    {0, "十一角形の内角の和は何度ですか。", "1620°", "1440°", SlipKind::SumTimesSidesLessThree},
    {0, "十一角形の内角の和は何度ですか。", "1620°", "360°", SlipKind::SumGivenAsExterior},
    {1, "正十二角形の１つの内角は何度ですか。", "150°", "30°", SlipKind::InteriorGivenAsExterior},
    {1, "正十二角形の１つの内角は何度ですか。", "150°", "1800°", SlipKind::InteriorSumNotDivided},
    {2, "正十二角形の１つの外角は何度ですか。", "30°", "150°", SlipKind::ExteriorGivenAsInterior},
    {2, "正十二角形の１つの外角は何度ですか。", "30°", "360°", SlipKind::ExteriorSumNotDivided},
    {2, "正十二角形の１つの外角は何度ですか。", "30°", "15°", SlipKind::ExteriorSumAsStraight},
    {3, "内角の和が 2160°である多角形は何角形ですか。", "十四角形", "十二角形", SlipKind::SidesTwoForgotten},
    {3, "内角の和が 2160°である多角形は何角形ですか。", "十四角形", "10", SlipKind::SidesTwoTakenAway},
    {3, "内角の和が 2160°である多角形は何角形ですか。", "十四角形", "13角形", SlipKind::SumTimesSidesLessOne},
    {3, "内角の和が 2160°である多角形は何角形ですか。", "十四角形", "十五角形",
     SlipKind::SumTimesSidesLessThree},
    {4, "１つの外角が 30°である正多角形は正何角形ですか。", "正十二角形", "正六角形",
     SlipKind::ExteriorSumAsStraight},
    {5, "１つの内角が 120°である正多角形は正何角形ですか。", "正六角形", "正三角形",
     SlipKind::SidesInteriorInto360},
    {5, "１つの内角が 135°である正多角形は正何角形ですか。", "正八角形", "45",
     SlipKind::SidesStoppedAtExterior},
    {6, "内角が外角の２倍である正多角形は正何角形ですか。", "正六角形", "正四角形",
     SlipKind::SidesRatioWithoutOne},
    {6, "内角と外角の比が 4：1 である正多角形は正何角形ですか。", "正十角形", "5",
     SlipKind::SidesRatioFrom360},
    {6, "内角と外角の比が 4：1 である正多角形は正何角形ですか。", "正十角形", "36",
     SlipKind::SidesStoppedAtExterior},
};

struct WorkedFigure {
    const char *What;
    drill::AngleFigure Figure;
    std::string_view Typed;
    SlipKind Kind;
};

// A figure's key, as the sheet writes it: 「∠x = 111°」.
std::string KeyOf(const drill::AngleFigure &figure)
{
    return std::string(drill::sheet::FigureAnswerLead) + std::to_string(drill::AnswerOf(figure)) + "°";
}

const WorkedFigure FigureCases[] = {
    {"a hexagon's sum for a pentagon's", Pentagon, "∠x=291°", SlipKind::FigureWrongPolygon},
    {"the exterior angle beside ∠x, shown inside", Pentagon, "69°", SlipKind::FigureAngleBeside},
    {"the interior angle beside ∠x", PentagonOutside, "135", SlipKind::FigureAngleBeside},
    {"the interior angles' sum for the exterior ones'", PentagonOutside, "225°",
     SlipKind::FigureInteriorSumForExterior},
    {"the exterior angle 63° taken for its interior one", MixedInside, "149",
     SlipKind::ExteriorUsedAsInterior},
    {"the exterior angle 132° taken for its interior one", MixedInside, "x=11",
     SlipKind::ExteriorUsedAsInterior},
    {"both exterior angles taken for their interior ones", MixedInside, "65度",
     SlipKind::ExteriorUsedAsInterior},
    {"the interior angle beside ∠x, shown outside", MixedOutside, "130°", SlipKind::FigureAngleBeside},
    {"the exterior angle 85° taken for its interior one", MixedOutside, "40",
     SlipKind::ExteriorUsedAsInterior},
    {"a triangle's sum, then 180° less it", MixedOutside, "230", SlipKind::FigureWrongPolygon},
};

struct WorkedLineFigure {
    const char *What;
    drill::LineFigure Figure;
    std::string_view Typed;
    SlipKind Kind;
};

const WorkedLineFigure LineFigureCases[] = {
    {"the third interior angle for the exterior one", Exterior, "68°", SlipKind::FigureAngleBeside},
    {"the given interior angle added to the exterior one", Interior, "∠x=173°",
     SlipKind::FigureAddedForTakenAway},
    {"the interior angle beside the given exterior one", Interior, "５５度",
     SlipKind::FigureInteriorBesideExterior},
    {"the angles at ℓ and m taken one from the other", AtBend, "15", SlipKind::FigureTakenAwayForAdded},
    {"the angle beside ∠x at the bend", AtBend, "x＝95", SlipKind::FigureAngleBeside},
    {"the angle at m added to the bend's", AtFirstLine, "145°", SlipKind::FigureAddedForTakenAway},
    {"the angle beside ∠x on ℓ", AtFirstLine, "115", SlipKind::FigureAngleBeside},
    {"the angle at ℓ added to the bend's", AtSecondLine, "135", SlipKind::FigureAddedForTakenAway},
    {"the quadrilateral's angle at the dent", Boomerang, "265°", SlipKind::FigureDentInterior},
    {"the apex left out", Boomerang, "65", SlipKind::FigureAngleLeftOut},
    {"the corner after the apex left out", Boomerang, "∠x = 70°", SlipKind::FigureAngleLeftOut},
    {"the third corner left out: the working's first step", Boomerang, "55", SlipKind::FigureAngleLeftOut},
};

TEST(SlipShown, EachWorkedCaseNamesItsSlip)
{
    for (const WorkedCase &c : BankCases) {
        SCOPED_TRACE(std::string(c.Question) + " typed 「" + std::string(c.Typed) + "」");
        ASSERT_EQ(drill::MarkAnswer(c.Answer, c.Answer), drill::AnswerMark::Right);
        EXPECT_EQ(drill::SlipShown(c.Answer, drill::BankSlips(c.Theme, c.Question), c.Typed), c.Kind);
    }
    for (const WorkedFigure &c : FigureCases)
        EXPECT_EQ(drill::SlipShown(KeyOf(c.Figure), drill::FigureSlips(c.Figure), c.Typed), c.Kind)
            << c.What << " typed 「" << c.Typed << "」";
    for (const WorkedLineFigure &c : LineFigureCases) {
        const std::string key =
            std::string(drill::sheet::FigureAnswerLead) + std::to_string(c.Figure.Answer) + "°";
        EXPECT_EQ(drill::SlipShown(key, drill::FigureSlips(c.Figure), c.Typed), c.Kind)
            << c.What << " typed 「" << c.Typed << "」";
    }
}

TEST(SlipShown, EveryKindHasAWorkedCase)
{
    std::set<SlipKind> worked;
    for (const WorkedCase &c : BankCases)
        worked.insert(c.Kind);
    for (const WorkedFigure &c : FigureCases)
        worked.insert(c.Kind);
    for (const WorkedLineFigure &c : LineFigureCases)
        worked.insert(c.Kind);
    for (const SlipKind kind : AllKinds)
        EXPECT_TRUE(worked.contains(kind)) << SlipHint(kind);
    EXPECT_EQ(worked.size(), std::size(AllKinds));
}

TEST(SlipShown, ASlipTypedInAnyFormTheMarkingAcceptsIsNamed)
{
    const SlipList sum = drill::BankSlips(0, "十九角形の内角の和は何度ですか。"); // 3060°; 180°×19＝3420°
    for (const std::string_view typed : {"3420", "3420°", "３４２０度", "3,420", "3，420゜", "３，４２０º",
                                         "3 420 ˚", "\u3000３４２０\u3000"})
        EXPECT_EQ(drill::SlipShown("3060°", sum, typed), SlipKind::SumTimesSides) << typed;

    const SlipList polygon = drill::BankSlips(3, "内角の和が 2160°である多角形は何角形ですか。");
    for (const std::string_view typed : {"12", "１２", "12角形", "１２角形", "十二角形", " 1 2 角 形 "})
        EXPECT_EQ(drill::SlipShown("十四角形", polygon, typed), SlipKind::SidesTwoForgotten) << typed;

    const SlipList regular = drill::BankSlips(5, "１つの内角が 120°である正多角形は正何角形ですか。");
    for (const std::string_view typed : {"3", "３", "3角形", "三角形", "正三角形", "正3角形", "正３角形"})
        EXPECT_EQ(drill::SlipShown("正六角形", regular, typed), SlipKind::SidesInteriorInto360) << typed;

    const SlipList figure = drill::FigureSlips(Pentagon);
    for (const std::string_view typed :
         {"291", "291°", "∠x=291°", "∠x = 291度", "x＝２９１", "ｘ=２９１゜", "∠ｘ＝291"})
        EXPECT_EQ(drill::SlipShown(KeyOf(Pentagon), figure, typed), SlipKind::FigureWrongPolygon) << typed;
}

TEST(SlipShown, AFormTheMarkingRefusesNamesNone)
{
    const SlipList sum = drill::BankSlips(0, "十九角形の内角の和は何度ですか。");
    for (const std::string_view typed : {"34,20", "3420,", ",3420", "3,4,20", "03420", "3420°°", "約3420°",
                                         "3420角形", "x=3420", "三千四百二十度", "3420\xFF"})
        EXPECT_EQ(drill::SlipShown("3060°", sum, typed), std::nullopt) << typed;

    // 「正」 says more than a polygon that is not regular.
    const SlipList polygon = drill::BankSlips(3, "内角の和が 2160°である多角形は何角形ですか。");
    for (const std::string_view typed : {"正十二角形", "正12角形", "正12", "十二", "012", "12°"})
        EXPECT_EQ(drill::SlipShown("十四角形", polygon, typed), std::nullopt) << typed;
}

TEST(SlipShown, ARightAnswerOrNoAnswerNamesNone)
{
    const SlipList sum = drill::BankSlips(0, "十一角形の内角の和は何度ですか。");
    for (const std::string_view typed : {"1620", "1620°", "1,620度", "１６２０゜", "", " ", "\u3000"})
        EXPECT_EQ(drill::SlipShown("1620°", sum, typed), std::nullopt) << typed;
    // Even where a list, made by hand, holds the answer's own value.
    EXPECT_EQ(drill::SlipShown("1620°", {{SlipKind::SumTimesSides, 1620}}, "1620"), std::nullopt);
    EXPECT_EQ(drill::SlipShown("十四角形", {{SlipKind::SidesTwoForgotten, 14}}, "十四角形"), std::nullopt);
}

TEST(SlipShown, AnAnswerThatMatchesNoSlipNamesNone)
{
    const SlipList sum = drill::BankSlips(0, "十一角形の内角の和は何度ですか。");
    for (const std::string_view typed : {"1000", "1621", "1979°", "180", "0", "1,000"})
        EXPECT_EQ(drill::SlipShown("1620°", sum, typed), std::nullopt) << typed;
    EXPECT_EQ(drill::SlipShown("1620°", {}, "1980"), std::nullopt);
    const SlipList figure = drill::FigureSlips(MixedInside);
    for (const std::string_view typed : {"84", "265", "∠x=96°", "y=149"})
        EXPECT_EQ(drill::SlipShown(KeyOf(MixedInside), figure, typed), std::nullopt) << typed;
}

TEST(SlipShown, AValueTwoKindsComeToNamesNeither)
{
    // A pentagon: 180°×(5−3) is 360° too.
    const SlipList pentagon = drill::BankSlips(0, "五角形の内角の和は何度ですか。");
    EXPECT_EQ(pentagon, (SlipList{{SlipKind::SumTimesSides, 900}, {SlipKind::SumTimesSidesLessOne, 720}}));
    EXPECT_EQ(drill::SlipShown("540°", pentagon, "360°"), std::nullopt);
    // 180°÷60° and 360°÷(180°−60°) both come to 3.
    const SlipList hexagon = drill::BankSlips(4, "１つの外角が 60°である正多角形は正何角形ですか。");
    EXPECT_EQ(hexagon, SlipList{});
    EXPECT_EQ(drill::SlipShown("正六角形", hexagon, "正三角形"), std::nullopt);
    // 360°÷(180°÷9) and 180°÷(9＋1) both come to 18.
    const SlipList icosagon = drill::BankSlips(6, "内角が外角の９倍である正多角形は正何角形ですか。");
    EXPECT_EQ(icosagon, (SlipList{{SlipKind::SidesRatioFrom360, 10}}));
    EXPECT_EQ(drill::SlipShown("正二十角形", icosagon, "18"), std::nullopt);
    // A list made by hand that holds one value under two kinds names neither;
    // one value twice under one kind names it.
    const SlipList shared{{SlipKind::SumTimesSides, 1980}, {SlipKind::SumTimesSidesLessOne, 1980}};
    EXPECT_EQ(drill::SlipShown("1620°", shared, "1980"), std::nullopt);
    const SlipList twice{{SlipKind::SumTimesSides, 1980}, {SlipKind::SumTimesSides, 1980}};
    EXPECT_EQ(drill::SlipShown("1620°", twice, "1980"), SlipKind::SumTimesSides);
}

TEST(FigureSlips, ShownExteriorAnglesOfOneSizeGiveOneSlipAndARightAngleNone)
{
    // ∠x＝90° inside (180°−90° is ∠x); 70° outside twice; 110° inside: each 70° for 110° gives 130°.
    const drill::AngleFigure twice =
        FigureOf(FigureTheme::Mixed, {90, 110, 110, 110, 120}, {false, true, false, true, false}, 0);
    EXPECT_EQ(drill::FigureSlips(twice), (SlipList{{SlipKind::FigureWrongPolygon, 270},
                                                   {SlipKind::ExteriorUsedAsInterior, 130},
                                                   {SlipKind::ExteriorUsedAsInterior, 170}}));
    // An exterior angle of 90° is its interior one: taking one for the other changes nothing.
    const drill::AngleFigure square =
        FigureOf(FigureTheme::Mixed, {80, 90, 100, 90}, {false, true, false, false}, 0);
    EXPECT_EQ(drill::FigureSlips(square),
              (SlipList{{SlipKind::FigureWrongPolygon, 260}, {SlipKind::FigureAngleBeside, 100}}));
    // A quadrilateral's exterior angles: its interior angles' sum is 360° too.
    const drill::AngleFigure four = FigureOf(FigureTheme::Exterior, {90, 100, 80, 90}, {}, 1);
    EXPECT_EQ(drill::FigureSlips(four), (SlipList{{SlipKind::FigureAngleBeside, 100}}));
}

TEST(BankSlips, AQuestionOutsideItsThemesWordingHasNone)
{
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme) {
        EXPECT_TRUE(drill::BankSlips(theme, "").empty()) << theme;
        EXPECT_TRUE(drill::BankSlips(theme, "何角形ですか。").empty()) << theme;
    }
    EXPECT_TRUE(drill::BankSlips(7, "五角形の内角の和は何度ですか。").empty());
}

// The whole bank: every slip held is named when typed as its bare number,
// and in the key's own words where the key names a polygon; none is the
// answer or shared by two kinds; a polygon's slips have at least 3 sides.
// Only the exterior angles that do not divide 180° leave a question none.
TEST(BankSlips, EverySlipOfTheBankIsNamedWhenTyped)
{
    const drill::QuestionBank &bank = FilledBank();
    std::set<SlipKind> seen;
    std::set<std::int32_t> none;
    for (std::int32_t entry = 0; entry < drill::BankEntries; ++entry) {
        const auto slot = static_cast<std::size_t>(entry);
        const std::string &question = *bank.QuestionTexts[slot];
        const std::string &answer = bank.AnswerTexts[slot];
        SCOPED_TRACE(question + " " + answer);
        const auto theme = static_cast<std::size_t>(ThemeOfEntry(entry));
        const SlipList slips = drill::BankSlips(theme, question);
        if (slips.empty())
            none.insert(entry);
        const std::optional<std::int32_t> right = drill::TypedValue(answer, answer);
        ASSERT_TRUE(right);
        EXPECT_EQ(drill::SlipShown(answer, slips, answer), std::nullopt);
        for (const drill::Slip &slip : slips) {
            seen.insert(slip.Kind);
            EXPECT_NE(slip.Value, *right);
            EXPECT_GE(slip.Value, theme >= 3 ? 3 : 1);
            EXPECT_EQ(std::count_if(slips.begin(), slips.end(),
                                    [&](const drill::Slip &other) { return other.Value == slip.Value; }),
                      1);
            const std::string typed = std::to_string(slip.Value);
            EXPECT_EQ(drill::SlipShown(answer, slips, typed), slip.Kind) << typed;
            if (theme >= 3 && slip.Value <= 99) {
                const std::string named = answer.starts_with("正")
                                              ? bank_derivation::RegularPolygon(slip.Value)
                                              : bank_derivation::Polygon(slip.Value);
                EXPECT_EQ(drill::SlipShown(answer, slips, named), slip.Kind) << named;
            }
        }
    }
    // 72°, 40°, 24° and 8°: neither 180°÷e nor 360°÷(180°−e) is whole; 60°: both come to 3.
    EXPECT_EQ(none, (std::set<std::int32_t>{66, 67, 69, 72, 79}));
    // Every kind of the bank's tables but the one no entry of theme 4 can show alone.
    for (const SlipKind kind : AllKinds) {
        const bool figure =
            kind == SlipKind::FigureWrongPolygon || kind == SlipKind::FigureAngleBeside ||
            kind == SlipKind::FigureInteriorSumForExterior || kind == SlipKind::ExteriorUsedAsInterior ||
            kind >= SlipKind::FigureAddedForTakenAway; // the figures of lines' kinds, the last
        EXPECT_EQ(seen.contains(kind), !figure) << SlipHint(kind);
    }
}

// A class set of figures: the sheet holds each figure's slips; every slip is
// named when typed, none is the answer or shared by two kinds.
TEST(FigureSlips, EveryFigureOfAClassSetHasItsSlipsNamedWhenTyped)
{
    const drill::Worksheet sheet = Make({"", {}, drill::SheetOrder::Mixed, 4821, 40, {}, {10, 10, 10}});
    std::set<std::pair<std::int32_t, SlipKind>> seen;
    for (const drill::SheetVersion &version : sheet.Versions) {
        for (const drill::SheetQuestion &question : version.Questions) {
            SCOPED_TRACE(version.Mark + " " + question.Number + " " + question.Answer);
            const std::optional<std::int32_t> right = drill::TypedValue(question.Answer, question.Answer);
            ASSERT_TRUE(right);
            EXPECT_EQ(drill::SlipShown(question.Answer, question.Slips(), question.Answer), std::nullopt);
            for (const drill::Slip &slip : question.Slips()) {
                seen.insert({question.Theme, slip.Kind});
                EXPECT_NE(slip.Value, *right);
                EXPECT_GE(slip.Value, 1);
                EXPECT_EQ(
                    drill::SlipShown(question.Answer, question.Slips(), "x=" + std::to_string(slip.Value)),
                    slip.Kind);
            }
        }
    }
    const std::int32_t interior = 7 + static_cast<std::int32_t>(FigureTheme::Interior);
    const std::int32_t exterior = 7 + static_cast<std::int32_t>(FigureTheme::Exterior);
    const std::int32_t mixed = 7 + static_cast<std::int32_t>(FigureTheme::Mixed);
    EXPECT_EQ(seen, (std::set<std::pair<std::int32_t, SlipKind>>{
                        {interior, SlipKind::FigureWrongPolygon},
                        {interior, SlipKind::FigureAngleBeside},
                        {exterior, SlipKind::FigureAngleBeside},
                        {exterior, SlipKind::FigureInteriorSumForExterior},
                        {mixed, SlipKind::FigureWrongPolygon},
                        {mixed, SlipKind::FigureAngleBeside},
                        {mixed, SlipKind::ExteriorUsedAsInterior},
                    }));
}

// A sheet's questions hold the slips their texts and figures give.
TEST(SheetSlips, EachQuestionHoldsItsOwnSlips)
{
    const drill::Worksheet sheet =
        Make({"", {2, 2, 2, 2, 2, 2, 2}, drill::SheetOrder::Mixed, 1834, 3, {}, {}});
    for (const drill::SheetVersion &version : sheet.Versions)
        for (const drill::SheetQuestion &question : version.Questions)
            EXPECT_EQ(question.Slips(),
                      drill::BankSlips(static_cast<std::size_t>(question.Theme), question.Question))
                << question.Question;
}

// Each hint: one short line, polite, ending as a teacher's question or
// sentence does; no two alike.
TEST(SlipHint, EachKindHasAShortLineOfItsOwn)
{
    std::set<std::string_view> hints;
    for (const SlipKind kind : AllKinds) {
        const std::string_view hint = drill::SlipHint(kind);
        SCOPED_TRACE(std::string(hint));
        const std::optional<std::u32string> points = drill::CodePoints(hint);
        ASSERT_TRUE(points);
        EXPECT_GE(points->size(), 8u);
        EXPECT_LE(points->size(), 26u);
        EXPECT_TRUE(hint.ends_with("か。") || hint.ends_with("。"));
        EXPECT_EQ(std::count(hint.begin(), hint.end(), '\n'), 0);
        EXPECT_EQ(hint.find("。"), hint.size() - std::string_view("。").size());
        EXPECT_TRUE(hints.insert(hint).second) << "twice";
    }
    EXPECT_EQ(drill::SlipHint(SlipKind::SumTimesSides), "180°×n で計算していませんか。");
}

} // namespace
