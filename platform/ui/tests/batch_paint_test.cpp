// A script backend with painting off (the one a batch run installs) counts
// the repaints it is asked for and paints nothing; on again, it paints.

#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace {

using ui_test::UiTest;

TEST_F(UiTest, APaintlessBackendCountsRepaintsAndPaintsNothing) {
    ui_test::CountingView view;
    view.Create(nullptr, {0, 0, 50, 50});
    script.SetPainting(false);
    view.RedrawNow();
    EXPECT_EQ(view.paints, 0);
    EXPECT_EQ(script.RepaintCount(view), 1);
    script.SetPainting(true);
    view.RedrawNow();
    EXPECT_EQ(view.paints, 1);
    EXPECT_EQ(script.RepaintCount(view), 2);
}

}  // namespace
