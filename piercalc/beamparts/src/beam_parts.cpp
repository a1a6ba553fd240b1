// The parts of a beam calculation: copies from the model, the support
// stiffness and the pile values taken from the pile calculation data.

#include "piercalc/beam_parts.h"

#include <algorithm>
#include <cmath>

#include <materials/material_lookup.h>

namespace {

constexpr double kSteelModulus = 206000.00381469727;  // MPa: 20.6f × 10^4
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kSmallStiffness = 1e-5;

bool IsHollowSection(int type) { return type == 3 || type == 4; }

}  // namespace

CGzJs_LiangKua::~CGzJs_LiangKua() = default;

void CGzJs_LiangKua::CopyInfo(CPDQWLiang* beam) {
    if (!beam) return;
    SetInfo(beam);
    ZXID = beam->ZXID;
    DZXS = beam->DZXS;
    IDS = beam->IDS;
    DZXE = beam->DZXE;
    IDE = beam->IDE;
    XS = beam->XS;
    YS = beam->YS;
    XE = beam->XE;
    YE = beam->YE;
    ZS = beam->ZS;
    ZE = beam->ZE;
}

CGzJs_Grid_of_Liang::~CGzJs_Grid_of_Liang() = default;

void CGzJs_Grid_of_Liang::CopyBanInfo(CPDQWBan* slab) {
    if (!slab) return;
    SGFF = slab->SGFF;
    H = slab->H;
    HYZ = slab->HYZ;
    HXJ = slab->HXJ;
    NUM = slab->NUM;
    JJ = slab->JJ;
    FX = slab->FX;
    DKS = slab->DKS;
    DKE = slab->DKE;
    JZ = slab->JZ;
    L = slab->L;
    DJ = slab->DJ;
    WZ = slab->WZ;
    OZS = slab->OZS;
    OZE = slab->OZE;
    OHS = slab->OHS;
    OHE = slab->OHE;
    ZLS = slab->ZLS;
    ZLE = slab->ZLE;
    HLS = slab->HLS;
    HLE = slab->HLE;
    ZIDS = slab->ZIDS;
    ZIDE = slab->ZIDE;
    HIDS = slab->HIDS;
    HIDE = slab->HIDE;
    MB = 0;
    // The test for an empty list keeps front() off an empty container. The 0.0 branch clears a
    // ratio left by an earlier slab.
    m_dHoleRatio = slab->SLABTYPE == 1 && !slab->pAirSlab.empty() ? slab->pAirSlab.front().GetHoleRatio(0) : 0.0;
}

// Sorts by grid number, then by m_nOrder2: (2, 5) comes before (3, 1), and that before (3, 2).
// Items equal in both give 0 either way round, as standard sorting requires.
int CGzJs_Grid_of_Liang::operator<(const CGzJs_Grid_of_Liang& other) const {
    if (std::fabs(static_cast<double>(m_nGridNo - other.m_nGridNo)) >= 1e-5) return m_nGridNo < other.m_nGridNo;
    return m_nOrder2 < other.m_nOrder2;
}

// m_U takes its size from m_nS. Members are initialised in declaration order, so m_nS must have
// its default in the class and be declared before m_U.
CGzJs_Pile_of_Liang::CGzJs_Pile_of_Liang() : m_JM(1), m_U(static_cast<std::size_t>(m_nS)) {}

