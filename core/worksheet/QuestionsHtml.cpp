/*
 * Builds one self-contained HTML string in a single pass over the sheet's versions and their
 * questions. Words go through AppendEscaped, both as text and inside the alt attribute, while a
 * figure's SVG goes through AppendBase64 into a data URI, so the page refers to no outside file.
 * Both only append to the caller's string, so the order of the calls is the order of the page.
 */
#include "worksheet/QuestionsHtml.h"

#include "figures/AngleFigure.h"
#include "worksheet/WorksheetTexts.h"

#include <cstdint>
#include <string_view>

namespace drill {
namespace {

void AppendBase64(std::string &html, std::string_view bytes)
{
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The cast to unsigned char keeps a byte of 0x80 or more, as in UTF-8 text, from being
        // sign-extended over its neighbours' bits.
        const auto group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]) << 16 |
                                                      static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                                      static_cast<unsigned char>(bytes[i + 2]));
        for (const int shift : {18, 12, 6, 0})
            html += Digits[(group >> shift) & 63];
    }
    // One or two bytes left over are padded with zero bits, and 「=」 fills the group up to four
    // characters: the single byte 「M」 (0x4D) gives digits 19 and 16, so 「TQ==」.
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]) << 16);
        if (rest == 2)
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1]) << 8);
        html += Digits[(group >> 18) & 63];
        html += Digits[(group >> 12) & 63];
        html += rest == 2 ? Digits[(group >> 6) & 63] : '=';
        html += '=';
    }
}

// The figure's printed size, as a style: LibreOffice Writer reads an SVG's
// size from its image's style (width and height attributes in mm it reads as
// pixels, and the SVG's own size not at all).
std::string SizeOf(double width, double height)
{
    // The casts drop any fraction of a millimetre: 59.9 would give 59mm.
    return "width:" + std::to_string(static_cast<int>(width)) +
           "mm;height:" + std::to_string(static_cast<int>(height)) + "mm";
}

} // namespace

void AppendEscaped(std::string &html, std::string_view text)
{
    // Going byte by byte leaves UTF-8 whole, since no byte of a multibyte character equals one of
    // these four. The apostrophe stays as it is, so an attribute holding this text must stand in
    // double quotes.
    for (const char character : text) {
        switch (character) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += character;
        }
    }
}

std::string QuestionsHtml(const Worksheet &worksheet)
{
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n";
    for (const SheetVersion &version : worksheet.Versions) {
        html += "<p>";
        AppendEscaped(html, version.Heading);
        html += "</p>\n";
        for (const SheetQuestion &question : version.Questions) {
            html += "<p>";
            AppendEscaped(html, question.Number);
            html += ' ';
            AppendEscaped(html, question.Question);
            if (!question.Figure.empty()) {
                html += "<br><img src=\"data:image/svg+xml;base64,";
                // Needs no escaping: Base64 has no quote or markup character.
                AppendBase64(html, question.Figure);
                html += "\" style=\"" + SizeOf(FigureStyle::Width, FigureStyle::Height) + "\" alt=\"";
                AppendEscaped(html, question.Description());
                html += "\">";
            }
            html += "</p>\n";
        }
        html += "<p></p>\n";
    }
    html += "</body></html>\n";
    return html;
}

} // namespace drill
