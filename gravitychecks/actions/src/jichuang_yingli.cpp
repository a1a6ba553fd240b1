// Base pressures of one combination and their record.

#include "gravitychecks/wending_result.h"

#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <gravitymodel/record_lines.h>
#include "gravitymodel/record_lines.h"

namespace {
// Turns the vertical force and the two moments of a combination into pressures at the base edges,
// and keeps them as a two-line text record. CalYingLi finds the distance ξ of the resultant from
// one edge, the right one when fromRight is nonzero, and then chooses a two-edge or a triangular
// distribution. LoadData fills a copy and assigns it last, so a failed read leaves the object as
// it was.
constexpr double kSmall = 0.00001;
}  // namespace

int CGRQWJiChuangYingLi::CalYingLi(int fromRight) {
    pressureLeft = 0;
    pressureRight = 0;
    // Pressures divide by B and by ξ: a width that is not positive, or a
    // force that is not finite, gives no pressures but a message.
    if (!std::isfinite(vertical) || !std::isfinite(resistingMoment) || !std::isfinite(overturningMoment) ||
        !std::isfinite(baseWidth) || baseWidth <= kSmall) {
        resultantDistance = 0;
        eccentricity = 0;
        tell_error1(100, "基底宽度B=%g或作用力无效，不计算基底应力!", baseWidth);
        return 0;
    }
    if (vertical <= kSmall) {
        resultantDistance = 0;
        eccentricity = 0;
        return 1;
    }
    const double xi = (resistingMoment - overturningMoment) / vertical;
    resultantDistance = xi;
    eccentricity = 0.5 * baseWidth - xi;
    // The resultant lies at or beyond the edge: the pressures stay 0, but ξ and the eccentricity
    // are kept for the caller.
    if (xi <= kSmall) return 1;
    const double V = vertical;
    const double B = baseWidth;
    // With V = 600, B = 6 and ξ = 2.5 the eccentricity is 0.5, so the edges get 150 and 50. At ξ =
    // B/3 the low edge is exactly 0; a smaller ξ would make it negative, hence the triangle below.
    if (xi >= B * (1.0 / 3.0)) {
        const double high = V / B * (1 + 6 * eccentricity / B);
        const double low = V / B * (1 - 6 * eccentricity / B);
        pressureLeft = fromRight == 0 ? high : low;
        pressureRight = fromRight == 0 ? low : high;
        return 1;
    }
    // A triangle of length 3ξ has to carry all of V: V = 600 and ξ = 1 give a peak of 400, and 400
    // × 3 / 2 = 600.
    const double peak = 2 * V / (3 * xi);
    if (fromRight == 0) {
        pressureLeft = peak;
        // Contact ends 3ξ from the loaded edge, so the far coordinate is pulled in while baseWidth
        // keeps the full width.
        baseRightX = baseLeftX + 3 * xi;
    } else {
        pressureRight = peak;
        baseLeftX = baseRightX - 3 * xi;
    }
    return 1;
}

int CGRQWJiChuangYingLi::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    CGRQWJiChuangYingLi read(*this);
    std::string line;
    if (!gravitymodel::ReadRecordLine(f, gravitymodel::kRecordLineCap, line)) return 0;
    int versionRead = 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%d,%g", &read.vertical, &read.overturningMoment,
                       &read.resistingMoment, &read.baseLeftX, &read.baseRightX, &read.pressureLeft,
                       &read.pressureRight, &read.baseWidth, &read.resultantDistance, &read.eccentricity,
                       &versionRead, &read.horizontal);
    // Without a version field versionRead stays 0 and no second line is consumed, which leaves the
    // reader at the next record.
    if (versionRead > 0) {
        if (!gravitymodel::ReadRecordLine(f, gravitymodel::kRecordLineCap, line)) return 0;
        calcframe::vsscanf(line, "%d,%d,%g,%g,%g,%g,%g,%g,%g", &read.baseCheckOk, &read.bearingCheckOk,
                           &read.bedWidth, &read.bedLeftX, &read.bedRightX, &read.bedPressureLeft,
                           &read.bedPressureRight, &read.bearingCapacity, &read.designVertical);
    }
    *this = read;
    return 1;
}

int CGRQWJiChuangYingLi::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The order has to match LoadData; note that the horizontal force follows the version number.
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f\n", vertical, overturningMoment, resistingMoment, baseLeftX,
              baseRightX, pressureLeft, pressureRight, baseWidth, resultantDistance, eccentricity, kRecordVersion,
              horizontal);
    f->Printf("%d,%d,%f,%f,%f,%f,%f,%f,%f\n", baseCheckOk, bearingCheckOk, bedWidth, bedLeftX, bedRightX,
              bedPressureLeft, bedPressureRight, bearingCapacity, designVertical);
    return 1;
}
