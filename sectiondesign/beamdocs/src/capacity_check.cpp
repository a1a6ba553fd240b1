// The capacity check of given reinforcement: input, flexural capacity of
// rectangular and flanged sections, shear capacity.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <materials/material_lookup.h>

#include "sectiondesign/pj_beam_chengzai.h"

using calcframe::FormatTyped;

// Turns given bars and stirrups into a bending capacity m_dMu and a shear capacity m_dVu, both
// stored after division by the seismic factor. Ini_ChengZai has to run first: it copies the
// corrected input into the inherited section members, derives the effective depth and the limiting
// depth ratio, and clears flags, notes and results. The flexure methods balance steel force
// against concrete force to find the compression depth, while the shear method adds concrete and
// stirrups. Findings go through SetNote into one slot per flag, which the if_ and Out_ pairs read
// afterwards.
PJ_BEAM_ChengZai_GangGong2011::PJ_BEAM_ChengZai_GangGong2011() = default;

int PJ_BEAM_ChengZai_GangGong2011::if_CJCX() { return m_bFlag[kOver] || m_bFlag[kFourth] ? 1 : 0; }

// A raised flag with an empty text writes nothing, and the over-reinforcement note comes before
// the fourth one.
void PJ_BEAM_ChengZai_GangGong2011::Out_CJCX(calcframe::TextFile* f) {
    for (int which : {kOver, kFourth})
        if (m_bFlag[which] && !m_strMsg[which].empty()) CorvaneScript_Text(f, m_strMsg[which], 255, 1.0f);
}

int PJ_BEAM_ChengZai_GangGong2011::if_GZPJ() { return m_bFlag[kUnder] || m_bFlag[kStirrups] ? 1 : 0; }

void PJ_BEAM_ChengZai_GangGong2011::Out_GZPJ(calcframe::TextFile* f) {
    if (!f) return;
    // The notes contain percent signs once formatted, so they go through "%s" and are never used
    // as a format themselves.
    for (int which : {kUnder, kStirrups})
        if (m_bFlag[which]) f->Printf("%s", m_strMsg[which]);
}

// The flag stays raised until the next Ini_ChengZai. There is one slot per flag, so a ξ note that
// follows a ratio note on kOver goes into the same slot.
void PJ_BEAM_ChengZai_GangGong2011::SetNote(int which, const std::string& text) {
    m_bFlag[which] = 1;
    SetMsgText(m_strMsg[which], text);
}

