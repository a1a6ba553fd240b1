// The beam calculator's section: concrete parts, transformed section and
// first moments.
#include <algorithm>
#include <array>

#include <materials/material_lookup.h>

#include "sectiondesign/beam_yyl_calc.h"
#include "sectiondesign/pj_yyl_param.h"

using sectiondesign::PositiveQuotient;

// A record of another class reads as the defaults too, since the cast then gives null. The pointer
// must be null or point to a live object.
const CBeamYYLData& CBeamYYLCalc::Input() const {
    static const CBeamYYLData kUnsetInput;
    const auto* in = dynamic_cast<const CBeamYYLData*>(m_pYYLData);
    return in ? *in : kUnsetInput;
}

bool CBeamYYLCalc::HasTopGroup() const { return Input().m_bCrackAllowed == 0; }

int CBeamYYLCalc::LayerCount() const { return std::clamp(m_nLayers, 0, 2); }

// With layers counted, stage 0 has all of them, stage 2 at most the first and stage 1 none. GetA,
// Gety0 and GetI0 all ask here, so that they describe the same section.
int CBeamYYLCalc::LayersAt(int stage, int withLayers) const {
    if (!withLayers) return 0;
    if (stage == 0) return LayerCount();
    if (stage == 2) return std::min(LayerCount(), 1);
    return 0;
}

double CBeamYYLCalc::HeightWith(int layers) const {
    double height = m_dh;
    for (int k = 0; k < layers; ++k) height += m_dLayer[k][1];
    return height;
}

double CBeamYYLCalc::StageRatio(int stage) const { return Input().m_dStageRatio[std::clamp(stage, 0, 2)]; }

int CBeamYYLCalc::TensionSide(int stage) const { return m_bBotTension[std::clamp(stage, 0, 2)] ? 0 : 1; }

// Without layers the precast section is itself the final one, so its losses and strength ratio sit
// under stage 0.
int CBeamYYLCalc::PrecastStage() const { return LayerCount() > 0 ? 1 : 0; }

int CBeamYYLCalc::SigmapcLayers() const { return LayerCount() == 0 ? 1 : 0; }

double CBeamYYLCalc::GetAByPos(int part) const {
    // Example: m_dh 800, flanges 500 × 120 above and 400 × 150 below, web 200 wide: 530 × 200 +
    // 60000 + 60000 = 226000 mm².
    if (part == 0) return (m_dh - m_dhf1 - m_dhf) * m_db + m_dbf1 * m_dhf1 + m_dbf * m_dhf;
    if (part == 1 || part == 2) return m_dLayer[part - 1][0] * m_dLayer[part - 1][1];
    return 0;
}

double CBeamYYLCalc::GetA(int stage) const {
    double area = GetAByPos(0);
    for (int k = 0; k < LayersAt(stage, 1); ++k) area += GetAByPos(k + 1);
    return area;
}

double CBeamYYLCalc::GetS(int layers, int side) const {
    layers = std::clamp(layers, 0, 2);
    const double hw = m_dh - m_dhf1 - m_dhf;
    double area = GetAByPos(0);
    double bottom = m_dbf * m_dhf * m_dhf / 2 + m_db * hw * (m_dhf + hw / 2) + m_dbf1 * m_dhf1 * (m_dh - m_dhf1 / 2);
    for (int k = 0; k < layers; ++k) {
        const double t = m_dLayer[k][1];
        bottom += GetAByPos(k + 1) * (HeightWith(k) + t / 2);
        area += GetAByPos(k + 1);
    }
    // Moving the axis from the bottom to the top fibre turns S into H·A − S.
    return side == 0 ? bottom : HeightWith(layers) * area - bottom;
}

int CBeamYYLCalc::GetConGrade(int stage) const {
    int grade = m_ConProp.fcuk;
    for (int k = 0; k < LayersAt(stage, 1); ++k) grade = std::min(grade, m_LayerCon[k].fcuk);
    return grade;
}

// Layer bars are related to their own layer's concrete; bars in the precast section to its grade,
// or to the lowest grade present when layers are counted.
double CBeamYYLCalc::GetAlfaEs(int stage, int barGroup, int withLayers, double t) const {
    const double Es = barGroup == 0 ? m_dEs : m_dEsBar[barGroup - 1];
    int grade = m_ConProp.fcuk;
    if (barGroup >= 2) grade = m_LayerCon[barGroup - 2].fcuk;
    else if (withLayers) grade = GetConGrade(stage);
    return PositiveQuotient(Es, GetEc(grade * t));
}

// Turns each centroid distance into a height above the bottom fibre, the common origin of the
// moments: group 2 with m_dh 800, a 100 mm layer and m_da[2] 40 lies at 860.
double CBeamYYLCalc::BarHeight(int barGroup) const {
    switch (barGroup) {
    case 0: return m_da[0];
    case 1: return m_dh - m_da[1];
    case 2: return m_dh + m_dLayer[0][1] - m_da[2];
    default: return HeightWith(2) - m_da[3];
    }
}

double CBeamYYLCalc::TendonHeight(int group) const {
    return group == 0 ? Input().m_dap[0] : m_dh - Input().m_dap[1];
}

