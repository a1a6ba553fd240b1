// The host-mode settlement calculation on the host fixture: the bed stress
// by the eccentric-load rule and its spread through the bed, the side
// loads behind the wall, the conditions computed, and the document.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <calcframe/rtf.h>
#include <gravitychecks/additional_stress.h>
#include <gravitymodel/geology.h>
#include <gravitymodel/grqw_fangan.h>

#include "cj_test_support.h"
#include "host/cj_host_fixture.h"
#include "subsidence/bed_host_reads.h"
#include "subsidence/cj_host_calc.h"
#include "qbtest/scratch_folder.h"

namespace cj_host_calc_test {

using namespace subsidence;

class CjHostCalc : public ::testing::Test {
protected:
    explicit CjHostCalc(int rails = 2) : host(rails) {
        data.project = &host.project;
        data.scheme = &host.scheme;
        data.geology = host.project.DiZhi;
        data.calcLength = 15.0;
        calc.m_pData = &data;
        calc.m_pResult = &result;
    }
    // Variable actions only, each with ψq 0.6: the yard load on the
    // structure, the custom strip, the front rail (case 2) and the mooring.
    void LoadsOnTheStructure(CGRQWWDJSActionCombination& c) {
        c.Clear();
        c.craneCase = 1;
        for (auto [name, type, index] : {std::tuple{"堆货荷载1", 14, 0}, {"自定义分布荷载1", 29, 0},
                                         {"起重机前轨轮压", 15, 0}, {"系缆力", 17, 0}})
            c.AddGRQWWDJSAction(name, mtaction::kVariable, type, 1.0, 0, 1, 1.0, 0.6, 1.0, index);
    }

