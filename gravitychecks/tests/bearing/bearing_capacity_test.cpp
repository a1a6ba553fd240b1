#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/rtf.h>
#include <gravitychecks/dijichengzaili.h>
#include <ui/script_backend.h>
#include <ui/window.h>

namespace bearing_capacity_test {

namespace doc = calcframe::doc;
constexpr double kDeg = std::numbers::pi / 180;

// Exposes the protected steps.
class BearingProbe : public CDiJiChengZaiLiJiSuan {
public:
    using CDiJiChengZaiLiJiSuan::FormTuTiaoArray;
    using CDiJiChengZaiLiJiSuan::GetBe;
    using CDiJiChengZaiLiJiSuan::Getpv1;
    using CDiJiChengZaiLiJiSuan::Getpv2;
    using CDiJiChengZaiLiJiSuan::Getpz_FeiJunZhi_One;
    using CDiJiChengZaiLiJiSuan::GetVk;
    using CDiJiChengZaiLiJiSuan::PreGetpz_JunZhi;
    using CDiJiChengZaiLiJiSuan::PreGetpz_MultyCeng;
};

struct Soil {
    double bottom;
    double gammaBelow;
    double c;
    double fai;
};

// One borehole at x = 0 with its mouth at `top` and the given layers (the
// same pair above and below water; γ above water = γ′).
void SetGeology(gravitymodel::CMTDiZhi& geology, double top, const std::vector<Soil>& layers) {
    geology.HoleCount = 1;
    gravitymodel::CMTBZZK& hole = geology.Holes[0];
    hole.TopElev = top;
    hole.Position = 0;
    hole.LayerCount = static_cast<int>(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        gravitymodel::CMTBZDC& layer = hole.Layers[i];
        layer.BottomElev = layers[i].bottom;
        layer.GamaAbove = layer.GamaBelow = layers[i].gammaBelow;
        layer.CAbove = layer.CBelow = layers[i].c;
        layer.FaiAbove = layer.FaiBelow = layers[i].fai;
    }
}

// The worked example: Be 12.4, 8 intervals, 300 kPa at the left end and
// 200 at the right, φ 30°, c 0, γ′ 10, qk 10, no horizontal force.
BearingProbe UniformExample() {
    BearingProbe calc;
    calc.givenWidth = 12.4;
    calc.intervalCount = 8;
    calc.pressureLeft = 300;
    calc.pressureRight = 200;
    calc.horizontalForce = 0;
    calc.surcharge = 10;
    SetGeology(calc.geology, calc.loadLevel, {{-20, 10, 0, 30}});
    return calc;
}

std::vector<std::string> Paragraphs(const CRTF& writer) {
    std::vector<std::string> lines;
    for (const doc::Block& block : writer.GetDocument().blocks)
        if (const auto* paragraph = std::get_if<doc::Paragraph>(&block)) {
            std::string text;
            for (const doc::Run& run : paragraph->runs) text += run.text;
            lines.push_back(text);
        }
    return lines;
}

std::vector<doc::Table> Tables(const CRTF& writer) {
    std::vector<doc::Table> tables;
    for (const doc::Block& block : writer.GetDocument().blocks)
        if (const auto* table = std::get_if<doc::Table>(&block)) tables.push_back(*table);
    return tables;
}

std::string CellText(const doc::Cell& cell) {
    std::string text;
    for (const doc::Paragraph& p : cell.paragraphs)
        for (const doc::Run& run : p.runs) text += run.text;
    return text;
}

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A result prepared for the factor formulas.
CDiJiCZL_Result FactorInput(double fai, double c, double gamma, double q, double Hk, double Vk, double Be) {
    CDiJiCZL_Result r;
    r.frictionAngle = fai;
    r.cohesion = c;
    r.unitWeight = gamma;
    r.surcharge = q;
    r.horizontalForce = Hk;
    r.verticalForce = Vk;
    r.effectiveWidth = Be;
    r.gammaH = 1.3;
    return r;
}

TEST(GcBearingFactors, FrictionFactorsAgainstPrandtlAndReissner) {
    BearingProbe calc;
    CDiJiCZL_Result r = FactorInput(30, 10, 10, 10, 0, 1000, 10);
    calc.PreGetpz_JunZhi(r);
    const double tf = std::tan(30 * kDeg);
    const double Nq = std::exp(std::numbers::pi * tf) * std::pow(std::tan(60 * kDeg), 2);
    EXPECT_NEAR(r.deltaPrime, 0.0, 1e-12);
    EXPECT_NEAR(r.alpha, 60.0, 1e-9);
    EXPECT_NEAR(r.factorNq, Nq, 1e-9);
    EXPECT_NEAR(r.factorNq, 18.4011, 1e-4);
    EXPECT_NEAR(r.factorNc, (Nq - 1) / tf, 1e-9);
    EXPECT_NEAR(r.factorNc, 30.1396, 1e-4);

    // Nγ between its limits for λ → 0 and λ → ∞ (Vesić's 22.40 lies between).
    CDiJiCZL_Result weightless = FactorInput(30, 10, 0, 10, 0, 1000, 10);
    calc.PreGetpz_JunZhi(weightless);
    EXPECT_NEAR(weightless.lambda, 0.0, 1e-12);
    EXPECT_NEAR(weightless.factorNgamma, 27.678, 1e-3);
    CDiJiCZL_Result heavy = FactorInput(30, 1e-9, 1e6, 0, 0, 1000, 10);
    calc.PreGetpz_JunZhi(heavy);
    EXPECT_NEAR(heavy.factorNgamma, 13.482, 1e-3);
    EXPECT_GT(2 * (Nq + 1) * tf, heavy.factorNgamma);
    EXPECT_LT(2 * (Nq + 1) * tf, weightless.factorNgamma);
}

TEST(GcBearingFactors, UndrainedFactorAgainstTheInclinedLoadSolution) {
    BearingProbe calc;
    struct Case {
        double Hk;
        double expected;
    };
    // κ = 1.3·Hk/(c·Be) with c 10, Be 10.
    for (const Case& k : {Case{0, 2 + std::numbers::pi}, Case{50 / 1.3, 4.4840}, Case{30 / 1.3, -1}}) {
        SCOPED_TRACE(k.Hk);
        CDiJiCZL_Result r = FactorInput(0, 10, 18, 5, k.Hk, 1000, 10);
        calc.PreGetpz_JunZhi(r);
        const double kappa = 1.3 * k.Hk / 100;
        EXPECT_NEAR(r.kappa, kappa, 1e-12);
        const double undrained = 1 + std::numbers::pi - std::asin(kappa) + std::sqrt(1 - kappa * kappa);
        EXPECT_NEAR(r.factorNs, undrained, 1e-9);
        if (k.expected > 0) {
            EXPECT_NEAR(r.factorNs, k.expected, 1e-4);
        }
    }
    // κ exactly 1: Ns 0, pz = qk, and the report still writes Ns and the table.
    BearingProbe clay = UniformExample();
    SetGeology(clay.geology, clay.loadLevel, {{-20, 8, 20, 0}});
    clay.givenWidth = 10;
    clay.horizontalForce = 20 * 10 / 1.3;
    clay.surcharge = 7;
    CDiJiCZL_Result r;
    clay.GetFk(&r);
    EXPECT_NEAR(r.kappa, 1.0, 1e-12);
    EXPECT_EQ(r.factorNs, 0.0);
    for (const CDiJiCZL_QuJian& q : r.intervals) EXPECT_NEAR(q.capacityPressure, 7.0, 1e-12);
    CRTF writer;
    CDiJiChengZaiLiJiSuan::OutQjArrayJss(&writer, r, 0);
    const auto lines = Paragraphs(writer);
    EXPECT_TRUE(Contains(lines, "Ns = 0.000"));
    EXPECT_FALSE(Contains(lines, "计算失败"));
    EXPECT_EQ(Tables(writer).size(), 1u);
}

TEST(GcBearingUniform, WorkedExample) {
    BearingProbe calc = UniformExample();
    CDiJiCZL_Result r;
    const double Fk = calc.GetFk(&r);
    EXPECT_NEAR(r.lambda, 21.4774, 1e-4);
    EXPECT_NEAR(r.factorNgamma, 17.1785, 1e-4);
    EXPECT_NEAR(r.capacitySum, 15488.556, 1e-3);
    EXPECT_NEAR(r.kStar, 4.99631, 1e-5);
    EXPECT_NEAR(Fk, 11412.424, 1e-3);
    EXPECT_DOUBLE_EQ(r.bearingCapacity, Fk);
    EXPECT_DOUBLE_EQ(r.gammaH, 1.3);
    EXPECT_NEAR(calc.GetVd(), 3100.0, 1e-9);
    ASSERT_EQ(r.intervals.size(), 8u);
    // pv2 acts at the left end, pv1 at the right; pz grows from the left.
    EXPECT_NEAR(r.intervals.front().appliedPressure, 300 - 100 * 0.775 / 12.4, 1e-9);
    EXPECT_NEAR(r.intervals.back().appliedPressure, 200 + 100 * 0.775 / 12.4, 1e-9);
    EXPECT_LT(r.intervals.front().capacityPressure, r.intervals.back().capacityPressure);
    EXPECT_DOUBLE_EQ(r.intervals[3].originX, 3.2);
    // Without a result the same capacity comes back.
    EXPECT_DOUBLE_EQ(calc.GetFk(nullptr), Fk);

    CRTF writer;
    CDiJiChengZaiLiJiSuan::OutQjArrayJss(&writer, r, 0);
    const auto lines = Paragraphs(writer);
    EXPECT_TRUE(Contains(lines, "     Hk = 0.000(kN/m)，Vk = 3100.000(kN/m)，Be = 12.400(m)，γh = 1.300"));
    EXPECT_TRUE(Contains(lines, "     α = 60.000，λ = 21.477，δ' = 0.000"));
    EXPECT_TRUE(Contains(lines, "Fk = Σmin(pzj,pvj*)ΔB = 11412.424(kN/m)"));
    const auto tables = Tables(writer);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].rows.size(), 9u);
    EXPECT_EQ(CellText(tables[0].rows[0].cells[0]), "区间号");
    EXPECT_EQ(CellText(tables[0].rows[2].cells[0]), "2");
    EXPECT_EQ(CellText(tables[0].rows[2].cells[1]), "4.750");
    EXPECT_EQ(CellText(tables[0].rows[2].cells[2]), "1.550");
}

