/*
 * Stores a beam's prestress input as text lines and reads it back, nesting the shared base block
 * between the version line and the beam lines. Saving and loading must keep the same line order,
 * because values are known only by position. The loader fills the object in place, so a failed
 * read keeps what was already taken.
 */
#include <algorithm>

#include "sectiondesign/detail/record_reader.h"
#include "sectiondesign/yyl_data.h"

namespace {

using sectiondesign::detail::kLineBuffer;
using sectiondesign::detail::RecordReader;

constexpr int kBeamVersion = 3;
// These counts are both the stored list counts and the loop bounds, so they must equal the array
// sizes in the class.
constexpr int kAreas = 4;
constexpr int kSides = 2;
constexpr int kStages = 3;

}  // namespace

// A side other than 0 or 1 gives 0; with the default coefficient 0.9, fptk 1860 gives 1674.
double CBeamYYLData::GetSigmacon(int side, double fptk) const {
    if (side < 0 || side >= kSides) return 0;
    return fptk * m_dConCoef[side];
}

// The beam block: version 3, the base block, then the beam lines with their
// list counts: ordinary steel areas, tendon centroids and areas, the
// characteristic moments, the tendon rows, the stage rows.
int CBeamYYLData::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Printf("%d\n", kBeamVersion);
    // The qualified call is needed: a virtual one would re-enter this override without end.
    CYYLDataBase::SaveData(f);
    f->Printf("%d,%f,%f\n", m_bCrackAllowed, m_dSigmaY, m_dVk);
    f->Printf("%d\n", kAreas);
    for (double as : m_dAs) f->Printf("%f\n", as);
    f->Printf("%d\n", kSides);
    for (int i = 0; i < kSides; ++i) f->Printf("%f,%f\n", m_dap[i], m_dAp[i]);
    f->Printf("%f,%f\n", m_dMk, m_dM2Qk);
    f->Printf("%d\n", kSides);
    for (int i = 0; i < kSides; ++i)
        f->Printf("%f,%f,%f,%d,%d,%d\n", m_dConCoef[i], m_dTotalLoss[i], m_dMinLoss[i], m_nDMin[i], m_nD[i],
                  m_nNum[i]);
    f->Printf("%d\n", kStages);
    // The strength ratio goes last, unlike the order of the members; the loader expects this
    // order.
    for (int i = 0; i < kStages; ++i)
        f->Printf("%f,%f,%f\n", m_dRelaxFactor[i], m_dShrinkFactor[i], m_dStageRatio[i]);
    return 1;
}

int CBeamYYLData::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    int version = 0;
    {
        // This reader takes just the version line; the base block then continues from the file's
        // own position.
        RecordReader r(f, kLineBuffer);
        r.Scan("%d", &version);
        if (!r.Complete() || !TakeVersion(*f, version, kBeamVersion)) return 0;
    }
    if (CYYLDataBase::LoadData(f) == 0) return 0;

    RecordReader r(f, kLineBuffer);
    // Each list holds at most its slots; the current version writes them
    // all. Any other count would read the lines after it as other fields.
    const auto count = [&](int slots) { return r.Count(version == kBeamVersion ? slots : 0, slots); };

    r.Scan("%d,%g,%g", &m_bCrackAllowed, &m_dSigmaY, &m_dVk);
    // Version 1 stored the switch with the opposite sense, so a stored 0 loads as 1.
    if (version < 2) m_bCrackAllowed = m_bCrackAllowed == 0 ? 1 : 0;

    // Version 3 must state exactly 4 here; an older file stating 2 fills two areas and leaves the
    // others as they were.
    const int nAreas = count(kAreas);
    for (int i = 0; i < nAreas && r.Complete(); ++i) r.Scan("%g", &m_dAs[i]);

    const int nSides = count(kSides);
    for (int i = 0; i < nSides && r.Complete(); ++i) r.Scan("%g,%g", &m_dap[i], &m_dAp[i]);
    r.Scan("%g,%g", &m_dMk, &m_dM2Qk);

    const int nTendons = count(kSides);
    for (int i = 0; i < nTendons && r.Complete(); ++i)
        r.Scan("%g,%g,%g,%d,%d,%d", &m_dConCoef[i], &m_dTotalLoss[i], &m_dMinLoss[i], &m_nDMin[i], &m_nD[i],
               &m_nNum[i]);

    const int nStages = count(kStages);
    for (int i = 0; i < nStages && r.Complete(); ++i)
        r.Scan("%g,%g,%g", &m_dRelaxFactor[i], &m_dShrinkFactor[i], &m_dStageRatio[i]);
    m_strLoadFault = r.Fault();

    // Runs after the stage rows so that it replaces any ratios they held. Tendon defaults go just
    // to the sides the file listed.
    if (version < 3) {
        m_dStageRatio[0] = 1.0;
        m_dStageRatio[1] = 0.75;
        m_dStageRatio[2] = 0.75;
        for (int i = 0; i < std::min(nTendons, kSides); ++i) {
            m_dMinLoss[i] = 100;
            m_nDMin[i] = 8;
            m_nD[i] = 12;
            m_nNum[i] = 2;
        }
    }
    return r.Complete() ? 1 : 0;
}
