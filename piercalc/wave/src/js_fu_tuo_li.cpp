// The deck uplift of clause 10.5 and its report.

#include "piercalc/js_fu_tuo_li.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/numerics/interpolation.h>
#include <calcframe/show_dxf.h>
#include <calcframe/text_file.h>

#include "wave_length.h"

namespace {


// Table 10.5.5: K(F1) by the cumulative frequency F (%).
constexpr int kFPoints = 8;
// The position in this array is the link to kKF1, so both must keep the same order and length.
// Ascending order also matters because GetKF1 takes the first and last entries as the limits of F.
constexpr float kF[kFPoints] = {1.0f, 2.0f, 4.0f, 5.0f, 10.0f, 13.3f, 30.0f, 50.0f};
constexpr float kKF1[kFPoints] = {1.0f, 0.92f, 0.81f, 0.77f, 0.66f, 0.63f, 0.44f, 0.33f};

}  // namespace

CJsFuTuoLi::CJsFuTuoLi() = default;

CJsFuTuoLi::~CJsFuTuoLi() = default;

// Delegates to assignment, so the list of copied fields stands in one place; a new field has to be
// added there.
CJsFuTuoLi::CJsFuTuoLi(const CJsFuTuoLi& other) { *this = other; }

// Copies inputs, results and section counters, but never an owned report. A copy of an object that
// writes its own file gets a null m_pFile and calculates without output, while a report supplied
// by the caller is shared by both objects.
CJsFuTuoLi& CJsFuTuoLi::operator=(const CJsFuTuoLi& other) {
    if (this == &other) return *this;
    m_nBoType = other.m_nBoType;
    m_fP = other.m_fP;
    m_fPJun = other.m_fPJun;
    m_fShuiWei = other.m_fShuiWei;
    m_fReserved = other.m_fReserved;
    m_fLs = other.m_fLs;
    m_fH = other.m_fH;
    m_fT = other.m_fT;
    m_fGama = other.m_fGama;
    m_fDepth = other.m_fDepth;
    m_fB = other.m_fB;
    m_fDh = other.m_fDh;
    m_fK1 = other.m_fK1;
    m_fEta = other.m_fEta;
    m_fX = other.m_fX;
    m_fF = other.m_fF;
    m_fPF = other.m_fPF;
    m_fKF1 = other.m_fKF1;
    // Must come before m_pFile and m_bOwnFile are overwritten: with the flag already 0 the call
    // would return at once and leave this object's own report open.
    CloseOwnReport();
    m_pFile = other.m_bOwnFile ? nullptr : other.m_pFile;
    m_bOwnFile = 0;
    m_szIndent1 = other.m_szIndent1;
    m_szIndent2 = other.m_szIndent2;
    m_nSection = other.m_nSection;
    m_nSubSection = other.m_nSubSection;
    m_strReportPath = other.m_strReportPath;
    return *this;
}

// Leaves a caller's report untouched, since only an owned one is closed here. Afterwards m_pFile
// is null, which the calculation steps accept by skipping their output, and a second call does
// nothing.
void CJsFuTuoLi::CloseOwnReport() {
    if (!m_bOwnFile) return;
    if (m_ownReport) m_ownReport->Close();
    m_ownReport.reset();
    m_pFile = nullptr;
    m_bOwnFile = 0;
}

