// Layout, hit testing, ownership and option groups.

#include <gtest/gtest.h>

#include <skinui/builder.h>
#include <skinui/paint_manager.h>

namespace skinui {
namespace {

// Checks layout positions, hit tests, item ownership and option groups on small control trees,
// without opening a window. Tree parses the markup and attaches the result to its own manager, and
// the tests compare the rectangles that come out. Names given to Pos must exist in the markup, as
// the found control is used unchecked.
struct Tree {
    explicit Tree(const char* xml) {
        CDialogBuilder builder;
        manager.AttachDialog(builder.CreateFromText(xml, nullptr, &manager));
    }
    RECT Pos(const char* name) { return manager.FindControl(name)->GetPos(); }
    CPaintManagerUI manager;
};

TEST(SkinLayout, StacksFixedAndStretchingItemsWithInsetsPaddingAndFloats) {
    Tree tree(R"(<Window size="400,300"><VerticalLayout inset="10,10,10,10" childpadding="5">
        <Label name="fixed" height="40"/>
        <HorizontalLayout name="row" padding="0,2,0,3">
          <Button name="left" width="100"/><Button name="stretch"/><Button name="right" width="50" height="20"/>
          <Button name="float" float="true" pos="35,20,155,100"/>
        </HorizontalLayout>
        <Label name="stretch2"/>
      </VerticalLayout></Window>)");
    // The inset of 10 on each side of 400 leaves 10 to 390 across; 40 high from 10 ends at 50.
    EXPECT_EQ(tree.Pos("fixed"), (RECT{10, 10, 390, 50}));
    // 280 high inside: 40 fixed, 2 × 5 padding, 5 padding of the row; 225 shared.
    EXPECT_EQ(tree.Pos("row"), (RECT{10, 57, 390, 169}));
    // The odd pixel goes to the last item: of the 225 the row gets 112 and this one 113. It starts
    // at 169 + 3 row padding + 5 gap = 177.
    EXPECT_EQ(tree.Pos("stretch2"), (RECT{10, 177, 390, 290}));
    EXPECT_EQ(tree.Pos("left"), (RECT{10, 57, 110, 169}));
    // What the fixed buttons leave: 380 - 100 - 50 = 230, from 110 to 340.
    EXPECT_EQ(tree.Pos("stretch"), (RECT{110, 57, 340, 169}));
    // A fixed height wins over the row's: 57 + 20 = 77.
    EXPECT_EQ(tree.Pos("right"), (RECT{340, 57, 390, 77}));
    // A float's pos counts from the row's corner at 10,57, so 35,20 becomes 45,77. It takes no
    // width from the other buttons.
    EXPECT_EQ(tree.Pos("float"), (RECT{45, 77, 165, 157}));
}

TEST(SkinLayout, FindsByNameInTreeOrderAndByPointTopmostShown) {
    Tree tree(R"(<Window size="200,100"><Container name="root">
        <Label name="twin" text="first"/><Container><Label name="twin" text="second"/></Container>
        <Button name="top" float="true" pos="10,10,60,40"/>
        <Button name="hidden" float="true" pos="10,10,60,40" visible="false"/>
      </Container></Window>)");
    EXPECT_EQ(tree.manager.FindControl("twin")->GetText(), "first");
    // "hidden" comes later at the same place, but is passed over because it is not shown.
    EXPECT_EQ(tree.manager.FindControl(POINT{20, 20})->GetName(), "top");
    // The hit is a label inside, not the "root" container around it.
    EXPECT_EQ(tree.manager.FindControl(POINT{150, 80})->GetName(), "twin");
    // x = 500 lies outside the window's width of 200.
    EXPECT_EQ(tree.manager.FindControl(POINT{500, 80}), nullptr);
}

TEST(SkinLayout, TabsShowTheirSelectedItemAndTilesScroll) {
    Tree tree(R"(<Window size="200,100"><VerticalLayout>
        <TabLayout name="tab" height="50"><Label name="p1"/><Label name="p2"/></TabLayout>
        <TileLayout name="tiles" columns="2" childpadding="4"/>
      </VerticalLayout></Window>)");
    auto* tab = static_cast<CTabLayoutUI*>(tree.manager.FindControl("tab"));
    EXPECT_TRUE(tree.manager.FindControl("p1")->IsShown());
    EXPECT_FALSE(tree.manager.FindControl("p2")->IsShown());
    EXPECT_TRUE(tab->SelectItem(1));
    EXPECT_TRUE(tree.manager.FindControl("p2")->IsShown());
    // Both pages take the same place, so the hit test has to follow the selection.
    EXPECT_EQ(tree.manager.FindControl(POINT{20, 20})->GetName(), "p2");
    // Items count from 0, so with two pages 2 is out of range and refused.
    EXPECT_FALSE(tab->SelectItem(2));

    auto* tiles = static_cast<CTileLayoutUI*>(tree.manager.FindControl("tiles"));
    for (int i = 0; i < 5; ++i) {
        auto tile = std::make_unique<COptionUI>();
        tile->SetName("tile" + std::to_string(i));
        tile->SetFixedWidth(90);
        tile->SetFixedHeight(20);
        tiles->Add(std::move(tile));
    }
    // Fourth tile, two to a row: second column at 90 + 4 = 94, second row at 50 + 20 + 4 = 74.
    EXPECT_EQ(tree.Pos("tile3"), (RECT{94, 74, 184, 94}));
    EXPECT_EQ(tiles->GetScrollRange(), 18);  // three rows of 20 and two gaps of 4 in 50
    tiles->SetScrollPos(100);
    // 100 is cut down to the end of the range.
    EXPECT_EQ(tiles->GetScrollPos(), 18);
    // Scrolling moves the tiles themselves: 50 - 18 = 32.
    EXPECT_EQ(tree.Pos("tile0").top, 32);
}

// Counts its own destructions in the test's variable, which must outlive the control; the test
// therefore removes its items before it ends.
class Counted : public CControlUI {
public:
    explicit Counted(int& gone) : gone_(gone) {}
    ~Counted() override { ++gone_; }

private:
    int& gone_;
};

TEST(SkinContainer, OwnsItsItems) {
    CPaintManagerUI manager;
    manager.AttachDialog(std::make_unique<CVerticalLayoutUI>());
    auto* root = manager.GetRoot()->AsContainer();
    int gone = 0;
    EXPECT_FALSE(root->Add(nullptr));
    EXPECT_TRUE(root->Add(std::make_unique<Counted>(gone)));
    EXPECT_TRUE(root->Add(std::make_unique<Counted>(gone)));
    CControlUI* first = root->GetItemAt(0);
    manager.SetFocus(first);
    // Remove frees the control, so the pointer is not used after this line; the counter and the
    // focus are checked instead.
    EXPECT_TRUE(root->Remove(first));
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(manager.GetFocus(), nullptr);  // forgotten with the control
    root->RemoveAll();
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(root->GetCount(), 0);
}

TEST(SkinOption, OneSelectedPerGroup) {
    Tree tree(R"(<Window size="200,100"><HorizontalLayout>
        <Option name="a" group="g" selected="true"/><Option name="b" group="g"/><Option name="c" group="other" selected="true"/>
      </HorizontalLayout></Window>)");
    // The cast is unchecked: the name must belong to an Option.
    auto option = [&](const char* n) { return static_cast<COptionUI*>(tree.manager.FindControl(n)); };
    option("b")->Selected(true);
    EXPECT_FALSE(option("a")->IsSelected());
    EXPECT_TRUE(option("b")->IsSelected());
    EXPECT_TRUE(option("c")->IsSelected());
    // An option added selected takes the group's selection.
    auto d = std::make_unique<COptionUI>();
    // The group is set before the option joins the tree, so that adding it can clear "b", selected
    // until then.
    d->SetGroup("g");
    d->Selected(true);
    tree.manager.GetRoot()->AsContainer()->Add(std::move(d));
    EXPECT_FALSE(option("b")->IsSelected());
}

}  // namespace
}  // namespace skinui
