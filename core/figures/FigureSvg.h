// A figure written as SVG, as a person would write it: a viewBox in
// millimetres, the shape filled white, a line for each line drawn besides its
// sides, an arc for each marked angle and a centred label for each, then the
// names of lines; black strokes, a generic sans-serif font, nothing outside
// the text itself. Each coordinate is rounded once, to 0.01 mm, and written
// by integer arithmetic, so the text is the same byte for byte on every
// platform.
#pragma once

#include "figures/AngleFigure.h"
#include "figures/FigureDrawing.h"
#include "figures/LineFigure.h"

#include <string>

namespace drill {

std::string FigureSvg(const FigureDrawing &drawing);
std::string FigureSvg(const AngleFigure &figure);

inline std::string FigureSvg(const LineFigure &figure)
{
    return FigureSvg(figure.Drawing);
}

} // namespace drill
