// The stability tool's input page and sub-pages without a display: the
// tabs, the picks of a circle and a search range in the sketch, the node
// row that marks a node, deleting a load, the interlayer check box that
// follows the method, and the host mode's read-only soil values.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/tab_input.h>
#include <calcframe/text_file.h>
#include <gravitymodel/duanmian.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "host/zt_host_fixture.h"
#include "stabilityarc/zhengti_ji_suan.h"
#include "stabilityarc/ztwd_entry.h"
#include "stabilityarc/ztwd_pages.h"
#include "zt_test_support.h"

namespace zt_pages_test {

using namespace stabilityarc;

class ZtPage : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    gravitymodel::CGRQWDuanMian_ChenXiang section;
    CZhengTiWenDingData data;
    CZhengTiWenDingJiSuan calc;
    CZhengTiWenDingRes res;
    ui::Window host;
    CDlgZTWDInput page;

    // The stand-alone default example, as the entry starts it.
    void OpenDefault() {
        data.m_pDomain = &section.DiCeng.SoilDomain;
        data.AddDefaultNodes();
        data.SetDefaultExample();
        Open();
    }
    void Open() {
        calc.m_pData = &data;
        calc.m_pResult = &res;
        ASSERT_TRUE(host.Create(nullptr, {0, 0, 1200, 900}));
        page.SetObjects(&data, &calc, &res);
        ASSERT_EQ(page.CreatePage(&host), 1);
        ASSERT_EQ(page.PostCreate(), 1);
        page.Show(ui::ShowCmd::Show);
    }
    std::string Saved() {
        auto f = calcframe::TextFile::ToMemory();
        data.SaveData(f.get());
        return f->Bytes();
    }
    std::vector<std::string> Tabs() {
        std::vector<std::string> titles;
        for (int i = 0; i < page.GetTabCtrl().GetItemCount(); ++i) titles.push_back(page.GetTabCtrl().GetItemText(i));
        return titles;
    }
    // Draws a mark that only a redraw takes away; the sketch's bytes with it.
    std::string MarkSketch() {
        page.GetCanvas()->Draw_Line(0, 0, 1, 1);
        return page.GetCanvas()->WriteDxfBytes();
    }
    // A preview mouse event at the section point (m), the page's answer.
    ui::LRESULT MouseAt(double x, double y, ui::WPARAM event) {
        CDxfWnd& view = page.GetPreview();
        const ui::PointF p = view.m_cCoor.ToPixel(1000.0 * x, 1000.0 * y);
        view.m_ptMouse = {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
        return page.Send(ui::kMsgPicked, event, 0);
    }
    // A metre's tolerance of two preview pixels.
    double PixelTolerance() { return 2.0 / page.GetPreview().m_cCoor.m_dScale / 1000.0; }
    int RowOf(CEasyTableWnd& table, const std::string& label) {
        for (int row = 1; row <= table.m_nHangNum; ++row)
            if (table.GetHangLieString(row, 1) == label) return row;
        return 0;
    }
};

TEST_F(ZtPage, FiveTabsAndTheSketch) {
    OpenDefault();
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"基本信息", "原始土层", "开挖线、水位", "填土信息", "其他信息"}));
    ASSERT_NE(page.GetCanvas(), nullptr);
    EXPECT_GT(page.GetCanvas()->m_aEntity.size(), 20u);
    // The stand-alone start rebuilt the fixed nodes and the given circle's surface.
    EXPECT_EQ(data.m_pDomain->NodesFix.size(), 8u);
    EXPECT_GT(data.m_HuaMian[0].m_Pts.GetSize(), 1);
    // A tab change redraws and keeps the five tabs.
    page.GetTabCtrl().SetCurSel(3);
    page.Send(ui::kMsgRefresh, 0, 0);
    EXPECT_EQ(page.GetTabCtrl().GetCurSel(), 3);
    EXPECT_EQ(Tabs().size(), 5u);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(ZtPage, CirclePickSetsCentreAndRadius) {
    OpenDefault();
    const std::string marked = MarkSketch();
    page.Send(ui::kMsgCellButton, 0, gravitymodel::kPickCircle);
    EXPECT_EQ(page.GetCanvas()->WriteDxfBytes(), marked);  // no redraw at the start of a circle pick
    EXPECT_EQ(page.m_bPickCircle, 1);
    MouseAt(10.0, 30.0, 1);
    EXPECT_DOUBLE_EQ(data.m_HuaDongMian[0].dXc, 14.0);  // one point changes nothing
    MouseAt(13.0, 26.0, 1);
    const CZTWDHuaDongMian& t = data.m_HuaDongMian[0];
    EXPECT_NEAR(t.dXc, 10.0, PixelTolerance());
    EXPECT_NEAR(t.dYc, 30.0, PixelTolerance());
    EXPECT_NEAR(t.dR, 5.0, 2 * PixelTolerance());
}

