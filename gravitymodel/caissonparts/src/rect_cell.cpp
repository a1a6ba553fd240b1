// The empty space of a caisson cell: bottom-haunch zone, shaft, corbel zone
// and corbel ring, each split at a level.

#include "gravitymodel/rect_cell.h"

#include <algorithm>
#include <cmath>

#include <quaytables/measures.h>
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

constexpr double kNoVolume = 1e-12;

// The volume-weighted mean of two heights (0 without volume).
double Mean(double v1, double z1, double v2, double z2) {
    const double v = v1 + v2;
    return v > kNoVolume ? (v1 * z1 + v2 * z2) / v : 0.0;
}

void Set(CGRQWDeadWeightRes& r, double vAbove, double zAbove, double vBelow, double zBelow) {
    r.VAbove = vAbove;
    r.CAbove.y = zAbove;
    r.VBelow = vBelow;
    r.CBelow.y = zBelow;
}

}  // namespace

// Empty volume from the cell bottom up to level, but not beyond the haunch top h. Without a haunch
// it is a prism on the plan less four corners of c * c / 2. Haunch and HaunchDims keep the pieces
// of the latest call that had a haunch, so a second call overwrites the first.
double CMTRectCell::GetV_DBJQJ(double level, CDPoint* centroid) {
    const double z = std::min(level, h);
    if (a > 0 && z > 0) {
        const double k = z / h;
        const double s = std::sqrt((a - c) * (a - c) + a * a);
        const double diag = std::sqrt(2.0) * c;
        const double p = s + diag / 2;
        // Heron's formula for the triangle with sides s, s and diag. s is never shorter than diag
        // / 2, so a negative radicand can come from rounding alone and is cut to 0.
        const double T = std::sqrt(std::max(p * (p - s) * (p - s) * (p - diag), 0.0));
        // The corner pyramids stand on their tip, so they grow with k cubed and have their
        // centroid at 3/4 of z; the side wedges grow with k squared, centroid at 2/3. With B = L =
        // 4, a = h = z = 0.2 and c = 0 the sum is 2.592 + 0 + 0.0107 + 0.144 + 0.144, about 2.891.
        const double v[5] = {(B - 2 * a) * (L - 2 * a) * z, 4.0 / 3 * T * h * k * k * k,
                             4.0 / 3 * (a - c) * a * h * k * k * k, k * k * a * h * (B - 2 * a),
                             k * k * a * h * (L - 2 * a)};
        const double zc[5] = {z / 2, 3 * z / 4, 3 * z / 4, 2 * z / 3, 2 * z / 3};
        double total = 0, moment = 0;
        for (int i = 0; i < 5; ++i) {
            Haunch[i].V = v[i];
            total += v[i];
            moment += v[i] * zc[i];
        }
        HaunchDims = {B - 2 * a, L - 2 * a, h, a, a - c, s, a, s, diag};
        if (centroid) {
            centroid->x = B / 2;
            centroid->y = total > kNoVolume ? moment / total : 0.0;
            for (int i = 0; i < 5; ++i) Haunch[i].C.y = zc[i];
        }
        return total;
    }
    if (z > 0) {
        if (centroid) {
            centroid->x = B / 2;
            centroid->y = z / 2;
        }
        return (L * B - 2 * c * c) * z;
    }
    if (centroid) {
        centroid->x = 0;
        centroid->y = 0;
    }
    return 0;
}

