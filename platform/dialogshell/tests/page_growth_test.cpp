// Pages that grow with the room the shell gives them: the rule for one
// control, a page's controls, and the pages a tab control carries.

#include <gtest/gtest.h>

#include <dialogshell/dlg_base.h>
#include <dialogshell/grow_layout.h>
#include <dialogshell/shell_controls.h>
#include <ui/controls.h>

namespace page_growth_test {

// Each axis is judged by itself: a control that takes up much of the page's width or height is
// scaled there, while a small one keeps its extent and only its near edge moves in proportion.
TEST(PageGrowth, ControlsScaleOrMoveByTheirShare) {
    const ui::Size base{400, 300};
    struct Case {
        const char* what;
        ui::Rect placed;
        ui::Size client;
        ui::Rect grown;
    };
    // At 800 x 600 both factors are 2. The button goes from left 300 to 600 and stays 30 px wide,
    // ending at 630; the label widens from 380 to 760 px but keeps its 15 px height under a top
    // moved from 280 to 560.
    const Case cases[] = {
        {"a table spanning the page scales", {10, 20, 390, 150}, {800, 600}, {20, 40, 780, 300}},
        {"a button keeps its size and moves", {300, 10, 330, 30}, {800, 600}, {600, 20, 630, 40}},
        {"a wide, low label scales across only", {10, 280, 390, 295}, {800, 600}, {20, 560, 780, 575}},
        {"one axis grows, the other keeps", {10, 20, 390, 150}, {800, 300}, {20, 20, 780, 150}},
        {"smaller than the template: unchanged", {10, 20, 390, 150}, {300, 200}, {10, 20, 390, 150}},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogshell::GrownRect(c.placed, base, c.client), c.grown) << c.what;
}

class GrowingPage : public CDlgBase {
public:
    static const ui::DialogTemplate& Template() {
        // The static fills 192 of 200 units across and 100 of 150 down, so it grows both ways; the
        // 16 x 12 button can only move.
        static const ui::DialogTemplate tmpl{
            1, "", {200, 150}, {}, ui::style::Child,
            {{11, ui::Kind::Static, "表", {4, 4, 192, 100}}, {12, ui::Kind::PushButton, "+", {4, 110, 16, 12}}}};
        return tmpl;
    }
    GrowingPage() : CDlgBase(Template()) {}
};

TEST(PageGrowth, APageKeepsItsTemplateLayoutUntilItGrowsPastIt) {
    ui::Window parent;
    parent.Create(nullptr, {0, 0, 1200, 900});
    GrowingPage page;
    ASSERT_EQ(page.CreatePage(&parent), 1);
    // Read before the first Move, these rectangles are the template's own layout, which the later
    // sizes are compared with.
    const ui::Rect table = page.GetDlgItem(11)->GetRect();
    const ui::Rect button = page.GetDlgItem(12)->GetRect();
    const ui::Size size = ui::DluToPixels(GrowingPage::Template().size);

    page.Move({0, 0, size.cx - 50, size.cy - 50});  // clipped, not squeezed
    EXPECT_EQ(page.GetDlgItem(11)->GetRect(), table);
    page.Move({0, 0, size.cx * 2, size.cy * 2});
    const ui::Rect grown = page.GetDlgItem(11)->GetRect();
    EXPECT_EQ(grown.Width(), table.Width() * 2);
    EXPECT_EQ(grown.Height(), table.Height() * 2);
    EXPECT_EQ(page.GetDlgItem(12)->GetRect().Width(), button.Width());
    // The doubled page puts the button's top at 220 units and the static's bottom at 208, so the
    // two still don't overlap.
    EXPECT_GE(page.GetDlgItem(12)->GetRect().top, grown.bottom);
    // Returning to the template's size must restore the first layout exactly, so growth has to
    // start from the placed rectangles, not from the last grown ones.
    page.Move({0, 0, size.cx, size.cy});
    EXPECT_EQ(page.GetDlgItem(11)->GetRect(), table);
}

TEST(PageGrowth, ATabControlsPagesFollowItsSize) {
    ui::Window parent;
    parent.Create(nullptr, {0, 0, 1200, 900});
    CEnTabCtrl tabs;
    tabs.Create(&parent, {0, 0, 400, 300}, 1006);
    ui::Window page;
    // The page leaves 2, 30, 4 and 34 px free at the left, top, right and bottom. These margins
    // are kept rather than scaled: at 700 x 500 the right edge is 700 - 4 = 696 and the bottom 500
    // - 34 = 466.
    page.Create(&tabs, {2, 30, 396, 266});
    tabs.Move({0, 0, 700, 500});
    EXPECT_EQ(page.GetRect(), (ui::Rect{2, 30, 696, 466}));
}

}  // namespace page_growth_test
