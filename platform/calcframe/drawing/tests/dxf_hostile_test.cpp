// Files that once hung or misbehaved in the reader and the renderer.
#include <gtest/gtest.h>

#include <winport/text_file.h>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf.h"
#include "calcframe/dxf_render.h"

namespace {

struct CountingSink : calcframe::RenderSink {
    long lines = 0;
    void Line(const std::vector<calcframe::DevicePoint>&, int, double) override { ++lines; }
    void Fill(const std::vector<std::vector<calcframe::DevicePoint>>&, int) override {}
};

std::string Corpus(const char* name) {
    std::string bytes;
    EXPECT_TRUE(winport::ReadFileBytes(std::string(QB_DXF_CORPUS) + name, bytes)) << name;
    return bytes;
}

TEST(DxfHostile, AZeroLengthDashUnderAClaimedCycleDrawsSolid) {
    // The line type claims a cycle of 9 but its one dash is 0 long.
    DXF dxf;
    ASSERT_EQ(dxf.ReadDxfBytes(Corpus("dxf-hang-min.dxf")), 1);
    const DXF_LTYPE* lt = dxf.GetLTypeDef("ZERO");
    ASSERT_NE(lt, nullptr);
    EXPECT_EQ(lt->cycle, 0.0f);  // the dashes' sum, not the file's 40
    CountingSink sink;
    calcframe::RenderDxf(dxf, {}, sink);
    EXPECT_EQ(sink.lines, 1);  // the LINE, solid
}

TEST(DxfHostile, DashCountsStayBoundedForTinyPatterns) {
    // A pattern one hundred-millionth of the line: drawn solid, not as
    // billions of dashes.
    CBase_SGT dxf;
    ASSERT_EQ(dxf.Add_LType("TINY", "", 2, 0, std::vector<float>{1e-6f, -1e-6f}.data(), 1.0f), 1);
    dxf.SetCurLType("TINY");
    dxf.Draw_Line(0, 0, 100, 0);
    CountingSink sink;
    calcframe::RenderDxf(dxf, {}, sink);
    EXPECT_LE(sink.lines, 200000);
}

TEST(DxfHostile, HugeAndNonNumbersInIntegerGroupsAreClamped) {
    DXF dxf;
    ASSERT_EQ(dxf.ReadDxfBytes(Corpus("dxf-ubsan-floatcast-min.dxf")), 1);  // colour 1e52
    ASSERT_EQ(dxf.GetEntityCount(), 1);
    EXPECT_EQ(dxf.GetEntity(0)->GetColor(), 255);
    for (const char* value : {"-1e300", "nan", "inf", "-inf", "9.3e18"}) {
        DXF other;
        const std::string file = std::string("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n62\n") + value +
                                 "\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n";
        ASSERT_EQ(other.ReadDxfBytes(file), 1) << value;
        const int colour = other.GetEntity(0)->GetColor();
        EXPECT_TRUE(colour >= 0 && colour <= 256) << value << ": " << colour;
    }
}

}  // namespace
