// The beam calculation data: defaults, kind predicates, the refreshes of
// the spans and supports, and the precast length of each span.

#include "piercalc/js_base_liang.h"

#include <algorithm>
#include <cmath>

// The sizes come from the default member values: 5 spans, 10 panels and 6 supports. This works
// because each count is declared before its vector in the class, and members are initialised in
// that order.
CJsBase_Liang::CJsBase_Liang()
    : m_Spans(static_cast<std::size_t>(m_nSpanNum)),
      m_Grids(static_cast<std::size_t>(m_nGridNum)),
      m_ZMs(static_cast<std::size_t>(m_nZMNum)) {}

CJsBase_Liang::~CJsBase_Liang() = default;

int CJsBase_Liang::LoadData(const std::string&) { return 1; }
int CJsBase_Liang::SaveData(const std::string&) { return 1; }
int CJsBase_Liang::Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) { return 1; }
int CJsBase_Liang::ResetData_YDHezai() { return 1; }
int CJsBase_Liang::IsHaveZhiZhuang(CGzJs_ZM_of_Liang*) { return 1; }

int CJsBase_Liang::ResetData_All() {
    ResetData_Liang();
    return 1;
}

// With the conditions met, m_nOrder 0 gives 1 (half-composite) and m_nOrder 1 gives 2 (none).
int CJsBase_Liang::GetType_BanDieHe() const {
    if (m_bLowerCrossBeam && IsHengXiangLiang() && m_nConstruction == 1) return m_nOrder + 1;
    return 0;
}

int CJsBase_Liang::HaveKaoChuan(int side) const {
    if (side < 0) return m_nL1 != 0 || m_nL2 != 0;
    return m_nR1 != 0 || m_nR2 != 0;
}

void CJsBase_Liang::SetKaoChuanState() {
    m_bLeftBerthing = HaveKaoChuan(-1);
    m_bRightBerthing = HaveKaoChuan(1);
}

int CJsBase_Liang::ResetData_Liang() {
    ResetData_JieGou();
    const int spans = std::max(0, m_nSpanNum);
    m_Spans.resize(static_cast<std::size_t>(spans));
    // Each span needs a support at both ends, so 5 spans take 6 supports. The precast lengths come
    // last because they read both vectors at their new sizes.
    m_ZMs.resize(static_cast<std::size_t>(spans + 1));
    Get_KuaLen_YZ();
    return 1;
}

// A precast, simply supported beam that is not a bent has all three codes 0. A cast-in-place bent
// has all three 2.
int CJsBase_Liang::ResetData_JieGou() {
    m_nStructCode1 = m_nConstruction != 0 ? 1 : 0;
    m_nStructCode2 = 1;
    if (IsPaiJia()) {
        m_nStructCode3 = 2;
        m_nStructCode2 = 2;
        if (m_nConstruction == 1) m_nStructCode1 = 2;
    } else {
        m_nStructCode3 = 1;
        if (m_nConstruction == 0 && m_nModel == 0) m_nStructCode1 = m_nStructCode2 = m_nStructCode3 = 0;
    }
    const int halfComposite = GetType_BanDieHe();
    for (CGzJs_LiangKua& span : m_Spans) {
        span.SetType(span.GetType());
        if (halfComposite != 1) span.m_fHXJ_BDH = 0.0f;
        span.sect.GetJieMianCS_NoDieHe(span.m_dA[0], span.m_dI[0], span.m_dY[0]);
        span.sect.GetJieMianCS_QuanDiHe(span.m_dA[2], span.m_dI[2], span.m_dY[2]);
        if (halfComposite == 1) {
            span.sect.GetJieMianCS_BanDieHe(span.m_dA[1], span.m_dI[1], span.m_dY[1], span.m_fHXJ_BDH);
        } else {
            span.m_dA[1] = span.m_dA[0];
            span.m_dI[1] = span.m_dI[0];
        }
        span.m_dY[1] = span.m_dY[2];
        // The section values are in millimetres and are scaled to metres here, after slot 1 has
        // been copied from slot 0: 600000 mm² becomes 0.6 m².
        for (int i = 0; i < 3; ++i) {
            span.m_dA[i] *= 1e-6;
            span.m_dI[i] *= 1e-12;
            span.m_dY[i] *= 0.001;
        }
    }
    return 1;
}

double CJsBase_Liang::CapWidth(const CGzJs_ZM_of_Liang& support) const {
    if (IsHengXiangLiang()) return support.B;
    if (m_bFromModel == 1 && m_bLowerCrossBeam) return support.m_fHLWidth;
    return support.L;
}

// The precast length is the axis spacing less the part of each cap inside the span, plus the
// bearing on each cap. With 6 m spacing, 0.5 m of cap at both ends and 0.2 m bearings it is 6 -
// 0.5 - 0.5 + 0.2 + 0.2 = 5.4 m.
int CJsBase_Liang::Get_KuaLen_YZ() {
    const int n = static_cast<int>(m_Spans.size());
    const bool transverse = IsHengXiangLiang();
    for (int j = 0; j < n; ++j) {
        CGzJs_LiangKua& span = m_Spans[static_cast<std::size_t>(j)];
        const std::size_t left = static_cast<std::size_t>(j), right = left + 1;
        if (right >= m_ZMs.size()) {
            span.m_fLenYZ = 0.0f;  // a span without its right support carries no precast beam
            continue;
        }
        const CGzJs_ZM_of_Liang& start = m_ZMs[left];
        const CGzJs_ZM_of_Liang& end = m_ZMs[right];
        // A positive XOFF adds to the cap part at the start and takes from it at the end.
        double f = (start.BV != 0 && transverse) ? 0.0 : CapWidth(start) * 0.5 + start.XOFF;
        if ((m_nLeftEnd == 1 && j <= 1) || (m_nRightEnd == 1 && j == n - 1)) f = 0.0;
        double h = (end.BV != 0 && transverse) ? 0.0 : CapWidth(end) * 0.5 - end.XOFF;
        if ((m_nLeftEnd == 1 && j == 0) || (m_nRightEnd == 1 && j >= n - 2)) h = 0.0;
        double d = span.m_fZXJJ;
        // A cantilever end span has no precast beam: with all three at zero the bearings are
        // capped at zero too.
        if ((m_nLeftEnd == 0 && j == 0) || (m_nRightEnd == 0 && j == n - 1)) d = f = h = 0.0;
        // A bearing longer than the cap part counts only up to it, and results below 1e-5,
        // negative ones included, are stored as 0.
        const double length = d - f - h + std::min(span.LS, f) + std::min(span.LE, h);
        span.m_fLenYZ = length < 1e-5 ? 0.0f : static_cast<float>(length);
    }
    return 1;
}