// Supplies the inputs and writes the list of known conditions; JiSuan relies on both. It returns 0
// when the temporary folder or the report file is unavailable, and this happens before any input
// is stored, so the earlier values remain.
int CJsFuTuoLi::Ini(double mudElevation, double bottomElevation, double waterLevel, double ls, double h, double gamma,
                    double b, int waveType, double f, double t, calcframe::TextFile* report, int /*unused*/) {
    CloseOwnReport();
    if (report) {
        m_pFile = report;
        m_bOwnFile = 0;
    } else {
        const std::string folder = calcframe::RunTempFolder();
        if (folder.empty()) return 0;
        m_strReportPath = folder + "JSFTL.txt";
        m_ownReport = calcframe::TextFile::Open(m_strReportPath, "wt");
        if (!m_ownReport) return 0;
        m_pFile = m_ownReport.get();
        m_bOwnFile = 1;
    }
    m_fLs = ls;
    m_fH = h;
    m_fGama = gamma;
    m_fB = b;
    m_nBoType = waveType;
    m_fF = f;
    m_fT = t;
    m_fShuiWei = waterLevel;
    // Mud above the water level counts as zero depth, which makes GetLs fail for irregular waves.
    m_fDepth = std::max(waterLevel - mudElevation, 0.0);
    // The signed height is kept for the report, while the calculation uses it cut off at 0. With
    // the bottom at 3.0 and the water at 3.5, dh is -0.5 and m_fDh is 0, so Ratio gives 0 and GetX
    // starts from half a wave length.
    const double dh = bottomElevation - waterLevel;
    m_fDh = std::max(dh, 0.0);
    // Section 1 is the list of conditions below. JiSuan raises the section before its first
    // heading, so its steps are numbered 2.1, 2.2 and so on.
    m_nSection = m_nSubSection = 1;

    calcframe::TextFile& r = *m_pFile;
    const char* in = m_szIndent2.c_str();
    r.Printf("\n\n*****************************浮托力计算(水位: %.3fm)****************************", waterLevel);
    r.Printf("\n%d.已知条件", 1);
    r.Printf("\n%s码头形式: 离岸式", in);
    r.Printf(Regular() ? "\n%s波类型: 正向规则波" : "\n%s波类型: 正向不规则波", in);
    if (Regular())
        r.Printf("\n%s入射波波高H = %.3fm", in, h);
    else
        r.Printf("\n%s累计频率为1%%的入射波波高H(1%%) = %.3fm", in, h);
    r.Printf("\n%s水重度γ = %.3fkN/m3", in, gamma);
    r.Printf("\n%s码头泥面标高: %.3fm", in, mudElevation);
    r.Printf("\n%s构件底标高: %.3fm", in, bottomElevation);
    if (dh >= 0.0)
        r.Printf("\n%s构件底部在计算水位以上的高度△h = %.3f - %.3f = %.3fm", in, bottomElevation, waterLevel, dh);
    else
        r.Printf("\n%s构件底部在计算水位以上的高度△h = %.3f - %.3f = %.3fm, 取为0m", in, bottomElevation, waterLevel,
                 dh);
    r.Printf("\n%s计算依据: 《港口与航道水文规范》, 以下简称规范", in);
    return 1;
}

// The format must take two integers, section then subsection. The subsection advances even when
// there is no report.
void CJsFuTuoLi::Heading(const char* format) {
    if (m_pFile) m_pFile->Printf(format, m_nSection, m_nSubSection);
    ++m_nSubSection;
}

// Runs the steps in their order of dependence: the wave length feeds the crest height, both feed
// the action width, and the force needs all of these with K1 and K(F1). The result is the pressure
// in kPa. A return of 0.0 can mean a failed step or a width of zero. Each exit closes an owned
// report, so a further run without Ini writes to no file of its own.
double CJsFuTuoLi::JiSuan() {
    ++m_nSection;
    if (m_pFile) m_pFile->Printf("\n\n%d.计算过程", m_nSection);
    // Cleared first so that a run that fails does not leave the previous pressure in the field.
    m_fPJun = 0.0;
    Heading("\n%d.%d 入射波波长Ls");
    if (!GetLs()) {
        if (m_pFile) m_pFile->Printf("\n%s迭代计算无解, 计算失败!", m_szIndent2.c_str());
        CloseOwnReport();
        return 0.0;
    }
    Heading(Regular() ? "\n%d.%d 波峰在计算水位以上的高度ηmax"
                      : "\n%d.%d H(1%%)波高对应的波峰在计算水位以上的高度η(1%%)");
    GetEta();
    Heading("\n%d.%d 构件底部的波浪作用宽度x(1%%)");
    if (!GetX()) {
        CloseOwnReport();
        return 0.0;
    }
    Heading("\n%d.%d 构件宽度影响系数K1");
    GetK1();
    // Has no heading of its own: for irregular waves its line appears under the K1 heading, for
    // regular waves it prints nothing.
    GetKF1();
    Heading(Regular() ? "\n%d.%d 构件底部纵向单位长度上的最大总浮托力P"
                      : "\n%d.%d 累计频率为F%%的波高作用下构件底部纵向单位长度上的最大总浮托力PF");
    GetP();
    Heading(Regular() ? "\n%d.%d 构件底部均布压强P'"
                      : "\n%d.%d 累计频率为F%%的波高作用下构件底部纵向单位长度上的最大总浮托力PF'");
    GetP1();
    CloseOwnReport();
    return m_fPJun;
}

