// Markup, image descriptions, colours and the skin builder.

#include <gtest/gtest.h>

#include <skinui/builder.h>
#include <skinui/image.h>
#include <skinui/markup.h>
#include <skinui/paint_manager.h>

namespace skinui {
namespace {

// Feeds short texts to the markup, image, colour and skin parsers, and checks both the values read
// and what becomes of input they cannot use. In the builder tests the window's own values and
// fonts go into the manager during parsing, while the control tree is returned to the caller, who
// has to attach it before controls can be found by name.
TEST(SkinMarkup, TagsBecomeStyledRuns) {
    const auto runs = ParseMarkup("{x 4}{c #363636}土压力{/c}{/x} and {f 2}{c #ff0000}red{/c}{/f}");
    // An ASSERT, because the lines below index up to runs[2].
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "土压力");
    EXPECT_EQ(runs[0].indent, 4);
    EXPECT_EQ(runs[0].colour, 0xFF363636u);
    EXPECT_EQ(runs[1].text, " and ");
    // Outside a colour tag the run carries no colour at all, rather than a default one.
    EXPECT_FALSE(runs[1].colour.has_value());
    EXPECT_EQ(runs[2].font, 2);
    EXPECT_EQ(runs[2].colour, 0xFFFF0000u);
    // Unknown or broken tags are text.
    EXPECT_EQ(PlainText("{q 1}a{c #00"), "{q 1}a{c #00");
}

TEST(SkinImage, DescriptionsTakeBlanksAroundEquals) {
    const ImageDesc desc = ParseImageDesc("file='MTTYL.png' source='0,0,32,32' dest = '44,20,76,52'");
    EXPECT_EQ(desc.file, "MTTYL.png");
    EXPECT_EQ(desc.source, (RECT{0, 0, 32, 32}));
    EXPECT_EQ(desc.dest, (RECT{44, 20, 76, 52}));
    // Text without any key is taken as the file name, less the blanks around it.
    EXPECT_EQ(ParseImageDesc(" newfile.png ").file, "newfile.png");
    EXPECT_FALSE(ParseImageDesc("file='a.png'").source.has_value());
}

TEST(SkinColour, HexForms) {
    EXPECT_EQ(ParseColour("#FF2D6AB4"), 0xFF2D6AB4u);
    EXPECT_EQ(ParseColour("#2D6AB4"), 0xFF2D6AB4u);
    // Eight digits state their alpha, so 00 stays; only the six-digit form is made opaque.
    EXPECT_EQ(ParseColour("0x00FF0000"), 0x00FF0000u);
}

TEST(SkinBuilder, BuildsTheTreeAndTheWindowValues) {
    CPaintManagerUI manager;
    CDialogBuilder builder;
    auto root = builder.CreateFromText(R"(<?xml version="1.0" encoding="UTF-8"?>
<Window size="300,200" caption="0,0,0,30" roundcorner="6,6">
  <Font name="A" size="13"/><Font name="B" size="16" bold="true"/>
  <VerticalLayout name="root">
    <Label name="title" text="标题" height="30" font="1"/>
    <Button name="ok" width="80"/><Option name="o" group="g" selected="true"/><SButton name="s"/>
    <Edit name="e"/><TabLayout name="t"/><TileLayout name="tiles" columns="3"/>
  </VerticalLayout>
</Window>)", nullptr, &manager);
    // Ends the test here with the builder's message, as the rest needs a tree.
    ASSERT_TRUE(root) << builder.LastError();
    EXPECT_EQ(manager.GetInitSize(), (SIZE{300, 200}));
    EXPECT_EQ(manager.GetCaptionRect(), (RECT{0, 0, 0, 30}));
    EXPECT_EQ(manager.GetRoundCorner(), (SIZE{6, 6}));
    // Fonts are numbered from 0 in the order they appear, so 1 is "B", the bold one.
    EXPECT_TRUE(manager.GetFont(1).bold);
    manager.AttachDialog(std::move(root));
    // Pairs each control's name with its class name, which is the element's name followed by UI.
    const struct {
        const char* name;
        const char* cls;
    } expected[] = {{"root", "VerticalLayoutUI"}, {"title", "LabelUI"}, {"ok", "ButtonUI"}, {"o", "OptionUI"},
                    {"s", "SButtonUI"},       {"e", "EditUI"},      {"t", "TabLayoutUI"}, {"tiles", "TileLayoutUI"}};
    for (const auto& e : expected) {
        const CControlUI* control = manager.FindControl(e.name);
        // Stops before the null pointer would be used on the next line.
        ASSERT_NE(control, nullptr) << e.name;
        EXPECT_EQ(control->GetClass(), e.cls);
    }
    EXPECT_EQ(manager.FindControl("title")->GetText(), "标题");
}

TEST(SkinBuilder, RefusesWhatIsNotASkin) {
    // In order: an unknown element, a wrong root, a child in a control that takes none, an
    // unclosed element and a window without content.
    const char* bad[] = {"<Window><Bogus/></Window>", "<Dialog/>", "<Window><Label><Label/></Label></Window>",
                         "<Window><Label/>", "<Window/>"};
    for (const char* text : bad) {
        // A new builder for each text, so that LastError cannot be left over from the one before.
        CDialogBuilder builder;
        EXPECT_FALSE(builder.CreateFromText(text)) << text;
        EXPECT_FALSE(builder.LastError().empty()) << text;
    }
    CDialogBuilder builder;
    EXPECT_FALSE(builder.Create("NoSuchSkin.xml"));
}

}  // namespace
}  // namespace skinui
