/*
 * Formats a message, cuts it to kFemMessageBytes and passes it to Show_JsInfo, and keeps one
 * process-wide set of settings.
 */
#include "elemsolver/fem_messages.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include <winport/encoding.h>

#include "calcframe/messages.h"

YqFemSettings g_yqFemSettings;

void tell_js_msg(int, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // Measuring uses up args; this copy serves the pass that writes.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    Show_JsInfo(winport::CutToGbkBytes(text, kFemMessageBytes));
}

// A null array leaves its stored part unchanged, while a and b are replaced on each call.
void yqfemset(const unsigned char* first, const unsigned char* second,
              const unsigned long* words, int a, int b) {
    if (first) std::copy_n(first, 512, g_yqFemSettings.first);
    if (second) std::copy_n(second, 512, g_yqFemSettings.second);
    if (words) std::copy_n(words, 64, g_yqFemSettings.words);
    g_yqFemSettings.a = a;
    g_yqFemSettings.b = b;
}
