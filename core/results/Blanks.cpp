/*
 * Finds blanks as whole byte sequences at either end of a text; TrimBlanks and NameKey take them
 * off one at a time until a length of 0 says none is left.
 */
#include "results/Blanks.h"

#include <array>

namespace drill {
namespace {

// The no-break space that browsers copy for a space, the ideographic space,
// and the zero-width space and byte-order mark that some chats leave in.
constexpr std::array<std::string_view, 6> BlankForms{" ", "\t", "\u00A0", "\u3000", "\u200B", "\uFEFF"};

} // namespace

std::size_t FormAtStart(std::string_view text, std::span<const std::string_view> forms)
{
    // The first match wins, so a form that begins another must stand after it in the list.
    for (const std::string_view form : forms)
        if (text.starts_with(form))
            return form.size();
    return 0;
}

std::size_t FormAtEnd(std::string_view text, std::span<const std::string_view> forms)
{
    for (const std::string_view form : forms)
        if (text.ends_with(form))
            return form.size();
    return 0;
}

std::size_t BlankAtStart(std::string_view text)
{
    return FormAtStart(text, BlankForms);
}

std::size_t BlankAtEnd(std::string_view text)
{
    return FormAtEnd(text, BlankForms);
}

std::string_view TrimBlanks(std::string_view text)
{
    while (const std::size_t blank = BlankAtStart(text))
        text.remove_prefix(blank);
    while (const std::size_t blank = BlankAtEnd(text))
        text.remove_suffix(blank);
    return text;
}

std::string NameKey(std::string_view name)
{
    // Trimmed first, or a blank at either end would leave a space in the key.
    name = TrimBlanks(name);
    std::string key;
    key.reserve(name.size());
    bool inBlank = false;
    while (!name.empty()) {
        if (const std::size_t blank = BlankAtStart(name)) {
            name.remove_prefix(blank);
            // Only a run's first blank writes a space: a tab and then U+3000 between two names
            // give one.
            if (!inBlank)
                key += ' ';
            inBlank = true;
            continue;
        }
        // Copying single bytes can't split a character wrongly: in valid UTF-8 no blank form
        // matches from a continuation byte.
        key += name.front();
        name.remove_prefix(1);
        inBlank = false;
    }
    return key;
}

} // namespace drill