// Splits the haunch zone plus a prism from h to top, leaving corbels out of account; heights count
// up from the cell bottom. top must not lie below h, or the prism volume vp turns negative.
void CMTRectCell::GetV_ExceptNiuTui(double level, double& above, CDPoint& cAbove, double& below, CDPoint& cBelow,
                                    double top) {
    const double A = L * B - 2 * c * c;
    const double vp = A * (top - h), zp = h + (top - h) / 2;
    CDPoint haunch;
    const double vh = GetV_DBJQJ(h, &haunch);
    const double zh = haunch.y;
    HaunchZone.V = vh;
    double za = 0, zb = 0;
    if (h < level && level < top) {
        // With A = 10, h = 0.5, top = 5 and level = 3 the upper prism is 20 at height 4 and the
        // lower 25 at 1.75. What a Pieces slot holds depends on the branch: slot 5 is the lower
        // prism here, but the whole haunch zone when the level is outside.
        const double prismUp = (top - level) * A, prismDown = (level - h) * A;
        above = prismUp;
        za = level + (top - level) / 2;
        below = prismDown + vh;
        zb = below > kNoVolume ? (zh * vh + (h + (level - h) / 2) * prismDown) / below : 0.0;
        Pieces[4].V = prismUp;
        Pieces[4].C.y = za;
        Pieces[5].V = prismDown;
        Pieces[5].C.y = h + (level - h) / 2;
        Pieces[6].V = vh;
        Pieces[6].C.y = zh;
        HaunchZone.CBelow = haunch;
    } else if (level <= kThin || level >= top) {
        const double z = Mean(vh, zh, vp, zp);
        (level <= kThin ? above : below) = vp + vh;
        (level <= kThin ? below : above) = 0;
        za = zb = z;
        Pieces[4].V = vp;
        Pieces[4].C.y = zp;
        Pieces[5].V = vh;
        Pieces[5].C.y = zh;
        (level <= kThin ? HaunchZone.CAbove : HaunchZone.CBelow) = haunch;
    } else {
        CDPoint part;
        // The level cuts the haunch zone: this second call gives the part below it, and the rest
        // of the zone follows by difference.
        const double va = GetV_DBJQJ(level, &part);
        const double zaPart = part.y;
        // At the haunch top the piece between the level and h has no volume;
        // its height does not matter.
        const double rest = vh - va;
        const double zm = rest > kNoVolume ? (zh * vh - zaPart * va) / rest : 0.0;
        above = rest + vp;
        za = above > kNoVolume ? (rest * zm + vp * zp) / above : 0.0;
        below = va;
        zb = zaPart;
        Pieces[4].V = vp;
        Pieces[4].C.y = zp;
        Pieces[5].V = rest;
        Pieces[5].C.y = zm;
        Pieces[6].V = va;
        Pieces[6].C.y = zaPart;
        Set(HaunchZone, rest, zm, va, zaPart);
    }
    cAbove.x = cBelow.x = B / 2;
    cAbove.y = za;
    cBelow.y = zb;
}

