// The page glue: tab placement, the tab registry, the message forwarders,
// the pick handler, the page canvas, the prompt view, the path wrappers and
// the work-path guard.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_wnd.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <toolframe/page_glue.h>
#include <toolframe/tool_data.h>
#include <toolframe/tool_entry_run.h>
#include <toolframe/tool_input_page.h>
#include <ui/backend.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/script_backend.h>
#include <winport/encoding.h>

namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder and a scripted UI backend in place of a real one, so
// windows can be created and asked for their state.
class PageGlue : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string. The slash added afterwards lets tests append a bare file name to the folder.
        std::string pattern = (fs::temp_directory_path() / "toolframe-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern + "/";
    }
    void TearDown() override { fs::remove_all(folder); }

    // The backend must be declared before the object that installs it: members are destroyed in
    // reverse order, so the installation ends while the backend still exists.
    ui::ScriptBackend script;
    ui::ScopedBackend installed{script};
    std::string folder;
};

TEST_F(PageGlue, TabPagesArePlacedBelowTheStripAndAppended) {
    ui::Window host;
    ASSERT_TRUE(host.Create(nullptr, {0, 0, 600, 500}));
    ui::TabControl tab;
    ASSERT_TRUE(tab.Create(&host, {10, 10, 410, 310}, 77));
    // The client rectangle starts at its own origin: 410 − 10 = 400 wide and 310 − 10 = 300 high.
    // The page positions expected below are derived from these two numbers.
    ASSERT_EQ(tab.ClientRect(), (ui::Rect{0, 0, 400, 300}));
    ui::Window first, second, third;
    // The pages start under the host and at 50 × 50, so both the new parent and the new size must
    // come from the tab calls.
    for (ui::Window* page : {&first, &second, &third}) ASSERT_TRUE(page->Create(&host, {0, 0, 50, 50}));

    EXPECT_EQ(AddTabPage(&tab, "几何", &first), 0);
    EXPECT_EQ(AddTabPageCompact(&tab, "荷载", &second), 1);
    EXPECT_EQ(InsertTabPage(&tab, "其他", &third), 2);

    // x 2, y 30 (23 compact), 400 − 4 wide, 300 − 34 high.
    EXPECT_EQ(first.GetRect(), (ui::Rect{2, 30, 398, 296}));
    // Only the top differs from the first page: the size stays 396 × 266, so the bottom is 23 +
    // 266 = 289 instead of 30 + 266 = 296.
    EXPECT_EQ(second.GetRect(), (ui::Rect{2, 23, 398, 289}));
    EXPECT_EQ(third.GetRect(), (ui::Rect{2, 23, 398, 289}));
    ASSERT_EQ(tab.GetItemCount(), 3);
    EXPECT_EQ(tab.GetItemText(0), "几何");
    EXPECT_EQ(tab.GetItemText(1), "荷载");
    EXPECT_EQ(tab.GetItemText(2), "其他");
    for (ui::Window* page : {&first, &second, &third}) EXPECT_EQ(page->GetParent(), &tab);
    // A null tab or a null page answers −1, and the count checked afterwards shows that no tab
    // without a page was left behind.
    EXPECT_EQ(AddTabPage(nullptr, "x", &first), -1);
    EXPECT_EQ(AddTabPage(&tab, "x", nullptr), -1);
    EXPECT_EQ(tab.GetItemCount(), 3);

    // The switch shows the selected page only.
    ui::Window* pages[] = {&first, &second, &third};
    // The array must follow the tab order, because the selected index picks the page: index 1 is
    // the second one.
    tab.SetCurSel(1);
    ShowSelectedTabPage(tab, pages);
    EXPECT_FALSE(first.IsVisible());
    EXPECT_TRUE(second.IsVisible());
    EXPECT_FALSE(third.IsVisible());
    EXPECT_TRUE(second.HasFocus());
}

