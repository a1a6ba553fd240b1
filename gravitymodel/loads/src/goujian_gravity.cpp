/*
 * Adds, subtracts, scales, moves and stores weights with their centroids, and forms one from a
 * polygon cut at the water level. Each value keeps totals beside two parts, 1 above the water and
 * 2 below. A part's weight is not kept but formed as volume times unit weight, so volumes and unit
 * weights must stay consistent. GetW builds the two pieces separately and joins them with +=.
 */
#include "gravitymodel/goujian_gravity.h"

#include <cmath>
#include <vector>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "gravitymodel/record_lines.h"
#include "gravitymodel/polygon_parts.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {
constexpr int kGravityVersion = 2;  // the layout the writer writes
}  // namespace

namespace {

// Part k of a sum or difference: volume vk (already updated), weights of the
// two sides ws and wo, centroids c and oc.
void CombinePart(double vk, double wk, double ws, double wo, CDPoint& c, const CDPoint& oc, double sign,
                 double& gama) {
    // A part whose volume has vanished loses its centroid, and the return avoids dividing by vk
    // below; its unit weight stays as it was.
    if (vk < kTol) {
        c = CDPoint();
        return;
    }
    if (wk > kTol) {
        c.x = (c.x * ws + sign * oc.x * wo) / wk;
        c.y = (c.y * ws + sign * oc.y * wo) / wk;
    }
    // The unit weight becomes the mean over the joined volume: 2 at 24 and 3 at 14 give 90 / 5 =
    // 18, so volume times unit weight still yields the part's weight.
    gama = wk / vk;
}
}  // namespace

CMTGouJianGravity& CMTGouJianGravity::operator+=(const CMTGouJianGravity& o) {
    // The old values are saved because the moments below need the weights from before the sum.
    // Weight 90 at x = 1 plus 10 at x = 6 gives (60 + 90) / 100 = 1.5. The z coordinate is not
    // combined.
    const double wOld = W, v1Old = V1, v2Old = V2;
    W += o.W;
    V += o.V;
    V1 += o.V1;
    V2 += o.V2;
    if (W > kTol) {
        x = (o.x * o.W + x * wOld) / W;
        y = (o.y * o.W + y * wOld) / W;
    } else {
        x = y = 0;
    }
    const double ws1 = v1Old * Gama1, wo1 = o.V1 * o.Gama1;
    const double ws2 = v2Old * Gama2, wo2 = o.V2 * o.Gama2;
    CombinePart(V1, ws1 + wo1, ws1, wo1, c1, o.c1, 1, Gama1);
    CombinePart(V2, ws2 + wo2, ws2, wo2, c2, o.c2, 1, Gama2);
    return *this;
}

// The reverse of +=: taking 10 at x = 6 from 100 at x = 1.5 leaves 90 at (150 - 60) / 90 = 1. When
// no weight above the tolerance remains, x and y become 0.
CMTGouJianGravity& CMTGouJianGravity::operator-=(const CMTGouJianGravity& o) {
    const double wOld = W, v1Old = V1, v2Old = V2;
    W -= o.W;
    V -= o.V;
    V1 -= o.V1;
    V2 -= o.V2;
    if (W > kTol) {
        x = (x * wOld - o.x * o.W) / W;
        y = (y * wOld - o.y * o.W) / W;
    } else {
        x = y = 0;
    }
    const double ws1 = v1Old * Gama1, wo1 = o.V1 * o.Gama1;
    const double ws2 = v2Old * Gama2, wo2 = o.V2 * o.Gama2;
    CombinePart(V1, ws1 - wo1, ws1, wo1, c1, o.c1, -1, Gama1);
    CombinePart(V2, ws2 - wo2, ws2, wo2, c2, o.c2, -1, Gama2);
    return *this;
}

// Only weight and volumes scale; the centroids and unit weights do not depend on the amount and
// stay.
CMTGouJianGravity& CMTGouJianGravity::operator*=(double k) {
    W *= k;
    V *= k;
    V1 *= k;
    V2 *= k;
    return *this;
}

// The part centroids move along with the total one, otherwise a later sum would mix old and new
// positions.
void CMTGouJianGravity::MovePt(double dx, double dy, double dz) {
    const CDPoint d(dx, dy, dz);
    x += dx;
    y += dy;
    z += dz;
    c1.Offset(d);
    c2.Offset(d);
}

// The part centroids and unit weights are not in the record, so reading it back does not restore
// them.
int CMTGouJianGravity::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kGravityVersion);
    SaveName(f);
    f->Printf("%f,%f,%f,%f,%f,%f,%f\n", W, V, x, y, z, V1, V2);
    return 1;
}

int CMTGouJianGravity::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    // Version 1 has no name line.
    int version = 0;
    if (!ReadVersionLine(f, kRecordLineCap, 1, kGravityVersion, version) || (version > 1 && !LoadName(f)) ||
        !ReadRecordLine(f, kRecordLineCap, line))
        return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g\n", &W, &V, &x, &y, &z, &V1, &V2);
    return 1;
}

// Overwrites out and does not add to it; a polygon that cannot be split leaves out as it was. A
// piece with fewer than three points contributes nothing to the sum.
void GetW(const CDPtArray& polygon, const CMTMaterial_GJ& material, double waterLevel, int noBuoyancy,
          CMTGouJianGravity& out) {
    detail::LevelSplit split;
    if (!detail::SplitAtLevel(polygon, waterLevel, split)) return;
    const double below = noBuoyancy ? material.GamaAbove : material.GamaBelow;
    CMTGouJianGravity upper, lower;
    if (split.upper.points > 2) {
        upper.W = material.GamaAbove * split.upper.area;
        upper.V = upper.V1 = split.upper.area;
        upper.x = split.upper.cx;
        upper.y = split.upper.cy;
    }
    if (split.lower.points > 2) {
        lower.W = below * split.lower.area;
        lower.V = lower.V2 = split.lower.area;
        lower.x = split.lower.cx;
        lower.y = split.lower.cy;
    }
    out = upper;
    out += lower;
}

}  // namespace gravitymodel
