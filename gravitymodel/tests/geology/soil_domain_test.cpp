// The soil-layer domain: regions at a point, the side of a line, node
// deletion with outlines that follow, and the record.

#include <gtest/gtest.h>

#include <calcframe/tab_input.h>
#include <calcframe/text_file.h>
#include <ui/script_backend.h>
#include <winport/message_box.h>

#include "domain_fixture.h"
#include "gm_test_support.h"
#include "gravitymodel/mt_material.h"
#include "gravitymodel/soil_domain.h"

using namespace gravitymodel;

namespace {

CSoilLayerDomain ThreeLayers() { return gm_test::ThreeLayers("层"); }

}  // namespace

TEST(GmDomainQuery, RegionAtAPoint) {
    CSoilLayerDomain d = ThreeLayers();
    EXPECT_EQ(d.GetLayerNum(10, -7.5, 1), 1);  // halfway down layer 2 between the holes
    EXPECT_EQ(d.GetLayerNum(10, -15, 1), 2);
    EXPECT_EQ(d.GetLayerNum(25, -2, 1), -1);   // outside, strict
    EXPECT_EQ(d.GetLayerNum(25, -2, 0), 0);    // outside: nearest edge is layer 1's right side
    EXPECT_EQ(d.GetLayerNum(10, -30, 0), 2);
    // Without regions there is no nearest edge either, so even the mode that accepts outside
    // points answers −1.
    EXPECT_EQ(CSoilLayerDomain().GetLayerNum(0, 0, 0), -1);

    // A small region inside layer 3 wins over it.
    for (CDMDiCeng_Node n : {CDMDiCeng_Node{9, 8, -12}, {10, 12, -12}, {11, 12, -16}, {12, 8, -16}})
        d.NodesFix.push_back(n);
    CDomainTuCeng lens;
    lens.NodeNos = {9, 10, 11, 12};
    d.Layers.push_back(lens);
    // The point lies in layer 3 (y −10 to −20) and in the lens (x 8 to 12, y −12 to −16) alike; at
    // x 2 only layer 3 holds it.
    EXPECT_EQ(d.GetLayerNum(10, -14, 1), 3);
    EXPECT_EQ(d.GetLayerNum(2, -14, 1), 2);

    std::vector<double> xs, ys;
    d.GetLayerNode(1, xs, ys);
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_EQ(ys[1], -10);
    EXPECT_EQ(xs[2], 20);
    // An index past the regions empties the arrays, which still held region 2's four corners,
    // instead of leaving the old points.
    d.GetLayerNode(9, xs, ys);
    EXPECT_TRUE(xs.empty());
    d.NodesAdd = {{1, 99, 99}, {13, 5, 5}};
    EXPECT_EQ(d.GetNodePtr(1)->X, 0);  // fixed node 1 before extra node 1
    EXPECT_EQ(d.GetNodePtr(13)->X, 5);
    EXPECT_EQ(d.GetNodePtr(99), nullptr);
}

TEST(GmDomainQuery, SidesChainAndEmptiness) {
    CSoilLayerDomain d = ThreeLayers();
    std::vector<int> idx;
    d.GetLayerNumBeforeX(10, idx);
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 2}));
    // idx still holds three entries here; the call has to clear it, as no region reaches left of x
    // −1.
    d.GetLayerNumBeforeX(-1, idx);
    EXPECT_TRUE(idx.empty());
    CDPtArray right;
    right.Add(CDPoint(10, -10000, 0));
    right.Add(CDPoint(10, 10000, 0));
    // Returns how many regions it found, here all three that a vertical line at x 10 cuts; a line
    // without points yields 0.
    EXPECT_EQ(d.GetLayerNum(right, idx, 0), 3);
    EXPECT_EQ(d.GetLayerNum(CDPtArray(), idx, 0), 0);

    // Chain of fixed nodes in array order: (0,0) (0,−5) (0,−10) (0,−20)
    // (20,0) …: the link (0,−20)–(20,0) is met at x 10 at y −10.
    EXPECT_NEAR(d.GetMainDomainDownY(10), -10, 1e-4);
    EXPECT_EQ(d.GetMainDomainDownY(50), 0);  // missed: first fixed node's y
    EXPECT_EQ(CSoilLayerDomain().GetMainDomainDownY(1), 0);

    EXPECT_EQ(d.IsEmpty(), 0);
    EXPECT_EQ(d.HaveEmpty(), 0);
    d.Layers[1].NodeNos = {1, 2, 1};  // fewer than three distinct nodes
    EXPECT_EQ(d.CheckEmptyOne(1), 1);
    EXPECT_EQ(d.CheckEmptyOne(7), 1);
    EXPECT_EQ(d.HaveEmpty(), 1);
    for (auto& l : d.Layers) l.NodeNos.clear();
    EXPECT_EQ(d.IsEmpty(), 1);
}