TEST(GcBearingUniform, SpreadWidthNoIntervalsAndSteepLoad) {
    BearingProbe spread = UniformExample();
    spread.widthFromSpread = 1;
    spread.structureWidth = 4;
    spread.bedThickness = 2;
    spread.pressureFromSpread = 1;
    spread.basePressureRight = 100;
    spread.basePressureLeft = 160;
    spread.bedUnitWeight = 11;
    EXPECT_DOUBLE_EQ(spread.GetBe(), 8.0);
    EXPECT_DOUBLE_EQ(spread.Getpv1(), 100 * 4 / 8.0 + 22);
    EXPECT_DOUBLE_EQ(spread.Getpv2(), 160 * 4 / 8.0 + 22);
    EXPECT_DOUBLE_EQ(spread.GetVk(), (72 + 102) * 8 / 2.0);

    BearingProbe none = UniformExample();
    none.intervalCount = 0;
    CDiJiCZL_Result empty;
    EXPECT_EQ(none.GetFk(&empty), 0.0);
    EXPECT_TRUE(empty.intervals.empty());
    EXPECT_EQ(empty.capacitySum, 0.0);
    EXPECT_EQ(empty.kStar, 0.0);

    // δ′ above φk: the calculation stops with zero capacity and no NaN; the
    // report writes the failure and no table.
    BearingProbe steep = UniformExample();
    steep.horizontalForce = 3000;
    CDiJiCZL_Result r;
    EXPECT_EQ(steep.GetFk(&r), 0.0);
    EXPECT_GT(r.deltaPrime, r.frictionAngle);
    for (double v : {r.alpha, r.factorNc, r.factorNq, r.factorNgamma, r.capacitySum, r.kStar, r.lambda})
        EXPECT_FALSE(std::isnan(v));
    for (const CDiJiCZL_QuJian& q : r.intervals) {
        EXPECT_EQ(q.capacityPressure, 0.0);
        EXPECT_FALSE(std::isnan(q.scaledPressure));
    }
    CRTF writer;
    CDiJiChengZaiLiJiSuan::OutQjArrayJss(&writer, r, 0);
    const auto lines = Paragraphs(writer);
    EXPECT_TRUE(Contains(lines, "     δ' = "));
    EXPECT_TRUE(Contains(lines, "依据《港口工程地基规范》JTS 147-1-2010公式5.3.6-5无法有效计算，计算失败!"));
    EXPECT_FALSE(Contains(lines, "nan"));
    EXPECT_TRUE(Tables(writer).empty());

    // No vertical force: K* = 0 without a division.
    BearingProbe unloaded = UniformExample();
    unloaded.pressureLeft = unloaded.pressureRight = 0;
    CDiJiCZL_Result u;
    EXPECT_EQ(unloaded.GetFk(&u), 0.0);
    EXPECT_EQ(u.kStar, 0.0);
}

