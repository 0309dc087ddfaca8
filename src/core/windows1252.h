// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows-1252 code page, which every text file of the program uses.

// Code points of the bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
inline constexpr char16_t WINDOWS1252_BEREICH_80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// True when the code page has a byte for this character (the five undefined bytes, read as the C1
// controls of the same value, count as held).
constexpr bool inWindows1252(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return true;
    if (zeichen < 0xA0) return WINDOWS1252_BEREICH_80[zeichen - 0x80] == 0;
    for (const char16_t c : WINDOWS1252_BEREICH_80)
        if (c != 0 && c == zeichen) return true;
    return false;
}