// Takes the offset, rake and first segment for one direction from the model pile; without a pile
// it returns 0 and changes nothing. m_fLen must be set beforehand, because the non-steel branch
// copies it into the segment.
int CGzJs_Pile_of_Liang::Get_PdQwZhuangCS(int direction) {
    if (!m_pZhuang) return 0;
    const CPDQWZhuang& pile = *m_pZhuang;
    m_fOffset = static_cast<float>(direction == 1 ? pile.YOFF : pile.XOFF);
    if (pile.ZZ == 0 && pile.PB >= 1e-5) {
        double alpha = pile.ALFA * kRadiansPerDegree;
        // The quarter turn makes the cosine a sine. With PB 4 and ALFA 90, direction 1 gives
        // atan(1/4) = 14.04 degrees and the other direction about 0; ALFA 270 turns the sign to
        // -14.04.
        if (direction == 1) alpha -= kQuarterTurn;
        m_fAngle = static_cast<float>(std::atan(std::cos(alpha) / pile.PB) * kDegreesPerRadian);
    } else {
        m_fAngle = 0.0f;
    }
    m_nJMNum = 1;
    m_JM.resize(1);
    JieMian& first = m_JM.front();
    if (pile.ZX == PDQW_ZHUANG_GANGGUAN) {
        // A steel pile takes its modulus alone: its area and segment length
        // keep their values.
        first.m_dE = kSteelModulus;
    } else {
        Con_Prop prop{};
        get_rc_property(m_Mat.HNT, &prop);
        first.m_dE = prop.Ec;
        first.m_dA = 1.0;
        first.m_dLen = m_fLen;
    }
    return 1;
}

float CGzJs_Pile_of_Liang::Get_Pile_GuanXin() {
    if (!IsHollowSection(m_JsData.GetJieMianType())) return 0.0f;
    // Both core calls must run with the flag at 0, and the caller's value is put back afterwards;
    // a return placed in between would lose it.
    const int construction = m_JsData.m_bGX_SGQ;
    m_JsData.m_bGX_SGQ = 0;
    const float g = m_JsData.GetG_GuanXin();
    const float t = m_JsData.GetGuanXinLenTop();
    m_JsData.m_bGX_SGQ = construction;
    // A core longer than the pile counts only in proportion: weight 12 over 20 with a pile length
    // of 15 gives 15 × 12 / 20 = 9.
    return t > m_fLen ? m_fLen * g / t : g;
}

// Fills the first segment's area and inertia from m_JsData, then derives the weight. The weight
// uses m_fLen, so the length must be current before the call.
void CGzJs_Pile_of_Liang::SectionToLiang() {
    if (m_JM.empty()) {
        m_JM.resize(1);
        m_nJMNum = 1;
    }
    JieMian& first = m_JM.front();
    const bool steel = m_JsData.GetZhuangType() == PDQW_ZHUANG_GANGGUAN;
    if (steel) {
        first.m_dA = m_JsData.GetJieMianPara_GGZ_JS(0);
        first.m_dI = m_JsData.GetJieMianPara_GGZ_JS(1);
    } else {
        // The factors turn mm² into m² and mm⁴ into m⁴: a 600 × 600 section gives 360000 and
        // 1.08e10, stored as 0.36 and 0.0108. The steel values above go in unscaled.
        first.m_dA = m_JsData.m_Zhuang.GetA(0) * 1e-6;
        first.m_dI = m_JsData.m_Zhuang.GetI(0) * 1e-12;
    }
    const double gamma = steel ? m_JsData.m_Mat.GGAMA : m_JsData.m_Mat.GAMA;
    m_fWeight = static_cast<float>(gamma * m_fLen * first.m_dA);
    if (IsHollowSection(m_JsData.GetJieMianType())) {
        m_fWeightGX = Get_Pile_GuanXin();
        m_fWeight += m_fWeightGX;
    }
}

int CGzJs_Pile_of_Liang::ZhuangJsData_to_Liang_PaiJia() {
    m_fLen = m_JsData.Get_ZhuangLen_PaiJia();
    SectionToLiang();
    return 1;
}

int CGzJs_Pile_of_Liang::ZhuangModalData_to_Liang() {
    // Cleared first because SectionToLiang writes the core weight for hollow sections only.
    m_fWeightGX = 0.0f;
    SectionToLiang();
    return 1;
}

int CGzJs_Pile_of_Liang::ZhuangJsData_to_Liang_LXL() {
    m_dK = m_JsData.m_fSupportK * 0.001;
    const double c = std::cos(m_JsData.GetRuTuAngle());
    m_dKy = c * c * m_dK;
    return 1;
}

int CGzJs_Pile_of_Liang::ZhuangJsData_to_Liang() {
    ZhuangJsData_to_Liang_PaiJia();
    return ZhuangJsData_to_Liang_LXL();
}

