// The stand-alone load tables name the units of their loads.

#include <gtest/gtest.h>

#include "core/et_test_support.h"
#include "earththrust/tyl_pages.h"

namespace load_units_test {

TEST(EtLoadUnits, DistributedLoadsInKpaLineLoadsInKnPerMetre) {
    CTuYaLiData d = ettest::DefaultExample();
    CTYLHeZaiTable loads;
    loads.m_pData = &d;
    ASSERT_EQ(loads.ReSetCellData(), 1);
    EXPECT_EQ(loads.ColumnTitle(4), "荷载q1\n(kPa)");
    EXPECT_EQ(loads.ColumnTitle(5), "荷载q2\n(kPa)");
    loads.m_nKind = 1;
    ASSERT_EQ(loads.ReSetCellData(), 1);
    EXPECT_EQ(loads.ColumnTitle(3), "荷载大小\n(kN/m)");
}

}  // namespace load_units_test
