// Section properties of the flexural member: row tables and cover, the
// steel areas, the net and transformed sections and the quantities the
// stages take from them.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "flexure_detail.h"
#include "tendoncalc/wanqu_jisuan.h"

using tendoncalc::detail::DiscArea;
using tendoncalc::detail::DiscInertia;
using tendoncalc::detail::kFlexEps;
using tendoncalc::detail::QuotientOrZero;

namespace {

// Turns the member's steel rows and concrete outline into the net section (An, dYn, dIn) and the
// transformed section (A0, dY0, dI0). Levels are measured upward from the tension edge, so
// compression rows enter as dH minus their distance. JiSuan_as has to fill dRowY and nRowN first;
// then come the steel areas, An and A0, and last cross_area, which uses the Basic_ moments for the
// centroids and the Offset_ inertias about them, then derives eccentricities, edge distances and
// dH0. Get_Axy and Get_S0 read those stored results.
constexpr std::size_t kOrdinaryBase = tendoncalc::kMaxSteelRows;

const CGJRow& RowAt(const CWanQuData& d, int i) { return d.rows.at(static_cast<std::size_t>(i)); }

// The zone's centroid, the mean of the rows' levels weighted by their
// counts; false for a zone without bundles or bars.
bool ZoneCentroid(const std::array<double, 120>& y, const std::array<int, 120>& n, std::size_t first,
                  std::size_t count, double& centroid) {
    double moment = 0;
    long long total = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        // Two bundles at 100 and one at 250 give 450 / 3 = 150.
        moment += y.at(i) * n.at(i);
        total += n.at(i);
    }
    // An empty zone leaves centroid untouched, so callers must test the result before using it.
    if (total == 0) return false;
    centroid = moment / static_cast<double>(total);
    return true;
}

}  // namespace

// Lays the four zones out in one pair of arrays: tension prestressing rows from slot 0,
// compression ones straight after them, and the ordinary bars likewise from kOrdinaryBase. The
// other methods find a zone by the same counts from RowCounts, so c[0] + c[1] must not exceed
// kMaxSteelRows, or prestressing rows would land in the ordinary slots.
int CWanQuJiSuan::JiSuan_as() {
    CWanQuData* d = WanQuData();
    if (!d) return 1;
    const auto c = RowCounts();
    for (int i = 0; i < c[0]; ++i) {
        dRowY.at(static_cast<std::size_t>(i)) = RowAt(*d, i).fPTDist;
        nRowN.at(static_cast<std::size_t>(i)) = RowAt(*d, i).nPTBundles;
    }
    for (int j = 0; j < c[1]; ++j) {
        // A row given 50 from the compression edge of a 1000 deep member is stored at level 950.
        dRowY.at(static_cast<std::size_t>(c[0] + j)) = d->dH - RowAt(*d, j).fPCDist;
        nRowN.at(static_cast<std::size_t>(c[0] + j)) = RowAt(*d, j).nPCBundles;
    }
    for (int i = 0; i < c[2]; ++i) {
        dRowY.at(kOrdinaryBase + static_cast<std::size_t>(i)) = RowAt(*d, i).fSTDist;
        nRowN.at(kOrdinaryBase + static_cast<std::size_t>(i)) = RowAt(*d, i).nSTBars;
    }
    for (int j = 0; j < c[3]; ++j) {
        dRowY.at(kOrdinaryBase + static_cast<std::size_t>(c[2] + j)) = d->dH - RowAt(*d, j).fSCDist;
        nRowN.at(kOrdinaryBase + static_cast<std::size_t>(c[2] + j)) = RowAt(*d, j).nSCBars;
    }
    // Whole millimetres, kept within an int for any distance.
    auto whole = [](double v) { return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9)); };
    int cover = whole(RowAt(*d, 0).fPTDist);
    for (int i = 1; i < c[0]; ++i) {
        if (RowAt(*d, i).fPTDist < cover) cover = whole(RowAt(*d, i).fPTDist);
    }
    // Adding 0.5 before truncation rounds the radius: 15.2 / 2 + 0.5 = 8.1 takes off 8.
    cover -= whole(d->fPTDia / 2.0 + 0.5);
    if (c[2] > 0) {
        for (int i = 0; i < c[2]; ++i) {
            if (RowAt(*d, i).fSTDist < cover) cover = whole(RowAt(*d, i).fSTDist);
        }
        cover -= d->nSTDia / 2;
    }
    // Held within 20 to 65 whatever the rows give; PreReinforce takes its trial depth from it.
    d->nCover = std::clamp(cover, 20, 65);
    return 1;
}

