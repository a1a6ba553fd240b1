// The slab's input sketch and the selection marks, and the full slab's
// sketch as a DXF file that ezdxf audits clean.

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>

#include "yxb_test_support.h"

namespace yxb_data_sketch_test {

namespace fs = std::filesystem;

// Draws CYxbData sketches into in-memory canvases and checks them by counting entities of a type
// and by searching for the selection mark at a corner. Each drawing gets a canvas of its own,
// because the counts and searches cover everything a canvas holds. The last test also writes its
// canvas to a temporary DXF file and passes it to a Python check, whose exit status decides
// between pass, skip and failure.
template <class T>
std::size_t CountOf(const CBase_SGT& canvas) {
    std::size_t n = 0;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (dynamic_cast<const T*>(canvas.GetEntity(i))) ++n;
    return n;
}

// The width-s polylines of a corner mark start at this point.
bool MarkedAt(const CBase_SGT& canvas, float x, float y) {
    for (int i = 0; i < canvas.GetEntityCount(); ++i) {
        const auto* p = dynamic_cast<const ACAD_POLYLINE*>(canvas.GetEntity(i));
        // The positive start width tells a mark from a thin two-point polyline that starts at the
        // same corner. The tolerance of 0.01 absorbs float rounding, which is about 0.0005 at
        // coordinates near 6000.
        if (p && p->vertices.size() == 2 && std::fabs(p->vertices[0].x - x) < 1e-2f &&
            std::fabs(p->vertices[0].y - y) < 1e-2f && p->vertices[0].startWidth > 0)
            return true;
    }
    return false;
}

TEST(YxbDataSketch, InputSketchOfTheDefaultSlab) {
    CYxbData d;
    EXPECT_EQ(d.DrawJianTu(nullptr), 0);
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(d.DrawJianTu(canvas.get()), 1);
    // Four edges, each simply supported: dashes, and the dimension chains.
    EXPECT_GE(CountOf<ACAD_LINE>(*canvas), 4u);
    EXPECT_GE(CountOf<ACAD_DIMENSION>(*canvas), 2u);
    EXPECT_EQ(d.m_InputSet.m_nDim, 1);  // restored
}

TEST(YxbDataSketch, SelectionBeyondTheListMarksTheFirst) {
    CYxbData d = yxbtest::FullSlab();
    CYxbDrawSet set;
    d.m_nSelKind = kYxbSelBoundaryEdge;
    d.m_nSel1 = 0;
    // Index 9 lies past the boundary's last edge, so the draw writes 0 back into m_nSel2 and the
    // mark lands on the corner at the origin.
    d.m_nSel2 = 9;
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(d.DrawWithSelection(canvas.get(), &set), 1);
    EXPECT_EQ(d.m_nSel2, 0);
    EXPECT_TRUE(MarkedAt(*canvas, 0, 0));

    d.m_nSelKind = kYxbSelOpeningEdge;
    d.m_nSel1 = 1;  // the second opening
    d.m_nSel2 = 2;
    canvas = CBase_SGT::NewMemDxf();
    d.DrawWithSelection(canvas.get(), &set);
    EXPECT_TRUE(MarkedAt(*canvas, 6000, 6000));

    // A region outside its list marks nothing and keeps the index.
    d.m_nSel1 = 7;
    d.m_nSel2 = 12;
    auto none = CBase_SGT::NewMemDxf();
    d.DrawWithSelection(none.get(), &set);
    EXPECT_EQ(d.m_nSel2, 12);

    d.m_nSelKind = kYxbSelLine;
    d.m_nSel1 = 5;
    auto line = CBase_SGT::NewMemDxf();
    d.DrawWithSelection(line.get(), &set);
    EXPECT_EQ(d.m_nSel1, 0);
    // The canvas without a mark serves as the baseline: it shows the same slab, so a higher
    // polyline count comes from the marked line.
    EXPECT_GT(CountOf<ACAD_POLYLINE>(*line), CountOf<ACAD_POLYLINE>(*none));
}

TEST(YxbDataSketch, FullSlabSketchAuditsClean) {
    CYxbData d = yxbtest::FullSlab();
    d.m_InputSet.m_nCornerNo = 1;
    CYxbDrawSet set;
    d.ResetDrawSizes(&set);
    // The switches are set after ResetDrawSizes so that nothing it writes to the set can override
    // them.
    set.m_nDim = 1;
    set.m_nCornerNo = 1;
    auto canvas = CBase_SGT::NewMemDxf();
    d.DrawSlab(canvas.get(), &set);
    EXPECT_GT(CountOf<ACAD_ARC>(*canvas), 4u);
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    const fs::path out = fs::temp_directory_path() / ("yxb_sketch_" + std::to_string(::getpid()) + ".dxf");
    ASSERT_EQ(canvas->Write_MemDxf_To_File(out.string()), 1);
    const std::string python = YXB_PYTHON;
    // The null test comes first because building a std::string from a null pointer is undefined.
    const bool ci = std::getenv("QUAY_CI") && std::string(std::getenv("QUAY_CI")) == "1";
    if (python.empty()) {
        // Both the assertion and the skip below return from the test at once, so the file has to
        // go before them.
        fs::remove(out);
        ASSERT_FALSE(ci) << "python3 is needed for the DXF audit";
        GTEST_SKIP() << "python3 is not installed";
    }
    const std::string command = python + " " + EZDXF_CHECK + " " + out.string() +
                                " --types LINE,TEXT,ARC,POLYLINE,DIMENSION,CIRCLE --texts 20.000 > /dev/null";
    const int status = std::system(command.c_str());
    fs::remove(out);
    // WEXITSTATUS means something only after a normal exit, not when a signal ended the command.
    ASSERT_TRUE(WIFEXITED(status));
    // The check answers 77 without ezdxf (1 under CI, where it must run).
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace yxb_data_sketch_test
