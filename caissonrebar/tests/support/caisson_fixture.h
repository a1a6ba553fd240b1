#pragma once
// The default front wall of a caisson as the host program builds it: three
// spans of 4.0 m, thickness 0.35 m, two strips above 1.5L and a panel set
// 6.0 m high below it, one combination group with a persistent service
// combination, a transient one in the sinking phase and a seismic one.
// Every strip span carries a permanent and a dominant variable action whose
// design sum is 20 kPa; the panels carry the same actions growing from the
// top to the bottom. Compute() runs the host's steps up to the required
// areas and fills the finals the way the host does.

#include <memory>

#include "caissonrebar/caisson_wall.h"
#include "caissonrebar/section_fields.h"

namespace cr_fixture {

inline constexpr int kSpans = 3;
inline constexpr int kStrips = 2;
inline constexpr double kSpanLength = 4.0;
inline constexpr double kThickness = 0.35;
inline constexpr double kPanelHeight = 6.0;
inline constexpr double kPoisson = 0.0;
// Design sum of a strip span's actions: 1.2 · 10 + 1.6 · 5.
inline constexpr double kStripDesignLoad = 20.0;

inline CGRQWGJResultLoad Action(const char* name, int actKind, int main, double gamma, double top, double bottom) {
    CGRQWGJResultLoad load;
    load.SetName(name);
    load.m_nActKind = actKind;
    load.m_bMainAct = main;
    load.m_dGamma = gamma;
    load.m_dPsiC = 0.7;
    load.m_dPsiQ = 0.6;
    load.m_dPsiF = 0.7;
    load.m_dLoad[0] = top;
    load.m_dLoad[1] = bottom;
    return load;
}

// The actions of a combination kind; panels grow from top to bottom.
inline CGRQWGJResultOneZH Actions(int kind, bool panel) {
    CGRQWGJResultOneZH comb;
    comb.m_nKind = kind;
    comb.AddLoad(Action("土压力", 0, 0, 1.2, 10.0, panel ? 30.0 : 10.0));
    comb.AddLoad(Action("堆货荷载", 1, 1, 1.6, 5.0, 5.0));
    return comb;
}

inline CGRQWRCCaissonWallPhase Phase(int phaseIndex, int kind) {
    CGRQWRCCaissonWallPhase phase;
    phase.phase = phaseIndex;
    for (int b = 0; b < kStrips; ++b) {
        CGRQWRCCaissonWallBarUp strip;
        strip.thickness = kThickness;
        for (int i = 0; i < kSpans; ++i) {
            CGRQWRCCaissonWallSpanUp span;
            span.m_dL = kSpanLength;
            span.m_Comb = Actions(kind, false);
            strip.spans.push_back(span);
        }
        phase.strips.push_back(strip);
    }
    phase.lower.thickness = kThickness;
    phase.lower.height = kPanelHeight;
    for (int i = 0; i < kSpans; ++i) {
        CGRQWRCCaissonWallSpanDown panel;
        panel.m_dL = kSpanLength;
        panel.m_Comb = Actions(kind, true);
        phase.lower.spans.push_back(panel);
    }
    return phase;
}

// The filled wall before any calculation, its finals sized.
inline std::unique_ptr<CGRQWRCCaissonWall> Wall() {
    auto wall = std::make_unique<CGRQWRCCaissonWall>();
    wall->SetName("前墙");
    wall->m_nJieGou = gravitymodel::CX_QianBi;
    const int phases[3][2] = {{-1, 0}, {2, 1}, {-1, 2}};  // phase index, combination kind
    for (const auto& p : phases) {
        CGRQWRCCaissonWallComb comb;
        comb.phases.push_back(Phase(p[0], p[1]));
        wall->combinations[0].push_back(comb);
    }
    wall->stripFinals.assign(kStrips, std::vector<CMTRCSpanFinal>(kSpans));
    wall->lowerFinalsH.assign(kSpans, CMTRCSpanFinal());
    wall->lowerFinalsV.assign(kSpans, CMTRCSpanFinal());
    return wall;
}

// Per position and face the largest required area over the results, the
// first on ties, with the case that gave it.
struct Governing {
    double need[3][2] = {};
    int group[3][2] = {}, comb[3][2] = {};
    double M[3][2] = {}, N[3][2] = {};
    bool any[3][2] = {};

