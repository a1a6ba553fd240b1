// The scheme data: platforms, joints, defaults and the model-wide queries.

#include "piermodel/pdqw_fangan.h"

#include <cmath>
#include <limits>

#include "piermodel/pdqw_dizhi.h"
#include "piermodel/pdqw_jiegouduan.h"

namespace {

constexpr double kSchemeDegree = 0.017453292519943295;

// Fills a profile of two steps and zeroes the remaining ones, so nothing of an earlier, longer
// profile stays behind. Y0 is left alone; IniTRNMX sets it itself.
void SetSchemeProfile(CPDQWDMX& profile, double dx1, double dy1, double dx2, double dy2) {
    profile.NUM = 2;
    profile.DX = {};
    profile.DY = {};
    profile.DX[0] = dx1;
    profile.DY[0] = dy1;
    profile.DX[1] = dx2;
    profile.DY[1] = dy2;
}

}  // namespace

CPDQWFAData::CPDQWFAData() {
    auto front = std::make_unique<CPDQWZhuangTai>();
    front->tag = 1;
    front->ZZX.m_bMaTouQianYan = 1;
    front->SetJGDZZX();
    auto rear = std::make_unique<CPDQWZhuangTai>();
    rear->tag = 2;
    rear->SetYZXNum(5);
    ZT.push_back(std::move(front));
    ZT.push_back(std::move(rear));
    SSF.push_back(kDefaultJoint);
    // Needs both platforms in ZT already, and takes the two-platform row of names because ZTLX
    // starts at 1.
    NamePlatforms();
    for (CPDQWMJState& state : MJState) state.GDHH = 6;
    IniTRNMX();
    IniKWNMX();
    IniHTNMX();
}

CPDQWFAData::~CPDQWFAData() { ClearZT(); }

void CPDQWFAData::NamePlatforms() {
    static const char* const kNames[3][3] = {
        {"前桩台", "", ""}, {"前桩台", "后桩台", ""}, {"前桩台", "中桩台", "后桩台"}};
    if (ZTLX < 0 || ZTLX > 2) return;
    // Stops at the shorter of ZT and the table row, so a platform count that does not match ZTLX
    // reads past neither.
    for (std::size_t i = 0; i < ZT.size() && i < 3; ++i) ZT[i]->SetBH(kNames[ZTLX][i]);
}

// Platforms that stay keep their data. From two platforms, type 2 adds a third with tag 3 and a
// second joint, while type 0 cuts ZT to one platform and SSF to no joint.
void CPDQWFAData::SetZTLX(int t) {
    if (t < 0 || t > 2) return;
    ZTLX = t;
    const std::size_t count = static_cast<std::size_t>(t) + 1;
    if (ZT.size() > count) ZT.resize(count);
    if (SSF.size() > static_cast<std::size_t>(t)) SSF.resize(static_cast<std::size_t>(t));
    while (ZT.size() < count) {
        auto platform = std::make_unique<CPDQWZhuangTai>();
        platform->tag = static_cast<int>(ZT.size()) + 1;
        platform->SetJGDZZX();
        ZT.push_back(std::move(platform));
        SSF.push_back(kDefaultJoint);
    }
    NamePlatforms();
}

void CPDQWFAData::ClearZT() { ZT.clear(); }

void CPDQWFAData::IniTRNMX() {
    TRPM.Y0 = 10.0;
    SetSchemeProfile(TRPM, 50, 15, 10, 0);
}

void CPDQWFAData::IniKWNMX() { SetSchemeProfile(KWPM, 50, 15, 10, 0); }

void CPDQWFAData::IniHTNMX() { SetSchemeProfile(HTPM, 20, 10, 40, 0); }

double CPDQWFAData::GetDX() const {
    double longest = std::numeric_limits<double>::min();
    for (const auto& platform : ZT) longest = std::max(longest, platform->GetDX());
    return longest;
}

// The start of the last platform plus its own width, so no joint is counted behind it. Widths of
// 20 and 15 with a joint of 0.04 give 20.04 + 15 = 35.04.
double CPDQWFAData::GetDY() const {
    return ZT.empty() ? 0 : GetZTYs(static_cast<int>(ZT.size()) - 1) + ZT.back()->GetDY();
}

