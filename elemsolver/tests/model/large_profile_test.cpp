// Skyline addresses of a profile past 2^31 entries, formed and split into
// blocks without the profile ever being allocated.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "calcframe/messages.h"
#include "elemsolver/fem_base.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"

namespace large_profile_test {

using namespace femtest;
using elemsolver::SkylineAddress;

TEST(LargeProfileAddresses, FormedAndBlockedPastTwoToThe31) {
    // A bar chain zigzagging between the lowest and highest node numbers,
    // in the model's order: nearly every column reaches back half the
    // equations, 2^31 + 143 655 entries in all.
    const int n = 46341;
    std::vector<int> chain;
    for (int low = 0, high = n - 1; low <= high; ++low, --high) {
        chain.push_back(low);
        if (low != high) chain.push_back(high);
    }
    ScratchWork work;
    TestModel model;
    MakePlaneTruss(model);
    for (int i = 0; i < n; ++i) AddNode(model, i, 0);
    for (int p = 0; p + 1 < n; ++p) AddBar(model, chain[p] + 1, chain[p + 1] + 1, 1.0);
    model.SetNodeInElement();
    const SkylineAddress blockSize = SkylineAddress{1} << 21;
    model.m_nBlockSize = blockSize;
    calcframe::ResetMessageState();
    ASSERT_TRUE(model.CheckData());
    ASSERT_TRUE(model.Prepare()) << "a profile past 2^31 is addressed, not refused";

    // Column heights counted directly: each bar's equations reach back to
    // its lowest one.
    const int neq = model.m_nEquationNum;
    ASSERT_EQ(neq, 2 * n);
    std::vector<SkylineAddress> height(static_cast<std::size_t>(neq) + 1, 1);
    for (int p = 0; p + 1 < n; ++p) {
        std::vector<int> equations;
        for (const int node : {chain[p], chain[p + 1]})
            for (int k = 0; k < model.m_nNodeFreeNum; ++k) equations.push_back(model.m_nodes[node]->m_nEq[k]);
        const int lowest = *std::min_element(equations.begin(), equations.end());
        ASSERT_GE(lowest, 1);
        for (const int e : equations) height[e] = std::max<SkylineAddress>(height[e], e - lowest + 1);
    }
    std::vector<SkylineAddress> address(height.size(), 0);
    for (int e = 1; e <= neq; ++e) address[e] = address[e - 1] + height[e];
    ASSERT_EQ(address.back(), SkylineAddress{INT_MAX} + 1 + 143655);
    ASSERT_EQ(model.m_address.size(), address.size());
    EXPECT_EQ(model.m_address, address);
    EXPECT_EQ(model.m_address[neq - 1], address.back() - height[neq]);
    for (int e = 1; e <= neq; ++e) ASSERT_EQ(model.m_columnTops[e], e - height[e] + 1) << "equation " << e;

    // Blocks counted directly: a block takes columns while they fit.
    std::vector<int> bounds{0};
    SkylineAddress base = 0;
    for (int e = 1; e <= neq; ++e)
        if (address[e] - base > blockSize) {
            bounds.push_back(e - 1);
            base = address[e - 1];
        }
    bounds.push_back(neq);
    EXPECT_EQ(model.m_blockBounds, bounds);
    EXPECT_EQ(model.m_nBlockNum, static_cast<int>(bounds.size()) - 1);
    EXPECT_GT(model.m_nBlockNum, 1024);  // more than 2^31 / 2^21
    for (int k = 1; k <= model.m_nBlockNum; ++k)
        ASSERT_LE(address[bounds[k]] - address[bounds[k - 1]], blockSize) << "block " << k;
}

}  // namespace large_profile_test
