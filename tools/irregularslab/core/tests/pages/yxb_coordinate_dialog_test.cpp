// The quick coordinate input on the script backend: a bad text blocks OK
// and leaves the copy's corners; polar steps give a unit square in the data
// only after OK; Cancel leaves the data; the mode switch swaps the
// explanations at the next refresh.

#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <ui/backend.h>
#include <ui/script_backend.h>

#include "irregularslab/yxb_coordinate_dialog.h"
#include "yxb_test_support.h"

namespace yxb_coordinate_dialog_test {

class YxbDialogCoordinates : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CYxbData data = yxbtest::FullSlab();

    std::vector<CFPoint> Corners(int polygon) const {
        std::vector<CFPoint> out;
        for (const CYxbBian& e : data.m_QuYu[static_cast<std::size_t>(polygon)].m_aBian) out.push_back(e.m_ptStart);
        return out;
    }
};

bool Same(const std::vector<CFPoint>& a, const std::vector<CFPoint>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

TEST_F(YxbDialogCoordinates, BadTextBlocksOkAndCancelLeavesTheData) {
    const std::vector<CFPoint> before = Corners(0);
    calcframe::ResetMessageState();
    script.OnDialog(kYxbCoordinateDialogTemplate, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "坐标快速输入");
        EXPECT_TRUE(d.IsVisible(kYxbRelativePictureId));
        EXPECT_FALSE(d.IsVisible(kYxbPolarPictureId));
        ui::ScriptTable table = d.Table(kYxbCoordinateGridId);
        EXPECT_TRUE(table.Commit(4, 2, "1 a"));
        EXPECT_TRUE(d.Click(ui::IDOK));
        EXPECT_TRUE(d.IsVisible(ui::IDOK));  // still open
        // The mode switch: the polar explanation at the refresh it sends.
        EXPECT_TRUE(table.Choose(3, 2, 1));
        EXPECT_FALSE(d.IsVisible(kYxbRelativePictureId));
        EXPECT_TRUE(d.IsVisible(kYxbPolarPictureId));
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    EXPECT_EQ(RunYxbCoordinateInput(&data, 0, nullptr), ui::IDCANCEL);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_TRUE(Same(Corners(0), before));
    bool refused = false;
    for (const calcframe::Message& m : calcframe::Messages()) refused = refused || m.code == 301;
    EXPECT_TRUE(refused);
}

TEST_F(YxbDialogCoordinates, PolarUnitSquareReachesTheDataOnlyAfterOk) {
    const std::vector<CFPoint> before = Corners(1);
    script.OnDialog(kYxbCoordinateDialogTemplate, [&](ui::ScriptDialog& d) {
        ui::ScriptTable table = d.Table(kYxbCoordinateGridId);
        EXPECT_TRUE(table.Choose(3, 2, 1));
        EXPECT_TRUE(table.Commit(1, 2, "0"));
        EXPECT_TRUE(table.Commit(2, 2, "0"));
        EXPECT_TRUE(table.Commit(4, 2, "3*1.0"));
        EXPECT_TRUE(table.Commit(5, 2, "0.0 2*90.0"));
        EXPECT_TRUE(Same(Corners(1), before));  // the dialog edits its copy
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(RunYxbCoordinateInput(&data, 1, nullptr), ui::IDOK);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    const std::vector<CFPoint> square = Corners(1);
    ASSERT_EQ(square.size(), 4u);
    const float expected[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(square[i].x, expected[i][0], 1e-4) << i;
        EXPECT_NEAR(square[i].y, expected[i][1], 1e-4) << i;
    }
    // No opening: nothing to edit.
    data.m_nOpenings = 0;
    data.SetPolygonCount();
    EXPECT_EQ(RunYxbCoordinateInput(&data, 1, nullptr), 0);
}

}  // namespace yxb_coordinate_dialog_test
