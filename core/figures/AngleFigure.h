// A figure question's shape: a convex polygon with its angles marked, one of
// them ∠x. The angles are chosen first, in whole degrees, so that the
// polygon's sides turn by whole degrees and the figure is drawn exactly with
// the angles its labels give; then the sides, the last two solved to close the
// polygon. A draw that breaks a rule (a side too short or too long, a label
// with no room on its bisector) is thrown back and drawn again from the same
// engine, so a figure is a function of the engine's numbers alone, the same
// on every platform: the geometry takes only + − × ÷ and square roots of
// doubles, and its sines from a table. An accepted figure is then laid out
// from itself alone, without drawing: its labels placed where each reads as
// its own angle's, its sides found again where they must be.
//
// FigureSvg.h writes the figure as SVG; this is its geometry, as numbers;
// FigureArrangement.h lays it out in its box, LabelPlacement.h says where its
// labels, arcs and extended sides go.
#pragma once

#include "worksheet/SheetSettings.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace drill {

// The sheet's figure themes: a polygon with every interior angle shown; with
// every exterior angle shown, each with a side extended; with some of each;
// then the figures of lines (LineFigure.h): a triangle with a side extended,
// a line bent between two parallels, a boomerang.
enum class FigureTheme { Interior, Exterior, Mixed, TriangleExterior, Parallels, Boomerang };

// The drawing's measures, in millimetres where not said otherwise.
struct FigureStyle {
    static constexpr double Width = 60;
    static constexpr double Height = 45;
    static constexpr double FontSize = 3;
    // A label's box, estimated generously for any sans-serif font: each
    // character (a digit, the degree sign, an italic x) at most CharWidth wide,
    // the text reaching Ascent above its baseline and Descent below (in ems).
    static constexpr double CharWidth = 0.65;
    static constexpr double Ascent = 0.8;
    static constexpr double Descent = 0.1;
    static constexpr double ArcRadius = 3;
};

// The limits of the numbers, in degrees.
struct FigureLimits {
    static constexpr std::int32_t MinInterior = 60;
    static constexpr std::int32_t MaxInterior = 165;
    // A narrower exterior angle leaves its label no room near the vertex.
    static constexpr std::int32_t MinShownExterior = 30;
    static constexpr double MaxSideRatio = 2.5; // longest to shortest
};

// A point of the drawing: millimetres from the top left, y downwards as in SVG.
struct FigurePoint {
    double X = 0;
    double Y = 0;
};

struct FigureCorner {
    std::int32_t Interior = 0; // the polygon's angle here, in degrees
    // Shows its exterior angle, between the side that arrives here, extended
    // to ExtensionEnd, and the side that leaves.
    bool Outside = false;
    FigurePoint Vertex;
    FigurePoint ExtensionEnd;
    FigurePoint ArcFrom; // the arc marking the shown angle, from one ray to the other
    FigurePoint ArcTo;
    // Larger than the style's where the arc is drawn out to a label that no
    // layout brings near enough.
    double ArcRadius = FigureStyle::ArcRadius;
    FigurePoint Label; // the centre of its label's box
};

struct AngleFigure {
    FigureTheme Theme = FigureTheme::Interior;
    std::vector<FigureCorner> Corners; // in order round the polygon
    std::size_t Unknown = 0;           // the corner whose angle is ∠x
};

// The angle a corner shows: its interior angle, or its exterior one.
std::int32_t ShownAngle(const FigureCorner &corner);

// ∠x in degrees.
std::int32_t AnswerOf(const AngleFigure &figure);

// What a corner's label says: "x" for ∠x, else its angle, "115°".
std::string LabelText(const AngleFigure &figure, std::size_t corner);

// The half width and half height of a label's box.
std::array<double, 2> LabelHalfSize(const std::string &text);

// What a figure is made with: its drawing, or its angles alone, which is all
// that marking answers against it needs. Either takes the same draws from
// the engine, so that both give the same angles.
enum class FigureMaking { Drawn, AnglesOnly };

AngleFigure MakeAngleFigure(FigureTheme theme, std::mt19937 &engine,
                            FigureMaking making = FigureMaking::Drawn);

// What makes two figures the same question: the corners' angles and how each
// is shown, read round the polygon from ∠x either way; neither the size nor
// the sides.
std::vector<std::int32_t> FigureSignature(const AngleFigure &figure);

} // namespace drill
