// The caisson slab: joining and choice of bars, hand-back to the spans,
// crack checks and the section data.

#include "caissonrebar/caisson_slab.h"

#include <algorithm>

#include <calcframe/messages.h>

#include "caissonrebar/section_fields.h"

namespace {

// A position's reinforcement from a join: the areas and bars replaced,
// the record's further values kept.
void TakeJoined(CMTRCSpanFinal& final, int position, const CMTReinResBase& joined) {
    // Only this position of the final changes; its other two positions stay as they are.
    final.m_Rein[position] = joined;
}

void TakeGoverning(CMTRCSpanFinal& final, int position, const std::vector<CMTRCSpanFinal>& list, const int index[2],
                   const int from[2]) {
    // Each face is copied from its own source, since GetReinMax may have found the two faces
    // governed by different spans or supports.
    for (int f = 0; f < 2; ++f)
        final.CopyReinCraftCombMN(position, f, list[static_cast<std::size_t>(index[f])], from[f]);
}

}  // namespace

CGRQWRCCaissonSlab::CGRQWRCCaissonSlab() { m_nJieGou = gravitymodel::CX_DiBan; }

// Keeps the count within the two entries of m_Combs: 0 is used as 1, and 5 as 2. Loops over groups
// rely on this for their index.
int CGRQWRCCaissonSlab::Groups() const { return std::clamp(m_nCombGroups, 1, 2); }

int CGRQWRCCaissonSlab::IsCombEmpty() const {
    std::size_t total = 0;
    for (int g = 0; g < Groups(); ++g) total += m_Combs[static_cast<std::size_t>(g)].size();
    return total == 0 ? 1 : 0;
}

// Limits work to rows present in both final lists, so a caller can index either with the result.
// Five spans against four finals give 4 and one message; the fifth span is left alone. The message
// shows group and combination counted from 1.
std::size_t CGRQWRCCaissonSlab::MatchedSpans(const CGRQWRCCaissonSlabComb& comb, int group, int index) const {
    const std::size_t rows = std::min(m_FinalTrans.size(), m_FinalLong.size());
    if (comb.m_Spans.size() <= rows) return comb.m_Spans.size();
    tell_error1(kMismatchCode, "工艺%d组合%d的箱格排数多于配筋记录，多出的已跳过", group + 1, index + 1);
    return rows;
}

// Makes both sides of a common support need the same steel. Each step reads from copies taken
// before it writes, so a record already changed in the step cannot feed the next one. The steps
// touch different positions: toe and first cell, all mid-spans, neighbouring cells, then the
// longitudinal supports.
void CGRQWRCCaissonSlab::JoinRein() {
    int index[2] = {}, from[2] = {};
    if (bHasToe && !m_FinalTrans.empty()) {
        const std::vector<CMTRCSpanFinal> list = {m_ToeFinalTrans, m_FinalTrans[0]};
        // Mode 3 compares position 2 of the first entry with position 0 of the second, so the toe
        // must stand first in the list.
        const CMTReinResBase joined = GetReinMax(3, list, index, from);
        TakeJoined(m_FinalTrans[0], 0, joined);
        TakeJoined(m_ToeFinalTrans, 2, joined);
        TakeGoverning(m_FinalTrans[0], 0, list, index, from);
    }
    if (!m_FinalTrans.empty()) {
        const std::vector<CMTRCSpanFinal> list = m_FinalTrans;
        // Every cell row receives the largest mid-span requirement, face by face.
        const CMTReinResBase mid = GetReinMax(1, list, index, from);
        for (CMTRCSpanFinal& final : m_FinalTrans) {
            TakeGoverning(final, 1, list, index, from);
            TakeJoined(final, 1, mid);
        }
    }
    // Three rows give two joins: 0 with 1 and 1 with 2. The last row's position 2 has no neighbour
    // and keeps its own requirement.
    for (std::size_t k = 0; k + 1 < m_FinalTrans.size(); ++k) {
        const std::vector<CMTRCSpanFinal> list = {m_FinalTrans[k], m_FinalTrans[k + 1]};
        const CMTReinResBase joined = GetReinMax(3, list, index, from);
        TakeJoined(m_FinalTrans[k], 2, joined);
        TakeJoined(m_FinalTrans[k + 1], 0, joined);
        TakeGoverning(m_FinalTrans[k], 2, list, index, from);
        TakeGoverning(m_FinalTrans[k + 1], 0, list, index, from);
    }
    for (CMTRCSpanFinal& final : m_FinalLong) {
        const std::vector<CMTRCSpanFinal> list = {final};
        // With one span in the list, mode 2 compares its two supports. Needs of 900 and 1200 on a
        // face give 1200 at both.
        const CMTReinResBase joined = GetReinMax(2, list, index, from);
        for (int p : {0, 2}) {
            TakeJoined(final, p, joined);
            TakeGoverning(final, p, list, index, from);
        }
    }
}

