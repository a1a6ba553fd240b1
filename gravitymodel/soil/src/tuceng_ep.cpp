/*
 * Holds the void ratio curve of a soil layer as two parallel lists, evaluates it and stores it as
 * text. The lists are public and can differ in length, so evaluation and saving use just the pairs
 * that both lists have.
 */
#include "gravitymodel/tuceng_ep.h"

#include <algorithm>
#include <cstdint>

#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/numerics/interpolation.h>
#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {
constexpr int kEpCurveVersion = 1;
// The fewest bytes of a point's line ("0,0\n").
constexpr std::size_t kMinEpPointBytes = 4;
}  // namespace

CTuCengEP::CTuCengEP()
    : Pressures{0, 50, 100, 200, 300, 400, 500, 600, 800},
      VoidRatios{0.754, 0.698, 0.664, 0.626, 0.595, 0.56, 0.5, 0.45, 0.25} {}

// The points are copied to float arrays for the interpolation. With the default curve, 150 kPa
// lies midway between 0.664 and 0.626 and gives about 0.645.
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
    f->Printf("%d\n", kEpCurveVersion);
    f->Printf("%d\n", static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) f->Printf("%f,%f\n", Pressures[i], VoidRatios[i]);
    return 1;
}

int CTuCengEP::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    int version = 0, n = 0;
    if (!ReadVersionLine(f, kShortRecordLineCap, kEpCurveVersion, kEpCurveVersion, version)) return 0;
    if (!ReadRecordLine(f, kShortRecordLineCap, line) || calcframe::vsscanf(line, "%d", &n) != 1) return 0;
    // The count is checked against the bytes left before anything is allocated: 40 bytes left
    // admit at most 10 points. A count of 0 passes and leaves an empty curve.
    const auto most = static_cast<long long>(f->BytesLeft() / kMinEpPointBytes);
    if (n < 0 || n > most) {
        calcframe::NoteReadFault(calcframe::CountOutOfRangeText(*f, n, 0, most));
        return 0;
    }
    // Points are collected in locals and moved in after the last line, so a failed read keeps the
    // old curve.
    std::vector<double> pressures(static_cast<std::size_t>(n), 0.0), ratios(static_cast<std::size_t>(n), 0.0);
    for (std::size_t i = 0; i < pressures.size(); ++i) {
        if (!ReadRecordLine(f, kShortRecordLineCap, line)) return 0;
        calcframe::vsscanf(line, "%g,%g\n", &pressures[i], &ratios[i]);
    }
    Pressures = std::move(pressures);
    VoidRatios = std::move(ratios);
    return 1;
}

}  // namespace gravitymodel
