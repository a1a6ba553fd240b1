// The pile calculation data: defaults, accessors and the soil layers at the
// pile.

#include "piercalc/js_base_zhuang.h"

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <piermodel/pdqw_fangan.h>
#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/pdqw_zhuangmao.h>
#include <piermodel/pdqw_zhuangtai.h>

namespace {

// Answers questions about one pile's type and section, converts between its top level, tip level
// and length, and keeps the soil layers around it. Two boreholes are held: m_ZK, whose top is the
// virtual mud line, and m_ZK_HuiTian, whose top is the backfilled one. Their layer parameters
// share m_DCCS, the first kMaxLayers entries for m_ZK and the next kMaxLayers for m_ZK_HuiTian.
// GetDiCengPara cuts a borehole at a level to make a new one, and the JsTuCengDiBG methods then
// turn thicknesses into bottom levels.
constexpr float kLevelTolerance = 1e-5f;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

}  // namespace

// The three force sets start equally long, so one combination index fits each of them.
CJsBase_Zhuang::CJsBase_Zhuang()
    : m_NL1(kDefaultCombinations), m_NL2(kDefaultCombinations), m_NL3(kDefaultCombinations) {}

// The path overloads touch no file and report success.
int CJsBase_Zhuang::LoadData(const std::string&) { return 1; }
int CJsBase_Zhuang::SaveData(const std::string&) { return 1; }

// ---- pile and section ----

int CJsBase_Zhuang::IsKongXinZhuang() const { return GetJieMianType() == 3 || GetJieMianType() == 4; }
int CJsBase_Zhuang::IsYuanZhuang() const { return GetJieMianType() == 2 || GetJieMianType() == 4; }
int CJsBase_Zhuang::IsYYLZhuang() const { return GetZhuangType() == 2 || GetZhuangType() == 3; }

int CJsBase_Zhuang::IsKaoLvGuanNeiShui() const {
    const int t = GetZhuangType();
    return t == PDQW_ZHUANG_PHC || t == PDQW_ZHUANG_DAGUAN || t == PDQW_ZHUANG_GANGGUAN;
}

int CJsBase_Zhuang::IsDiZhuang() const { return GetNiMianBG() > m_fDingBG; }

int CJsBase_Zhuang::IsDiZhenZuHe() const {
    // An intensity of 0 switches the seismic case off, even for a record of the seismic kind.
    if (m_DiZhen.SheFangLieDu == 0) return 0;
    if (m_nZHCur < 0 || m_nZHCur >= static_cast<int>(m_NL1.size())) return 0;
    return m_NL1[static_cast<std::size_t>(m_nZHCur)].m_nKind == CPaiJiaNeiLiData::kSeismicKind;
}

float CJsBase_Zhuang::CosTheta() const { return std::cos(GetRuTuAngle()); }

// Overwrites the working top and the pile record's Z together. Call it before SetZhuangDiBG or
// SetZhuangLen, which both start from m_fDingBG.
void CJsBase_Zhuang::SetZhuangDingBG() {
    m_fDingBG = m_fModelDingBG;
    m_Zhuang.Z = m_fModelDingBG;
}

// m_fL runs along the pile axis, so the cosine turns it into a drop in level: top 4, length 20 and
// cosine 0.98 give a tip at 4 - 19.6 = -15.6.
void CJsBase_Zhuang::SetZhuangDiBG() { m_Zhuang.DBG = m_fDingBG - CosTheta() * m_fL; }

void CJsBase_Zhuang::SetZhuangLen() { m_fL = (m_fDingBG - GetZhuangDiBG()) / CosTheta(); }

// An index outside the table gives the nearest end entry instead of reading past it. The pointer
// leads into m_ShuiWei, so writing through it changes the stored level.
CPDQWShuiWei* CJsBase_Zhuang::Get_SW_XuanBi() {
    return &m_ShuiWei[static_cast<std::size_t>(std::clamp(m_nSW_XuanBi, 0, kWaterLevels - 1))];
}

void CJsBase_Zhuang::SetDXS_BG() { m_fSW_ShiGong = static_cast<float>(Get_SW_XuanBi()->GaoCheng); }

void CJsBase_Zhuang::SetDXS_BG_Ave() {
    m_fSW_Ave = static_cast<float>(m_ShuiWei[static_cast<std::size_t>(std::clamp(m_nSW_Ave, 0, kWaterLevels - 1))]
                                       .GaoCheng);
}

