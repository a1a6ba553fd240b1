// The flexural calculation's frame: construction, the framework slots and
// the preparation of the parameters.

#include <algorithm>
#include <filesystem>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <materials/material_lookup.h>
#include <ui/requests.h>

#include "flexure_detail.h"
#include "tendoncalc/wanqu_jisuan.h"

using tendoncalc::detail::kFlexEps;

// Binds a member to the calculation and turns its inputs into the values that the stages read from
// the object's fields. The framework's run slot fills those fields through Ini_Data and then draws
// the member's sketch; the report stages are called separately. JiBenCanShu opens the service part
// of the report, hands over to cross_area and passes its failure on as 0. Without a member the
// preparation methods return early or fall back on defaults.
CWanQuJiSuan::CWanQuJiSuan() = default;

CWanQuJiSuan::~CWanQuJiSuan() = default;

CWanQuJiSuan& CWanQuJiSuan::operator=(const CWanQuJiSuan& other) {
    // The target keeps its computed fields, so they describe its former member until Ini_Data and
    // the stages run again.
    m_pData = other.m_pData;
    m_pResult = other.m_pResult;
    return *this;
}

std::array<int, 4> CWanQuJiSuan::RowCounts() const {
    std::array<int, 4> counts{};
    const CWanQuData* d = WanQuData();
    if (!d) return counts;
    // Prestressing rows share the first 60 table places, ordinary rows the
    // next 60, and all four share the rows.
    int used = 0;
    for (int k = 0; k < 4; ++k) {
        // Earlier kinds take their places first and a negative count becomes 0. With 60 places,
        // counts of 40, 30, 5 and 5 come out as 40, 20, 0 and 0.
        counts[static_cast<std::size_t>(k)] = std::clamp(d->nRowCount[k], 0, tendoncalc::kMaxSteelRows - used);
        used += counts[static_cast<std::size_t>(k)];
    }
    return counts;
}

bool CWanQuJiSuan::Pretensioned() const { return WanQuData() && WanQuData()->nTensionMethod == 0; }

int CWanQuJiSuan::CheckData() { return 1; }

int CWanQuJiSuan::JiSuan() {
    Ini_Data();
    return JiSuan(WanQuData());
}

int CWanQuJiSuan::JiSuan_AfterModify() { return 1; }

int CWanQuJiSuan::CreateJt(int, CBase_SGT*, CChang*) { return -1; }

int CWanQuJiSuan::CreateJss(int, CRTF*) { return 1; }

int CWanQuJiSuan::SetDefPeiJin() {
    ui::MessageBox(nullptr, "设置缺省配筋, 尚未完成 !");
    return 1;
}

int CWanQuJiSuan::DrawSGT(DXF*, int, int) {
    ui::MessageBox(nullptr, "绘制施工图, 尚未完成 !");
    return 1;
}

int CWanQuJiSuan::ChengZaiLi_JiSuan() {
    ui::MessageBox(nullptr, "承载力计算, 尚未完成 !");
    return 1;
}

int CWanQuJiSuan::ChengZaiLi_YanSuan() {
    ui::MessageBox(nullptr, "承载力验算, 尚未完成 !");
    return 1;
}

int CWanQuJiSuan::JiSuan(CWanQuData* data) {
    m_pData = data;
    if (!data) return 1;
    auto canvas = CBase_SGT::NewMemDxf();
    if (!canvas) return 1;
    data->Draw_JianTu(canvas.get());
    // The sketch goes inside the work path under the member's own figure
    // name: never without a work path, never a stem that leaves it.
    if (!G_strWorkPath.empty() && data->StemIsSafe()) {
        const std::filesystem::path path = std::filesystem::path(G_strWorkPath) / data->GetJtFileName(0);
        canvas->Write_MemDxf_To_File(path.string(), 1);
    }
    return 1;
}

int CWanQuJiSuan::Ini_Data() {
    CWanQuData* d = WanQuData();
    if (!d) return 1;
    Get_Con_CanShu(*d);
    Get_GJ_CanShu(*d);
    Rein_Prop stirrup;
    get_rein_property(d->nStirrupGrade, &stirrup, materials::CodeEdition::JTS151_2011);
    dFyv = stirrup.fy;
    // A strength below 1 is reported and replaced by 310 N/mm², and the preparation goes on.
    if (dFyv < 1) {
        tell_error1(0, "箍筋强度配置错误。");
        dFyv = 310;
    }
    alphaEs = tendoncalc::detail::QuotientOrZero(Es, Ec);
    alphaEp = tendoncalc::detail::QuotientOrZero(Ep, Ec);
    Get_YYLGJ_Ap();
    Get_FYYLGJ_As();
    JiSuan_as();
    Get_JingJM_An();
    Get_HuanSuan_A0();
    Get_Sigconya();
    Get_sigcon(*d);
    CYYL::Get_fcu(*d);
    Get_CanShu();
    default_min_PJ();
    Get_rm();
    return 1;
}

