// The deck slab's calculation, its load-case selection and the result
// queries on the contour field.

#include <algorithm>
#include <vector>

#include <calcframe/chang.h>
#include <calcframe/messages.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_easy_h2d.h>

#include "piercalc/ju_xing_ban_fem.h"
#include "slab_field.h"

// Solves the slab and answers queries on the result. JiSuan checks the input, generates the model,
// runs the solver and calls SetCurWZ, which builds the contour field of one load case and samples
// it at the slab's centre and four edge midpoints. The query methods read that field, so they have
// values to give after a successful JiSuan. This flag chooses the field generator in SetCurWZ:
// nonzero takes GenChang, 0 takes GenChang_old.
int G_bYouHua_GenChang = 1;

namespace {

using namespace piercalc::slabfield;
// Moves edge samples just inside the slab. It has to survive the cast to float in the queries:
// near 6 floats lie about 5e-7 apart, so 5.99999 stays distinct from 6.
constexpr double kEdgeInset = 1e-5;

}  // namespace

CJuXingBanJSFem::CJuXingBanJSFem() = default;

CJuXingBanJSFem::~CJuXingBanJSFem() {
    // The driver refers to the model: it goes first.
    m_pChang.reset();
    m_pFem.reset();
    m_pFemData.reset();
}

// Returns the new list size, which is the 1-based number of the load just added; the other Add
// methods do the same.
int CJuXingBanJSFem::AddMBHZ(double q, int loadCase) {
    CJuXingBanJSFem_JBHZ l;
    l.m_fq = q;
    l.m_nGK = loadCase;
    m_cMBHZ.push_back(l);
    return static_cast<int>(m_cMBHZ.size());
}

int CJuXingBanJSFem::AddJZHZ(double x, double y, double p, int loadCase) {
    CJuXingBanJSFem_JZHZ l;
    l.m_fx = x, l.m_fy = y, l.m_fP = p, l.m_nGK = loadCase;
    m_cJZHZ.push_back(l);
    return static_cast<int>(m_cJZHZ.size());
}

int CJuXingBanJSFem::AddXHZ(double x1, double y1, double x2, double y2, double q, int loadCase) {
    CJuXingBanJSFem_XHZ l;
    l.m_fx1 = x1, l.m_fy1 = y1, l.m_fx2 = x2, l.m_fy2 = y2, l.m_fq = q, l.m_nGK = loadCase;
    m_cXHZ.push_back(l);
    return static_cast<int>(m_cXHZ.size());
}

int CJuXingBanJSFem::AddJBHZ(double x, double y, double a, double b, double q, int loadCase) {
    CJuXingBanJSFem_JBHZ l;
    l.m_fx = x, l.m_fy = y, l.m_fa = a, l.m_fb = b, l.m_fq = q, l.m_nGK = loadCase;
    m_cJBHZ.push_back(l);
    return static_cast<int>(m_cJBHZ.size());
}

int CJuXingBanJSFem::AddNodeYS(double x, double y, int kind) {
    CJXB_NodeYueShu s;
    s.m_fx = x, s.m_fy = y, s.m_nType = kind;
    m_cNodeYS.push_back(s);
    return static_cast<int>(m_cNodeYS.size());
}

int CJuXingBanJSFem::JiSuan() {
    if (!CheckData() || !GenFemData()) return 0;
    m_pFem = std::make_unique<CFemEasyH2D>();
    m_pFem->SetLoadCaseNum(CaseCount());
    m_pFem->m_pFemData = m_pFemData.get();
    m_pFem->Clear();
    m_pFem->Init();
    // This call and its "TRUE" counterpart bracket the solve and the field build; a return placed
    // between them would skip the second.
    tell_error1(-8888, "FALSE");
    // Calculate runs only if FillFemData returned more than 0.
    const bool solved = m_pFem->FillFemData() > 0 && m_pFem->Calculate(nullptr, nullptr, nullptr) != 0;
    if (solved) SetCurWZ(m_nCurGK);
    tell_error1(-8888, "TRUE");
    return solved ? 1 : 0;
}