TEST(GcBearingLayered, StressedDepthByBisection) {
    // One layer: Zc reaches beyond the thickness on the first pass, Z = H.
    BearingProbe one = UniformExample();
    one.soilMode = 1;
    SetGeology(one.geology, 7.6, {{2.6, 10, 5, 30}});
    CDiJiCZL_Result r1;
    one.GetFk(&r1);
    EXPECT_NEAR(r1.depthZmax, 5.0, 1e-12);
    EXPECT_NEAR(r1.frictionAngle, 30.0, 1e-9);

    // Two layers: the returned depth agrees with its Zc, or the step ran out.
    BearingProbe two = UniformExample();
    two.soilMode = 1;
    two.horizontalForce = 300;
    SetGeology(two.geology, 7.6, {{5.6, 9, 5, 32}, {-40, 8, 10, 20}});
    CDiJiCZL_Result r2;
    two.GetFk(&r2);
    const double Z = r2.depthZmax;
    ASSERT_GT(Z, 2.0);
    ASSERT_LT(Z, 47.6);
    // Zc from the averages over Z (buoyant weights, below-water strengths).
    const double fai = ((2 * 32) + (Z - 2) * 20) / Z * kDeg;
    const double c = (2 * 5 + (Z - 2) * 10) / Z;
    const double gamma = (2 * 9 + (Z - 2) * 8) / Z;
    EXPECT_NEAR(r2.frictionAngle, fai / kDeg, 1e-9);
    EXPECT_NEAR(r2.cohesion, c, 1e-9);
    EXPECT_NEAR(r2.unitWeight, gamma, 1e-9);
    const double Vk = two.GetVk();
    const double dp = std::atan(1.3 * 300 / (12.4 * c / std::tan(fai) + Vk));
    const double theta = fai / 2 + std::numbers::pi / 4 - dp / 2 - std::asin(std::sin(dp) / std::sin(fai)) / 2;
    const double P = std::pow(gamma * 12.4 / (10 * std::tan(fai) + c), 0.75);
    const double Zc = 12.4 * std::sin(theta) * std::exp(theta * std::tan(fai)) * std::exp(-0.87 * P / (P + 4.8));
    // The last bisection step below 0.001 m bounds the distance to Zc by
    // twice that step plus the depth's change of Zc.
    EXPECT_NEAR(Zc, Z, 0.01);

    // A layered report starts with the stressed depth.
    CRTF writer;
    CDiJiChengZaiLiJiSuan::OutQjArrayJss(&writer, r2, 1);
    EXPECT_TRUE(Contains(Paragraphs(writer), "受力层最大深度Zmax = "));
}