// Bad values are reported and replaced instead of stopping the check. Later methods read the
// corrected copy in m_In, so the caller's struct stays as it was.
void PJ_BEAM_ChengZai_GangGong2011::Ini_ChengZai(const ChengZaiInput& input) {
    m_In = input;
    ChengZaiInput& in = m_In;
    if (in.nType == 1) {
        // A width of b with zero thickness makes every overhang term such as (bf - b) * hf vanish,
        // so shared formulas hold for a rectangle.
        in.bfLa = in.bfYa = in.b;
        in.hfLa = in.hfYa = 0;
    } else if (in.nType == 2) {
        in.bfLa = in.b;
        in.hfLa = 0;
        if (in.bfYa < in.b) {
            tell_error(201, "错误：bf'小于b!");
            in.bfYa = in.b;
        }
    } else if (in.bfLa < in.b || in.bfYa < in.b) {
        // One flange narrower than the web resets both widths: with b = 250, 200 and 600 both
        // become 250. The thicknesses stay but no longer add any overhang.
        tell_error(201, "错误：bf或bf'小于b!");
        in.bfLa = in.bfYa = in.b;
    }
    b = static_cast<float>(in.b);
    h = static_cast<float>(in.h);
    bf = static_cast<float>(in.bfLa);
    hf = static_cast<float>(in.hfLa);
    bf1 = static_cast<float>(in.bfYa);
    hf1 = static_cast<float>(in.hfYa);

    if (in.as <= 0 || in.as1 <= 0) {
        tell_error(301, "承载力计算时as,as'错误 !");
        in.as = in.as1 = 30;
    }
    as = static_cast<float>(in.as);
    as1 = static_cast<float>(in.as1);
    // Must follow the correction of as, since every lever arm below is measured from this depth.
    h0 = h - as;

    if (in.nKangZhen < 0 || in.nKangZhen > 4) {
        tell_error(210, "承载力计算时抗震等级错 !");
        in.nKangZhen = 0;
    }
    // Grade 0 switches the seismic check off whatever the caller asked for, so the factors below
    // become 1.
    if (in.nKangZhen == 0) in.bKangZhenCheck = 0;
    nKangZhen = in.nKangZhen;
    iBuWei = in.nPosition;
    const bool seismic = in.bKangZhenCheck != 0;
    // Capacities are divided by these, so a factor below 1 raises them: 300 kN·m in flexure
    // becomes 400 with 0.75.
    m_fGammaRE[0] = seismic ? 0.75f : 1.0f;
    m_fGammaRE[1] = seismic ? 0.85f : 1.0f;
    m_fGammaRE[2] = 1.0f;

    grade = in.nConGrade;
    const Con_Prop con = GetConProp(grade);
    fc = con.fc;
    ft = con.ft;
    Ec = con.Ec;
    if (fc <= 0 || con.fcm <= 0) {
        tell_error(201, "配筋计算时混凝土强度等级错误!");
        fc = 10;
    }
    Rein_Prop zj, gj;
    get_rein_property(in.nZJGradeLa, &zj);
    get_rein_property(in.nGJGrade, &gj);
    nZJ = in.nZJGradeLa;
    nGJ = in.nGJGrade;
    fy = fy1 = zj.fy;
    fyv = gj.fy;
    Es = zj.Es > 0 ? zj.Es : 2e5f;
    if (fy <= 0 || fyv <= 0) {
        tell_error(210, "配筋计算时钢筋强度等级错误!");
        fy = fy1 = fyv = 310;
    }

    As = in.As;
    As1 = in.As1;
    const float asvInput = in.Asv;
    Asv = asvInput;
    // At a support of grade 1 to 3 the tension steel counts only as far as the compression steel
    // backs it. Grade 1 with As = 2000 and As1 = 600 gives a ratio of 0.3, below 0.5, so As drops
    // to 1200. The test for zero keeps the ratio from dividing by it.
    if (in.nPosition == 0 && in.nKangZhen >= 1 && in.nKangZhen <= 3) {
        const float before = As;
        if (As == 0) {
            As1 = 0;
        } else {
            if (in.nKangZhen == 1 && As1 / As < 0.5f) As = As1 / 0.5f;
            if ((in.nKangZhen == 2 || in.nKangZhen == 3) && As1 / As < 0.3f) As = As1 / 0.3f;
        }
        if (before - As > 0.0001f) tell_error1(0, "受压与受拉纵筋面积比超限，受拉纵筋有效面积 As=%.f mm2\n", As);
    }

    Ksaib = JS_csi_b();
    // At these supports a fixed limit replaces the computed one: with h0 = 560 the compression
    // depth may reach 140 mm for grade 1 and 196 mm for grades 2 and 3. Grade 4 keeps the computed
    // value.
    if (in.nPosition == 0) {
        if (in.nKangZhen == 1) Ksaib = 0.25f;
        if (in.nKangZhen == 2 || in.nKangZhen == 3) Ksaib = 0.35f;
    }
    // Derived after the override above, so that it belongs to the final Ksaib.
    Alfasb = Ksaib * (1 - 0.5f * Ksaib);
    default_min_PJ();
    default_max_PJ();
    for (int i = 0; i < 4; ++i) {
        m_bFlag[i] = 0;
        m_strMsg[i].clear();
    }
    m_dMu = m_dVu = 0;
}