// Adds up the widths and joints in front of platform k. A k of 0 or less gives 0, and a k past the
// end gives the sum over the platforms there are. A joint missing from SSF counts as 0.
double CPDQWFAData::GetZTYs(int k) const {
    double y = 0;
    for (int i = 0; i < k && i < static_cast<int>(ZT.size()); ++i) {
        y += ZT[static_cast<std::size_t>(i)]->GetDY();
        if (static_cast<std::size_t>(i) < SSF.size()) y += SSF[static_cast<std::size_t>(i)];
    }
    return y;
}

namespace {

// The index check shared by the queries below: null when either index names nothing. The pointer
// is borrowed from the platform and lasts no longer than the segment.
const CPDQWJieGouDuan* SchemeSegment(const std::vector<std::unique_ptr<CPDQWZhuangTai>>& platforms, int zt, int seg) {
    if (zt < 0 || zt >= static_cast<int>(platforms.size())) return nullptr;
    const CPDQWZhuangTai& platform = *platforms[static_cast<std::size_t>(zt)];
    if (seg < 0 || seg >= static_cast<int>(platform.JGD.size())) return nullptr;
    return platform.JGD[static_cast<std::size_t>(seg)].get();
}

}  // namespace

// x is the segment's start plus the axis offset within the segment; y is the platform's start plus
// the axis offset within the platform. Only zt and seg are checked here, not a and b.
int CPDQWFAData::GetXYZhouXianJiaoDian(int zt, int seg, int a, int b, double* x, double* y) const {
    const CPDQWJieGouDuan* segment = SchemeSegment(ZT, zt, seg);
    if (!segment) return 0;
    const CPDQWZhuangTai& platform = *ZT[static_cast<std::size_t>(zt)];
    if (x) *x = platform.GetJGDXs(seg) + segment->HZX.GetJianJu(b);
    if (y) *y = GetZTYs(zt) + platform.ZZX.GetJianJu(a);
    return 1;
}

// Both rail axes are looked up on the first platform, the one DrawGuiDaoZhouXian draws the rails
// on.
double CPDQWFAData::GetMenJiGuiJu(int i) const {
    if (ZT.empty() || i < 0 || i > 1) return 0;
    const CPDQWMJState& state = MJState[static_cast<std::size_t>(i)];
    return ZT.front()->ZZX.GetJianJu(state.GDHQ, state.GDHH);
}

// Platform 0 is the reference itself, so seg and b come back unchanged and unchecked. For another
// platform the outputs stay untouched when an index names nothing or no axis is found, so callers
// should preset them.
void CPDQWFAData::GetDuanMianZhouXian(int seg, int b, int zt, int* outSeg, int* outAxis) const {
    if (zt == 0 || ZT.empty()) {
        if (outSeg) *outSeg = seg;
        if (outAxis) *outAxis = b;
        return;
    }
    const CPDQWJieGouDuan* from = SchemeSegment(ZT, 0, seg);
    if (!from || zt < 0 || zt >= static_cast<int>(ZT.size())) return;
    const double x = ZT.front()->GetJGDXs(seg) + from->HZX.GetJianJu(b);
    const CPDQWZhuangTai& platform = *ZT[static_cast<std::size_t>(zt)];
    double best = std::numeric_limits<double>::max();
    for (int s = 0; s < static_cast<int>(platform.JGD.size()); ++s) {
        const CPDQWJieGouDuan& segment = *platform.JGD[static_cast<std::size_t>(s)];
        const double start = platform.GetJGDXs(s);
        for (int a = 0; a < segment.HZX.GetNum(); ++a) {
            // In increasing x, so a tie goes to the later (higher) axis.
            const double distance = std::fabs(start + segment.HZX.GetJianJu(a) - x);
            // The tolerance lets a tie survive rounding, and the minimum below keeps best from
            // creeping up by it. For x = 7.5 between axes at 5 and 10, both distances are 2.5 and
            // the axis at 10 replaces the one at 5.
            if (distance <= best + 1e-9) {
                best = std::min(best, distance);
                if (outSeg) *outSeg = s;
                if (outAxis) *outAxis = a;
            }
        }
    }
}

