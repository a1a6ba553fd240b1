// The caisson wall with a fake section driver: joining rules by wall kind,
// the crack check's faces, copies and section data, the count checks, the
// data block and the steel file.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <elemsolver/yq_lxl.h>

#include "caissonrebar/caisson_wall.h"
#include "caissonrebar/section_fields.h"
#include "span/fake_driver.h"
#include "support/caisson_fixture.h"
#include "support/golden.h"

namespace caisson_wall_test {

using gravitymodel::MT_CX_JIEGOU;

// A final whose required areas are base + 100·position + 10·face.
CMTRCSpanFinal Need(double base) {
    CMTRCSpanFinal f;
    for (int k = 0; k < 3; ++k)
        for (int s = 0; s < 2; ++s) f.m_Rein[k].m_dAsNeed[s] = base + 100 * k + 10 * s;
    return f;
}

double NeedOf(const CMTRCSpanFinal& f, int k, int s) { return f.m_Rein[k].m_dAsNeed[s]; }

TEST(CrWallJoin, UniformAndContinuousRulesByKind) {
    // Spans a, b, c: b has the largest left support, a the largest right.
    CMTRCSpanFinal a = Need(1000), b = Need(500), c = Need(200);
    b.m_Rein[0].m_dAsNeed[0] = b.m_Rein[0].m_dAsNeed[1] = 5000;
    b.m_Rein[1].m_dAsNeed[0] = 4000;
    for (MT_CX_JIEGOU kind : {gravitymodel::CX_QianBi, gravitymodel::CX_CeBi}) {
        CGRQWRCCaissonWall w;
        w.m_nJieGou = kind;
        w.stripFinals = {{a, b, c}};
        w.lowerFinalsH = {a, b, c};
        w.lowerFinalsV = {a, b, c};
        w.SelectRein();  // no combinations: joins only
        const auto& s = w.stripFinals[0];
        for (int f = 0; f < 2; ++f) {
            // Every mid-span gets the largest mid-span requirement.
            for (const auto& r : s) EXPECT_EQ(NeedOf(r, 1, f), f == 0 ? 4000 : 1110);
            if (kind == gravitymodel::CX_QianBi) {
                for (const auto& r : s) {
                    EXPECT_EQ(NeedOf(r, 0, f), 5000) << f;
                    EXPECT_EQ(NeedOf(r, 2, f), 5000) << f;
                }
                // Vertical bars below: the top edge keeps its own.
                EXPECT_EQ(NeedOf(w.lowerFinalsV[2], 0, f), 200 + 10 * f);
                EXPECT_EQ(NeedOf(w.lowerFinalsV[2], 2, f), 5000);
            } else {
                EXPECT_EQ(NeedOf(s[0], 0, f), 1000 + 10 * f);   // outer supports their own
                EXPECT_EQ(NeedOf(s[2], 2, f), 400 + 10 * f);
                EXPECT_EQ(NeedOf(s[0], 2, f), 5000);            // max(a right 1200, b left 5000)
                EXPECT_EQ(NeedOf(s[1], 0, f), 5000);
                EXPECT_EQ(NeedOf(s[1], 2, f), 700 + 10 * f);    // max(b right 700, c left 200)
                EXPECT_EQ(NeedOf(s[2], 0, f), 700 + 10 * f);
                // Vertical bars below are not joined.
                EXPECT_EQ(NeedOf(w.lowerFinalsV[2], 2, f), 400 + 10 * f);
            }
        }
    }
    // One span of a continuous wall: nothing changes.
    CGRQWRCCaissonWall one;
    one.m_nJieGou = gravitymodel::CX_HengGe;
    one.stripFinals = {{b}};
    one.lowerFinalsH = {c};
    one.lowerFinalsV = {c};
    one.SelectRein();
    EXPECT_EQ(NeedOf(one.stripFinals[0][0], 1, 0), 4000);
    EXPECT_EQ(NeedOf(one.stripFinals[0][0], 2, 0), 700);
}

// The fixture wall with service moments, chosen bars and a fake driver.
struct CrackSetup {
    std::unique_ptr<CGRQWRCCaissonWall> wall = cr_fixture::Wall();
    cr_test::FakeDriver driver;

