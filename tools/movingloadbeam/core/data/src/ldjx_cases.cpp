// Derived data of the beam: support positions, load-case numbering and
// activity, support codes, the machinery's limits.

#include <algorithm>

#include "movingloadbeam/ldjx_data.h"

namespace {

// Derives support positions, case numbers, activity flags, support codes and machinery limits from
// the beam input. Prepare must compute positions before UpdateDerived, because the right machinery
// limit needs the beam length. SetCaseActive later finds span loads by the numbers NumberLoadCases
// stored in them, so a change of spans or loads calls for renumbering first. The span count is
// clamped to 0 … kLdjxMaxSpans throughout, which keeps indexes inside the fixed arrays.
int SpanCount(int n) { return std::clamp(n, 0, kLdjxMaxSpans); }

int EndSupportCode(int endType) {
    switch (endType) {
        case 1: return 4;
        case 2: return 2;
        default: return 0;
    }
}

// Input codes differ from those of the ends: 1 means elastic here but hinged in EndSupportCode.
int InnerSupportCode(int rightSupportType) {
    switch (rightSupportType) {
        case 0: return 4;
        case 1: return 3;
        default: return 0;
    }
}

}  // namespace

void CLdjxData::Prepare() {
    SetTabs();
    CalcPositions();
    UpdateDerived();
}

void CLdjxData::CalcPositions() {
    m_fZhiZuoX.fill(0.0f);
    const int n = SpanCount(m_nKua);
    for (int i = 0; i < n; ++i)
        m_fZhiZuoX[static_cast<std::size_t>(i + 1)] = m_fZhiZuoX[static_cast<std::size_t>(i)] + m_kua[static_cast<std::size_t>(i)].m_fL;
}

// Reads the stored positions, so after a change of span length CalcPositions must run first.
double CLdjxData::BeamLength() const {
    const int n = SpanCount(m_nKua);
    return static_cast<double>(m_fZhiZuoX[static_cast<std::size_t>(n)]) - m_fZhiZuoX[0];
}

// The arrays are sized before SetAllActive, since its fill only overwrites entries that already
// exist.
void CLdjxData::UpdateDerived() {
    ResetCaseArrays();
    SetAllActive(1);
    NumberLoadCases();
    MakeZhiZuoCodes();
    SyncJiXieLimits();
}

void CLdjxData::ResetCaseArrays() {
    const std::size_t n = static_cast<std::size_t>(SpanCount(m_nKua));
    for (std::vector<int>* a : {&m_bSelfActive, &m_bDeadActive, &m_bLiveActive}) a->assign(n, 0);
    for (std::vector<int>* a : {&m_nSelfCase, &m_nDeadCase, &m_nLiveCase}) a->assign(n, -1);
}

// Two spans with two loads and one load give self-weight 0 and 1, dead 2 and 3, live 4 and 5, span
// loads 6 to 8 and machinery 9. With the live arrangement off, all live loads become case 10 and
// m_nCases is 11.
void CLdjxData::NumberLoadCases() {
    const int n = SpanCount(m_nKua);
    for (std::vector<int>* a : {&m_nSelfCase, &m_nDeadCase, &m_nLiveCase}) a->resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        m_nSelfCase[static_cast<std::size_t>(i)] = i;
        m_nDeadCase[static_cast<std::size_t>(i)] = n + i;
        m_nLiveCase[static_cast<std::size_t>(i)] = 2 * n + i;
    }
    int counter = 3 * n;
    for (int i = 0; i < n; ++i) {
        CLdjxKua& kua = m_kua[static_cast<std::size_t>(i)];
        for (int j = 0; j < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++j)
            kua.m_loads[static_cast<std::size_t>(j)].m_nCase = counter++;
    }
    m_jiXie.m_nCase = counter++;
    m_nAllLiveCase = -1;
    if (m_bLiveArrange == 0) m_nAllLiveCase = counter++;
    m_nCases = counter;
    m_nFigureCase = 0;
}

void CLdjxData::MakeZhiZuoCodes() {
    const int n = SpanCount(m_nKua);
    m_nZhiZuoCode.assign(static_cast<std::size_t>(n + 1), 0);
    m_fZhiZuoK.assign(static_cast<std::size_t>(n + 1), 0.0f);
    for (int j = 0; j <= n; ++j) {
        m_nZhiZuoCode[static_cast<std::size_t>(j)] = GetZhiZuoCode(j);
        // The stiffness of an inner support is stored with the span to its left, hence j - 1.
        if (j >= 1 && j <= n - 1 && m_nZhiZuoCode[static_cast<std::size_t>(j)] == 3)
            m_fZhiZuoK[static_cast<std::size_t>(j)] = m_kua[static_cast<std::size_t>(j - 1)].m_fK;
    }
}