// Counts single units, bundles times units per bundle, then multiplies by one unit's area: 3
// bundles of 7 units at 140 give 2940. Get_JingJM_An and Get_HuanSuan_A0 read Ap and dApC, so this
// goes before them.
int CWanQuJiSuan::Get_YYLGJ_Ap() {
    CWanQuData* d = WanQuData();
    if (!d) return 1;
    const auto c = RowCounts();
    double tension = 0, compression = 0;
    for (int i = 0; i < c[0]; ++i) tension += static_cast<double>(d->nPTPerBundle) * RowAt(*d, i).nPTBundles;
    for (int j = 0; j < c[1]; ++j) compression += static_cast<double>(d->nPCPerBundle) * RowAt(*d, j).nPCBundles;
    Ap = Get_YYLGJ_A(*d, d->fPTDia) * tension;
    dApC = Get_YYLGJ_A(*d, d->fPCDia) * compression;
    return 1;
}

int CWanQuJiSuan::Get_FYYLGJ_As() {
    CWanQuData* d = WanQuData();
    if (!d) return 1;
    const auto c = RowCounts();
    double tension = 0, compression = 0;
    for (int i = 0; i < c[2]; ++i) tension += RowAt(*d, i).nSTBars;
    for (int j = 0; j < c[3]; ++j) compression += RowAt(*d, j).nSCBars;
    As = GJ_area(d->nSTDia) * tension;
    dAsC = GJ_area(d->nSCDia) * compression;
    return 1;
}

// An unknown section type leaves both results as the caller passed them, so they need values
// beforehand. The T perimeter comes to 2(bfc + h), because its undersides and web sides add up to
// those of the enclosing rectangle.
int CWanQuJiSuan::Get_JM_CanShu(double& area, double& perimeter) {
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    const double b = d->dB, h = d->dH;
    const double bf = d->dTensionFlangeB, hf = d->dTensionFlangeH;
    const double bfc = d->dCompFlangeB, hfc = d->dCompFlangeH;
    switch (d->nSectionType) {
        case 0:
            area = b * h;
            perimeter = 2 * (b + h);
            break;
        case 1:
            area = b * h + (bfc - b) * hfc;
            perimeter = 2 * (bfc + h);
            break;
        case 2:
            area = b * h + (bfc - b) * hfc + (bf - b) * hf;
            perimeter = 2 * (bfc + bf + h - b);
            break;
        default:
            break;
    }
    return 1;
}

