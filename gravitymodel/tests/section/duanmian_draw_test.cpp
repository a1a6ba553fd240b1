// The section drawings: section view, caisson views and dimension chains,
// and the review drawing of the default section.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>
#include <drawpens/pen_sgt.h>

#include "gravitymodel/duanmian.h"
#include "section_test_support.h"

namespace duanmian_draw_test {

namespace {

using namespace gravitymodel;

using section_test::Placed;
using section_test::Saved;

std::vector<std::string> Texts(const DXF& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.GetEntityCount(); ++i)
        if (d.GetEntity(i)->GetType() == DXF_TEXT) out.push_back(static_cast<const ACAD_TEXT*>(d.GetEntity(i))->text);
    return out;
}

int Count(const DXF& d, int type) {
    int n = 0;
    for (int i = 0; i < d.GetEntityCount(); ++i) n += d.GetEntity(i)->GetType() == type;
    return n;
}

bool HasLine(const DXF& d, double x1, double y1, double x2, double y2) {
    for (int i = 0; i < d.GetEntityCount(); ++i) {
        if (d.GetEntity(i)->GetType() != DXF_LINE) continue;
        const auto* l = static_cast<const ACAD_LINE*>(d.GetEntity(i));
        if (std::fabs(l->p1.x - x1) < 1e-3 && std::fabs(l->p1.y - y1) < 1e-3 && std::fabs(l->p2.x - x2) < 1e-3 &&
            std::fabs(l->p2.y - y2) < 1e-3)
            return true;
    }
    return false;
}

TEST(GmSectionDraw, MarksAndNaturalGround) {
    Placed s;
    auto canvas = CBase_SGT::NewMemDxf();
    EXPECT_EQ(s.Draw_DMT(canvas.get(), 0, 0, 1), 1);
    const auto texts = Texts(*canvas);
    for (const char* level : {"-14.000", "4.700", "5.500", "9.100"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), level), texts.end()) << level;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1:1"), texts.end());  // the bed's slope label

    // On the natural ground: the surface behind the wall ends at x = 40 and
    // drawing leaves the section's data as it was.
    s.NaturalGround = 1;
    s.SeabedLevel = -11;
    const std::string before = Saved(s);
    auto natural = CBase_SGT::NewMemDxf();
    s.Draw_DMT(natural.get(), 0, 0, 1);
    EXPECT_EQ(Saved(s), before);
    CDPtArray back;
    s.XiongQiang.GetQiangBeiJieDian(back);
    EXPECT_TRUE(HasLine(*natural, back[0].x, 9.1, 40, 9.1));
}

TEST(GmSectionDraw, SimplifiedSketchHasNoSoilModel) {
    Placed s;
    s.DiCeng.SoilDomain.NodesAdd.push_back(CDMDiCeng_Node{});
    auto full = CBase_SGT::NewMemDxf();
    s.Draw_DMT(full.get(), 0, 0, 1);
    EXPECT_GT(Count(*full, DXF_CIRCLE), 0);  // node circles
    s.Simplified = 1;
    auto sketch = CBase_SGT::NewMemDxf();
    s.Draw_DMT(sketch.get(), 0, 0, 1);
    EXPECT_EQ(Count(*sketch, DXF_CIRCLE), 0);
}

TEST(GmSectionDraw, CaissonViewsAtTheirOrigins) {
    CGRQWDuanMian_ChenXiang empty;
    auto none = CBase_SGT::NewMemDxf();
    EXPECT_EQ(empty.Draw_CCT(none.get(), 0, 0, 2), 1);
    EXPECT_EQ(none->GetEntityCount(), 0);
    auto base = CBase_SGT::NewMemDxf();
    empty.Draw_DMT(base.get(), 0, 0, 1);
    EXPECT_GT(base->GetEntityCount(), 0);

    Placed s;
    auto canvas = CBase_SGT::NewMemDxf();
    const double x0 = 100, y0 = 50, scale = 2;
    s.Draw_CCT(canvas.get(), x0, y0, scale);
    const CFRect r = canvas->GetFRect();
    EXPECT_NEAR(r.x1, x0, 1e-3);                          // the elevation's left end
    EXPECT_NEAR(r.y2, y0 + scale * 18.7, 1e-3);           // its top
    // The plan's origin (its front face) 5 + its height 13.4 below y0; its
    // front toe reaches 1 m further down.
    EXPECT_NEAR(r.y1, y0 - 5 * scale - scale * 13.4 - scale * 1, 1e-2);
    EXPECT_NEAR(r.x2, x0 + scale * 20 + 8 * scale + scale * (13.4 - 1), 1e-2);  // side view's rear face
}

TEST(GmSectionDraw, DimensionChains) {
    Placed s;
    s.XiongQiang.m_nType = 0;
    s.XiongQiang.m_b = 2.5;
    CPenSGT pen;
    s.Draw_DMT_Dim(&pen, 0, 0, 1000);
    std::vector<std::string> values;
    for (int i = 0; i < pen.GetEntityCount(); ++i)
        if (pen.GetEntity(i)->GetType() == DXF_DIMENSION)
            values.push_back(static_cast<const ACAD_DIMENSION*>(pen.GetEntity(i))->text);
    // Wall 2500; no slab overhang (slab 12.4 = top width); bed: 1500 spread,
    // 13400, 500.
    const std::vector<std::string> want = {"2500", "1500", "13400", "500"};
    EXPECT_EQ(values, want);
    s.Draw_DMT_Dim(nullptr, 0, 0, 1000);
}

TEST(GmSectionDraw, ReviewDrawing) {
    Placed s;
    s.Form_DomainGouJian();
    // In millimetres at 1:100, as the dimension offsets expect.
    const double mm = 1000;
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->m_fTextH = 0.35f;  // marks and labels scale it by the drawing scale
    s.Draw_DMT(canvas.get(), 0, 0, mm);
    s.Draw_CCT(canvas.get(), 50 * mm, 10 * mm, mm);
    CPenSGT pen;
    pen.SetCurBiLi(100);
    s.Draw_DMT_Dim(&pen, 0, 0, mm);
    canvas->InsertDxf(&pen, 0, 0);
    std::filesystem::create_directories(GRAVITYMODEL_REVIEW_DIR);
    EXPECT_EQ(canvas->Write_MemDxf_To_File(std::string(GRAVITYMODEL_REVIEW_DIR) + "/default_section.dxf"), 1);
}

}  // namespace

namespace {

using namespace gravitymodel;
using section_test::Placed;

TEST(GmSectionDraw, OverlayLinesAreDashed) {
    Placed s;
    s.ChenXiang->m_ToeH.m_Len = 0.5;  // a rear toe for the third line
    s.UpdateDuanMianModel();
    s.DiCeng.ShowOverlay = 1;
    s.DiCeng.SoilDomain.Layers.resize(1);
    s.DiCeng.SoilDomain.Layers[0].NodeNos = {0, -1, -2};
    auto canvas = CBase_SGT::NewMemDxf();
    s.Draw_DMT(canvas.get(), 0, 0, 1);
    int dashed = 0;
    for (int i = 0; i < canvas->GetEntityCount(); ++i) {
        const ACAD_ENTITY* e = canvas->GetEntity(i);
        if (e->GetLType() == "DASHED") {
            ++dashed;
            EXPECT_EQ(e->GetColor(), 1);
        }
    }
    EXPECT_GE(dashed, 2);
    EXPECT_EQ(canvas->GetCurLType(), "BYLAYER");  // the state restored
}

}  // namespace

}  // namespace duanmian_draw_test