int CWanQuJiSuan::JiBenCanShu(int& section, CRTF* rtf) {
    if (rtf) {
        rtf->InsertText("\n");
        rtf->InsertText("一、使用阶段的计算\n");
    }
    if (cross_area(section, rtf)) return 1;
    if (rtf) rtf->InsertText("截面信息错误，程序中断退出。\n");
    return 0;
}

void CWanQuJiSuan::default_min_PJ() {
    // Plain doubles replace the slightly different single-precision values of the field
    // initialisers. Ini_Data calls this on each run, so ratios set earlier are lost.
    dRhoMin = 0.0015;
    dRhoMinC = 0.0015;
    const CWanQuData* d = WanQuData();
    dRhoSvMin = d && d->nStirrupGrade == 1 ? 0.0012 : 0.0008;
}

int CWanQuJiSuan::Get_CanShu() {
    const CWanQuData* d = WanQuData();
    const int grade = d ? d->nConcreteGrade : 0;
    dBeta1 = 0.8;
    for (int k = 1; k <= 6; ++k) {
        // Six bands of five grades take off 0.025 more each: grade 62 lies in k = 3 (60 < 62 ≤ 65)
        // and gives 0.725.
        if (grade > 50 + 5 * (k - 1) && grade <= 50 + 5 * k) dBeta1 = 0.8 - 0.025 * k;
    }
    return 1;
}

int CWanQuJiSuan::JiSuan_ecu() {
    const CWanQuData* d = WanQuData();
    dEpsCu = d && d->nConcreteGrade > 50 ? 0.003 : 0.0033;
    return 1;
}

int CWanQuJiSuan::Get_Sigconya() {
    const CWanQuData* d = WanQuData();
    // Without compression-zone tendons their coefficient follows the
    // tension zone's (the one the table offers is not shown then).
    if (d) sigconC = (RowCounts()[1] > 0 ? static_cast<double>(d->fSigconCoefC) : d->dSigconCoef) * fptk;
    return 1;
}

double CWanQuJiSuan::GradeRamp(int x, int x1, int x2, double y1, double y2) {
    if (x <= x1) return y1;
    if (x >= x2) return y2;
    // The double factor comes first, so the grades are not divided as integers, and equal limits
    // never get here. GradeRamp(60, 50, 80, 1.0, 0.94) gives 1.0 − 0.06·10/30 = 0.98.
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

int CWanQuJiSuan::Get_rm() {
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    const double b = d->dB, h = d->dH, bf = d->dTensionFlangeB, hf = d->dTensionFlangeH;
    double base = 0;
    switch (d->nSectionType) {
        case 0:
            base = 1.55;
            break;
        case 1:
            base = 1.5;
            break;
        case 2: {
            const bool symmetric =
                std::fabs(bf - d->dCompFlangeB) < 1 + kFlexEps && std::fabs(hf - d->dCompFlangeH) < 1 + kFlexEps;
            const bool narrow = tendoncalc::detail::QuotientOrZero(bf, b) < 2 + kFlexEps;
            const bool thick = tendoncalc::detail::QuotientOrZero(hf, h) >= 0.2;
            if (symmetric)
                base = narrow ? 1.45 : thick ? 1.4 : 1.35;
            else
                base = narrow ? 1.5 : thick ? 1.55 : 1.4;
            break;
        }
        default:
            return 1;
    }
    double depth = 0.85;
    if (h <= 200)
        depth = 1.1;
    else if (h < 300)
        depth = 1.1 - 0.0005 * (h - 200);
    else if (h < 500)
        depth = 1.05 - 0.0005 * (h - 300);
    else if (h < 1000)
        depth = 0.95 - 0.0001 * (h - 500);
    else if (h < 1500)
        depth = 0.9 - 0.0001 * (h - 1000);
    // For type 2 with unequal flanges, bf/b = 1.5, h = 800 and grade 40, the base is 1.5 and the
    // depth factor 0.95 − 0.0001·300 = 0.92, so γm = 1.38. Above grade 50 a tenth comes off.
    dGammaM = base * depth * (d->nConcreteGrade <= 50 ? 1.0 : 0.9);
    return 1;
}

double tendoncalc::GuJinArea(const CWanQuData& data) {
    // Two legs of 10 mm at 200 mm give 78.54·2/200·1000 = 785.4 mm²/m; the area is a double, so
    // the integer spacing truncates nothing.
    const int spacing = data.nStirrupSpacing < 1 ? 70 : data.nStirrupSpacing;
    // a(d) = πd²/4, the area of one round bar.
    return detail::DiscArea(data.nStirrupDia) * data.nStirrupLegs / spacing * 1000;
}

// The qualified name reaches the free function; an unqualified call would find this member and
// recurse.
double CWanQuJiSuan::GuJinArea(const CWanQuData& data) { return tendoncalc::GuJinArea(data); }