// Picks a base factor from the flange proportions, then scales it by the section height. A
// rectangle 600 mm high gets 1.75 * (0.7 + 120 / 600) = 1.575.
double PJ_BEAM_ChengZai_GangGong2011::Get_rm() {
    double gm = 1.75;
    const int kind = m_In.nType == 1 ? 0 : JieMian_Shape();
    const double wt = bf / b, wc = bf1 / b, r = hf / h;
    if (kind == 2) {
        gm = wt > 2 && r < 0.2 ? 1.5 : 1.75;
    } else if (kind == 3) {
        if (wc <= 3)
            gm = wt <= 2 ? 1.75 : 1.5;
        else if (wc < 8)
            gm = wt > 4 && r < 0.2 ? 1.25 : 1.5;
        else
            gm = r > 0.3 ? 1.5 : 1.25;
    }
    if (h <= 30) return 2.2;
    // The height factor is continuous: it starts from 1.0 at 400 mm and reaches 0.775 at 1600 mm,
    // the constant used beyond.
    if (h > 400 && h <= 1600) return gm * (0.7 + 120.0 / h);
    if (h > 1600) return gm * 0.775;
    return gm;
}

// The section modulus must be the one at the tension edge. For 250 by 600 it is 15e6 mm³, and with
// ft = 1.43 and a factor of 1.575 the moment is about 16.9 kN·m.
double PJ_BEAM_ChengZai_GangGong2011::PlainMoment(double sectionModulus) {
    return 0.5 * Get_rm() * ft * sectionModulus;
}

// The position selects the minimum ratio. A position other than 0 or 1 is never reported as
// under-reinforced.
bool PJ_BEAM_ChengZai_GangGong2011::UnderReinforced(double rho) const {
    return (m_In.nPosition == 1 && rho < rou_min) || (m_In.nPosition == 0 && rho < rou_min2);
}

namespace {

std::string UnderText(double rho, double rhoMin) {
    return FormatTyped("抗弯受拉纵筋不足__少筋梁 配筋率 = %.2f%% < %.2f%%\n", rho * 100, rhoMin * 100);
}

std::string RatioText(double rho, double rhoMax) {
    return FormatTyped("抗弯受拉纵筋超筋__超筋梁 配筋率 = %.2f%% > %.2f%%\n", rho * 100, rhoMax * 100);
}

std::string KsiText(double ksi, double ksib) {
    return FormatTyped("抗弯受拉纵筋超筋__超筋梁 ξ = %.2f > ξb = %.2f\n", ksi, ksib);
}

constexpr const char* kNoBars = "无抗拉纵筋，按素砼抗弯计算\n";

}  // namespace

// Splits into no tension bars, tension bars only, and bars on both sides. Works on a local copy of
// As, so capping the area here leaves the member unchanged.
void PJ_BEAM_ChengZai_GangGong2011::Bent_ChengZai_JX() {
    const double alfa1 = Get_Alfa1();
    const double Mp = PlainMoment(static_cast<double>(b) * h * h / 6);
    const double rhoMin = m_In.nPosition == 1 ? rou_min : rou_min2;
    double area = As;
    const double area1 = As1;
    // The ratio refers to the full height h, not to h0, and the caps below turn it back into an
    // area with the same b * h.
    const double rho = area / (static_cast<double>(b) * h);
    const double xb = Ksaib * h0;
    const double balanced = alfa1 * fc * b * h0 * h0 * Ksaib * (1 - 0.5 * Ksaib);
    double mu = 0;
    if (area <= 0.001) {
        SetNote(kUnder, kNoBars);
        mu = Mp;
    } else if (area1 <= 0.001) {
        // Depth from force balance. With As = 1000, fy = 360, b = 250, fc = 14.3 and alfa1 = 1 it
        // is 100.7 mm, and h0 = 560 then gives about 183.5 kN·m.
        double x = area * fy / (b * fc * alfa1);
        if (UnderReinforced(rho)) {
            SetNote(kUnder, UnderText(rho, rhoMin));
            mu = std::max(area * fy * (h0 - 0.5 * x), Mp);
        } else {
            if (rho > rou_max) {
                SetNote(kOver, RatioText(rho, rou_max));
                // Steel above the maximum ratio is ignored, and x has to be found again from the
                // reduced area.
                area = rou_max * static_cast<double>(b) * h;
                x = area * fy / (b * fc * alfa1);
            }
            if (x < xb + 0.00001) {
                mu = area * fy * (h0 - 0.5 * x);
            } else {
                SetNote(kOver, KsiText(x / h0, Ksaib));
                // Past the limiting depth more steel adds nothing, so the moment stays at its
                // value for xb.
                mu = balanced;
            }
        }
    } else {
        double x = (area - area1) * fy / (fc * b * alfa1);
        const double lever1 = area1 * fy * (h0 - as1);
        if (UnderReinforced(rho)) {
            // Keeps the lever arm from exceeding h0 - as1, the distance between the two bar
            // layers. The net force can make x small or negative here.
            x = std::max(x, 2.0 * as1);
            SetNote(kUnder, UnderText(rho, rhoMin));
            mu = std::max(area * fy * (h0 - 0.5 * x), Mp);
        } else {
            if (m_In.nKangZhen > 0 && rho > rou_max2) {
                SetNote(kOver, RatioText(rho, rou_max2));
                area = rou_max2 * static_cast<double>(b) * h;
                x = (area - area1) * fy / (fc * b * alfa1);
            }
            // With so shallow a zone the compression bars are not counted at full strength;
            // moments are taken about them instead.
            if (area <= area1 || x <= 2 * as1) {
                mu = area * fy * (h0 - as1);
            } else if (x <= xb) {
                mu = alfa1 * fc * b * x * (h0 - 0.5 * x) + lever1;
            } else {
                SetNote(kOver, KsiText(x / h0, Ksaib));
                mu = balanced + lever1;
            }
        }
    }
    m_dMu = mu / m_fGammaRE[0];
}