float CJsBase_Zhuang::Get_Gama() const {
    return static_cast<float>(GetZhuangType() == PDQW_ZHUANG_GANGGUAN ? m_Mat.GGAMA : m_Mat.GAMA);
}

// ---- soil layers ----

int CJsBase_Zhuang::LayerCount(const CPDQWBZZK& borehole) { return std::clamp(borehole.CengShu, 0, kMaxLayers); }

int CJsBase_Zhuang::GetNumTuCeng() const { return LayerCount(m_ZK); }
CPDQWBZDC* CJsBase_Zhuang::GetTuCengPtr(int i) { return &m_ZK.DiCeng[static_cast<std::size_t>(i)]; }
CPDQWBZDC_CS* CJsBase_Zhuang::GetTuCengCSPtr(int i) { return &m_DCCS[static_cast<std::size_t>(i)]; }
float CJsBase_Zhuang::GetThickTuCeng(int i) const {
    return static_cast<float>(m_ZK.DiCeng[static_cast<std::size_t>(i)].HouDu);
}
float CJsBase_Zhuang::GetGamaTuCeng(int i) const { return static_cast<float>(m_DCCS[static_cast<std::size_t>(i)].GAMA); }
float CJsBase_Zhuang::GetGama1TuCeng(int i) const {
    return static_cast<float>(m_DCCS[static_cast<std::size_t>(i)].GAMA1);
}
float CJsBase_Zhuang::GetqskTuCeng(int i) const { return static_cast<float>(m_DCCS[static_cast<std::size_t>(i)].CZ); }
float CJsBase_Zhuang::GetqpkTuCeng(int i) const { return static_cast<float>(m_DCCS[static_cast<std::size_t>(i)].DZ); }
float CJsBase_Zhuang::GetKangBaTuCeng(int i) const {
    return static_cast<float>(m_DCCS[static_cast<std::size_t>(i)].KBXS);
}
float CJsBase_Zhuang::GetMTuCeng(int i) const { return static_cast<float>(m_DCCS[static_cast<std::size_t>(i)].m); }

float CJsBase_Zhuang::GetThickTuCeng_ToTal() const {
    float total = 0.0f;
    for (int i = 0; i < GetNumTuCeng(); ++i) total += GetThickTuCeng(i);
    return total;
}

// Subtracts the thicknesses one after another from the mud line: level 2 with layers of 3 and 5
// gives bottoms -1 and -6. Entries past the layer count keep their old values, and the method must
// run again after the layers or the mud line change.
void CJsBase_Zhuang::JsTuCengDiBG() {
    float bottom = GetNiMianBG();
    for (int i = 0; i < GetNumTuCeng(); ++i) m_fDiBG[i] = bottom = bottom - GetThickTuCeng(i);
}

int CJsBase_Zhuang::GetNumTuCeng_HuiTian() const { return LayerCount(m_ZK_HuiTian); }
CPDQWBZDC* CJsBase_Zhuang::GetTuCengPtr_HuiTian(int i) { return &m_ZK_HuiTian.DiCeng[static_cast<std::size_t>(i)]; }
// Backfill layer i sits at kMaxLayers + i; without the offset it would land on the parameters of
// the virtual mud line layers.
CPDQWBZDC_CS* CJsBase_Zhuang::GetTuCengCSPtr_HuiTian(int i) {
    return &m_DCCS[static_cast<std::size_t>(kMaxLayers + i)];
}
float CJsBase_Zhuang::GetThickTuCeng_HuiTian(int i) const {
    return static_cast<float>(m_ZK_HuiTian.DiCeng[static_cast<std::size_t>(i)].HouDu);
}
float CJsBase_Zhuang::GetMTuCeng_HuiTian(int i) const {
    return static_cast<float>(m_DCCS[static_cast<std::size_t>(kMaxLayers + i)].m);
}

float CJsBase_Zhuang::GetThickTuCeng_ToTal_HuiTian() const {
    float total = 0.0f;
    for (int i = 0; i < GetNumTuCeng_HuiTian(); ++i) total += GetThickTuCeng_HuiTian(i);
    return total;
}

void CJsBase_Zhuang::JsTuCengDiBG_HuiTian() {
    float bottom = GetNiMianBG_HuiTian();
    for (int i = 0; i < GetNumTuCeng_HuiTian(); ++i) m_fDiBG_HuiTian[i] = bottom = bottom - GetThickTuCeng_HuiTian(i);
}

