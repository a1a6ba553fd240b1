// The material parameters and the control stress.

#include <cmath>
#include <numbers>

#include <calcframe/messages.h>
#include <materials/material_lookup.h>

#include "steel_table.h"
#include "tendoncalc/yyl.h"

namespace {

constexpr auto kEdition = materials::CodeEdition::JTS151_2011;
constexpr double kLowestGrade = 15;
constexpr int kHighestGrade = 80;

}  // namespace

// Needs nGrade, so the concrete of the member must be set first. C40 at a ratio of 0.75 is looked
// up as 30; at 0.3 the product 12 is raised to 15. The strength used here is not stored in fcuPre,
// which Get_fcu sets.
int CYYL::Get_Con_ShiGong_CanShu(CYYLData_2011& data) {
    double f = nGrade * data.dStrengthRatio;
    if (!(f >= kLowestGrade)) f = kLowestGrade;  // also a ratio that is not a number
    Con_Prop prop;
    // The tolerance lets a product that rounds to just above 80 still count as C80, without a
    // message.
    if (f > kHighestGrade + static_cast<double>(1e-6f)) {
        // Beyond the table: its last grade, so the construction checks keep
        // real limits.
        tell_error1(0, "张拉时混凝土强度%.1f超过C%d，按C%d取值。", f, kHighestGrade, kHighestGrade);
        get_rc_property(kHighestGrade, &prop, kEdition);
    } else {
        prop = GetConProp(f, kEdition);
    }
    fcPre = prop.fc;
    fckPre = prop.fck;
    ftkPre = prop.ftk;
    return 1;
}

int CYYL_2011::Get_Con_ShiGong_CanShu(CYYLData_2011& data) {
    // The qualified name bypasses virtual dispatch; a plain call would come back to this override
    // without end.
    CYYL::Get_Con_ShiGong_CanShu(data);
    return 1;
}

int CYYL_2011::Get_Con_CanShu(CYYLData_2011& data) {
    Con_Prop prop;
    if (data.customMaterials.m_bCustomCon[0]) {
        prop = data.customMaterials.m_ConProp[0];
        nGrade = prop.fcuk;
    } else {
        get_rc_property(data.nConcreteGrade, &prop, kEdition);
        nGrade = data.nConcreteGrade;
    }
    fc = prop.fc;
    ftk = prop.ftk;
    ft = prop.ft;
    fck = prop.fck;
    Ec = prop.Ec;
    // Comes last because it reads the nGrade chosen above, from the custom or the standard
    // concrete.
    Get_Con_ShiGong_CanShu(data);
    return 1;
}

int CYYL::Get_fcu(CYYLData_2011& data) {
    fcuPre = nGrade * data.dStrengthRatio;
    return 1;
}

int CYYL_2011::Get_GJ_CanShu(CYYLData_2011& data) {
    const tendoncalc::detail::SteelKind* kind = tendoncalc::detail::FindSteelKind(data.nSteelKind);
    // An unknown kind takes row 0 so that it passes the test below; its fptk then comes from
    // nFptk, while Ep, fpy and fpyc keep their earlier values.
    const int row = kind ? tendoncalc::detail::SteelGradeRow(*kind, data.nSteelGrade) : 0;
    if (row < 0) return 0;
    // For a known kind this is replaced from the table: kind 0 with grade index 6 gives fptk 1860
    // and fpy 1320, whatever nFptk says.
    fptk = data.nFptk;
    if (kind) {
        Ep = kind->Ep;
        fptk = kind->fptk[row];
        fpy = kind->fpy[row];
        fpyc = kind->fpyc;
    }
    Rein_Prop prop;
    if (data.customMaterials.m_bCustomZJ[0]) {
        prop = data.customMaterials.m_ZJProp[0];
        data.nRebarGrade = prop.n;
    } else {
        get_rein_property(data.nRebarGrade, &prop, kEdition);
    }
    fy = prop.fy;
    fyc = prop.fy1;
    Es = prop.Es;
    return 1;
}

