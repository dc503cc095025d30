// A figure built by hand from its angles alone, for the tests of what is
// worked from a figure's numbers (its working, its slips): no drawing.
#pragma once

#include "figures/AngleFigure.h"

#include <cstdint>
#include <vector>

// A figure of the theme with these interior angles round it, those marked
// true shown outside (every one where `outside` is empty and the theme is
// Exterior), ∠x at `unknown`.
inline drill::AngleFigure FigureOf(drill::FigureTheme theme, std::vector<std::int32_t> interiors,
                                   std::vector<bool> outside, std::size_t unknown)
{
    drill::AngleFigure figure;
    figure.Theme = theme;
    figure.Unknown = unknown;
    for (std::size_t i = 0; i < interiors.size(); ++i) {
        drill::FigureCorner corner;
        corner.Interior = interiors[i];
        corner.Outside = outside.empty() ? theme == drill::FigureTheme::Exterior : outside[i];
        figure.Corners.push_back(corner);
    }
    return figure;
}
