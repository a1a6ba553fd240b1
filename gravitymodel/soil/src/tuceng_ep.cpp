#include "gravitymodel/tuceng_ep.h"

#include <algorithm>
#include <cstdint>

#include <calcframe/field_scan.h>
#include <calcframe/numerics/interpolation.h>
#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

CTuCengEP::CTuCengEP()
    : Pressures{0, 50, 100, 200, 300, 400, 500, 600, 800},
      VoidRatios{0.754, 0.698, 0.664, 0.626, 0.595, 0.56, 0.5, 0.45, 0.25} {}

double CTuCengEP::Get_e(double pressure) const {
    const std::size_t n = std::min(Pressures.size(), VoidRatios.size());
    if (n == 0) return 0.0;
    std::vector<float> p(Pressures.begin(), Pressures.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<float> e(VoidRatios.begin(), VoidRatios.begin() + static_cast<std::ptrdiff_t>(n));
    return liner_inter(p.data(), e.data(), static_cast<int>(n), static_cast<float>(pressure));
}

int CTuCengEP::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    const std::size_t n = std::min(Pressures.size(), VoidRatios.size());
    f->Printf("%d\n", 1);
    f->Printf("%d\n", static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) f->Printf("%f,%f\n", Pressures[i], VoidRatios[i]);
    return 1;
}

int CTuCengEP::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    const int version = ReadIntLine(f, kShortRecordLineCap);
    if (version <= 0) return 0;
    const int n = ReadIntLine(f, kShortRecordLineCap);
    // Every point takes a line of at least one byte.
    const std::size_t count = n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), f->BytesLeft()) : 0;
    Pressures.assign(count, 0.0);
    VoidRatios.assign(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadRecordLine(f, kShortRecordLineCap, line)) break;
        calcframe::vsscanf(line, "%g,%g\n", &Pressures[i], &VoidRatios[i]);
    }
    return 1;
}

}  // namespace gravitymodel
