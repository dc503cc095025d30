// The questions of a worksheet as HTML, for a word processor that takes it
// from the clipboard: each version's heading, then its numbered questions,
// each figure an image at its question's place, drawn at its printed size.
#pragma once

#include "worksheet/Worksheet.h"

#include <string>
#include <string_view>

namespace drill {

std::string QuestionsHtml(const Worksheet &worksheet);

// Text as HTML shows it, never as markup: a pupil's name or a title may hold some.
void AppendEscaped(std::string &html, std::string_view text);

} // namespace drill
