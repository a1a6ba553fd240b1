// The member design settings block and its bar-layout groups.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>

#include "piercalc/gz_js_base_gj.h"

namespace {

constexpr int kSettingsLineBytes = 290;
constexpr int kBarGroupLineBytes = 500;

}  // namespace

int CPeiJin_JieMianOne::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    const int* v = m_nValue;
    f->Printf("%d, %d, %d, %d, %d, %d\n", v[0], v[1], v[2], v[3], v[4], v[5]);
    return 1;
}

// Fields are filled from the left: a line "3, 12" sets the first two values and leaves the other
// four as they were.
int CPeiJin_JieMianOne::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!fgets_skip_comment(line, kBarGroupLineBytes, f)) return 0;
    int* v = m_nValue;
    calcframe::vsscanf(line, "%d, %d, %d, %d, %d, %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    return 1;
}

CGz_GouJian_PJ::CGz_GouJian_PJ() { InitData(); }

// Also gives the starting values for LoadData on a fresh object: what an older block does not hold
// stays as set here.
void CGz_GouJian_PJ::InitData() {
    m_nFlagP = 0;
    m_nOptionA = 1;
    m_nOptionB = 7;
    m_nOptionC = 1;
    for (CPeiJin_JieMianOne& group : m_PeiJin) group = CPeiJin_JieMianOne();
    const int group1[6] = {3, 12, 14, 50, 100, 100};
    const int group2[6] = {10, 12, 18, 70, 150, 250};
    for (int i = 0; i < 6; ++i) {
        m_nGroup1[i] = group1[i];
        m_nGroup2[i] = group2[i];
    }
    m_nOptionD = 4;
    m_fFactorE = 1.0f;
    m_nCoverPrecastBottom = 40;
    m_nCoverPrecastTop = 40;
    m_nCoverMiddle = 40;
    m_nCoverTop = 40;
    m_fFactorF = 1.0f;
    m_nOptionG = 0;
    m_fFactorH = 0.2f;
    for (float& v : m_fValueI) v = 50.0f;
    m_fFactorJ = 1.2f;
    m_fAlfa1 = 1.0f;
    m_fAlfa2 = 1.0f;
    m_bBackCalcBars = 0;
    m_fAlfa3Short = 1.0f;
    m_fAlfa3Frequent = 1.2f;
    m_fAlfa3QuasiPermanent = 1.5f;
    m_fAlfa3Characteristic = 1.0f;
    m_nOptionK = 0;
    m_fCrackLimit = 0.2f;
    m_nOptionL[0] = 0;
    m_nOptionL[1] = 2;
    m_nOptionL[2] = 2;
    m_nOptionL[3] = 10;
    m_dValueM1 = 60.0;
    // Widened from float, so the value is about 0.80000001 and not the double 0.8. LoadData uses
    // the same expression for its reset; change both together.
    m_dValueM2 = static_cast<double>(0.8f);
    for (float& v : m_fValueN) v = 0.75f;
    for (int& v : m_nOptionO) v = 2;
}

// The line order is the file format. Additions of later versions stand at the end, so that
// LoadData can stop after the part its version knows; a new field needs a new line, a higher
// kVersion and a matching step in LoadData.
int CGz_GouJian_PJ::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Puts("##CGZ_GouJian_PJ\n");
    // The version is the eleventh field here, not a line of its own. Only the first value of
    // m_nGroup1 fits this line's layout; the other five open the next line.
    f->Printf("%d,%d,%d,%d,%d,%f,%d,%d,%d,%f,%d,%d\n", m_nOptionA, m_nOptionB, m_nGroup1[0], m_nOptionC, m_nOptionD,
              m_fFactorE, m_nCoverPrecastBottom, m_nCoverPrecastTop, m_nCoverMiddle, m_fFactorF, kVersion, m_nFlagP);
    const int* a = m_nGroup1;
    const int* b = m_nGroup2;
    f->Printf("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,\n", a[1], a[2], a[3], a[4], a[5], b[0], b[1], b[2], b[3], b[4], b[5]);
    // m_fValueI[3] is not part of this line: it came with the version 3 line further down, next to
    // m_nCoverTop.
    f->Printf("%d,%f,%f,%f,%f,%f,%f,%f\n", m_nOptionG, m_fFactorH, m_fValueI[0], m_fValueI[1], m_fValueI[2],
              m_fFactorJ, m_fAlfa1, m_fAlfa2);
    m_CustomJM.Save(f);
    f->Printf("%d,%lf,%d,%lf,%lf\n", m_Mat.HNT, m_Mat.GAMA, m_Mat.HNTYZ, m_Mat.GAMAYZ, m_Mat.DCH);
    for (const CCustomJMData& grades : m_CustomJM1) grades.Save(f);
    for (const CPeiJin_JieMianOne& group : m_PeiJin) group.SaveData(f);
    f->Printf("%d, %f, %d, %f, %f, %f, %f, %f,%d\n", m_nCoverTop, m_fValueI[3], m_bBackCalcBars, m_fAlfa3Short,
              m_fAlfa3Frequent, m_fAlfa3QuasiPermanent, m_fAlfa3Characteristic, m_fCrackLimit, m_nOptionK);
    f->Printf("%d, %d, %d, %d, %f, %f\n", m_nOptionL[0], m_nOptionL[1], m_nOptionL[2], m_nOptionL[3], m_dValueM1,
              m_dValueM2);
    // m_nOptionO[0] is written here and again on the next line. A version 6 block has only this
    // copy; from version 7 on the loader reads both and the later one wins.
    f->Printf("%f, %f, %d\n", m_fValueN[0], m_fValueN[1], m_nOptionO[0]);
    f->Printf("%d, %d, %d\n", m_nOptionO[0], m_nOptionO[1], m_nOptionO[2]);
    f->Printf("%f\n", m_fValueN[2]);
    return 1;
}

