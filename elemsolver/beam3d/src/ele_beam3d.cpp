// The space frame beam: record, stiffness, transformation and results.

#include "elemsolver/ele_beam3d.h"

#include <algorithm>
#include <cmath>

#include "../../beams/src/beam_element_common.h"
#include "calcframe/geo_measure.h"
#include "calcframe/numerics/direction_matrices.h"
#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/beam3d_jizhong_load.h"
#include "elemsolver/beam3d_wendu_load.h"
#include "elemsolver/beam_putong.h"
#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/record_io.h"
#include "elemsolver/beam_ends.h"

using namespace elemsolver;
using namespace elemsolver::beams;

namespace {

// Gives null for a tag outside 71 to 73; ReadLoads calls this while reading the element's loads.
std::unique_ptr<CFemEleLoad> Make3DLoad(int tag) {
    switch (tag) {
        case CBeam3D_JiZhongLoad::kType: return std::make_unique<CBeam3D_JiZhongLoad>();
        case CBeam3D_FenBuLoad::kType: return std::make_unique<CBeam3D_FenBuLoad>();
        case CBeam3D_WenDuLoad::kType: return std::make_unique<CBeam3D_WenDuLoad>();
        default: return nullptr;
    }
}

// Released local dofs: both ends the bending rotations (torsion kept),
// one end all three of its rotations.
int Released(const int release[2], int list[4]) {
    // Releasing the torsion at both ends would leave the member free to spin about its own axis
    // and make the condensation singular, so dofs 3 and 9 stay. The list needs room for four
    // entries; those past the returned count are not set.
    if (release[0] && release[1]) {
        const int both[4] = {4, 5, 10, 11};
        std::copy(both, both + 4, list);
        return 4;
    }
    if (release[0] || release[1]) {
        // A release at the second end alone gives 9, 10, 11; the other end still holds the
        // torsion.
        const int first = release[0] ? 3 : 9;
        for (int i = 0; i < 3; ++i) list[i] = first + i;
        return 3;
    }
    return 0;
}

}  // namespace

// ---- record ----------------------------------------------------------------------

int CEleBeam3D::LoadData(std::FILE* file) {
    // Section values and beta pass through locals, but number, nodes, releases and rigid ends are
    // read straight into the members, so a failed read can leave the element partly filled.
    double section[7], beta = 0.0;
    std::int32_t marker = 0;
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, section, 7) ||
        !ReadInt32s(file, m_nNodeNum, 2) || !ReadInt32(file, marker))
        return 0;
    // One integer serves both forms: 2 or more marks the current form, while 0 or 1 is the first
    // release of an older record and is kept as such below.
    const bool current = marker >= kFormatMarker;
    if (current) {
        if (!ReadInt32s(file, m_nRelease, 2)) return 0;
    } else {
        m_nRelease[0] = marker;
        if (!ReadInt32(file, m_nRelease[1])) return 0;
    }
    if (!ReadDouble(file, beta) || !ReadDoubles(file, m_fRigid, 3)) return 0;
    m_fArea = section[0], m_fTorsion = section[1], m_fIy = section[2], m_fIz = section[3];
    m_fModulus = section[4], m_fShearModulus = section[5], m_fSeventh = section[6];
    m_fBeta = beta;
    if (!ReadLoads(file, *this, "读入第%d号CEleBeam3D的第%d个荷载时类型错误 !", Make3DLoad)) return 0;
    // An older record ends after its loads, and m_fThermal then keeps the value it had, 1 in a new
    // element.
    return !current || ReadDouble(file, m_fThermal) ? 1 : 0;
}

int CEleBeam3D::SaveData(std::FILE* file) {
    const double section[7] = {m_fArea, m_fTorsion, m_fIy, m_fIz, m_fModulus, m_fShearModulus, m_fSeventh};
    // Writing uses the current form, so an element read from an older record gains the marker and
    // the thermal factor when saved.
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, section, 7) &&
                   WriteInt32s(file, m_nNodeNum, 2) && WriteInt32(file, kFormatMarker) &&
                   WriteInt32s(file, m_nRelease, 2) && WriteDouble(file, m_fBeta) && WriteDoubles(file, m_fRigid, 3) &&
                   WriteLoads(file, *this) && WriteDouble(file, m_fThermal)
               ? 1
               : 0;
}