// Weightless soil under one interval with no surcharge: the limit pressure
// is the cohesion moment about the centre over the load's lever arm.
BearingProbe SpiralSoil(double c, double fai) {
    BearingProbe calc = UniformExample();
    calc.soilMode = 2;
    calc.surcharge = 0;
    calc.intervalCount = 1;
    calc.givenWidth = 4;
    SetGeology(calc.geology, calc.loadLevel, {{-60, 0, c, fai}});
    return calc;
}

CDiJiCZL_Result OneInterval(double Be) {
    CDiJiCZL_Result r;
    r.effectiveWidth = Be;
    r.intervals.resize(1);
    r.intervals[0].startX = 0;
    r.intervals[0].endX = Be;
    return r;
}

TEST(GcBearingSpiral, CircleWithoutFrictionMatchesTheArc) {
    BearingProbe calc = SpiralSoil(20, 0);
    CDiJiCZL_Result r = OneInterval(4);
    const double XR = 3, ZR = -2, a = -4;
    r.intervals[0].centerX = XR;
    r.intervals[0].centerZ = ZR;
    const double pz = calc.Getpz_FeiJunZhi_One(r, 0);
    const double R = std::hypot(XR - a, ZR);
    const double arc = std::numbers::pi - 2 * std::asin(-ZR / R);
    const double g = XR + 2;
    EXPECT_NEAR(pz, 20 * R * R * arc / (1.09 * g * 4), 0.005 * pz);
    const auto& strips = r.intervals[0].strips;
    ASSERT_FALSE(strips.empty());
    EXPECT_EQ(strips.back().z2, 0.0);
    EXPECT_DOUBLE_EQ(strips.front().x1, a);
    for (const CDiJiCZL_TuTiao& s : strips) {
        EXPECT_GT(s.x2, s.x1);
        EXPECT_NEAR(s.weight, 0.0, 1e-12);
        EXPECT_NEAR(std::hypot(s.x2 - XR, s.z2 - ZR), R, &s == &strips.back() ? R : 1e-9);
    }
}

