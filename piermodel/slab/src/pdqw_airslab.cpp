// The hollow-core piece's section values, coefficient and checks.

#include "piermodel/pdqw_airslab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <calcframe/geo_measure.h>
#include <calcframe/numerics/interpolation.h>

namespace {

// The coefficient table: rows by q, columns by r = hole / height.
constexpr float kAlfaR[5] = {0.45f, 0.5f, 0.6f, 0.7f, 0.8f};
// q is the hole width over hole width plus rib, as GetAlfa forms it; entry i belongs to row i of
// kAlfa.
constexpr float kAlfaQ[4] = {0.4f, 0.5f, 0.6f, 0.7f};
constexpr float kAlfa[4][5] = {{0.57f, 0.55f, 0.51f, 0.47f, 0.43f},
                               {0.56f, 0.54f, 0.50f, 0.46f, 0.42f},
                               {0.55f, 0.53f, 0.48f, 0.44f, 0.40f},
                               {0.54f, 0.51f, 0.47f, 0.42f, 0.37f}};

// Rib and slab concrete below this is too thin (mm).
constexpr double kMinCover = 70;

void Append(std::vector<std::string>* messages, std::string text) {
    if (messages) messages->push_back(std::move(text));
}

}  // namespace

void CPDQWAirSlab::AutoSetHoleSpace() {
    pos.spaces.clear();
    if (Num < 2 || Num > kMaxHoles) return;
    pos.c2 = pos.c1;
    double free = B1 * 1000 - 2 * pos.c1 - hole.d;
    if (mortice.Set != 0) free -= mortice.t;
    // Set 1 has a joint on both sides, so the groove depth comes off a second time.
    if (mortice.Set == 1) free -= mortice.t;
    pos.spaces.assign(static_cast<std::size_t>(Num - 1), free / (Num - 1));
}

double CPDQWAirSlab::GetHoleArea() const { return hole.GetArea() * Num; }

// With net set, the joint area comes off the gross section first. B1 is in metres and H in
// millimetres, hence the factor 1000.
double CPDQWAirSlab::GetHoleRatio(int net) const {
    const double gross = H * B1 * 1000 - (net ? GetMorticeArea() : 0);
    return gross != 0 ? GetHoleArea() / gross : 0;
}

// Closed form of the joint profile: the first term carries depth t up to the top, the second gives
// back the part where the profile returns from t to d. H = 200, h1 = 20, e = 40, h3 = 60, h2 = 30,
// t = 20, d = 10 gives 3400 − 650 = 2750 mm² per joint.
double CPDQWAirSlab::GetMorticeArea() const {
    const CPDQWMortice& m = mortice;
    if (m.Set == 0) return 0;
    const double d = m.Set == 1 ? DeltaB / 2 : DeltaB;
    const double area = (2 * H - m.e - m.h1) * m.t / 2 - (H + m.h2 - m.e - m.h3) * (m.t - d) / 2;
    return m.Set == 1 ? 2 * area : area;
}

// The same joint taken as a polygon, with y measured up from the piece's bottom. It relies on B2
// being current, not on DeltaB. Two joints double the area but share one centroid height, so y
// stays as it is.
void CPDQWAirSlab::CaldMorticeAreaCentroid(double& area, double& y) const {
    area = y = 0;
    const CPDQWMortice& m = mortice;
    if (m.Set == 0) return;
    double s = (B2 - B1) * 1000;
    if (m.Set == 1) s /= 2;
    const double sp = std::max(s, 0.0);
    const double xs[] = {0, 0, -m.t, -m.t, s, s, sp, sp};
    const double ys[] = {0, m.h1, m.e, m.h3 + m.e, H - m.h2, H, H, 0};
    area = std::fabs(area_poli(8, xs, ys));
    double cx = 0;
    if (area > 0) centroid_poli(8, xs, ys, cx, y);
    if (m.Set == 1) area *= 2;
}

// Smallest concrete width beside a hole: an edge distance or the clear rib between neighbours.
// With c1 = c2 = 40, spacing 200 and width 150 it is min(40, 40, 50) = 40. A single hole counts as
// centred.
double CPDQWAirSlab::Getb0(const double* holeWidth) const {
    const double w = holeWidth ? *holeWidth : hole.d;
    if (Num <= 1 || pos.spaces.empty()) {
        double b = (B1 * 1000 - w) / 2;
        if (mortice.Set != 0) b -= mortice.t;
        return b;
    }
    const double s = pos.SameSpace ? pos.spaces.front() : *std::min_element(pos.spaces.begin(), pos.spaces.end());
    return std::min({pos.c1, pos.c2, s - w});
}

// Interpolates along r in each of the four rows, then along q through those four results. A hole
// of 150 with h = 300 and b0 = 100 has r = 0.5 and q = 0.6, which lands on the entry 0.53.
double CPDQWAirSlab::GetAlfa(double h, const double* holeWidth, const double* b0) const {
    const double a = holeWidth ? *holeWidth : hole.d;
    const double r = h != 0 ? a / h : 0;
    float rows[4];
    for (int i = 0; i < 4; ++i)
        rows[i] = std::min(liner_inter(kAlfaR, kAlfa[i], 5, static_cast<float>(r)), 1.0f);
    const double b = b0 ? *b0 : Getb0(nullptr);
    const double q = b + a != 0 ? a / (b + a) : 0;
    return std::min(static_cast<double>(liner_inter(kAlfaQ, rows, 4, static_cast<float>(q))), 1.0);
}

