// The caisson wall: count checks, crack check, joining and choice of bars,
// hand-back to the spans and the column section data.

#include "caissonrebar/caisson_wall.h"

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <elemsolver/yq_lxl.h>

#include "caissonrebar/section_fields.h"

namespace {

// Tells the two kinds whose strips CrackPhase sends through the column section data, with a
// length, from those that go through the beam data.
bool Axial(gravitymodel::MT_CX_JIEGOU kind) {
    return kind == gravitymodel::CX_HengGe || kind == gravitymodel::CX_ZongGe;
}

// The serviceability value of a force for a combination kind: the
// standard value for a transient one, else the quasi-permanent one.
double Service(const CMTNeiLi_M& m, int kind) { return kind == 1 ? m.m_dServiceShort : m.m_dService[2]; }

// The chosen bars of the tension face of every position (face 1 under a
// service moment ≥ 0) into the crack records of the result's row.
void TakeChosenBars(CMTRCSpanRes& res, int kind, const CMTRCSpanFinal& final) {
    // The crack records lie in rows of three, one per position, so position k of a row is record 3
    // * row + k: row 1, position 2 is record 5.
    const int row = CMTRCSpan::CrackRow(kind);
    for (int k = 0; k < 3; ++k) {
        const int face = Service(res.m_M[k], kind) >= 0 ? 1 : 0;
        CMTCrackRes& crack = res.m_Crack[3 * row + k];
        crack.m_dAs = final.m_Rein[k].m_dAsReal[face];
        crack.m_strRein = final.m_Rein[k].m_strRein[face];
    }
}

}  // namespace

// The starting kind is one of those JoinRein treats as uniform, so a wall whose kind nobody sets
// gets one set of bars over all its spans.
CGRQWRCCaissonWall::CGRQWRCCaissonWall() { m_nJieGou = gravitymodel::CX_QianBi; }

// The clamp keeps each loop over the groups inside the two entries of combinations it may index,
// whatever count is stored: 0 gives 1 and 5 gives 2.
int CGRQWRCCaissonWall::Groups() const { return std::clamp(m_nCombGroups, 1, 2); }

// Holds when each strip and the lower V finals have as many records as the lower H finals. Callers
// rely on it to run one index n over all three. With no strips only the two lower lists are
// compared.
bool CGRQWRCCaissonWall::FinalsMatch() const {
    const std::size_t n = lowerFinalsH.size();
    bool match = lowerFinalsV.size() == n;
    for (const auto& strip : stripFinals) match = match && strip.size() == n;
    if (!match) tell_error1(kMismatchCode, "墙%s的条与下部板的配筋记录数不一致，未处理", m_szName);
    return match;
}

// Has to pass before a phase is indexed side by side with the finals, since it ties the strip
// count, the spans of each strip and the panel count to them. The group, combination and phase
// numbers serve the message only; they count from 0 and are shown from 1.
bool CGRQWRCCaissonWall::PhaseMatches(const CGRQWRCCaissonWallPhase& phase, int group, int comb, int index) const {
    bool match = phase.strips.size() == stripFinals.size() && phase.lower.spans.size() == lowerFinalsH.size() &&
                 phase.lower.spans.size() == lowerFinalsV.size();
    // The strip counts were compared first, so phase.strips[i] exists for each i reached here; the
    // loop ends at the first difference.
    for (std::size_t i = 0; match && i < stripFinals.size(); ++i)
        match = phase.strips[i].spans.size() == stripFinals[i].size();
    if (!match)
        tell_error1(kMismatchCode, "工艺%d组合%d阶段%d的条、跨或板数与配筋记录不符，已跳过", group + 1, comb + 1,
                    index + 1);
    return match;
}

// Counts combinations, not phases: a combination that holds no phase still makes the wall
// non-empty, so SelectRein tests the phases as well.
int CGRQWRCCaissonWall::IsCombEmpty() const {
    std::size_t total = 0;
    for (int g = 0; g < Groups(); ++g) total += combinations[static_cast<std::size_t>(g)].size();
    return total == 0 ? 1 : 0;
}

// The lower finals are reset along with the first strip, so in a wall without strips they stay as
// they are.
void CGRQWRCCaissonWall::ReSetCrackData() {
    for (std::size_t i = 0; i < stripFinals.size(); ++i) {
        for (CMTRCSpanFinal& final : stripFinals[i]) final.ReSetCrackData();
        if (i != 0) continue;
        for (CMTRCSpanFinal& final : lowerFinalsH) final.ReSetCrackData();
        for (CMTRCSpanFinal& final : lowerFinalsV) final.ReSetCrackData();
    }
}

