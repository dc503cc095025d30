// Marking what a pupil typed against the key: the answer may be typed the
// ways a pupil writes it by hand (full-width digits, 「度」 or another
// keyboard's degree sign for 「°」, thousands grouped by commas, a polygon by
// its number of sides), but nothing that says more or less than the answer
// does.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace drill {

enum class AnswerMark { Right, Wrong, Unanswered };

// Marks what a pupil typed against the key's answer text: right where what
// it says (TypedValue) is the key's own value.
AnswerMark MarkAnswer(std::string_view answer, std::string_view typed);

// What a typed answer says, read as the marking reads it for an answer of
// the key's kind: degrees for an angle's key (「1,620度」 says 1620), a
// polygon's number of sides for a polygon's (「正十四角形」 says 14 where the
// key names a regular polygon). Nothing where it is typed in no form the
// marking accepts for that key, is blank, or the key is no answer the bank
// or a figure writes. The key typed as it is says the key's own value.
std::optional<std::int32_t> TypedValue(std::string_view answer, std::string_view typed);

} // namespace drill
