// A 答え合わせコード with the hyphens that group it for reading taken out:
// its characters alone, as the tests and the fuzz target count them.
#pragma once

#include <string>

inline std::string WithoutHyphens(std::string code)
{
    std::erase(code, '-');
    return code;
}