// Regular waves keep the length given to Ini. Irregular waves replace it with the root found from
// period and depth; on failure m_fLs is left as it was.
int CJsFuTuoLi::GetLs() {
    const char* in = m_szIndent2.c_str();
    if (Regular()) {
        if (m_pFile) m_pFile->Printf("\n%s正向规则波取Ls=%.3fm", in, m_fLs);
        return 1;
    }
    double ls = 0.0;
    if (m_fDepth < 1e-5 || !piercalc::DesignWaveLength(m_fT, m_fDepth, 1e-5, ls)) return 0;
    m_fLs = ls;
    if (m_pFile) m_pFile->Printf("\n%s根据规范公式10.5.5-5迭代计算, 正向不规则波Ls = %.3fm", in, m_fLs);
    return 1;
}

int CJsFuTuoLi::GetEta() {
    // Without a wave length η keeps the value it had.
    if (m_fLs < 1e-5) return 1;
    const double a = 2.0 * std::numbers::pi * m_fDepth / m_fLs;
    const double s = std::sinh(a);
    // Half the wave height plus a second-order term that lifts the crest. For H = 2, Ls = 50 and
    // depth 10, a is 1.257, the second term is about 0.116 and η about 1.116 m.
    m_fEta = m_fH / 2.0 + (std::numbers::pi * m_fH * m_fH / (2.0 * m_fLs)) * std::cosh(a) * (std::cosh(2.0 * a) + 2.0) / (4.0 * s * s * s);
    if (m_pFile) {
        const char* in = m_szIndent2.c_str();
        m_pFile->Printf(Regular() ? "\n%sηmax = " : "\n%sη(1%%) = ", in);
        // The printed formula shows 3.14 where the calculation uses full π, so a check by hand
        // from this line can differ slightly.
        m_pFile->Printf("%.3f / 2 + [(3.14 * %.3f^2) / (2 * %.3f)] * [ch(2 * 3.14 * %.3f / %.3f) * (ch(4 * 3.14 * %.3f / "
                        "%.3f) + 2) / (4 * sh(2 * 3.14 * %.3f / %.3f)^3]",
                        m_fH, m_fH, m_fLs, m_fDepth, m_fLs, m_fDepth, m_fLs, m_fDepth, m_fLs);
        m_pFile->Printf("\n%s%s  = %.3fm", in, in, m_fEta);
    }
    return 1;
}

// Height of the member's bottom above the water as a share of the crest's reach, 1.1η. It divides
// by η, so GetX has to turn away a vanishing crest before GetP uses it.
double CJsFuTuoLi::Ratio() const { return m_fDh / (1.1 * m_fEta); }

// Finds the width over which the wave touches the bottom. With Ls = 50, η = 1.116 and a height of
// 0.5, the ratio is 0.407 and x about 18.3 m; a member 12 m wide then takes x = 12.
int CJsFuTuoLi::GetX() {
    const char* in = m_szIndent2.c_str();
    // No crest (η below 1e-5) reaches no member: the domain failure.
    if (m_fEta < 1e-5 || std::fabs(Ratio()) > 1.0) {
        if (m_pFile)
            m_pFile->Printf(Regular() ? "\n%sfabs(△h / (1.1 * ηmax)) > 1, 超出arccos定义域, 无解!"
                                      : "\n%sfabs(△h / (1.1 * η(1%%)) > 1, 超出arccos定义域, 无解!",
                            in);
        return 0;
    }
    const double a = Ratio();
    // A member just at the crest's reach carries nothing: x = 0.
    m_fX = a >= 1.0 - 1e-9 ? 0.0 : m_fLs / std::numbers::pi * std::acos(a);
    // The wave cannot act on more than the member's own width, so the report shows both the
    // computed value and the one taken.
    if (m_fX > m_fB) {
        if (m_pFile)
            m_pFile->Printf("\n%sx(1%%) = [(%.3f / 3.14) * arccos(%.3f / (1.1 * %.3f)] = %.3fm > %.3fm, 取x = %.3fm", in,
                            m_fLs, m_fDh, m_fEta, m_fX, m_fB, m_fB);
        m_fX = m_fB;
    } else if (m_pFile) {
        m_pFile->Printf("\n%sx(1%%) = [(%.3f / 3.14) * arccos(%.3f / (1.1 * %.3f)] = %.3fm", in, m_fLs, m_fDh, m_fEta,
                        m_fX);
    }
    return 1;
}

