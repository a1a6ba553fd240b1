// A wall strip span above 1.5L: forces from the continuous beam, design,
// crack checks, the moment diagram and the block.

#include "caissonrebar/wall_span_up.h"

#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <quaytables/record_arrays.h>
#include <winport/format.h>

#include "../../records/src/record_lines.h"

// Any limit state other than 1 falls to slot 0. For the serviceability state kind 1 gives slot 1
// and every other kind slot 3, so slot 2 is never returned.
int CGRQWRCCaissonWallSpanUp::Slot(int limitState) const {
    if (limitState != 1) return 0;
    return m_Comb.m_nKind == 1 ? 1 : 3;
}

void CGRQWRCCaissonWallSpanUp::CalLoad() {
    m_dLoad[0] = m_Comb.GetSd_CZL(0);
    // Case 0 fills slot 1 and case 2 fills slot 3, the slot that Slot(1) returns for the same
    // combination. The remaining slots keep what they held.
    const int serviceCase = m_Comb.m_nKind == 1 ? 0 : 2;
    m_dLoad[serviceCase + 1] = m_Comb.GetSd_SY(0, serviceCase);
}

// Samples the solved beam at 31 points and replaces the diagram of this limit state. Call it
// before GetMaxM, GetMV or DrawM, which read the stored diagram.
int CGRQWRCCaissonWallSpanUp::GetSpanM(int limitState, CYqLxl* beam, int spanIndex) {
    if (!beam) return 0;
    std::vector<double>& diagram = m_vM[Slot(limitState)];
    diagram.clear();
    // All diagrams share one set of abscissae, filled only while m_vX is empty, so m_vX has to be
    // cleared if m_dL changes.
    const bool fillAbscissae = m_vX.empty();
    double t = 0.0;
    for (int j = 0; j < kDiagramPoints; ++j) {
        // 31 points make 30 steps of 1/30. t is a fraction of the span: with m_dL = 6, point 15
        // has t = 0.5 and lies at 3 m.
        if (j > 0) t += 0.03333333333333333;
        if (fillAbscissae) m_vX.push_back(t * m_dL);
        // The ends are read just inside the span. The fixed last value also keeps the rounding
        // summed up in t out of the end reading.
        const double at = j == 0 ? 1e-6 : (j == kDiagramPoints - 1 ? 0.999999 : t);
        // The beam counts spans from 1 and spanIndex from 0. A beam moment of 50000 N·m is stored
        // as -50 kN·m.
        diagram.push_back(kBeamToKN * beam->GetResult(spanIndex + 1, 2, at));
    }
    return 1;
}

// With 3 points or fewer M and index stay untouched, so the caller must set them beforehand.
void CGRQWRCCaissonWallSpanUp::GetMaxM(int limitState, double M[3], int* index) const {
    const std::vector<double>& diagram = m_vM[Slot(limitState)];
    const std::size_t n = diagram.size();
    if (n <= 3) return;
    M[0] = diagram.front();
    M[2] = diagram.back();
    double positive = 0.0, negative = 0.0;
    int positiveAt = 0, negativeAt = 0;
    // Only inner points compete for the mid-span value. The strict comparisons keep the first of
    // equal peaks, and a sign that never occurs leaves 0 at index 0.
    for (std::size_t j = 1; j + 1 < n; ++j) {
        const double v = diagram[j];
        if (v >= 0.0 && v > positive) positive = v, positiveAt = static_cast<int>(j);
        if (v <= 0.0 && v < negative) negative = v, negativeAt = static_cast<int>(j);
    }
    bool takePositive = false;
    // The left end moment decides the sign taken at mid-span. Near zero, truncated sizes are
    // compared: 12.9 against -12.1 ties at 12 and takes the negative one, while 13.0 against -12.9
    // takes the positive one.
    if (std::fabs(M[0]) < 1e-6) {
        // No end moment: whole kN·m decide, the sagging one only when larger.
        takePositive = std::trunc(std::fabs(positive)) > std::trunc(std::fabs(negative));
    } else {
        // A hogging left end, such as -40, takes the largest positive inner moment; a positive one
        // takes the most negative. The right end has no say.
        takePositive = M[0] < 0.0;
    }
    M[1] = takePositive ? positive : negative;
    if (index) *index = takePositive ? positiveAt : negativeAt;
}

