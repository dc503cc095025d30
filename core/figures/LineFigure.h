// The figures that are not one polygon with its angles: a triangle with one
// side extended, a line bent once between two parallel lines ℓ and m, and a
// boomerang (a quadrilateral with one corner pushed in). Each asks ∠x in one
// of a few forms, from two or three given angles, every one a whole degree,
// and is drawn as points, lines and angles (FigureDrawing.h) exactly as its
// labels give them.
#pragma once

#include "figures/AngleFigure.h"
#include "figures/FigureDrawing.h"

#include <cstdint>
#include <random>
#include <vector>

namespace drill {

// How a figure of lines asks for ∠x, and the order of its given angles.
enum class LineForm {
    // The triangle: two interior angles (a, b) given, ∠x the exterior angle
    // at the third vertex: x = a + b.
    ExteriorFromInteriors,
    // The triangle: an exterior angle c and the interior angle a not beside
    // it given (c, a), ∠x the other interior angle not beside c: x = c − a.
    InteriorFromExterior,
    // The parallels: the angle a at ℓ and the angle b at m (a, b), each
    // between its line and the bent line, ∠x at the bend: x = a + b.
    AtBend,
    // The parallels: the angle c at the bend and the angle b at m given
    // (c, b), ∠x at ℓ: x = c − b.
    AtFirstLine,
    // The parallels: the angle c at the bend and the angle a at ℓ given
    // (c, a), ∠x at m: x = c − a.
    AtSecondLine,
    // The boomerang: the angles a, b, c at its three outer corners (a the one
    // facing the dent), ∠x at the dent, opening away from the shape:
    // x = a + b + c.
    AtDent,
};

struct LineFigure {
    FigureTheme Theme = FigureTheme::TriangleExterior;
    LineForm Form = LineForm::ExteriorFromInteriors;
    std::vector<std::int32_t> Given; // in the form's order
    std::int32_t Answer = 0;         // ∠x in degrees
    FigureDrawing Drawing;           // empty where made with its angles only
};

// ∠x in degrees.
inline std::int32_t AnswerOf(const LineFigure &figure)
{
    return figure.Answer;
}

// Whether a figure theme is one of these.
bool IsLineTheme(FigureTheme theme);

LineFigure MakeLineFigure(FigureTheme theme, std::mt19937 &engine, FigureMaking making = FigureMaking::Drawn);

// What makes two figures the same question: the theme, the form and the given
// angles; neither the size nor the turn.
std::vector<std::int32_t> FigureSignature(const LineFigure &figure);

} // namespace drill