// Uses the full width m_fB, not x, and needs it to be nonzero. At Ls = 4B the tanh term vanishes,
// giving 0.75 for regular and 0.85 for irregular waves; very long waves approach 1.0 and 1.2.
int CJsFuTuoLi::GetK1() {
    const char* in = m_szIndent2.c_str();
    const double arg = m_fLs / (2.0 * m_fB) - 2.0;
    if (Regular()) {
        m_fK1 = 0.75 + 0.25 * std::tanh(arg);
        if (m_pFile) m_pFile->Printf("\n%sK1 = 0.75 + 0.25 * th(%.3f / (2 * %.3f) - 2) = %.3f", in, m_fLs, m_fB, m_fK1);
    } else {
        m_fK1 = 0.85 + 0.35 * std::tanh(arg);
        if (m_pFile) m_pFile->Printf("\n%sK1 = 0.85 + 0.35 * th(%.3f / (2 * %.3f) - 2) = %.3f", in, m_fLs, m_fB, m_fK1);
    }
    return 1;
}

// Converts the 1% force to frequency F. An F of 0.5 is raised to 1 and gives 1.0, an F of 80 is
// lowered to 50 and gives 0.33. Regular waves have no frequency, hence the neutral factor.
int CJsFuTuoLi::GetKF1() {
    if (Regular()) {
        m_fKF1 = 1.0;
        return 1;
    }
    // The table holds 1 … 50 %: beyond it the factor keeps its end value.
    const float f = std::clamp(static_cast<float>(m_fF), kF[0], kF[kFPoints - 1]);
    m_fKF1 = liner_inter(kF, kKF1, kFPoints, f);
    if (m_pFile) m_pFile->Printf("\n%s根据规范表10.5.5, 插值计算可得K(F1) = %.3f", m_szIndent2.c_str(), m_fKF1);
    return 1;
}

int CJsFuTuoLi::GetP() {
    const char* in = m_szIndent2.c_str();
    const double a = Ratio();
    // A positive x means GetX found a ratio below 1 - 1e-9, so the base of the power stays above
    // zero.
    const double reach = m_fX > 0.0 ? std::pow(1.0 - a, 0.3) : 0.0;
    if (Regular()) {
        // The exponential peaks at 1 for a ratio of 0.8 and falls to about 0.60 when the bottom is
        // at or below the water.
        m_fP = m_fK1 * reach * std::exp(-0.8 * (a - 0.8) * (a - 0.8)) * m_fGama * m_fX * m_fH;
        if (m_pFile) {
            m_pFile->Printf("\n%s根据规范公式10.5.3-1", in);
            m_pFile->Printf("\n%sP = %.3f * [1 - %.3f / (1.1 * %.3f)]^0.3 * e^[-0.8 * (%.3f / (1.1 * %.3f) - 0.8)^2] * "
                            "%.3f * %.3f * %.3f",
                            in, m_fK1, m_fDh, m_fEta, m_fDh, m_fEta, m_fGama, m_fX, m_fH);
            m_pFile->Printf("\n%s = %.3fkN/m", in, m_fP);
        }
    } else {
        // Same form as for regular waves, with the peak at a ratio of 0.75. m_fP holds the 1%
        // force here, and only this branch sets m_fPF.
        m_fP = m_fK1 * reach * std::exp(-0.9 * (a - 0.75) * (a - 0.75)) * m_fGama * m_fX * m_fH;
        m_fPF = m_fKF1 * m_fP;
        if (m_pFile) {
            m_pFile->Printf("\n%s根据规范公式10.5.5-1", in);
            m_pFile->Printf("\n%sP(1%%) = %.3f * [1 - %.3f / (1.1 * %.3f)]^0.3 * e^[-0.9 * (%.3f / (1.1 * %.3f) - "
                            "0.75)^2] * %.3f * %.3f * %.3f",
                            in, m_fK1, m_fDh, m_fEta, m_fDh, m_fEta, m_fGama, m_fX, m_fH);
            m_pFile->Printf("\n%s = %.3fkN/m", in, m_fP);
            m_pFile->Printf("\n%sPF = %.3f * %.3f = %.3fkN/m", in, m_fKF1, m_fP, m_fPF);
        }
    }
    return 1;
}

// Spreads the force over the action width x rather than the whole member: 240 kN/m on 12 m gives
// 20 kPa. The force is chosen by the same wave type test as in GetP.
int CJsFuTuoLi::GetP1() {
    const char* in = m_szIndent2.c_str();
    // x = 0 (no action width) gives no pressure rather than 0/0.
    const double total = Regular() ? m_fP : m_fPF;
    m_fPJun = m_fX > 0.0 ? total / m_fX : 0.0;
    if (m_pFile)
        m_pFile->Printf(Regular() ? "\n%sP' = %.3f / %.3f = %.3fkPa" : "\n%sPF' = %.3f / %.3f = %.3fkPa", in, total,
                        m_fX, m_fPJun);
    return 1;
}