CGzJs_ZM_of_Liang::CGzJs_ZM_of_Liang() : m_Piles(1) { BD = 1; }

CGzJs_ZM_of_Liang::~CGzJs_ZM_of_Liang() = default;

void CGzJs_ZM_of_Liang::CopyZMInfo(CPDQWZhuangMao* cap) {
    if (!cap) return;
    SetInfo(cap);
    BD = cap->BD;
    DZXID = cap->DZXID;
    ZZXID = cap->ZZXID;
    HZXID = cap->HZXID;
}

void CGzJs_ZM_of_Liang::CopyInfo_KCtoZM(CPDQWKCGJ* member) {
    if (!member) return;
    B = member->B4;
    m_fKCWidth = static_cast<float>(member->T);
    m_fLeftEar = member->EAR ? static_cast<float>(member->LEAR.BT) : 0.0f;
    m_fRightEar = member->EAR ? static_cast<float>(member->REAR.BT) : 0.0f;
    JsChiCun_KCtoZM();
}

// Count and list are emptied together, so Js_Ky gives 0 until piles are added. Ears of 0.5 left
// and 1.5 right on a width of 4 give L = 6 and XOFF = 0.5.
void CGzJs_ZM_of_Liang::JsChiCun_KCtoZM() {
    m_nPileNum = 0;
    m_Piles.clear();
    L = m_fKCWidth + m_fLeftEar + m_fRightEar;
    XOFF = (m_fRightEar - m_fLeftEar) * 0.5;
}

double CGzJs_ZM_of_Liang::GetVolume() const { return B * L * H; }

int CGzJs_ZM_of_Liang::Have2ChaZhuang() const {
    if (m_nPileNum != 2 || m_Piles.size() < 2) return 0;
    return std::fabs(m_Piles[0].m_fAngle) > 0.001f && std::fabs(m_Piles[1].m_fAngle) > 0.001f ? 1 : 0;
}

float CGzJs_ZM_of_Liang::Js_Ky() {
    if (Have2ChaZhuang()) {
        // Two piles raking to opposite sides: the vertical stiffness of the
        // truss node with its horizontal freedom condensed.
        const double a0 = std::fabs(m_Piles[0].m_JsData.GetRuTuAngle());
        const double a1 = std::fabs(m_Piles[1].m_JsData.GetRuTuAngle());
        const auto floor = [](double k) { return std::fabs(k) < kSmallStiffness ? kSmallStiffness : k; };
        const double k0 = floor(m_Piles[0].m_dK);
        const double k1 = floor(m_Piles[1].m_dK);
        const double s0 = std::sin(a0), s1 = std::sin(a1), s01 = std::sin(a0 + a1);
        // Each sine is paired with the other pile's stiffness. Two piles of stiffness 100 at 30
        // degrees give d = 0.0025 + 0.0025 = 0.005 and sin²60° = 0.75, so the result is 150.
        const double d = s0 * s0 / k1 + s1 * s1 / k0;
        if (std::fabs(d) <= kSmallStiffness) {
            m_dKy = 0.0;
            return 0.0f;
        }
        m_dKy = s01 * s01 / d;
        return static_cast<float>(m_dKy);
    }
    double ky = 0.0;
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge size.
    // A count of 3 with two piles stored gives 2.
    const std::size_t n = std::min(m_Piles.size(), static_cast<std::size_t>(std::max(m_nPileNum, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        const double c = std::cos(m_Piles[i].m_JsData.GetRuTuAngle());
        ky += c * c * m_Piles[i].m_dK;
    }
    m_dKy = ky;
    return static_cast<float>(ky);
}

CJsBase_KaoChuan::~CJsBase_KaoChuan() = default;

int CJsBase_KaoChuan::LoadData(calcframe::TextFile* f) { return CGzJsBase_GJ::LoadData(f); }

int CJsBase_KaoChuan::SaveData(calcframe::TextFile* f) { return CGzJsBase_GJ::SaveData(f); }
