// Any figure of points, lines and angles laid out in its box: a sketch, in
// whatever unit it was built in (y upwards), scaled to fill the box, and each
// angle's label placed where a pupil reads it as that angle's: inside its
// opening, as near its vertex as its rays and arc let it, at most 0.8 as far
// from its vertex as from any other point where drawn lines end or cross,
// and clear of every line, arc, label and name, inside the box. A sketch's
// lines meet only at its points (an end on another line, or two ends), so
// those are the points a label is read against. The names of
// lines go past the ends they are given. Nothing here is drawn from an
// engine: a sketch is laid out from itself alone.
#pragma once

#include "figures/FigureDrawing.h"
#include "figures/FigureGeometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace drill::figure {

struct SketchAngle {
    std::size_t Vertex;
    Wedge Rays; // along two drawn lines, whole degrees, anticlockwise
    std::string Text;
    bool Unknown = false;
};

// A line's name, printed just past its end at `Point`, along the line from `From`.
struct SketchName {
    std::string Text;
    std::size_t Point;
    std::size_t From;
};

struct Sketch {
    std::vector<Vec> Points;
    std::vector<std::size_t> Outline; // the shape filled white; empty for none
    std::vector<std::array<std::size_t, 2>> Lines;
    std::vector<SketchAngle> Angles;
    std::vector<SketchName> Names;
};

// The sketch turned over, left for right; its angles' rays with it.
void Mirror(Sketch &sketch);

// The sketch turned anticlockwise by whole degrees, its angles' rays with it.
void Turn(Sketch &sketch, std::int32_t degrees);

// The sketch drawn in the figure's box, each label placed; nullopt where some
// label finds no spot that reads as its own at any scale that fits.
std::optional<FigureDrawing> LayOutSketch(const Sketch &sketch);

} // namespace drill::figure