// The moments come from the diagram GetSpanM stored, not from the beam, which serves only the
// shears. If that diagram is still empty, zeros are written.
int CGRQWRCCaissonWallSpanUp::GetMV(int limitState, CYqLxl* beam, int spanIndex, CMTRCSpanRes& res) {
    if (!beam) return 0;
    double M[3] = {0.0, 0.0, 0.0};
    GetMaxM(limitState, M, nullptr);
    for (int k = 0; k < 3; ++k) {
        // The service moments go to the field that matches the combination kind, split as in Slot.
        if (limitState == 0)
            res.m_M[k].m_dValue = M[k];
        else if (m_Comb.m_nKind == 1)
            res.m_M[k].m_dServiceShort = M[k];
        else
            res.m_M[k].m_dService[2] = M[k];
    }
    if (limitState == 0) {
        res.m_V[0].m_dValue = kBeamToKN * beam->GetResult(spanIndex + 1, 3, 1e-6);
        res.m_V[1].m_dValue = kBeamToKN * beam->GetResult(spanIndex + 1, 3, 0.999999);
    }
    return 1;
}

// This and the three functions below run the base class calculation on the span's own m_Res.
int CGRQWRCCaissonWallSpanUp::CalAs(CLiangJMData& data, const double covers[2][2],
                                    const caissonrebar::ISectionDriver* driver) {
    return CMTRCSpan::CalAs(data, covers, m_Res, driver);
}

int CGRQWRCCaissonWallSpanUp::CalAs(CZhuJMData& data, const double covers[2][2],
                                    const caissonrebar::ISectionDriver* driver) {
    return CMTRCSpan::CalAs(data, covers, m_Res, driver);
}

int CGRQWRCCaissonWallSpanUp::CalCrack(CLiangJMData& data, const double covers[2][2], double allowedWidth,
                                       const caissonrebar::ISectionDriver* driver) {
    return CMTRCSpan::CalCrack(data, covers, allowedWidth, m_Res, 1, driver);
}

int CGRQWRCCaissonWallSpanUp::CalCrack(CZhuJMData& data, const double covers[2][2], double allowedWidth,
                                       const caissonrebar::ISectionDriver* driver) {
    return CMTRCSpan::CalCrack(data, covers, allowedWidth, m_Res, driver);
}

void CGRQWRCCaissonWallSpanUp::DrawM(CBase_SGT* canvas, int slot, float Mmax, float height, int labelEnds,
                                     float x0, float y0, float unit) const {
    if (!canvas || slot < 0 || slot > 3) return;
    const float h = 0.3f * unit;
    canvas->Draw_Line(x0, y0, x0 + unit * static_cast<float>(m_dL), y0);
    // The base line is drawn in any case, but the ordinates are divided by Mmax, so a value near
    // zero ends the drawing here.
    if (Mmax <= 1e-5f) return;
    double governing[3] = {0.0, 0.0, 0.0};
    int mid = 0;
    // GetMaxM takes a limit state, not a slot, so for any slot but 0 the governing point comes
    // from the diagram that Slot(1) selects.
    GetMaxM(slot != 0 ? 1 : 0, governing, &mid);
    const std::vector<double>& diagram = m_vM[slot];
    const int n = static_cast<int>(std::min(diagram.size(), m_vX.size()));
    float lastX = 0.0f, lastY = 0.0f;
    for (int j = 0; j < n; ++j) {
        const float X = x0 + unit * static_cast<float>(m_vX[j]);
        // With Mmax 100, height 2 and unit 10, a moment of 50 lies at y0 - 10; negative moments
        // lie on the other side of the base line.
        const float Y = y0 - static_cast<float>(diagram[j] / Mmax) * height * unit;
        const bool first = j == 0, last = j == n - 1;
        if (first || last || j == mid) canvas->Draw_Line(X, Y, X, y0);
        if (!first) canvas->Draw_Line(lastX, lastY, X, Y);
        const bool label = (first && (labelEnds == 0 || labelEnds == 2)) ||
                           (last && (labelEnds == 1 || labelEnds == 2)) || j == mid;
        if (label) {
            const std::string text = winport::Format("%.3f", diagram[j]);
            const float width = canvas->GetTextWidth(text, h, 0.75f, canvas->GetCurStyle().c_str());
            canvas->Draw_Text(X - width / 2, Y > y0 ? Y : Y - h, h, 0.0f, text);
        }
        lastX = X;
        lastY = Y;
    }
}

