// The bank's texts derived again from the rules its wordings follow (numerals,
// formulas, full-width forms, the spacing of each wording), independent of the
// literals in the program, so a mistyped character in either shows up.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bank_derivation {

inline std::string Utf8(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

inline const std::string Degree = Utf8(0x00B0);
inline const std::string FullwidthOne = Utf8(0xFF11);
inline const std::string FullwidthColon = Utf8(0xFF1A);
inline const std::string FullStop = Utf8(0x3002);

// Kanji numeral: tens kanji when the tens digit is 2 or more, 十 from 10 on,
// then the units kanji unless it is 0.
inline std::string Numeral(int n)
{
    static const char32_t digits[] = {0,      0x4E00, 0x4E8C, 0x4E09, 0x56DB,
                                      0x4E94, 0x516D, 0x4E03, 0x516B, 0x4E5D};
    std::string out;
    if (n / 10 >= 2)
        out += Utf8(digits[n / 10]);
    if (n >= 10)
        out += Utf8(0x5341);
    if (n % 10 != 0)
        out += Utf8(digits[n % 10]);
    return out;
}

inline std::string Polygon(int n)
{
    return Numeral(n) + "角形";
}
inline std::string RegularPolygon(int n)
{
    return "正" + Polygon(n);
}
inline std::string Angle(int degrees)
{
    return std::to_string(degrees) + Degree;
}

inline std::vector<int> DivisorsOf360From5To90()
{
    std::vector<int> ns;
    for (int n = 5; n <= 90; ++n)
        if (360 % n == 0)
            ns.push_back(n);
    return ns;
}

// Entry i of the result is the derived (question, answer) of bank entry i.
inline std::vector<std::pair<std::string, std::string>> DeriveBank()
{
    std::vector<std::pair<std::string, std::string>> bank;
    const std::string ask = "ですか" + FullStop;
    const auto divisors = DivisorsOf360From5To90();

    for (int n = 5; n <= 20; ++n)
        bank.emplace_back(Polygon(n) + "の内角の和は何度" + ask, Angle(180 * (n - 2)));
    for (int n : divisors)
        bank.emplace_back(RegularPolygon(n) + "の" + FullwidthOne + "つの内角は何度" + ask,
                          Angle(180 - 360 / n));
    for (int n : divisors)
        bank.emplace_back(RegularPolygon(n) + "の" + FullwidthOne + "つの外角は何度" + ask, Angle(360 / n));
    for (int n = 5; n <= 20; ++n) {
        const std::string gap = n == 5 ? "  " : " ";
        bank.emplace_back("内角の和が" + gap + Angle(180 * (n - 2)) + "である多角形は何角形" + ask,
                          Polygon(n));
    }
    for (int n : divisors)
        bank.emplace_back(FullwidthOne + "つの外角が " + Angle(360 / n) + "である正多角形は正何角形" + ask,
                          RegularPolygon(n));
    for (int n : divisors)
        bank.emplace_back(FullwidthOne + "つの内角が " + Angle(180 - 360 / n) + "である正多角形は正何角形" +
                              ask,
                          RegularPolygon(n));

    const int multiples[] = {2, 3, 4, 5, 8, 9, 11, 14, 17};
    for (int k : multiples) {
        const std::string written = k < 10 ? Utf8(0xFF10 + static_cast<char32_t>(k)) : std::to_string(k);
        bank.emplace_back("内角が外角の" + written + "倍である正多角形は正何角形" + ask,
                          RegularPolygon(2 * (k + 1)));
    }
    for (int k : multiples)
        bank.emplace_back("内角と外角の比が " + std::to_string(k) + FullwidthColon +
                              "1 である正多角形は正何角形" + ask,
                          RegularPolygon(2 * (k + 1)));
    return bank;
}

// Characters, not bytes: counts the code points of a UTF-8 text.
inline std::size_t CodePoints(const std::string &text)
{
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace bank_derivation
