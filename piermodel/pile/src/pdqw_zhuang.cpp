// The pile: type, geometry, sections along its length, self-weight and
// description.

#include "piermodel/pdqw_zhuang.h"

#include <algorithm>
#include <cmath>

#include <calcframe/geo_measure.h>
#include <calcframe/typed_format.h>
#include <winport/encoding.h>

#include "piermodel/option_arrays.h"

namespace {

// Computes what a pile's stored values imply: its tip and length, the cross-section at a depth,
// the self-weight with its centre, and a one-line description. CalXYZ has to set the top point
// first, because the tip, the length and the weight are all measured from it. Depths run down from
// the top, whereas weight moments are taken upwards from the tip. GetSect is the one place that
// applies the changing wall of a steel pipe, and the property getters, the core functions and the
// piecewise weight all go through it.
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
// π/4 × 1e-6: a circle's area in m² from its diameter in mm, squared.
constexpr double kCoreAreaPerMm2 = 7.853981633974482e-7;
constexpr double kOffsetTolerance = 0.00001;
constexpr double kCoreTolerance = 0.00001;
// Each piece of a changing pipe takes the section a millimetre inside it.
constexpr double kPieceProbe = 0.001;

// Square piles share the default with values outside the enum, so code 0 alone does not prove a
// valid type.
int ShapeCodeOf(int type) {
    switch (type) {
    case PDQW_ZHUANG_KONGXIN_FANG:
    case PDQW_ZHUANG_YYL_KONGXIN: return 3;
    case PDQW_ZHUANG_PHC:
    case PDQW_ZHUANG_DAGUAN:
    case PDQW_ZHUANG_GANGGUAN: return 4;
    case PDQW_ZHUANG_GUANZHU: return 2;
    default: return 0;
    }
}

}  // namespace

CPDQWZhuang::CPDQWZhuang() {
    sect.TYPE = 0;
    sect2.TYPE = 0;
}

// ZX and the shape code have to change together; assigning ZX directly leaves the section with its
// former shape.
void CPDQWZhuang::SetType(PDQW_ZHUANG_TYPE type) {
    ZX = type;
    sect.TYPE = ShapeCodeOf(type);
}

void CPDQWZhuang::SetType2(PDQW_ZHUANG_TYPE type) {
    type2 = type;
    sect2.TYPE = ShapeCodeOf(type);
}

int CPDQWZhuang::IsGuanXinEnable() const {
    return (ZX == PDQW_ZHUANG_FANG || ZX == PDQW_ZHUANG_YYL_FANG || ZX == PDQW_ZHUANG_GUANZHU) ? 0 : 1;
}

void CPDQWZhuang::SetBH(const std::string& number) { BH = winport::CutToGbkBytes(number, kNumberBytes); }

void CPDQWZhuang::SetInfo(const CPDQWZhuang* o) {
    if (!o || o == this) return;
    XOFF = o->XOFF;
    YOFF = o->YOFF;
    Z = o->Z;
    DBG = o->DBG;
    ZZ = o->ZZ;
    ALFA = o->ALFA;
    PB = o->PB;
    LenIn = o->LenIn;
    GX = o->GX;
    GXLEN = o->GXLEN;
    BJM = o->BJM;
    BJMNUM = o->BJMNUM;
    std::copy(std::begin(o->t), std::end(o->t), std::begin(t));
    std::copy(std::begin(o->s), std::end(o->s), std::begin(s));
    CCLTX = o->CCLTX;
    ZJFK = o->ZJFK;
    // The section assigned next brings its own shape code, which replaces the one SetType derives
    // here.
    SetType(o->GetType());
    sect = o->sect;
    SetType2(o->GetType2());
    sect2 = o->sect2;
    Off = o->Off;
    PileType = o->PileType;
}

// BJMNUM is a public field and can hold a count outside the arrays; loops over t and s take their
// bound from here.
int CPDQWZhuang::WallChanges() const { return std::clamp(BJMNUM, 0, kMaxWallChanges); }

// ---- geometry -----------------------------------------------------------------

void CPDQWZhuang::CalXYZ(double x0, double y0, double z) {
    X = x0 + XOFF;
    Y = y0 + YOFF;
    Z = z;
}

// With Z = 2, DBG = -28 and PB = 4 the run is 30 / 4 = 7.5 m, so ALFA = 0 puts the tip at X + 7.5.
// IsRaking requires a positive PB, which keeps the division away from zero.
void CPDQWZhuang::GetZDXYZ(double& x, double& y, double& z) const {
    x = X;
    y = Y;
    z = DBG;
    if (!IsRaking()) return;
    const double run = (Z - DBG) / PB;
    x = X + run * std::cos(ALFA * kRadiansPerDegree);
    y = Y + run * std::sin(ALFA * kRadiansPerDegree);
}