// Clears the old crack data first, so after a mismatch the finals hold reset values and not those
// of an earlier run. The result is 1 on both paths and does not tell whether a check took place. A
// phase that does not match is skipped and the others still run.
int CGRQWRCCaissonWall::CalCrack(double alpha3, const double* alpha3s) {
    ReSetCrackData();
    if (!FinalsMatch()) return 1;
    for (int g = 0; g < Groups(); ++g) {
        auto& combs = combinations[static_cast<std::size_t>(g)];
        for (std::size_t c = 0; c < combs.size(); ++c)
            for (std::size_t p = 0; p < combs[c].phases.size(); ++p) {
                CGRQWRCCaissonWallPhase& phase = combs[c].phases[p];
                if (PhaseMatches(phase, g, static_cast<int>(c), static_cast<int>(p)))
                    CrackPhase(phase, g, static_cast<int>(c), alpha3, alpha3s);
            }
    }
    return 1;
}

// Relies on FinalsMatch and PhaseMatches having passed: strips, spans, panels and finals are
// indexed together with no further test.
void CGRQWRCCaissonWall::CrackPhase(CGRQWRCCaissonWallPhase& phase, int group, int comb, double alpha3,
                                    const double* alpha3s) {
    const caissonrebar::ISectionDriver* driver = SectionDriver();
    // Without the array the other kinds take the transient α3 as well.
    auto alpha3Of = [&](int kind) { return kind == 1 || !alpha3s ? alpha3 : alpha3s[2]; };
    for (std::size_t i = 0; i < phase.strips.size(); ++i) {
        CGRQWRCCaissonWallBarUp& strip = phase.strips[i];
        std::vector<CMTRCSpanFinal>& finals = stripFinals[i];
        for (std::size_t m = 0; m < strip.spans.size(); ++m) {
            // With equal spans only the first span is worked out; the copy further down hands its
            // outcome to the others.
            if (equalSpans == 0 || m == 0) {
                CGRQWRCCaissonWallSpanUp& span = strip.spans[m];
                const int kind = span.m_Comb.m_nKind;
                // Kind 2 gets no crack check, neither here nor for the panels below. The copying
                // of equal spans stands outside this test and takes place for it too.
                if (kind != 2) {
                    const int row = CMTRCSpan::CrackRow(kind);
                    // The chosen bars have to be in the crack records before CalCrack runs on this
                    // result; otherwise the records would still hold the bars of an earlier
                    // choice.
                    TakeChosenBars(span.m_Res, kind, finals[m]);
                    if (Axial(m_nJieGou)) {
                        CZhuJMData& data = ColumnData();
                        // Thickness is held in metres and the section height in millimetres, so
                        // 0.8 becomes 800. Height and α3 are written anew for each span because
                        // they change with the strip and with the combination kind.
                        caissonrebar::columnfields::Height(data) = static_cast<float>(strip.thickness * 1000);
                        caissonrebar::columnfields::Alpha3(data) = static_cast<float>(alpha3Of(kind));
                        caissonrebar::columnfields::Length(data) = static_cast<float>(span.m_dL);
                        span.CalCrack(data, m_dCover1, allowedCrackUpper, driver);
                    } else {
                        CLiangJMData& data = BeamData();
                        caissonrebar::beamfields::Height(data) = static_cast<float>(strip.thickness * 1000);
                        caissonrebar::beamfields::Alpha3(data) = alpha3Of(kind);
                        span.CalCrack(data, m_dCover1, allowedCrackUpper, driver);
                    }
                    // The effective-area depth of a member in tension, mm.
                    double depth = strip.thickness * 1000;
                    // A negative service axial force means tension here, and only then is the
                    // depth handed over; for zero or compression the pointer is null.
                    GetSpanWmax(group, comb, row, m_dCover1, Service(span.m_Res.m_N, kind) < 0 ? &depth : nullptr,
                                span.m_Res, finals[m], 1);
                }
                // Reached only with m == 0 when spans are equal, as the outer test lets no other
                // index in. Whole spans and whole finals are overwritten, so loads, lengths and
                // bars of the later spans become those of the first.
                if (equalSpans != 0) {
                    for (std::size_t j = 1; j < strip.spans.size(); ++j) strip.spans[j] = strip.spans[0];
                    for (std::size_t j = 1; j < finals.size(); ++j) finals[j] = finals[0];
                }
            }
            if (i != 0) continue;
            // The panels are visited once, with the first strip. Its span index also fits the
            // panels, because FinalsMatch made the strip and lower finals equally long and
            // PhaseMatches tied the phase to both.
            CGRQWRCCaissonWallSpanDown& panel = phase.lower.spans[m];
            const int kind = panel.m_Comb.m_nKind;
            if (kind == 2) continue;
            const int row = CMTRCSpan::CrackRow(kind);
            TakeChosenBars(panel.m_Res, kind, lowerFinalsH[m]);
            TakeChosenBars(panel.m_ResV, kind, lowerFinalsV[m]);
            CLiangJMData& data = BeamData();
            caissonrebar::beamfields::Height(data) = static_cast<float>(phase.lower.thickness * 1000);
            caissonrebar::beamfields::Alpha3(data) = alpha3Of(kind);
            // One call covers both directions of the panel, so the bars of m_Res and m_ResV must
            // both be in place before it.
            panel.CalCrack(data, m_dCover1, m_dCover2, allowedCrackLower, driver);
            double depth = strip.thickness * 1000;
            GetSpanWmax(group, comb, row, m_dCover1, Service(panel.m_Res.m_N, kind) < 0 ? &depth : nullptr,
                        panel.m_Res, lowerFinalsH[m], 1);
            // The V direction is measured with the second cover and never gets a tension depth.
            GetSpanWmax(group, comb, row, m_dCover2, nullptr, panel.m_ResV, lowerFinalsV[m], 1);
        }
    }
}

