#pragma once
// C-runtime behaviours of the Windows library that stored results and
// repeatable tests depend on.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "winport_export.h"

namespace winport {

inline constexpr int RAND_MAX_WIN = 32767;

// The Windows rand() recurrence: seed = seed * 214013 + 2531011, result
// (seed >> 16) & 0x7FFF. One generator per user, so tests can seed it.
class WINPORT_EXPORT WinRandom {
public:
    explicit WinRandom(std::uint32_t seed = 1) : state_(seed) {}
    void Seed(std::uint32_t seed) { state_ = seed; }
    int Next();

private:
    std::uint32_t state_;
};

// A process-wide generator for code that calls rand()/srand() (one thread).
WINPORT_EXPORT void srand(unsigned seed);
WINPORT_EXPORT int rand();

// _ultoa: the value in `radix` (2..36) with lower-case digits.
WINPORT_EXPORT std::string ultoa(unsigned long value, int radix);

// strftime in the C locale; the format and the result are UTF-8, so Chinese
// formats such as "%Y年%m月%d日" pass through.
WINPORT_EXPORT std::string Strftime(std::string_view format, const std::tm& time);
// The local time now.
WINPORT_EXPORT std::tm LocalTimeNow();

}  // namespace winport