// Measured along the sloping axis: a 30 m drop with a 7.5 m run gives about 30.92 m.
double CPDQWZhuang::GetLength() const {
    double x = 0, y = 0, z = 0;
    GetZDXYZ(x, y, z);
    return get_dist(X, Y, Z, x, y, z);
}

double CPDQWZhuang::GetR() const { return sect.B / 2; }

void CPDQWZhuang::GetJZBOff(double& angle, double& radius) const {
    angle = 0;
    radius = 0;
    // An offset this small has no meaningful direction, so both results stay zero.
    if (std::fabs(XOFF) <= kOffsetTolerance && std::fabs(YOFF) <= kOffsetTolerance) return;
    angle = get_line_angle(0, 0, XOFF, YOFF) * kDegreesPerRadian;
    radius = std::sqrt(XOFF * XOFF + YOFF * YOFF);
}

// The inverse of GetJZBOff: angle 90 and radius 2 give XOFF near 0 and YOFF = 2.
void CPDQWZhuang::SetJZBOff(double angle, double radius) {
    XOFF = std::cos(angle * kRadiansPerDegree) * radius;
    YOFF = radius * std::sin(angle * kRadiansPerDegree);
}

// ---- sections -----------------------------------------------------------------

void CPDQWZhuang::GetSect(double d, CPDQWSection_Z& out) const {
    out = sect;
    if (ZX != PDQW_ZHUANG_GANGGUAN || !BJM) return;
    // The change points must ascend, since the loop stops at the first one below d. With s = 2.0,
    // 2.5 and t = 20, 18, a depth of 2.2 passes the first and stops at the second, so H = B - 40.
    // At exactly 2.0 neither test holds and the earlier wall stays.
    for (int i = 0; i < WallChanges(); ++i) {
        if (d < s[i]) break;
        if (d > s[i]) out.H = out.B - 2 * t[i];
    }
}

double CPDQWZhuang::GetA(double d) const {
    CPDQWSection_Z at;
    GetSect(d, at);
    return at.GetAs();
}

double CPDQWZhuang::GetI(double d) const {
    CPDQWSection_Z at;
    GetSect(d, at);
    return at.GetIp();
}

double CPDQWZhuang::GetW(double d) const {
    CPDQWSection_Z at;
    GetSect(d, at);
    return at.GetW();
}

double CPDQWZhuang::Geti(double d) const {
    CPDQWSection_Z at;
    GetSect(d, at);
    return at.Geti();
}

void CPDQWZhuang::GetSect_GX(double d, CPDQWSection_Z& out) const {
    CPDQWSection_Z at;
    GetSect(d, at);
    out.B = at.H;
    out.TYPE = 2;
}

namespace {

// The core section at d, or none when d lies outside the filled length.
bool CoreAt(const CPDQWZhuang& pile, double d, CPDQWSection_Z& core) {
    // The negated comparison also rejects a depth that is not a number.
    if (!pile.IsGuanXinEnable() || !pile.GX || !(d <= pile.GXLEN + kCoreTolerance)) return false;
    pile.GetSect_GX(d, core);
    return true;
}

}  // namespace

double CPDQWZhuang::GetA_GX(double d) const {
    CPDQWSection_Z core;
    return CoreAt(*this, d, core) ? core.GetAs() : 0.0;
}

double CPDQWZhuang::GetI_GX(double d) const {
    CPDQWSection_Z core;
    return CoreAt(*this, d, core) ? core.GetIp() : 0.0;
}

double CPDQWZhuang::GetW_GX(double d) const {
    CPDQWSection_Z core;
    return CoreAt(*this, d, core) ? core.GetW() : 0.0;
}

double CPDQWZhuang::Geti_GX(double d) const {
    CPDQWSection_Z core;
    return CoreAt(*this, d, core) ? core.Geti() : 0.0;
}

// ---- self-weight --------------------------------------------------------------

