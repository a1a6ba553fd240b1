// The input page in a headless run: its tabs, the kinds grid choosing the
// rows grid's kind, and the indirect reinforcement behind button 1198.

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>
#include <ui/messages.h>

#include "teegirder/txl_entry.h"
#include "teegirder/txl_pages.h"
#include "qbtest/scratch_folder.h"

namespace txl_pages_test {

// Opens the T-beam input page in a headless run and hands it to the steps of a test, which work on
// the live page and its data. RunOnInputPage queues its own handler for the calculation dialog
// first, then those in more for dialogs the steps open, and returns once the run is over. The
// handlers may therefore capture locals by reference, but page and data pointers are for use
// during the run only.
void RunOnInputPage(const std::function<void(CDlgTXLInput& page)>& steps,
                    std::vector<std::pair<int, ui::ScriptBackend::DialogHandler>> more = {}) {
    const qbtest::ScratchFolder scratch("txl-pages-run");
    const std::filesystem::path& folder = scratch.dir();
    const std::string path = folder.string() + "/";
    dialogshell::RunOptions options;
    options.folder = path;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    auto input = d.Page(prestresskit::kInputPageId);
                                    ASSERT_TRUE(input.has_value());
                                    // A page of another type throws std::bad_cast here. A failed
                                    // ASSERT inside steps leaves steps alone, so the click on OK
                                    // still follows.
                                    steps(dynamic_cast<CDlgTXLInput&>(input->GetDialog()));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    for (auto& handler : more) options.handlers.push_back(std::move(handler));
    dialogshell::RunHeadless([&] { return RunTxlEntry(path.c_str(), ""); }, std::move(options));
}

TEST(TxlPage, TabsSketchPictureAndTheRowsOfTheChosenKind) {
    RunOnInputPage([](CDlgTXLInput& page) {
        ASSERT_EQ(page.GetPageCount(), 4);
        EXPECT_EQ(page.GetPageTitle(2), "配筋信息");
        EXPECT_GT(page.GetCanvas()->GetEntityCount(), 0);
        EXPECT_GT(page.m_wmf.GetEntityCount(), 4);
        EXPECT_NE(page.m_steel.m_strEstimate.find("不考虑受压区的预应力钢筋, 只考虑普通钢筋时估算\r\n"),
                  std::string::npos);
        EXPECT_EQ(page.m_basic.m_table.m_nHangNum, 17);
        // The kinds grid's row 3 (tension bars) and a message from elsewhere.
        const auto kinds = reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&page.m_steel.m_kinds));
        // The row goes in the first parameter and the sending grid in the second. The grid is cast
        // to ui::Window* first, as the integer must carry the base-class address.
        page.m_steel.Send(ui::kMsgRowSelected, 3, kinds);
        EXPECT_EQ(page.m_steel.m_rows.m_nKind, 3);
        // Row 2 with no sender must be ignored, so the kind stays at 3.
        page.m_steel.Send(ui::kMsgRowSelected, 2, 0);
        EXPECT_EQ(page.m_steel.m_rows.m_nKind, 3);
    });
}

// Post-tensioned with the local-compression check on, button 1198 opens the
// indirect reinforcement; a radio stores the form at once.
TEST(TxlPage, IndirectReinforcementFormStoredAtOnce) {
    int formSeen = -1;
    CWanQuData* member = nullptr;
    RunOnInputPage(
        [&](CDlgTXLInput& page) {
            member = page.BeamData();
            member->bLocalCompression = 1;
            member->nIndirectForm = 1;
            // The two fields were set directly in the data, not through the page, so the page is
            // refreshed before the button's visibility is checked.
            page.m_other.Refresh();
            ASSERT_TRUE(page.m_other.GetDlgItem(prestresskit::kIndirectButtonId)->IsVisible());
            page.m_other.OnIndirectButton();
            // The dialog's handler has already run inside the call above, changing the form from 1
            // to 2.
            EXPECT_EQ(member->nIndirectForm, 2);
        },
        {{prestresskit::kIndirectDialogId, [&](ui::ScriptDialog& d) {
              EXPECT_TRUE(d.Click(prestresskit::kFormSpiralId));
              // Read between the radio click and OK, so a form stored only on OK would still show
              // 1 here.
              formSeen = member ? member->nIndirectForm : -1;
              EXPECT_TRUE(d.Click(ui::IDOK));
          }}});
    EXPECT_EQ(formSeen, 2);
}

}  // namespace txl_pages_test
