// What counts as a blank in a result's text, as a pupil types it and as a
// chat pastes it: the spaces of every width a keyboard, a phone or a chat
// puts in, and tabs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace drill {

// The length in bytes of the blank the text starts with, or ends with; 0
// where there is none.
std::size_t BlankAtStart(std::string_view text);
std::size_t BlankAtEnd(std::string_view text);

std::string_view TrimBlanks(std::string_view text);

// A pupil's name as two pastes of it compare: its ends trimmed, every run of
// blanks inside one ASCII space, so that 「山田　花子」 and "山田 花子" are one pupil.
std::string NameKey(std::string_view name);

} // namespace drill
