#include "elemsolver/fem_messages.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include <winport/encoding.h>

#include "elemsolver/internal/calc_frame_link.h"

YqFemSettings g_yqFemSettings;

void tell_js_msg(int, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = elemsolver::frame::VPrintf(format, args);
    va_end(args);
    elemsolver::frame::ShowInfo(winport::CutToGbkBytes(text, kFemMessageBytes));
}

void yqfemset(const unsigned char* first, const unsigned char* second,
              const unsigned long* words, int a, int b) {
    if (first) std::copy_n(first, 512, g_yqFemSettings.first);
    if (second) std::copy_n(second, 512, g_yqFemSettings.second);
    if (words) std::copy_n(words, 64, g_yqFemSettings.words);
    g_yqFemSettings.a = a;
    g_yqFemSettings.b = b;
}
