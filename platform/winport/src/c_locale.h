#pragma once
// The "C" locale object, made once and shared by every thread, for the
// *_l functions and per-thread uselocale().

#include <locale.h>

namespace winport::detail {

locale_t CLocale();

// Switches the calling thread to the C locale for the scope's lifetime.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

}  // namespace winport::detail