// ---- geometry, stiffness, transformation -----------------------------------------

int CEleBeam3D::GetNodeXYZ(double* x, double* y, double* z) {
    // Both node pointers must be set before this call, and so before length, stiffness or results
    // are asked for.
    for (int i = 0; i < 2; ++i) {
        x[i] = m_nodes[static_cast<std::size_t>(i)]->m_x;
        y[i] = m_nodes[static_cast<std::size_t>(i)]->m_y;
        z[i] = m_nodes[static_cast<std::size_t>(i)]->m_z;
    }
    return 1;
}

double CEleBeam3D::Length() {
    double x[2], y[2], z[2];
    GetNodeXYZ(x, y, z);
    return get_dist(x[0], y[0], z[0], x[1], y[1], z[1]);
}

void CEleBeam3D::Lambda(double* lambda) {
    double x[2], y[2], z[2];
    GetNodeXYZ(x, y, z);
    form_zhigan_lamda(x, y, z, m_fBeta, lambda);
}

namespace {

// The stiffness before any release. GetUe needs it in this state to recover the released
// rotations, which the condensed matrix no longer determines.
void PlainStiffness(CEleBeam3D& beam, double* K) {
    CBeamPuTong::stiff_beam_3d(K, beam.Length(), beam.m_fArea, beam.m_fTorsion, beam.m_fIy, beam.m_fIz,
                               beam.m_fModulus, beam.m_fShearModulus, beam.m_fSeventh, beam.m_fRigid);
}

}  // namespace

int CEleBeam3D::GetStiffELoad(double* K, double* F) {
    PlainStiffness(*this, K);
    int list[4];
    const int count = Released(m_nRelease, list);
    if (count) {
        CFemFun solver;
        // With a null F the load count is 0 and the stiffness alone is condensed.
        solver.stiff_load_condense_nxn(12, K, F ? 1 : 0, F, count, list);
    }
    double x[2], y[2], z[2];
    GetNodeXYZ(x, y, z);
    for (int i = 0; i < 12; ++i) {
        double& diagonal = K[i * 12 + i];
        // Small negative values such as -0.5 pass unchanged; -3 at i = 7 is reported as diagonal 8
        // and replaced by 0.
        if (diagonal >= -1.0) continue;
        tell_js_msg(100, "第%d号梁单元的第%d对角元小于0 !", m_nNum, i + 1);
        tell_js_msg(100, "第%d号梁单元的第%d对角元小于0, k=%g !\n", m_nNum, i + 1, diagonal);
        tell_js_msg(100, "1(%g,%g,%g), 2(%g,%g,%g)\n", x[0], y[0], z[0], x[1], y[1], z[1]);
        diagonal = 0.0;
    }
    return 1;
}

int CEleBeam3D::GetEleStiff(double* K) { return GetStiffELoad(K, nullptr); }

int CEleBeam3D::GetEleLamda(double* T) {
    double lambda[9];
    Lambda(lambda);
    std::fill(T, T + 144, 0.0);
    // Reading lambda with i and j exchanged transposes it, so T takes global vectors to local
    // ones. For block 1, i = 0, j = 2, row 3 and column 5 of T receive lambda[6].
    for (int block = 0; block < 4; ++block)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) T[(3 * block + i) * 12 + 3 * block + j] = lambda[j * 3 + i];
    return 1;
}

// ---- loads and end displacements ---------------------------------------------------

int CEleBeam3D::GetEquLoad_NoRelease(double* F) {
    std::fill(F, F + 12, 0.0);
    // F is cleared first, so a caller that gets 0 still holds a defined zero vector.
    if (!FactorsReady(*this)) return 0;
    double unit[12];
    for (const auto& load : m_loads) {
        auto* own = dynamic_cast<CBeam3D_Load*>(load.get());
        double w = 0.0;
        // Loads of another class, or without a factor for the current combination, add nothing.
        if (!own || !CaseFactor(*this, *load, w)) continue;
        // The buffer is cleared per load so that one load's share does not carry into the next; a
        // unit value of 10 with factor 1.2 adds 12.
        std::fill(unit, unit + 12, 0.0);
        own->NodalLoads(*this, unit);
        for (int i = 0; i < 12; ++i) F[i] += w * unit[i];
    }
    return 1;
}

