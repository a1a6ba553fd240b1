// The foundation element on a beam of the horizontal 2D driver: the Winkler
// closed forms, equilibrium, the checks of the reaction step and the record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include <calcframe/messages.h>
#include <elemsolver/ele_beam_h2d.h>
#include <elemsolver/fem_node.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/ele_di_ji_h2d.h"
#include "elasticbedbeam/fem_di_ji_h2d.h"

namespace foundation_element_test {

struct BeamCase {
    double length = 10.0;
    double segment = 0.5;
    double E = 3.0e7;        // kN/m²
    double I = 0.1;          // m⁴
    double width = 1.2;      // contact width, m
    double k = 1500.0;       // kN/m³
    double uniform = 0.0;    // kN/m downward
    double point = 0.0;      // kN downward
    double pointAt = 0.0;    // m
    bool nodalSprings = false;  // the soil as point springs, no foundation element
};

// One span on the soil of the data object: the line divided as asked, the
// torsion held at the first point (nothing else resists it), the loads in
// case 1; solved with the foundation element.
struct Solved {
    CDJLData data;
    int result = 0;

    explicit Solved(const BeamCase& c) {
        data.m_nTrace = 0;
        data.m_aKua.clear();
        data.m_aKua.push_back(std::make_unique<CDJLKua>());
        data.m_aKua[0]->m_fLen = static_cast<float>(c.length);
        data.m_aKua[0]->m_fK = static_cast<float>(c.k);
        CFemDataEasy2D& model = data.m_cFemData;
        for (double x : {0.0, c.length}) {
            auto p = std::make_unique<CJsNode>();
            p->m_nID = static_cast<int>(model.m_cNode.size()) + 1;
            p->m_fx = x;
            model.m_cNode.push_back(std::move(p));
        }
        model.m_cNode[0]->m_eYS[1] = 2;
        if (c.nodalSprings) {
            // A point on every division node with the spring of its
            // tributary area: the foundation element's [Ks] as supports.
            const int pieces = static_cast<int>(std::lround(c.length / c.segment));
            for (int i = 0; i <= pieces; ++i) {
                const bool end = i == 0 || i == pieces;
                CJsNode& p = i == 0 ? *model.m_cNode[0] : i == pieces ? *model.m_cNode[1] : AddPoint(model, i * c.segment);
                p.m_eYS[0] = 1;
                p.m_fYSValue[0] = (end ? c.segment / 2 : c.segment) * c.width * c.k;
            }
        }
        auto line = std::make_unique<CJsLine>();
        line->m_nID = 1;
        line->m_nNodeID[0] = 1, line->m_nNodeID[1] = 2;
        line->m_fDivLen = c.segment;
        model.m_cLine.push_back(std::move(line));
        auto member = std::make_unique<CJsLineGouJian>();
        member->m_nID = 1;
        member->m_nJsLineID = 1;
        member->m_fE = c.E, member->m_fIy = c.I, member->m_fG = c.E / 2.4, member->m_fIt = c.I;
        member->m_fB = c.width;
        auto addLoad = [&](int type, double p0, double p3) {
            auto load = std::make_unique<CJsLineLoad>();
            load->m_nID = static_cast<int>(member->m_cLoad.size()) + 1;
            load->m_nType = type, load->m_nGongKuangHao = 1;
            load->m_fP[0] = p0, load->m_fP[3] = p3;
            member->m_cLoad.push_back(std::move(load));
        };
        if (c.uniform != 0.0) addLoad(2, -c.uniform, 0.0);
        if (c.point != 0.0) addLoad(1, -c.point, c.pointAt);
        model.m_cLineGJ.push_back(std::move(member));

        CFemDiJiH2D& fem = data.m_cFem;
        fem.m_pFemData = &model;
        fem.Clear();
        fem.Init();
        fem.SetLoadCaseNum(1);
        fem.LoadCaseFactors()[0] = 1.0;
        if (c.nodalSprings) {
            result = fem.FillFemData() > 0 && fem.Calculate(nullptr, nullptr, nullptr) ? 1 : 0;
            if (result) fem.Out_Disp(nullptr);
        } else {
            result = AddDiJiElement(&fem, &data);
        }
    }