TEST_F(ZtPage, RangePickRedrawsAtOnceAndSetsTheCorners) {
    OpenDefault();
    CZTWDHuaDongMian& t = data.m_HuaDongMian[0];
    t.nMuBiao = 0;
    t.bFanWei = 1;
    page.Send(ui::kMsgDataChanged, 0, 0);
    const std::string marked = MarkSketch();
    page.Send(ui::kMsgCellButton, 0, gravitymodel::kPickRect);
    EXPECT_NE(page.GetCanvas()->WriteDxfBytes(), marked);
    EXPECT_EQ(page.m_bPickRange, 1);
    MouseAt(5.0, 20.0, 1);
    MouseAt(25.0, 35.0, 1);
    EXPECT_NEAR(t.dX1, 5.0, PixelTolerance());
    EXPECT_NEAR(t.dY1, 20.0, PixelTolerance());
    EXPECT_NEAR(t.dX2, 25.0, PixelTolerance());
    EXPECT_NEAR(t.dY2, 35.0, PixelTolerance());

    // A tab change ends a pick: later clicks change nothing.
    page.Send(ui::kMsgCellButton, 0, gravitymodel::kPickRect);
    ASSERT_TRUE(ui::ScriptDialog(script, page).Select(kTabId, 1)) << script.ErrorText();
    EXPECT_EQ(page.m_catch.m_nMode, 0);
    MouseAt(1.0, 1.0, 1);
    MouseAt(2.0, 2.0, 1);
    EXPECT_NEAR(t.dX1, 5.0, PixelTolerance());
}

TEST_F(ZtPage, NodeRowMarksTheNode) {
    OpenDefault();
    ASSERT_TRUE(page.m_tianTu.m_nodeTable.SelectRow(3));
    EXPECT_EQ(data.m_nSelNode, 2);
}