// At the last support the right end type decides, so the last span's own m_nRightSupport is
// ignored.
int CLdjxData::GetZhiZuoCode(int j) const {
    const int n = SpanCount(m_nKua);
    if (n <= 0 || j < 0 || j > n) return 0;
    if (j == 0) return EndSupportCode(m_nLeftEnd);
    if (j == n) return EndSupportCode(m_nRightEnd);
    return InnerSupportCode(m_kua[static_cast<std::size_t>(j - 1)].m_nRightSupport);
}

// m_bSeismic plays no part here; only the beam type and the grade count.
int CLdjxData::IsKangZhen() const { return m_nBeamType == 1 && m_nKangZhen != 0 ? 1 : 0; }

void CLdjxData::SetAllActive(int a) {
    for (std::vector<int>* v : {&m_bSelfActive, &m_bDeadActive, &m_bLiveActive}) std::fill(v->begin(), v->end(), a);
    const int n = SpanCount(m_nKua);
    for (int i = 0; i < n; ++i) {
        CLdjxKua& kua = m_kua[static_cast<std::size_t>(i)];
        for (int j = 0; j < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++j)
            kua.m_loads[static_cast<std::size_t>(j)].m_bActive = a;
    }
    m_jiXie.m_bActive = a;
}

int CLdjxData::SetCaseActive(int c, int value) {
    if (c < 0) return 0;
    const int n = SpanCount(m_nKua);
    // c / n picks the array and c % n the span: with n = 2, case 3 is the dead load of the second
    // span. With no spans the condition is false, so nothing is divided by zero.
    if (c < 3 * n) {
        std::vector<int>* arrays[] = {&m_bSelfActive, &m_bDeadActive, &m_bLiveActive};
        std::vector<int>& a = *arrays[c / n];
        if (static_cast<std::size_t>(c % n) < a.size()) a[static_cast<std::size_t>(c % n)] = value;
        return 1;
    }
    for (int i = 0; i < n; ++i) {
        CLdjxKua& kua = m_kua[static_cast<std::size_t>(i)];
        for (int j = 0; j < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++j) {
            CLdjxKuaLoad& q = kua.m_loads[static_cast<std::size_t>(j)];
            if (q.m_nCase == c) {
                q.m_bActive = value;
                return 1;
            }
        }
    }
    // A number that matches nothing changes nothing and still returns 1. An unused m_nAllLiveCase
    // is -1 and cannot match, as c is not negative here.
    if (c == m_jiXie.m_nCase) m_jiXie.m_bActive = value;
    if (c == m_nAllLiveCase) {
        std::fill(m_bLiveActive.begin(), m_bLiveActive.end(), value);
        for (int i = 0; i < n; ++i) {
            CLdjxKua& kua = m_kua[static_cast<std::size_t>(i)];
            for (int j = 0; j < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++j) {
                CLdjxKuaLoad& q = kua.m_loads[static_cast<std::size_t>(j)];
                if (q.m_nKind == 0) q.m_bActive = value;
            }
        }
    }
    return 1;
}

// With a = 1 only case c is active; with a = 0 every case except c is. A negative c still resets
// all flags before 0 is returned.
int CLdjxData::SetOnlyCase(int c, int a) {
    SetAllActive(1 - a);
    return SetCaseActive(c, a);
}

void CLdjxData::SyncJiXieLimits() {
    CLdjxJiXie& jx = m_jiXie;
    // Converts the distance from the right end into a position from the left: length 10 and
    // distance 1.5 give 8.5.
    const float right = static_cast<float>(BeamLength()) - jx.m_fRight;
    CLdjxJiXieZu& zu = jx.m_zu;
    zu.SetMachineCount(jx.m_nCount);
    zu.m_bLeft = jx.m_bLeft;
    zu.m_bRight = jx.m_bRight;
    zu.m_fLeft = jx.m_fLeft;
    zu.m_fRight = right;
    for (CLdjxJiXieItem& m : zu.m_machines) {
        m.m_bLeft = jx.m_bLeft;
        m.m_bRight = jx.m_bRight;
        m.m_fLeft = jx.m_fLeft;
        m.m_fRight = right;
    }
}