    static CJsNode& AddPoint(CFemDataEasy2D& model, double x) {
        auto p = std::make_unique<CJsNode>();
        p->m_nID = static_cast<int>(model.m_cNode.size()) + 1;
        p->m_fx = x;
        model.m_cNode.push_back(std::move(p));
        return *model.m_cNode.back();
    }

    CFemDiJiH2D& Fem() { return data.m_cFem; }
    std::vector<CEleBeamH2D*> Beams() {
        std::vector<CEleBeamH2D*> beams;
        for (auto& e : Fem().m_elements)
            if (e->m_nType == CEleBeamH2D::kType) beams.push_back(static_cast<CEleBeamH2D*>(e.get()));
        return beams;
    }
    CEleDiJiH2D& Soil() { return static_cast<CEleDiJiH2D&>(*Fem().m_elements.back()); }
    // Σ R = Σ [Ks]{U} over the nodes ([Ks] kept by its diagonal).
    double SoilForce() {
        const CEleDiJiH2D& soil = Soil();
        const std::size_t n = soil.m_nodes.size();
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) sum += soil.m_pKs[i] * soil.m_nodes[i]->m_fDisp[0];
        return sum;
    }
    // The intensity a beam holds at the node.
    double IntensityAt(const CFemNode* node) {
        for (CEleBeamH2D* beam : Beams())
            for (std::size_t end = 0; end < 2; ++end)
                if (beam->m_nodes[end] == node) return beam->m_fReaction[end];
        return 0.0;
    }
    // The node nearest x.
    const CFemNode& NodeAt(double x) {
        const CFemNode* best = nullptr;
        for (auto& node : Fem().m_nodes)
            if (!best || std::fabs(node->m_x - x) < std::fabs(best->m_x - x)) best = node.get();
        return *best;
    }
};

TEST(DjlSolveFoundation, WinklerUniformLoadSettlesEvenly) {
    BeamCase c;
    c.uniform = 10.0;
    Solved s(c);
    ASSERT_NE(s.result, 0);
    ASSERT_EQ(s.Fem().Out_DiJiFanLi(nullptr), 1);
    // Lumped soil springs under the beam's consistent loads: the free ends
    // keep a trace of the end moments of the load, far below the simply
    // supported figures qL/2 and qL²/8.
    const double w = c.uniform / (c.k * c.width);  // 5.556 mm
    EXPECT_NEAR(w, 5.556e-3, 1e-6);
    for (auto& node : s.Fem().m_nodes) EXPECT_NEAR(std::fabs(node->m_fDisp[0]), w, 1e-3 * w) << node->m_x;
    for (CEleBeamH2D* beam : s.Beams()) {
        EXPECT_NEAR(std::fabs(beam->m_fReaction[0]), c.uniform, 1e-3 * c.uniform);
        EXPECT_NEAR(std::fabs(beam->m_fReaction[1]), c.uniform, 1e-3 * c.uniform);
        double f[3];
        ASSERT_EQ(beam->GetMidNeiLi(f, beam->Length() / 2), 1);
        EXPECT_LT(std::fabs(f[0]), 1e-3 * c.uniform * c.length / 2);
        EXPECT_LT(std::fabs(f[2]), 1e-2 * c.uniform * c.length * c.length / 8);
    }
    // The tributary lengths add up to the beam, the areas to beam × width.
    double length = 0.0, area = 0.0;
    for (std::size_t i = 0; i < s.Soil().m_pLen.size(); ++i) length += s.Soil().m_pLen[i], area += s.Soil().m_pArea[i];
    EXPECT_NEAR(length, c.length, 1e-9);
    EXPECT_NEAR(area, c.length * c.width, 1e-9);
}

