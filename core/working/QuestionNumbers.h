// A polygon's name and a bank question's numbers, read both ways: the name
// the bank writes for a number of sides, and the numbers a question's words
// give (the polygon it names in kanji numerals, a number before a mark).
// The working and the slips read a question through these alone, so that
// both take from it the same numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drill {

// A polygon's name in kanji numerals, as the bank writes it: 5 gives 「五角形」.
std::string PolygonName(std::int32_t sides);

// The polygon the text names in kanji numerals before 「角形」: 14 for
// 「正十四角形の…」; nullopt where it names none (「多角形」, 「何角形」).
std::optional<std::int32_t> PolygonNamed(std::string_view text);

// The whole number written, in half-width or full-width digits, just before
// the first `marker` in the text: 540 for 「内角の和が 540°…」 and "°";
// nullopt where there is none.
std::optional<std::int32_t> NumberBefore(std::string_view text, std::string_view marker);

} // namespace drill
