/*
 * Converts between a number of sides and its kanji polygon name, and reads a digit-written number
 * out of question text. The writer and the reader of names share the digit table and the word 角形,
 * so sides 1 to 99 survive the trip both ways. Both readers find their mark first and then work
 * leftwards from it over UTF-8 bytes, so only what touches the mark counts.
 */
#include "working/QuestionNumbers.h"

#include <array>

namespace drill {
namespace {

// Entry 0 is empty so that a round ten adds no units character: 20 gives 二十.
constexpr std::array<std::string_view, 10> KanjiDigits{"",   "一", "二", "三", "四",
                                                       "五", "六", "七", "八", "九"};
constexpr std::string_view KanjiTen = "十";
constexpr std::string_view PolygonWord = "角形";

// The digit a kanji numeral character stands for, 10 for 十; nullopt for any other text.
std::optional<std::int32_t> KanjiValue(std::string_view character)
{
    if (character == KanjiTen)
        return 10;
    for (std::size_t digit = 1; digit < KanjiDigits.size(); ++digit)
        if (character == KanjiDigits[digit])
            return static_cast<std::int32_t>(digit);
    return std::nullopt;
}

} // namespace

std::string PolygonName(std::int32_t sides)
{
    std::string name;
    // No 一 goes before a single ten: 14 gives 十四, 24 gives 二十四. Sides must lie in 0 to 99, since
    // tens and units each index the ten-entry table.
    if (sides / 10 >= 2)
        name += KanjiDigits[static_cast<std::size_t>(sides / 10)];
    if (sides >= 10)
        name += KanjiTen;
    name += KanjiDigits[static_cast<std::size_t>(sides % 10)];
    return name + std::string(PolygonWord);
}

std::optional<std::int32_t> PolygonNamed(std::string_view text)
{
    // Each kanji numeral takes three bytes in UTF-8, so steps of three stay on character
    // boundaries.
    constexpr std::size_t KanjiBytes = 3;
    const std::size_t word = text.find(PolygonWord);
    if (word == std::string_view::npos)
        return std::nullopt;
    std::size_t start = word;
    while (start >= KanjiBytes && KanjiValue(text.substr(start - KanjiBytes, KanjiBytes)))
        start -= KanjiBytes;
    if (start == word)
        return std::nullopt;
    std::int32_t value = 0;
    std::int32_t pending = 0;
    for (std::size_t at = start; at < word; at += KanjiBytes) {
        const std::int32_t digit = *KanjiValue(text.substr(at, KanjiBytes));
        // For 二十四, 2 waits in pending, 十 turns it into 20, and the 4 left over is added at the
        // end. A 十 with nothing pending counts as one ten.
        if (digit == 10) {
            value += (pending == 0 ? 1 : pending) * 10;
            pending = 0;
        } else {
            pending = digit;
        }
    }
    return value + pending;
}

std::optional<std::int32_t> NumberBefore(std::string_view text, std::string_view marker)
{
    std::size_t end = text.find(marker);
    if (end == std::string_view::npos)
        return std::nullopt;
    // Digits arrive last first, so 540 adds up as 0×1, 4×10, 5×100.
    std::int32_t value = 0;
    std::int32_t scale = 1;
    bool any = false;
    for (;;) {
        if (end >= 1 && text[end - 1] >= '0' && text[end - 1] <= '9') {
            value += (text[end - 1] - '0') * scale;
            end -= 1;
        } else if (end >= 3 && text.substr(end - 3, 2) == "\xEF\xBC" &&
                   static_cast<unsigned char>(text[end - 1]) >= 0x90 &&
                   static_cast<unsigned char>(text[end - 1]) <= 0x99) {
            // U+FF10 to U+FF19, the full-width digits.
            value += (static_cast<unsigned char>(text[end - 1]) - 0x90) * scale;
            end -= 3;
        } else {
            break;
        }
        scale *= 10;
        any = true;
        // Six digits are the most accepted; a seventh gives nullopt, long before value could
        // overflow.
        if (scale > 1'000'000)
            return std::nullopt;
    }
    return any ? std::optional<std::int32_t>(value) : std::nullopt;
}

} // namespace drill