void CJuXingBanJSFem::SetCurWZ(int loadCase) {
    // With 3 cases, 7 becomes 2 and -1 becomes 0. CaseCount() must be at least 1, or the clamp's
    // bounds cross.
    m_nCurGK = std::clamp(loadCase, 0, CaseCount() - 1);
    m_pChang = std::make_unique<CChang>();
    if (G_bYouHua_GenChang)
        GenChang(m_pChang.get());
    else
        GenChang_old(m_pChang.get());
    m_pChang->CreateQuadTree();

    const double cx = m_fLx / 2.0, cy = m_fLy / 2.0;
    GetMidNeiLi(cx, cy, m_fMid[0], m_fMid[1], m_fMid[2], m_fMid[3]);
    m_fMidW = GetMidWeiYi(cx, cy);
    // Points follow the edge order of m_nYS: y = Ly, y = 0, x = 0, x = Lx. A 6 by 4 slab is
    // sampled at (3, 3.99999), (3, 0.00001), (0.00001, 2) and (5.99999, 2).
    const double ex[4] = {cx, cx, kEdgeInset, m_fLx - kEdgeInset};
    const double ey[4] = {m_fLy - kEdgeInset, kEdgeInset, cy, cy};
    for (int i = 0; i < 4; ++i) {
        GetMidNeiLi(ex[i], ey[i], m_fEdgeMx[i], m_fEdgeMy[i], m_fEdgeQx[i], m_fEdgeQy[i]);
        m_fEdgeW[i] = GetMidWeiYi(ex[i], ey[i]);
        if (m_nYS[i] != 0 && m_nYS[i] != 1) continue;
        // No moment about a free or simply supported edge, no shear across a free one.
        const bool alongX = i < 2;
        (alongX ? m_fEdgeMy : m_fEdgeMx)[i] = 0.0;
        if (m_nYS[i] == 0) (alongX ? m_fEdgeQy : m_fEdgeQx)[i] = 0.0;
    }
}

// Leaves all four outputs untouched when there is no field or the lookup fails, so callers should
// set them beforehand.
void CJuXingBanJSFem::GetMidNeiLi(double x, double y, double& mx, double& my, double& qx, double& qy) {
    if (!m_pMianGJ || !m_pChang) return;
    float out[CChangNode::kSize] = {};
    if (!m_pChang->Get_Value(static_cast<float>(x), static_cast<float>(y), out)) return;
    mx = out[kMx];
    my = out[kMy];
    qx = out[kQx];
    qy = out[kQy];
}

// A failed lookup also gives 0.0, which a caller cannot tell from zero deflection.
double CJuXingBanJSFem::GetMidWeiYi(double x, double y) {
    if (!m_pMianGJ || !m_pChang) return 0.0;
    float out[CChangNode::kSize] = {};
    if (!m_pChang->Get_Value(static_cast<float>(x), static_cast<float>(y), out)) return 0.0;
    return out[kW];
}

void CJuXingBanJSFem::GetMinMax(int quantity, double& min, double& max) {
    if (!m_pChang) return;
    // Quantity q reads entry q + 2, so 1 is Mx and 6 is w. The selection stays on the field after
    // the call.
    m_pChang->m_nSelect = quantity;
    float lo = 0.0f, hi = 0.0f;
    if (!m_pChang->GetMinMaxZ(lo, hi)) return;
    min = lo;
    max = hi;
}

void CJuXingBanJSFem::SelectCurrentCase() {
    // One factor per load case, 1 for the current and 0 for the rest: case 1 of 3 gives {0, 1, 0}.
    // The minimum size of 1 keeps the clamp below valid. m_pFem must exist.
    std::vector<double> factors(static_cast<std::size_t>(std::max(m_pFem->GetLoadCaseNum(), 1)), 0.0);
    factors[static_cast<std::size_t>(std::clamp(m_nCurGK, 0, static_cast<int>(factors.size()) - 1))] = 1.0;
    m_pFem->Out_Disp(factors.data());
}