    CrackSetup() {
        wall->SetSectionDriver(&driver);
        for (auto& comb : wall->combinations[0])
            for (auto& phase : comb.phases)
                for (auto& strip : phase.strips)
                    for (std::size_t i = 0; i < strip.spans.size(); ++i) {
                        auto& span = strip.spans[i];
                        span.m_dL = 4.0 + static_cast<double>(i);
                        for (int k = 0; k < 3; ++k)
                            span.m_Res.m_M[k].m_dServiceShort = span.m_Res.m_M[k].m_dService[2] = k == 1 ? -5 : 0;
                    }
        auto chosen = [](CMTRCSpanFinal& f) {
            for (int k = 0; k < 3; ++k) {
                f.m_Rein[k].m_dAsReal[0] = 111;
                f.m_Rein[k].m_dAsReal[1] = 222;
                f.m_Rein[k].m_strRein[0] = "face0";
                f.m_Rein[k].m_strRein[1] = "face1";
            }
        };
        for (auto& s : wall->stripFinals)
            for (auto& f : s) chosen(f);
        for (auto& f : wall->lowerFinalsH) chosen(f);
        for (auto& f : wall->lowerFinalsV) chosen(f);
    }
};

TEST(CrWallCrack, FacesCopiesAndSeismicCombinations) {
    CrackSetup s;
    const double alpha3s[3] = {0, 0, 1.5};
    EXPECT_EQ(s.wall->CalCrack(1.2, alpha3s), 1);
    for (std::size_t c = 0; c < 3; ++c) {
        const auto& strip = s.wall->combinations[0][c].phases[0].strips[0];
        const int row = CMTRCSpan::CrackRow(static_cast<int>(c));
        for (const auto& span : strip.spans) {
            // equalSpans: every span is span 0 (length 4, not 5 or 6).
            EXPECT_EQ(span.m_dL, 4.0);
            if (c == 2) continue;  // seismic: no bars taken
            // Zero service moment: face 1; negative: face 0.
            EXPECT_EQ(span.m_Res.m_Crack[3 * row + 0].m_dAs, 222);
            EXPECT_EQ(span.m_Res.m_Crack[3 * row + 1].m_dAs, 111);
            EXPECT_EQ(span.m_Res.m_Crack[3 * row + 1].m_strRein, "face0");
            // α3: the first argument for the transient combination, the
            // array's third value for the persistent one.
            EXPECT_EQ(span.m_Res.m_Crack[3 * row].m_dAlpha3, c == 1 ? 1.2 : 1.5);
        }
    }
    // The finals of a strip are all final 0; the seismic combination (2)
    // governs no crack record.
    for (const auto& strip : s.wall->stripFinals)
        for (const auto& f : strip)
            for (int i = 0; i < 18; ++i) {
                EXPECT_EQ(f.m_Crack[i].m_dWmax, strip[0].m_Crack[i].m_dWmax);
                EXPECT_NE(f.m_nCrackComb[i], 2);
            }
    // The panels are checked in every combination but the seismic one.
    int beamCracks = 0;
    for (const auto& call : s.driver.calls) beamCracks += call.mode == 1;
    // 2 combinations × (2 strips × 1 checked span + 3 panels × 2 directions) × 3 positions.
    EXPECT_EQ(beamCracks, 2 * (2 + 6) * 3);
}

TEST(CrWallCrack, AxialWallsUseTheColumnDataAndTheDepthInMillimetres) {
    CrackSetup s;
    s.wall->m_nJieGou = gravitymodel::CX_HengGe;
    s.wall->equalSpans = 0;
    caissonrebar::beamfields::Height(s.wall->BeamData()) = 123.0f;
    // The strip spans of the persistent combination are in tension.
    auto& persistent = s.wall->combinations[0][0].phases[0];
    for (auto& strip : persistent.strips)
        for (auto& span : strip.spans) span.m_Res.m_N.m_dService[2] = -50;
    // Seismic panels are not checked: the flexural data stays untouched.
    for (auto& panel : persistent.lower.spans) panel.m_Comb.m_nKind = 2;
    s.wall->combinations[0].resize(1);
    const double alpha3s[3] = {0, 0, 1.5};
    s.wall->CalCrack(1.2, alpha3s);
    const CZhuJMData& column = s.wall->ColumnData();
    EXPECT_FLOAT_EQ(caissonrebar::columnfields::Height(const_cast<CZhuJMData&>(column)), 350.0f);
    EXPECT_FLOAT_EQ(caissonrebar::columnfields::Alpha3(const_cast<CZhuJMData&>(column)), 1.5f);
    EXPECT_FLOAT_EQ(caissonrebar::columnfields::Length(const_cast<CZhuJMData&>(column)), 6.0f);  // last span
    EXPECT_FLOAT_EQ(caissonrebar::beamfields::Height(s.wall->BeamData()), 123.0f);
    // The compression face (face 1 at mid-span, negative moment) keeps the
    // effective area of the depth in mm: 350 × 1000 mm², ρte clamped low.
    const CMTRCSpanFinal& f = s.wall->stripFinals[0][0];
    const CMTCrackRes& compression = f.m_Crack[CMTRCSpanFinal::CrackIndex(2, 1, 1)];
    EXPECT_DOUBLE_EQ(compression.m_dAte, 350000.0);
    EXPECT_DOUBLE_EQ(compression.m_dRouTe, 0.01);
}

TEST(CrWallCrack, APhaseThatDoesNotMatchTheFinalsIsSkippedWithItsMessage) {
    CrackSetup s;
    s.wall->combinations[0][1].phases[0].strips.pop_back();
    calcframe::ResetMessageState();
    s.wall->CalCrack(1.2, nullptr);
    int named = 0;
    for (const calcframe::Message& m : calcframe::Messages())
        named += m.text.find("工艺1组合2阶段1") != std::string::npos;
    EXPECT_EQ(named, 1);
    // Nothing of the skipped phase was checked.
    const auto& skipped = s.wall->combinations[0][1].phases[0].strips[0].spans[0];
    EXPECT_EQ(skipped.m_Res.m_Crack[0].m_dAs, 0.0);
    EXPECT_EQ(s.wall->combinations[0][0].phases[0].strips[0].spans[0].m_Res.m_Crack[6].m_dAs, 222);
    // Finals that disagree among themselves stop the wall's passes.
    s.wall->lowerFinalsV.pop_back();
    calcframe::ResetMessageState();
    s.wall->TransReinFromFinal();
    s.wall->SelectRein();
    EXPECT_EQ(s.wall->SaveData(calcframe::TextFile::ToMemory().get()), 0);
    EXPECT_FALSE(calcframe::Messages().empty());
}

TEST(CrWallQueries, CombinationsSpanLengthsSectionDataAndBeamEnvelope) {
    CGRQWRCCaissonWall w;
    EXPECT_EQ(w.IsCombEmpty(), 1);
    EXPECT_TRUE(w.GetAllSpanL().empty());
    w.combinations[1].resize(1);
    EXPECT_EQ(w.IsCombEmpty(), 1);  // group 2 not in use
    w.m_nCombGroups = 2;
    EXPECT_EQ(w.IsCombEmpty(), 0);
    auto fixture = cr_fixture::Wall();
    fixture->combinations[0][0].phases[0].lower.spans[1].m_dL = 5.0;
    EXPECT_EQ(fixture->GetAllSpanL(), (std::vector<double>{4.0, 5.0, 4.0}));
    fixture->lowerFinalsV[1].m_Rein[2].m_dAsNeed[1] = 900;
    fixture->MergeBothSideFinal(1);
    EXPECT_EQ(fixture->lowerFinalsV[1].m_Rein[2].m_dAsNeed[0], 900);

    w.m_dFaceSetting[0] = 30;
    w.m_dFaceSetting[1] = 25;
    w.columnConcreteGrade = 35;
    w.m_dSecFactor[0] = 1.1;
    CZhuJMData data;
    w.InitSecData(data);
    using namespace caissonrebar::columnfields;
    EXPECT_FLOAT_EQ(FurtherValue(data), 25.0f);
    EXPECT_EQ(ConcreteGrade(data), 35);
    EXPECT_EQ(BarGrade(data), w.m_nSteelGrade);
    EXPECT_FLOAT_EQ(Width(data), 1000.0f);
    EXPECT_FLOAT_EQ(Alpha1(data), 1.1f);
    EXPECT_EQ(ShearCheck(data) + NormalCheck(data) + Symmetric(data) + SideBars(data) + FaceDirection(data), 5);
    EXPECT_EQ(Shape(data) + Prestress(data) + ForceRecords(data) + Seismic(data), 0);

    // Three clamped-end spans of 4 m under 20 kN/m: ±26.667 at the
    // supports, 13.333 at mid-span, 40 kN end shears (the beam's signs).
    double M = 0, V = 0, Mmax = 0, Mmin = 0;
    EXPECT_EQ(CGRQWRCCaissonWall::Get_MaxMandV_LXL(nullptr, M, V, Mmax, Mmin), 0);
    CYqLxl beam;
    beam.m_nKuaNum = 3;
    for (int j = 0; j <= 3; ++j) beam.m_cZhiCheng[j].m_nZcType = (j == 0 || j == 3) ? 2 : 1;
    for (int j = 0; j < 3; ++j) {
        beam.m_cKua[j].m_fKuaE = 3.0e10;
        beam.m_cKua[j].m_fKuaI = 1.0 / 12;
        beam.m_cKua[j].m_fKuaL = 4.0;
        beam.m_cKua[j].m_nKuaLoadNum = 1;
        beam.m_cKua[j].m_cKuaLoad[0].m_nKlType = 2;
        beam.m_cKua[j].m_cKuaLoad[0].m_fKlP[0] = 20000;
    }
    ASSERT_EQ(beam.JiSuan(), 1);
    ASSERT_EQ(CGRQWRCCaissonWall::Get_MaxMandV_LXL(&beam, M, V, Mmax, Mmin), 1);
    EXPECT_NEAR(std::fabs(M), 26.667, 2e-3);
    EXPECT_NEAR(Mmax - Mmin, 26.667 + 13.333, 2e-3);
    EXPECT_NEAR(std::fabs(V), 40.0, 2e-3);
    EXPECT_EQ(M, std::fabs(Mmin) >= std::fabs(Mmax) ? Mmin : Mmax);
}

std::string Saved(CGRQWRCCaissonWall& w) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(w.SaveData(out.get()), 1);
    return out->Bytes();
}