// Gives all spans the same bars: one set for both supports, positions 0 and 2, and one for the
// middle, position 1. GetReinMax also reports, for each face, the span and position its value came
// from, so the two faces may have different sources.
void CGRQWRCCaissonWall::JoinReinQHZWallX(std::vector<CMTRCSpanFinal>& finals) {
    if (finals.empty()) return;
    // Reading from a copy is essential: the loop below overwrites finals, and a source span
    // changed early would pass joined data on to the later ones.
    const std::vector<CMTRCSpanFinal> src = finals;
    int midSpan[2] = {}, midPos[2] = {}, supSpan[2] = {}, supPos[2] = {};
    const CMTReinResBase mid = GetReinMax(1, src, midSpan, midPos);
    const CMTReinResBase support = GetReinMax(2, src, supSpan, supPos);
    for (CMTRCSpanFinal& final : finals) {
        final.m_Rein[0] = support;
        final.m_Rein[1] = mid;
        final.m_Rein[2] = support;
        for (int f = 0; f < 2; ++f) {
            // The craft and combination forces must follow the bars they belong to. If face 0 was
            // governed by span 2 at position 0, each span takes that span's record for face 0,
            // while face 1 may come from another span.
            final.CopyReinCraftCombMN(0, f, src[static_cast<std::size_t>(supSpan[f])], supPos[f]);
            final.CopyReinCraftCombMN(1, f, src[static_cast<std::size_t>(midSpan[f])], midPos[f]);
            final.CopyReinCraftCombMN(2, f, src[static_cast<std::size_t>(supSpan[f])], supPos[f]);
        }
    }
}

// Joins the middle and position 2 over all panels; position 0 is left alone, so each panel keeps
// its own bars there.
void CGRQWRCCaissonWall::JoinReinWallY(std::vector<CMTRCSpanFinal>& finals) {
    if (finals.empty()) return;
    const std::vector<CMTRCSpanFinal> src = finals;
    int midSpan[2] = {}, midPos[2] = {}, supSpan[2] = {}, supPos[2] = {};
    const CMTReinResBase mid = GetReinMax(1, src, midSpan, midPos);
    const CMTReinResBase bottom = GetReinMax(2, src, supSpan, supPos);
    for (CMTRCSpanFinal& final : finals) {
        final.m_Rein[1] = mid;
        final.m_Rein[2] = bottom;
        for (int f = 0; f < 2; ++f) {
            final.CopyReinCraftCombMN(1, f, src[static_cast<std::size_t>(midSpan[f])], midPos[f]);
            final.CopyReinCraftCombMN(2, f, src[static_cast<std::size_t>(supSpan[f])], supPos[f]);
        }
    }
}

