// The questions of a worksheet as HTML, for a word processor that takes it
// from the clipboard: each version's heading, then its numbered questions,
// each figure an image at its question's place, drawn at its printed size.
#pragma once

#include "worksheet/Worksheet.h"

#include <string>

namespace drill {

std::string QuestionsHtml(const Worksheet &worksheet);

} // namespace drill
