// A figure told in words, for a pupil who hears the page: the shape, and each
// shown angle as its label gives it, in order round the polygon, with its
// kind where the theme leaves it open; ∠x in its place, never its value. It
// starts from the top vertex and goes clockwise, as a teacher reads a figure
// aloud, so that a pupil beside the page can follow it round.
#pragma once

#include "figures/AngleFigure.h"
#include "figures/LineFigure.h"

#include <string>

namespace drill {

std::string FigureDescription(const AngleFigure &figure);

// A figure of lines told by its shape, then its given angles by where they
// stand, then where ∠x is.
std::string FigureDescription(const LineFigure &figure);

} // namespace drill