// The title line needs no step of its own, since the reader skips comment lines. The first three
// value lines are read for every version, the rest by the version found in the first. A refused
// block leaves the object alone, but the file has moved on.
int CGz_GouJian_PJ::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    // Read into a copy, taken only when the block was there whole.
    CGz_GouJian_PJ r(*this);
    std::string line;
    const auto next = [&line, f] { return fgets_skip_comment(line, kSettingsLineBytes, f) != 0; };

    // Stays 0 when the first line is too short to hold a version; then only the three common lines
    // are read.
    int version = 0;
    if (!next()) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%f,%d,%d,%d,%f,%d,%d", &r.m_nOptionA, &r.m_nOptionB, &r.m_nGroup1[0],
                       &r.m_nOptionC, &r.m_nOptionD, &r.m_fFactorE, &r.m_nCoverPrecastBottom, &r.m_nCoverPrecastTop,
                       &r.m_nCoverMiddle, &r.m_fFactorF, &version, &r.m_nFlagP);
    int* a = r.m_nGroup1;
    int* b = r.m_nGroup2;
    if (!next()) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,", &a[1], &a[2], &a[3], &a[4], &a[5], &b[0], &b[1],
                       &b[2], &b[3], &b[4], &b[5]);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f", &r.m_nOptionG, &r.m_fFactorH, &r.m_fValueI[0],
                       &r.m_fValueI[1], &r.m_fValueI[2], &r.m_fFactorJ, &r.m_fAlfa1, &r.m_fAlfa2);
    // The version test comes first, so a version 0 block does not lose a line to this read.
    if (version > 0 && !r.m_CustomJM.Load(f)) return 0;
    if (version > 1) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%d,%g,%d,%g,%g", &r.m_Mat.HNT, &r.m_Mat.GAMA, &r.m_Mat.HNTYZ, &r.m_Mat.GAMAYZ,
                           &r.m_Mat.DCH);
    }
    // Version 3 brought nine parts at once: four grade records, four bar groups and one line of
    // values. They must be read in the order SaveData writes them.
    if (version > 2) {
        for (CCustomJMData& grades : r.m_CustomJM1)
            if (!grades.Load(f)) return 0;
        for (CPeiJin_JieMianOne& group : r.m_PeiJin)
            if (!group.LoadData(f)) return 0;
        if (!next()) return 0;
        calcframe::vsscanf(line, "%d, %f, %d, %f, %f, %f, %f, %f,%d", &r.m_nCoverTop, &r.m_fValueI[3],
                           &r.m_bBackCalcBars, &r.m_fAlfa3Short, &r.m_fAlfa3Frequent, &r.m_fAlfa3QuasiPermanent,
                           &r.m_fAlfa3Characteristic, &r.m_fCrackLimit, &r.m_nOptionK);
    }
    // In a version 4 block the last field of this line is read and then dropped by the reset
    // below: a stored 60 still ends as 0.8. Version 5 added no line, it only changed the meaning
    // of that field, so there is no step for it.
    if (version > 3) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%d, %d, %d, %d, %g, %g", &r.m_nOptionL[0], &r.m_nOptionL[1], &r.m_nOptionL[2],
                           &r.m_nOptionL[3], &r.m_dValueM1, &r.m_dValueM2);
    }
    // Older blocks stored another value there: it goes back to its default.
    if (version < 5) r.m_dValueM2 = static_cast<double>(0.8f);
    if (version > 5) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%f, %f, %d", &r.m_fValueN[0], &r.m_fValueN[1], &r.m_nOptionO[0]);
    }
    // Runs after the version 6 step, so this copy of m_nOptionO[0] replaces the one read there.
    if (version > 6) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%d, %d, %d", &r.m_nOptionO[0], &r.m_nOptionO[1], &r.m_nOptionO[2]);
    }
    if (version > 7) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%f", &r.m_fValueN[2]);
    }
    *this = r;
    return 1;
}
