// The plane frame beam's loads: records, equivalent loads and span shares.

#include <algorithm>
#include <typeinfo>

#include "elemsolver/beam_putong.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/beam_v2d_unitydisp_load.h"
#include "elemsolver/beam_v2d_wendu_load.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

// ---- common ---------------------------------------------------------------

int CBeamV2D_Load::GetEquLoad(CFemElement* element, double* F) {
    // The class is final: comparing the dynamic type is the cast's test
    // without its walk through the class hierarchy.
    if (!element || typeid(*element) != typeid(CEleBeamV2D)) return 0;
    auto* beam = static_cast<CEleBeamV2D*>(element);
    // The load type fills F as if both ends were fully fixed to the nodes; releases are dealt with
    // afterwards, so NodalLoads never has to know about them.
    NodalLoads(*beam, F);
    // A released end cannot take its share, so F is reworked together with the stiffness. K is
    // only scratch space here and is dropped on return.
    if (beam->m_nRelease[0] || beam->m_nRelease[1]) {
        double K[36];
        beam->GetStiffELoad(K, F);
    }
    return 1;
}

// Default for load types that add nothing to the section forces between the ends. It writes all
// three entries, so a caller may add r without clearing it first.
void CBeamV2D_Load::SpanForces(CEleBeamV2D&, double, double* r) { std::fill(r, r + 3, 0.0); }

void CBeamV2D_Load::SpanDisplacement(CEleBeamV2D&, double, double*, double& u, double& v) { u = v = 0.0; }

// ---- point load ---------------------------------------------------------------

int CBeamV2D_JiZhongLoad::LoadData(std::FILE* file) {
    // The order of the fields is the file layout: N, P, M, position. SaveData must list them in
    // the same order, or saved records come back with values swapped.
    return LoadFields(file, {&m_fN, &m_fP, &m_fM, &m_fPos});
}

int CBeamV2D_JiZhongLoad::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fN, m_fP, m_fM, m_fPos});
}

void CBeamV2D_JiZhongLoad::NodalLoads(CEleBeamV2D& beam, double* F) {
    CBeamPuTong::eload_vbeam_2d_jizhong(F, beam.Length(), m_fN, m_fP, m_fM, m_fPos);
}

void CBeamV2D_JiZhongLoad::SpanForces(CEleBeamV2D& beam, double x, double* r) {
    CBeamPuTong::mid_neili_vbeam_2d_jizhong(beam.Length(), x, m_fN, m_fP, m_fM, m_fPos, r);
}

void CBeamV2D_JiZhongLoad::SpanDisplacement(CEleBeamV2D& beam, double x, double*, double& u, double& v) {
    CBeamPuTong::disp_vbeam_2d_jizhong(beam.Length(), x, beam.m_fModulus, beam.m_fInertia, beam.m_fArea, m_fN,
                                        m_fP, m_fM, m_fPos, u, v);
}

// ---- distributed load -----------------------------------------------------------

int CBeamV2D_FenBuLoad::LoadData(std::FILE* file) {
    // The record keeps the loaded length, not the end position. The calculations below therefore
    // pass m_fX1 + m_fLength: start 2 and length 3 load the span from 2 to 5.
    return LoadFields(file, {&m_fQ1, &m_fQ2, &m_fP1, &m_fP2, &m_fX1, &m_fLength});
}

int CBeamV2D_FenBuLoad::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fQ1, m_fQ2, m_fP1, m_fP2, m_fX1, m_fLength});
}

void CBeamV2D_FenBuLoad::NodalLoads(CEleBeamV2D& beam, double* F) {
    CBeamPuTong::eload_vbeam_2d_fenbu(F, beam.Length(), m_fQ1, m_fQ2, m_fP1, m_fP2, m_fX1, m_fX1 + m_fLength);
}

void CBeamV2D_FenBuLoad::SpanForces(CEleBeamV2D& beam, double x, double* r) {
    CBeamPuTong::mid_neili_vbeam_2d_fenbu(beam.Length(), x, m_fQ1, m_fQ2, m_fP1, m_fP2, m_fX1, m_fX1 + m_fLength,
                                           r);
}

void CBeamV2D_FenBuLoad::SpanDisplacement(CEleBeamV2D& beam, double x, double*, double& u, double& v) {
    CBeamPuTong::disp_vbeam_2d_fenbu(beam.Length(), x, beam.m_fModulus, beam.m_fInertia, beam.m_fArea, m_fQ1,
                                      m_fQ2, m_fP1, m_fP2, m_fX1, m_fX1 + m_fLength, u, v);
}

// ---- unit relative displacement -------------------------------------------------

int CBeamV2D_UnityDispLoad::LoadData(std::FILE* file) {
    // The kind is read into a 32-bit local and stored only once the whole record has been read.
    // After a failure m_nKind keeps its old value, though m_fPos may already have changed.
    std::int32_t kind = 0;
    if (!LoadBase(file) || !ReadDouble(file, m_fPos) || !ReadInt32(file, kind)) return 0;
    m_nKind = kind;
    return 1;
}

int CBeamV2D_UnityDispLoad::SaveData(std::FILE* file) {
    // The writes stop at the first failure. Base part, position and kind must stay in the order in
    // which LoadData reads them.
    return SaveBase(file) && WriteDouble(file, m_fPos) && WriteInt32(file, m_nKind) ? 1 : 0;
}

void CBeamV2D_UnityDispLoad::NodalLoads(CEleBeamV2D& beam, double* F) {
    // F is cleared before the call, so an entry that the formula does not set is zero and not left
    // over from the caller.
    std::fill(F, F + 6, 0.0);
    CBeamPuTong::eload_vbeam_2d_unityrelativedisp(F, beam.m_fModulus, beam.m_fArea, beam.m_fInertia,
                                                   beam.Length(), m_fPos, m_nKind);
}

void CBeamV2D_UnityDispLoad::SpanDisplacement(CEleBeamV2D& beam, double x, double* ue, double& u, double& v) {
    CBeamPuTong::disp_vbeam_2d_unityrelativedisp(beam.Length(), x, ue, m_nKind, m_fPos, u, v);
}

// ---- temperature ------------------------------------------------------------------

int CBeamV2D_WenDuLoad::LoadData(std::FILE* file) {
    return LoadFields(file, {&m_fT1, &m_fT2});
}

int CBeamV2D_WenDuLoad::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fT1, m_fT2});
}

void CBeamV2D_WenDuLoad::NodalLoads(CEleBeamV2D& beam, double* F) {
    CBeamPuTong::eload_vbeam_2d_wendu(F, beam.Length(), beam.m_fModulus, beam.m_fInertia, beam.m_fArea, m_fT1,
                                       m_fT2, beam.m_fThermal);
}
