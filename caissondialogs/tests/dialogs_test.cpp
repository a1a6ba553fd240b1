/*
 * Runs the caisson dialogs from scripts, without a user. Each test registers a handler per dialog
 * id first, because the modal call then runs the handler inside itself and returns once the
 * handler has clicked OK (1) or Cancel (2). Pressing a table button inside a handler opens the
 * next dialog in the same way, so handlers nest. Afterwards the tests compare the caisson's fields
 * or its saved text, and many ask the script whether it was used up. The last tests reach the same
 * code through the built module.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <caissondialogs/dlg_yxcx.h>
#include <caissondialogs/opening_dialogs.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <gravitymodel/caisson_dialogs.h>
#include <gravitymodel/chenxiang_juxing.h>
#include <gravitymodel/niutui.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/script_backend.h>
#include <winport/module.h>

namespace dialogs_test {

using gravitymodel::CGRQWChenXiang_JuXing;

// Turns a caisson into the text that Save_Data writes, so two states can be compared as a whole. A
// field that Save_Data leaves out would not show up as a difference.
std::string Record(const CGRQWChenXiang_JuXing& c) {
    auto file = calcframe::TextFile::ToMemory();
    c.Save_Data(file.get());
    return file->Bytes();
}

class CdDialogRun : public ::testing::Test {
protected:
    // Declared before installed, so the backend is uninstalled before it is destroyed.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
};

TEST_F(CdDialogRun, OkWithoutEditsRecomputesTheCellLength) {
    CGRQWChenXiang_JuXing caisson;
    // A value that cannot come out of the computation, so the check below proves that OK
    // recomputed it without any edit.
    caisson.m_ZQB = 9.99;  // set wrong before
    script.OnDialog(194, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "异型沉箱参数交互");
        d.Click(ui::IDOK);
    });
    // Through the built module beside GravityModel.
    EXPECT_EQ(gravitymodel::RunYXCX(&caisson, 1), 1);
    // 20 less two walls of 0.35 and four partitions of 0.2 leaves 18.5, shared by five cells: 3.7.
    EXPECT_NEAR(caisson.m_ZQB, (20 - 2 * 0.35 - 4 * 0.2) / 5, 1e-12);
    EXPECT_NEAR(caisson.m_ZQB, 3.7, 1e-12);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CdDialogRun, ScriptedEditsReachTheCaisson) {
    CGRQWChenXiang_JuXing caisson;
    script.OnDialog(194, [](ui::ScriptDialog& d) {
        // A front-wall corbel with its width.
        EXPECT_TRUE(d.Table(1073).Toggle(1, 2));
        EXPECT_TRUE(d.Table(1074).Commit(1, 2, "0.8"));
        // Openings on, the front wall's openings on, its holes 1 → 3.
        EXPECT_FALSE(d.IsEnabled(22002));
        EXPECT_TRUE(d.Table(1076).Toggle(1, 2));
        EXPECT_TRUE(d.IsEnabled(22002));
        EXPECT_TRUE(d.Table(1078).Toggle(1, 2));
        // Opens dialog 196, whose handler runs to its end before this call returns.
        EXPECT_TRUE(d.Table(1078).Press(1, 4));
        d.Click(ui::IDOK);
    });
    script.OnDialog(196, [](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "孔洞排列参数");
        // Column 3 is the hole count in the layout for a uniform wall. Going from 1 to 3 also
        // creates the two gaps of 0.3 checked at the end.
        EXPECT_TRUE(d.Table(1079).Commit(1, 3, "3"));
        d.Click(ui::IDOK);
    });
    EXPECT_EQ(gravitymodel::RunYXCX(&caisson, 1), 1);
    EXPECT_EQ(caisson.m_bNT_QB, 1);
    EXPECT_DOUBLE_EQ(caisson.m_NT_QB.Width, 0.8);
    EXPECT_EQ(caisson.m_bOpens, 1);
    EXPECT_EQ(caisson.m_OpensQB.HasOpens, 1);
    EXPECT_EQ(caisson.m_OpensQB.Lists[0].Count, 3);
    EXPECT_EQ(caisson.m_OpensQB.Lists[0].Gaps, (std::vector<double>{0.3, 0.3}));
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// OK in a sub-dialog is provisional: Cancel in the main dialog must also take back the changes
// confirmed in dialogs 196 and 26005.
TEST_F(CdDialogRun, CancelAfterSubDialogOksLeavesTheCaissonAlone) {
    CGRQWChenXiang_JuXing caisson;
    const std::string before = Record(caisson);
    script.OnDialog(194, [](ui::ScriptDialog& d) {
        d.Table(1076).Toggle(1, 2);
        d.Table(1078).Toggle(1, 2);
        d.Table(1078).Press(1, 4);
        // Opens the size dialog 26005, whose handler below changes a height and confirms it.
        d.Click(22002);
        d.Check(1082);
        d.Click(ui::IDCANCEL);
    });
    script.OnDialog(196, [](ui::ScriptDialog& d) {
        d.Table(1079).Commit(1, 3, "2");
        d.Click(ui::IDOK);
    });
    script.OnDialog(26005, [](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Table(26001).Commit(1, 2, "1.6"));
        d.Click(ui::IDOK);
    });
    EXPECT_EQ(gravitymodel::RunYXCX(&caisson, 1), 2);
    // Compares the whole saved text, so a leftover from any of the steps above would be noticed if
    // it is saved.
    EXPECT_EQ(Record(caisson), before);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// The dialog run in-process on a caisson the test keeps.
class CdDialogPage : public CdDialogRun {
protected:
    CGRQWChenXiang_JuXing caisson;
    CDlgYXCX dialog;

    // Shows the dialog on the fixture's caisson, so handlers can look at both objects while it is
    // open. The handler for 194 must be registered before the call.
    int Run(int showOpenings) {
        dialog.m_pChenXiang = &caisson;
        dialog.m_bShowOpens = showOpenings;
        return dialog.DoModal();
    }
};

// Pixel rectangles of controls of template 194 as laid out for "宋体" 10.
ui::Rect LaidOut(int id, ui::DluRect rect) {
    // Puts the control into a small template of its own and sends it through the same scaling and
    // pixel conversion, so expected positions carry the conversion's rounding instead of fixed
    // pixel numbers.
    const ui::DialogTemplate scaled =
        toolframe::AtTenPointBase({194, "", {311, 359}, {"宋体", 10}, 0, {{id, ui::Kind::Static, "", rect}}});
    return ui::DluToPixels(scaled.controls[0].rect);
}

// Hiding the openings part moves everything below it up by d, the distance between the heading and
// the thickness table, and shortens the dialog by the same amount.
TEST_F(CdDialogPage, WithoutOpeningsTheGapCloses) {
    const ui::Rect heading = LaidOut(22001, {7, 146, 15, 10});
    const ui::Rect thickness = LaidOut(1083, {91, 296, 204, 33});
    const int d = thickness.top - heading.top;
    // Same tops with another id, left edge and size: the distance depends on the vertical
    // positions 146 and 296 alone.
    EXPECT_EQ(d, LaidOut(0, {0, 296, 0, 0}).top - LaidOut(0, {0, 146, 0, 0}).top);
    // Measured in the first run and compared in the second, so the run with openings must come
    // first.
    int fullHeight = 0;
    script.OnDialog(194, [&](ui::ScriptDialog& s) {
        fullHeight = s.GetDialog().GetRect().Height();
        EXPECT_TRUE(s.IsVisible(22001));
        EXPECT_EQ(s.Item(1083)->GetRect().top, thickness.top);
        s.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(Run(1), 2);
    // A fresh object for the second run, so that no state of the first one can influence the
    // layout.
    CDlgYXCX shortDialog;
    script.OnDialog(194, [&](ui::ScriptDialog& s) {
        const auto top = [&](int id) { return s.Item(id)->GetRect().top; };
        EXPECT_FALSE(s.IsVisible(22001));
        EXPECT_FALSE(s.IsVisible(22002));
        // The two opening tables must not be attached at all, which is more than being hidden.
        EXPECT_EQ(shortDialog.m_kaiKongTable.Placeholder(), nullptr);
        EXPECT_EQ(shortDialog.m_opensTable.Placeholder(), nullptr);
        // The thickness table takes the place of the hidden heading and, as the next check shows,
        // keeps its height.
        EXPECT_EQ(top(1083), heading.top);
        EXPECT_EQ(s.Item(1083)->GetRect().Height(), thickness.Height());
        EXPECT_EQ(top(1082), LaidOut(1082, {7, 306, 81, 23}).top - d);
        EXPECT_EQ(top(ui::IDOK), LaidOut(1, {60, 339, 50, 18}).top - d);
        EXPECT_EQ(top(ui::IDCANCEL), LaidOut(2, {190, 339, 50, 18}).top - d);
        EXPECT_EQ(s.GetDialog().GetRect().Height(), fullHeight - d);
        s.Click(ui::IDCANCEL);
    });
    shortDialog.m_pChenXiang = &caisson;
    shortDialog.m_bShowOpens = 0;
    EXPECT_EQ(shortDialog.DoModal(), 2);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CdDialogPage, WallButtonsReachTheirSets) {
    caisson.m_nZQ = 5;  // n_t: transverse partitions 1-4
    caisson.m_nHQ = 3;  // n_l: longitudinal partitions 1-2
    caisson.m_bOpens = 1;
    struct Seen {
        const gravitymodel::CGRQWWallOpens* set;
        int wall;
    };
    std::vector<Seen> seen;
    script.OnDialog(
        196,
        [&](ui::ScriptDialog& s) {
            // The cast to a reference throws if dialog 196 is of another type, so a wrong dialog
            // cannot pass unnoticed.
            auto& arrange = dynamic_cast<CDlgKongDongPaiLie&>(s.GetDialog());
            seen.push_back({arrange.m_pOpens, arrange.m_nWall});
            // Edits inside, then Cancel: the set comes back exactly.
            arrange.m_pOpens->HasOpens = 1;
            arrange.m_pOpens->Lists[0].Count = 7;
            s.Click(ui::IDCANCEL);
        },
        true);
    const std::string before = Record(caisson);
    script.OnDialog(194, [&](ui::ScriptDialog& s) {
        const auto press = [&](int row, int code) {
            // Imitates the message of a pressed cell button: column 4 in the low word, the row in
            // the high word and the wall kind as LPARAM.
            s.GetDialog().Send(ui::kMsgCellButton, ui::MAKEWPARAM(4, static_cast<unsigned>(row)),
                               static_cast<ui::LPARAM>(code));
        };
        press(1, gravitymodel::kOpensFrontWall);
        // Rows run on through the walls: row 1 is the front wall, rows 2 to 5 are transverse
        // partitions 1 to 4, and rows 6 and 7 are longitudinal partitions 1 and 2.
        for (int row = 2; row <= 5; ++row) press(row, gravitymodel::kOpensTransverse);
        for (int row = 6; row <= 7; ++row) press(row, gravitymodel::kOpensLongitudinal);
        press(8, gravitymodel::kOpensLongitudinal);  // beyond the partitions: nothing
        press(1, 12345);                              // unknown code: nothing
        s.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(Run(1), 2);
    // Seven and not nine: the last two presses opened nothing. The check must stop the test on
    // failure, because fixed indexes follow.
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0].set, &caisson.m_OpensQB);
    EXPECT_EQ(seen[0].wall, 0);
    for (int k = 1; k <= 4; ++k) {
        // Wall numbers start at 1 while the arrays start at 0, so partition k uses element k - 1.
        EXPECT_EQ(seen[static_cast<std::size_t>(k)].set, &caisson.m_OpensHGQ[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(seen[static_cast<std::size_t>(k)].wall, k);
    }
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(seen[static_cast<std::size_t>(4 + k)].set, &caisson.m_OpensZGQ[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(seen[static_cast<std::size_t>(4 + k)].wall, k);
    }
    EXPECT_EQ(Record(caisson), before);
}

TEST_F(CdDialogPage, PartitionWidthsAndCorbelRows) {
    caisson.m_HQB[0] = 3;
    caisson.m_HQB[1] = 4;
    script.OnDialog(194, [&](ui::ScriptDialog& s) {
        // A changed thickness recomputes the last width only.
        s.GetDialog().Send(ui::kMsgCellButton, gravitymodel::kPartitionThicknessChanged, 0);
        EXPECT_DOUBLE_EQ(caisson.m_HQB[0], 3.0);
        // The first two widths, 3 and 4, stay, so the last one receives what is left of the total
        // after 7.
        EXPECT_DOUBLE_EQ(caisson.m_HQB[2], caisson.GetHQBAll() - 7);
        // Ticking 1082 spreads the widths equally.
        EXPECT_TRUE(s.Check(1082));
        EXPECT_EQ(caisson.m_bZGBVary, 1);
        // The table keeps its own copy of the flag, which must follow the caisson's.
        EXPECT_EQ(dialog.m_zgbhTable.m_bVary, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(caisson.m_HQB[static_cast<std::size_t>(i)], caisson.GetHQBAll() / 3);
        // A corbel switch rebuilds the corbel rows.
        EXPECT_EQ(s.Table(1074).Text(2, 2), "");
        EXPECT_TRUE(s.Table(1073).Toggle(2, 2));
        EXPECT_EQ(s.Table(1074).Text(2, 2), "0.250");
        s.Click(ui::IDOK);
    });
    EXPECT_EQ(Run(1), 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CdDialogRun, OpeningSizesEditAndSelect) {
    CDlgKongDongCanShu sizes;
    sizes.m_Sizes.resize(2);
    sizes.m_Sizes[1].Width = 1.2;
    // The answer has to be waiting before the dialog runs, since the delete command raises this
    // question in the middle of the handler.
    script.AnswerBox(ui::IDNO, "警告", "请确认是否要删除选中的尺寸？");
    script.OnDialog(26005, [&](ui::ScriptDialog& s) {
        EXPECT_FALSE(s.IsVisible(26003));
        EXPECT_FALSE(s.IsEnabled(26005));
        // Add and delete through their commands (the buttons stay hidden).
        s.GetDialog().SendCommand(26003);
        EXPECT_EQ(sizes.m_Sizes.size(), 3u);
        // A new size goes to the end with fixed starting values; it does not copy the 1.2 width of
        // the size before it.
        EXPECT_DOUBLE_EQ(sizes.m_Sizes[2].Width, 0.8);
        EXPECT_DOUBLE_EQ(sizes.m_Sizes[2].Height, 1.0);
        EXPECT_DOUBLE_EQ(sizes.m_Sizes[2].Chamfer, 0.2);
        // As a command 26005 means delete, although the dialog has the same number as its id.
        s.GetDialog().SendCommand(26005);  // answered No
        EXPECT_EQ(sizes.m_Sizes.size(), 3u);
        EXPECT_TRUE(s.Table(26001).Select(2, 2));
        // Grid rows count from 1 and m_nSel from 0, so row 2 gives 1.
        EXPECT_EQ(sizes.m_nSel, 1);
        s.Click(ui::IDOK);
    });
    EXPECT_EQ(sizes.DoModal(), 1);

    CDlgKongDongCanShu one;
    one.m_Sizes.resize(1);
    // With one size left the command shows this notice instead of the question, and the list keeps
    // its entry.
    script.AnswerBox(ui::IDOK, "警告", "至少应保留一种尺寸");
    script.OnDialog(26005, [&](ui::ScriptDialog& s) {
        s.GetDialog().SendCommand(26005);
        EXPECT_EQ(one.m_Sizes.size(), 1u);
        s.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(one.DoModal(), 2);

    // Select mode: read-only; a preselection beyond the list draws nothing.
    CDlgKongDongCanShu choose;
    choose.m_Sizes.resize(2);
    choose.m_nMode = CDlgKongDongCanShu::kSelectMode;
    // Two sizes have the indexes 0 and 1, so 5 matches none; the empty drawing shows that the
    // index is checked before use.
    choose.m_nSel = 5;
    script.OnDialog(26005, [&](ui::ScriptDialog& s) {
        EXPECT_EQ(choose.Drawing()->GetEntityCount(), 0);
        EXPECT_FALSE(choose.m_table.IsCellEditable(1, 2));
        EXPECT_TRUE(s.Table(26001).Select(2, 1));
        // Selecting a row draws at once, without another command.
        EXPECT_GT(choose.Drawing()->GetEntityCount(), 0);
        s.Click(ui::IDOK);
    });
    EXPECT_EQ(choose.DoModal(), 1);
    EXPECT_EQ(choose.m_nSel, 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Goes through three nested dialogs: the button in 196 opens the holes in 26006, and a hole's
// button opens the size choice in 26005. Handlers are found by dialog id, so their order here need
// not be the order of opening.
TEST_F(CdDialogRun, ArrangementDrawingAndHoleDialogs) {
    CGRQWChenXiang_JuXing caisson;
    caisson.m_bOpens = 1;
    gravitymodel::CGRQWWallOpens& set = caisson.m_OpensQB;
    set.HasOpens = 1;
    set.AllAlike = 1;
    set.SegmentCount = caisson.m_nZQ;
    set.Lists[0].HasOpens = 1;
    set.Lists[0].Count = 2;
    set.Lists[0].Gaps = {0.4};
    set.Lists[0].SizeIndices = {0, 0};
    caisson.m_OpenSizes.resize(3);
    CDlgKongDongPaiLie arrange(&set, &caisson, gravitymodel::kOpensFrontWall, 0);
    // The front wall is represented by the middle of its own thickness.
    EXPECT_DOUBLE_EQ(arrange.WallPosition(), caisson.m_tQB / 2);
    script.OnDialog(26006, [&](ui::ScriptDialog& s) {
        EXPECT_EQ(s.Caption(), "孔洞设置");
        // Row 2 holds the gap above the second hole, the single entry of Gaps; row 1 has no gap to
        // edit.
        EXPECT_TRUE(s.Table(22004).Commit(2, 2, "0.6"));
        EXPECT_TRUE(s.Table(22004).Press(2, 3));
        s.Click(ui::IDOK);
    });
    script.OnDialog(26005, [&](ui::ScriptDialog& s) {
        // Row 3 means size index 2, which must end up with the second hole, whose button was
        // pressed.
        EXPECT_TRUE(s.Table(26001).Select(3, 1));
        s.Click(ui::IDOK);
    });
    int outlines = 0;
    script.OnDialog(196, [&](ui::ScriptDialog& s) {
        // Two holes: the face's button opens the vertical-hole dialog.
        EXPECT_TRUE(s.Table(1079).Press(1, 5));
        // Both inner dialogs have closed by the time Press returns, so their confirmed values are
        // already in the set.
        EXPECT_EQ(set.Lists[0].Gaps, (std::vector<double>{0.6}));
        EXPECT_EQ(set.Lists[0].SizeIndices, (std::vector<int>{0, 2}));
        // Counted while the dialog is open and checked after it has closed.
        outlines = arrange.Drawing()->GetEntityCount();
        s.Click(ui::IDOK);
    });
    EXPECT_EQ(arrange.DoModal(), 1);
    EXPECT_GT(outlines, 0);
    // Longitudinal and transverse partitions: the middle of the partition's
    // cell row, of its cell column.
    CDlgKongDongPaiLie along(&caisson.m_OpensZGQ[1], &caisson, gravitymodel::kOpensLongitudinal, 2);
    EXPECT_DOUBLE_EQ(along.WallPosition(), caisson.m_tQB + caisson.m_HQB[0] + caisson.GetT_ZGB(0) + caisson.m_HQB[1] / 2);
    CDlgKongDongPaiLie across(&caisson.m_OpensHGQ[0], &caisson, gravitymodel::kOpensTransverse, 1);
    EXPECT_DOUBLE_EQ(across.WallPosition(), caisson.m_tCB + caisson.m_ZQB + caisson.m_tHGB + caisson.m_ZQB / 2);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CdDialogRun, DrawingHoldsTheChosenWallsHoles) {
    CGRQWChenXiang_JuXing caisson;
    caisson.m_bOpens = 1;
    gravitymodel::CGRQWWallOpens& set = caisson.m_OpensQB;
    set.HasOpens = 1;
    set.AllAlike = 1;
    set.SegmentCount = caisson.m_nZQ;
    gravitymodel::CGRQWCXOpens& face = set.Lists[0];
    face.HasOpens = 1;
    CDlgKongDongPaiLie arrange(&set, &caisson, gravitymodel::kOpensFrontWall, 0);
    std::vector<int> counts;
    script.OnDialog(196, [&](ui::ScriptDialog& s) {
        // Draws the wall with 0 to 3 holes. No holes means HasOpens 0; Count stays at least 1, so
        // the list lengths below stay valid.
        for (int holes = 0; holes <= 3; ++holes) {
            face.HasOpens = holes > 0 ? 1 : 0;
            face.Count = std::max(holes, 1);
            face.Gaps.assign(static_cast<std::size_t>(face.Count - 1), 0.3);
            face.SizeIndices.assign(static_cast<std::size_t>(face.Count), 0);
            // The face was changed past the tables, so the drawing has to be renewed explicitly.
            arrange.Draw();
            counts.push_back(arrange.Drawing()->GetEntityCount());
        }
        s.Click(ui::IDOK);
    });
    EXPECT_EQ(arrange.DoModal(), 1);
    ASSERT_EQ(counts.size(), 4u);
    // Each hole adds the same outline in each of the wall's segments.
    const int perHole = counts[2] - counts[1];
    EXPECT_GT(perHole, 0);
    // Lists[0] serves every segment of a uniform wall, so one more hole adds its outline m_nZQ
    // times and the difference must divide evenly.
    EXPECT_EQ(perHole % caisson.m_nZQ, 0);
    EXPECT_EQ(counts[3] - counts[2], perHole);
    // The step from none to one adds no more than a hole's outline, so switching the openings on
    // draws nothing extra.
    EXPECT_EQ(counts[1] - counts[0], perHole);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// The module sits beside GravityModel, where RunYXCX looks.
TEST(CdExportModule, SitsBesideGravityModel) {
    // The file name is appended directly, so the folder has to come with its closing separator.
    EXPECT_EQ(gravitymodel::CaissonDialogsFolder() + "CaissonDialogs.so", std::string(CAISSON_DIALOGS_MODULE));
}

TEST(CdExportModule, TableExportsThroughTheModule) {
    // The function pointers below are valid only while the module stays loaded, so this object
    // must outlive their last call.
    winport::Module module;
    ASSERT_TRUE(module.Load(CAISSON_DIALOGS_MODULE));
    using CorbelExport = int (*)(CRTF*, int*, gravitymodel::CGRQWNiuTui*);
    using ChamberExport = int (*)(CRTF*, int*, int, double*);
    auto corbels = reinterpret_cast<CorbelExport>(module.Find("InsertNTTable"));
    auto chambers = reinterpret_cast<ChamberExport>(module.Find("InsertDLQTable"));
    ASSERT_NE(corbels, nullptr);
    ASSERT_NE(chambers, nullptr);
    int switches[4] = {0, 0, 0, 0};
    gravitymodel::CGRQWNiuTui records[3];
    EXPECT_EQ(corbels(nullptr, switches, records), 0);
    CRTF writer;
    EXPECT_EQ(corbels(&writer, switches, records), 1);
    int joints[2] = {0, 1};
    double sizes[4] = {0.25, 0.3, 0.2, 0.5};
    EXPECT_EQ(chambers(nullptr, joints, 1, sizes), 0);
    EXPECT_EQ(chambers(&writer, joints, 1, sizes), 1);
    // The symmetry flag was 1, so size 1 has replaced the 0.5 in the caller's array, across the
    // module boundary too.
    EXPECT_DOUBLE_EQ(sizes[3], 0.25);
    EXPECT_EQ(writer.GetDocument().blocks.size() >= 2, true);
}

}  // namespace dialogs_test
