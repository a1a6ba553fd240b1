// The grillage beam's loads: records, equivalent loads and span shares.

#include <algorithm>
#include <cmath>

#include "calcframe/messages.h"
#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/beam_h2d_jizhong_load.h"
#include "elemsolver/beam_h2d_unitydisp_load.h"
#include "elemsolver/beam_putong.h"
#include "elemsolver/dijiliang.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

namespace {

// Shared by the distributed and the unit displacement load. Both only report it and then carry on
// with the calculation.
constexpr const char* kFullSpanWarning = "警告：弹性地基梁单元上的分布荷载必须是满跨的 !";

}  // namespace

// ---- common ---------------------------------------------------------------

int CBeamH2D_Load::GetEquLoad(CFemElement* element, double* F) {
    auto* beam = dynamic_cast<CEleBeamH2D*>(element);
    // An element of another class, or null, gives 0 and leaves F as it was.
    if (!beam) return 0;
    // Zeroing comes first because a load that does not act on this beam must still deliver a
    // valid, empty vector with return value 1.
    std::fill(F, F + 6, 0.0);
    if (ActsOn(*beam)) NodalLoads(*beam, F);
    if (beam->m_nRelease[0] || beam->m_nRelease[1]) {
        // K is scratch space here. The call is made for its effect on F, which it condenses on the
        // released rotations.
        double K[36];
        beam->GetStiffELoad(K, F);
    }
    return 1;
}

void CBeamH2D_Load::SpanForces(CEleBeamH2D&, double, double* r) { std::fill(r, r + 3, 0.0); }

double CBeamH2D_Load::SpanDeflection(CEleBeamH2D&, double, double*) { return 0.0; }

bool CBeamH2D_Load::ActsOn(const CEleBeamH2D&) const { return true; }

// ---- point load -----------------------------------------------------------------

int CBeamH2D_JiZhongLoad::LoadData(std::FILE* file) {
    // The field order is the record format and has to stay the same as in SaveData.
    return LoadFields(file, {&m_fP, &m_fT, &m_fM, &m_fPos});
}

int CBeamH2D_JiZhongLoad::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fP, m_fT, m_fM, m_fPos});
}

void CBeamH2D_JiZhongLoad::NodalLoads(CEleBeamH2D& beam, double* F) {
    const double L = beam.Length();
    if (!beam.IsDiJiLiang()) {
        CBeamPuTong::eload_hbeam_2d_jizhong(F, L, m_fP, m_fT, m_fM, m_fPos);
        return;
    }
    // The foundation formula for the point load takes P and T but no M. The moment's six shares
    // are therefore computed on their own below and added by superposition.
    CDiJiLiang::eload_dijiLiang_jizhong(F, L, m_fP, m_fT, m_fPos, beam.m_fModulus, beam.m_fInertia, beam.m_fTorsion,
                                       beam.m_fFoundModulus, beam.m_fFoundWidth, beam.m_fShearModulus);
    if (m_fM != 0.0) {
        double moment[6];
        CDiJiLiang::eload_dijiliang_moment(moment, L, m_fM, m_fPos, beam.m_fModulus, beam.m_fInertia,
                                          beam.m_fFoundModulus, beam.m_fFoundWidth);
        for (int i = 0; i < 6; ++i) F[i] += moment[i];
    }
}

// r receives shear, torsion and moment of the simply supported span, in that order.
void CBeamH2D_JiZhongLoad::SpanForces(CEleBeamH2D& beam, double x, double* r) {
    CBeamPuTong::mid_neili_hbeam_2d_jizhong(beam.Length(), x, m_fP, m_fT, m_fM, m_fPos, r);
}

// This is the deflection with both ends clamped, so it complements the interpolated end
// displacements and needs none of them itself.
double CBeamH2D_JiZhongLoad::SpanDeflection(CEleBeamH2D& beam, double x, double*) {
    return CBeamPuTong::disp_hbeam_2d_jizhong(beam.Length(), x, beam.m_fModulus, beam.m_fInertia, m_fP, m_fT, m_fM,
                                               m_fPos);
}

// ---- distributed load --------------------------------------------------------------

int CBeamH2D_FenBuLoad::LoadData(std::FILE* file) {
    // The record holds start and length, not the end. Callers of the span formulas form the end as
    // m_fX1 + m_fLength.
    return LoadFields(file, {&m_fQ1, &m_fQ2, &m_fX1, &m_fLength});
}

int CBeamH2D_FenBuLoad::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fQ1, m_fQ2, m_fX1, m_fLength});
}