    cj_host::HostFixture host;
    CChenJiangHostData data;
    CChenJiangHostResult result;
    CChenJiangHostJiSuan calc;
};

TEST_F(CjHostCalc, BedStressByTheEccentricLoadRule) {
    LoadsOnTheStructure(data.combinations[0]);
    data.combinations[0].AddGRQWWDJSAction("结构及填料自重", mtaction::kPermanent, 0, 1.0, 0, 1, 1.0, 1.0, 1.0, 0);
    data.sideFill = data.sideYard = data.sideCrane = data.sideCustom = 0;
    ASSERT_EQ(calc.JiSuan(), 1);
    const auto& section = host.Section();
    const double xToe = HostToeX(section), B = HostBaseWidth(section), base = host.project.BaseInfo.BedTop;
    // The base: from the seaward edge with the 1 m front toe over the
    // width (toe included) to the back face at the earth-pressure plane.
    EXPECT_EQ(xToe, section.GetMainGouJianPtr()->FrontX - 1.0);
    EXPECT_EQ(B, section.GetMainGouJianPtr()->GetB());
    EXPECT_NEAR(xToe + B, section.GetTYLX(section.TopLevel), 1e-9);
    EXPECT_EQ(result.conditions[0].bedStress.baseWidth, B);
    const double plane = section.GetTYLX(base);
    // Hand sums of the quasi-permanent values (ψq 0.6).
    const double xYard = host.plane - 3.0, wYard = std::min(6.0, plane - xYard);
    const double vYard = 20.0 * wYard, vStrip = 40.0, vRail = 300.0, vMoor = 60.0 / 15.0;
    // The stored weight (permanent: its standard value) acts at its centroid.
    const double W = cj_host::HostFixture::kStructureWeight;
    const double xW = section.GetMainGouJianPtr()->FrontX + cj_host::HostFixture::kStructureArm;
    const double V = W + 0.6 * (vYard + vStrip + vRail + vMoor);
    const double MR = W * (xW - xToe) + 0.6 * (vYard * (xYard + wYard / 2 - xToe) + vStrip * (host.plane - 3.0 - xToe) +
                                               vRail * (2.0 - xToe));
    const double yArm = host.project.BaseInfo.WharfTop + 0.3 - base;
    const double Mo = 0.6 * (12.0 * (6.3 - base) + ((1.0 - xToe) * 60.0 + yArm * 300.0) / 15.0);
    const CGRQWJiChuangYingLi& bed = result.conditions[0].bedStress;
    EXPECT_NEAR(bed.vertical, V, 1e-9);
    EXPECT_NEAR(bed.resistingMoment, MR, 1e-9);
    EXPECT_NEAR(bed.overturningMoment, Mo, 1e-9);
    const double xi = (MR - Mo) / V, e = B / 2 - xi;
    EXPECT_NEAR(bed.resultantDistance, xi, 1e-9);
    double sigma1, sigma2, b1;
    if (xi >= B / 3) {
        sigma1 = V / B * (1 + 6 * e / B);
        sigma2 = V / B * (1 - 6 * e / B);
        b1 = B;
    } else {
        sigma1 = 2 * V / (3 * xi);
        sigma2 = 0;
        b1 = 3 * xi;
    }
    EXPECT_NEAR(bed.pressureLeft, sigma1, 1e-9);
    EXPECT_NEAR(bed.pressureRight, sigma2, 1e-9);
    // 45° spread through the bed of thickness d, plus its buoyant weight.
    const auto& jc = section.JiChuang;
    const double d = jc.GetH();
    const double own = jc.Material[0].GamaBelow * jc.Thickness[0] + (jc.TwoLayers ? jc.Material[1].GamaBelow * jc.Thickness[1] : 0.0);
    EXPECT_NEAR(bed.bedPressureLeft, sigma1 * b1 / (b1 + 2 * d) + own, 1e-9);
    EXPECT_NEAR(bed.bedPressureRight, sigma2 * b1 / (b1 + 2 * d) + own, 1e-9);
    EXPECT_NEAR(bed.bedLeftX, bed.baseLeftX - jc.GetLKSL(), 1e-12);
    // Settlement rows under both toes; one condition only.
    EXPECT_FALSE(result.conditions[0].frontToe.m_aRes.empty());
    EXPECT_FALSE(result.conditions[0].rearToe.m_aRes.empty());
    EXPECT_TRUE(result.conditions[1].frontToe.m_aRes.empty());
    EXPECT_TRUE(result.conditions[0].sideYard.empty() && result.sideFill.empty());
}

// A transient combination without backfill takes the self-weight moment
// about the heel: the bed stress is measured from the heel as well, so the
// weight 6.4 m before the heel gives the larger pressure at the heel.
TEST_F(CjHostCalc, HeelMomentMeasuredFromTheHeel) {
    CGRQWWDJSActionCombination& c = data.combinations[0];
    c.Clear();
    c.combType = mtcomb::kTransient;
    c.hasBackfill = 0;
    c.AddGRQWWDJSAction("结构及填料自重", mtaction::kPermanent, 0, 1.0, 0, 1, 1.0, 1.0, 1.0, 0);
    ASSERT_EQ(calc.JiSuan(), 1);
    const auto& section = host.Section();
    const double B = HostBaseWidth(section), xHeel = HostToeX(section) + B;
    const double W = cj_host::HostFixture::kStructureWeight;
    const double xW = section.GetMainGouJianPtr()->FrontX + cj_host::HostFixture::kStructureArm;
    const CGRQWJiChuangYingLi& bed = result.conditions[0].bedStress;
    EXPECT_NEAR(bed.resistingMoment, W * (xHeel - xW), 1e-9);
    const double xi = xHeel - xW, e = B / 2 - xi;
    EXPECT_NEAR(bed.resultantDistance, xi, 1e-9);
    EXPECT_NEAR(bed.pressureRight, W / B * (1 + 6 * e / B), 1e-9);
    EXPECT_NEAR(bed.pressureLeft, W / B * (1 - 6 * e / B), 1e-9);
}

// Under the front toe the first row's σz is the mean over the slice of the
// strip solutions: the trapezoid of the net bed-bottom pressures (uniform
// part plus triangle), the horizontal strip of τ and the side strips.
TEST_F(CjHostCalc, FrontToeFirstRowFromTheStripSolutions) {
    LoadsOnTheStructure(data.combinations[0]);
    data.combinations[0].AddGRQWWDJSAction("结构及填料自重", mtaction::kPermanent, 0, 1.0, 0, 1, 1.0, 1.0, 1.0, 0);
    data.sideFill = data.sideCrane = data.sideCustom = 0;
    ASSERT_EQ(calc.JiSuan(), 1);
    const auto& r = result.conditions[0];
    ASSERT_FALSE(r.frontToe.m_aRes.empty());
    const auto& section = host.Section();
    const double H = section.JiChuang.GetGCBottom(), xToe = HostToeX(section);
    const CGRQWJiChuangYingLi& bed = r.bedStress;
    const double x1 = bed.bedLeftX, b = bed.bedRightX - bed.bedLeftX;
    // The net pressures at both ends, as the calculation handed them over.
    gravitymodel::CMTDiZhiPouMian profile;
    data.geology.GenPouMian(profile);
    gravitymodel::CMTBZZK at1, at2;
    profile.GenAnyZKData(x1, at1);
    profile.GenAnyZKData(x1 + b, at2);
    const double w = host.project.ShuiWei[2].Elevation;
    const double p0 = std::max(0.0, bed.bedPressureLeft - at1.GetSimgac(H, w));
    const double p1 = std::max(0.0, bed.bedPressureRight - at2.GetSimgac(H, w));
    const double tau = r.loads.GetHkz() / b;
    // Each load's depth counts from its own level; at that level itself (the
    // wall's strips at the bed bottom) a load acts with its value just below.
    auto sigma = [&](double depth) {
        // The heavier edge at the origin of the trapezoid.
        double s = p0 >= p1 ? CAdditionalStress::Get_SigmaZ_TiXingTiao(p0, p1, b, depth, xToe - x1)
                            : CAdditionalStress::Get_SigmaZ_TiXingTiao(p1, p0, b, depth, x1 + b - xToe);
        s += CAdditionalStress::Get_SigmaZ_ShuiPingLi(tau, b, depth, xToe - x1);
        for (const gravitymodel::CMTChenJiangLoad& side : r.sideYard)
            s += CAdditionalStress::Get_SigmaZ_JuXingTiao(side.q1, side.Width, depth + side.y - H, xToe - side.x);
        return s;
    };
    ASSERT_FALSE(r.sideYard.empty());
    EXPECT_NEAR(r.frontToe.m_aRes[0].m_dSigmaz, (sigma(0.0) + sigma(0.5)) / 2, 1e-6);
}

TEST_F(CjHostCalc, SideLoadsBehindTheWall) {
    const auto& section = host.Section();
    const double Bs = HostBaseWidth(section);
    const double xRear = HostToeX(section) + Bs;
    auto& route = host.project.GongYi[0];
    route.DuiHuo2.Count = 1;
    route.DuiHuo2.Items[0] = cj_host::HostFixture::Strip(xRear + 2 * Bs, 4.0, 30.0, 30.0);
    route.JiZhong1.Items[1].x = xRear + Bs;
    calc.BuildSideLoads(0, 1);
    const auto& r = result.conditions[0];
    ASSERT_EQ(r.sideYard.size(), 1u);
    EXPECT_NEAR(r.sideYard[0].x, xRear + 2 * Bs, 1e-12);
    EXPECT_NEAR(r.sideYard[0].q1, 18.0, 1e-12);
    EXPECT_NEAR(r.sideYard[0].y, section.GroundLine.Get_XsY(xRear + 2 * Bs + 2.0, 0), 1e-12);
    ASSERT_EQ(r.sideCustom.size(), 1u);
    EXPECT_EQ(r.sideCustom[0].Kind, 3);
    EXPECT_NEAR(r.sideCustom[0].q1, 60.0, 1e-12);
    data.sideYard = data.sideCustom = 0;
    calc.BuildSideLoads(0, 1);
    EXPECT_TRUE(r.sideYard.empty() && r.sideCustom.empty());
}

// Consolidation on with 0 months: the degrees at time 0 are computed (the
// kernel's, for loads applied at time 0), and left at 0 with it off.
// The backfill's strips cover the window from the heel to 5 widths + 10 m
// behind it, built with the first condition and kept for the second.
TEST_F(CjHostCalc, BackfillSideLoads) {
    const auto& section = host.Section();
    const double Bs = HostBaseWidth(section), xRear = HostToeX(section) + Bs;
    calc.BuildSideLoads(0, 1);
    const auto& fill = result.sideFill;
    ASSERT_FALSE(fill.empty());
    double x = xRear, carried = 0;
    for (const gravitymodel::CMTChenJiangLoad& load : fill) {
        EXPECT_NEAR(load.x, x, 1e-6);
        EXPECT_GE(load.q1, 0.0);
        EXPECT_GE(load.q2, 0.0);
        x = load.x + load.Width;
        carried += load.q1 + load.q2;
    }
    EXPECT_NEAR(x, xRear + 5 * Bs + 10.0, 1e-6);
    EXPECT_GT(carried, 0.0);
    const std::size_t strips = fill.size();
    calc.BuildSideLoads(1, 0);
    EXPECT_EQ(result.sideFill.size(), strips);
    data.sideFill = 0;
    calc.BuildSideLoads(0, 1);
    EXPECT_TRUE(result.sideFill.empty());
}

TEST_F(CjHostCalc, TimeZeroWithConsolidation) {
    LoadsOnTheStructure(data.combinations[0]);
    auto degrees = [&] {
        calc.JiSuan();
        std::vector<double> out;
        for (const CMTChenJiangResOne& row : result.conditions[0].frontToe.m_aRes) out.push_back(row.m_dUz);
        return out;
    };
    const std::vector<double> without = degrees();
    data.consolidation = 1;
    data.months = 0.0;
    const std::vector<double> atZero = degrees();
    ASSERT_FALSE(atZero.empty());
    EXPECT_TRUE(std::all_of(without.begin(), without.end(), [](double u) { return u == 0.0; }));
    EXPECT_NE(atZero, without);
}

class CjHostCalcTwoConditions : public CjHostCalc {
protected:
    CjHostCalcTwoConditions() : CjHostCalc(3) {}
};

TEST_F(CjHostCalcTwoConditions, BothConditionsComputed) {
    LoadsOnTheStructure(data.combinations[0]);
    LoadsOnTheStructure(data.combinations[1]);
    ASSERT_EQ(calc.JiSuan(), 1);
    EXPECT_FALSE(result.conditions[1].rearToe.m_aRes.empty());
}

TEST_F(CjHostCalc, DocumentTexts) {
    CChenJiangHostResult::Condition& r = result.conditions[0];
    r.bedStress.vertical = 900.0;
    r.bedStress.resistingMoment = 4000.0;
    r.bedStress.overturningMoment = 400.0;
    r.bedStress.baseWidth = 12.0;
    r.bedStress.CalYingLi(0);  // ξ = 4 = B/3
    CWenDingResLoad item;
    item.SetName("堆货%d荷载");  // a name with a conversion stays as it is
    item.value = 5.0;
    r.loads.AddVk(item);
    CRTF writer;
    ASSERT_EQ(calc.CreateJss(0, &writer), 1);
    const auto lines = cj_test::DocumentLines(writer);
    auto has = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
    EXPECT_TRUE(has("     ξ = 4.000 >= B/3 = 4.000")) << "ξ line";
    EXPECT_TRUE(has(" 1、堆货%d荷载: 5.000"));
    EXPECT_TRUE(has("---"));
    EXPECT_TRUE(has(" 水平均布荷载τ = 0.000(kPa)"));  // no width: τ 0, no division
    for (const char* title : {"稳定计算堆货荷载的边载", "门机后轨的边载", "自定义荷载的集中边载", "自定义荷载的分布边载",
                              "填料产生的边载"}) {
        const auto at = std::find(lines.begin(), lines.end(), title);
        ASSERT_NE(at, lines.end()) << title;
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(*(at + 1), "无") << title;
    }
    EXPECT_TRUE(has("地基沉降计算"));
}

// The detail switch (off in the tool) keeps both calculations with their
// per-load records, and the document gains their stress tables.
TEST_F(CjHostCalc, DetailSwitchKeepsTheCalculations) {
    LoadsOnTheStructure(data.combinations[0]);
    ASSERT_EQ(calc.m_nDetail, 0);
    calc.JiSuan();
    CRTF plain;
    calc.CreateJss(0, &plain);
    EXPECT_TRUE(calc.m_frontCalc.m_Loads.empty());
    calc.m_nDetail = 1;
    calc.JiSuan();
    EXPECT_FALSE(calc.m_frontCalc.m_Loads.empty());
    EXPECT_FALSE(calc.m_rearCalc.m_m.empty());
    EXPECT_EQ(calc.m_frontCalc.m_bRecord, 1);
    CRTF detailed;
    calc.CreateJss(0, &detailed);
    EXPECT_GT(cj_test::TableWidths(detailed).size(), cj_test::TableWidths(plain).size());
}

TEST_F(CjHostCalc, ResultFileHoldsTheTagOnly) {
    const qbtest::ScratchFolder scratch("cj-host-result");
    const std::filesystem::path& folder = scratch.dir();
    const std::string path = (folder / "Subsidence.res").string();
    ASSERT_EQ(result.SaveData(path), 1);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "CJRes10\n");
    EXPECT_EQ(result.LoadData(path), 1);
    std::ofstream(path) << "CJTRes10\n";
    EXPECT_EQ(result.LoadData(path), 0);
}

}  // namespace cj_host_calc_test