// For continuous walls the two spans meeting at a joint share its bars, and all spans share the
// middle ones. The outer ends, position 0 of the first span and position 2 of the last, keep their
// own. A single span has nothing to join and is left unchanged.
void CGRQWRCCaissonWall::JoinReinCHWallX(std::vector<CMTRCSpanFinal>& finals) {
    if (finals.size() < 2) return;
    const std::vector<CMTRCSpanFinal> src = finals;
    int midSpan[2] = {}, midPos[2] = {};
    const CMTReinResBase mid = GetReinMax(1, src, midSpan, midPos);
    for (std::size_t a = 0; a + 1 < src.size(); ++a) {
        const std::vector<CMTRCSpanFinal> pair = {src[a], src[a + 1]};
        int jointSpan[2] = {}, jointPos[2] = {};
        const CMTReinResBase joint = GetReinMax(3, pair, jointSpan, jointPos);
        finals[a].m_Rein[2] = joint;
        finals[a + 1].m_Rein[0] = joint;
        for (int f = 0; f < 2; ++f) {
            // jointSpan counts within the pair, 0 for the left span and 1 for the right, so a must
            // be added to reach the wall's span: a = 2 with 1 is span 3.
            const CMTRCSpanFinal& from = src[a + static_cast<std::size_t>(jointSpan[f])];
            finals[a].CopyReinCraftCombMN(2, f, from, jointPos[f]);
            finals[a + 1].CopyReinCraftCombMN(0, f, from, jointPos[f]);
        }
    }
    for (CMTRCSpanFinal& final : finals) {
        final.m_Rein[1] = mid;
        for (int f = 0; f < 2; ++f) final.CopyReinCraftCombMN(1, f, src[static_cast<std::size_t>(midSpan[f])], midPos[f]);
    }
}

// Kinds in neither group keep their bars unjoined. The lower finals are joined once, along with
// the first strip, and their V direction only for the uniform kinds.
void CGRQWRCCaissonWall::JoinRein() {
    const bool uniform = m_nJieGou == gravitymodel::CX_QianBi || m_nJieGou == gravitymodel::CX_HouBi ||
                         m_nJieGou == gravitymodel::CX_ZongGe;
    const bool continuous = m_nJieGou == gravitymodel::CX_CeBi || m_nJieGou == gravitymodel::CX_HengGe;
    for (std::size_t i = 0; i < stripFinals.size(); ++i) {
        if (uniform) {
            JoinReinQHZWallX(stripFinals[i]);
            if (i == 0) {
                JoinReinQHZWallX(lowerFinalsH);
                JoinReinWallY(lowerFinalsV);
            }
        } else if (continuous) {
            JoinReinCHWallX(stripFinals[i]);
            if (i == 0) JoinReinCHWallX(lowerFinalsH);
        }
    }
}

// Joining comes before selection, so the bars are picked for the joined values. Without a usable
// phase the method stops after joining, because the thicknesses for the areas are read from a
// phase.
void CGRQWRCCaissonWall::SelectRein() {
    if (!FinalsMatch()) return;
    JoinRein();
    if (IsCombEmpty()) return;
    // The first group that has combinations supplies the thicknesses, and of it only the first
    // phase of the first combination is looked at.
    const std::size_t group = combinations[0].empty() ? 1 : 0;
    if (combinations[group].empty() || combinations[group][0].phases.empty()) return;
    const CGRQWRCCaissonWallPhase& phase = combinations[group][0].phases[0];
    if (!PhaseMatches(phase, static_cast<int>(group), 0, 0)) return;
    // The area of a strip one metre wide in mm²: a thickness of 0.5 m gives 500000.
    const double lowerArea = phase.lower.thickness * 1e6;
    for (std::size_t i = 0; i < stripFinals.size(); ++i) {
        const double area = phase.strips[i].thickness * 1e6;
        for (std::size_t n = 0; n < lowerFinalsH.size(); ++n) {
            // Entries 0 and 2 of the bar numbers serve the strips and the lower H direction,
            // entries 1 and 3 the lower V direction.
            stripFinals[i][n].SelectRein(m_nSteelGrade, area, m_nBarNum[0], m_nBarNum[2]);
            if (i != 0) continue;
            lowerFinalsH[n].SelectRein(m_nSteelGrade, lowerArea, m_nBarNum[0], m_nBarNum[2]);
            lowerFinalsV[n].SelectRein(m_nSteelGrade, lowerArea, m_nBarNum[1], m_nBarNum[3]);
        }
    }
}

void CGRQWRCCaissonWall::MergeBothSideFinal(int face) {
    for (auto& strip : stripFinals)
        for (CMTRCSpanFinal& final : strip) final.MergeBothSide(face);
    for (CMTRCSpanFinal& final : lowerFinalsH) final.MergeBothSide(face);
    for (CMTRCSpanFinal& final : lowerFinalsV) final.MergeBothSide(face);
}