TEST(DjlSolveFoundation, SoilForcesBalanceTheLoads) {
    struct Row {
        double uniform, point, at;
    } rows[] = {{10.0, 0.0, 0.0}, {0.0, 250.0, 3.3}, {4.0, 120.0, 9.75}, {0.0, 80.0, 0.0}};
    for (const Row& row : rows) {
        BeamCase c;
        c.uniform = row.uniform, c.point = row.point, c.pointAt = row.at;
        Solved s(c);
        ASSERT_NE(s.result, 0);
        ASSERT_EQ(s.Fem().Out_DiJiFanLi(nullptr), 1);
        const double applied = row.uniform * c.length + row.point;
        EXPECT_NEAR(std::fabs(s.SoilForce()), applied, 1e-7 * applied) << row.point << " at " << row.at;
        // The stored intensities integrate (by the tributary lengths) to the same.
        double fromReactions = 0.0;
        const CEleDiJiH2D& soil = s.Soil();
        for (std::size_t i = 0; i < soil.m_nodes.size(); ++i)
            fromReactions += s.IntensityAt(soil.m_nodes[i]) * soil.m_pLen[i];
        EXPECT_NEAR(std::fabs(fromReactions), applied, 1e-7 * applied);
    }
}

// Hetényi (Beams on Elastic Foundation, 1946), the infinite beam under a
// point load P: w(x) = Pλ/(2kb)·e^(−λx)(cos λx + sin λx), M0 = P/(4λ).
TEST(DjlSolveFoundation, HetenyiInfiniteBeamUnderAPointLoad) {
    BeamCase c;
    c.length = 80.0, c.segment = 0.25, c.E = 2.172e7, c.I = 1.0 / 12.0, c.width = 1.0;
    c.point = 100.0, c.pointAt = 40.0;
    Solved s(c);
    ASSERT_NE(s.result, 0);
    ASSERT_EQ(s.Fem().Out_DiJiFanLi(nullptr), 1);
    const double lambda = std::pow(c.k * c.width / (4.0 * c.E * c.I), 0.25);
    EXPECT_NEAR(lambda, 0.11997, 1e-5);
    auto w = [&](double x) {
        return c.point * lambda / (2.0 * c.k * c.width) * std::exp(-lambda * x) *
               (std::cos(lambda * x) + std::sin(lambda * x));
    };
    EXPECT_NEAR(w(0.0), 4.00e-3, 1e-5);
    EXPECT_NEAR(std::fabs(s.NodeAt(40.0).m_fDisp[0]), w(0.0), 0.01 * w(0.0));
    for (double d : {5.0, 10.0}) {
        EXPECT_NEAR(std::fabs(s.NodeAt(40.0 + d).m_fDisp[0]), w(d), 0.01 * w(d) + 2e-5) << d;
        EXPECT_NEAR(std::fabs(s.NodeAt(40.0 - d).m_fDisp[0]), w(d), 0.01 * w(d) + 2e-5) << d;
    }
    const double M0 = c.point / (4.0 * lambda);
    EXPECT_NEAR(M0, 208.4, 0.05);
    for (CEleBeamH2D* beam : s.Beams()) {
        if (std::fabs(beam->m_nodes[1]->m_x - 40.0) > 1e-9) continue;
        double f[3];
        ASSERT_EQ(beam->GetMidNeiLi(f, beam->Length()), 1);
        EXPECT_NEAR(std::fabs(f[2]), M0, 0.01 * M0);
    }
}