void CPDQWZhuang::CalZiZhong(double gammaPile, double gammaCore, double gammaWater, double submerged,
                             double& weight, double& centre) const {
    const double L = GetLength();
    // No more of the pile than its length can be under water, and no less than none.
    const double w = std::clamp(submerged, 0.0, L);
    const bool closedPipe = ZX == PDQW_ZHUANG_GANGGUAN && ZJFK == 0;
    const bool cored = IsGuanXinEnable() && GX;
    auto area = [](const CPDQWSection_Z& at) { return at.GetAs() * 1e-6; };
    // What the pile displaces per metre under water.
    auto displacing = [closedPipe](const CPDQWSection_Z& at) { return (closedPipe ? at.GetAd() : at.GetAs()) * 1e-6; };
    auto coreArea = [](const CPDQWSection_Z& at) { return at.H * at.H * kCoreAreaPerMm2; };
    double W = 0;
    double M = 0;  // about the tip
    if (ZX != PDQW_ZHUANG_GANGGUAN || !BJM) {
        const double A = area(sect);
        const double Ad = displacing(sect);
        const double P1 = gammaPile * A * (L - w);
        // The submerged length keeps its full weight and loses the weight of the water it
        // displaces.
        const double P2 = w * gammaPile * A - w * Ad * gammaWater;
        W = P1 + P2;
        // The dry part is centred (L + w) / 2 above the tip and the submerged part w / 2, hence
        // the shared halving.
        M = (P1 * (L + w) + w * P2) / 2;
        if (cored) {
            const double C = gammaCore * coreArea(sect) * GXLEN;
            W += C;
            M += C * (L - GXLEN / 2);
        }
    } else {
        const int n = WallChanges();
        // The top piece reaches down to the first change point, or over the whole pile when none
        // is used.
        const double l0 = n > 0 ? s[0] : L;
        CPDQWSection_Z piece;
        GetSect(l0 - kPieceProbe, piece);
        const double P = gammaPile * l0 * area(piece);
        W = P;
        M = P * (L - l0 / 2);
        if (l0 > L - w) {
            // Only what lies below the water line is buoyant: with L = 30, l0 = 2 and w = 29, h is
            // 1 m and its centre is 28.5 m above the tip.
            const double h = l0 - (L - w);
            const double F = gammaWater * h * displacing(piece);
            W -= F;
            M -= F * (L - l0 + h / 2);
        }
        if (cored) {
            const double c = std::max(0.0, std::min(GXLEN, l0));
            const double C = gammaCore * c * coreArea(piece);
            W += C;
            M += C * (L - c / 2);
        }
        for (int i = 0; i < n; ++i) {
            const bool last = i == n - 1;
            const double length = last ? L - s[i] : s[i + 1] - s[i];
            // Height of the piece's lower end above the tip; the last piece ends at the tip
            // itself.
            const double lower = last ? 0.0 : L - s[i + 1];
            GetSect(s[i] + kPieceProbe, piece);
            const double Pi = gammaPile * length * area(piece);
            W += Pi;
            M += Pi * (lower + length / 2);
            if (w > lower) {
                const double h = std::min(w - lower, length);
                const double F = gammaWater * h * displacing(piece);
                W -= F;
                M -= F * (lower + h / 2);
            }
            if (cored) {
                // The core within this piece: filled 6 m, a piece from 2.0 to 2.5 takes 0.5 m and
                // a last piece from 2.5 takes 3.5 m. A piece that starts below the filling gives a
                // negative difference, which becomes 0.
                const double c = std::max(0.0, std::min(GXLEN - s[i], length));
                const double C = gammaCore * coreArea(piece) * c;
                W += C;
                M += C * (L - s[i] - c / 2);
            }
        }
    }
    // Without weight the quotient M / W would be undefined.
    if (W == 0) {
        weight = 0;
        centre = L / 2;
        return;
    }
    weight = W;
    centre = M / W;
}

// ---- description --------------------------------------------------------------

std::string CPDQWZhuang::GetZXMiaoShu() const {
    using calcframe::FormatTyped;
    const double D = sect.B;
    const double d = sect.H;
    std::string text = pier::OptionText(pier::G_strZType, ZX);
    text += ZZ != 0 ? std::string(", 直桩") : FormatTyped(", 坡比:%.3f", PB);
    if (ZX >= 0 && ZX <= 3) text += FormatTyped(", 桩宽: %.0f(mm)", D);
    if (ZX == 1 || ZX == 3) text += FormatTyped(", 内径: %.0f(mm)", d);
    if (ZX >= 4 && ZX <= 7) text += FormatTyped(", 外径: %.0f(mm)", D);
    // Outer less inner diameter counts the wall twice: 700 and 480 give 110 mm.
    if (ZX == 4 || ZX == 5) text += FormatTyped(", 壁厚: %.0f(mm)", (D - d) / 2);
    if (ZX == PDQW_ZHUANG_GANGGUAN && BJM) {
        // Pairs of start depth in m and wall in mm, beginning with the section's own wall at 0. B
        // = 800 and H = 756 with two default changes read (0,22),(2.0,20),(2.5,18).
        text += ", 壁厚: " + FormatTyped("(0,%.0f),", (D - d) / 2);
        for (int i = 0; i < WallChanges(); ++i) text += (i ? "," : "") + FormatTyped("(%.1f,%.0f)", s[i], t[i]);
    }
    // Unlike IsGuanXinEnable, this list leaves out values outside the types.
    const bool hollow = ZX == 1 || ZX == 3 || ZX == 4 || ZX == 5 || ZX == 7;
    if (hollow && GX) text += FormatTyped(", 灌芯长度: %.1f(m)", GXLEN);
    if (ZX == PDQW_ZHUANG_GANGGUAN) text += ", " + pier::OptionText(pier::G_strZJFKType, ZJFK);
    return text;
}
