/*
 * Supplies C runtime style helpers whose results do not follow the host's locale or random
 * generator: pseudo-random numbers, integer to text, and date formatting. srand and rand work on
 * one generator shared by the whole process.
 */
#include "winport/crt.h"

#include "c_locale.h"

namespace winport {

int WinRandom::Next() {
    // The arithmetic wraps at 32 bits by design. From state 1 the new state is 2745024, and its
    // bits 16 to 30 give 41.
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

namespace {
WinRandom& ProcessRandom() {
    static WinRandom generator;
    return generator;
}
}  // namespace

void srand(unsigned seed) { ProcessRandom().Seed(seed); }

int rand() { return ProcessRandom().Next(); }

std::string ultoa(unsigned long value, int radix) {
    if (radix < 2 || radix > 36) return {};
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string reversed;
    // The body runs once even for zero, which gives "0" and not an empty text.
    do {
        reversed.push_back(digits[value % static_cast<unsigned long>(radix)]);
        value /= static_cast<unsigned long>(radix);
    } while (value != 0);
    return {reversed.rbegin(), reversed.rend()};
}

std::string Strftime(std::string_view format, const std::tm& time) {
    const std::string fmt(format);
    if (fmt.empty()) return {};
    // A result can be longer than its format; grow until it fits.
    for (std::size_t size = fmt.size() * 4 + 64; size <= (1u << 20); size *= 2) {
        std::string out(size, '\0');
        const std::size_t n = strftime_l(out.data(), out.size(), fmt.c_str(), &time, detail::CLocale());
        // strftime returns 0 both for a buffer that is too small and for a result that is empty,
        // so the size limit is what ends the loop in the second case.
        if (n > 0) {
            out.resize(n);
            return out;
        }
    }
    return {};
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace winport