// Splits a corbel ring running round all four walls: a box of area A1 and height hmax less its
// opening, a straight shaft of area A2 down to hmin that then widens to A1 at hmax. level counts
// up from the cell bottom, but the centroids returned are depths below the cell top.
void CMTRectCell::GetV_NiuTui(double level, double& above, CDPoint& cAbove, double& below, CDPoint& cBelow) {
    const double D = H - level;
    const double hmin = std::min(NiuTui.RootHeight, NiuTui.EndHeight);
    const double hmax = std::max(NiuTui.RootHeight, NiuTui.EndHeight);
    const double delta = hmax - hmin, w = NiuTui.Width;
    const double lin = std::max(L - 2 * w, 0.0), bin = std::max(B - 2 * w, 0.0);
    const double A1 = B * L, A2 = bin * lin;
    // A frustum of the opening between two areas over a height: volume and
    // the depth of its centroid below `from` (toward the larger area end).
    auto frustum = [](double top, double bottom, double height, double& depthFromBottom) {
        const double s = top + bottom + std::sqrt(top * bottom);
        depthFromBottom = s > kNoVolume ? height * (bottom + 2 * std::sqrt(top * bottom) + 3 * top) / (4 * s) : 0.0;
        return height * s / 3;
    };
    double up;
    const double vf = frustum(A2, A1, delta, up);
    const double zf = hmax - up;
    // With B = L = 4, w = 0.5 and heights 0.9 and 0.4, vf = 0.5 * 37 / 3 = 6.167 and total = 14.4
    // - 3.6 - 6.167 = 4.633.
    const double total = A1 * hmax - A2 * hmin - vf;
    const double zTotal = total > kNoVolume ? (A1 * hmax * hmax / 2 - A2 * hmin * hmin / 2 - vf * zf) / total : 0.0;
    // An empty part keeps the centroid depth the caller passed in.
    double za = cAbove.y, zb = cBelow.y;
    if (D <= 0) {
        above = 0;
        below = total;
        zb = zTotal;
    } else if (level <= 0 || D >= hmax) {
        above = total;
        za = zTotal;
        below = 0;
    } else if (D < hmin) {
        above = (A1 - A2) * D;
        za = D / 2;
        below = A1 * (hmax - D) - A2 * (hmin - D) - vf;
        if (below > kNoVolume)
            zb = (A1 * (hmax - D) * (D + hmax) / 2 - A2 * (hmin - D) * (D + hmin) / 2 - vf * zf) / below;
        Set(Ring[0], A1 * D, D / 2, A1 * (hmax - D), (D + hmax) / 2);
        Set(Ring[1], A2 * D, D / 2, A2 * (hmin - D), (D + hmin) / 2);
    } else {
        // The level cuts the sloping underside, and hmin <= D < hmax keeps delta above 0. At D =
        // 0.65 in the same cell q = 0.5 and AD = 3.5 * 3.5 = 12.25, which gives 4.154 above and
        // 0.479 below.
        const double q = 2 * w * (hmax - D) / delta;
        // The opening at depth D; a corbel wider than half the cell closes it.
        const double AD = std::max(B - q, 0.0) * std::max(L - q, 0.0);
        double fromD, fromMax;
        const double vfu = frustum(A2, AD, D - hmin, fromD);
        const double zfu = D - fromD;
        frustum(AD, A1, hmax - D, fromMax);
        // Taking the lower frustum by difference keeps the two parts adding up to vf; the call
        // before it serves the centroid alone.
        const double vfd = vf - vfu;
        const double zfd = hmax - fromMax;
        above = A1 * D - A2 * hmin - vfu;
        if (above > kNoVolume) za = (A1 * D * D / 2 - A2 * hmin * hmin / 2 - vfu * zfu) / above;
        below = A1 * (hmax - D) - vfd;
        if (below > kNoVolume) zb = (A1 * (hmax - D) * (D + hmax) / 2 - vfd * zfd) / below;
        Set(Ring[0], A1 * D, D / 2, A1 * (hmax - D), (D + hmax) / 2);
        Set(Ring[2], vfu, zfu, vfd, zfd);
    }
    cAbove.y = za;
    cBelow.y = zb;
    Ring[0].V = A1 * hmax;
    Ring[1].V = A2 * hmin;
    Ring[2].V = vf;
    Ring[2].C.y = zf;
    RingDims = {B, L, w, hmin, hmax, lin, bin};
}

