#pragma once
// The library's message routine and small exports.

#include <cstddef>

#include "elemsolver_export.h"

// Formats printf-style and shows the text as one line of calculation
// information. The level is the caller's convention (0 progress, 7 stage,
// 100 note, -2 end of a stage, 201 error) and is not passed on. The text is
// cut to at most kFemMessageBytes bytes in its GBK form, never inside a
// character.
[[gnu::format(printf, 2, 3)]] ELEMSOLVER_EXPORT void tell_js_msg(int level, const char* format, ...);

inline constexpr std::size_t kFemMessageBytes = 2999;

// Shows the text as an error line and returns 0, the failure of the step
// that calls it.
inline int Fails(const char* text) {
    tell_js_msg(201, "%s", text);
    return 0;
}

// Library-wide settings that yqfemset stores; nothing in the library reads
// them.
struct YqFemSettings {
    unsigned char first[512] = {};
    unsigned char second[512] = {};
    unsigned long words[64] = {};
    int a = 0;
    int b = 0;
};
ELEMSOLVER_EXPORT extern YqFemSettings g_yqFemSettings;

// Copies 512 bytes of first and of second, 64 words and the two integers
// into g_yqFemSettings; a null pointer leaves its part unchanged.
ELEMSOLVER_EXPORT void yqfemset(const unsigned char* first, const unsigned char* second,
              const unsigned long* words, int a, int b);
