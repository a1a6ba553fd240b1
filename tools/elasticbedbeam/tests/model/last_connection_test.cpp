// The span table shows the last span's end as the restraint check sets it
// (固接) before any calculation; the other spans keep their connection.

#include <gtest/gtest.h>

#include "elasticbedbeam/djl_tables.h"

namespace last_connection_test {

TEST(DjlLastConnection, ShownRigidBeforeTheCheck) {
    CDJLData data;
    ASSERT_GE(data.NumKua(), 2);
    for (auto& span : data.m_aKua) span->m_nConnect = CDJLKua::kHinged;
    CDJLSpanTable table;
    table.m_pData = &data;
    table.UpdateTable();
    const int n = data.NumKua();
    EXPECT_EQ(table.GetHangLieString(n, 6), "固接");
    EXPECT_EQ(table.GetHangLieString(1, 6), "铰接");
    EXPECT_EQ(data.m_aKua.back()->m_nConnect, CDJLKua::kRigid);
    // The check sets what was shown.
    data.CheckYueShu();
    table.UpdateTable();
    EXPECT_EQ(table.GetHangLieString(n, 6), "固接");
}

}  // namespace last_connection_test
