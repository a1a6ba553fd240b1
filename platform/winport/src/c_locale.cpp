/*
 * Makes the shared "C" locale object on first use and keeps it.
 */
#include "c_locale.h"

namespace winport::detail {

locale_t CLocale() {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return c_locale;
}

}  // namespace winport::detail
