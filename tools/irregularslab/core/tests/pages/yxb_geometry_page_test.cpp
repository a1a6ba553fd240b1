// The geometry tab: a corner row becomes the sketch's selection and the
// page redraws once per choice; the mesh and coordinate buttons; the
// refreshes a grid's change asks for.

#include <vector>

#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "irregularslab/yxb_coordinate_dialog.h"
#include "irregularslab/yxb_geometry_page.h"
#include "irregularslab/yxb_mesh_dialog.h"
#include "yxb_test_support.h"

namespace yxb_geometry_page_test {

class YxbPageGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(page.Create(nullptr, {0, 0, 800, 600}));
        ASSERT_TRUE(tab.Create(&page, {0, 0, 400, 560}, 1007));
        page.OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            ++redraws;
            return 0;
        });
        geometry.m_pData = &data;
        ASSERT_TRUE(geometry.Create(&tab));
    }
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CYxbData data = yxbtest::FullSlab();
    ui::Window page;
    ui::Window tab;
    CDlgYxbJiHe geometry;
    int redraws = 0;
};

TEST_F(YxbPageGeometry, CornerRowsSelectTheirEdge) {
    ASSERT_TRUE(geometry.m_boundary.SelectRow(3));
    EXPECT_EQ(data.m_nSelKind, kYxbSelBoundaryEdge);
    EXPECT_EQ(data.m_nSel1, 0);
    EXPECT_EQ(data.m_nSel2, 2);
    EXPECT_EQ(redraws, 1);
    // The same row again: one redraw only.
    ASSERT_TRUE(geometry.m_boundary.SelectRow(3));
    EXPECT_EQ(redraws, 1);
    // The repeated corner row lies beyond the corners: nothing changes.
    geometry.OnGridRow(5, &geometry.m_boundary);
    EXPECT_EQ(data.m_nSel2, 2);
    EXPECT_EQ(redraws, 1);
    // A corner of the current opening.
    data.m_nCurOpening = 1;
    geometry.OnGridRow(2, &geometry.m_openingCorners);
    EXPECT_EQ(data.m_nSelKind, kYxbSelOpeningEdge);
    EXPECT_EQ(data.m_nSel1, 1);
    EXPECT_EQ(data.m_nSel2, 1);
    geometry.OnGridRow(9, &geometry.m_openingCorners);
    EXPECT_EQ(data.m_nSel2, 1);
    EXPECT_EQ(redraws, 2);
}

TEST_F(YxbPageGeometry, GridChangesRefreshTheirNeighbours) {
    // A new boundary corner count shows in the boundary grid at once.
    ASSERT_TRUE(geometry.m_thickness.CommitText(2, 2, "6"));
    EXPECT_EQ(geometry.m_boundary.m_nHangNum, 7);
    // A new opening count shows in the opening grids.
    ASSERT_TRUE(geometry.m_openings.Choose(1, 2, 1));
    EXPECT_EQ(data.m_nOpenings, 1);
    EXPECT_EQ(geometry.m_openingCorners.m_nHangNum, static_cast<int>(data.m_QuYu[1].m_aBian.size()) + 1);
    EXPECT_GE(redraws, 2);
}

TEST_F(YxbPageGeometry, ButtonsRunTheDialogs) {
    script.OnDialog(kYxbMeshDialogTemplate, [&](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Table(kYxbMeshGridId).Commit(1, 2, "0.5"));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    geometry.OnMeshButton();
    EXPECT_EQ(data.m_QuYu[0].m_aBian[2].m_nDivisions, 24);  // the 12 m top edge
    EXPECT_EQ(geometry.m_boundary.GetHangLieString(3, 8), "24");
    script.OnDialog(kYxbCoordinateDialogTemplate, [&](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); });
    geometry.OnBoundaryCoords();
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    // Without openings the opening button does nothing (no dialog appears).
    data.m_nOpenings = 0;
    data.SetPolygonCount();
    geometry.OnOpeningCoords();
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace yxb_geometry_page_test
