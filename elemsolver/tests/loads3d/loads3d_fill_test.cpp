// The fill's course: its announcements and summary, merged points, a model
// with nothing to mesh, and an empty work path that needs no box.

#include <gtest/gtest.h>

#include "calcframe/globals.h"
#include "calcframe/messages.h"
#include "loads3d/loads3d_models.h"
#include "winport/message_box.h"

namespace loads3d_fill_test {

using drive3dtest::ModelBuilder;
using loads3dtest::Fill;
using loads3dtest::Said;

// The second point merges into the first, which is the one duplicate counted. The beam from x = 0
// to 2, divided at 1.0, then has nodes at 0, 1 and 2 and two beam pieces: the counts in the last
// text below.
TEST(FemFill3DPipeline, StagesAnnouncedAndCountedWithoutAnyBox) {
    ModelBuilder b;
    CJsNode3D* a = b.Point(0, 0, 0);
    b.Point(0.004, 0, 0);  // 0.4 cm away: the same node
    loads3dtest::Fix(a);
    b.Beam(b.Straight(a, b.Point(2, 0, 0), 1.0));
    ASSERT_EQ(b.Prepare(), 1);
    // The work path is a global, so it is kept here and put back by hand. The checks in between
    // are EXPECTs, which go on after a failure; a failed ASSERT there would return early and leave
    // the path empty for later tests.
    const std::string workPath = G_strWorkPath;
    G_strWorkPath.clear();
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    calcframe::ResetMessageState();
    CFemEasy3D driver;
    EXPECT_EQ(Fill(driver, b.model), 1);
    EXPECT_TRUE(boxes.Shown().empty()) << "an empty work path needs no box";
    EXPECT_EQ(G_strWorkPath, "");
    G_strWorkPath = workPath;
    for (const char* text : {"进行有限元中间数据的初始化", "有限元数据的数据检查结束", "网格剖分结束", "剖分总共耗时:",
                             "汇总基本剖分点结束, 共有1个结点因为重复被删除!", "控制点汇总共耗时:", "处理约束结束",
                             "处理主从关系结束", "自由度检查结束", "荷载分配结束",
                             "共有3个结点, 共有2个有限单元(2个杆单元和0个壳单元)"})
        EXPECT_TRUE(Said(text)) << text;
}

TEST(FemFill3DPipeline, BoxesInTheLoopsShowOncePerFill) {
    // A partial load of no length: every beam piece of the member is
    // refused with the box.
    ModelBuilder b;
    CJsLineGouJian3D* member = loads3dtest::Cantilever(b, 4, 0, 0, 1.0);
    auto load = std::make_unique<CJsLineLoad3D>();
    load->m_nID = 1;
    load->m_nGongKuangHao = 1;
    load->m_nLoadType = 5;
    load->m_fDist = 2.0;
    load->m_fStartP[2] = load->m_fEndP[2] = -5.0;
    member->m_cLoad.push_back(std::move(load));
    ASSERT_EQ(b.Prepare(), 1);
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    for (int fill = 0; fill < 2; ++fill) {
        // Without this the second pass would find two recorded boxes, its own and the one of the
        // first fill.
        boxes.Clear();
        calcframe::ResetMessageState();
        CFemEasy3D driver;
        ASSERT_EQ(Fill(driver, b.model), 1);
        ASSERT_EQ(boxes.Shown().size(), 1u) << "fill " << fill;
        EXPECT_EQ(boxes.Shown()[0].text, "梁上线荷载分布长度错误");
        int repeats = 0;
        for (const auto& m : calcframe::Messages()) repeats += m.code == 201 && m.text.find("梁上线荷载分布长度错误") != std::string::npos;
        // The member is 4 long and divided at 1.0, so four pieces are refused: the first refusal
        // opens the box and the other three arrive as messages of code 201.
        EXPECT_EQ(repeats, 3) << "the other pieces go to the sink";
    }
}

TEST(FemFill3DPipeline, NothingToMeshIsAMeshingError) {
    ModelBuilder b;
    // The line carries no beam or shell. Prepare accepts such a model, and the fill returns 0
    // before it reaches the supports.
    b.Straight(b.Point(0, 0, 0), b.Point(1, 0, 0));
    ASSERT_EQ(b.Prepare(), 1);
    calcframe::ResetMessageState();
    CFemEasy3D driver;
    EXPECT_EQ(Fill(driver, b.model), 0);
    EXPECT_TRUE(Said("剖分错误 0"));
    EXPECT_FALSE(Said("正在处理约束"));
}

TEST(FemFill3DPipeline, FailingStageIsReportedWithItsResult) {
    ModelBuilder b;
    b.Beam(b.Straight(b.Point(0, 0, 0), b.Point(1, 0, 0)));
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    // A load on a point the fill knew nothing of: no node, the stage stops.
    b.model.m_cNode.push_back(std::make_unique<CJsNode3D>());
    // The driver still points at this model and so sees the new point, but its nodes lie between x
    // = 0 and 1, far from x = 50.
    CJsNode3D* late = b.model.m_cNode.back().get();
    late->m_nID = 99, late->m_fx = 50.0;
    auto load = std::make_unique<CJsNodeLoad3D>();
    load->m_nID = 5;
    late->m_cLoad.push_back(std::move(load));
    calcframe::ResetMessageState();
    EXPECT_EQ(driver.FenPeiHeZai(), 0);
    EXPECT_TRUE(Said("错误：处理结点荷载[id=5]时，没有找到有限元结点"));
    EXPECT_TRUE(Said("处理点荷载时出错, 错误号 0"));
}

}  // namespace loads3d_fill_test
