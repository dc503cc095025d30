/*
 * Decodes UTF-8 strictly: DecodeAt reads one character and its length in bytes, and CodePoints
 * steps by that length, dropping the whole text at the first bad sequence.
 */
#include "marking/CodePoints.h"

namespace drill {

std::optional<DecodedPoint> DecodeAt(std::string_view text, std::size_t at)
{
    // Needs at < text.size(). Unsigned, so that bytes from 0x80 up don't compare as negative where
    // char is signed.
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length;
    char32_t point;
    if (lead < 0x80) {
        length = 1;
        point = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    if (text.size() - at < length)
        return std::nullopt;
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<unsigned char>(text[at + next]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        // Each following byte adds six bits: C2 B0 starts as 0x02 and becomes 0xB0, 「°」.
        point = (point << 6) | (byte & 0x3Fu);
    }
    // Two-byte overlong forms never get here, since leads C0 and C1 are refused above; E0 80 80
    // gives 0, below 0x800.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    return DecodedPoint{point, length};
}

std::optional<std::u32string> CodePoints(std::string_view text)
{
    std::u32string points;
    points.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<DecodedPoint> decoded = DecodeAt(text, at);
        if (!decoded)
            return std::nullopt;
        points += decoded->Point;
        at += decoded->Length;
    }
    return points;
}

} // namespace drill
