// The filled contour that a contour figure hands out (the dialog shows it
// over the figure, the document draws it into its picture) carries the
// plotted value's range, so that it shows in colour bands.

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/dxf_entities.h>

#include "yxb_slab_runs.h"

namespace yxb_contour_fill_test {

TEST(YxbContourFill, EachContourTabFillsInBandsOverItsRange) {
    yxbtest::SlabRun run(yxbtest::ExampleSlab("features"));
    ASSERT_EQ(run.Calculate(), 1);
    // Tabs 3, 4 and 5: Mx, My and the displacement.
    for (int tab = 3; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        auto canvas = CBase_SGT::NewMemDxf();
        CChang fill;
        ASSERT_EQ(run.calc.CreateJt(tab, canvas.get(), &fill), 1);
        ASSERT_FALSE(fill.m_aTri.empty());
        const auto [low, high] = std::minmax_element(
            fill.m_aNode.begin(), fill.m_aNode.end(),
            [](const CChangNode& a, const CChangNode& b) { return a.Value(kChangContour) < b.Value(kChangContour); });
        EXPECT_FLOAT_EQ(fill.m_fMin, low->Value(kChangContour));
        EXPECT_FLOAT_EQ(fill.m_fMax, high->Value(kChangContour));
        ASSERT_LT(fill.m_fMin, fill.m_fMax);
        DXF bands;
        ASSERT_EQ(fill.Draw(bands, 0, 0, 0, 1000, 1), 1);
        std::set<int> colours;
        for (int i = 0; i < bands.GetEntityCount(); ++i)
            if (const auto* solid = dynamic_cast<const ACAD_SOLID*>(bands.GetEntity(i))) colours.insert(solid->GetColor());
        EXPECT_EQ(colours.size(), static_cast<std::size_t>(CChang::kBands));
    }
}

}  // namespace yxb_contour_fill_test