// The soil is the linear Winkler bed: where the beam lifts it holds the
// beam down with the same k (no tension cut-off). Hetényi's infinite beam
// lifts at λx = π: w = −Pλ/(2kb)·e^(−π). The beam is long enough (λL/2 =
// 9.6) that its free ends do not disturb the small lift.
TEST(DjlSolveFoundation, SoilTakesTensionWhereTheBeamLifts) {
    BeamCase c;
    c.length = 160.0, c.segment = 0.25, c.E = 2.172e7, c.I = 1.0 / 12.0, c.width = 1.0;
    c.point = 100.0, c.pointAt = 80.0;
    Solved s(c);
    ASSERT_NE(s.result, 0);
    ASSERT_EQ(s.Fem().Out_DiJiFanLi(nullptr), 1);
    const double lambda = std::pow(c.k * c.width / (4.0 * c.E * c.I), 0.25);
    const double lift = c.point * lambda / (2.0 * c.k * c.width) * std::exp(-std::numbers::pi);
    const CFemNode& loaded = s.NodeAt(c.pointAt);
    const double down = loaded.m_fDisp[0];
    ASSERT_GT(std::fabs(down), 0.0);
    for (double side : {-1.0, 1.0}) {
        const CFemNode& node = s.NodeAt(c.pointAt + side * std::numbers::pi / lambda);
        const double w = node.m_fDisp[0];
        EXPECT_LT(w * down, 0.0) << side;  // lifted
        EXPECT_NEAR(std::fabs(w), lift, 1e-3 * lift) << side;
        // The bed's intensity there is k·b·w, of the sign opposite to the
        // pressure under the load.
        EXPECT_LT(s.IntensityAt(&node) * s.IntensityAt(&loaded), 0.0) << side;
        EXPECT_NEAR(std::fabs(s.IntensityAt(&node)), c.k * c.width * std::fabs(w), 1e-6 * c.k * c.width * lift) << side;
    }
}

// The foundation element and the same soil as nodal springs of area × k
// give one solution.
TEST(DjlSolveFoundation, SameSolutionAsNodalSprings) {
    BeamCase c;
    c.length = 12.0, c.uniform = 8.0, c.point = 150.0, c.pointAt = 4.5;
    Solved element(c);
    c.nodalSprings = true;
    Solved springs(c);
    ASSERT_NE(element.result, 0);
    ASSERT_NE(springs.result, 0);
    ASSERT_EQ(element.Fem().Out_DiJiFanLi(nullptr), 1);
    ASSERT_EQ(springs.Fem().m_nodes.size(), element.Fem().m_nodes.size());
    auto beams = element.Beams();
    auto other = springs.Beams();
    ASSERT_EQ(beams.size(), other.size());
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 1e-6}); };
    for (std::size_t k = 0; k < beams.size(); ++k) {
        for (std::size_t end = 0; end < 2; ++end) {
            const CFemNode& a = *beams[k]->m_nodes[end];
            const CFemNode& b = *other[k]->m_nodes[end];
            ASSERT_DOUBLE_EQ(a.m_x, b.m_x);
            EXPECT_TRUE(near(a.m_fDisp[0], b.m_fDisp[0])) << a.m_x << ": " << a.m_fDisp[0] << " vs " << b.m_fDisp[0];
            // p from the spring force over the tributary length.
            const double length = (std::fabs(a.m_x) < 1e-9 || std::fabs(a.m_x - c.length) < 1e-9) ? c.segment / 2 : c.segment;
            const double springP = b.m_fDisp[0] * (length * c.width * c.k) / length;
            EXPECT_TRUE(near(beams[k]->m_fReaction[end], springP)) << a.m_x;
        }
        double fa[3], fb[3];
        for (double x : {0.0, 0.2, beams[k]->Length()}) {
            ASSERT_EQ(beams[k]->GetMidNeiLi(fa, x), 1);
            ASSERT_EQ(other[k]->GetMidNeiLi(fb, x), 1);
            EXPECT_NEAR(fa[0], fb[0], 1e-9 * std::max(1.0, std::fabs(fb[0]))) << k;
            EXPECT_NEAR(fa[2], fb[2], 1e-9 * std::max(1.0, std::fabs(fb[2]))) << k;
        }
    }
}

