// Reinforcement records: bar texts and areas through the rebar notation,
// face copies, spacings and the block.

#include <calcframe/field_scan.h>
#include <drawpens/gang_jin.h>

#include "caissonrebar/rc_records.h"
#include "record_lines.h"

namespace {

// Keeps the reinforcement of two faces, 0 and 1, as bar counts and diameters together with the
// text, area and ratio derived from them. CalReinParam does the deriving, and UpdateSpace changes
// the counts and then runs it again. Copies between faces and records go through CopyFace, which
// relies on its callers for valid faces.
bool IsFace(int face) { return face == 0 || face == 1; }

// Spacings at or below it are no spacing.
constexpr float kTinySpacing = 1e-6f;

}  // namespace

void CMTReinResBase::CalReinParam(int steelGrade, double grossArea, int face) {
    if (!IsFace(face)) return;
    CGangJin bars;
    bars.m_nType = GJ_COUNTED;
    bars.m_nGrade = steelGrade;
    bars.n1 = m_nNum1[face];
    bars.d1 = m_nDia1[face];
    bars.n2 = m_nNum2[face];
    bars.d2 = m_nDia2[face];
    bars.m_nOther = 0;
    m_strRein[face] = bars.ToString(0);

    // The area is taken from the text read back, so it belongs to the bars as the text states
    // them.
    CGangJin back;
    back.FromString(m_strRein[face]);
    m_dAsReal[face] = back.Area();
    // Without a section there is no ratio: the last one stays.
    if (grossArea > 0.0) {
        m_dGrossArea[face] = grossArea;
        // In percent: an area of 1500 on a gross area of 500000 gives 0.3.
        m_dRatio[face] = m_dAsReal[face] / grossArea * 100.0;
    }
}

void CMTReinResBase::CopyFace(const CMTReinResBase& src, int from, int to, bool needToo) {
    // Without needToo the target keeps its own required area and takes only the bars provided.
    if (needToo) m_dAsNeed[to] = src.m_dAsNeed[from];
    m_dAsReal[to] = src.m_dAsReal[from];
    m_dRatio[to] = src.m_dRatio[from];
    m_nNum1[to] = src.m_nNum1[from];
    m_nDia1[to] = src.m_nDia1[from];
    m_dSpace1[to] = src.m_dSpace1[from];
    m_nNum2[to] = src.m_nNum2[from];
    m_nDia2[to] = src.m_nDia2[from];
    m_dSpace2[to] = src.m_dSpace2[from];
    m_strRein[to] = src.m_strRein[from];
    m_dGrossArea[to] = src.m_dGrossArea[from];
}

void CMTReinResBase::CopyReinResBySide(const CMTReinResBase* src, int face) {
    if (!src || !IsFace(face)) return;
    CopyFace(*src, face, face, true);
}

void CMTReinResBase::MergeBothSide(int face) {
    if (!IsFace(face)) return;
    // The other face is overwritten, not compared: face 0 goes onto face 1, and face 1 onto face
    // 0.
    CopyFace(*this, face, 1 - face, true);
}

void CMTReinResBase::UpdateSpace(int face, double spacing) {
    if (!IsFace(face) || !(spacing > kTinySpacing)) return;
    // Rounded down: a spacing of 150 gives 6 bars, and one above 1000 gives 0. The lower limit on
    // the spacing keeps the quotient near 1e9 at most, which fits an int.
    const int perMetre = static_cast<int>(1000.0 / spacing);
    if (m_nNum1[face] != 0) m_nNum1[face] = perMetre;
    if (m_nNum2[face] > 0) m_nNum2[face] = perMetre;
    CGangJin grade;
    // The grade is held only in the text here, so it must be read before CalReinParam rewrites
    // that text.
    grade.FromString(m_strRein[face]);
    // The kept gross area (none yet: text and area only).
    CalReinParam(grade.m_nGrade, m_dGrossArea[face], face);
}

CMTReinRes& CMTReinRes::operator=(const CMTReinResBase& base) {
    CMTReinResBase::operator=(base);
    return *this;
}

void CMTReinRes::CopyReinResBase(const CMTReinRes& src) {
    for (int face = 0; face < 2; ++face) CopyFace(src, face, face, false);
}

int CMTReinRes::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    // Only the inputs are filed. After a load the text, real area and ratio stay as they were
    // until CalReinParam runs.
    for (int face = 0; face < 2; ++face)
        f->Printf("%f,%d,%d,%d,%d\n", m_dAsNeed[face], m_nNum1[face], m_nDia1[face], m_nNum2[face], m_nDia2[face]);
    return 1;
}

int CMTReinRes::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    calcframe::NonFiniteWatch nonFinite;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 0;
    CMTReinRes read = *this;
    for (int face = 0; face < 2; ++face) {
        const auto line = caissonrebar::NextLine(f);
        // A file that ends early keeps the old values of the faces not read and still gives 1.
        if (!line) break;
        calcframe::vsscanf(*line, "%g,%d,%d,%d,%d\n", &read.m_dAsNeed[face], &read.m_nNum1[face],
                           &read.m_nDia1[face], &read.m_nNum2[face], &read.m_nDia2[face]);
    }
    if (!nonFinite.First().empty()) return 0;
    *this = read;
    return 1;
}
