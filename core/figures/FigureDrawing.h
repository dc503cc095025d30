// A figure as a pupil sees it: points, the straight lines drawn between them
// and the angles shown, each at a point between two drawn lines, with its arc
// and its label (「62°」, or an italic 「x」 for the angle asked for); and the
// names printed beside lines (「ℓ」, 「m」). Every kind of figure is made as one
// of these, in millimetres in SVG's frame (y downwards), and FigureSvg.h
// writes any of them the same way.
#pragma once

#include "figures/AngleFigure.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace drill {

struct DrawnAngle {
    std::size_t Vertex = 0; // a point of the drawing
    // The arc marking the angle, from one ray to the other, the short way.
    FigurePoint ArcFrom;
    FigurePoint ArcTo;
    double ArcRadius = FigureStyle::ArcRadius;
    FigurePoint Label; // the centre of its label's box
    std::string Text;  // "62°", or "x"
    bool Unknown = false;
};

// A name printed beside a line, centred on its point.
struct DrawnName {
    std::string Text;
    FigurePoint At;
};

struct FigureDrawing {
    std::vector<FigurePoint> Points;
    // The shape filled white under everything, its corners in order; empty for none.
    std::vector<std::size_t> Outline;
    // The lines drawn besides the outline's sides, each between two points.
    std::vector<std::array<std::size_t, 2>> Lines;
    std::vector<DrawnAngle> Angles;
    std::vector<DrawnName> Names;
};

// A polygon figure as drawn: its polygon the outline, each extended side a
// line, each corner's angle shown.
FigureDrawing DrawingOf(const AngleFigure &figure);

} // namespace drill
