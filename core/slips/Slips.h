// What a wrong answer tells: the usual slips of each kind of question, each
// worked from the question's own numbers as its working is (never from the
// key), each with a one-line hint in a teacher's words. A typed answer is read
// as the marking reads it and named a slip only where its value is that slip's
// alone: never for a right answer, never where two slips, or a slip and the
// answer, come to the same value, never for an answer that matches none.
#pragma once

#include "figures/AngleFigure.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace drill {

enum class SlipKind {
    // The sum of the interior angles.
    SumTimesSides,        // 180°×n
    SumTimesSidesLessOne, // 180°×(n−1)
    SumGivenAsExterior,   // 360°
    // One interior angle of a regular polygon.
    InteriorGivenAsExterior, // 360°÷n
    InteriorSumNotDivided,   // 180°×(n−2), not divided by n
    // One exterior angle of a regular polygon.
    ExteriorGivenAsInterior, // 180°−360°÷n
    ExteriorFromStraight,    // 180°÷n
    // Which polygon, from the sum S.
    SidesTwoForgotten,   // S÷180
    SidesTwoTakenAway,   // S÷180−2
    SidesFromLessOne,    // S÷180+1
    // Which regular polygon, from one exterior angle e.
    SidesFromStraight,   // 180°÷e
    SidesExteriorAsInterior, // 360°÷(180°−e)
    // Which regular polygon, from one interior angle a.
    SidesInteriorInto360,   // 360°÷a
    SidesStoppedAtExterior, // 180°−a, the exterior angle, given as the sides
    // Which regular polygon, from interior to exterior as k to 1.
    SidesRatioWithoutOne,   // exterior 180°÷k: 2k
    SidesRatioFrom360,      // exterior 360°÷(k+1): k+1
    SidesRatioStoppedAtExterior, // 180°÷(k+1), the exterior angle, given as the sides
    // A figure.
    FigureWrongPolygon,      // the interior angles' sum of a polygon with one side more or fewer
    FigureAngleBeside,       // 180°−∠x, the angle beside ∠x
    FigureExteriorAsInterior, // a shown exterior angle used as if it were the interior one
    FigureInteriorSumForExterior, // the interior angles' sum where the exterior ones' (360°) is meant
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
// working is; none for a text the theme's wording does not hold.
SlipList BankSlips(std::size_t theme, std::string_view question);

// The slips of a figure question.
SlipList FigureSlips(const AngleFigure &figure);

// The slip that a typed answer shows against the key's answer text, read as
// the marking reads it; none as said above.
std::optional<SlipKind> SlipShown(std::string_view answer, const SlipList &slips, std::string_view typed);

// The hint shown under the answer: 「180°×n で計算していませんか。」.
std::string_view SlipHint(SlipKind kind);

} // namespace drill