CFRect CPDQWFAData::GetJGDExtent(int zt, int seg) const {
    CFRect rect;
    const CPDQWJieGouDuan* segment = SchemeSegment(ZT, zt, seg);
    if (!segment) return rect;
    const CPDQWZhuangTai& platform = *ZT[static_cast<std::size_t>(zt)];
    rect.x1 = static_cast<float>(platform.GetJGDXs(seg));
    rect.y1 = static_cast<float>(GetZTYs(zt));
    rect.x2 = static_cast<float>(platform.GetJGDXs(seg) + segment->GetDX());
    // The depth is that of the whole platform, so its segments differ in x alone.
    rect.y2 = static_cast<float>(GetZTYs(zt) + platform.GetDY());
    return rect;
}

// Any output may be null. With a bottom of -20, a backfill elevation of 4 and a ratio of 0.5, the
// imaginary surface lies at -20 + 24 · 0.5 = -8.
void CPDQWFAData::GetNMBG(double x, double* natural, double* excavation, double* backfill, double* imaginary) const {
    const double n = x < 0 ? TRPM.Y0 : TRPM.Get_XsY(x, 0);
    const double e = x < 0 ? KWPM.Y0 : KWPM.Get_XsY(x, 0);
    const double b = x < 0 ? HTPM.Y0 : HTPM.Get_XsY(x, 0);
    if (natural) *natural = n;
    if (excavation) *excavation = e;
    if (backfill) *backfill = b;
    if (imaginary) *imaginary = BottomLevel + (b - BottomLevel) * JXM;
}

double CPDQWFAData::GetDisToMTQYX(int zt, int seg, int pile, float* d1, float* z1, float* d2, float* z2) {
    if (zt < 0 || zt >= static_cast<int>(ZT.size())) return 0;
    CPDQWZhuangTai& platform = *ZT[static_cast<std::size_t>(zt)];
    if (seg < 0 || seg >= static_cast<int>(platform.JGD.size())) return 0;
    CPDQWJieGouDuan& segment = *platform.JGD[static_cast<std::size_t>(seg)];
    if (pile < 0 || pile >= static_cast<int>(segment.Z.size())) return 0;
    const CPDQWZhuang& z = *segment.Z[static_cast<std::size_t>(pile)];
    const CPDQWZhuangMao* cap = segment.GetZMOfZhuang(&z);
    double capX = 0, capY = 0;
    // The cap must also resolve to a node. This is tested before any output is written, which
    // keeps the outputs untouched on failure.
    if (!cap || !segment.GetNodeXY(segment.GetZMNodeIndex(cap), capX, capY)) return 0;
    // Run before z.Y is read; z is a reference into the segment, so it shows whatever this call
    // updates.
    segment.CalZhuangDingZB();
    const double top = GetZTYs(zt) + z.Y;
    const double capLevel = cap->LEVEL;
    if (z1) *z1 = static_cast<float>(capLevel);
    if (z2) *z2 = static_cast<float>(z.DBG);
    if (d1) *d1 = static_cast<float>(top);
    // Here the tip lies at the same distance as the top, and neither XOFF nor a run enters the
    // result.
    if (z.ZZ != 0) {
        if (d2) *d2 = static_cast<float>(top);
        return top;
    }
    // The part of the horizontal run that points away from the front line. With ALFA 90, a cap
    // level of 3, DBG -27 and PB 5 it is 1 · 30 / 5 = 6: the tip lies 6 beyond the top, and the
    // result takes half of that, 3, plus XOFF.
    const double run = z.PB > 0 ? std::sin(z.ALFA * kSchemeDegree) * (capLevel - z.DBG) / z.PB : 0;
    if (d2) *d2 = static_cast<float>(top + run);
    return top + z.XOFF + run / 2;
}

// One point needs one excavation elevation, taken from GetNMBG; the overload for a line hands over
// the whole excavation and backfill profiles instead.
void CPDQWFAData::GetDiCeng(double x, double top, CPDQWBZZK& out) const {
    out.DingGaoCheng = top;
    double excavation = 0;
    GetNMBG(x, nullptr, &excavation, nullptr, nullptr);
    TRPM.FormDiCeng(x, top, out, 0, excavation);
}

void CPDQWFAData::GetDiCeng(double x1, double y1, double x2, double y2, CPDQWBZZK& out) const {
    TRPM.FormDiCeng(x1, y1, x2, y2, out, KWPM, HTPM);
}