TEST(DjlSolveFoundation, ReactionStepChecks) {
    BeamCase c;
    c.uniform = 10.0;
    {
        Solved s(c);
        ASSERT_NE(s.result, 0);
        // Without the foundation switch: displacements only, the beams untouched.
        s.Fem().m_nHasDiJi = 0;
        ASSERT_EQ(s.Fem().Out_DiJiFanLi(nullptr), 1);
        EXPECT_GT(std::fabs(s.Fem().m_nodes[3]->m_fDisp[0]), 1e-4);
        for (CEleBeamH2D* beam : s.Beams()) EXPECT_EQ(beam->m_fReaction[0], 0.0);

        // A beam last instead of the foundation element.
        s.Fem().m_nHasDiJi = 1;
        calcframe::ResetMessageState();
        std::swap(s.Fem().m_elements.front(), s.Fem().m_elements.back());
        EXPECT_EQ(s.Fem().Out_DiJiFanLi(nullptr), 0);
        const auto messages = calcframe::Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().text, "不存在地基单元");
        std::swap(s.Fem().m_elements.front(), s.Fem().m_elements.back());

        // A foundation element of another node count.
        calcframe::ResetMessageState();
        s.Soil().m_nNode -= 1;
        EXPECT_EQ(s.Fem().Out_DiJiFanLi(nullptr), 0);
        EXPECT_EQ(calcframe::Messages().back().text, "地基单元的节点数前后不一致");
    }
    {
        // One element: the model is too small for reactions.
        c.segment = 20.0;
        Solved s(c);
        ASSERT_NE(s.result, 0);
        s.Fem().m_elements.pop_back();
        calcframe::ResetMessageState();
        EXPECT_EQ(s.Fem().Out_DiJiFanLi(nullptr), 0);
        EXPECT_EQ(calcframe::Messages().back().text, "nNumNode < 2 || nNumEle < 2");
    }
}

TEST(DjlSolveFoundation, TracesAreFramedAndQuietDepthKept) {
    BeamCase c;
    c.uniform = 10.0, c.length = 2.0;
    Solved s(c);
    ASSERT_NE(s.result, 0);
    calcframe::ResetMessageState();
    s.Fem().m_nQuiet = 0;
    ASSERT_EQ(s.Fem().Out_DiJiFanLi(nullptr), 1);
    EXPECT_EQ(calcframe::QuietDepth(), 0);
    bool titled = false;
    for (const auto& m : calcframe::Messages()) titled = titled || m.text == "地基反力";
    EXPECT_TRUE(titled);
}

TEST(DjlSolveFoundation, ElementRecordRoundTripAndBounds) {
    CEleDiJiH2D element;
    element.m_nID = 7;
    element.m_nNode = 3;
    element.m_pNodeNo = {1, 2, 3};
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(element.SaveData(file), 1);
    std::rewind(file);
    CEleDiJiH2D back;
    ASSERT_EQ(back.LoadData(file), 1);
    EXPECT_EQ(back.m_nID, 7);
    EXPECT_EQ(back.m_nNode, 3);
    EXPECT_EQ(back.m_pNodeNo, element.m_pNodeNo);
    std::fclose(file);

    // A count of 0, a negative one, and one the file cannot hold.
    for (int n : {0, -4, 1000}) {
        std::FILE* bad = std::tmpfile();
        CEleDiJiH2D written;
        written.m_nNode = n;
        written.m_pNodeNo = {1, 2};
        ASSERT_EQ(written.SaveData(bad), 1);
        std::rewind(bad);
        CEleDiJiH2D refused;
        EXPECT_EQ(refused.LoadData(bad), 0) << n;
        EXPECT_EQ(refused.m_nNode, 0);
        std::fclose(bad);
    }

    // The element load hands over {P}, and nothing for another element.
    CDiJiH2D_BianZaiLoad load;
    element.m_pP = {1.5, -2.0, 0.25};
    double out[3] = {};
    ASSERT_EQ(load.GetEquLoad(&element, out), 1);
    EXPECT_EQ(out[1], -2.0);
    CEleBeamH2D beam;
    EXPECT_EQ(load.GetEquLoad(&beam, out), 0);
}

}  // namespace foundation_element_test
