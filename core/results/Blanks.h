// What counts as a blank in a result's text, as a pupil types it and as a
// chat pastes it: the spaces of every width a keyboard, a phone or a chat
// puts in, and tabs.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace drill {

// The length in bytes of the first of the forms that the text starts with,
// or ends with; 0 where it does with none.
std::size_t FormAtStart(std::string_view text, std::span<const std::string_view> forms);
std::size_t FormAtEnd(std::string_view text, std::span<const std::string_view> forms);

// The same for a blank.
std::size_t BlankAtStart(std::string_view text);
std::size_t BlankAtEnd(std::string_view text);

std::string_view TrimBlanks(std::string_view text);

// A pupil's name as two pastes of it compare: its ends trimmed, every run of
// blanks inside one ASCII space, so that 「山田　花子」 and "山田 花子" are one pupil.
std::string NameKey(std::string_view name);

} // namespace drill
