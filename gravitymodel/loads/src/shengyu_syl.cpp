// Residual water pressure: profile, closed-form resultant, table, and the
// hydrodynamic pressure formulas.

#include <cmath>

#include <calcframe/rtf.h>
#include <quaytables/mt_liner_inter.h>

#include "gravitymodel/fenbuli.h"
#include "load_angles.h"

namespace gravitymodel {

CMTShengYuSYL::CMTShengYuSYL() {
    Name = "剩余水压力";
    Mode = 2;
    Direction = 1;
}

// Zero above the upper level dL + dH, growing linearly down to dL, and constant below it. With dL
// = 0.5, dH = 1 and gamaW = 10, z = 1 gives 5 and z = 0 gives 10.
double CMTShengYuSYL::Get_ew(double dL, double dH, double gamaW, double z) {
    const double dT = dL + dH;
    if (z > dT) return 0;
    if (z > dL) return gamaW * (dT - z);
    return gamaW * dH;
}

void CMTShengYuSYL::Caculate(double dL, double dH, double zb, double gamaW) {
    const double dT = dL + dH;
    Values.clear();
    Lengths.clear();
    Mode = 2;
    Direction = 1;
    n = 0;
    // The lists and n were emptied above, so a base over the upper level or a negligible head
    // difference leaves a profile without points.
    if (dT < zb || dH < 1e-6) return;
    Top = dT;
    if (dL >= zb) {
        n = 3;
        // Pressures are stored negative here, while Get_ew returns them positive. Lengths holds
        // the distances between neighbouring points and so has one entry fewer than Values. For dL
        // = 0.5, dH = 1, zb = -8 and gamaW = 10 the values are 0, -10, -10 and the lengths 1 and
        // 8.5.
        Values = {0, -gamaW * dH, -gamaW * dH};
        Lengths = {dH, dL - zb};
    } else {
        n = 2;
        // The base lies between the two levels, so the constant stretch is absent and one triangle
        // reaches down to zb.
        Values = {0, -Get_ew(dL, dH, gamaW, zb)};
        Lengths = {dT - zb};
    }
}

// Sums the same pressure shape as Caculate in closed form. Pw is the force above zb, Mw its moment
// about zb, and the return value is the lever arm above zb.
double CMTShengYuSYL::Get_PwAndMw(double dL, double dH, double gamaW, double zb, double& Pw, double& Mw) {
    const double dT = dL + dH;
    Pw = Mw = 0;
    if (zb > dT) return 0;
    if (zb > dL) {
        const double h = dT - zb;
        Pw = Get_ew(dL, dH, gamaW, zb) * h / 2;
        Mw = Pw * h / 3;
        return h / 3;
    }
    const double e0 = gamaW * dH, f = dL - zb;
    // The constant stretch is a rectangle of height f, with the triangle of height dH on top. For
    // dL = 0.5, dH = 1, zb = -8 and gamaW = 10 they are 85 and 5, so Pw = 90, Mw is about 405.4
    // and the arm about 4.50.
    const double rect = e0 * f, tri = dH * e0 / 2;
    Pw = rect + tri;
    Mw = tri * (dH / 3 + f) + rect * f / 2;
    return Pw > 0.00001 ? Mw / Pw : 0.0;
}

void CMTShengYuSYL::Out_RTF(CRTF* writer) const {
    if (!writer) return;
    CShengYuSYLResultTable table;
    table.Profile = this;
    writer->InsertTable(&table, 10, 180, 1, 1, 1);
}

double CMTShengYuSYL::Get_Eita(double H, double L) { return H > 0.0001 ? std::tanh(kPi * L / (4 * H)) : 0.0; }

double CMTShengYuSYL::Get_pz(double a, double b, double H, double z, double e, double L) {
    if (!(H > 0.00001 && z > 0.00001)) return 0;
    return Get_Eita(H, L) * a * b * e * (7.0 / 8.0) * std::sqrt(H) * std::sqrt(z);
}

double CMTShengYuSYL::Get_Pz_All(double a, double b, double H, double z, double e, double L) {
    if (!(H > 0.00001 && z > 0.00001)) return 0;
    // Integral of Get_pz from 0 to z: integrating the square root brings a factor 2/3 * z, and 7/8
    // * 2/3 = 7/12. The three coefficients belong together and cannot be changed singly.
    return z * Get_Eita(H, L) * a * b * e * (7.0 / 12.0) * std::sqrt(H) * std::sqrt(z);
}

double CMTShengYuSYL::Get_Mz_All(double a, double b, double H, double z, double e, double L) {
    if (!(H > 0.00001 && z > 0.00001)) return 0;
    // Integrates once more for the moment about the depth z: 7/12 * 2/5 = 7/30.
    return z * z * Get_Eita(H, L) * a * b * e * (7.0 / 30.0) * std::sqrt(H) * std::sqrt(z);
}

double CMTShengYuSYL::Get_P_Dun(double a, double b, double c, double d, double e, double f, double g) {
    if (!(e > 0.00001)) return 0;
    static const float ratio[9] = {0.5f, 1, 2, 3, 4, 5, 6, 7, 8};
    static const float xi[9] = {0.43f, 0.62f, 0.74f, 0.82f, 0.84f, 0.87f, 0.89f, 0.90f, 0.91f};
    // The coefficient is looked up by c / e in the table above; a ratio of 2, for example, meets
    // the entry 0.74.
    const double k = quaytables::MT_liner_inter(ratio, xi, 9, static_cast<float>(c / e), 0);
    return k * std::pow(d / e, 0.9) * a * b * c * f * g;
}

double CMTShengYuSYL::Get_M_Dun(double a, double b, double c, double d, double e, double f, double g) {
    return Get_P_Dun(a, b, c, d, e, f, g) * 0.48 * c;
}

double CMTShengYuSYL::Get_pz_Dun(double a, double b, double c, double d, double e, double f, double x, double g) {
    if (!(c > 0.00001)) return 0;
    // Derivative of Get_PzAll_Dun with respect to x, which is where the 1.08 / c and the exponent
    // 0.08 come from. At x = c the cumulative force equals the full Get_P_Dun.
    return Get_P_Dun(a, b, c, d, e, f, g) * 1.08 / c * std::pow(x / c, 0.08);
}

double CMTShengYuSYL::Get_PzAll_Dun(double a, double b, double c, double d, double e, double f, double x, double g) {
    if (!(c > 0.00001)) return 0;
    return Get_P_Dun(a, b, c, d, e, f, g) * std::pow(x / c, 1.08);
}

double CMTShengYuSYL::Get_MzAll_Dun(double a, double b, double c, double d, double e, double f, double x, double g) {
    // The arm of 0.48 x fits the pressure shape: a curve in x to the power 0.08 has its centroid
    // at 1.08 / 2.08, about 0.52 of x from the start, leaving about 0.48 to the section at x.
    return Get_PzAll_Dun(a, b, c, d, e, f, x, g) * 0.48 * x;
}

int CShengYuSYLResultTable::ReSetCellData() {
    ClearEasyTable();
    m_nHangNum = 0;
    if (!Profile || Profile->PointCount() == 0) return 0;
    int widths[] = {0, 35, 45, 45, 45, -1};
    LieWid2LiePos(widths);
    const char* titles[] = {"序号", "高程(m)", "高度hi(m)", "压强pi(kPa)"};
    IniEasyTable(1, 0, widths, titles);
    const int m = Profile->PointCount();
    double elevation = Profile->Top, depth = 0;
    for (int i = 0; i < m; ++i) {
        // Lengths[i - 1] leads from point i - 1 to point i, so the first row stands at Top with
        // depth 0 and the steps are added from the second row on.
        if (i > 0) {
            elevation -= Profile->Lengths[i - 1];
            depth += Profile->Lengths[i - 1];
        }
        AddText(i + 1, 1, "%d", i + 1);
        AddText(i + 1, 2, "%.3f", elevation);
        AddText(i + 1, 3, "%.3f", depth);
        AddText(i + 1, 4, "%.3f", std::fabs(Profile->Values[i]));
    }
    m_nHangHeight = 35;
    m_nHangNum = m;
    return 1;
}

}  // namespace gravitymodel