void CGRQWRCCaissonSlab::SelectRein() {
    if (IsCombEmpty()) return;
    // Joining comes first because the bars are chosen from the joined areas.
    JoinRein();
    // The check above guarantees that group 1 has a combination when group 0 is empty, so front()
    // is valid.
    const std::size_t group = m_Combs[0].empty() ? 1 : 0;
    const CGRQWRCCaissonSlabComb& first = m_Combs[group].front();
    const std::size_t n = MatchedSpans(first, static_cast<int>(group), 0);
    for (std::size_t k = 0; k < n; ++k) {
        // Thickness in metres to mm² per metre of width: 0.5 m gives 500000.
        const double area = first.m_Spans[k].dThick * 1e6;
        m_FinalTrans[k].SelectRein(m_nSteelGrade, area, m_nBarNum[0], m_nBarNum[2]);
        m_FinalLong[k].SelectRein(m_nSteelGrade, area, m_nBarNum[1], m_nBarNum[3]);
    }
    const double toeArea = first.m_Toe.dThick * 1e6;
    m_ToeFinalTrans.SelectRein(m_nSteelGrade, toeArea, m_nBarNum[0], m_nBarNum[2]);
    m_ToeFinalLong.SelectRein(m_nSteelGrade, toeArea, m_nBarNum[1], m_nBarNum[3]);
}

// Must follow SelectRein, which puts the chosen bars into the finals. Spans beyond the matched
// rows keep what they had.
void CGRQWRCCaissonSlab::TransReinFromFinal() {
    for (int g = 0; g < Groups(); ++g) {
        auto& combs = m_Combs[static_cast<std::size_t>(g)];
        for (std::size_t c = 0; c < combs.size(); ++c) {
            CGRQWRCCaissonSlabComb& comb = combs[c];
            const std::size_t n = MatchedSpans(comb, g, static_cast<int>(c));
            for (std::size_t k = 0; k < n; ++k) {
                comb.m_Spans[k].m_Res.CopyReinResBase(m_FinalTrans[k].m_Rein);
                comb.m_Spans[k].m_ResLong.CopyReinResBase(m_FinalLong[k].m_Rein);
                // The toe belongs to the combination, not to a row, so it is copied once, with the
                // first row.
                if (k != 0) continue;
                comb.m_Toe.m_Res.CopyReinResBase(m_ToeFinalTrans.m_Rein);
                comb.m_Toe.m_ResLong.CopyReinResBase(m_ToeFinalLong.m_Rein);
            }
        }
    }
}

void CGRQWRCCaissonSlab::ReSetCrackData() {
    for (CMTRCSpanFinal& final : m_FinalTrans) final.ReSetCrackData();
    for (CMTRCSpanFinal& final : m_FinalLong) final.ReSetCrackData();
    m_ToeFinalTrans.ReSetCrackData();
    m_ToeFinalLong.ReSetCrackData();
}

