// Marking what a pupil typed against the key: the answer may be typed the
// ways a pupil writes it by hand (full-width digits, 「度」 for 「°」, a
// polygon by its number of sides), but nothing that says more or less than
// the answer does.
#pragma once

#include <string_view>

namespace drill {

enum class AnswerMark { Right, Wrong, Unanswered };

// Marks what a pupil typed against the key's answer text.
AnswerMark MarkAnswer(std::string_view answer, std::string_view typed);

} // namespace drill