int Load(CGRQWRCCaissonWall& w, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return w.LoadData(in.get());
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

TEST(CrWallFile, BlockRoundTripVersionsAndRefusedCounts) {
    auto wall = cr_fixture::Wall();
    wall->stripFinals[1][2].m_Rein[1].m_dAsNeed[0] = 987;
    const std::string bytes = Saved(*wall);
    EXPECT_EQ(bytes.substr(0, 6), "3\n2\n3\n");
    CGRQWRCCaissonWall back;
    ASSERT_EQ(Load(back, bytes), 1);
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.m_szName, "前墙");
    EXPECT_EQ(back.combinations[0].size(), 3u);
    EXPECT_EQ(back.combinations[0][1].phases[0].phase, 2);

    const std::string settings = ",0.250000,0.300000,1,0\n";
    // Version 1 reads the group count and uses one group.
    CGRQWRCCaissonWall v1;
    ASSERT_EQ(Load(v1, Replace(Replace(bytes, "3\n2\n3\n", "1\n2\n3\n"), settings, ",0.250000,0.300000,2,0\n")), 1);
    EXPECT_EQ(v1.m_nCombGroups, 1);
    EXPECT_EQ(v1.combinations[0].size(), 3u);

    // A group count outside 1..2, a strip count no file can hold and a cut
    // block are refused with the wall unchanged.
    for (const std::string& bad : {Replace(bytes, settings, ",0.250000,0.300000,3,0\n"),
                                   Replace(bytes, "3\n2\n3\n", "3\n1000000000\n3\n"), bytes.substr(0, bytes.size() / 2)}) {
        CGRQWRCCaissonWall kept;
        ASSERT_EQ(Load(kept, bytes), 1);
        EXPECT_EQ(Load(kept, bad), 0);
        EXPECT_EQ(Saved(kept), bytes);
    }
}