int CEleBeam3D::GetUe(double* u) {
    double d[12], T[144];
    GetGlobalDisp(d);
    GetEleLamda(T);
    // Global to local. For a member without releases this is the final result.
    mut_matrix(u, T, d, 12, 12, 1);
    int list[4];
    const int count = Released(m_nRelease, list);
    if (!count) return 1;
    double K[144], F[12];
    // The released rotations depend on the span loads, so without factors they can't be found and
    // the whole vector is set to 0.
    if (!GetEquLoad_NoRelease(F)) {
        std::fill(u, u + 12, 0.0);
        return 0;
    }
    PlainStiffness(*this, K);
    CFemFun solver;
    // At a released dof the node's rotation is not that of the member end. The solver replaces
    // those entries from the equilibrium of the released dofs, using uncondensed K and F with the
    // retained displacements.
    solver.get_sub_struc_ui_nxn(12, K, 1, F, count, list, u);
    return 1;
}

// ---- results along the member ------------------------------------------------------

int CEleBeam3D::GetMidWeiYi(double* d, double x) {
    std::fill(d, d + 3, 0.0);
    double ue[12];
    if (!FactorsReady(*this) || !GetUe(ue)) return 0;
    const double L = Length();
    double local[3];
    // The displacement is a sum of two parts: the shape set by the end displacements, and the
    // loads' own displacement with both ends clamped.
    CBeamPuTong::disp_beam_3d_shape(L, x, ue, local[0], local[1], local[2]);
    // The clamped part vanishes at the ends, so it is skipped within kEndTolerance of them.
    if (std::fabs(x) >= kEndTolerance && std::fabs(x - L) >= kEndTolerance)
        for (const auto& load : m_loads) {
            auto* own = dynamic_cast<CBeam3D_Load*>(load.get());
            double w = 0.0, du, dv, dw;
            if (!own || !CaseFactor(*this, *load, w)) continue;
            own->SpanDisplacement(*this, x, du, dv, dw);
            local[0] += w * du, local[1] += w * dv, local[2] += w * dw;
        }
    double lambda[9];
    Lambda(lambda);
    // Lambda has the local axes as columns, so it is used untransposed to go from local back to
    // global.
    mut_matrix(d, lambda, local, 3, 3, 1);
    return 1;
}

int CEleBeam3D::LocalEndForces(double* end) {
    double ue[12], F0[12], K[144];
    if (!FactorsReady(*this) || !GetUe(ue) || !GetEquLoad_NoRelease(F0)) return 0;
    // K and F0 must be condensed together. Subtracting the unreleased loads from the condensed
    // product would leave false moments at the released ends.
    GetStiffELoad(K, F0);
    mut_matrix(end, K, ue, 12, 12, 1);
    for (int i = 0; i < 12; ++i) end[i] -= F0[i];
    return 1;
}

int CEleBeam3D::GetMidNeiLi(double* f, double x) {
    std::fill(f, f + 6, 0.0);
    double end[12];
    if (!LocalEndForces(end)) return 0;
    SectionFromEnds(end, x, f);
    return 1;
}

void CEleBeam3D::SectionFromEnds(const double* end, double x, double* f) {
    const double L = Length();
    // End forces act on the member, so the force at the first node is turned round to make tension
    // positive.
    f[0] = -end[0];
    f[1] = end[1];
    f[2] = end[2];
    f[3] = -end[3];
    // The moment runs in a straight line from end[4] at the first node to -end[10] at the second.
    // With end[4] = 6, end[10] = 2, L = 4 and x = 1 it is 6 + (-2 - 6) / 4 = 4. L must not be 0.
    f[4] = end[4] + (-end[10] - end[4]) * x / L;
    f[5] = end[5] + (-end[11] - end[5]) * x / L;
    // The line above carries the end moments, so the loads add their simply supported shares on
    // top of it.
    for (const auto& load : m_loads) {
        auto* own = dynamic_cast<CBeam3D_Load*>(load.get());
        double w = 0.0, r[6];
        if (!own || !CaseFactor(*this, *load, w)) continue;
        own->SpanForces(*this, x, r);
        for (int i = 0; i < 6; ++i) f[i] += w * r[i];
    }
    // Mz changes sign after the load shares are in, so that both parts turn together.
    f[5] = -f[5];
}