TEST(GmDomainQuery, PointInRegionEitherOrientation) {
    // xs, ys run counter-clockwise and rx, ry clockwise round the same 4 by 3 rectangle, so an
    // answer that hung on the sign of the area would fail for one of them.
    const double xs[] = {0, 4, 4, 0}, ys[] = {0, 0, 3, 3};
    const double rx[] = {0, 0, 4, 4}, ry[] = {0, 3, 3, 0};
    EXPECT_EQ(IsPointInRegion(2, 1, xs, ys, 4, 0), 1);
    EXPECT_EQ(IsPointInRegion(2, 1, rx, ry, 4, 0), 1);
    EXPECT_EQ(IsPointInRegion(5, 1, rx, ry, 4, 0), 0);
    // A count of 2 leaves just the bottom edge, which encloses nothing.
    EXPECT_EQ(IsPointInRegion(2, 1, xs, ys, 2, 0), 0);
}

TEST(GmDomainEdit, DeleteNodeKeepsEveryOutlineOnItsPoints) {
    // The cross-section's fixed numbers 0, −1, … never clash with the
    // extra numbers 1, 2, …
    CSoilLayerDomain s;
    s.NodesFix = {{0, 0, 0}, {-1, 10, 0}, {-2, 10, -10}};
    s.NodesAdd = {{1, 1, -1}, {2, 2, -2}, {3, 3, -3}, {4, 4, -4}};
    CDomainTuCeng a, b;
    a.NodeNos = {0, 1, 2, -1, 3};
    b.NodeNos = {4, 3, -2, 2};
    s.Layers = {a, b};
    std::vector<std::vector<std::pair<double, double>>> before;
    // Reads s by reference, so the same call gives the coordinates before and after the deletion.
    // Comparing points instead of numbers is what shows that an outline kept its shape through the
    // renumbering.
    auto points = [&s](int i) {
        std::vector<double> xs, ys;
        s.GetLayerNode(i, xs, ys);
        std::vector<std::pair<double, double>> p;
        for (std::size_t k = 0; k < xs.size(); ++k) p.emplace_back(xs[k], ys[k]);
        return p;
    };
    before = {points(0), points(1)};

    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scope(&boxes);
    boxes.QueueAnswer(winport::IDYES);
    ASSERT_EQ(s.DeleteNode(1, nullptr), 1);  // extra node 2 at (2, −2)
    ASSERT_EQ(s.NodesAdd.size(), 3u);
    EXPECT_EQ(s.NodesAdd[2].No, 3);
    for (int i = 0; i < 2; ++i) {
        auto expected = before[static_cast<std::size_t>(i)];
        std::erase(expected, std::make_pair(2.0, -2.0));
        EXPECT_EQ(points(i), expected) << i;
    }
    // Number 2 is dropped, and the extra numbers above it move down by one along with their nodes:
    // {0, 1, 2, −1, 3} becomes {0, 1, −1, 2} and {4, 3, −2, 2} becomes {3, 2, −2}. The fixed
    // numbers 0, −1 and −2 stay as they are.
    EXPECT_EQ(s.Layers[0].NodeNos, (std::vector<int>{0, 1, -1, 2}));
    EXPECT_EQ(s.Layers[1].NodeNos, (std::vector<int>{3, 2, -2}));

    boxes.QueueAnswer(winport::IDNO);
    EXPECT_EQ(s.DeleteNode(0, nullptr), 0);
    EXPECT_EQ(s.NodesAdd.size(), 3u);
    EXPECT_EQ(s.DeleteNode(3, nullptr), 0);  // a fixed node
    EXPECT_EQ(s.DeleteNode(-1, nullptr), 0);
    const auto shown = boxes.Shown();
    // Four calls, three boxes: the confirmed deletion, the declined one and the notice for index
    // 3, which is past the three extra nodes left. Index −1 returns 0 without a box.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "请确认是否要删除选中的附加节点!");
    EXPECT_EQ(shown[0].caption, "警告");
    EXPECT_EQ(shown[0].flags & winport::MB_TYPEMASK, winport::MB_YESNO);
    EXPECT_EQ(shown[2].text, "固定点不能删除!");
    EXPECT_EQ(shown[2].caption, "");
    EXPECT_TRUE(boxes.Mismatches().empty());
}

