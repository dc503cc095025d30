// Worksheets made from the filled bank, for the tests that check them, and
// which theme a bank entry belongs to.
#pragma once

#include "FilledBank.h"
#include "drill/DrillMaker.h"
#include "worksheet/Worksheet.h"

#include <gtest/gtest.h>

#include <variant>

// The sheets the settings make; a refusal fails the test that asked.
inline drill::Worksheet Make(const drill::SheetSettings &settings)
{
    auto made = drill::MakeWorksheet(FilledBank(), settings);
    EXPECT_TRUE(std::holds_alternative<drill::Worksheet>(made)) << "settings refused";
    return std::get<drill::Worksheet>(std::move(made));
}

// The theme, 0 to 6, whose run of the bank holds the entry; −1 for none.
inline std::int32_t ThemeOfEntry(std::int32_t entry)
{
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme) {
        const drill::ModeRun run = drill::ModeTable[theme];
        if (entry >= run.First && entry < run.First + run.Count)
            return static_cast<std::int32_t>(theme);
    }
    return -1;
}