// Gross concrete less holes plus the ordinary bars at alphaEs - 1, the 1 being the concrete that
// the bars displace and the gross area still counts. Needs nRowN, Ap, dApC, As, dAsC and alphaEs.
// A near-zero result is reported, yet the method still returns 1.
int CWanQuJiSuan::Get_JingJM_An() {
    CWanQuData* d = WanQuData();
    if (!d) return 1;
    const auto c = RowCounts();
    double holes = 0;
    if (Pretensioned()) {
        // With pretensioning the hole area is the steel area itself, which is what Basic_Hole
        // deducts too.
        holes = Ap + dApC;
        // Bonded on release: the steel fills its own holes.
        d->fPTDuctDia = d->fPTDia;
        d->fPCDuctDia = d->fPCDia;
    } else {
        for (int i = 0; i < c[0] + c[1]; ++i)
            holes += DiscArea(i < c[0] ? d->fPTDuctDia : d->fPCDuctDia) * nRowN.at(static_cast<std::size_t>(i));
    }
    const double b = d->dB, h = d->dH;
    double gross = 0;
    switch (d->nSectionType) {
        case 0:
            gross = b * h;
            break;
        case 1:
            gross = b * (h - d->dCompFlangeH) + d->dCompFlangeB * d->dCompFlangeH;
            break;
        case 2:
            gross = b * (h - d->dTensionFlangeH - d->dCompFlangeH) + d->dTensionFlangeB * d->dTensionFlangeH +
                    d->dCompFlangeB * d->dCompFlangeH;
            break;
        default:
            break;
    }
    // An unknown type keeps the An already stored.
    if (d->nSectionType >= 0 && d->nSectionType <= 2) An = gross - holes + (alphaEs - 1) * (As + dAsC);
    if (An < kFlexEps) tell_error(0, " 净截面面积 An 为零 ");
    return 1;
}

// The holes are already out of An, so the steel enters with the full alphaEp and not alphaEp - 1.
// With pretensioning, 1000 of steel at a ratio of 6 takes 1000 off in An and adds 6000 here, a net
// 5000.
int CWanQuJiSuan::Get_HuanSuan_A0() {
    A0 = An + alphaEp * (Ap + dApC);
    if (A0 < kFlexEps) tell_error(0, " 换算截面面积 A0 为零 ");
    return 1;
}

// Area and first moment about the tension edge, from a full-height web plus the flange overhangs
// beyond it. A T with b = 200, h = 600 and a 500 by 100 flange gives 120000 + 30000 = 150000 and
// 36e6 + 30000 · 550 = 52.5e6, a centroid at 350.
void CWanQuJiSuan::Basic_Concret(double& area, double& moment) {
    area = moment = 0;
    const CWanQuData* d = WanQuData();
    if (!d || d->nSectionType < 0 || d->nSectionType > 2) return;
    const double b = d->dB, h = d->dH;
    area = b * h;
    moment = b * h * h / 2;
    if (d->nSectionType != 0) {
        const double w = (d->dCompFlangeB - b) * d->dCompFlangeH;
        area += w;
        moment += w * (h - d->dCompFlangeH / 2);
    }
    if (d->nSectionType == 2) {
        const double w = (d->dTensionFlangeB - b) * d->dTensionFlangeH;
        area += w;
        moment += w * d->dTensionFlangeH / 2;
    }
}

// Must deduct the same hole area as Get_JingJM_An, because cross_area divides a moment built from
// this one by An.
void CWanQuJiSuan::Basic_Hole(double& area, double& moment) {
    area = moment = 0;
    CWanQuData* d = WanQuData();
    if (!d) return;
    const auto c = RowCounts();
    for (int i = 0; i < c[0] + c[1]; ++i) {
        const bool pt = i < c[0];
        const std::size_t at = static_cast<std::size_t>(i);
        const double w = Pretensioned()
                             ? static_cast<double>(nRowN.at(at)) * (pt ? d->nPTPerBundle : d->nPCPerBundle) *
                                   Get_YYLGJ_A(*d, pt ? d->fPTDia : d->fPCDia)
                             : DiscArea(pt ? d->fPTDuctDia : d->fPCDuctDia) * nRowN.at(at);
        area += w;
        moment += w * dRowY.at(at);
    }
}

// The returned area already carries alphaEp, so cross_area adds it to the concrete as it stands.
void CWanQuJiSuan::Basic_YYL_Steel(double& area, double& moment) {
    area = moment = 0;
    CWanQuData* d = WanQuData();
    if (!d) return;
    const auto c = RowCounts();
    for (int i = 0; i < c[0] + c[1]; ++i) {
        const bool pt = i < c[0];
        const std::size_t at = static_cast<std::size_t>(i);
        const double w = static_cast<double>(nRowN.at(at)) * (pt ? d->nPTPerBundle : d->nPCPerBundle) *
                         Get_YYLGJ_A(*d, pt ? d->fPTDia : d->fPCDia) * alphaEp;
        area += w;
        moment += w * dRowY.at(at);
    }
}