TEST(GcBearingSpiral, LogSpiralCohesionMoment) {
    const double fai = 20;
    BearingProbe calc = SpiralSoil(15, fai);
    CDiJiCZL_Result r = OneInterval(4);
    const double XR = 1, ZR = -4, a = -4;
    r.intervals[0].centerX = XR;
    r.intervals[0].centerZ = ZR;
    const double pz = calc.Getpz_FeiJunZhi_One(r, 0);
    const double m = std::tan(fai * kDeg) / 1.05;
    const double theta0 = std::numbers::pi - std::atan(-ZR / (XR - a));
    const double r0 = std::hypot(XR - a, ZR);
    const double A = r0 * std::exp(m * theta0);
    // Where the spiral meets the surface: ZR + A·e^(−mθ)·sin θ = 0 on (0, π/2).
    double lo = 1e-9, hi = std::numbers::pi / 2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (ZR + A * std::exp(-m * mid) * std::sin(mid) > 0 ? hi : lo) = mid;
    }
    const double r1 = A * std::exp(-m * lo);
    const double expected = 15 / 1.09 * (r1 * r1 - r0 * r0) / (2 * m) / ((XR + 2) * 4);
    EXPECT_NEAR(pz, expected, 0.005 * expected);
    EXPECT_EQ(r.intervals[0].strips.back().z2, 0.0);
}

TEST(GcBearingSpiral, SurchargeBeyondTheLoadAndLayerChange) {
    // Weightless soil with a surcharge: only strips beyond the loaded width
    // (middle at local x > 0) carry it.
    BearingProbe calc = SpiralSoil(10, 25);
    calc.surcharge = 10;
    std::vector<CDiJiCZL_TuTiao> strips;
    ASSERT_EQ(calc.FormTuTiaoArray(-4, 1, -3, strips), 1);
    bool under = false, beyond = false;
    for (const CDiJiCZL_TuTiao& s : strips) {
        const double middle = (s.x1 + s.x2) / 2;
        if (middle > 0) {
            beyond = true;
            EXPECT_NEAR(s.weight, 10 * (s.x2 - s.x1), 1e-9);
        } else {
            under = true;
            EXPECT_NEAR(s.weight, 0.0, 1e-9);
        }
    }
    EXPECT_TRUE(under && beyond);

    // Two layers: at the change the constant A takes the new exponent so
    // that A·e^(−mθ) is continuous at the change point.
    BearingProbe layered = SpiralSoil(10, 30);
    SetGeology(layered.geology, layered.loadLevel, {{layered.loadLevel - 2, 0, 10, 30}, {-60, 0, 5, 15}});
    ASSERT_EQ(layered.FormTuTiaoArray(-4, 1, -3, strips), 1);
    int changes = 0;
    for (std::size_t k = 0; k + 1 < strips.size(); ++k) {
        const CDiJiCZL_TuTiao& s = strips[k];
        const CDiJiCZL_TuTiao& next = strips[k + 1];
        if (next.frictionAngle == s.frictionAngle) {
            EXPECT_DOUBLE_EQ(next.spiralConstant, s.spiralConstant);
            continue;
        }
        ++changes;
        const double m0 = std::tan(s.frictionAngle * kDeg) / 1.05;
        const double m1 = std::tan(next.frictionAngle * kDeg) / 1.05;
        const double change = s.angle * kDeg;
        const double r = std::hypot(s.x2 - 1, s.z2 + 3);
        EXPECT_NEAR(s.spiralConstant * std::exp(-m0 * change), r, 1e-9);
        EXPECT_NEAR(next.spiralConstant * std::exp(-m1 * change), r, 1e-9);
        // The next end point lies on the new curve.
        const double theta = next.angle * kDeg;
        if (k + 2 < strips.size()) {
            EXPECT_NEAR(std::hypot(next.x2 - 1, next.z2 + 3), next.spiralConstant * std::exp(-m1 * theta), 1e-9);
        }
    }
    EXPECT_EQ(changes, 2);  // down into the lower layer and back up
    EXPECT_EQ(strips.back().z2, 0.0);
}

