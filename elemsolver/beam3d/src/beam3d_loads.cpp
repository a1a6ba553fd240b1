// The space beam's loads: records, equivalent loads and span shares.

#include <algorithm>

#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/beam3d_jizhong_load.h"
#include "elemsolver/beam3d_wendu_load.h"
#include "elemsolver/beam_putong.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

// The result is for one unit of the load: no case factor is applied here, so a caller combining
// cases has to scale it.
int CBeam3D_Load::GetEquLoad(CFemElement* element, double* F) {
    auto* beam = dynamic_cast<CEleBeam3D*>(element);
    if (!beam) return 0;
    std::fill(F, F + 12, 0.0);
    NodalLoads(*beam, F);
    // GetStiffELoad condenses F in place as it condenses the stiffness; K is needed for that step
    // and then dropped. Without releases F is already final and no stiffness is formed.
    if (beam->m_nRelease[0] || beam->m_nRelease[1]) {
        double K[144];
        beam->GetStiffELoad(K, F);
    }
    return 1;
}

// These zero defaults serve the temperature load, which overrides neither: it acts through its
// nodal loads alone.
void CBeam3D_Load::SpanForces(CEleBeam3D&, double, double* r) { std::fill(r, r + 6, 0.0); }

void CBeam3D_Load::SpanDisplacement(CEleBeam3D&, double, double& u, double& v, double& w) { u = v = w = 0.0; }

int CBeam3D_JiZhongLoad::LoadData(std::FILE* file) {
    double v[7];
    // The values pass through a buffer, so a short read leaves the components and the position as
    // they were.
    if (!LoadBase(file) || !ReadDoubles(file, v, 7)) return 0;
    std::copy(v, v + 6, m_fF);
    m_fPos = v[6];
    return 1;
}

int CBeam3D_JiZhongLoad::SaveData(std::FILE* file) {
    // The order of writing has to match the buffer layout in LoadData: six components, then the
    // position.
    return SaveBase(file) && WriteDoubles(file, m_fF, 6) && WriteDouble(file, m_fPos) ? 1 : 0;
}

void CBeam3D_JiZhongLoad::NodalLoads(CEleBeam3D& beam, double* F) {
    CBeamPuTong::eload_beam_3d_jizhong(F, beam.Length(), m_fF, m_fPos);
}

void CBeam3D_JiZhongLoad::SpanForces(CEleBeam3D& beam, double x, double* r) {
    // A simply supported member is statically determinate, so its forces need the length but no
    // stiffness; the displacement below needs the modulus and section values too.
    CBeamPuTong::mid_neili_beam_3d_jizhong(beam.Length(), x, m_fF, m_fPos, r);
}

void CBeam3D_JiZhongLoad::SpanDisplacement(CEleBeam3D& beam, double x, double& u, double& v, double& w) {
    CBeamPuTong::disp_beam_3d_jizhong(beam.Length(), x, beam.m_fModulus, beam.m_fTorsion, beam.m_fIy, beam.m_fIz,
                                      beam.m_fArea, m_fF, m_fPos, u, v, w);
}

int CBeam3D_FenBuLoad::LoadData(std::FILE* file) {
    double v[14];
    if (!LoadBase(file) || !ReadDoubles(file, v, 14)) return 0;
    std::copy(v, v + 6, m_fQ1);
    std::copy(v + 6, v + 12, m_fQ2);
    m_fX1 = v[12], m_fLength = v[13];
    return 1;
}

int CBeam3D_FenBuLoad::SaveData(std::FILE* file) {
    return SaveBase(file) && WriteDoubles(file, m_fQ1, 6) && WriteDoubles(file, m_fQ2, 6) && WriteDouble(file, m_fX1) &&
                   WriteDouble(file, m_fLength)
               ? 1
               : 0;
}

void CBeam3D_FenBuLoad::NodalLoads(CEleBeam3D& beam, double* F) {
    // The formulas take start and end positions: x1 = 1 with length 2 is passed as 1 and 3.
    CBeamPuTong::eload_beam_3d_fenbu(F, beam.Length(), m_fQ1, m_fQ2, m_fX1, m_fX1 + m_fLength);
}

void CBeam3D_FenBuLoad::SpanForces(CEleBeam3D& beam, double x, double* r) {
    CBeamPuTong::mid_neili_beam_3d_fenbu(beam.Length(), x, m_fQ1, m_fQ2, m_fX1, m_fX1 + m_fLength, r);
}

void CBeam3D_FenBuLoad::SpanDisplacement(CEleBeam3D& beam, double x, double& u, double& v, double& w) {
    CBeamPuTong::disp_beam_3d_fenbu(beam.Length(), x, beam.m_fModulus, beam.m_fTorsion, beam.m_fIy, beam.m_fIz,
                                    beam.m_fArea, m_fQ1, m_fQ2, m_fX1, m_fX1 + m_fLength, u, v, w);
}

int CBeam3D_WenDuLoad::LoadData(std::FILE* file) {
    return LoadFields(file, {&m_fT1, &m_fT2, &m_fT3});
}

int CBeam3D_WenDuLoad::SaveData(std::FILE* file) {
    // The fields must keep the order used in LoadData.
    return SaveFields(file, {m_fT1, m_fT2, m_fT3});
}

void CBeam3D_WenDuLoad::NodalLoads(CEleBeam3D& beam, double* F) {
    // Restrained temperature strain gives forces in proportion to the stiffness, so modulus and
    // section values enter here, unlike in the other two loads. The thermal factor belongs to the
    // beam and is shared by its temperature loads.
    CBeamPuTong::eload_beam_3d_wendu(F, beam.Length(), beam.m_fModulus, beam.m_fTorsion, beam.m_fIy, beam.m_fIz,
                                     beam.m_fArea, m_fT1, m_fT2, m_fT3, beam.m_fThermal);
}
