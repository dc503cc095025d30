// The hints that name a slip, one short line each in a teacher's words,
// shown under a wrong answer. Every front end shows these, and the page's
// font is cut to them, so they live here once. Formulas are written as the
// working writes them: 「180°×(n−1)」, n the polygon's number of sides.
#pragma once

#include <string_view>

namespace drill::slip {

// The sum of the interior angles.
inline constexpr std::string_view SumTimesSides = "180°×n で計算していませんか。";
inline constexpr std::string_view SumTimesSidesLessOne = "180°×(n−1) で計算していませんか。";
inline constexpr std::string_view SumTimesSidesLessThree = "180°×(n−3) で計算していませんか。";
inline constexpr std::string_view SumGivenAsExterior = "内角の和を 360° としていませんか。";

// One angle of a regular polygon.
inline constexpr std::string_view InteriorGivenAsExterior = "１つの外角を答えていませんか。";
inline constexpr std::string_view InteriorSumNotDivided = "内角の和を n でわり忘れていませんか。";
inline constexpr std::string_view ExteriorGivenAsInterior = "１つの内角を答えていませんか。";
inline constexpr std::string_view ExteriorSumNotDivided = "外角の和を n でわり忘れていませんか。";
inline constexpr std::string_view ExteriorSumAsStraight = "外角の和を 180° としていませんか。";

// Which polygon.
inline constexpr std::string_view SidesTwoForgotten = "n−2 を求めたところで止まっていませんか。";
inline constexpr std::string_view SidesTwoTakenAway = "n を求めるとき、2 をひいていませんか。";
inline constexpr std::string_view ExteriorUsedAsInterior = "外角を内角として計算していませんか。";
inline constexpr std::string_view SidesInteriorInto360 = "360° を内角でわっていませんか。";
inline constexpr std::string_view SidesStoppedAtExterior = "外角を求めたところで止まっていませんか。";
inline constexpr std::string_view SidesRatioWithoutOne = "180° をわる数に 1 をたし忘れていませんか。";
inline constexpr std::string_view SidesRatioFrom360 = "内角と外角の和を 360° としていませんか。";

// A figure.
inline constexpr std::string_view FigureWrongPolygon = "ちがう多角形の内角の和を使っていませんか。";
inline constexpr std::string_view FigureAngleBeside = "∠x ととなり合う角を答えていませんか。";
inline constexpr std::string_view FigureInteriorSumForExterior = "外角の和に、内角の和を使っていませんか。";
inline constexpr std::string_view FigureAddedForTakenAway = "ひく角を、たしていませんか。";
inline constexpr std::string_view FigureTakenAwayForAdded = "たす角を、ひいていませんか。";
inline constexpr std::string_view FigureInteriorBesideExterior = "外角ととなり合う内角を答えていませんか。";
inline constexpr std::string_view FigureDentInterior = "∠x を四角形の内角としていませんか。";
inline constexpr std::string_view FigureAngleLeftOut = "たす角を１つ忘れていませんか。";

} // namespace drill::slip
