#pragma once
// A result printed beside the value found independently of it, passing
// within a relative tolerance; the harness's exit code follows the checks.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <calcframe/typed_format.h>

namespace deckharness {

struct ValueChecks {
    std::ostream& out;
    bool ok = true;
    void Check(const std::string& name, double value, double independent, double relative) {
        const bool pass = std::fabs(value - independent) <= relative * std::max(std::fabs(independent), 1e-9);
        out << calcframe::FormatTyped("%s %.6f independent %.6f (%g) %s\n", name, value, independent, relative,
                                      pass ? "ok" : "FAILED");
        ok = ok && pass;
    }
};

}  // namespace deckharness
