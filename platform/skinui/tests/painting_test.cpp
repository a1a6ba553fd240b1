// Painting a skin tree through the window layer's painter.

#include <gtest/gtest.h>

#include <skinui/builder.h>
#include <skinui/paint_manager.h>
#include <skinui/skin_painting.h>
#include <ui/painter.h>

namespace skinui {
namespace {

std::string Painted(const char* xml) {
    CPaintManagerUI manager;
    CDialogBuilder builder;
    manager.AttachDialog(builder.CreateFromText(xml, nullptr, &manager));
    ui::RecordingPainter painter;
    PaintSkin(painter, manager);
    return painter.ToText();
}

// Colours go from the skin's 0xAARRGGBB to the painter's red-low order with
// their alpha; the gradient and the border keep theirs, text drops it. The
// label's text is centred both ways (1 | 4) and wraps (16).
TEST(SkinPainting, BackgroundBorderTextAndClipGoThroughThePainter) {
    const std::string text = Painted(R"(<Window size="200,100">
        <Font name="Sans" size="14" bold="true" italic="true"/>
        <VerticalLayout bkcolor="#80102030" bkcolor2="#FF405060" bordersize="2" bordercolor="#FF0000FF"
                        borderround="8,6">
          <Label text="Hi" font="0" textcolor="#7F112233" align="center" textpadding="4,2,4,2"/>
        </VerticalLayout></Window>)");
    EXPECT_EQ(text,
              "pen #000000 1 none\n"
              "brush gradient #302010 alpha 128 to #605040\n"
              "roundrect 0 0 200 100 4 3\n"
              "clip push 0 0 200 100\n"
              "font \"Sans\" 14 700 #332211 italic\n"
              "text 4 2 196 98 21 \"Hi\"\n"
              "clip pop\n"
              "pen #ff0000 2 solid miter\n"
              "brush none #000000\n"
              "roundrect 1 1 199 99 4 3\n");
}

// Markup runs are measured in their fonts and set one after another on a
// common baseline (a label centres vertically: (100 - 10) / 2 plus the
// ascent 8); a fully transparent background paints nothing.
TEST(SkinPainting, MarkupRunsFollowEachOtherOnTheBaseline) {
    const std::string text = Painted(R"(<Window size="200,100">
        <Font name="Sans" size="10"/>
        <Label text="ab{c #FFFF0000}cd{/c}" showhtml="true" font="0" bkcolor="#00FFFFFF"/>
      </Window>)");
    EXPECT_EQ(text,
              "font \"Sans\" 10 400 #000000\n"
              "font \"Sans\" 10 400 #0000ff\n"
              "font \"Sans\" 10 400 #000000\n"
              "text at 0 53 \"ab\"\n"
              "font \"Sans\" 10 400 #0000ff\n"
              "text at 12 53 \"cd\"\n");
}

}  // namespace
}  // namespace skinui
