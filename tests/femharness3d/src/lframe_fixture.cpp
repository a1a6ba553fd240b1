// The L-shaped space cantilever of the model fixture lframe.bin: members a
// (along x) and b (along y) at right angles, clamped at the origin, a
// vertical load at the tip; the shear deformation made negligible by a
// large area.

#include <memory>

#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_3d.h"
#include "elemsolver/fem_node.h"
#include "femharness3d/harness3d.h"

namespace femharness3d {

void BuildLFrameModel(CFem3D& model) {
    const double a = 2.0, b = 1.5, P = -10.0;
    const double points[3][3] = {{0, 0, 0}, {a, 0, 0}, {a, b, 0}};
    for (int i = 0; i < 3; ++i) {
        auto node = std::make_unique<CFemNode>(6);
        node->m_nNum = i + 1;
        node->m_x = points[i][0], node->m_y = points[i][1], node->m_z = points[i][2];
        model.m_nodes.push_back(std::move(node));
    }
    for (int k = 0; k < 6; ++k) model.m_nodes[0]->AddYueShu(k, YUESHU_FIXED, 0.0);
    auto load = std::make_unique<CFemNodeLoad>();
    load->m_fValue[2] = P;
    model.m_nodes[2]->m_loads.push_back(std::move(load));
    for (int i = 0; i < 2; ++i) {
        auto beam = std::make_unique<CEleBeam3D>();
        beam->m_nNum = i + 1;
        beam->m_nNodeNum[0] = i + 1, beam->m_nNodeNum[1] = i + 2;
        beam->m_fArea = 1e5, beam->m_fTorsion = 2e-4, beam->m_fIy = 1e-4, beam->m_fIz = 1e-4;
        beam->m_fModulus = 2e8, beam->m_fShearModulus = 8e7;
        model.m_elements.push_back(std::move(beam));
    }
    model.LoadCaseFactors()[0] = 1.0;
}

}  // namespace femharness3d
