// The question bank: the program's whole teaching content, 118 fixed pairs of a
// question and its answer on the interior and exterior angles of polygons.
//
// Texts are UTF-8 std::string. The bank is literal source text, and UTF-8 is
// what both GCC and MinGW store narrow literals as (MSVC with /utf-8), so the
// literals need no conversion; the window converts to QString once, at its edge.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace drill {

// The slot count is fixed at 201 although only 118 entries are filled: slots
// 118 to 200 stay empty for the whole run and nothing reads them.
inline constexpr std::int32_t BankSlots = 201;
inline constexpr std::int32_t BankEntries = 118;

class QuestionBank {
public:
    // Stores entries 0 to 117, each slot a fresh copy of its literal text.
    // Filling again leaves every slot as the first fill left it.
    void FillQuestionBank();

    // A question slot is empty until filled; an answer slot holds the empty text.
    std::array<std::optional<std::string>, BankSlots> QuestionTexts;
    std::array<std::string, BankSlots> AnswerTexts;
};

} // namespace drill