// alphaEs - 1 matches the term in An; plain alphaEs would count the concrete at the bars twice.
void CWanQuJiSuan::Basic_FYYL_Steel(double& area, double& moment) {
    area = moment = 0;
    const CWanQuData* d = WanQuData();
    if (!d) return;
    const auto c = RowCounts();
    for (int i = 0; i < c[2] + c[3]; ++i) {
        const std::size_t at = kOrdinaryBase + static_cast<std::size_t>(i);
        const double w = GJ_area(i < c[2] ? d->nSTDia : d->nSCDia) * nRowN.at(at) * (alphaEs - 1);
        area += w;
        moment += w * dRowY.at(at);
    }
}

// Parallel axis rule for both centroids at once: a rectangle gives w·t³/12 plus its area times the
// squared distance. Flanges enter as overhangs, since the web already runs the full height, and
// one narrower than the web subtracts itself.
void CWanQuJiSuan::Offset_Ic(double yn, double y0, double& aboutYn, double& aboutY0) {
    aboutYn = aboutY0 = 0;
    const CWanQuData* d = WanQuData();
    if (!d) return;
    const double b = d->dB, h = d->dH;
    auto part = [&](double w, double t, double centre) {
        aboutYn += w * t * t * t / 12 + w * t * (yn - centre) * (yn - centre);
        aboutY0 += w * t * t * t / 12 + w * t * (y0 - centre) * (y0 - centre);
    };
    part(b, h, h / 2);
    if (d->nSectionType == 1 || d->nSectionType == 2)
        part(d->dCompFlangeB - b, d->dCompFlangeH, h - d->dCompFlangeH / 2);
    if (d->nSectionType == 2) part(d->dTensionFlangeB - b, d->dTensionFlangeH, d->dTensionFlangeH / 2);
}

// The result is positive, and cross_area subtracts it. Holes are sized by the duct diameters, so
// Get_JingJM_An must have set those for a pretensioned member.
void CWanQuJiSuan::Offset_Ik(double yn, double y0, double& aboutYn, double& aboutY0) {
    aboutYn = aboutY0 = 0;
    const CWanQuData* d = WanQuData();
    if (!d) return;
    const auto c = RowCounts();
    for (int i = 0; i < c[0] + c[1]; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const double duct = i < c[0] ? d->fPTDuctDia : d->fPCDuctDia;
        const double n = nRowN.at(at), yi = dRowY.at(at);
        const double w = DiscArea(duct) * n;
        aboutYn += w * (yn - yi) * (yn - yi) + DiscInertia(duct) * n;
        aboutY0 += w * (y0 - yi) * (y0 - yi) + DiscInertia(duct) * n;
    }
}

// The prestressing steel belongs to the transformed section alone, so cross_area uses just the
// figure about y0.
void CWanQuJiSuan::Offset_Ip(double yn, double y0, double& aboutYn, double& aboutY0) {
    aboutYn = aboutY0 = 0;
    CWanQuData* d = WanQuData();
    if (!d) return;
    const auto c = RowCounts();
    for (int i = 0; i < c[0] + c[1]; ++i) {
        const bool pt = i < c[0];
        const std::size_t at = static_cast<std::size_t>(i);
        const double dia = pt ? d->fPTDia : d->fPCDia;
        const double k = pt ? d->nPTPerBundle : d->nPCPerBundle;
        const double n = nRowN.at(at), yi = dRowY.at(at);
        const double w = n * Get_YYLGJ_A(*d, dia) * k * alphaEp;
        // Each unit's own inertia, transformed once like its area.
        const double own = DiscInertia(dia) * alphaEp * n * k;
        aboutYn += w * (yn - yi) * (yn - yi) + own;
        aboutY0 += w * (y0 - yi) * (y0 - yi) + own;
    }
}