// Writes the final bars into each matching phase of each combination, so all phases carry the same
// bars. PhaseMatches bounds the indices; a phase that fails it keeps its former bars.
void CGRQWRCCaissonWall::TransReinFromFinal() {
    for (int g = 0; g < Groups(); ++g) {
        auto& combs = combinations[static_cast<std::size_t>(g)];
        for (std::size_t c = 0; c < combs.size(); ++c)
            for (std::size_t p = 0; p < combs[c].phases.size(); ++p) {
                CGRQWRCCaissonWallPhase& phase = combs[c].phases[p];
                if (!PhaseMatches(phase, g, static_cast<int>(c), static_cast<int>(p))) continue;
                for (std::size_t i = 0; i < phase.strips.size(); ++i)
                    for (std::size_t s = 0; s < phase.strips[i].spans.size(); ++s)
                        phase.strips[i].spans[s].m_Res.CopyReinResBase(stripFinals[i][s].m_Rein);
                for (std::size_t l = 0; l < phase.lower.spans.size(); ++l) {
                    phase.lower.spans[l].m_Res.CopyReinResBase(lowerFinalsH[l].m_Rein);
                    phase.lower.spans[l].m_ResV.CopyReinResBase(lowerFinalsV[l].m_Rein);
                }
            }
    }
}

// Reads the first phase of the first combination in group 0 only, and the list is empty if there
// is none, even when group 1 has phases.
std::vector<double> CGRQWRCCaissonWall::GetAllSpanL() const {
    std::vector<double> lengths;
    if (combinations[0].empty() || combinations[0][0].phases.empty()) return lengths;
    for (const CGRQWRCCaissonWallSpanDown& panel : combinations[0][0].phases[0].lower.spans)
        lengths.push_back(panel.m_dL);
    return lengths;
}

// Fills the column fields that stay the same from span to span. Height, α3 and length are not set
// here; CrackPhase writes them for each span.
void CGRQWRCCaissonWall::InitSecData(CZhuJMData& data) const {
    using namespace caissonrebar::columnfields;
    ShearCheck(data) = 1;
    NormalCheck(data) = 1;
    MemberType(data) = 0;
    Shape(data) = 0;
    Symmetric(data) = 1;
    FurtherValue(data) = static_cast<float>(std::min(m_dFaceSetting[0], m_dFaceSetting[1]));
    BarGrade(data) = m_nSteelGrade;
    StirrupGrade(data) = m_nStirrupGrade;
    ConcreteGrade(data) = columnConcreteGrade;
    Seismic(data) = 0;
    Line7Spare(data) = 0;
    ForceRecords(data) = 0;
    // The wall is designed as a strip one metre wide, in mm, which agrees with the areas in
    // SelectRein.
    Width(data) = 1000.0f;
    SideBars(data) = 1;
    FaceDirection(data) = 1;
    Alpha1(data) = static_cast<float>(m_dSecFactor[0]);
    Alpha2(data) = static_cast<float>(m_dSecFactor[1]);
    Prestress(data) = 0;
    AfterPrestress(data) = 0;
}

int CGRQWRCCaissonWall::Get_MaxMandV_LXL(CYqLxl* beam, double& M, double& V, double& Mmax, double& Mmin) {
    if (!beam) return 0;
    float mMax = -100000.0f, vMax = -100000.0f, mMin = 100000.0f, vMin = 100000.0f;
    // The clamp keeps the loop within the spans a beam can hold, even if its count is off.
    const int n = std::clamp(beam->m_nKuaNum, 0, CYqLxl::kMaxSpans);
    for (int span = 1; span <= n; ++span) {
        // Moments are sampled at the two ends and the middle and shears at the ends only, so a
        // larger moment between these points is not seen. The factor 0.001 turns N into kN.
        const float moments[3] = {static_cast<float>(beam->GetResult(span, 2, 0.00001) * 0.001),
                                  static_cast<float>(beam->GetResult(span, 2, 0.99999) * 0.001),
                                  static_cast<float>(beam->GetResult(span, 2, 0.5) * 0.001)};
        const float shears[2] = {static_cast<float>(beam->GetResult(span, 3, 0.00001) * 0.001),
                                 static_cast<float>(beam->GetResult(span, 3, 0.99999) * 0.001)};
        for (float m : moments) {
            mMax = std::max(mMax, m);
            mMin = std::min(mMin, m);
        }
        for (float v : shears) {
            vMax = std::max(vMax, v);
            vMin = std::min(vMin, v);
        }
    }
    // The value larger in size wins and keeps its sign, and a tie goes to the minimum: with -120
    // and 80, M is -120, Mmax 80 and Mmin -120.
    M = std::fabs(mMin) >= std::fabs(mMax) ? mMin : mMax;
    V = std::fabs(vMin) >= std::fabs(vMax) ? vMin : vMax;
    Mmax = mMax;
    Mmin = mMin;
    return 1;
}
