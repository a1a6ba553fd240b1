#include "frame_services.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>

namespace tricore::frame {

bool eq(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

void show_info(const std::string& text) { std::fputs(text.c_str(), stderr); }

CLocaleScope::CLocaleScope()
    : cLocale_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))),
      previous_(cLocale_ ? uselocale(static_cast<locale_t>(cLocale_)) : nullptr) {}

CLocaleScope::~CLocaleScope() {
    if (!cLocale_) return;
    uselocale(static_cast<locale_t>(previous_));
    freelocale(static_cast<locale_t>(cLocale_));
}

}  // namespace tricore::frame
