// FNV-1a, 64 bits: a hash of a text that is the same on every platform, for
// golden values that pin long texts in a line.
#pragma once

#include <cstdint>
#include <string_view>

inline std::uint64_t Fnv1a64(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}
