// The plane frame beam: record, stiffness, transformation and results.

#include "elemsolver/ele_beam_v2d.h"

#include <algorithm>
#include <cmath>

#include "beam_element_common.h"
#include "calcframe/geo_measure.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/beam_putong.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/beam_v2d_unitydisp_load.h"
#include "elemsolver/beam_v2d_wendu_load.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/record_io.h"
#include "elemsolver/beam_ends.h"

using namespace elemsolver;
using namespace elemsolver::beams;

namespace {

// Keeps the record of a two-node plane frame element, builds its 6 by 6 local stiffness and
// recovers displacements and section forces along the member. Results start from values at the two
// ends and then add each span load's own effect times its factor, so both parts are needed at a
// loaded section. Section forces stay in the member's axes, while displacements along the member
// are turned back to global axes. The end coordinates are read afresh through the nodes, which
// therefore have to be attached before any length, angle or result is asked for.
std::unique_ptr<CFemEleLoad> MakeV2DLoad(int tag) {
    switch (tag) {
        case CBeamV2D_JiZhongLoad::kType: return std::make_unique<CBeamV2D_JiZhongLoad>();
        case CBeamV2D_FenBuLoad::kType: return std::make_unique<CBeamV2D_FenBuLoad>();
        case CBeamV2D_UnityDispLoad::kType: return std::make_unique<CBeamV2D_UnityDispLoad>();
        case CBeamV2D_WenDuLoad::kType: return std::make_unique<CBeamV2D_WenDuLoad>();
        default: return nullptr;
    }
}

}  // namespace

// ---- record -------------------------------------------------------------------

int CEleBeamV2D::LoadData(std::FILE* file) {
    // The order here is the file format: SaveData writes the same fields in the same order, so the
    // two change together. The section goes through a local array, which leaves the members unset
    // until the whole head has been read.
    double section[3];
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, section, 3) ||
        !ReadInt32s(file, m_nNodeNum, 2) || !ReadInt32s(file, m_nRelease, 2))
        return 0;
    m_fArea = section[0], m_fInertia = section[1], m_fModulus = section[2];
    if (!ReadLoads(file, *this, "读入第%d号CEleBeamV2D的第%d个荷载时类型错误 !", MakeV2DLoad)) return 0;
    return ReadDouble(file, m_fThermal) ? 1 : 0;
}

int CEleBeamV2D::SaveData(std::FILE* file) {
    const double section[3] = {m_fArea, m_fInertia, m_fModulus};
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, section, 3) &&
                   WriteInt32s(file, m_nNodeNum, 2) && WriteInt32s(file, m_nRelease, 2) && WriteLoads(file, *this) &&
                   WriteDouble(file, m_fThermal)
               ? 1
               : 0;
}

// ---- geometry, stiffness, transformation -----------------------------------------

int CEleBeamV2D::GetNodeXY(double* x, double* y) {
    EndCoordinates(*this, x, y);
    return 1;
}

double CEleBeamV2D::Length() {
    double x[2], y[2];
    EndCoordinates(*this, x, y);
    // NaN never compares equal, so an unset or NaN end is measured afresh.
    if (x[0] != m_lengthAt[0] || y[0] != m_lengthAt[1] || x[1] != m_lengthAt[2] || y[1] != m_lengthAt[3]) {
        // Measured only when an end has moved since the last call, so callers need not reset
        // anything after changing a node.
        m_length = get_dist(x[0], y[0], x[1], y[1]);
        m_lengthAt[0] = x[0], m_lengthAt[1] = y[0], m_lengthAt[2] = x[1], m_lengthAt[3] = y[1];
    }
    return m_length;
}

int CEleBeamV2D::GetNodeFreeMap(int* map) {
    map[0] = 0;
    map[1] = 1;
    // The third local freedom is the in-plane rotation, slot 5 of a node's six; slots 2 to 4 get
    // nothing from this element.
    map[2] = 5;
    return 1;
}

int CEleBeamV2D::GetStiffELoad(double* K, double* F) {
    CBeamPuTong::stiff_vbeam_2d_of_length(K, Length(), m_fArea, m_fInertia, m_fModulus);
    // Works on the finished matrix in place, so it has to follow the stiffness call. F is null
    // when only K is wanted, as from GetEleStiff.
    CondenseReleases(K, F, m_nRelease);
    return 1;
}

int CEleBeamV2D::GetEleStiff(double* K) { return GetStiffELoad(K, nullptr); }

int CEleBeamV2D::GetEleLamda(double* T) {
    const double a = AxisAngle(*this);
    const double c = std::cos(a), s = std::sin(a);
    // Takes global components to local ones: at a = 90 degrees the global displacement (0, 1)
    // becomes the local (1, 0). The rotation passes unchanged.
    const double R[9] = {c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0};
    BlockDiagonal(R, T);
    return 1;
}

// ---- loads and end displacements ----------------------------------------------

int CEleBeamV2D::GetEquLoad_NoRelease(double* F) { return FactoredNodalLoads<CBeamV2D_Load>(*this, F); }