// A page with nothing of its own, for the registry.
class BarePage : public CToolInputPage {
public:
    // The two ids must match controls in the template below.
    BarePage() : CToolInputPage(kTemplate, 1001, 1002) {}
    int CreateSubPages() override { return 1; }
    void DrawInputSketch(CBase_SGT& canvas, int, float x0, float y0, float scale) override {
        canvas.Draw_Line(x0, y0, x0 + scale, y0);
    }
    inline static const ui::DialogTemplate kTemplate{
        30999, "", {200, 150}, {"宋体", 9}, ui::style::Child,
        {{1001, ui::Kind::Static, "", {2, 2, 100, 140}}, {1002, ui::Kind::Static, "", {110, 2, 80, 80}}}};
};

TEST_F(PageGlue, RegistryHoldsThirtyPagesAndCutsTitlesOnCharacters) {
    BarePage page;
    // One window more than the registry takes. The windows are never created, since registering
    // needs only their addresses.
    ui::Window pages[31];
    for (int i = 0; i < 30; ++i) EXPECT_EQ(page.RegisterPage("页" + std::to_string(i), &pages[i]), 1) << i;
    // Clearing the messages here ensures that the last one found below comes from the refused call
    // and not from the thirty accepted ones.
    calcframe::ResetMessageState();
    EXPECT_EQ(page.RegisterPage("第三十一页", &pages[30]), 0);
    EXPECT_EQ(page.GetPageCount(), 30);
    EXPECT_EQ(page.GetPage(29), &pages[29]);
    EXPECT_EQ(page.GetPage(30), nullptr);
    EXPECT_EQ(page.GetPageTitle(29), "页29");
    ASSERT_FALSE(calcframe::Messages().empty());  // the refusal is traced
    EXPECT_NE(calcframe::Messages().back().text.find("第三十一页"), std::string::npos);

    BarePage titled;
    std::string wide;  // 30 characters of two GBK bytes: 60 bytes
    for (int i = 0; i < 30; ++i) wide += "荷";
    ASSERT_EQ(winport::GbkLength(wide), 60u);
    ASSERT_EQ(titled.RegisterPage(wide, &pages[0]), 1);
    ASSERT_EQ(titled.RegisterPage("a" + wide, &pages[1]), 1);
    // 24 whole characters (48 bytes): a 25th would need bytes 49 and 50.
    EXPECT_EQ(titled.GetPageTitle(0), wide.substr(0, 24 * 3));
    EXPECT_EQ(winport::GbkLength(titled.GetPageTitle(0)), 48u);
    // One ASCII byte first: 1 + 24 × 2 = 49 bytes.
    EXPECT_EQ(titled.GetPageTitle(1), "a" + wide.substr(0, 24 * 3));
    EXPECT_EQ(winport::GbkLength(titled.GetPageTitle(1)), 49u);
    // A null page is refused without using up a place: the count stays at the two titles
    // registered above.
    EXPECT_EQ(titled.RegisterPage("空", nullptr), 0);
    EXPECT_EQ(titled.GetPageCount(), 2);
}

TEST_F(PageGlue, SubPagesPassMessagesUpToTheInputPage) {
    struct Received {
        unsigned msg;
        ui::WPARAM w;
        ui::LPARAM l;
        bool operator==(const Received&) const = default;
    };
    std::vector<Received> got;
    ui::Window page;
    ASSERT_TRUE(page.Create(nullptr, {0, 0, 400, 300}));
    // The page answers 7 to each message, while the forwarders are expected to return 0, so the
    // answer from above is not handed back to the sender. The message number is captured by value
    // because the loop variable changes.
    for (unsigned msg : {ui::kMsgDataChanged, ui::kMsgRefresh, ui::kMsgCellButton})
        page.OnMessage(msg, [&got, msg](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
            got.push_back({msg, w, l});
            return 7;
        });
    ui::TabControl tab;
    // The tab control sits between page and sub-page, so a forwarded message has to climb two
    // levels, to the grandparent.
    ASSERT_TRUE(tab.Create(&page, {0, 0, 300, 200}, 5));
    ui::Window sub;
    ASSERT_TRUE(sub.Create(&tab, {2, 30, 296, 166}));
    InstallSubPageForwarders(sub);

    // The values 5 and 6 are sent to show that a data change arrives with both parameters zeroed,
    // whereas the other two messages keep theirs.
    EXPECT_EQ(sub.Send(ui::kMsgDataChanged, 5, 6), 0);
    EXPECT_EQ(sub.Send(ui::kMsgRefresh, 1, 2), 0);
    EXPECT_EQ(sub.Send(ui::kMsgCellButton, ui::MAKEWPARAM(3, 1), 20140114), 0);
    EXPECT_EQ(got, (std::vector<Received>{{ui::kMsgDataChanged, 0, 0},
                                          {ui::kMsgRefresh, 1, 2},
                                          {ui::kMsgCellButton, ui::MAKEWPARAM(3, 1), 20140114}}));

    // A table page reports to its parent.
    got.clear();
    // This window hangs directly under the page with no tab control between, so one level up
    // already reaches the handlers.
    ui::Window tablePage;
    ASSERT_TRUE(tablePage.Create(&page, {0, 0, 100, 100}));
    InstallTablePageForwarder(tablePage);
    EXPECT_EQ(tablePage.Send(ui::kMsgDataChanged, 9, 9), 0);
    EXPECT_EQ(got, (std::vector<Received>{{ui::kMsgDataChanged, 0, 0}}));

    // A sub-page without a grandparent has nobody to tell.
    ui::Window orphan;
    ASSERT_TRUE(orphan.Create(nullptr, {0, 0, 10, 10}));
    EXPECT_EQ(OnValueChanged(&orphan), 0);
    EXPECT_EQ(OnDataChangedUp(nullptr), 0);
}