int CGRQWRCCaissonSlab::CalCrack(double alpha3, const double* alpha3s) {
    // The finals keep the largest width seen, so results of an earlier run would survive without
    // this reset.
    ReSetCrackData();
    for (int g = 0; g < Groups(); ++g) {
        auto& combs = m_Combs[static_cast<std::size_t>(g)];
        for (std::size_t c = 0; c < combs.size(); ++c) {
            CGRQWRCCaissonSlabComb& comb = combs[c];
            const int j = static_cast<int>(c);
            auto pick = [&](const CGRQWRCCaissonSlabSpan& s) {
                // alpha3s must hold at least three values when it is given; without it alpha3
                // serves every kind.
                return s.m_ZH.m_nKind == 1 || !alpha3s ? alpha3 : alpha3s[2];
            };
            if (bHasToe) CalSpanCrack(g, j, pick(comb.m_Toe), comb.m_Toe, m_ToeFinalTrans, m_ToeFinalLong);
            const std::size_t n = MatchedSpans(comb, g, j);
            for (std::size_t k = 0; k < n; ++k)
                CalSpanCrack(g, j, pick(comb.m_Spans[k]), comb.m_Spans[k], m_FinalTrans[k], m_FinalLong[k]);
        }
    }
    return 1;
}

void CGRQWRCCaissonSlab::CalSpanCrack(int group, int comb, double alpha3, CGRQWRCCaissonSlabSpan& span,
                                      CMTRCSpanFinal& trans, CMTRCSpanFinal& longitudinal) {
    const int kind = span.m_ZH.m_nKind;
    if (kind == 2) return;
    if (span.m_Comb.m_nKind != kind) {
        // The design span reads its own record's kind: it is made the
        // slab's for the check.
        tell_error1(kMismatchCode, "工艺%d组合%d的组合类型不一致，按作用组合的类型验算裂缝", group + 1, comb + 1);
        // The change stays in the span, so a second check of the same data does not report it
        // again.
        span.m_Comb.m_nKind = kind;
    }
    const int row = CMTRCSpan::CrackRow(kind);
    CMTRCSpanRes* sets[2] = {&span.m_Res, &span.m_ResLong};
    const CMTRCSpanFinal* finals[2] = {&trans, &longitudinal};
    for (int d = 0; d < 2; ++d)
        for (int p = 0; p < 3; ++p) {
            // Picks the face in tension by the rule GetSpanWmax applies with flag 0: a moment of
            // -20 takes face 1, and 0 takes face 0.
            const int face = span.ServiceMoment(sets[d]->m_M[p]) < 0 ? 1 : 0;
            CMTCrackRes& crack = sets[d]->m_Crack[3 * row + p];
            // The bars come straight from the finals and must be in the crack records before
            // span.CalCrack reads them.
            crack.m_dAs = finals[d]->m_Rein[p].m_dAsReal[face];
            crack.m_strRein = finals[d]->m_Rein[p].m_strRein[face];
        }
    CLiangJMData& data = BeamData();
    // The section data is shared by all spans, so height and alpha3 are set again for each; 0.5 m
    // becomes 500.
    caissonrebar::beamfields::Height(data) = static_cast<float>(span.dThick * 1000);
    caissonrebar::beamfields::Alpha3(data) = alpha3;
    span.CalCrack(data, m_dCover1, m_dCover2, dWlim, SectionDriver());
    // Each direction is collected with the covers it was checked with. No effective height is
    // given, so GetRoulte uses twice the cover.
    GetSpanWmax(group, comb, row, m_dCover1, nullptr, span.m_Res, trans, 0);
    GetSpanWmax(group, comb, row, m_dCover2, nullptr, span.m_ResLong, longitudinal, 0);
}

void CGRQWRCCaissonSlab::InitSecData(int concreteGrade, CLiangJMData& data) const {
    // The root fills the data first, then the two settings are written crosswise: {30, 50} arrives
    // as {50, 30}. This fits the span design, which negates the moments and exchanges the faces.
    CGRQWRCChenXiangGJ::InitSecData(concreteGrade, data);
    caissonrebar::beamfields::FaceSetting(data, 0) = m_dFaceSetting[1];
    caissonrebar::beamfields::FaceSetting(data, 1) = m_dFaceSetting[0];
}