TEST(CrWallFile, AWallWithoutStripsKeepsItsSettingsAndRoot) {
    CGRQWRCCaissonWall w;
    w.SetName("侧墙");
    w.m_nJieGou = gravitymodel::CX_CeBi;
    w.m_nSteelGrade = 3;
    w.m_dCover1[0][1] = 50;
    w.allowedCrackUpper = 0.2;
    w.equalSpans = 0;
    w.combinations[0].resize(2);
    w.combinations[0][1].phases.resize(1);
    const std::string bytes = Saved(w);
    // Also a seed of the fuzz target.
    sdtest::CompareOrRegen(bytes, std::string(CAISSONREBAR_FIXTURES) + "/wall/wall_nostrips.txt");
    CGRQWRCCaissonWall back;
    ASSERT_EQ(Load(back, bytes), 1);
    EXPECT_EQ(back.m_szName, "侧墙");
    EXPECT_EQ(back.m_nSteelGrade, 3);
    EXPECT_EQ(back.m_dCover1[0][1], 50);
    EXPECT_EQ(back.allowedCrackUpper, 0.2);
    EXPECT_EQ(back.equalSpans, 0);
    EXPECT_EQ(back.combinations[0].size(), 2u);
    EXPECT_EQ(Saved(back), bytes);
    // A version-2 block without strips ends after the count, as written.
    CGRQWRCCaissonWall old;
    old.allowedCrackUpper = 0.15;
    old.stripFinals.resize(2);
    ASSERT_EQ(Load(old, "2\n0\n"), 1);
    EXPECT_TRUE(old.stripFinals.empty());
    EXPECT_EQ(old.allowedCrackUpper, 0.15);
    EXPECT_EQ(Load(old, "0\n"), 0);
    EXPECT_EQ(old.LoadData(nullptr), 0);
}