TEST_F(PageGlue, PickAnswersZeroAndCanvasIsReplaced) {
    ui::Window page;
    ASSERT_TRUE(page.Create(nullptr, {0, 0, 400, 300}));
    CDxfWnd preview;
    ASSERT_EQ(preview.Create({0, 0, 200, 200}, &page, 9), 1);
    std::unique_ptr<CBase_SGT> canvas;
    CBase_SGT* first = CreatePageCanvas(canvas, &preview);
    ASSERT_TRUE(first);
    EXPECT_EQ(preview.m_pDxf, first);
    ASSERT_TRUE(first->GetStyle("HZ"));
    EXPECT_FLOAT_EQ(first->GetStyle("HZ")->widthFactor, 0.75f);
    first->Draw_Line(0, 0, 100, 100);
    preview.All();
    preview.m_ptMouse = {100, 100};
    // Each code is answered with 0 even though a line is drawn and a mouse position is set.
    for (ui::WPARAM w : {1u, 2u, 3u, 5u}) EXPECT_EQ(OnDxfPick(&preview, w), 0);
    EXPECT_EQ(OnPickPoint(nullptr, 1), 0);

    // A fresh drawing in the preview: the line drawn on the first is gone.
    CBase_SGT* second = CreatePageCanvas(canvas, &preview);
    // The preview must be moved to the new drawing along with the owner. The old pointer is not
    // used after this call, and the entity count, not a comparison of addresses, shows the drawing
    // is new, as an address can be reused.
    EXPECT_EQ(preview.m_pDxf, second);
    EXPECT_EQ(second->GetEntityCount(), 0);
}

TEST_F(PageGlue, PromptViewLoadsOnlyFromTheWorkFolder) {
    ui::Window page;
    ASSERT_TRUE(page.Create(nullptr, {0, 0, 400, 300}));
    ui::RichText view;
    ASSERT_TRUE(view.Create(&page, {0, 0, 100, 100}, 3, ui::style::ReadOnly));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // view loads it.
    std::ofstream(folder + "Prompt.txt") << "F = 40.000 kN\n";  // read as GBK: ASCII here
    {
        calcframe::Scoped<std::string> work(G_strWorkPath, folder);
        EXPECT_EQ(LoadPrompt(&view, 0), 1);
        EXPECT_EQ(view.GetPlainText(), "F = 40.000 kN\n");
        EXPECT_TRUE(view.IsReadOnly());
        // With 1 as the second argument the view is emptied although the file is still there, and
        // the call still answers 1.
        EXPECT_EQ(LoadPrompt(&view, 1), 1);
        EXPECT_EQ(view.GetPlainText(), "");
        EXPECT_TRUE(view.IsReadOnly());
    }
    // Without a work folder nothing is read, not even the current folder's.
    const fs::path current = fs::current_path();
    // The current folder now holds a Prompt.txt, so an empty work path simply joined to the file
    // name would find it. The setting is process-wide and must be put back before TearDown removes
    // the folder.
    fs::current_path(folder);
    {
        calcframe::Scoped<std::string> work(G_strWorkPath, std::string());
        EXPECT_EQ(LoadPrompt(&view, 0), 1);
        EXPECT_EQ(view.GetPlainText(), "");
    }
    fs::current_path(current);
    EXPECT_EQ(LoadPrompt(nullptr, 0), 1);
}