TEST(GmDomainRecord, RoundTripWithLongOutline) {
    CSoilLayerDomain d = ThreeLayers();
    d.NodesAdd = {{1, 2.5, -3.25}, {2, 7, -8}};
    d.Layers[1].DeltaRatio = 0.5;
    d.Layers[1].DomainFlag = 3;
    CDomainTuCeng big;
    for (int k = 0; k < 300; ++k) big.NodeNos.push_back(k % 7 + 1);
    // Pushes the region edited above from index 1 to index 2, where the later checks look for its
    // 0.5 and 3.
    d.Layers.insert(d.Layers.begin() + 1, big);  // a 300-node region followed by others

    const CSoilLayerDomain copy = d;
    EXPECT_EQ(copy.Layers[2].DeltaRatio, 0.5);

    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(d.SaveData(out.get()), 1);
    CSoilLayerDomain r;
    r.NodesFix = {{42, 1, 1}};
    // The extra line behind the record shows that loading stops exactly at its end: reading too
    // much or too little would leave something else as the next line.
    auto in = calcframe::TextFile::FromBytes(out->Bytes() + "after\n");
    ASSERT_EQ(r.LoadData(in.get()), 1);
    EXPECT_EQ(gm_test::NextLine(in.get()), "after\n");
    ASSERT_EQ(r.NodesFix.size(), 1u);  // not part of the record
    ASSERT_EQ(r.NodesAdd.size(), 2u);
    EXPECT_EQ(r.NodesAdd[0].Y, -3.25);
    ASSERT_EQ(r.Layers.size(), 4u);
    EXPECT_EQ(r.Layers[1].NodeNos, big.NodeNos);
    EXPECT_EQ(r.Layers[2].NodeNos, d.Layers[2].NodeNos);
    EXPECT_EQ(r.Layers[2].DeltaRatio, 0.5);
    EXPECT_EQ(r.Layers[2].DomainFlag, 3);
    EXPECT_EQ(r.Layers[3].Name, "层3");

    auto bad = calcframe::TextFile::FromBytes("0\n1\n");
    EXPECT_EQ(r.LoadData(bad.get()), 0);
    EXPECT_EQ(r.LoadData(nullptr), 0);
    // A count far beyond the bytes left is refused and the nodes kept.
    auto huge = calcframe::TextFile::FromBytes("1\n2000000000\n1,1,1\n");
    EXPECT_EQ(r.LoadData(huge.get()), 0);
    EXPECT_EQ(r.NodesAdd.size(), 2u);
}

TEST(GmDomainRecord, OldRegionFormAndMaterial) {
    // Layer record, then the version-0 line whose reals are the load days.
    const CMTBZDC base;
    auto out = calcframe::TextFile::ToMemory();
    base.Save_Data(out.get());
    auto in = calcframe::TextFile::FromBytes(out->Bytes() + "3,0,0.25,12,40,0\n4,5,6\n");
    CDomainTuCeng r;
    ASSERT_EQ(r.Load_Data(in.get()), 1);
    EXPECT_EQ(r.NodeNos, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(r.LoadStartDay, 12);
    EXPECT_EQ(r.LoadEndDay, 40);
    EXPECT_EQ(r.DeltaRatio, 0.25);

    CMTMaterial_TL sand;
    sand.GamaAbove = 18.5;
    sand.FaiBelow = 31;
    r.UpdateMat(sand);
    // The test sets no name on the material, so this is the one it is built with; UpdateMat
    // carries it over along with the values.
    EXPECT_EQ(r.Name, "细砂");
    EXPECT_EQ(r.GamaAbove, 18.5);
    EXPECT_EQ(r.FaiBelow, 31);
}

TEST(GmDomainEdit, AddNodeThroughTheForm) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CSoilLayerDomain d;
    // Numbered 5 although it comes first, so that the renumbering from 1 by AddNode can be seen.
    d.NodesAdd = {{5, 0, 0}};
    // The handler must be in place before AddNode opens the form: it fills row 1 with X and row 2
    // with Y and then presses OK.
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& dlg) {
        EXPECT_EQ(dlg.Caption(), "添加附加节点");
        ui::ScriptTable t = dlg.Table(kTabInputTableId);
        EXPECT_TRUE(t.Commit(1, 2, "12.5"));
        EXPECT_TRUE(t.Commit(2, 2, "-3.25"));
        EXPECT_TRUE(dlg.Click(ui::IDOK));
    });
    ASSERT_EQ(d.AddNode(), 1);
    ASSERT_EQ(d.NodesAdd.size(), 2u);
    EXPECT_EQ(d.NodesAdd[0].No, 1);  // renumbered
    EXPECT_EQ(d.NodesAdd[1].No, 2);
    EXPECT_EQ(d.NodesAdd[1].X, 12.5);
    EXPECT_EQ(d.NodesAdd[1].Y, -3.25);
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& dlg) { EXPECT_TRUE(dlg.Click(ui::IDCANCEL)); });
    EXPECT_EQ(d.AddNode(), 0);
    EXPECT_EQ(d.NodesAdd.size(), 2u);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}
