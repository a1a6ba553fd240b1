// The document of one lifting position on the writer's document model:
// its lines and their subscripts against a golden file, and the sketch
// drawn afresh from the data, never taken from a figure file in the work
// folder.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <pilehoistkit/hoist_kit.h>
#include <winport/message_box.h>

#include "pilehoist/ldd_tool.h"

namespace pilehoist {
namespace {

// Each paragraph on a line, subscripts as _{…}, pictures as [picture];
// table cells as "| …".
std::string Markup(const calcframe::doc::Document& document) {
    using namespace calcframe::doc;
    std::string out;
    auto paragraph = [&out](const Paragraph& p) {
        for (const Run& run : p.runs) {
            if (run.IsPicture())
                out += "[picture]";
            else if (run.valign == VAlign::Sub)
                out += "_{" + run.text + "}";
            else
                out += run.text;
        }
        out += "\n";
    };
    for (const Block& block : document.blocks) {
        if (const auto* p = std::get_if<Paragraph>(&block)) {
            paragraph(*p);
            continue;
        }
        for (const Row& row : std::get<Table>(block).rows)
            for (const Cell& cell : row.cells)
                for (const Paragraph& p : cell.paragraphs) {
                    out += "| ";
                    paragraph(p);
                }
    }
    return out;
}

struct Calculated {
    Calculated() {
        Describe6DD(data);
        calc.m_pData = &data;
        calc.m_pResult = &result;
        ComputePulleyCoordinates(data);
        calc.JiSuan();
    }
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped{&boxes};
    C6DDData data;
    C6DDJiSuan calc;
    C6DDResult result;
};

TEST(LddDocument, MarkupMatchesTheGoldenFile) {
    Calculated run;
    CRTF writer;
    ASSERT_EQ(run.calc.CreateJss(0, &writer), 1);
    const std::string markup = Markup(writer.GetDocument());
    const std::string golden = std::string(LDD_FIXTURES) + "/ldd-document.txt";
    std::ifstream in(golden, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() != markup) {
        const std::string written = ::testing::TempDir() + "ldd-document.txt";
        std::ofstream(written, std::ios::binary) << markup;
        ADD_FAILURE() << "the document differs from " << golden << "; it is in " << written;
    }
}

TEST(LddDocument, SketchIsDrawnFromTheDataNotFromAStaleFigureFile) {
    Calculated run;
    // A figure file of an earlier pile in the work folder.
    const std::string folder = ::testing::TempDir() + "ldd-stale/";
    std::remove((folder + "ZadeZuz_6DD_jt0.dxf").c_str());
    std::filesystem::create_directories(folder);
    {
        auto stale = pilehoistkit::NewSketchCanvas();
        C6DDData other;
        other.m_Zhuang.DBG = -40;
        other.Draw_JianTu(stale.get());
        ASSERT_EQ(stale->Write_MemDxf_To_File(folder + "ZadeZuz_6DD_jt0.dxf", 1), 1);
    }
    const std::string saved = G_strWorkPath;
    G_strWorkPath = folder;
    CRTF writer;
    run.calc.CreateJss(0, &writer);
    G_strWorkPath = saved;

    auto fresh = pilehoistkit::NewSketchCanvas();
    run.data.Draw_JianTu(fresh.get());
    const auto expected = calcframe::doc::DrawingPicture(*fresh, 100, 100);
    ASSERT_TRUE(expected);
    int matching = 0, pictures = 0;
    for (const auto& block : writer.GetDocument().blocks)
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block))
            for (const auto& r : p->runs)
                if (r.IsPicture()) {
                    ++pictures;
                    matching += *r.picture == *expected ? 1 : 0;
                }
    EXPECT_EQ(pictures, 2);  // the hoisting picture and the sketch
    EXPECT_EQ(matching, 1);
}

}  // namespace
}  // namespace pilehoist