int CYYL_2011::Get_sigcon(CYYLData_2011& data) {
    // Get_GJ_CanShu must have run first to set fptk. A coefficient of 0.75 with 1860 gives 1395
    // N/mm².
    sigcon = data.dSigconCoef * fptk;
    return 1;
}

namespace {

// Nominal diameters of strand, mm, and the nominal area of each interval
// that starts at a diameter, mm²; 21.6 and above take the last area.
constexpr double kStrandDiameter[] = {5.0,  5.8,  6.2,  6.5,  8.0,  8.6,  8.74, 9.5,  10.0, 10.8,
                                      11.1, 12.0, 12.7, 12.9, 15.2, 15.7, 17.8, 18.0, 21.6};
// One entry fewer than the diameters, which keeps the i + 1 in StrandArea inside its array. The
// areas do not rise steadily (54.8 at 9.5, 39.3 at 10.0), so they must stay paired by position and
// cannot be interpolated.
constexpr double kStrandArea[] = {9.82, 13.2, 19.8, 21.2, 25.1, 37.7, 38.6, 54.8, 39.3,
                                  58.9, 74.2, 56.5, 98.7, 84.8, 140,  150,  191,  223};
constexpr double kLargestStrandArea = 285.0;
constexpr double kDiameterTolerance = 1e-5;

double StrandArea(double d) {
    if (d <= kStrandDiameter[0] + kDiameterTolerance) return kStrandArea[0];
    constexpr int n = static_cast<int>(std::size(kStrandArea));
    // Both ends of an interval move down by the same tolerance, so neighbours leave no gap and a
    // diameter a rounding error below its entry still finds it. 15.2 and 15.5 both give 140.
    for (int i = 0; i < n; ++i)
        if (d >= kStrandDiameter[i] - kDiameterTolerance && d < kStrandDiameter[i + 1] - kDiameterTolerance)
            return kStrandArea[i];
    return kLargestStrandArea;
}

double CircleArea(double d) { return std::numbers::pi * d * d / 4; }

}  // namespace

double CYYL_2011::Get_YYLGJ_A(CYYLData_2011& data, double d) {
    return data.nSteelKind == 0 ? StrandArea(d) : CircleArea(d);
}

double CYYL::GJ_area(int d) { return CircleArea(d); }

int CYYL_2011::Get_MoCaXS(CYYLData_2011& data, double& kappa, double& mu) {
    // The row number is the duct code. PreLoss1 and PreLoss2 start κ and μ at 0, so an unknown
    // code gives them no friction.
    static constexpr struct {
        double kappa, mu;
    } kDucts[] = {{0.003, 0.35}, {0.0015, 0.25}, {0.0014, 0.55}, {0.001, 0.30}};
    if (data.nDuctType >= 0 && data.nDuctType < static_cast<int>(std::size(kDucts))) {
        kappa = kDucts[data.nDuctType].kappa;
        mu = kDucts[data.nDuctType].mu;
    }
    return 1;
}

int CYYL::Get_ZheJianXS(CYYLData_2011& data, double& beta) {
    const int g = data.nConcreteGrade;
    // β falls by 0.005 per grade step of 1 above 50: 60 gives 0.95 and 80 gives 0.85, the value
    // held beyond.
    beta = g < 50 ? 1.0 : g <= 80 ? 1.0 - 0.005 * (g - 50) : 0.85;
    return 1;
}

int CYYL::Get_eta(CYYLData_2011& data, double& eta) {
    static constexpr struct {
        int grade;
        double eta;
    } kEta[] = {{50, 0.93}, {55, 0.90}, {60, 0.87}, {65, 0.83}, {70, 0.80}, {75, 0.77}, {80, 0.73}};
    // Stays 1.0 for a grade not listed, as the match is exact: 60 gives 0.87, 62 gives 1.0.
    eta = 1.0;
    for (const auto& e : kEta)
        if (e.grade == data.nConcreteGrade) eta = e.eta;
    return 1;
}
