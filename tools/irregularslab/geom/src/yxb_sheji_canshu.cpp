/*
 * Holds a slab's design parameters, stores them as a four-line text record and derives the elastic
 * constants. SaveData and LoadData must agree on the order of values in each line, and the second
 * line carries its own layout version. LoadData works on a copy, so a failed load leaves the
 * object unchanged. Prepare recomputes the shear modulus through ShearModulusOf when the constants
 * follow the concrete grade.
 */
#include "yxbgeom/yxb_sheji_canshu.h"

#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <calcframe/typed_format.h>
#include <materials/material_lookup.h>

#include "yxbgeom/yxb_record_lines.h"

namespace {

// The bar line's layout with the spacing range.
constexpr int kBarLineVersion = 1;

}  // namespace

// The fields are copied by hand, and LoadData ends with this assignment, so a new field missing
// here would be lost on load.
CYxbSheJiCanShu& CYxbSheJiCanShu::operator=(const CYxbSheJiCanShu& o) {
    m_nCaiLiao = o.m_nCaiLiao;
    m_nReserved1 = o.m_nReserved1;
    m_nReserved2 = o.m_nReserved2;
    m_nConGrade = o.m_nConGrade;
    m_nBarGrade = o.m_nBarGrade;
    m_nDiaMin = o.m_nDiaMin;
    m_nDiaOpt = o.m_nDiaOpt;
    m_nDiaMax = o.m_nDiaMax;
    m_nSpaceMin = o.m_nSpaceMin;
    m_nSpaceOpt = o.m_nSpaceOpt;
    m_nSpaceMax = o.m_nSpaceMax;
    m_nCover = o.m_nCover;
    m_nReserved3 = o.m_nReserved3;
    m_fSupportFactor = o.m_fSupportFactor;
    m_fMidFactor = o.m_fMidFactor;
    m_fMidAngle = o.m_fMidAngle;
    m_fE = o.m_fE;
    m_fPoisson = o.m_fPoisson;
    m_fG = o.m_fG;
    return *this;
}

void CYxbSheJiCanShu::SetDefault() {
    // Nonzero, so Prepare leaves the elastic constants set below untouched.
    m_nCaiLiao = 1;
    m_nReserved1 = 2;
    m_nReserved2 = 8;
    m_nConGrade = 20;
    m_nBarGrade = 3;
    m_nDiaMin = 12;
    m_nDiaOpt = 14;
    m_nDiaMax = 50;
    m_nSpaceMin = 50;
    m_nSpaceOpt = 300;
    m_nSpaceMax = 300;
    m_nCover = 15;
    m_nReserved3 = 15;
    m_fSupportFactor = 1.0f;
    m_fMidFactor = 1.0f;
    m_fMidAngle = 0.0f;
    m_fE = 30000.0f;
    m_fPoisson = 0.0f;
    m_fG = 30000.0f;
}

int CYxbSheJiCanShu::SaveData(calcframe::TextFile* file) const {
    if (!file) return 0;
    file->Printf("%2d,%2d,%2d,%2d,%2d\n", m_nCaiLiao, m_nReserved1, m_nReserved2, m_nConGrade, m_nBarGrade);
    // The five older values stay first, with the version and spacing after them, because LoadData
    // tells the layouts apart by how many values it finds.
    file->Printf("%4d,%4d,%4d,%4d,%4d,%d,%d,%d,%d\n", m_nDiaMin, m_nDiaOpt, m_nDiaMax, m_nCover, m_nReserved3,
                 kBarLineVersion, m_nSpaceMin, m_nSpaceOpt, m_nSpaceMax);
    file->Printf("%8.3f,%8.3f,%8.3f\n", m_fSupportFactor, m_fMidFactor, m_fMidAngle);
    file->Printf("%f,%f,%f\n", m_fE, m_fPoisson, m_fG);
    return 1;
}

int CYxbSheJiCanShu::LoadData(calcframe::TextFile* file, std::string* fault, bool* newer) {
    CYxbSheJiCanShu r(*this);
    std::string line1, line2, line3, line4;
    if (!ReadRecordLine(file, line1) || !ReadRecordLine(file, line2)) return 0;
    // Taken before the next two reads, so that the fault text names the bar line and not the last
    // line.
    const int barLine = static_cast<int>(file->LinesRead());
    if (!ReadRecordLine(file, line3) || !ReadRecordLine(file, line4)) return 0;
    calcframe::vsscanf(line1, "%2d,%2d,%2d,%2d,%2d", &r.m_nCaiLiao, &r.m_nReserved1, &r.m_nReserved2,
                       &r.m_nConGrade, &r.m_nBarGrade);
    // The spacing goes into locals first: a five-value line must leave the object's current
    // spacing in place.
    int version = 0, spaceMin = 0, spaceOpt = 0, spaceMax = 0;
    const int n = calcframe::vsscanf(line2, "%4d,%4d,%4d,%4d,%4d,%d,%d,%d,%d", &r.m_nDiaMin, &r.m_nDiaOpt,
                                     &r.m_nDiaMax, &r.m_nCover, &r.m_nReserved3, &version, &spaceMin, &spaceOpt,
                                     &spaceMax);
    // Files written before the spacing range have five values on this line.
    if (n >= 6 && version != kBarLineVersion) {
        // Version 2 takes the first text and sets newer to true, version 0 takes the second and
        // sets it to false. Either pointer may be null.
        if (fault) {
            *fault = version > kBarLineVersion
                         ? calcframe::FormatTyped("第%d行第6项：", barLine) + calcframe::NewerVersionText(version, kBarLineVersion)
                         : calcframe::FormatTyped("第%d行第6项的格式版本%d无效，本格式只有版本1", barLine, version);
        }
        if (newer) *newer = version > kBarLineVersion;
        return 0;
    }
    if (n >= 6) {
        r.m_nSpaceMin = spaceMin;
        r.m_nSpaceOpt = spaceOpt;
        r.m_nSpaceMax = spaceMax;
    }
    calcframe::vsscanf(line3, "%8.3f,%8.3f,%8.3f", &r.m_fSupportFactor, &r.m_fMidFactor, &r.m_fMidAngle);
    calcframe::vsscanf(line4, "%f,%f,%f", &r.m_fE, &r.m_fPoisson, &r.m_fG);
    *this = r;
    return 1;
}

// G = E / (2(1 + ν)): 30000 with ν = 0.2 gives 30000 / 2.4 = 12500. Near ν = -1 the divisor
// vanishes, and E itself is returned.
float CYxbSheJiCanShu::ShearModulusOf(float e, float poisson) {
    const float d = 2.0f * (1.0f + poisson);
    return std::fabs(d) <= 0.00001f ? e : e / d;
}

int CYxbSheJiCanShu::Prepare() {
    if (m_nCaiLiao != 0) return 1;
    Con_Prop prop;
    // If the grade lookup fails, E and ν keep their values and G is still recomputed from them.
    if (get_rc_property(m_nConGrade, &prop)) {
        m_fE = prop.Ec;
        m_fPoisson = prop.Vc;
    }
    m_fG = ShearModulusOf(m_fE, m_fPoisson);
    return 1;
}

int CYxbSheJiCanShu::CheckPoisson(std::string& message) const {
    // Inside this range ShearModulusOf divides by 1.002 up to 3. NaN fails both comparisons and is
    // rejected too.
    if (m_fPoisson >= -0.499f && m_fPoisson < 0.5f) return 1;
    message = "泊松比必须大于等于-0.499且小于0.5!";
    return 0;
}