// Treats the section as a full b by h rectangle plus flange overhangs. For b = 200, h = 500 and a
// compression flange of 600 by 100 the area is 140000 mm² and the centroid lies 307 mm from the
// tension edge.
void PJ_BEAM_ChengZai_GangGong2011::GrossSection(double& area, double& y, double& inertia) const {
    const double Wt = bf, ht = hf, Wc = bf1, hc = hf1, B = b, H = h;
    area = Wt * ht + Wc * hc + (H - ht - hc) * B;
    y = 0.5 * (B * H * H + (Wt - B) * ht * ht + (Wc - B) * (2 * H - hc) * hc) / area;
    inertia = B * H * H * H / 12 + B * H * (0.5 * H - y) * (0.5 * H - y) + (Wt - B) * ht * ht * ht / 12 +
              (Wt - B) * ht * (y - 0.5 * ht) * (y - 0.5 * ht) + (Wc - B) * hc * hc * hc / 12 +
              (Wc - B) * hc * (H - y - 0.5 * hc) * (H - y - 0.5 * hc);
}

// Sums the concrete moment about the tension steel as the zone grows through the compression
// flange, the web and then the tension flange. The flange term holds only the overhangs, because
// the web strip is counted over its whole depth.
double PJ_BEAM_ChengZai_GangGong2011::LayerMoment(double x) const {
    const double k = Get_Alfa1() * fc;
    const double Wt = bf, ht = hf, Wc = bf1, hc = hf1;
    if (x <= hc) return k * Wc * x * (h0 - 0.5 * x);
    const double flange = k * (Wc - b) * hc * (h0 - 0.5 * hc);
    const double webTop = h - ht;
    if (x <= webTop) return flange + k * b * x * (h0 - 0.5 * x);
    const double inFlange = x - webTop;
    return flange + k * b * webTop * (h0 - 0.5 * webTop) + k * Wt * inFlange * (ht - as - 0.5 * inFlange);
}

