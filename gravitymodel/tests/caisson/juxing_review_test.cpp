// Review output of the default caisson: its record, its solid and its three
// views with dimensions and section marks, written to the review folder
// (rendered and audited by the CTest steps beside the part).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <calcframe/base_sgt.h>
#include <drawpens/pen_sgt.h>
#include <spacekernel/solid_bool_model.h>

#include "juxing_test_support.h"

namespace {

using namespace gravitymodel;

TEST(GmRectCaissonReview, WritesRecordSolidAndViews) {
    const std::string dir = GRAVITYMODEL_REVIEW_DIR;
    std::filesystem::create_directories(dir);
    CGRQWChenXiang_JuXing c;
    c.m_bNT_HGQ = 1;  // corbels to show in the front elevation
    {
        std::ofstream record(dir + "/caisson_default.txt", std::ios::binary);
        record << juxing_test::Saved(c);
        ASSERT_TRUE(record.good());
    }
    ASSERT_EQ(c.Form3DData(0, 0, 0, 1), 1);
    std::FILE* raw = std::fopen((dir + "/caisson_default_solid.raw").c_str(), "w");
    ASSERT_NE(raw, nullptr);
    c.Solid->OutPutRaw(raw);
    std::fclose(raw);

    // The views at 1:100 in millimetres, placed as the cross-section drawing
    // places them, then the dimensions and marks drawn on a pen.
    const double s = 1000;
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->m_fTextH = 350;
    c.Draw_LMT(canvas.get(), 0, 0, s, -1);
    c.Draw_PMT(canvas.get(), 0, -s * (c.m_B + 5), s, 1);
    c.Draw_CMT(canvas.get(), s * (c.m_L + 8), 0, s, -1);
    CPenSGT pen;
    pen.SetCurBiLi(100);
    c.Draw_Dim(&pen, nullptr, nullptr, 0, 0, s);
    ASSERT_EQ(canvas->InsertDxf(&pen, 0, 0), 1);
    EXPECT_EQ(canvas->Write_MemDxf_To_File(dir + "/caisson_default.dxf"), 1);
}

}  // namespace