// A centre 3 m below the surface with weak friction: the spiral's runs to
// the right stay below the surface for the whole first turn (it would come
// up in the second), so the curve does not end and the centre is invalid.
TEST(GcSpiralOneTurn, NoSurfaceWithinATurnIsInvalid) {
    BearingProbe calc = SpiralSoil(20, 10);
    ASSERT_GT(calc.spiralStep, 0.0);
    std::vector<CDiJiCZL_TuTiao> strips(1);
    EXPECT_EQ(calc.FormTuTiaoArray(-4, 1, 3, strips), 0);
    EXPECT_TRUE(strips.empty());
    CDiJiCZL_Result r = OneInterval(4);
    r.intervals[0].centerX = 1;
    r.intervals[0].centerZ = 3;
    EXPECT_EQ(calc.Getpz_FeiJunZhi_One(r, 0), -1.0);
}

TEST(GcBearingSpiral, InvalidCentresAndTheSearch) {
    BearingProbe calc = SpiralSoil(20, 20);
    CDiJiCZL_Result r = OneInterval(4);
    // g = XR + middle < 0.00001: invalid.
    r.intervals[0].centerX = -2.5;
    r.intervals[0].centerZ = -2;
    EXPECT_EQ(calc.Getpz_FeiJunZhi_One(r, 0), -1.0);
    // A spiral that never comes up within a turn (zero step) is invalid.
    calc.spiralStep = 0;
    r.intervals[0].centerX = 1;
    EXPECT_EQ(calc.Getpz_FeiJunZhi_One(r, 0), -1.0);

    // The search: the best of the trial centres, its strips kept; every
    // valid centre in the trace.
    BearingProbe search = SpiralSoil(20, 20);
    search.intervalCount = 2;
    CDiJiCZL_Result result;
    search.GetFk(&result);
    ASSERT_EQ(result.intervals.size(), 2u);
    for (const CDiJiCZL_QuJian& q : result.intervals) {
        ASSERT_FALSE(q.trace.empty());
        EXPECT_LE(q.trace.size(), 4u);
        double smallest = q.trace.front().pz;
        for (const CDiJiCZL_XRZR& t : q.trace) smallest = std::min(smallest, t.pz);
        EXPECT_DOUBLE_EQ(q.traceMin, smallest);
        EXPECT_DOUBLE_EQ(q.capacityPressure, smallest);
        EXPECT_FALSE(q.strips.empty());
    }
    // Assignment keeps the target's trace; copying a result starts empty.
    CDiJiCZL_QuJian target;
    target.trace.push_back({9, 9, 9});
    target = result.intervals[1];
    ASSERT_EQ(target.trace.size(), 1u);
    EXPECT_EQ(target.trace[0].pz, 9.0);
    EXPECT_EQ(target.strips.size(), result.intervals[1].strips.size());
    const CDiJiCZL_Result copy(result);
    EXPECT_TRUE(copy.intervals[0].trace.empty());
    EXPECT_DOUBLE_EQ(copy.intervals[0].capacityPressure, result.intervals[0].capacityPressure);

    // Strip table: x and h from the reference point.
    CRTF writer;
    writer.SetCurZiGao(21);
    const auto& strips = result.intervals[0].strips;
    CDiJiChengZaiLiJiSuan::OutTuTiaoJss(&writer, strips, result.intervals[0].originX, 0);
    EXPECT_EQ(writer.GetCurZiGao(), 21);
    const auto tables = Tables(writer);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].rows.size(), strips.size() + 1);
    EXPECT_EQ(CellText(tables[0].rows[0].cells[10]), "hi*(m)");
    char x[32];
    std::snprintf(x, sizeof x, "%.3f", 3.2 - strips[0].x1);
    EXPECT_EQ(CellText(tables[0].rows[1].cells[3]), x);
}