TEST(CrWallFile, SteelFileRoundTripAndPaths) {
    auto wall = cr_fixture::Wall();
    wall->stripFinals[0][1].m_Rein[0].m_nNum1[1] = 7;
    wall->lowerFinalsV[2].m_Rein[2].m_nDia1[0] = 25;
    const std::string dir = testing::TempDir() + "/cr_wall_steel";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/wall.txt";
    ASSERT_EQ(wall->SaveSteelResData(path.c_str()), 1);
    auto fresh = cr_fixture::Wall();
    ASSERT_EQ(fresh->LoadSteelResData(path.c_str()), 1);
    EXPECT_EQ(fresh->stripFinals[0][1].m_Rein[0].m_nNum1[1], 7);
    EXPECT_EQ(fresh->lowerFinalsV[2].m_Rein[2].m_nDia1[0], 25);
    // A strip count of 0 ends the file; counts the bytes cannot hold are
    // refused; paths that cannot be opened give 0.
    auto none = calcframe::TextFile::FromBytes("1\n20,20,2\n0\n");
    EXPECT_EQ(fresh->LoadSteelResData(none.get()), 1);
    EXPECT_TRUE(fresh->stripFinals.empty());
    auto huge = calcframe::TextFile::FromBytes("1\n20,20,2\n2\n1000000000\n");
    EXPECT_EQ(wall->LoadSteelResData(huge.get()), 0);
    EXPECT_EQ(wall->stripFinals.size(), 2u);
    // Strips without records end the file and read back as written.
    auto empty = calcframe::TextFile::FromBytes("1\n20,20,2\n2\n0\n");
    ASSERT_EQ(fresh->LoadSteelResData(empty.get()), 1);
    EXPECT_EQ(fresh->stripFinals.size(), 2u);
    auto out = calcframe::TextFile::ToMemory();
    fresh->SaveSteelResData(out.get());
    EXPECT_EQ(out->Bytes(), "1\n20.000000,20.000000,2\n2\n0\n");
    EXPECT_EQ(wall->SaveSteelResData((dir + "/missing/wall.txt").c_str()), 0);
    EXPECT_EQ(wall->LoadSteelResData((dir + "/absent.txt").c_str()), 0);
}

}  // namespace caisson_wall_test