void CPDQWAirSlab::ToIShaped(std::vector<double>& out, double* Ix, double* Iy, std::vector<double>* trace) const {
    double bh = 0, hh = 0;
    hole.ToRect(bh, hh, nullptr, nullptr);
    const double bmax = std::max(B1, B2) * 1000;
    double bw = bmax - Num * bh, bt = B2 * 1000, bb = B1 * 1000, yh = pos.d1;
    const double Ah = Num * bh * hh;
    if (trace) trace->insert(trace->end(), {hh, bh, Ah, H / 2, Ah * H / 2});
    if (mortice.Set != 0) {
        double Am = 0, ym = 0;
        CaldMorticeAreaCentroid(Am, ym);
        if (Am + Ah != 0) yh = (Am * ym + Ah * H / 2) / (Am + Ah);
        bt = bb = bmax;
        // The joint area is spread over the web height hh, so the I-section loses it as web width.
        const double groove = hh != 0 ? Am / hh : 0;
        bw -= groove;
        if (trace) trace->insert(trace->end(), {hh, groove, Am, ym, Am * ym, yh});
    }
    const double ht = H - yh - hh / 2, hb = yh - hh / 2;
    // Callers get web width, total height, top width and thickness, then bottom width and
    // thickness, in that order. The three heights add up to H: with H = 200, yh = 100 and hh = 120
    // both flanges are 40 thick.
    out.assign({bw, H, bt, ht, bb, hb});
    if (!Ix && !Iy) return;
    const double hw = H - ht - hb;
    const double b[3] = {bw, bt, bb}, hgt[3] = {hw, ht, hb}, y[3] = {hb + hw / 2, H - ht / 2, hb / 2};
    double sa = 0, say = 0;
    for (int i = 0; i < 3; ++i) sa += b[i] * hgt[i], say += b[i] * hgt[i] * y[i];
    const double yc = sa != 0 ? say / sa : 0;
    double ix = 0, iy = 0;
    for (int i = 0; i < 3; ++i) {
        const double area = b[i] * hgt[i];
        ix += area * (y[i] - yc) * (y[i] - yc) + b[i] * hgt[i] * hgt[i] * hgt[i] / 12;
        // The three parts share one vertical axis, so Iy needs no transfer term, unlike Ix.
        iy += b[i] * b[i] * b[i] * hgt[i] / 12;
    }
    if (Ix) *Ix = ix;
    if (Iy) *Iy = iy;
}

int CPDQWAirSlab::CheckMortice(std::vector<std::string>* messages) const {
    const CPDQWMortice& m = mortice;
    if (m.h1 + m.h2 + m.h3 <= H && m.h2 + m.h3 + m.e <= H) return 1;
    Append(messages, "错误：榫槽超出板范围!");
    return 0;
}

// Collects the faults rather than stopping at the first, and a hole count below 2 also makes the
// result 0.
int CPDQWAirSlab::CheckHole(std::vector<std::string>* messages) const {
    bool failed = false;
    const auto fail = [&](std::string text) {
        failed = true;
        Append(messages, std::move(text));
    };
    if (Num < 2) {
        char text[64];
        std::snprintf(text, sizeof text, "警告：孔洞数=%d!", Num);
        fail(text);
    }
    const double k = (hole.shape == 0 ? hole.d : hole.h) / 2;
    if (H - pos.d1 - k < kMinCover) fail("错误：孔洞顶混凝土厚度不应小于70mm!");
    if (pos.d1 - k < kMinCover) fail("错误：孔洞底混凝土厚度不应小于70mm!");
    // Both edge distances come off the width the holes may take.
    if (hole.d > B1 * 1000 - pos.c1 - pos.c2) {
        fail("错误：孔洞超出板范围!");
    } else if (Num >= 2) {
        // Spacings are centre to centre, so one below the hole width means overlap; equal values
        // pass. One message is enough for the whole list.
        for (double s : pos.spaces)
            if (s < hole.d) {
                fail("错误：孔洞重叠!");
                break;
            }
    }
    const bool odd = (hole.shape == 2 && (2 * hole.cx > hole.d || 2 * hole.cy > hole.h)) ||
                     ((hole.shape == 3 || hole.shape == 4) && hole.d / 2 > hole.h) ||
                     (hole.shape == 5 && hole.d > hole.h);
    if (odd) fail("错误：孔洞尺寸不合理!");
    return failed ? 0 : 1;
}

int CPDQWAirSlab::CheckData(std::vector<std::string>* messages) const {
    if (!CheckMortice(messages)) return 0;
    return CheckHole(messages);
}

// The loaders call this on their scratch copy before taking it over. B2 is not tested because they
// derive it from B1 and DeltaB afterwards.
bool CPDQWAirSlab::IsSound() const {
    if (Num < 1 || Num > kMaxHoles) return false;
    for (double v : {B1, DeltaB, L, H, mortice.h1, mortice.h2, mortice.h3, mortice.t, mortice.e, hole.d, hole.h,
                     hole.cx, hole.cy, pos.c1, pos.c2, pos.d1})
        if (!std::isfinite(v)) return false;
    for (double v : pos.spaces)
        if (!std::isfinite(v)) return false;
    return true;
}
