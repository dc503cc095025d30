// Reading typed UTF-8 as characters, for the code that checks what a pupil typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drill {

// The code points of a UTF-8 text; nothing for bytes that are not UTF-8
// (overlong forms and surrogates too), so that no stray byte can pass for,
// or join with others into, a character the reader accepts.
std::optional<std::u32string> CodePoints(std::string_view text);

} // namespace drill