// Without a scheme or its data, out is left as the caller passed it.
void CJsBase_Zhuang::GetDiCeng(float x, CPDQWBZZK& out) const {
    if (m_pFangAn && m_pFangAn->Data) m_pFangAn->Data->GetDiCeng(m_fDisToMTQYX + x, m_fDingBG, out);
}

// Walks down from the borehole top and returns the index of the layer holding the level, or -1
// when the level lies above the top or at or below the last bottom. With top 2 and layers of 3 and
// 5, level 0 gives 0, level -1 gives 1 and level -6 gives -1.
int CJsBase_Zhuang::GetDiCengID(float level, const CPDQWBZZK& borehole) {
    int found = -1;
    float top = static_cast<float>(borehole.DingGaoCheng);
    for (int i = 0; i < LayerCount(borehole); ++i) {
        const float bottom = top - static_cast<float>(borehole.DiCeng[static_cast<std::size_t>(i)].HouDu);
        const bool atTop = std::fabs(level - top) <= kLevelTolerance;
        // A level on a boundary is not inside the upper layer; it counts as the top of the layer
        // below, so it gets one answer despite float rounding.
        const bool inside = level < top - kLevelTolerance && level > bottom + kLevelTolerance;
        // The walk goes on after a match, so where a layer of zero thickness starts at the level,
        // the deeper layer wins.
        if (atTop || inside) found = i;
        top = bottom;
    }
    return found;
}

// Cuts the borehole at the level: the layer found there becomes entry 0 with what remains of it,
// and the deeper layers follow with their parameters. Top 2, layers 3, 5, 4 and level -3 give two
// layers of 3 and 4. When no layer holds the level, the result is 0 with an empty layer count,
// though out already has its new top and outParams is untouched.
int CJsBase_Zhuang::GetDiCengPara(float level, const CPDQWBZZK& borehole, const CPDQWBZDC_CS* params,
                                  CPDQWBZZK& out, CPDQWBZDC_CS* outParams) {
    out.DingGaoCheng = level;
    const int first = GetDiCengID(level, borehole);
    if (first < 0) {
        out.CengShu = 0;
        tell_error(0, "获取土层信息失败！");
        return 0;
    }
    // Ends as the bottom of the layer that holds the level: 2 - 3 - 5 = -6 in the example above.
    float bottom = static_cast<float>(borehole.DingGaoCheng);
    for (int i = 0; i <= first; ++i) bottom -= static_cast<float>(borehole.DiCeng[static_cast<std::size_t>(i)].HouDu);
    int n = 0;
    for (int i = first; i < LayerCount(borehole); ++i, ++n) {
        out.DiCeng[static_cast<std::size_t>(n)] = borehole.DiCeng[static_cast<std::size_t>(i)];
        outParams[n] = params[i];
    }
    // Has to follow the copy loop, which puts the full thickness into entry 0. Here -3 - (-6)
    // leaves 3 of the original 5.
    out.DiCeng[0].HouDu = level - bottom;
    out.CengShu = n;
    return n;
}

// Gives each layer the parameters its number BH points to. Numbers out of range are pulled to the
// nearest entry: with 5 standard entries, 9 takes entry 4 and -3 takes entry 0.
void CJsBase_Zhuang::GetDiCengPara_From_Modal(const CPDQWBZDC_CS& defaults, const CPDQWBZDC_CS* standard,
                                              int standardCount, const CPDQWBZZK& borehole,
                                              CPDQWBZDC_CS* outParams) {
    for (int i = 0; i < LayerCount(borehole); ++i) {
        const int number = borehole.DiCeng[static_cast<std::size_t>(i)].BH;
        // Number -1 asks for the defaults. The test for an empty table also keeps the clamp below
        // from getting an upper bound of -1.
        if (number == -1 || standardCount <= 0)
            outParams[i] = defaults;
        else
            outParams[i] = standard[std::clamp(number, 0, std::min(standardCount, kMaxLayers) - 1)];
    }
}

// Refills m_ZK and its half of m_DCCS from the backfill borehole. The bottoms in m_fDiBG are not
// updated here; that takes a call to JsTuCengDiBG.
void CJsBase_Zhuang::DiCeng_HuiTian_to_JiaXiang() {
    GetDiCengPara(GetNiMianBG(), m_ZK_HuiTian, &m_DCCS[kMaxLayers], m_ZK, &m_DCCS[0]);
}

