// Contour fields of the 3D driver on a solved slab: the kinds each
// analysis type accepts, quadrilaterals as two triangles, recombination
// only on changed factors, the drawn slot scaled in a caller's field, equal
// values refused by the iso-lines, and a load case outside the model's.

#include <gtest/gtest.h>

#include <cmath>

#include "calcframe/chang.h"
#include "calcframe/dxf_3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "loads3d/loads3d_models.h"
#include "winport/message_box.h"

namespace results3d_contours_test {

using Slab = loads3dtest::LoadedSlab;

TEST(FemResults3DContours, QuadrilateralsGiveTwoTrianglesOverMarkedNodes) {
    Slab s(true);
    CChang field;
    ASSERT_EQ(s.driver.FillChangNew(&field, 7, 1, nullptr), 1);
    EXPECT_EQ(field.m_nFlag, 1);
    EXPECT_EQ(field.m_aNode.size(), s.slab->m_cFemNode.size());
    ASSERT_EQ(field.m_aTri.size(), 2 * s.slab->m_cFemEle.size());
    const CFemElement* quad = s.slab->m_cFemEle.front();
    ASSERT_EQ(quad->m_nType, 164);
    // The marks are the node ids as FillChangNew left them. The quadrilateral is cut along its
    // diagonal 0-2: the first triangle starts at corner 0 and ends at corner 2, the second runs 0,
    // 2, 3.
    const int mark[4] = {quad->m_nodes[0]->m_nID, quad->m_nodes[1]->m_nID, quad->m_nodes[2]->m_nID,
                         quad->m_nodes[3]->m_nID};
    EXPECT_EQ(field.m_aTri[0].m_nNode[0], mark[0]);
    EXPECT_EQ(field.m_aTri[0].m_nNode[2], mark[2]);
    EXPECT_EQ(field.m_aTri[1].m_nNode[0], mark[0]);
    EXPECT_EQ(field.m_aTri[1].m_nNode[1], mark[2]);
    EXPECT_EQ(field.m_aTri[1].m_nNode[2], mark[3]);
    // The node behind a mark stands where the field node does.
    const CChangNode& n = field.m_aNode[static_cast<std::size_t>(mark[3] - 1)];
    // Marks count from 1 and m_aNode from 0, hence the index mark[3] - 1 for the node taken here:
    // mark 8 would be m_aNode[7].
    EXPECT_FLOAT_EQ(n.x(), static_cast<float>(quad->m_nodes[3]->m_x));
    EXPECT_FLOAT_EQ(n.y(), static_cast<float>(quad->m_nodes[3]->m_y));
}

TEST(FemResults3DContours, KindsByAnalysisType) {
    Slab s;
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scope(&boxes);
    struct Case {
        int analysis, kind, accepted;
    };
    // Each case is the analysis type, the kind and the expected return. Kind 7 passes for types 0
    // and 2 but not for 1, while kind 12 passes for 1 and not for 2, so neither number decides
    // alone.
    for (const Case c : {Case{0, 7, 1}, Case{1, 7, 0}, Case{2, 7, 1}, Case{1, 12, 1}, Case{2, 12, 0}, Case{1, 10, 1},
                         Case{2, 11, 0}, Case{2, 23, 1}, Case{0, 30, 0}, Case{5, 30, 1}}) {
        // The model was solved once, under its own type. Changing the type afterwards is enough,
        // since the kind is checked against the model's current value at the time of the call.
        s.b.model.m_nAnalysisType = c.analysis;
        CChang field;
        // The recorder outlives the loop, so it is emptied for each case; otherwise the check for
        // exactly one box would count earlier refusals too.
        boxes.Clear();
        EXPECT_EQ(s.driver.FillChangNew(&field, c.kind, 1, nullptr), c.accepted) << c.analysis << " " << c.kind;
        if (c.accepted) continue;
        EXPECT_TRUE(field.m_aNode.empty());
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "所要输出的结果不存在");
    }
    // Kinds 10 and 11 write no slot-1 value.
    s.b.model.m_nAnalysisType = 0;
    CChang field;
    s.driver.FillChangNew(&field, 10, 1, nullptr);
    for (const CChangNode& n : field.m_aNode) EXPECT_EQ(n.Value(1), 0.0f);
}

