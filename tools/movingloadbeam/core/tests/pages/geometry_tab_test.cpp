// The geometry tab: span-data copy, the current span from the span table,
// the hidden file buttons.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/messages.h>

#include "support/ldjx_page_fixture.h"

namespace geometry_tab_test {

using ldjxpage::kCopySpanDialogId;

// Operates the geometry tab as a user would, through scripted dialogs, row selection and mouse
// events, and then reads the effect from the data, the grids and the sketch. A CopyChoice names
// the span range and the parts to copy, and CopyWith plays it through the copy dialog. Each test
// builds its own InputPageRun, whose script must know its answer before the command that opens a
// dialog is sent. Combo indexes and m_kua count from 0, but the current span and the grid rows
// count from 1.
struct CopyChoice {
    int from, to;
    bool length, loads, support;
};

// The span copy run through its dialog with the given choice.
void CopyWith(ldjxtest::InputPageRun& r, const CopyChoice& c) {
    // The handler takes the choice by value and is registered first, because the button command
    // below opens the dialog that it answers.
    r.script.OnDialog(kCopySpanDialogId, [c](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Select(ldjxpage::kFromComboId, c.from));
        EXPECT_TRUE(d.Select(ldjxpage::kToComboId, c.to));
        EXPECT_TRUE(d.Check(ldjxpage::kCopyLengthCheckId, c.length));
        EXPECT_TRUE(d.Check(ldjxpage::kCopyLoadsCheckId, c.loads));
        EXPECT_TRUE(d.Check(ldjxpage::kCopySupportCheckId, c.support));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    r.page.m_geometry.SendCommand(ldjxpage::kCopySpanButtonId);
}

TEST(LxlGeometryTab, CopyDialogRefusesAReversedRange) {
    ldjxtest::InputPageRun r;
    // The current span shows up in the dialog's caption, which must therefore name span 2.
    r.Data().m_nCurKua = 2;
    // Starts false, so the test also fails if the dialog never opens and the handler never runs.
    bool stayed = false;
    r.script.OnDialog(kCopySpanDialogId, [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "将第 2 跨数据复制到其它跨");
        EXPECT_EQ(d.Text(ldjxpage::kCopyTextId), "将当前跨复制到其它跨：");
        EXPECT_EQ(d.Checked(ldjxpage::kCopyLengthCheckId), 1);
        EXPECT_EQ(d.Checked(ldjxpage::kCopyLoadsCheckId), 1);
        EXPECT_EQ(d.Checked(ldjxpage::kCopySupportCheckId), 0);
        EXPECT_FALSE(d.IsVisible(ldjxpage::kCopyLateralCheckId));
        EXPECT_EQ(d.CurSel(ldjxpage::kFromComboId), 0);
        EXPECT_EQ(d.CurSel(ldjxpage::kToComboId), 2);
        EXPECT_TRUE(d.Select(ldjxpage::kFromComboId, 2));
        EXPECT_TRUE(d.Select(ldjxpage::kToComboId, 0));
        // Empties the shared message list, so the last entry can only come from the OK click.
        calcframe::ResetMessageState();
        EXPECT_TRUE(d.Click(ui::IDOK));
        // Read before Cancel, which ends the dialog in any case. A refused range has to leave it
        // open for correction.
        stayed = !d.GetDialog().IsModalEnded();
        const auto messages = calcframe::Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().code, 301);
        EXPECT_EQ(messages.back().text, "起始跨号不能大于终止跨号!");
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    });
    r.page.m_geometry.SendCommand(ldjxpage::kCopySpanButtonId);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(r.script.CheckDone()) << r.script.ErrorText();
    // The refused copy followed by Cancel must leave the first span's length at 4.
    EXPECT_FLOAT_EQ(r.Data().m_kua[0].m_fL, 4.0f);
}

TEST(LxlGeometryTab, OnlyTheSupportIsCopied) {
    ldjxtest::InputPageRun r;
    CLdjxKua& first = r.Data().m_kua[0];
    first.m_nRightSupport = 1;
    first.m_fK = 5000.0f;
    // Loads and width are set only as bait: neither box is ticked for them, so the other spans
    // must keep 0 loads and a width of 300.
    first.m_nLoads = 2;
    first.m_fB = 450.0f;
    CopyWith(r, {0, 2, false, false, true});
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const CLdjxKua& span = r.Data().m_kua[static_cast<std::size_t>(i)];
        EXPECT_EQ(span.m_nRightSupport, 1);
        EXPECT_FLOAT_EQ(span.m_fK, 5000.0f);
        EXPECT_EQ(span.m_nLoads, 0);
        EXPECT_FLOAT_EQ(span.m_fB, 300.0f);
        // Lengths start out as 4, 5 and 6 m, so a length copied by mistake would show in both
        // spans.
        EXPECT_FLOAT_EQ(span.m_fL, 4.0f + static_cast<float>(i));
    }
    // Lengths and every load (more than the 20 a load copy stops at), and
    // the support positions follow.
    first.m_nLoads = 25;
    first.m_loads[24].m_fP[0] = 24.0f;
    CopyWith(r, {0, 2, true, true, false});
    EXPECT_FLOAT_EQ(r.Data().m_kua[2].m_fL, 4.0f);
    EXPECT_EQ(r.Data().m_kua[2].m_nLoads, 25);
    EXPECT_FLOAT_EQ(r.Data().m_kua[2].m_loads[24].m_fP[0], 24.0f);
    // Support positions are running sums of the lengths: three spans of 4 m put the last support
    // at 12. The grid cell checked next shows that the table was refilled too.
    EXPECT_FLOAT_EQ(r.Data().m_fZhiZuoX[3], 12.0f);
    EXPECT_EQ(r.page.m_geometry.m_spans.GetHangLieString(3, 2), "4.000");
}