// Ordinary bars count in both sections, so cross_area adds both figures.
void CWanQuJiSuan::Offset_Is(double yn, double y0, double& aboutYn, double& aboutY0) {
    aboutYn = aboutY0 = 0;
    const CWanQuData* d = WanQuData();
    if (!d) return;
    const auto c = RowCounts();
    for (int i = 0; i < c[2] + c[3]; ++i) {
        const std::size_t at = kOrdinaryBase + static_cast<std::size_t>(i);
        const int dia = i < c[2] ? d->nSTDia : d->nSCDia;
        const double n = nRowN.at(at), yi = dRowY.at(at);
        const double w = GJ_area(dia) * n * (alphaEs - 1);
        // Each bar's own inertia, transformed once like its area.
        const double own = DiscInertia(dia) * (alphaEs - 1) * n;
        aboutYn += w * (yn - yi) * (yn - yi) + own;
        aboutY0 += w * (y0 - yi) * (y0 - yi) + own;
    }
}

// Eccentricities are positive from the centroid toward the zone's own edge: downward for tension
// rows, upward for compression rows. With yn = 400 and a tension centroid at 100, epn is 300. An
// empty zone gives 0.
void CWanQuJiSuan::YpPosition(double yn, double y0, double& epn, double& epnC, double& ep0, double& ep0C) {
    const auto c = RowCounts();
    double yp = 0, ypC = 0;
    const std::size_t pt = static_cast<std::size_t>(c[0]), pc = static_cast<std::size_t>(c[1]);
    if (ZoneCentroid(dRowY, nRowN, 0, pt, yp)) {
        epn = yn - yp;
        ep0 = y0 - yp;
    } else {
        epn = ep0 = 0;
    }
    if (ZoneCentroid(dRowY, nRowN, pt, pc, ypC)) {
        epnC = ypC - yn;
        ep0C = ypC - y0;
    } else {
        epnC = ep0C = 0;
    }
}

// Same sign rule as YpPosition, with the compression bars read after the c[2] tension rows.
void CWanQuJiSuan::YsPosition(double yn, double y0, double& esn, double& esnC, double& es0, double& es0C) {
    const auto c = RowCounts();
    double ys = 0, ysC = 0;
    const std::size_t st = static_cast<std::size_t>(c[2]), sc = static_cast<std::size_t>(c[3]);
    if (ZoneCentroid(dRowY, nRowN, kOrdinaryBase, st, ys)) {
        esn = yn - ys;
        es0 = y0 - ys;
    } else {
        esn = es0 = 0;
    }
    if (ZoneCentroid(dRowY, nRowN, kOrdinaryBase + st, sc, ysC)) {
        esnC = ysC - yn;
        es0C = ysC - y0;
    } else {
        esnC = es0C = 0;
    }
}

// Recovers the steel's distance from its own edge by undoing the eccentricity, on the net section
// for post-tensioning and the transformed one otherwise: y = 400 and ep = 300 give 100. An
// eccentricity below kFlexEps gives distance 0. It reads the members that YpPosition and
// YsPosition fill, so it runs after both.
void CWanQuJiSuan::SteelToEdge() {
    const CWanQuData* d = WanQuData();
    if (!d) return;
    const bool net = !Pretensioned();
    const double y = net ? dYn : dY0;
    const double es = net ? dEsn : dEs0, esC = net ? dEsnC : dEs0C;
    const double ep = net ? dEpn : dEp0, epC = net ? dEpnC : dEp0C;
    const double h = d->dH;
    dAsEdge = es < kFlexEps ? 0 : y - es;
    dAsEdgeC = esC < kFlexEps ? 0 : h - esC - y;
    dApEdge = ep < kFlexEps ? 0 : y - ep;
    dApEdgeC = epC < kFlexEps ? 0 : h - epC - y;
    // The common distance is weighted by steel area, not by force: 1000 at 100 and 500 at 40 give
    // 120000 / 1500 = 80.
    dAEdge = Ap + As < kFlexEps ? 0 : (Ap * dApEdge + As * dAsEdge) / (Ap + As);
    dAEdgeC = dApC + dAsC < kFlexEps ? 0 : (dApC * dApEdgeC + dAsC * dAsEdgeC) / (dApC + dAsC);
}

