// Reading typed UTF-8 as characters, for the code that checks what a pupil typed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace drill {

struct DecodedPoint {
    char32_t Point;
    std::size_t Length; // in bytes
};

// The character that starts at a byte of a UTF-8 text; nothing where the
// bytes there are not UTF-8 (overlong forms and surrogates too).
std::optional<DecodedPoint> DecodeAt(std::string_view text, std::size_t at);

// The code points of a UTF-8 text; nothing for bytes that are not UTF-8, so
// that no stray byte can pass for, or join with others into, a character the
// reader accepts.
std::optional<std::u32string> CodePoints(std::string_view text);

} // namespace drill