    void Take(const CMTRCSpanRes& res, int g, int c) {
        for (int k = 0; k < 3; ++k)
            for (int f = 0; f < 2; ++f) {
                const double a = res.m_Rein[k].m_dAsNeed[f];
                if (any[k][f] && a <= need[k][f]) continue;
                any[k][f] = true;
                need[k][f] = a;
                group[k][f] = g;
                comb[k][f] = c;
                M[k][f] = res.m_M[k].m_dValue;
                N[k][f] = res.m_N.m_dValue;
            }
    }
    void Into(CMTRCSpanFinal& final) const {
        for (int k = 0; k < 3; ++k)
            for (int f = 0; f < 2; ++f) {
                if (!any[k][f]) continue;
                final.m_Rein[k].m_dAsNeed[f] = need[k][f];
                final.CopyReinCraftCombMN(k, f, group[k][f], comb[k][f], M[k][f], N[k][f]);
            }
    }
};

inline void FillFinals(CGRQWRCCaissonWall& wall) {
    const int groups = wall.m_nCombGroups;
    auto each = [&](auto&& take) {
        for (int g = 0; g < groups; ++g)
            for (std::size_t c = 0; c < wall.combinations[g].size(); ++c)
                for (const CGRQWRCCaissonWallPhase& phase : wall.combinations[g][c].phases)
                    take(phase, g, static_cast<int>(c));
    };
    for (std::size_t i = 0; i < wall.stripFinals.size(); ++i)
        for (std::size_t n = 0; n < wall.stripFinals[i].size(); ++n) {
            Governing gov;
            each([&](const CGRQWRCCaissonWallPhase& p, int g, int c) { gov.Take(p.strips[i].spans[n].m_Res, g, c); });
            gov.Into(wall.stripFinals[i][n]);
        }
    for (std::size_t n = 0; n < wall.lowerFinalsH.size(); ++n) {
        Governing h, v;
        each([&](const CGRQWRCCaissonWallPhase& p, int g, int c) {
            h.Take(p.lower.spans[n].m_Res, g, c);
            v.Take(p.lower.spans[n].m_ResV, g, c);
        });
        h.Into(wall.lowerFinalsH[n]);
        v.Into(wall.lowerFinalsV[n]);
    }
}

// Loads, forces and required areas of every strip and panel (the wall's
// section driver), then the finals.
inline void Compute(CGRQWRCCaissonWall& wall) {
    CLiangJMData& data = wall.BeamData();
    wall.InitSecData(25, data);
    const caissonrebar::ISectionDriver* driver = wall.SectionDriver();
    for (int g = 0; g < wall.m_nCombGroups; ++g)
        for (CGRQWRCCaissonWallComb& comb : wall.combinations[g])
            for (CGRQWRCCaissonWallPhase& phase : comb.phases) {
                for (CGRQWRCCaissonWallBarUp& strip : phase.strips) {
                    for (CGRQWRCCaissonWallSpanUp& span : strip.spans) span.CalLoad();
                    strip.CalMV();
                    caissonrebar::beamfields::Height(data) = static_cast<float>(strip.thickness * 1000);
                    strip.CalAs(data, wall.m_dCover1, driver);
                }
                phase.lower.CalLoad();
                phase.lower.CalMV(kPoisson);
                caissonrebar::beamfields::Height(data) = static_cast<float>(phase.lower.thickness * 1000);
                for (CGRQWRCCaissonWallSpanDown& panel : phase.lower.spans)
                    panel.CalAs(data, wall.m_dCover1, wall.m_dCover2, driver);
            }
    FillFinals(wall);
}

}  // namespace cr_fixture