TEST(LxlGeometryTab, ACopyToTheCurrentSpanAloneChangesNothingButRedraws) {
    ldjxtest::InputPageRun r;
    r.Data().m_kua[0].m_nLoads = 3;
    // A mark on the sketch that only a redraw takes away.
    r.page.GetCanvas()->Draw_Line(0, 0, 1, 1);
    // The exported drawing serves as a fingerprint of the sketch: if the bytes are the same after
    // the copy, the mark is still there and nothing was redrawn.
    const std::string marked = r.page.GetCanvas()->WriteDxfBytes();
    // Source and target are the same span although all three parts are ticked, so the second span
    // must get neither the 3 loads nor the length of 4.
    CopyWith(r, {0, 0, true, true, true});
    EXPECT_EQ(r.Data().m_kua[1].m_nLoads, 0);
    EXPECT_FLOAT_EQ(r.Data().m_kua[1].m_fL, 5.0f);
    EXPECT_NE(r.page.GetCanvas()->WriteDxfBytes(), marked);
}

TEST(LxlGeometryTab, ChosenRowBecomesTheCurrentSpan) {
    ldjxtest::InputPageRun r;
    const std::string before = r.page.GetCanvas()->WriteDxfBytes();
    // Selecting a row is enough; no command is sent. Row 3 becomes current span 3 without
    // conversion.
    ASSERT_TRUE(r.page.m_geometry.m_spans.SelectRow(3));
    EXPECT_EQ(r.Data().m_nCurKua, 3);
    EXPECT_NE(r.page.GetCanvas()->WriteDxfBytes(), before);  // redrawn with span 3 highlighted
}

TEST(LxlGeometryTab, ControlDoubleClickTogglesTheFileButtons) {
    ldjxtest::InputPageRun r;
    CDlgLdjxJiHe& geometry = r.page.m_geometry;
    // Sends the event straight to the tab's handler, with the modifier keys as the only difference
    // between the clicks.
    auto click = [&](unsigned modifiers) {
        ui::MouseEvent event;
        event.action = ui::MouseAction::DoubleClick;
        event.button = ui::MouseButton::Left;
        event.point = {3, 3};
        event.modifiers = modifiers;
        geometry.OnMouse(event);
    };
    // Buttons count as shown only when both visible and enabled, so a half-done toggle fails
    // whichever state was forgotten.
    auto shown = [&](int id) { return geometry.GetDlgItem(id)->IsVisible() && geometry.GetDlgItem(id)->IsEnabled(); };
    ASSERT_FALSE(shown(ldjxpage::kTestLoadButtonId));
    click(0);
    EXPECT_FALSE(shown(ldjxpage::kTestLoadButtonId));
    click(ui::modifier::Control);
    EXPECT_TRUE(shown(ldjxpage::kTestLoadButtonId));
    EXPECT_TRUE(shown(ldjxpage::kTestSaveButtonId));

    // Load a data file chosen in the file dialog; the grids show it.
    const std::string path = r.run.folder.File("other.MLDJX");
    // The data is copied into the run's own folder under another name, so loading works on the
    // chosen path and leaves the fixture alone.
    ldjxtest::WriteBytes(path, ldjxtest::ReadBytes(std::string(LDJX_FIXTURES) + "/lxl-twospan/ZadeZuz_LDJX.dat"));
    // The answer is queued before the command, as the file dialog asks for it while the command
    // runs.
    r.script.AnswerFile(path);
    geometry.SendCommand(ldjxpage::kTestLoadButtonId);
    // Data and both grids must agree on two spans; a load that filled only the data would leave
    // the old rows on screen.
    EXPECT_EQ(r.Data().m_nKua, 2);
    EXPECT_EQ(geometry.m_spans.m_nHangNum, 2);
    EXPECT_EQ(geometry.m_spanCount.GetHangLieString(1, 2), "2");

    // The same gesture hides the buttons again, also after a file has been loaded.
    click(ui::modifier::Control);
    EXPECT_FALSE(shown(ldjxpage::kTestLoadButtonId));
    EXPECT_FALSE(shown(ldjxpage::kTestSaveButtonId));
}

}  // namespace geometry_tab_test
