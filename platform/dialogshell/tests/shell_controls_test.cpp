// The pages' helpers: tab width, placeholders, prompt loading.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <calcframe/easy_table.h>
#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <dialogshell/dlg_base.h>
#include <dialogshell/shell_controls.h>

namespace {

TEST(ShellControls, TabsAndPlaceholders) {
    ui::Window page;
    page.Create(nullptr, {0, 0, 400, 300});
    CEnTabCtrl tabs;
    tabs.Create(&page, {0, 0, 100, 30}, 1006);
    // No width has been set here, so 20 is what a new tab control answers.
    EXPECT_EQ(tabs.GetMinTabWidth(), 20);

    ui::Window placeholder;
    placeholder.Create(&page, {10, 10, 110, 60}, 1103);
    CEasyTableWnd grid;
    ASSERT_EQ(CreateEasyTable(&page, &grid, 1103), 1);
    // The placeholder moves after the grid was made, so the grid can match it only if MoveTabToBtn
    // reads the placeholder's rectangle at the time of the call.
    placeholder.Move({20, 20, 220, 120});
    EXPECT_EQ(MoveTabToBtn(1103, &page, &grid), 1);
    EXPECT_EQ(grid.GetRect(), (ui::Rect{20, 20, 220, 120}));

    ui::Window dxfPlace, view;
    dxfPlace.Create(&page, {0, 200, 50, 250}, 1000);
    view.Create(&page, {0, 0, 1, 1});
    // No page is passed: the placeholder is looked up by id from the view itself, and both are
    // children of the same page. An id that no control has, such as 4242 below, gives 0.
    EXPECT_EQ(MoveWndToBtn(&view, 1000), 1);
    EXPECT_EQ(view.GetRect(), dxfPlace.GetRect());
    EXPECT_EQ(MoveWndToBtn(&view, 4242), 0);
}

TEST(ShellControls, LoadPromptClearsOrLoadsReadOnly) {
    const ui::DialogTemplate tmpl{1, "", {10, 10}, {}, 0, {}};
    CDlgBase page(tmpl);
    EXPECT_EQ(page.LoadPrompt(1), 0);  // no prompt view
    ui::RichText prompt;
    prompt.Create(nullptr, {0, 0, 100, 100});
    page.SetPromptView(&prompt);
    // The old text makes the clearing visible; an empty view would pass even if LoadPrompt did
    // nothing.
    prompt.SetPlainText("old");
    EXPECT_EQ(page.LoadPrompt(1), 1);
    EXPECT_EQ(prompt.GetPlainText(), "");
    EXPECT_FALSE(prompt.IsReadOnly());

    calcframe::Scoped<std::string> work(G_strWorkPath, "/nonexistent-folder/");
    prompt.SetPlainText("old");
    // The answer is 1 for a missing file as well as for a loaded one, so a caller can't tell the
    // two apart by it.
    EXPECT_EQ(page.LoadPrompt(0), 1);  // a missing file leaves the view empty
    EXPECT_EQ(prompt.GetPlainText(), "");
    EXPECT_TRUE(prompt.IsReadOnly());

    // A prompt written as a document is shown as one.
    std::string folder = (std::filesystem::temp_directory_path() / "prompt-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place and needs them at the very end, so
    // the slash is added only afterwards. The file name is then simply appended to the folder.
    ASSERT_TRUE(::mkdtemp(folder.data()));
    folder += "/";
    CRTF writer;
    ASSERT_EQ(writer.Open(folder + "Prompt.txt"), 1);
    writer.InsertText("注意：a = %.1f\n", 45.0);
    ASSERT_EQ(writer.Close(), 1);
    G_strWorkPath = folder;
    EXPECT_EQ(page.LoadPrompt(0), 1);
    // The view must hold a formatted document, and its plain text must contain the formatted
    // number, 45.0 from "%.1f", rather than the file's markup.
    EXPECT_TRUE(prompt.IsHtml());
    EXPECT_NE(prompt.GetPlainText().find("注意：a = 45.0"), std::string::npos) << prompt.GetPlainText();
    EXPECT_TRUE(prompt.IsReadOnly());
    std::filesystem::remove_all(folder);
}

}  // namespace
