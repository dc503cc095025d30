// Draws from mt19937 by integer arithmetic alone: the engine's output is
// defined bit for bit by the language, while the library's distributions
// differ between standard libraries. A sheet's questions and figures are drawn
// through these, so that a sheet number gives the same sheets everywhere.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace drill {

// A number below `bound`, each as likely as the others: draws that would make
// the low numbers likelier (the top, incomplete run of 2^32 mod bound values)
// are thrown back.
inline std::uint32_t DrawBelow(std::mt19937 &engine, std::uint32_t bound)
{
    const std::uint32_t rejected = static_cast<std::uint32_t>(0x1'0000'0000ull % bound);
    for (;;) {
        const auto bits = static_cast<std::uint32_t>(engine());
        if (bits <= 0xFFFF'FFFFu - rejected)
            return bits % bound;
    }
}

// A whole number from `low` to `high`, both included.
inline std::int32_t DrawBetween(std::mt19937 &engine, std::int32_t low, std::int32_t high)
{
    return low + static_cast<std::int32_t>(DrawBelow(engine, static_cast<std::uint32_t>(high - low + 1)));
}

// Fisher and Yates, from the back.
template <typename T> void Shuffle(std::vector<T> &items, std::mt19937 &engine)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[DrawBelow(engine, static_cast<std::uint32_t>(i))]);
}

} // namespace drill