// The concrete area still includes the space the steel fills, hence α − 1: 1000 mm² at α = 6 adds
// 5000 mm².
void CBeamYYLCalc::SteelTerms(int stage, int layers, int withLayers, double t, double& area, double& moment) const {
    area = 0;
    moment = 0;
    for (int m = 0; m < 4; ++m) {
        // Layer bars come last in the group order, so the first absent layer ends the loop.
        if (m >= 2 && m - 2 >= layers) break;
        const double extra = (GetAlfaEs(stage, m, withLayers, t) - 1) * m_dAs[m];
        area += extra;
        moment += extra * BarHeight(m);
    }
    const double alfaEp = GetAlfaEp(t) - 1;
    // Both tendon groups count whatever HasTopGroup says, so m_dAp[1] has to be 0 without a top
    // group.
    for (int g = 0; g < 2; ++g) {
        area += alfaEp * m_dAp[g];
        moment += alfaEp * m_dAp[g] * TendonHeight(g);
    }
}

double CBeamYYLCalc::GetA0(int stage, int withLayers, double t) const {
    double area = 0, moment = 0;
    SteelTerms(stage, LayersAt(stage, withLayers), withLayers, t, area, moment);
    return (withLayers ? GetA(stage) : GetAByPos(0)) + area;
}

double CBeamYYLCalc::Gety0(int stage, int side, int withLayers, double t) const {
    const int layers = LayersAt(stage, withLayers);
    double area = 0, moment = 0;
    SteelTerms(stage, layers, withLayers, t, area, moment);
    const double A0 = (withLayers ? GetA(stage) : GetAByPos(0)) + area;
    const double bottom = GetS(layers, 0) + moment;
    if (side == 0) return PositiveQuotient(bottom, A0);
    // Equals H minus the distance from the bottom; dividing last makes an empty section give 0
    // here as well, not H.
    return PositiveQuotient(HeightWith(layers) * A0 - bottom, A0);
}

double CBeamYYLCalc::GetI0(int stage, int withLayers, double t) const {
    const int layers = LayersAt(stage, withLayers);
    const double y0 = Gety0(stage, 0, withLayers, t);
    // Listed from the bottom up, with the layers behind the three precast parts; 3 + layers below
    // is the number of entries filled.
    std::array<double, 5> widths = {m_dbf, m_db, m_dbf1, 0, 0};
    std::array<double, 5> depths = {m_dhf, m_dh - m_dhf1 - m_dhf, m_dhf1, 0, 0};
    for (int k = 0; k < layers; ++k) {
        widths[3 + k] = m_dLayer[k][0];
        depths[3 + k] = m_dLayer[k][1];
    }
    double inertia = PJ_YYLParam().CalI(3 + layers, widths.data(), depths.data(), y0);
    for (int m = 0; m < 4; ++m) {
        if (m >= 2 && m - 2 >= layers) break;
        const double arm = BarHeight(m) - y0;
        inertia += (GetAlfaEs(stage, m, withLayers, t) - 1) * m_dAs[m] * arm * arm;
    }
    const double alfaEp = GetAlfaEp(t) - 1;
    for (int g = 0; g < 2; ++g) {
        const double arm = TendonHeight(g) - y0;
        inertia += alfaEp * m_dAp[g] * arm * arm;
    }
    return inertia;
}

double CBeamYYLCalc::GetW0(int stage, double y, int withLayers, double t) const {
    return PositiveQuotient(GetI0(stage, withLayers, t), y);
}

// Parts wholly above z count in full, the one z cuts only from z up, those below not at all. A
// plain 200 × 500 section with z = y0 = 250 gives 200 × 250 × 125 = 6.25e6 mm³.
double CBeamYYLCalc::GetSByPos(double z, double y0) const {
    const double t1 = m_dLayer[0][1];
    const double t2 = m_dLayer[1][1];
    struct Part {
        double width, bottom, top;
    };
    // From the top down.
    const Part parts[] = {
        {m_dLayer[1][0], m_dh + t1, m_dh + t1 + t2},
        {m_dLayer[0][0], m_dh, m_dh + t1},
        {m_dbf1, m_dh - m_dhf1, m_dh},
        {m_db, m_dhf, m_dh - m_dhf1},
        {m_dbf, 0, m_dhf},
    };
    double s = 0;
    for (const Part& p : parts) {
        if (z < p.bottom) s += p.width * (p.top - p.bottom) * ((p.top + p.bottom) / 2 - y0);
        else if (z < p.top) s += p.width * (p.top - z) * ((p.top + z) / 2 - y0);
    }
    return s;
}

double CBeamYYLCalc::GetS0(double z, double y0) const {
    const double t = StageRatio(0);
    double s = GetSByPos(z, y0);
    // The top steel counts in full once z is below the precast top; z is not compared with the
    // steel's own height.
    if (z < m_dh) {
        s += (GetAlfaEs(0, 1, 1, t) - 1) * m_dAs[1] * (m_dh - y0 - m_da[1]);
        s += (GetAlfaEp(t) - 1) * m_dAp[1] * (m_dh - y0 - Input().m_dap[1]);
    }
    if (LayerCount() >= 1) s += (GetAlfaEs(0, 2, 1, t) - 1) * m_dAs[2] * (m_dh + m_dLayer[0][1] - y0 - m_da[2]);
    if (LayerCount() == 2) s += (GetAlfaEs(0, 3, 1, t) - 1) * m_dAs[3] * (HeightWith(2) - y0 - m_da[3]);
    return s;
}
