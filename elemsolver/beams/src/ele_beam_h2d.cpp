// The grillage beam: record, stiffness, transformation and results.

#include "elemsolver/ele_beam_h2d.h"

#include <algorithm>
#include <cmath>

#include "beam_element_common.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/beam_h2d_jizhong_load.h"
#include "elemsolver/beam_h2d_unitydisp_load.h"
#include "elemsolver/beam_putong.h"
#include "elemsolver/dijiliang.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/record_io.h"
#include "elemsolver/beam_ends.h"

using namespace elemsolver;
using namespace elemsolver::beams;

namespace {

// Makes an empty load for the type tag in the file, to be filled by its own LoadData. An unknown
// tag gives null.
std::unique_ptr<CFemEleLoad> MakeH2DLoad(int tag) {
    switch (tag) {
        case CBeamH2D_JiZhongLoad::kType: return std::make_unique<CBeamH2D_JiZhongLoad>();
        case CBeamH2D_FenBuLoad::kType: return std::make_unique<CBeamH2D_FenBuLoad>();
        case CBeamH2D_UnityDispLoad::kType: return std::make_unique<CBeamH2D_UnityDispLoad>();
        default: return nullptr;
    }
}

// Segments over which the soil reaction is taken off the section forces.
constexpr int kReactionSegments = 10;

}  // namespace

// ---- record -------------------------------------------------------------------

int CEleBeamH2D::LoadData(std::FILE* file) {
    double section[6], foundation[3];
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, section, 6) ||
        !ReadInt32s(file, m_nNodeNum, 2) || !ReadInt32s(file, m_nRelease, 2) || !ReadDoubles(file, foundation, 3))
        return 0;
    // The modulus is stored twice; the first copy is taken.
    m_fTorsion = section[0], m_fInertia = section[1], m_fModulus = section[2];
    m_fShearModulus = section[4], m_fArea = section[5];
    m_fFoundWidth = foundation[0], m_fFoundModulus = foundation[1], m_fPoisson = foundation[2];
    // The shear factor is an optional trailer after the loads. Resetting it first keeps a reused
    // object from holding an old value when the record has none.
    m_fShearFactor = 0.0;
    if (!ReadLoads(file, *this, "读入第%d号CEleBeamH2D的第%d个荷载时类型错误 !", MakeH2DLoad)) return 0;
    // The next type is looked at without being consumed, so a different record stays in place for
    // the next reader. Only if it is the trailer are the marker and the factor read.
    if (GetNextType(file) == kShearTrailer) {
        std::int32_t marker = 0;
        if (!ReadInt32(file, marker) || !ReadDouble(file, m_fShearFactor)) return 0;
    }
    return 1;
}

int CEleBeamH2D::SaveData(std::FILE* file) {
    // The modulus fills two places so that the six values match the layout LoadData expects.
    const double section[6] = {m_fTorsion, m_fInertia, m_fModulus, m_fModulus, m_fShearModulus, m_fArea};
    const double foundation[3] = {m_fFoundWidth, m_fFoundModulus, m_fPoisson};
    if (!SaveBase(file) || !WriteInt32(file, m_nNum) || !WriteDoubles(file, section, 6) ||
        !WriteInt32s(file, m_nNodeNum, 2) || !WriteInt32s(file, m_nRelease, 2) || !WriteDoubles(file, foundation, 3) ||
        !WriteLoads(file, *this))
        return 0;
    // A zero factor writes no trailer; LoadData then restores it as zero.
    if (m_fShearFactor != 0.0 && (!WriteInt32(file, kShearTrailer) || !WriteDouble(file, m_fShearFactor))) return 0;
    return 1;
}

// ---- geometry, stiffness, transformation -----------------------------------------

int CEleBeamH2D::IsDiJiLiang() const { return m_fFoundWidth * m_fFoundModulus > 1e-7 ? 1 : 0; }

int CEleBeamH2D::GetNodeXY(double* x, double* y) {
    EndCoordinates(*this, x, y);
    return 1;
}

