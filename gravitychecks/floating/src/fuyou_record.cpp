/*
 * Writes and reads the floating parameters as a block of text lines, with both methods following
 * the same fixed order. The size and volume sections are optional, and the flags that select them
 * are not stored in the block. The object that loads must therefore have the same flag settings as
 * the one that saved, or the lines shift against the fields. The volume items themselves are not
 * part of the block; only their sums are.
 */
#include <algorithm>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/text_file.h>
#include <gravitymodel/record_lines.h>
#include <quaytables/record_arrays.h>

#include "gravitychecks/fuyou_param.h"

namespace {

// The longest line of the block.
constexpr int kFloatingLine = 290;
// The one layout of the block.
constexpr int kFloatingVersion = 1;

}  // namespace

int CGRQWFuYouWenDingParam::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The limited count is used for the stored number and for the arrays alike, so the two agree
    // even if m_nHengQiang is out of range.
    const int n = RowCount();
    f->Printf("%d\n", kFloatingVersion);
    f->Printf("%d\n", m_bJuXing);
    // Only the value 1 switches the section on, here and in LoadData; any other non-zero value
    // leaves it out.
    if (m_bSaveChiCun == 1) {
        f->Printf("%f,%f,%f,%f\n", m_dB, m_dL, m_dH, m_dR);
        f->Printf("%f,%f,%f,%f\n", m_dDiBanH, m_dShuJiao, m_dDiJiaoB, m_dDiJiaoH);
        f->Printf("%d,%d\n", n, m_nZongQiang);
        f->Printf("%f\n", m_dZongQiangL);
        SaveDoubleAry(f, n, m_dHengQiangB.data());
    }
    if (m_bSaveVXY == 1)
        f->Printf("%f,%f,%f,%f,%f,%f,%f\n", m_dV0, m_dY0, m_dX0, m_dVZhi, m_dYZhi, m_dXZhi, m_dA);
    f->Printf("%f,%f,%f\n", m_dGama1, m_dGama2, m_dGamaW);
    f->Printf("%d,%d,%f\n", m_bJinCheng, m_bYeTi, m_dGamaYaZai);
    SaveDoubleAry(f, n, m_dYaZaiH.data());
    SaveDoubleAry(f, n, m_dQiangX.data());
    f->Printf("%d,%f,%f,%f,%f\n", m_bFengCangBan, m_dGamaFCB, m_dBFCB, m_dLFCB, m_dHFCB);
    f->Printf("%f,%f,%f\n", m_dBoGao, m_dQingJiao, m_dFuYuS);
    return 1;
}

// Values go straight into the members, so a return of 0 partway through leaves those already read
// in place.
int CGRQWFuYouWenDingParam::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    // Clears the line when reading fails, so text from the previous line cannot be parsed again.
    const auto next = [&] { return fgets_skip_comment(line, kFloatingLine, f) != 0 ? true : (line.clear(), false); };
    int version = 0;
    // The order of the conditions matters: the version is read, then checked, and only then does
    // the last next() fetch the shape line.
    if (!next() || calcframe::vsscanf(line, "%d\n", &version) != 1 ||
        !gravitymodel::RecordVersionKnown(*f, version, kFloatingVersion, kFloatingVersion, 1) || !next())
        return 0;
    calcframe::vsscanf(line, "%d\n", &m_bJuXing);
    // The shape switches the formulas between a rectangle and a circle.
    if (!gravitymodel::RecordFlagKnown(*f, m_bJuXing, 0, 1, 1)) return 0;
    if (m_bSaveChiCun == 1) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%g,%g,%g,%g\n", &m_dB, &m_dL, &m_dH, &m_dR);
        if (!next()) return 0;
        calcframe::vsscanf(line, "%g,%g,%g,%g\n", &m_dDiBanH, &m_dShuJiao, &m_dDiJiaoB, &m_dDiJiaoH);
        if (!next()) return 0;
        calcframe::vsscanf(line, "%d,%d\n", &m_nHengQiang, &m_nZongQiang);
        // The record holds ten rows: a larger count is read as ten (the
        // surplus values of the array lines are dropped); a negative one
        // is damage.
        if (m_nHengQiang < 0) return 0;
        // The negative test has to come first, because RowCount would turn -2 into 0 and hide the
        // damage. A count of 12 becomes 10 here.
        m_nHengQiang = RowCount();
        if (!next()) return 0;
        calcframe::vsscanf(line, "%g\n", &m_dZongQiangL);
        if (m_nHengQiang > 0 && LoadDoubleAry(f, m_nHengQiang, m_dHengQiangB.data()) != m_nHengQiang) return 0;
    }
    if (m_bSaveVXY == 1) {
        if (!next()) return 0;
        calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g\n", &m_dV0, &m_dY0, &m_dX0, &m_dVZhi, &m_dYZhi, &m_dXZhi, &m_dA);
    }
    if (!next()) return 0;
    calcframe::vsscanf(line, "%g,%g,%g\n", &m_dGama1, &m_dGama2, &m_dGamaW);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%d,%d,%g\n", &m_bJinCheng, &m_bYeTi, &m_dGamaYaZai);
    // Without the size section the count is the one already in the object, so it must be set to
    // the saved count before loading.
    const int n = RowCount();
    // Heights come before centres, as in SaveData. A short array fails the load, and with no rows
    // neither array is read.
    if (n > 0 && (LoadDoubleAry(f, n, m_dYaZaiH.data()) != n || LoadDoubleAry(f, n, m_dQiangX.data()) != n)) return 0;
    if (!next()) return 0;
    calcframe::vsscanf(line, "%d,%g,%g,%g,%g\n", &m_bFengCangBan, &m_dGamaFCB, &m_dBFCB, &m_dLFCB, &m_dHFCB);
    if (!next()) return 0;
    calcframe::vsscanf(line, "%g,%g,%g\n", &m_dBoGao, &m_dQingJiao, &m_dFuYuS);
    return 1;
}