// n must be at least 1 and the arrays need n + 1 places. A failed station does not stop the loop;
// it is stored as 0 and makes the result 0.
int CEleBeam3D::GetCurveWeiYi(int n, double* xs, double* dx, double* dy, double* dz) {
    const double L = Length();
    int ok = 1;
    for (int i = 0; i <= n; ++i) {
        double d[3];
        xs[i] = i * L / n;
        ok &= GetMidWeiYi(d, xs[i]);
        dx[i] = d[0], dy[i] = d[1], dz[i] = d[2];
    }
    return ok;
}

int CEleBeam3D::GetCurveNeiLi(int index, int n, std::vector<float>& xs, std::vector<float>& before,
                              std::vector<float>& after) {
    if (!FactorsReady(*this) || index < 0 || index > 5) return 0;
    // Point load positions and both ends of distributed stretches are collected because the
    // diagram can jump or change its law there, and even spacing could miss them.
    std::vector<double> positions;
    for (const auto& load : m_loads) {
        if (auto* p = dynamic_cast<CBeam3D_JiZhongLoad*>(load.get())) positions.push_back(p->m_fPos);
        if (auto* q = dynamic_cast<CBeam3D_FenBuLoad*>(load.get())) {
            positions.push_back(q->m_fX1);
            positions.push_back(q->m_fX1 + q->m_fLength);
        }
    }
    double end[12];
    if (!LocalEndForces(end)) return 0;
    // The end forces are the same for the whole member, so they are solved once and reused at the
    // stations.
    AppendSectionCurve(n, Length(), positions, index, [&](double x, double* f) { SectionFromEnds(end, x, f); }, xs,
                       before, after);
    return 1;
}

// ---- maxima ---------------------------------------------------------------------------

double CEleBeam3D::GetMaxDisp() {
    double d[12], mid[3];
    GetGlobalDisp(d);
    // Without ready factors the result is 0 even if the nodes have moved.
    if (!GetMidWeiYi(mid, Length() / 2.0)) return 0.0;
    double largest = 0.0;
    // Rotations (3 to 5 and 9 to 11) are left out. Components are compared singly, so a
    // translation of (3, 4, 0) gives 4 and not its length 5.
    for (double v : {d[0], d[1], d[2], d[6], d[7], d[8], mid[0], mid[1], mid[2]})
        largest = std::max(largest, std::fabs(v));
    return largest;
}

double CEleBeam3D::GetMaxNeiLi(int index) {
    double end[12];
    // A bad index or missing factors also give 0, which a caller can't tell from a member without
    // force.
    if (index < 0 || index > 5 || !LocalEndForces(end)) return 0.0;
    return LargestOverStations(Length(), index, [&](double x, double* f) { SectionFromEnds(end, x, f); });
}

int CEleBeam3D::GetMaxMinNeiLi(int index, double& max, double& min) {
    // On failure these start values remain, with max below min, so the return value has to be
    // checked before they are used.
    max = -1e30;
    min = 1e30;
    double end[12];
    if (index < 0 || index > 5 || !LocalEndForces(end)) return 0;
    const double L = Length();
    for (int j = 0; j <= 10; ++j) {
        double f[6];
        SectionFromEnds(end, j * L / 10.0, f);
        max = std::max(max, f[index]);
        min = std::min(min, f[index]);
    }
    return 1;
}

// Compares the three forces by magnitude, without moments or case factors; the result is 0 if
// there is no point load.
double CEleBeam3D::GetMaxJiZhongLi() {
    double largest = 0.0;
    for (const auto& load : m_loads)
        if (auto* p = dynamic_cast<CBeam3D_JiZhongLoad*>(load.get()))
            for (int i = 0; i < 3; ++i) largest = std::max(largest, std::fabs(p->m_fF[i]));
    return largest;
}

// Takes both ends of the stretch by magnitude, so q1 = -8 and q2 = 5 give 8. Case factors and
// distributed moments stay out.
double CEleBeam3D::GetMaxFenBuLi() {
    double largest = 0.0;
    for (const auto& load : m_loads)
        if (auto* q = dynamic_cast<CBeam3D_FenBuLoad*>(load.get()))
            for (int i = 0; i < 3; ++i) largest = std::max({largest, std::fabs(q->m_fQ1[i]), std::fabs(q->m_fQ2[i])});
    return largest;
}
