// The fixture wall end to end with SectionDesign's drivers: loads, forces,
// required areas, finals, joined steel and bars, crack widths that
// recompute from their own stresses and ratios, hand-back, diagrams and
// files.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "caissonrebar/caisson_wall.h"
#include "support/caisson_fixture.h"
#include "support/golden.h"

namespace caisson_wall_e2e_test {

std::unique_ptr<CGRQWRCCaissonWall> Computed() {
    auto wall = cr_fixture::Wall();
    cr_fixture::Compute(*wall);
    return wall;
}

std::string Fixture(const char* name) { return std::string(CAISSONREBAR_FIXTURES) + "/wall/" + name; }

TEST(CrWallEndToEnd, ForcesOfTheStripsAndTheFinalsTheHostFills) {
    auto wall = Computed();
    for (const auto& comb : wall->combinations[0])
        for (const auto& span : comb.phases[0].strips[0].spans) {
            EXPECT_NEAR(span.m_dLoad[0], cr_fixture::kStripDesignLoad, 1e-9);
            EXPECT_NEAR(span.m_Res.m_M[0].m_dValue, -26.667, 2e-3);
            EXPECT_NEAR(span.m_Res.m_M[1].m_dValue, 13.333, 2e-3);
            EXPECT_NEAR(span.m_Res.m_M[2].m_dValue, -26.667, 2e-3);
            EXPECT_NEAR(std::fabs(span.m_Res.m_V[0].m_dValue), 40.0, 2e-3);
            EXPECT_NEAR(std::fabs(span.m_Res.m_V[1].m_dValue), 40.0, 2e-3);
            EXPECT_GT(span.m_Res.m_Rein[0].m_dAsNeed[0], 0.0);
        }
    // Service moments: persistent quasi-permanent (10 + 0.6 · 5 = 13 kPa),
    // transient standard (15 kPa), seismic none.
    const auto& spanP = wall->combinations[0][0].phases[0].strips[0].spans[0];
    const auto& spanT = wall->combinations[0][1].phases[0].strips[0].spans[0];
    EXPECT_NEAR(spanP.m_Res.m_M[0].m_dService[2], -13.0 * 16 / 12, 2e-3);
    EXPECT_NEAR(spanT.m_Res.m_M[0].m_dServiceShort, -15.0 * 16 / 12, 2e-3);
    // Each final holds the largest requirement with the case that gave it
    // (all three combinations have the same design loads: the first).
    const CMTRCSpanFinal& f = wall->stripFinals[1][2];
    EXPECT_EQ(f.m_Rein[0].m_dAsNeed[0], spanP.m_Res.m_Rein[0].m_dAsNeed[0]);
    EXPECT_EQ(f.m_nComb[0][0], 0);
}

TEST(CrWallEndToEnd, JoinChooseCrackHandBack) {
    auto wall = Computed();
    // The strip's largest support requirement per face, before joining.
    double support[2] = {0, 0};
    for (const auto& f : wall->stripFinals[0])
        for (int s = 0; s < 2; ++s) support[s] = std::max({support[s], f.m_Rein[0].m_dAsNeed[s], f.m_Rein[2].m_dAsNeed[s]});
    // Unequal spans are made equal to the first by the crack check.
    for (auto& comb : wall->combinations[0]) comb.phases[0].strips[0].spans[2].m_dL = 6.0;

    wall->SelectRein();
    for (const auto& f : wall->stripFinals[0])
        for (int s = 0; s < 2; ++s)
            for (int k : {0, 2}) {
                EXPECT_EQ(f.m_Rein[k].m_dAsNeed[s], support[s]);
                EXPECT_GE(f.m_Rein[k].m_dAsReal[s], f.m_Rein[k].m_dAsNeed[s]);
            }

    const double alpha3s[3] = {0, 0, 1.0};
    ASSERT_EQ(wall->CalCrack(1.0, alpha3s), 1);
    int checked = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const auto& strip = wall->combinations[0][c].phases[0].strips[0];
        EXPECT_EQ(strip.spans[2].m_dL, 4.0);
        const int kind = static_cast<int>(c);
        const int row = CMTRCSpan::CrackRow(kind);
        for (int k = 0; k < 3; ++k) {
            const CMTCrackRes& crack = strip.spans[0].m_Res.m_Crack[3 * row + k];
            if (kind == 2) {
                EXPECT_LT(crack.m_dWmax, 0.0);  // seismic: not checked
                continue;
            }
            const double Ms = kind == 1 ? strip.spans[0].m_Res.m_M[k].m_dServiceShort
                                        : strip.spans[0].m_Res.m_M[k].m_dService[2];
            const int face = Ms >= 0 ? 1 : 0;
            EXPECT_EQ(crack.m_dAs, wall->stripFinals[0][0].m_Rein[k].m_dAsReal[face]);
            // The bending formula: σs = Ms / (0.87 h0 As) (MPa) with h0 the
            // thickness less the bar's edge distance of the cover table; W
            // from σs, ρte, the concrete cover c (the face setting) and the
            // bar diameter d, Es = 2.0e5 MPa.
            const double a = wall->m_dCover1[k == 1 ? 0 : 1][face];
            const double c = wall->m_dFaceSetting[face];
            const double d = wall->stripFinals[0][0].m_Rein[k].m_nDia1[face];
            const double h0 = cr_fixture::kThickness * 1000 - a;
            const double sigma = std::fabs(Ms) * 1e6 / (0.87 * h0 * crack.m_dAs);
            EXPECT_NEAR(crack.m_dSigmaS, sigma, 1e-4 * sigma) << k;
            const double w = wall->m_dSecFactor[0] * wall->m_dSecFactor[1] * 1.0 * (crack.m_dSigmaS / 2.0e5) *
                             (c + d) / (0.30 + 1.4 * crack.m_dRouTe);
            EXPECT_NEAR(crack.m_dWmax, w, 1e-4 * w) << k;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 6);
    for (const auto& strip : wall->stripFinals)
        for (const auto& f : strip)
            for (int i = 0; i < 18; ++i) EXPECT_NE(f.m_nCrackComb[i], 2);

    wall->TransReinFromFinal();
    const auto& panel = wall->combinations[0][2].phases[0].lower.spans[1];
    EXPECT_EQ(panel.m_ResV.m_Rein[2].m_strRein[0], wall->lowerFinalsV[1].m_Rein[2].m_strRein[0]);
    EXPECT_EQ(wall->combinations[0][1].phases[0].strips[1].spans[2].m_Res.m_Rein[1].m_dAsReal[1],
              wall->stripFinals[1][2].m_Rein[1].m_dAsReal[1]);
}

TEST(CrWallEndToEnd, KindTwoJoinsOnlyNeighbouringSupports) {
    auto wall = cr_fixture::Wall();
    wall->m_nJieGou = gravitymodel::CX_CeBi;
    // Spans a, b, c of 4, 12 and 4 m: the long span's supports need more
    // than the minimum steel.
    for (auto& comb : wall->combinations[0]) {
        for (auto& strip : comb.phases[0].strips) strip.spans[1].m_dL = 12.0;
        comb.phases[0].lower.spans[1].m_dL = 12.0;
    }
    cr_fixture::Compute(*wall);
    const std::vector<CMTRCSpanFinal> before = wall->stripFinals[0];
    wall->SelectRein();
    const auto& after = wall->stripFinals[0];
    for (int s = 0; s < 2; ++s) {
        const double ab = std::max(before[0].m_Rein[2].m_dAsNeed[s], before[1].m_Rein[0].m_dAsNeed[s]);
        EXPECT_EQ(after[0].m_Rein[2].m_dAsNeed[s], ab);
        EXPECT_EQ(after[1].m_Rein[0].m_dAsNeed[s], ab);
        EXPECT_EQ(after[0].m_Rein[0].m_dAsNeed[s], before[0].m_Rein[0].m_dAsNeed[s]);
        EXPECT_EQ(after[2].m_Rein[2].m_dAsNeed[s], before[2].m_Rein[2].m_dAsNeed[s]);
    }
    // The long middle span governs its supports on one face at least.
    auto larger = [](const CMTReinRes& r) { return std::max(r.m_dAsNeed[0], r.m_dAsNeed[1]); };
    EXPECT_GT(larger(after[0].m_Rein[2]), larger(before[0].m_Rein[0]));
}

TEST(CrWallEndToEnd, FilesOfTheComputedWall) {
    auto wall = Computed();
    wall->SelectRein();
    const double alpha3s[3] = {0, 0, 1.0};
    wall->CalCrack(1.0, alpha3s);
    auto data = calcframe::TextFile::ToMemory();
    ASSERT_EQ(wall->SaveData(data.get()), 1);
    auto steel = calcframe::TextFile::ToMemory();
    ASSERT_EQ(wall->SaveSteelResData(steel.get()), 1);
    // The files are the fuzz target's seeds.
    sdtest::CompareOrRegen(data->Bytes(), Fixture("wall_data.txt"));
    sdtest::CompareOrRegen(steel->Bytes(), Fixture("wall_steel.txt"));
    CGRQWRCCaissonWall back;
    auto in = calcframe::TextFile::FromBytes(data->Bytes());
    ASSERT_EQ(back.LoadData(in.get()), 1);
    auto again = calcframe::TextFile::ToMemory();
    back.SaveData(again.get());
    EXPECT_EQ(again->Bytes(), data->Bytes());
    auto steelIn = calcframe::TextFile::FromBytes(steel->Bytes());
    ASSERT_EQ(back.LoadSteelResData(steelIn.get()), 1);
    EXPECT_EQ(back.stripFinals[1][1].m_Rein[1].m_nDia1[1], wall->stripFinals[1][1].m_Rein[1].m_nDia1[1]);
    EXPECT_EQ(back.lowerFinalsV[2].m_Rein[0].m_nNum1[0], wall->lowerFinalsV[2].m_Rein[0].m_nNum1[0]);
}

// The persistent phase's diagrams for the ezdxf audit that runs after
// this test (CaissonWallPhaseEzdxfAudit).
TEST(CrWallEndToEnd, PhaseDiagramsForTheDxfAudit) {
    auto wall = Computed();
    auto canvas = CBase_SGT::NewMemDxf();
    wall->combinations[0][0].phases[0].DrawLoadMV(canvas.get(), gravitymodel::CX_QianBi, 0, 0, 0, 100);
    ASSERT_GT(canvas->GetEntityCount(), 0);
    std::filesystem::create_directories(CAISSONREBAR_REVIEW_DIR);
    ASSERT_EQ(canvas->Write_MemDxf_To_File(std::string(CAISSONREBAR_REVIEW_DIR) + "/caisson_wall_phase.dxf", 1), 1);
}

}  // namespace caisson_wall_e2e_test
