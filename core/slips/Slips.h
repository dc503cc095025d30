// What a wrong answer tells: the usual slips of each kind of question, each
// worked from the question's own numbers as its working is (never from the
// key), each with a one-line hint in a teacher's words. A typed answer is read
// as the marking reads it and named a slip only where its value is that slip's
// alone: never for a right answer, never where two slips, or a slip and the
// answer, come to the same value, never for an answer that matches none.
//
// A kind is one misconception with one hint, wherever it shows: taking the
// exterior angles' sum for 180° is one kind in the questions on a regular
// polygon's exterior angle and on a polygon from its exterior angle. The
// comments give each kind's value, in the notation of the working: n the
// polygon's sides, S a given sum, e a given exterior angle, a a given
// interior one, k the ratio of interior to exterior, ∠x a figure's answer;
// a figure of lines' given angles a, b, c as its form names them
// (LineFigure.h).
#pragma once

#include "figures/AngleFigure.h"
#include "figures/LineFigure.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace drill {

enum class SlipKind {
    // The sum of the interior angles, worked with the wrong number of
    // triangles or taken for the exterior angles' sum.
    SumTimesSides,        // theme 0: 180°×n
    SumTimesSidesLessOne, // theme 0: 180°×(n−1); theme 3: S÷180＋1
    // Theme 0: 180°×(n−3), the diagonals from one vertex counted for the
    // triangles; theme 3: S÷180＋3.
    SumTimesSidesLessThree,
    SumGivenAsExterior, // theme 0: 360°
    // One angle of a regular polygon.
    InteriorGivenAsExterior, // theme 1: 360°÷n
    InteriorSumNotDivided,   // theme 1: 180°×(n−2), not divided by n
    ExteriorGivenAsInterior, // theme 2: 180°−360°÷n
    ExteriorSumNotDivided,   // theme 2: 360°, not divided by n
    ExteriorSumAsStraight,   // 180° for the exterior angles' sum: theme 2: 180°÷n; theme 4: 180°÷e
    // Which polygon.
    SidesTwoForgotten, // theme 3: S÷180, the n−2
    SidesTwoTakenAway, // theme 3: S÷180−2
    // Theme 4: 360°÷(180°−e); the figures that mix them: a shown exterior
    // angle e (or all of them) used where the interior one belongs.
    ExteriorUsedAsInterior,
    SidesInteriorInto360, // theme 5: 360°÷a
    SidesStoppedAtExterior, // the exterior angle given as the sides: theme 5: 180°−a; theme 6: 180°÷(k＋1)
    SidesRatioWithoutOne, // theme 6: the exterior angle as 180°÷k, so 360°÷(180°÷k)
    SidesRatioFrom360,    // theme 6: the exterior angle as 360°÷(k＋1), so k＋1
    // A figure.
    FigureWrongPolygon, // ∠x from the interior angles' sum of a polygon of one corner more or fewer
    FigureAngleBeside,  // 180°−∠x, the angle beside ∠x: its interior one where ∠x is shown outside
    // Every angle shown outside: 180°×(n−2) less the given ones, for 360° less them.
    FigureInteriorSumForExterior,
    // A figure of lines. 180°−∠x is FigureAngleBeside there too: the third
    // interior angle of the triangle whose exterior angle ∠x is, the angle
    // beside ∠x on ℓ, m or at the bend.
    FigureAddedForTakenAway,      // the triangle's c＋a; the parallels' c＋b at ℓ, c＋a at m
    FigureTakenAwayForAdded,      // the parallels at the bend: the difference of a and b
    FigureInteriorBesideExterior, // the triangle's 180°−c, the interior angle beside the given exterior one
    // The boomerang.
    FigureDentInterior, // 360°−(a＋b＋c), the quadrilateral's interior angle at the dent
    FigureAngleLeftOut, // one of a, b, c left out of the sum: b＋c, a＋c, a＋b
};

// A slip of one question: its kind and the value it leads to, in the answer's
// own unit (degrees, or a polygon's number of sides).
struct Slip {
    SlipKind Kind;
    std::int32_t Value;

    friend bool operator==(const Slip &, const Slip &) = default;
};
using SlipList = std::vector<Slip>;

// The slips of a bank question of theme 0 to 6, read from its text as its
// working is; none for a text the theme's wording does not hold. A list
// holds only the slips that can be named, in the order of the theme's
// table, each once: every value whole and positive (a polygon's at least 3
// sides, a division that is not whole gives none), none the right answer's,
// none that another kind's slip comes to as well.
SlipList BankSlips(std::size_t theme, std::string_view question);

// The slips of a figure question, held as a bank question's are.
SlipList FigureSlips(const AngleFigure &figure);
// None where the figure does not give its form's number of angles.
SlipList FigureSlips(const LineFigure &figure);

// The slip that a typed answer shows against the key's answer text, read as
// the marking reads it (TypedValue); none as said above.
std::optional<SlipKind> SlipShown(std::string_view answer, const SlipList &slips, std::string_view typed);

// The hint shown under the answer: 「180°×n で計算していませんか。」.
std::string_view SlipHint(SlipKind kind);

} // namespace drill