int CEleBeamV2D::GetUe(double* u) {
    double K[36];
    // The full stiffness, not the condensed one of GetStiffELoad: the rows of released freedoms
    // are still in it.
    CBeamPuTong::stiff_vbeam_2d_of_length(K, Length(), m_fArea, m_fInertia, m_fModulus);
    return LocalEndDisplacements(*this, K, u);
}

// ---- results along the member ----------------------------------------------------

int CEleBeamV2D::GetMidWeiYi(double* d, double x) {
    // Cleared first, so a caller that goes on after a 0 finds zeros.
    d[0] = d[1] = 0.0;
    double ue[6];
    if (!FactorsReady(*this) || !GetUe(ue)) return 0;
    const double L = Length();
    double u, v;
    CBeamPuTong::disp_vbeam_2d_shape(L, x, ue, u, v);
    // At the ends the interpolated end displacements are already the answer; span effects are
    // added strictly between them.
    if (std::fabs(x) >= kEndTolerance && std::fabs(x - L) >= kEndTolerance) {
        ForEachFactoredLoad<CBeamV2D_Load>(*this, [&](CBeamV2D_Load& own, double w) {
            double du = 0.0, dv = 0.0;
            own.SpanDisplacement(*this, x, ue, du, dv);
            u += w * du;
            v += w * dv;
        });
    }
    const double a = AxisAngle(*this);
    // The transpose of the rotation in GetEleLamda, from local back to global.
    d[0] = std::cos(a) * u - std::sin(a) * v;
    d[1] = std::sin(a) * u + std::cos(a) * v;
    return 1;
}

int CEleBeamV2D::GetMidNeiLi(double* f, double x) {
    return SectionForcesAt(*this, x, f, [this](const double* end, double at, double* g) { SectionFromEnds(end, at, g); });
}

void CEleBeamV2D::SectionFromEnds(const double* end, double x, double* f) {
    const double L = Length();
    // Moment, shear and axial force, in that order. The moment runs linearly from end[2] to
    // -end[5]: with end[2] = 10 and end[5] = -4 it is 7 at mid-length.
    f[0] = end[2] + (-end[5] - end[2]) * x / L;
    f[1] = end[1];
    f[2] = -end[0];
    ForEachFactoredLoad<CBeamV2D_Load>(*this, [&](CBeamV2D_Load& own, double w) {
        double r[3];
        own.SpanForces(*this, x, r);
        for (int i = 0; i < 3; ++i) f[i] += w * r[i];
    });
}

int CEleBeamV2D::GetCurveWeiYi(int n, double* xs, double* dx, double* dy) {
    const double L = Length();
    int ok = 1;
    for (int i = 0; i <= n; ++i) {
        double d[2];
        // Gives n + 1 stations, so the arrays need that many places and n must be at least 1; L =
        // 6 and n = 4 give 0, 1.5, 3, 4.5, 6.
        xs[i] = i * L / n;
        // One failed station makes the result 0, but the loop still fills the rest.
        ok &= GetMidWeiYi(d, xs[i]);
        dx[i] = d[0];
        dy[i] = d[1];
    }
    return ok;
}

int CEleBeamV2D::GetCurveNeiLi(int kind, int n, std::vector<float>& xs, std::vector<float>& before,
                               std::vector<float>& after) {
    return SectionForceCurve<CBeamV2D_JiZhongLoad, CBeamV2D_FenBuLoad>(
        *this, kind, n, [this](const double* end, double x, double* f) { SectionFromEnds(end, x, f); }, xs, before,
        after);
}

// ---- maxima -------------------------------------------------------------------------

double CEleBeamV2D::GetMaxDisp() {
    double d[6], mid[2];
    GetGlobalDisp(d);
    if (!GetMidWeiYi(mid, Length() / 2.0)) return 0.0;
    double largest = 0.0;
    // Compares single components at the ends and the middle, not resultants: (3, 4) counts as 4.
    // The rotations d[2] and d[5] stay out.
    for (double v : {d[0], d[1], d[3], d[4], mid[0], mid[1]}) largest = std::max(largest, std::fabs(v));
    return largest;
}

double CEleBeamV2D::GetMaxNeiLi(int kind) {
    return LargestSectionForce(*this, kind, [this](const double* end, double x, double* f) { SectionFromEnds(end, x, f); });
}

double CEleBeamV2D::GetMaxJiZhongLi() {
    double largest = 0.0;
    for (const auto& load : m_loads)
        if (auto* p = dynamic_cast<CBeamV2D_JiZhongLoad*>(load.get()))
            largest = std::max({largest, std::fabs(p->m_fN), std::fabs(p->m_fP)});
    return largest;
}

double CEleBeamV2D::GetMaxFenBuLi() { return LargestSpreadIntensity<CBeamV2D_FenBuLoad>(*this); }

int CEleBeamV2D::DxfType2NeiLiIndex(int kind) {
    // The index is the place in SectionFromEnds' f, so unlisted kinds fall to the moment.
    if (kind == 5) return 1;
    if (kind == 8) return 2;
    return 0;
}