int CBeamH2D_FenBuLoad::GetEquLoad(CFemElement* element, double* F) {
    auto* beam = dynamic_cast<CEleBeamH2D*>(element);
    // Start and length may each be off by 0.001. With L = 6, a load from 0 of length 5.9995
    // passes, while a length of 5.99 brings the warning. A null beam skips the test and is turned
    // away by the base method.
    if (beam && beam->IsDiJiLiang() &&
        (std::fabs(m_fX1) > 0.001 || std::fabs(m_fLength - beam->Length()) > 0.001))
        tell_error(0, kFullSpanWarning);
    return CBeamH2D_Load::GetEquLoad(element, F);
}

void CBeamH2D_FenBuLoad::NodalLoads(CEleBeamH2D& beam, double* F) {
    const double L = beam.Length();
    // The foundation formula gets only the end intensities, not the position, hence the full-span
    // demand in GetEquLoad. FactoredNodalLoads calls this method directly, so no such warning
    // appears on that path.
    if (beam.IsDiJiLiang())
        CDiJiLiang::eload_dijiliang_fenbu(F, L, m_fQ1, m_fQ2, beam.m_fModulus, beam.m_fInertia,
                                           beam.m_fFoundModulus, beam.m_fFoundWidth);
    else
        CBeamPuTong::eload_hbeam_2d_fenbu(F, L, m_fQ1, m_fQ2, m_fX1, m_fX1 + m_fLength);
}

void CBeamH2D_FenBuLoad::SpanForces(CEleBeamH2D& beam, double x, double* r) {
    CBeamPuTong::mid_neili_hbeam_2d_fenbu(beam.Length(), x, m_fQ1, m_fQ2, m_fX1, m_fX1 + m_fLength, r);
}

double CBeamH2D_FenBuLoad::SpanDeflection(CEleBeamH2D& beam, double x, double*) {
    return CBeamPuTong::disp_hbeam_2d_fenbu(beam.Length(), x, beam.m_fModulus, beam.m_fInertia, m_fQ1, m_fQ2, m_fX1,
                                             m_fX1 + m_fLength);
}

// ---- unit relative displacement -------------------------------------------------

int CBeamH2D_UnityDispLoad::LoadData(std::FILE* file) {
    std::int32_t kind = 0;
    // The order is base record, position, kind. m_nKind changes only after the whole record has
    // been read, whereas m_fPos may already be new when the kind is missing.
    if (!LoadBase(file) || !ReadDouble(file, m_fPos) || !ReadInt32(file, kind)) return 0;
    m_nKind = kind;
    return 1;
}

int CBeamH2D_UnityDispLoad::SaveData(std::FILE* file) {
    return SaveBase(file) && WriteDouble(file, m_fPos) && WriteInt32(file, m_nKind) ? 1 : 0;
}

int CBeamH2D_UnityDispLoad::GetEquLoad(CFemElement* element, double* F) {
    auto* beam = dynamic_cast<CEleBeamH2D*>(element);
    // On a foundation beam ActsOn is false, so after the warning the base method returns zero
    // loads.
    if (beam && beam->IsDiJiLiang() && m_fPos > 0.001) tell_error(0, kFullSpanWarning);
    return CBeamH2D_Load::GetEquLoad(element, F);
}

void CBeamH2D_UnityDispLoad::NodalLoads(CEleBeamH2D& beam, double* F) {
    // For a kind other than 0, 1 or 2 this call writes nothing. F must therefore arrive zeroed, as
    // GetEquLoad and FactoredNodalLoads both ensure.
    CBeamPuTong::eload_hbeam_2d_unityrelativedisp(F, beam.m_fModulus, beam.m_fShearModulus, beam.m_fInertia,
                                                   beam.m_fTorsion, beam.Length(), m_fPos, m_nKind);
}

double CBeamH2D_UnityDispLoad::SpanDeflection(CEleBeamH2D& beam, double x, double* ue) {
    double twist = 0.0, deflection = 0.0;
    // Kind 2 fills only the twist, which is dropped here, so its deflection is 0.
    CBeamPuTong::disp_hbeam_2d_unityrelativedisp(beam.Length(), x, ue, m_nKind, m_fPos, twist, deflection);
    return deflection;
}

// ForEachFactoredLoad skips the load on a foundation beam because of this answer.
bool CBeamH2D_UnityDispLoad::ActsOn(const CEleBeamH2D& beam) const { return !beam.IsDiJiLiang(); }