double CEleBeamH2D::Length() { return EndDistance(*this); }

int CEleBeamH2D::GetNodeFreeMap(int* map) {
    // Deflection first, then the two rotations. The stiffness rows and the rotation matrix in
    // GetEleLamda rely on this order.
    map[0] = 2;
    map[1] = 3;
    map[2] = 4;
    return 1;
}

namespace {

// The single place where the foundation decides the stiffness. GetStiffELoad and GetUe both call
// it, so the end displacements are recovered with the same matrix that was assembled, before
// releases. The shear factor enters only the plain beam.
void PlainOrFoundationStiffness(CEleBeamH2D& beam, double* K) {
    double x[2], y[2];
    beam.GetNodeXY(x, y);
    if (beam.IsDiJiLiang())
        CDiJiLiang::stiff_dijiliang(K, x, y, beam.m_fModulus, beam.m_fInertia, beam.m_fTorsion, beam.m_fFoundModulus,
                                     beam.m_fFoundWidth, beam.m_fShearModulus, beam.m_fPoisson);
    else
        CBeamPuTong::stiff_hbeam_2d(K, x, y, beam.m_fTorsion, beam.m_fInertia, beam.m_fModulus, beam.m_fShearModulus,
                                     beam.m_fShearFactor, beam.m_fArea);
}

}  // namespace

int CEleBeamH2D::GetStiffELoad(double* K, double* F) {
    PlainOrFoundationStiffness(*this, K);
    // Released freedoms are eliminated from K and, if given, from F in the same step. GetEleStiff
    // passes null because it needs the stiffness alone.
    CondenseReleases(K, F, m_nRelease);
    return 1;
}

int CEleBeamH2D::GetEleStiff(double* K) { return GetStiffELoad(K, nullptr); }

int CEleBeamH2D::GetEleLamda(double* T) {
    const double a = AxisAngle(*this);
    const double c = std::cos(a), s = std::sin(a);
    // Turning the member in plan leaves the deflection unchanged and mixes only the rotations. At
    // 90 degrees the local twist is the global second rotation, and the local bending rotation is
    // minus the first.
    const double R[9] = {1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c};
    BlockDiagonal(R, T);
    return 1;
}

// ---- loads and end displacements ----------------------------------------------

int CEleBeamH2D::GetEquLoad_NoRelease(double* F) { return FactoredNodalLoads<CBeamH2D_Load>(*this, F); }

int CEleBeamH2D::GetUe(double* u) {
    double K[36];
    PlainOrFoundationStiffness(*this, K);
    return LocalEndDisplacements(*this, K, u);
}

// ---- results along the member ----------------------------------------------------

int CEleBeamH2D::GetMidWeiYi(double* d, double x, int noLoads) {
    // Set before anything can fail, so a caller that gets 0 back still finds a defined deflection.
    d[0] = 0.0;
    double ue[6];
    if (!FactorsReady(*this) || !GetUe(ue)) return 0;
    const double L = Length();
    double w = CBeamPuTong::disp_hbeam_2d_shape(L, x, ue);
    // The curve through the end displacements lacks the bulge caused by loads on the span, which
    // is added here. At the ends ue already holds the full deflection. A nonzero noLoads asks for
    // the curve alone.
    if (!noLoads && std::fabs(x) >= kEndTolerance && std::fabs(x - L) >= kEndTolerance) {
        ForEachFactoredLoad<CBeamH2D_Load>(
            *this, [&](CBeamH2D_Load& own, double factor) { w += factor * own.SpanDeflection(*this, x, ue); });
    }
    d[0] = w;
    return 1;
}

int CEleBeamH2D::GetMidNeiLi(double* f, double x) {
    return SectionForcesAt(*this, x, f, [this](const double* end, double at, double* g) { SectionFromEnds(end, at, g); });
}

