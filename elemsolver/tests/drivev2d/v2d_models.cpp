/*
 * Takes a driver from model to results: Fill must run before Solve, and the reaction sums read
 * what Solve left in the driver.
 */
#include "drivev2d/v2d_models.h"

#include "elemsolver/fem_node.h"

namespace drivetest {

int Fill(CFemEasyV2D& driver, CFemDataEasy2D& model) {
    // The driver keeps only this address, so the model must outlive its use.
    driver.m_pFemData = &model;
    driver.Clear();
    driver.Init();
    return driver.FillFemData();
}

bool Solve(CFemEasyV2D& driver) {
    driver.SetLoadCaseNum(1);
    const double factors[1] = {1.0};
    if (!driver.Calculate(nullptr, nullptr, nullptr)) return false;
    return driver.Out_Disp(factors) != 0;
}

Resultant SumReactions(CFemEasyV2D& driver) {
    Resultant sum;
    for (std::size_t k = 0; k < driver.m_nodes.size(); ++k) {
        double r[6] = {};
        // Node numbers start at 1, vector indices at 0; a node for which the call returns 0 adds
        // nothing.
        if (!driver.GetNodeZhiFanLi(static_cast<int>(k) + 1, r)) continue;
        const CFemNode& node = *driver.m_nodes[k];
        sum.fx += r[0];
        sum.fy += r[1];
        // Moment about the origin, x Fy - y Fx: a reaction of -60 along x at (0, 6) adds -6 * -60
        // = 360.
        sum.m += r[2] + node.m_x * r[1] - node.m_y * r[0];
    }
    return sum;
}

CFemNode* NodeAt(CFemEasyV2D& driver, double x, double y) {
    CFemNode key(3);
    key.m_x = x, key.m_y = y;
    return driver.m_pNodeTree->Find(&key);
}

int CountElements(CFemEasyV2D& driver, int tag) {
    int count = 0;
    for (const auto& e : driver.m_elements) count += e->m_nType == tag ? 1 : 0;
    return count;
}

}  // namespace drivetest