TEST(FemResults3DContours, RecombinedOnlyWhenFactorsChange) {
    Slab s;
    // The stored factor itself is rewritten, not just read as 1, so the check after the call finds
    // 1.0 in the driver's own list.
    s.driver.LoadCaseFactors()[0] = 0.0;
    CChang first;
    s.driver.FillChangNew(&first, 23, 1, nullptr);
    EXPECT_EQ(s.driver.LoadCaseFactors()[0], 1.0) << "a single case of factor 0 is taken as 1";
    CFemNode* node = s.slab->m_cFemNode[s.slab->m_cFemNode.size() / 2];
    const double uz = node->m_fDisp[2];
    ASSERT_LT(uz, 0.0);
    // The value 5.0 is a marker no solution would give here, as uz is negative. The next call has
    // unchanged factors, so it must leave the marker standing.
    node->m_fDisp[2] = 5.0;  // seen only while no recombination runs
    CChang same;
    s.driver.FillChangNew(&same, 23, 1, nullptr);
    EXPECT_EQ(node->m_fDisp[2], 5.0);
    s.driver.LoadCaseFactors()[0] = 2.0;
    CChang doubled;
    s.driver.FillChangNew(&doubled, 23, 1, nullptr);
    // Recombination starts again from the results of the load case, not from the value in the
    // node: the outcome is 2 * uz and not 2 * 5.0 = 10.
    EXPECT_NEAR(node->m_fDisp[2], 2.0 * uz, 1e-12);
}

TEST(FemResults3DContours, CallersFieldScaledInPlaceAndIsoLinesOfEqualValues) {
    Slab s;
    for (int kind : {4, 23, 7}) {
        CChang field;
        s.driver.FillChangNew(&field, kind, 1, nullptr);
        const int slot = s.driver.GetCurrentChangNo(kind);
        // Drawing scales the slot in the caller's own field, so the values are copied beforehand.
        // They would otherwise be lost.
        std::vector<float> before;
        for (const CChangNode& n : field.m_aNode) before.push_back(n.Value(slot));
        CDXF_3D dxf;
        EXPECT_EQ(s.driver.Draw_YunTu(kind, &dxf, &field, 1, nullptr, 0), 1);
        EXPECT_EQ(s.driver.m_pChang, nullptr);
        ASSERT_EQ(field.m_aNode.size(), before.size()) << "a filled field is not refilled";
        // Kind 4 only changes its sign, whereas kinds 23 and 7 are multiplied by 0.001: a value of
        // 2500 is drawn as 2.5.
        const float factor = kind == 4 ? -1.0f : 0.001f;
        float high = -1e7f;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_FLOAT_EQ(field.m_aNode[i].Value(slot), before[i] * factor) << kind;
            high = std::max(high, before[i] * factor);
        }
        EXPECT_EQ(field.m_fMax, high);
        EXPECT_GT(dxf.GetEntityCount(), 0);
    }

    // With a load of 0 the field has the same value at each node, so there is no range to divide
    // into lines. No field is passed here, and m_pChang must be null again even after this
    // refusal.
    Slab unloaded(false, 0.0);
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scope(&boxes);
    CDXF_3D dxf;
    EXPECT_EQ(unloaded.driver.DrawDengGaoXian(4, &dxf, nullptr, 1, nullptr), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "场中的输出变量值相等，无法输出等值线");
    EXPECT_EQ(unloaded.driver.m_pChang, nullptr);
}

TEST(FemResults3DContours, SingleValueFieldOfAMissingLoadCase) {
    Slab s;
    CChang field;
    // The node put in beforehand shows two things: a refused call neither clears nor extends the
    // field, and an accepted one appends behind what is already there.
    field.m_aNode.emplace_back(1.0f, 2.0f, 3.0f);
    // The model has a single load case, so 0 and 2 are the nearest numbers on either side of the
    // valid one.
    for (int loadCase : {0, 2}) {
        EXPECT_EQ(s.driver.FillChangOld(&field, 4, loadCase, nullptr), 0);
        EXPECT_EQ(field.m_aNode.size(), 1u);
        EXPECT_EQ(field.m_nFlag, 0);
    }
    // The id list starts with its own length: {1, id} names one member.
    int ids[2] = {1, s.slab->m_nID};
    EXPECT_EQ(s.driver.FillChangOld(&field, 4, 1, ids), 1);
    EXPECT_EQ(field.m_aNode.size(), 1 + s.slab->m_cFemNode.size());
    CChang other;
    EXPECT_EQ(s.driver.FillChangOld(&other, 23, 1, nullptr), 0) << "not a single-value kind";
}

}  // namespace results3d_contours_test