void CEleBeamH2D::SectionFromEnds(const double* end, double x, double* f) {
    const double L = Length();
    // Forces at the start change sign between end force and section force convention for entry 1,
    // forces at the far end for entry 2. Between them the line is straight: end[2] = 8, end[5] =
    // -4, L = 4 and x = 1 give 8 + (4 - 8) / 4 = 7.
    f[0] = end[0];
    f[1] = -end[1] + (end[4] + end[1]) * x / L;
    f[2] = end[2] + (-end[5] - end[2]) * x / L;
    ForEachFactoredLoad<CBeamH2D_Load>(*this, [&](CBeamH2D_Load& own, double w) {
        double r[3];
        own.SpanForces(*this, x, r);
        for (int i = 0; i < 3; ++i) f[i] += w * r[i];
    });
    if (IsDiJiLiang()) {
        // The soil pushes back with K B w, taken as linear on each segment.
        const double KB = m_fFoundModulus * m_fFoundWidth;
        // The deflection comes from the end displacements alone (third argument 1), and the
        // reaction is entered as a distributed load against it: K B = 20000 and w = 0.002 give
        // -40. It adds shear and bending but no torque, so f[1] stays as it is.
        for (int j = 0; j < kReactionSegments; ++j) {
            const double xa = j * L / kReactionSegments, xb = xa + L / kReactionSegments;
            double da[1], db[1], r[3];
            GetMidWeiYi(da, xa, 1);
            GetMidWeiYi(db, xb, 1);
            CBeamPuTong::mid_neili_hbeam_2d_fenbu(L, x, -KB * da[0], -KB * db[0], xa, xb, r);
            f[0] += r[0];
            f[2] += r[2];
        }
    }
}

int CEleBeamH2D::GetCurveWeiYi(int n, double* xs, double* ws) {
    const double L = Length();
    int ok = 1;
    // Writes n + 1 points, both ends included, so the arrays need that room and n must be at least
    // 1. One failed point makes the result 0, but the loop still fills the rest.
    for (int i = 0; i <= n; ++i) {
        xs[i] = i * L / n;
        ok &= GetMidWeiYi(&ws[i], xs[i], 0);
    }
    return ok;
}

int CEleBeamH2D::GetCurveNeiLi(int kind, int n, std::vector<float>& xs, std::vector<float>& before,
                               std::vector<float>& after) {
    return SectionForceCurve<CBeamH2D_JiZhongLoad, CBeamH2D_FenBuLoad>(
        *this, kind, n, [this](const double* end, double x, double* f) { SectionFromEnds(end, x, f); }, xs, before,
        after);
}

// ---- maxima -------------------------------------------------------------------------

double CEleBeamH2D::GetMaxDisp() {
    // The end deflections may be compared with the local middle value because the rotation in plan
    // does not change them. If the middle cannot be computed, the result is 0 whatever the ends
    // show.
    double d[6], mid[1];
    GetGlobalDisp(d);
    if (!GetMidWeiYi(mid, Length() / 2.0, 0)) return 0.0;
    return std::max({std::fabs(d[0]), std::fabs(d[3]), std::fabs(mid[0])});
}

double CEleBeamH2D::GetMaxNeiLi(int kind) {
    return LargestSectionForce(*this, kind, [this](const double* end, double x, double* f) { SectionFromEnds(end, x, f); });
}

// Compares magnitudes of m_fP, so direction does not matter; a beam without point loads gives 0.
double CEleBeamH2D::GetMaxJiZhongLi() {
    double largest = 0.0;
    for (const auto& load : m_loads)
        if (auto* p = dynamic_cast<CBeamH2D_JiZhongLoad*>(load.get())) largest = std::max(largest, std::fabs(p->m_fP));
    return largest;
}

double CEleBeamH2D::GetMaxFenBuLi() { return LargestSpreadIntensity<CBeamH2D_FenBuLoad>(*this); }

int CEleBeamH2D::DxfType2NeiLiIndex(int kind) {
    // The result indexes the array filled by SectionFromEnds: 1 is the torque, 2 the bending
    // moment, and every other kind falls back to 0, the shear.
    if (kind == 6) return 1;
    if (kind == 7) return 2;
    return 0;
}
