// The window's fonts. The question and answer boxes ask for the Japanese Windows
// Gothic face; where it is missing (every Linux desktop) Qt substitutes a Gothic
// face with square full-width cells, so the boxes keep nine characters a line.
#pragma once

#include <QFont>

namespace fonts {

// The face the question and answer boxes ask for, at 15.75 pt (21 px at 96 dpi).
QFont QuestionFont();
// Buttons and step labels: a Japanese Gothic small enough that each step label
// fits its box.
QFont InterfaceFont();

} // namespace fonts
