/*
 * Builds small loaded models, takes a driver through filling and solving, and reads reactions,
 * nodes and messages back for the tests. A model is built and loaded first, then prepared, then
 * handed to Fill or Solve; the reading helpers walk the nodes the driver holds afterwards. The
 * driver keeps a bare pointer to the model, so the model must live as long as the driver works on
 * it.
 */
#include "loads3d/loads3d_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "calcframe/messages.h"
#include "elemsolver/fem_node.h"

namespace loads3dtest {

int Fill(CFemEasy3D& driver, CFemDataEasy3D& model) {
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
    return driver.FillFemData();
}

bool Solve(CFemEasy3D& driver, CFemDataEasy3D& model) {
    if (Fill(driver, model) != 1) return false;
    driver.SetLoadCaseNum(1);
    if (driver.Calculate(nullptr, nullptr, nullptr) < 1) return false;
    // One load case was calculated, so the combination takes a single factor, and 1.0 gives that
    // case's own displacements.
    const double one = 1.0;
    return driver.Out_Disp(&one) == 1;
}

std::array<double, 6> ReactionSums(CFemEasy3D& driver) {
    std::array<double, 6> sum{};
    for (const auto& node : driver.m_nodes) {
        // A node no element uses holds its own loads: it is no support.
        if (!node->IsZhiZuo() || node->m_elements.empty()) continue;
        double r[6];
        if (!driver.GetNodeZhiFanLi(node->m_nNum, r)) continue;
        const double p[3] = {node->m_x, node->m_y, node->m_z};
        for (int k = 0; k < 3; ++k) sum[static_cast<std::size_t>(k)] += r[k];
        sum[3] += r[3] + p[1] * r[2] - p[2] * r[1];
        // Moments are the node's own plus p x F about the origin: an upward reaction of 10 at x =
        // 4 adds 0 - 4 * 10 = -40 here.
        sum[4] += r[4] + p[2] * r[0] - p[0] * r[2];
        sum[5] += r[5] + p[0] * r[1] - p[1] * r[0];
    }
    return sum;
}

CFemNode* NodeAt(CFemEasy3D& driver, double x, double y, double z) {
    for (const auto& node : driver.m_nodes)
        if (std::fabs(node->m_x - x) < 1e-6 && std::fabs(node->m_y - y) < 1e-6 && std::fabs(node->m_z - z) < 1e-6)
            return node.get();
    return nullptr;
}

bool Said(const std::string& text) {
    // The search covers every message still held, so a test resets the messages before the step
    // whose words it checks.
    for (const auto& m : calcframe::Messages())
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

CJsLineGouJian3D* Cantilever(drive3dtest::ModelBuilder& b, double x, double y, double z, double divLen) {
    CJsNode3D* root = b.Point(0, 0, 0);
    Fix(root);
    return b.Beam(b.Straight(root, b.Point(x, y, z), divLen));
}

void Fix(CJsNode3D* point) {
    for (int d = 0; d < 6; ++d) point->m_eYS[d] = 2;
}

void LoadSlab(drive3dtest::ModelBuilder& b, CJsMianGouJian3D* slab, bool quads, double q, int kind) {
    if (quads) {
        b.model.m_nDivType = 2;
        slab->m_bQuadAllowed = 1;
    }
    auto load = std::make_unique<CJsMianLoad3D>();
    load->m_nID = 1;
    load->m_nGongKuangHao = 1;
    load->m_fQ = q;
    load->m_nLoadType = kind;
    slab->m_cLoad.push_back(std::move(load));
}

InclinedSlab SolveInclinedSlab(bool quads, bool clockwise, double incline, double q, int kind) {
    drive3dtest::ModelBuilder b;
    const double c = std::cos(incline), s = std::sin(incline);
    CJsNode3D* corner[4] = {b.Point(0, 0, 0), b.Point(4, 0, 0), b.Point(4, 2 * c, 2 * s), b.Point(0, 2 * c, 2 * s)};
    if (clockwise) std::reverse(corner, corner + 4);
    std::vector<CJsLine3D*> loop;
    for (int k = 0; k < 4; ++k) {
        CJsLine3D* line = b.Straight(corner[k], corner[(k + 1) % 4], 0.5);
        // This picks the two edges of constant x, at 0 and 4, by coordinates and not by index, so
        // it holds for the reversed loop too. The exact comparison works because both ends carry
        // the same literal.
        if (corner[k]->m_fx == corner[(k + 1) % 4]->m_fx)
            for (int d = 0; d < 6; ++d) line->m_eYS[d] = 2;
        loop.push_back(line);
    }
    CJsMianGouJian3D* slab = b.Shell(b.Domain(0, loop), 0.2, 0.0);
    LoadSlab(b, slab, quads, q, kind);
    EXPECT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    EXPECT_TRUE(Solve(driver, b.model));
    EXPECT_EQ(slab->m_bQuadMeshed, quads ? 1 : 0);
    InclinedSlab result{ReactionSums(driver), 0.0, 0.0};
    for (const auto& node : driver.m_nodes) {
        const double* u = node->m_fDisp;
        result.drop = std::max(result.drop, -u[2]);
        // The displacement is projected on the normal (0, -s, c) and taken without sign; for a
        // flat slab, with s = 0 and c = 1, it is the size of u[2].
        result.dropAcross = std::max(result.dropAcross, std::fabs(c * u[2] - s * u[1]));
    }
    return result;
}

LoadedSlab::LoadedSlab(bool quads, double q) {
    slab = b.Shell(b.Rect(0, 0, 0, 4, 2, 0.5), 0.2, 0.0);
    for (CJsLine3D* edge : {b.model.m_cLine[1].get(), b.model.m_cLine[3].get()})
        for (int k = 0; k < 6; ++k) edge->m_eYS[k] = 2;
    LoadSlab(b, slab, quads, q);
    // A constructor cannot use ASSERT, so after a failure here the object is still made and the
    // test runs on with whatever the driver holds.
    EXPECT_EQ(b.Prepare(), 1);
    EXPECT_TRUE(Solve(driver, b.model));
}

}  // namespace loads3dtest