// Scales the height of each profile point about level a by s. DY holds steps between points, so
// heights are summed, scaled and turned back into steps. Y0 stays, and the first step takes up the
// difference: Y0 0, steps -4 and -2, a = -10, s = 0.5 give heights -7 and -8, so steps -7 and -1.
int CJsBase_Zhuang::Form_NiMianXian_JiaXiang(CPDQWDMX& out, const CPDQWDMX& in, float a, float s) {
    out = in;
    const int n = std::clamp(in.NUM, 0, CPDQWDMX::kMaxSegments);
    double previousOld = in.Y0, previousNew = in.Y0;
    for (int i = 0; i < n; ++i) {
        const double y = previousOld + in.DY[static_cast<std::size_t>(i)];
        const double scaled = a + (y - a) * s;
        out.DY[static_cast<std::size_t>(i)] = scaled - previousNew;
        previousOld = y;
        previousNew = scaled;
    }
    return 1;
}

// Besides returning the level, this stores it as the top of m_ZK, so the layers of m_ZK must be
// cut to the same level to fit.
float CJsBase_Zhuang::JsNiMianBG_JiaXiang(const CPDQWDMX& profile, float a, float b, float c, float d) {
    double x = 0, y = GetNiMianBG();
    profile.Get_XY(a, b, c, d, x, y);
    m_ZK.DingGaoCheng = static_cast<float>(y);
    return static_cast<float>(y);
}

// Adds up the platforms in front, the pile's own Y and, for some piles, an offset and the rake. A
// bad index or missing scheme gives 0, which a caller cannot tell from a true distance of 0.
float CJsBase_Zhuang::GetDisToMTQYX(CPDQWFangAn* scheme, int platform, int segment, int pile) {
    if (!scheme || !scheme->Data) return 0.0f;
    const CPDQWFAData& data = *scheme->Data;
    if (platform < 0 || platform >= static_cast<int>(data.ZT.size())) return 0.0f;
    const CPDQWZhuangTai& zt = *data.ZT[static_cast<std::size_t>(platform)];
    if (segment < 0 || segment >= static_cast<int>(zt.JGD.size())) return 0.0f;
    const CPDQWJieGouDuan& jgd = *zt.JGD[static_cast<std::size_t>(segment)];
    if (pile < 0 || pile >= static_cast<int>(jgd.Z.size())) return 0.0f;
    double distance = 0;
    // Two platforms of 10 and 12 with joints of 0.02 and 0.03 after them give 22.05; a joint
    // absent from SSF adds nothing.
    for (int k = 0; k < platform; ++k) {
        distance += data.ZT[static_cast<std::size_t>(k)]->GetDY();
        if (k < static_cast<int>(data.SSF.size())) distance += data.SSF[static_cast<std::size_t>(k)];
    }
    const CPDQWZhuang& z = *jgd.Z[static_cast<std::size_t>(pile)];
    distance += z.Y;
    const CPDQWZhuangMao* cap = jgd.GetZMOfZhuang(&z);
    if (z.ZZ == 0) {
        distance += z.YOFF;
        // Takes the rake at half the pile's height, PB being the drop per unit of horizontal run.
        // Cap level 3, tip -21 and PB 4 give 24 * 0.5 / 4 = 3, of which ALFA = 30 degrees adds
        // 1.5. A PB of 0 must not reach the division.
        if (cap && z.PB > 0) distance += std::sin(z.ALFA * kRadiansPerDegree) * ((cap->LEVEL - z.DBG) * 0.5 / z.PB);
    }
    return static_cast<float>(distance);
}

// Marks either all combinations or just m_nZHCur as active, alike in the three sets. Call it again
// after a set is resized or either selector changes.
void CJsBase_Zhuang::SetZHState() {
    for (auto* set : {&m_NL1, &m_NL2, &m_NL3}) {
        for (std::size_t j = 0; j < set->size(); ++j)
            (*set)[j].m_bActive = (m_bAllZH || static_cast<int>(j) == m_nZHCur) ? 1 : 0;
    }
}

// Without a custom concrete, only the flag is cleared; m_ConProp[0] keeps its earlier content.
int CJsBase_Zhuang::PreCustomMat() {
    m_PJ.m_CustomJM.m_bCustomCon[0] = m_Mat.CS;
    if (m_Mat.CS) m_PJ.m_CustomJM.m_ConProp[0] = m_Mat.prop;
    return 1;
}