// The floor keeps the result above zero, so it can serve as a divisor even without data or width.
double CWanQuJiSuan::Get_PJJMArea() {
    const CWanQuData* d = WanQuData();
    const double area = d ? d->dB * dH0 : 0;
    return std::max(area, kFlexEps);
}

// First moment about level x of the steel lying beyond x as seen from the centroid: rows above x
// when x is above dY0, rows below when it is below. Prestressing rows count their transformed area
// less the duct.
double CWanQuJiSuan::Get_Axy(double x) {
    CWanQuData* d = WanQuData();
    if (!d) return 0;
    const auto c = RowCounts();
    double s = 0;
    const float fx = static_cast<float>(x), fy0 = static_cast<float>(dY0), eps = 1e-6f;
    for (int i = 0; i < c[0] + c[1]; ++i) {
        const bool pt = i < c[0];
        const std::size_t at = static_cast<std::size_t>(i);
        const double yi = dRowY.at(at);
        const float fyi = static_cast<float>(yi);
        const bool beyond = (fx >= fy0 + eps && fx < fyi + eps) || (fx < fy0 + eps && fx > fyi - eps);
        if (!beyond) continue;
        const double k = pt ? d->nPTPerBundle : d->nPCPerBundle;
        const double unit = Get_YYLGJ_A(*d, pt ? d->fPTDia : d->fPCDia);
        s += std::fabs(yi - x) * nRowN.at(at) * (k * alphaEp * unit - DiscArea(pt ? d->fPTDuctDia : d->fPCDuctDia));
    }
    for (int i = 0; i < c[2] + c[3]; ++i) {
        const std::size_t at = kOrdinaryBase + static_cast<std::size_t>(i);
        const double yi = dRowY.at(at);
        const bool beyond = (x > dY0 && x <= yi) || (x <= dY0 && yi <= x);
        if (!beyond) continue;
        s += std::fabs(yi - x) * nRowN.at(at) * (alphaEs - 1) * GJ_area(i < c[2] ? d->nSTDia : d->nSCDia);
    }
    return s;
}

// Level 0 is the centroid of the transformed section, level 1 the underside of the compression
// flange, level 2 the top of the tension flange. A t of 0 fills the first level, 1 the first two
// and 2 all three; the rest stay zero.
int CWanQuJiSuan::Get_S0(int t, double& S0, double& S1, double& S2, double& sigma0, double& sigma1,
                         double& sigma2) {
    S0 = S1 = S2 = sigma0 = sigma1 = sigma2 = 0;
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    const int flag = Pretensioned() ? 0 : 1;
    const double centroid = flag ? dYn : dY0;
    // Get_Stress takes the distance below the centroid, and that centroid must belong to the
    // section flag selects: 1 with dYn, 0 with dY0.
    auto sigma = [&](double y) { return -Get_Stress(flag, centroid - y); };
    const double b = d->dB, h = d->dH, hf = d->dTensionFlangeH;
    const double bfc = d->dCompFlangeB, hfc = d->dCompFlangeH;
    const double y0 = dY0;
    const double sy = Get_Axy(y0);
    S0 = b * (h - y0) * (h - y0) / 2 + sy;
    if (t != 0) S0 += (h - y0 - hfc / 2) * (bfc - b) * hfc;
    sigma0 = sigma(y0);
    if (t != 0) {
        S1 = (h - y0 - hfc / 2) * bfc * hfc + sy;
        sigma1 = sigma(h - hfc);
    }
    if (t == 2) {
        const double web = h - hf - hfc;
        // Adds the web between the flanges to S1. With h = 1000, both flanges 100 thick and y0 =
        // 500 the lever is 400 + 100 - 500 = 0, so S2 equals S1.
        S2 = (web / 2 + hf - y0) * web * b + S1;
        sigma2 = sigma(hf);
    }
    return 1;
}