// Splits the empty space in the top RootHeight of the cell: the box less the corbels and the
// corner pyramids. Centroids come back as depths below the cell top, so a caller has to turn them
// into heights, as GetV does. Without corbels both volumes are 0.
void CMTRectCell::GetV_WithNiuTui(double level, double& above, CDPoint& cAbove, double& below, CDPoint& cBelow) {
    above = below = 0;
    if (!bNT_L && !bNT_B) return;
    const double root = NiuTui.RootHeight;
    double k = NiuTui.Width > 0 ? (root - NiuTui.EndHeight) * c / NiuTui.Width : 0.0;
    if (bNT_L && bNT_B) k /= 2;
    const double d = level - (H - root);

    // Corbels (depths below the cell top).
    double cu = 0, cd = 0;
    CDPoint pu, pd;
    if (bNT_L && bNT_B) {
        GetV_NiuTui(level, cu, pu, cd, pd);
    } else {
        NiuTui.GetV(H - level, bNT_L ? L : B, cu, pu, cd, pd);
        cu *= 2;
        cd *= 2;
        // NiuTui.GetV gives depths in z, GetV_NiuTui in y; from here on both cases use y.
        pu.y = pu.z;
        pd.y = pd.z;
    }

    // The box of the zone.
    const double plan = B * L;
    double bu, bd, zbu, zbd;
    if (d < kThin) {
        bu = plan * root, zbu = root / 2, bd = 0, zbd = 0;
    } else if (d < root) {
        // With root = 1 and d = 0.3 the upper box is 0.7 high at depth 0.35, the lower 0.3 high at
        // depth 0.85.
        bu = plan * (root - d), zbu = (root - d) / 2, bd = plan * d, zbd = root - d / 2;
    } else {
        bu = 0, zbu = 0, bd = plan * root, zbd = root / 2;
    }

    // The four corner pyramids at the bottom of the zone.
    double zRel = 0;
    const double vt = k > 0 ? GetV_Tetrahedron(2 * c * c, k, &zRel) : 0.0;
    const double zt = root - zRel;
    double tu = 0, tzu = 0, td = 0, tzd = 0;
    if (vt > 0) {
        if (d < kThin) {
            tu = vt, tzu = zt;
        } else if (d < k) {
            // The pyramid above the level is similar to the whole: at d = k / 2 its base is a
            // quarter and its height half, so tu is an eighth of the full volume.
            const double r = (k - d) / k;
            tu = 2 * c * c * r * r * (k - d) / 3;
            tzu = root - d - (k - d) / 4;
            td = vt - tu;
            tzd = td > kNoVolume ? (vt * zt - tu * tzu) / td : 0.0;
        } else {
            td = vt, tzd = zt;
        }
    }

    above = bu - cu - tu;
    below = bd - cd - td;
    cAbove.x = cBelow.x = B / 2;
    if (above > kThin) cAbove.y = (bu * zbu - cu * pu.y - tu * tzu) / above;
    if (below > kThin) cBelow.y = (bd * zbd - cd * pd.y - td * tzd) / below;
    Set(Pieces[0], bu, zbu, bd, zbd);
    Set(Pieces[1], cu, pu.y, cd, pd.y);
    Set(Pieces[2], tu, tzu, td, tzd);
}

void CMTRectCell::GetV(double level, double& volumeAbove, CDPoint& centroidAbove, double& volumeBelow,
                       CDPoint& centroidBelow) {
    double zu = 0, zd = 0;
    CDPoint cu, cd;
    GetV_WithNiuTui(level, zu, cu, zd, cd);
    Zones[0].VAbove = zu;
    Zones[0].VBelow = zd;
    Zones[0].CAbove = cu;
    Zones[0].CBelow = cd;
    // Depths from the corbel zone become heights, to match the centroids of the rest of the cell.
    const double zoneUp = H - cu.y, zoneDown = H - cd.y;

    // GetV_WithNiuTui covers the cell above H - RootHeight, so the rest has to end at exactly that
    // height, or space would be counted twice or lost.
    const double top = bNT_L || bNT_B ? H - NiuTui.RootHeight : H;
    double ru = 0, rd = 0;
    CDPoint rcu, rcd;
    GetV_ExceptNiuTui(level, ru, rcu, rd, rcd, top);
    Zones[1].VAbove = ru;
    Zones[1].VBelow = rd;
    Zones[1].CAbove = rcu;
    Zones[1].CBelow = rcd;

    volumeAbove = zu + ru;
    volumeBelow = zd + rd;
    if (volumeAbove > 0) {
        centroidAbove.x = B / 2;
        centroidAbove.y = (zu * zoneUp + ru * rcu.y) / volumeAbove;
    }
    if (volumeBelow > 0) {
        centroidBelow.x = B / 2;
        centroidBelow.y = (zd * zoneDown + rd * rcd.y) / volumeBelow;
    }
}

}  // namespace gravitymodel