void PJ_BEAM_ChengZai_GangGong2011::Bent_ChengZai_T() {
    const double alfa1 = Get_Alfa1();
    const double Wt = bf, ht = hf, Wc = bf1, hc = hf1;
    double A = 0, y = 0, I = 0;
    GrossSection(A, y, I);
    // y is measured from the tension edge, so I / y is the modulus where cracking starts.
    const double Mp = PlainMoment(I / y);
    const double rhoMin = m_In.nPosition == 1 ? rou_min : rou_min2;
    const bool single = As1 <= 0.001;
    double area = As;
    const double area1 = single ? 0.0 : As1;
    // Leaves out the compression overhangs; the result equals grossTension below, so capping by
    // ratio and measuring it use the same area.
    const double rho = area / (A - (Wc - b) * hc);
    double mu = 0;
    if (area <= 0.001) {
        SetNote(kUnder, kNoBars);
        mu = Mp;
    } else {
        const double x0 = (area - area1) * fy / (alfa1 * fc * Wc);
        if (UnderReinforced(rho)) {
            SetNote(kUnder, UnderText(rho, rhoMin));
            mu = std::max(area * fy * (h0 - 0.5 * x0), Mp);
        } else {
            const double grossTension = static_cast<double>(b) * h + (Wt - b) * ht;
            if (single && rho > rou_max) {
                SetNote(kOver, RatioText(rho, rou_max));
                area = rou_max * grossTension - 0.01;
            } else if (!single && m_In.nKangZhen > 0 && rho > rou_max2) {
                SetNote(kOver, RatioText(rho, rou_max2));
                area = rou_max2 * grossTension;
            }
            // Capping can bring the tension area down to the compression area, which leaves no net
            // force for the concrete.
            if (!single && area <= area1) {
                mu = std::max(area * fy * (h0 - as1), Mp);
            } else {
                const double F = (area - area1) * fy;
                const double k = alfa1 * fc;
                const double xb = Ksaib * h0;
                // First assumes the zone stays inside the flange. With F = 1000 kN, k = 14.3, Wc =
                // 600, b = 200 and hc = 100 this gives 116.6 mm, so the overhangs take 572 kN and
                // the web needs x2 = 149.7 mm.
                double x = F / (k * Wc);
                if (x > hc) {
                    const double x2 = (F - k * (Wc - b) * hc) / (k * b);
                    const bool webUsed = single ? x2 > h - ht : xb > h - ht;
                    x = webUsed ? (F - k * (Wc - b) * hc - k * b * (h - ht)) / (k * Wt) + h - ht : x2;
                }
                if (xb < x) {
                    SetNote(kOver, KsiText(x / h0, Ksaib));
                    // Must precede LayerMoment, so that concrete beyond the limiting depth is not
                    // counted.
                    x = xb;
                }
                mu = LayerMoment(x);
                if (!single) mu = x <= 2 * as1 ? area * fy * (h0 - as1) : mu + area1 * fy * (h0 - as1);
            }
        }
    }
    m_dMu = mu / m_fGammaRE[0];
}

// Adds the concrete and stirrup shares and caps the sum by the crushing limit of the web. hw is
// the web height that remains once the flanges of the detected shape are taken off.
void PJ_BEAM_ChengZai_GangGong2011::Sheer_ChengZai() {
    const double ht = hf, hc = hf1;
    double hw = h0;
    switch (JieMian_Shape()) {
        case 1: hw = h0 - hc; break;
        case 2: hw = h - ht; break;
        case 3: hw = h - ht - hc; break;
        default: break;
    }
    const double r = hw / b;
    const bool seismic = m_In.bKangZhenCheck != 0;
    // Linear between the two limits: hw / b = 5 gives 0.225. The seismic check overrides it with
    // 0.2 for any ratio.
    double factor = r <= 4 ? 0.25 : (r >= 6 ? 0.2 : 0.25 - 0.025 * (r - 4));
    if (seismic) factor = 0.2;
    // Without stirrups there is neither a ratio nor a stirrup term.
    const double s = m_In.s;
    const double rhoSv = s > 0 ? Asv / (b * s) : 0.0;
    if (rhoSv < rou_sv_min)
        SetNote(kStirrups, FormatTyped("抗剪箍筋不足 配箍率Av/(b*s) = %.2f%% < Av_min = %.2f%%\n", rhoSv * 100,
                                       rou_sv_min * 100.0));
    const double betah = Get_Betah(h0);
    const double stirrups = s > 0 ? fyv * Asv * h0 / s : 0.0;
    // The seismic coefficient is 60% of the ordinary one, 0.6 * 0.7 = 0.42.
    const double concrete = (seismic ? 0.42 : 0.7) * betah * ft * b * h0;
    const double limit = Get_Betac() * factor * fc * b * h0 / m_fGammaRE[1];
    m_dVu = std::min((concrete + stirrups) / m_fGammaRE[1], limit);
}

// Shear is carried by the web width b alone, and the shared method already adjusts the web height
// for flanges.
void PJ_BEAM_ChengZai_GangGong2011::Sheer_ChengZai_T() { Sheer_ChengZai(); }