// Here 0 means failure, while the preparing methods return 1 even without data. An and A0 must
// already hold values for the same rows, since the centroids are divided by them. A failure leaves
// section, the eccentricities and dH0 as they were, though dYn and later members may have changed.
int CWanQuJiSuan::cross_area(int& section, CRTF* rtf) {
    const CWanQuData* d = WanQuData();
    if (!d) return 0;
    double ac = 0, sc = 0, ah = 0, sh = 0, apt = 0, spt = 0, ast = 0, sst = 0;
    Basic_Concret(ac, sc);
    Basic_Hole(ah, sh);
    Basic_YYL_Steel(apt, spt);
    Basic_FYYL_Steel(ast, sst);
    if (ac - ah + ast < kFlexEps) {
        tell_error(0, " 截面面积信息错误!孔道面积和非预应力钢筋面积之和大于截面面积!");
        return 0;
    }
    dYn = QuotientOrZero(sc - sh + sst, An);
    if (ac - ah + apt + ast < kFlexEps) {
        tell_error(0, " 截面面积信息错误!预应力和非预应力钢筋面积之和大于截面面积!");
        return 0;
    }
    dY0 = QuotientOrZero(sc - sh + spt + sst, A0);
    double icn = 0, ic0 = 0, ikn = 0, ik0 = 0, ipn = 0, ip0 = 0, isn = 0, is0 = 0;
    Offset_Ic(dYn, dY0, icn, ic0);
    Offset_Ik(dYn, dY0, ikn, ik0);
    Offset_Ip(dYn, dY0, ipn, ip0);
    Offset_Is(dYn, dY0, isn, is0);
    dIn = icn - ikn + isn;
    dI0 = ic0 - ik0 + ip0 + is0;
    // The negated test makes a NaN inertia fail as well.
    if (!(static_cast<float>(dIn) >= 1e-6f)) {
        tell_error(0, " 净截面惯性矩In 小于零!");
        return 0;
    }
    if (!(static_cast<float>(dI0) >= 1e-6f)) {
        tell_error(0, " 换算截面惯性矩I0 小于零!");
        return 0;
    }
    if (rtf) {
        rtf->InsertText("\n");
        ++section;
        rtf->InsertText("%d、截面几何特征\n", section);
        rtf->InsertText("\n");
        rtf->InsertText("    净截面面积 An = %.1f(mm^2~) \n", An);
        rtf->InsertText("    净截面重心轴到受拉边缘的距离 yn =  %.2f(mm) \n", dYn);
        rtf->InsertText("    净截面惯性矩 In =  %.5g(mm^4~) \n", dIn);
        rtf->InsertText("\n");
        rtf->InsertText("    换算截面面积 A0 =  %.1f(mm^2~) \n", A0);
        rtf->InsertText("    换算截面重心轴到受拉边缘的距离 y0 =  %.2f(mm) \n", dY0);
        rtf->InsertText("    换算截面惯性矩 I0 =  %.5g(mm^4~) \n", dI0);
    } else {
        // The number advances without a report too, so the caller's count does not depend on rtf.
        ++section;
    }
    // The order matters: the eccentricities need both centroids, SteelToEdge needs the
    // eccentricities, and dH0 needs dAEdge.
    YpPosition(dYn, dY0, dEpn, dEpnC, dEp0, dEp0C);
    YsPosition(dYn, dY0, dEsn, dEsnC, dEs0, dEs0C);
    SteelToEdge();
    dH0 = d->dH - dAEdge;
    // The run goes on with a depth of 10 and returns 1, so the message is the one sign of the
    // substitution.
    if (dH0 < kFlexEps) {
        tell_error1(0, "截面有效高度错误：h0 = %.0f，程序处理为10mm", dH0);
        dH0 = 10;
    }
    return 1;
}