// The borehole table's columns are the boreholes from the second on.
TEST_F(ZtPage, DeletingTheSelectedBorehole) {
    OpenDefault();
    ui::ScriptDialog dialog(script, page);
    ASSERT_TRUE(dialog.Select(kTabId, 1)) << script.ErrorText();
    page.m_yuanTu.m_holeTable.MoveEdit(1, 3);
    script.AnswerBox(ui::IDYES);
    ASSERT_TRUE(ui::ScriptDialog(script, page.m_yuanTu).Click(kHoleSubId)) << script.ErrorText();
    ASSERT_EQ(data.m_DiZhi.HoleCount, 2);
    EXPECT_DOUBLE_EQ(data.m_DiZhi.Holes[0].Position, -10.0);
    EXPECT_DOUBLE_EQ(data.m_DiZhi.Holes[1].Position, 50.0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(ZtPage, DeletingTheFirstOfThreeDistributedLoads) {
    OpenDefault();
    data.m_nFenBuNum[0] = 3;
    for (int i = 0; i < 3; ++i) data.m_FenBu[0][static_cast<std::size_t>(i)].StartX = 10.0 * (i + 1);
    page.m_qiTa.Refresh();
    ASSERT_TRUE(page.m_qiTa.m_distributedTable.SelectRow(1));
    script.AnswerBox(ui::IDYES, "警告", "请确认是否要删除选中的分布荷载!");
    page.m_qiTa.DeleteLoad(0);
    EXPECT_EQ(data.m_nFenBuNum[0], 2);
    EXPECT_DOUBLE_EQ(data.m_FenBu[0][0].StartX, 20.0);
    EXPECT_DOUBLE_EQ(data.m_FenBu[0][1].StartX, 30.0);
    // The lists stop at ten loads.
    data.m_nFenBuNum[0] = kMaxPageLoads;
    page.m_qiTa.AddLoad(0);
    EXPECT_EQ(data.m_nFenBuNum[0], kMaxPageLoads);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// The tests of what the pages keep as given.
class ZtKeptAsShown : public ZtPage {};

TEST_F(ZtKeptAsShown, SimpleSlicesShowTheInterlayerOff) {
    data.m_nJiSuanFa = 1;
    data.m_bJiaCeng = 1;
    OpenDefault();
    ui::Window* box = page.m_qiTa.GetDlgItem(kInterlayerCheckId);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsEnabled());
    CZTWDCanShuTable& table = page.m_jiBen.m_canShuTable;
    const int row = RowOf(table, "计算方法");
    ASSERT_GT(row, 0);
    ASSERT_TRUE(table.Choose(row, 2, 0)) << table.LastRefusal();
    EXPECT_EQ(data.m_nJiSuanFa, 0);
    EXPECT_EQ(data.m_bJiaCeng, 1);  // out of force, kept as given
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_EQ(page.m_qiTa.m_bCheck, 0);
    EXPECT_FALSE(page.m_qiTa.m_interlayerTable.IsVisible());
}

TEST_F(ZtPage, HostModeShowsTheSoilValuesReadOnly) {
    zttest::HostWharf wharf;
    gravitymodel::CSoilLayerDomain domain = wharf.Section().DiCeng.SoilDomain;
    data.m_bStandAlone = 0;
    data.m_pGongCheng = &wharf.project;
    data.m_pFangAn = &wharf.scheme;
    data.m_pDomain = &domain;
    ASSERT_EQ(data.FromHost(), 1);
    Open();
    ui::Window* button = page.m_tianTu.GetDlgItem(kRegionValuesId);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetText(), "查看地层指标");
    EXPECT_FALSE(page.m_tianTu.GetDlgItem(kRegionAddId)->IsVisible());
    const gravitymodel::CDomainTuCeng before = domain.Layers[0];
    script.OnDialog(kDlgTabInputId, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "查看地层指标");
        ui::ScriptTable table = d.Table(kTabInputTableId);
        EXPECT_EQ(table.Text(5, 1), "水上内摩擦角(°)");  // no cohesion rows
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    page.m_tianTu.EditRegionValues();
    EXPECT_EQ(domain.Layers[0].GamaAbove, before.GamaAbove);
    EXPECT_EQ(domain.Layers[0].FaiAbove, before.FaiAbove);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// The committed example shown page by page, the sketch drawn for each: the
// data it saves is the data it was given, the load switch time too (a time
// after the calculation time puts the calculation-time loads in force), the
// excavation line without a name and the interlayer switch on while the
// simple slices take none.
TEST_F(ZtKeptAsShown, PagesAndSketchWriteNothing) {
    data.m_pDomain = &section.DiCeng.SoilDomain;
    ASSERT_EQ(data.LoadData(zttest::Fixture("ztwd-default/ZadeZuz_ZTWD.dat")), 1) << data.m_strLoadFault;
    data.m_dHeZaiT = 45.0;
    data.m_KaiWaXian.GeoName.clear();
    data.m_bJiaCeng = 1;
    const std::string given = Saved();
    Open();
    for (int tab = 0; tab < page.GetTabCtrl().GetItemCount(); ++tab) {
        CEnTabCtrl& tabs = page.GetTabCtrl();
        tabs.SetCurSel(tab);
        page.DeliverNotification({tabs.GetDlgCtrlID(), ui::Notify::TabSelChanged, &tabs});
        page.Send(ui::kMsgRefresh, 0, 0);
    }
    EXPECT_EQ(Saved(), given);
    EXPECT_DOUBLE_EQ(data.m_dHeZaiT, 45.0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace zt_pages_test