TEST(GcBearingSpiral, SearchUnderAProgressWindow) {
    // With a parent window the search reports through a progress window;
    // the result is the same as without one.
    ui::ScriptBackend script;
    ui::ScopedBackend installed(script);
    ui::Window parent;
    ASSERT_TRUE(parent.Create(nullptr, {0, 0, 800, 600}));
    BearingProbe calc = SpiralSoil(20, 20);
    calc.intervalCount = 2;
    const double without = calc.GetFk(nullptr);
    calc.progressParent = &parent;
    EXPECT_DOUBLE_EQ(calc.GetFk(nullptr), without);
    EXPECT_TRUE(script.Errors().empty()) << script.ErrorText();
}

TEST(GcBearingSpiral, HomogeneousSoilAgainstTheUniformFormula) {
    // The mechanism on homogeneous soil against formula 5.3.6-5 on the same
    // soil: the two models should agree in magnitude.
    BearingProbe uniform = UniformExample();
    SetGeology(uniform.geology, uniform.loadLevel, {{-40, 10, 10, 30}});
    uniform.intervalCount = 4;
    BearingProbe spiral = uniform;
    spiral.soilMode = 2;
    const double Fu = uniform.GetFk(nullptr);
    const double Fs = spiral.GetFk(nullptr);
    RecordProperty("NonUniformOverUniform", std::to_string(Fs / Fu));
    std::printf("non-uniform / uniform Fk on homogeneous soil: %.4f (%.3f / %.3f)\n", Fs / Fu, Fs, Fu);
    EXPECT_GT(Fs / Fu, 0.5);
    EXPECT_LT(Fs / Fu, 2.0);
}

TEST(GcBearingSketch, TwoColumnsOfPanels) {
    BearingProbe calc = UniformExample();
    CDiJiCZL_Result r;
    calc.GetFk(&r);
    std::unique_ptr<CBase_SGT> canvas = CBase_SGT::NewMemDxf();
    r.Draw_FeiJunZhiJT(canvas.get(), &calc.geology, 0, 0, 1.0);
    std::vector<const ACAD_TEXT*> captions(8, nullptr);
    int bars = 0;
    for (int i = 0; i < canvas->GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = canvas->GetEntity(i);
        if (e->GetType() == DXF_POLYLINE) ++bars;
        if (e->GetType() != DXF_TEXT) continue;
        const auto* t = static_cast<const ACAD_TEXT*>(e);
        for (int k = 0; k < 8; ++k)
            if (t->text == "区间" + std::to_string(k + 1)) captions[static_cast<std::size_t>(k)] = t;
    }
    for (const ACAD_TEXT* t : captions) ASSERT_NE(t, nullptr);
    const auto cx = [&](int k) { return captions[static_cast<std::size_t>(k)]->pt.x; };
    const auto cy = [&](int k) { return captions[static_cast<std::size_t>(k)]->pt.y; };
    // Panels 1-4 run down the first column, 5-8 down a second one to its
    // right, starting again at the top.
    for (int k = 1; k < 4; ++k) {
        EXPECT_LT(cy(k), cy(k - 1));
        EXPECT_LT(cy(k + 4), cy(k + 3));
    }
    for (int k = 0; k < 4; ++k)
        for (int j = 4; j < 8; ++j) EXPECT_GT(cx(j), cx(k) + 12.4);
    EXPECT_GT(cy(4), cy(3));
    EXPECT_GE(bars, 8 * 9 + 8);  // every panel: all bars, its own again, the caption's line
    // No load: no bars; the only polylines left underline the captions.
    CDiJiCZL_Result unloaded = r;
    for (CDiJiCZL_QuJian& q : unloaded.intervals) q.appliedPressure = 0;
    std::unique_ptr<CBase_SGT> empty = CBase_SGT::NewMemDxf();
    unloaded.Draw_FeiJunZhiJT(empty.get(), nullptr, 0, 0, 1.0);
    int plines = 0;
    for (int i = 0; i < empty->GetEntityCount(); ++i) plines += empty->GetEntity(i)->GetType() == DXF_POLYLINE;
    EXPECT_EQ(plines, 8);
}

}  // namespace bearing_capacity_test
