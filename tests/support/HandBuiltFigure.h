// A figure built by hand from its angles alone, for the tests of what is
// worked from a figure's numbers (its working, its slips): no drawing.
// A figure of lines gets its theme and its ∠x from its form, worked here
// on their own.
#pragma once

#include "figures/AngleFigure.h"
#include "figures/LineFigure.h"

#include <cstdint>
#include <utility>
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

// A figure of lines asking ∠x in this form from these angles, in the form's order.
inline drill::LineFigure LineFigureOf(drill::LineForm form, std::vector<std::int32_t> given)
{
    using drill::LineForm;
    drill::LineFigure figure;
    figure.Form = form;
    figure.Given = std::move(given);
    const std::vector<std::int32_t> &g = figure.Given;
    switch (form) {
    case LineForm::ExteriorFromInteriors:
        figure.Theme = drill::FigureTheme::TriangleExterior;
        figure.Answer = g[0] + g[1];
        break;
    case LineForm::InteriorFromExterior:
        figure.Theme = drill::FigureTheme::TriangleExterior;
        figure.Answer = g[0] - g[1];
        break;
    case LineForm::AtBend:
        figure.Theme = drill::FigureTheme::Parallels;
        figure.Answer = g[0] + g[1];
        break;
    case LineForm::AtFirstLine:
    case LineForm::AtSecondLine:
        figure.Theme = drill::FigureTheme::Parallels;
        figure.Answer = g[0] - g[1];
        break;
    case LineForm::AtDent:
        figure.Theme = drill::FigureTheme::Boomerang;
        figure.Answer = g[0] + g[1] + g[2];
        break;
    }
    return figure;
}

// Figures of lines of every form over the range of their angles, wider than
// the sheets draw: a few hundred, built by hand.
inline std::vector<drill::LineFigure> LineFiguresOverTheirRanges()
{
    using drill::LineForm;
    std::vector<drill::LineFigure> figures;
    for (std::int32_t a = 20; a <= 150; a += 13)
        for (std::int32_t b = 15; a + b < 180; b += 17) {
            figures.push_back(LineFigureOf(LineForm::ExteriorFromInteriors, {a, b}));
            figures.push_back(LineFigureOf(LineForm::AtBend, {a, b}));
        }
    for (std::int32_t c = 40; c <= 175; c += 9)
        for (std::int32_t other = 10; other < c; other += 11) {
            figures.push_back(LineFigureOf(LineForm::InteriorFromExterior, {c, other}));
            figures.push_back(LineFigureOf(LineForm::AtFirstLine, {c, other}));
            figures.push_back(LineFigureOf(LineForm::AtSecondLine, {c, other}));
        }
    for (std::int32_t a = 15; a <= 90; a += 15)
        for (std::int32_t b = 20; b <= 90; b += 14)
            for (std::int32_t c = 25; c <= 90; c += 13)
                figures.push_back(LineFigureOf(LineForm::AtDent, {a, b, c}));
    return figures;
}