class PairData : public CToolData {
public:
    double a = 1.5;
    int k = 3;

protected:
    int WriteData(calcframe::TextFile& file) override {
        file.Printf("%.3f,%d\n", a, k);
        return 1;
    }
    // Values are scanned straight into the fields, so a failed read can leave the object half
    // changed. Undoing that is left to the load that calls this.
    int ReadData(calcframe::TextFile& file) override {
        std::string line;
        if (!file.ReadPhysicalLine(line)) return 0;
        // A short line fills what it gives and reports the rest.
        return std::sscanf(line.c_str(), "%lf,%d", &a, &k) == 2 ? 1 : 0;
    }
};

TEST_F(PageGlue, PathWrappersOpenReadAndWrite) {
    PairData data;
    // A file that cannot be opened gives 0 and leaves the defaults alone, unlike a file that opens
    // but is refused, which gives −1.
    EXPECT_EQ(data.LoadData(folder + "missing.dat"), 0);
    EXPECT_EQ(data.a, 1.5);
    EXPECT_EQ(data.k, 3);

    data.a = 2.25;
    data.k = 7;
    ASSERT_EQ(data.SaveData(folder + "pair.dat"), 1);
    PairData back;
    EXPECT_EQ(back.LoadData(folder + "pair.dat"), 1);
    // An exact comparison works because 2.25 is written as 2.250 and has an exact binary form.
    EXPECT_EQ(back.a, 2.25);
    EXPECT_EQ(back.k, 7);

    // A folder that cannot hold files (a regular file in the path).
    std::ofstream(folder + "plain") << "x";
    EXPECT_EQ(data.SaveDataToPath(folder + "plain/pair.dat"), 0);
    EXPECT_FALSE(fs::exists(folder + "plain/pair.dat"));

    // A refused file: -1, the object put back as it was, the fault named.
    PairData shortRead;
    std::ofstream(folder + "short.dat") << "4.5\n";
    // The scan stores 4.5 in the first field before it misses the second, so finding 1.5
    // afterwards proves that the old value was put back.
    EXPECT_EQ(shortRead.LoadDataFromPath(folder + "short.dat"), -1);
    EXPECT_EQ(shortRead.a, 1.5);
    EXPECT_EQ(shortRead.m_strLoadFault, "第1行（文件末尾）处读取失败，文件可能不完整");
    std::ofstream(folder + "empty.dat") << "";
    EXPECT_EQ(shortRead.LoadDataFromPath(folder + "empty.dat"), -1);
    EXPECT_EQ(shortRead.m_strLoadFault, "文件是空的");
    EXPECT_FALSE(shortRead.m_bLoadNewer);
}

TEST_F(PageGlue, WorkPathGuardRestoresOnEveryWayOut) {
    // The outer scope gives the guard a known value to return to, and puts the global path back
    // for later tests.
    calcframe::Scoped<std::string> outer(G_strWorkPath, std::string("/before/"));
    {
        toolframe::WorkPathGuard guard("/run/example");
        EXPECT_EQ(G_strWorkPath, "/run/example/");
        // After an early Restore the guard is still destroyed at the end of the block, and the
        // path must be unchanged by that.
        guard.Restore();
        EXPECT_EQ(G_strWorkPath, "/before/");
    }
    EXPECT_EQ(G_strWorkPath, "/before/");
    try {
        // A path that already ends in a slash gets no second one.
        toolframe::WorkPathGuard guard("/run/other/");
        EXPECT_EQ(G_strWorkPath, "/run/other/");
        throw std::runtime_error("tool left early");
    } catch (const std::runtime_error&) {
    }
    // The exception skips any explicit Restore, so the value can only have come back through the
    // guard's destructor during unwinding.
    EXPECT_EQ(G_strWorkPath, "/before/");
}

}  // namespace