// LoadData reads these fields in the same order, so both must change together.
int CGRQWRCCaissonWallSpanUp::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", 1);
    CMTRCSpan::SaveData(f);
    SaveDoubleAry(f, 4, m_dLoad);
    f->Printf("%g\n", m_dSpare);
    // The diagram part has its own version number, apart from the one that opens the block.
    f->Printf("%d\n", 1);
    const int n = static_cast<int>(m_vX.size());
    // A count of 0 ends the block; the four diagrams are written only when there are abscissae,
    // each preceded by its own length.
    f->Printf("%d\n", n);
    if (n > 0) {
        SaveDoubleAry(f, m_vX);
        for (const std::vector<double>& diagram : m_vM) {
            f->Printf("%d\n", static_cast<int>(diagram.size()));
            if (!diagram.empty()) SaveDoubleAry(f, diagram);
        }
    }
    return 1;
}

namespace {

// A count of values the rest of the file can hold: each takes a digit and
// a separator at least.
bool Holdable(const calcframe::TextFile& f, int n) { return static_cast<std::size_t>(n) <= (f.BytesLeft() + 1) / 2; }

}  // namespace

int CGRQWRCCaissonWallSpanUp::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    const auto version = caissonrebar::NextVersion(f);
    if (!version || *version <= 0) return 1;
    // Everything is read into a copy that replaces the span only at the end, so a refusal midway
    // changes nothing.
    CGRQWRCCaissonWallSpanUp read = *this;
    if (read.CMTRCSpan::LoadData(f) != 1) return 0;
    // The watch must exist before the numbers are read, as it is asked at the end whether one of
    // them was not finite.
    calcframe::NonFiniteWatch nonFinite;
    LoadDoubleAry(f, 4, read.m_dLoad);
    if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%g", &read.m_dSpare);
    const auto diagramVersion = caissonrebar::NextVersion(f);
    if (diagramVersion && *diagramVersion > 0) {
        int n = 0;
        if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%d", &n);
        if (n > 0) {
            // The count is tested before memory is taken for it. With 9 bytes left, at most (9 +
            // 1) / 2 = 5 values pass.
            if (!Holdable(*f, n)) return 0;
            read.m_vX.assign(static_cast<std::size_t>(n), 0.0);
            LoadDoubleAry(f, n, read.m_vX.data());
            for (std::vector<double>& diagram : read.m_vM) {
                int length = 0;
                if (const auto line = caissonrebar::NextLine(f)) calcframe::vsscanf(*line, "%d", &length);
                // A length of 0 has no values after it, and the copy keeps the diagram it started
                // with.
                if (length <= 0) continue;
                if (!Holdable(*f, length)) return 0;
                diagram.assign(static_cast<std::size_t>(length), 0.0);
                LoadDoubleAry(f, length, diagram.data());
            }
        }
    }
    if (!nonFinite.First().empty()) return 0;
    *this = std::move(read);
    return 1;
}
