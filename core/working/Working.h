// The working (解き方) under an answer: a few lines in the notation of the
// textbooks, each an equation in whole degrees or whole numbers, the last one
// giving the answer. Each is made from the question's own numbers (the
// polygon's sides, the angle or the ratio its text gives, a figure's angles
// round the figure), never from the answer, and written by one function as
// it is computed, so that what a line says is what was calculated.
//
// The notation: digits and parentheses half-width, as in the questions; the
// operators ＋ − × ÷ and the equals sign ＝ as a Japanese word processor sets
// them; a line that says what it finds ends its words with 「は」 and a space.
#pragma once

#include "bank/QuestionBank.h"
#include "figures/AngleFigure.h"
#include "figures/LineFigure.h"

#include <string>
#include <string_view>
#include <vector>

namespace drill {

using WorkingLines = std::vector<std::string>;

// The working of a bank question of theme 0 to 6 (the drill's modes 1 to 7),
// read from its text; empty for a text the theme's wording does not hold.
WorkingLines BankWorking(std::size_t theme, std::string_view question);

// The working of every question of the filled bank, by its entry: what a
// sheet shows under each answer in words.
std::vector<WorkingLines> BankWorkings(const QuestionBank &bank);

// The working of a figure: its given angles in order round the figure from
// the corner after ∠x, each shown exterior angle first turned into its
// interior one where the theme mixes them.
WorkingLines FigureWorking(const AngleFigure &figure);

// The working of a figure of lines, from its given angles in its form's
// order, each step with its reason in the textbooks' words: the exterior
// angle of a triangle, alternate angles at a line drawn through a vertex
// parallel to ℓ. The figures carry no letters, so no step names a point.
// Empty where the figure does not give its form's number of angles.
WorkingLines FigureWorking(const LineFigure &figure);

} // namespace drill
