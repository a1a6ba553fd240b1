// The table page: the settings of the shown figure tab, a change passed to
// the shell as 0x1610, 0x1601 re-reading the shown tab.

#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "irregularslab/yxb_table_page.h"
#include "yxb_test_support.h"

namespace yxb_table_page_test {

TEST(YxbPageTable, SettingsOfTheShownFigureReachTheShell) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CYxbData data = yxbtest::FullSlab();
    data.Prepare();
    ui::Window shell;
    ASSERT_TRUE(shell.Create(nullptr, {0, 0, 600, 400}));
    int changes = 0;
    shell.OnMessage(ui::kMsgDataChanged, [&](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        ++changes;
        return 0;
    });
    CDlgYxbBiaoGe table;
    table.SetObjects(&data, nullptr);
    ASSERT_EQ(table.CreatePage(&shell), 1);
    ASSERT_EQ(table.PostCreate(), 1);
    EXPECT_EQ(table.m_grid.m_nKind, 0);
    EXPECT_EQ(table.m_grid.m_nHangNum, 3);
    // The shell shows the X moment contour (tab 3, kind 5).
    data.m_nCurJt = 3;
    table.Send(ui::kMsgRefresh, 0, 0);
    EXPECT_EQ(table.m_grid.m_nKind, 5);
    EXPECT_EQ(table.m_grid.m_nHangNum, 8);
    const int mesh = data.m_FigureSet.m_aMesh[5];
    ASSERT_TRUE(table.m_grid.Toggle(4, 2));
    EXPECT_EQ(data.m_FigureSet.m_aMesh[5], 1 - mesh);
    EXPECT_EQ(changes, 1);
}

}  // namespace yxb_table_page_test
