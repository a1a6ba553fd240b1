// The column's prestress input and its record.
#include <calcframe/field_scan.h>

#include "sectiondesign/detail/record_reader.h"
#include "sectiondesign/yyl_data.h"

namespace {

constexpr int kColuVersion = 3;
// The smallest transfer strength ratio the record's six decimals hold.
constexpr double kMinTransferRatio = 0.000001;

}  // namespace

double CColuYYLData::GetSigmacon(double fptk) const { return fptk * m_dConCoef; }

// The column block: version 3, the base block, then ap; the As/Ap ratio;
// the control-stress coefficient and the given total loss; the stored
// pair and the two time coefficients; Nk, Mk and the third load; the
// minimum loss, r0, the minimum diameter, the tendons per side, a stored
// value and the specified diameter.
int CColuYYLData::SaveData(calcframe::TextFile* f) {
    if (!f) return 0;
    f->Printf("%d\n", kColuVersion);
    CYYLDataBase::SaveData(f);
    f->Printf("%f\n", m_dap);
    f->Printf("%f\n", m_dAsApRatio);
    f->Printf("%f,%f\n", m_dConCoef, m_dTotalLoss);
    f->Printf("%f,%f,%f,%f\n", m_dStored[0], m_dStored[1], m_dRelaxFactor, m_dShrinkFactor);
    f->Printf("%f,%f,%f\n", m_dNk, m_dMk, m_dLoad3);
    f->Printf("%f,%f,%d,%d,%f,%d\n", m_dMinLoss, m_dTransferRatio, m_nDMin, m_nNum, m_dStored3, m_nD);
    return 1;
}

int CColuYYLData::LoadData(calcframe::TextFile* f) {
    using sectiondesign::detail::kLineBuffer;
    using sectiondesign::detail::RecordReader;
    if (!f) return 0;
    int version = 0;
    {
        RecordReader r(f, kLineBuffer);
        if (!r.Next() || calcframe::vsscanf(r.Line(), "%d", &version) != 1) return 0;
        if (!TakeVersion(*f, version, kColuVersion)) return 0;
    }
    CColuYYLData scratch(*this);
    if (scratch.CYYLDataBase::LoadData(f) == 0) return 0;

    RecordReader r(f, kLineBuffer);
    r.Scan("%g", &scratch.m_dap);
    r.Scan("%g", &scratch.m_dAsApRatio);
    r.Scan("%g,%g", &scratch.m_dConCoef, &scratch.m_dTotalLoss);
    r.Scan("%g,%g,%g,%g", &scratch.m_dStored[0], &scratch.m_dStored[1], &scratch.m_dRelaxFactor,
           &scratch.m_dShrinkFactor);
    r.Scan("%g,%g,%g", &scratch.m_dNk, &scratch.m_dMk, &scratch.m_dLoad3);
    if (version == 2)
        r.Scan("%g,%g,%d,%d,%g", &scratch.m_dMinLoss, &scratch.m_dTransferRatio, &scratch.m_nDMin, &scratch.m_nNum,
               &scratch.m_dStored3);
    else if (version >= 3)
        r.Scan("%g,%g,%d,%d,%g,%d", &scratch.m_dMinLoss, &scratch.m_dTransferRatio, &scratch.m_nDMin,
               &scratch.m_nNum, &scratch.m_dStored3, &scratch.m_nD);
    // Fewer than two tendons per side or no transfer strength leave the
    // section's spacing and losses undefined.
    if (!r.Complete() || scratch.m_nNum < 2 || !(scratch.m_dTransferRatio >= kMinTransferRatio)) return 0;
    *this = scratch;
    return 1;
}
