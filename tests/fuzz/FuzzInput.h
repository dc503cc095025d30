// A fuzz input read front to back as the choices a target makes: bytes and
// small numbers, texts up to a NUL byte, and what is left. An input that
// runs out gives zeros and empty texts, so that every input is a valid one.
#pragma once

#include "worksheet/SheetSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace fuzz {

// Stops the run where a property fails, saying which, so that libFuzzer
// keeps the input that broke it.
[[noreturn]] inline void Fail(const char *property)
{
    std::fprintf(stderr, "property failed: %s\n", property);
    std::fflush(stderr);
    __builtin_trap();
}

inline void Require(bool holds, const char *property)
{
    if (!holds)
        Fail(property);
}

class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : rest_(reinterpret_cast<const char *>(data), size)
    {
    }

    std::uint8_t Byte()
    {
        if (rest_.empty())
            return 0;
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    // A number below bound (bound ≥ 1), from two bytes.
    std::int32_t Below(std::int32_t bound)
    {
        const std::uint32_t high = Byte();
        const std::uint32_t low = Byte();
        return static_cast<std::int32_t>(((high << 8) | low) % static_cast<std::uint32_t>(bound));
    }

    // The text up to the next NUL byte, which is taken too.
    std::string_view Text()
    {
        const std::size_t end = rest_.find('\0');
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return text;
    }

    std::string_view Rest()
    {
        const std::string_view rest = rest_;
        rest_ = {};
        return rest;
    }

private:
    std::string_view rest_;
};

// A sheet within every rule but, where every count comes out 0, that one,
// and one of its versions: 16 bytes.
struct FuzzSheet {
    drill::SheetSettings Settings;
    std::int32_t Version;
};

inline FuzzSheet SheetFrom(FuzzInput &input)
{
    FuzzSheet sheet{};
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme)
        sheet.Settings.Counts[theme] = input.Byte() % (drill::ThemeSize(theme) + 1);
    for (std::int32_t &count : sheet.Settings.FigureCounts)
        count = input.Byte() % (drill::SheetLimits::MaxFigures + 1);
    sheet.Settings.Order = (input.Byte() & 1) != 0 ? drill::SheetOrder::Mixed : drill::SheetOrder::ByTheme;
    sheet.Settings.SheetNumber =
        drill::SheetLimits::MinSheetNumber + input.Below(drill::SheetLimits::MaxSheetNumber);
    sheet.Settings.VersionCount =
        drill::SheetLimits::MinVersions + input.Byte() % drill::SheetLimits::MaxVersions;
    const std::int32_t names = input.Byte() % (drill::SheetLimits::MaxNames + 1);
    for (std::int32_t name = 0; name < names; ++name)
        sheet.Settings.Names.push_back("名" + std::to_string(name + 1));
    sheet.Version = input.Byte() % drill::VersionsOf(sheet.Settings);
    return sheet;
}

} // namespace fuzz
