/*
 * Checks the DXF reader and writer against each other, against a committed fixture and against
 * short files written out by hand. Most tests pass a byte string to ReadDxfBytes, which returns 1
 * for a file it takes and 0 for one it refuses, and then look at the entities through KindCounts
 * and Texts. The tests that write use the shared drawing of AllEntitiesDrawing, so a change there
 * or in the writer shows in several of them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include <winport/encoding.h>
#include <winport/text_file.h>

#include "calcframe/base_sgt.h"
#include "calcframe/file_utils.h"
#include "drawing_test_support.h"

namespace {

// Comparing two of these maps compares the number of each kind but not the order. A kind that does
// not occur gets no key, so size() is the number of kinds present.
std::map<int, int> KindCounts(const DXF& dxf) {
    std::map<int, int> counts;
    for (int i = 0; i < dxf.GetEntityCount(); ++i) ++counts[dxf.GetEntity(i)->GetType()];
    return counts;
}

// Keeps the entity order but passes over other kinds, so an index here is not an entity index: in
// the flattening test the MTEXT is entity 1 and text 0. The type is checked before the cast.
std::vector<std::string> Texts(const DXF& dxf) {
    std::vector<std::string> texts;
    for (int i = 0; i < dxf.GetEntityCount(); ++i)
        if (dxf.GetEntity(i)->GetType() == DXF_TEXT) texts.push_back(static_cast<const ACAD_TEXT&>(*dxf.GetEntity(i)).text);
    return texts;
}

class DrawingFile : public ::testing::Test {
protected:
    void SetUp() override { drawing_test::LoadInstalledFonts(); }
};

TEST_F(DrawingFile, WriteReadWriteIsByteIdentical) {
    auto drawing = drawing_test::AllEntitiesDrawing();
    const std::string first = drawing->WriteDxfBytes();
    DXF read;
    ASSERT_EQ(read.ReadDxfBytes(first), 1);
    EXPECT_EQ(read.GetSkippedEntityCount(), 0);
    EXPECT_EQ(read.WriteDxfBytes(), first);
    // The copy is also compared with the drawing in memory, because equal bytes alone would not
    // show an entity that the first write had left out.
    EXPECT_EQ(KindCounts(read), KindCounts(*drawing));
    EXPECT_EQ(Texts(read), Texts(*drawing));
    EXPECT_EQ(KindCounts(read).size(), 11u);  // every kind
    // The committed fixture is this drawing's file (QB_REGEN_FIXTURES=1 rewrites it).
    const std::string fixture = drawing_test::FixtureFolder() + "all_entities.dxf";
    // The rewrite comes before the read, so a run with the variable set compares the new file with
    // the drawing it was just made from.
    if (std::getenv("QB_REGEN_FIXTURES")) winport::WriteFileAtomic(fixture, first);
    std::string committed;
    ASSERT_TRUE(winport::ReadFileBytes(fixture, committed));
    EXPECT_EQ(committed, first);
}

TEST_F(DrawingFile, R12LayoutGbkAndSymbolCodes) {
    const std::string bytes = drawing_test::AllEntitiesDrawing()->WriteDxfBytes();
    EXPECT_NE(bytes.find("$ACADVER\n  1\nAC1009\n"), std::string::npos);
    EXPECT_NE(bytes.find("$DWGCODEPAGE\n  3\nANSI_936\n"), std::string::npos);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_NE(bytes.find(winport::Utf8ToGbk("中文").text), std::string::npos);
    // The special characters of the fixture's second text go out as %% codes: the degree sign as
    // %%d, symbol 0x80 as %%p, U+2300 as %%c, the others by decimal number. The digits behind a
    // code are text, so %%13012 is symbol 130 (0x82) followed by "12".
    EXPECT_NE(bytes.find("%%d %%p0.000 %%13012 %%13114 %%13216 %%13918 %%c5"), std::string::npos);
    EXPECT_NE(bytes.find("\nQUAYBENCH\n"), std::string::npos);  // the application id of the hatch data
    EXPECT_NE(bytes.find("\n*X1\n"), std::string::npos);
    EXPECT_NE(bytes.find("\n*D1\n"), std::string::npos);
}

TEST_F(DrawingFile, TextCodesDecode) {
    DXF dxf;
    const std::string file =
        "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n1\n 20\n2\n 40\n3\n  1\n"
        "%%D %%P %%C %%139 %%% %%u下划线%%u %%65\n  0\nENDSEC\n  0\nEOF\n";
    // The file has no header, so this also covers GBK as the encoding when no code page is named.
    ASSERT_EQ(dxf.ReadDxfBytes(winport::Utf8ToGbk(file).text), 1);
    ASSERT_EQ(Texts(dxf).size(), 1u);
    // Code letters count in either case, %%u leaves no trace in the text, %%% is one percent sign,
    // and a number is a character code: 139 is symbol 0x8B, 65 is "A".
    EXPECT_EQ(Texts(dxf)[0], "\u00B0 " + winport::SymbolText(0x80) + " \u2300 " + winport::SymbolText(0x8B) + " % 下划线 A");
}

TEST_F(DrawingFile, AcadTextSharesTheTextWriter) {
    auto f = calcframe::TextFile::ToMemory();
    acad_text(f.get(), 1, 2, "12" + std::string("\u00B0"), 0.5);
    DXF dxf;
    // acad_text writes the bare entity, so a section and an end mark are put around it to make a
    // readable file.
    ASSERT_EQ(dxf.ReadDxfBytes("  0\nSECTION\n  2\nENTITIES\n" + f->Bytes() + "  0\nENDSEC\n  0\nEOF\n"), 1);
    ASSERT_EQ(Texts(dxf).size(), 1u);
    EXPECT_EQ(Texts(dxf)[0], "12\u00B0");
}

TEST_F(DrawingFile, ModernEntitiesAreFlattenedOrSkipped) {
    const std::string file =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1027\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nLWPOLYLINE\n  8\n0\n 90\n3\n 70\n1\n 10\n0\n 20\n0\n 10\n10\n 20\n0\n 42\n1\n 10\n10\n 20\n10\n"
        "  0\nMTEXT\n  8\n0\n 10\n5\n 20\n5\n 40\n2\n 71\n7\n  1\n{\\fSimSun;第一行\\P第二行}\n"
        "  0\nELLIPSE\n  8\n0\n 10\n0\n 20\n0\n 11\n4\n 21\n0\n 40\n0.5\n 41\n0\n 42\n6.283185307\n"
        "  0\nSPLINE\n  8\n0\n 71\n1\n 40\n0\n 40\n0\n 40\n1\n 40\n1\n 10\n0\n 20\n0\n 10\n5\n 20\n5\n"
        "  0\nWIPEOUT\n  8\n0\n  0\nRAY\n  8\n0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    DXF dxf;
    ASSERT_EQ(dxf.ReadDxfBytes(file), 1);  // UTF-8 from AC1021 on
    // WIPEOUT and RAY are counted as skipped, and the file is still accepted.
    EXPECT_EQ(dxf.GetSkippedEntityCount(), 2);
    ASSERT_EQ(dxf.GetEntityCount(), 4);
    const auto& lw = static_cast<const ACAD_POLYLINE&>(*dxf.GetEntity(0));
    EXPECT_TRUE(lw.IsClosed());
    // Group 42 belongs to the vertex listed before it, here the second one.
    EXPECT_FLOAT_EQ(lw.vertices[1].bulge, 1);
    EXPECT_EQ(Texts(dxf)[0], "第一行 第二行");
    EXPECT_FLOAT_EQ(static_cast<const ACAD_TEXT&>(*dxf.GetEntity(1)).pt.y, 5);  // bottom-left anchor
    // The major axis ends at (4, 0) and the ratio is 0.5, so the half axes are 4 and 2 about the
    // origin.
    EXPECT_NEAR(dxf.GetEntity(2)->m_max.x, 4, 1e-3);
    EXPECT_NEAR(dxf.GetEntity(2)->m_max.y, 2, 1e-2);
    // A spline of degree 1 with a single knot span still becomes 16 pieces, hence 17 vertices.
    EXPECT_EQ(static_cast<const ACAD_POLYLINE&>(*dxf.GetEntity(3)).vertices.size(), 17u);
}

TEST_F(DrawingFile, HeaderCodePageDecidesTheEncoding) {
    // The same two bytes are one Chinese character in GBK and two Latin letters in code page 1252.
    const std::string body = "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n  1\n\xB5\xC0\n  0\nENDSEC\n  0\nEOF\n";
    auto header = [](const char* page) {
        return std::string("  0\nSECTION\n  2\nHEADER\n  9\n$DWGCODEPAGE\n  3\n") + page + "\n  0\nENDSEC\n";
    };
    DXF dxf;
    ASSERT_EQ(dxf.ReadDxfBytes(header("ANSI_936") + body), 1);
    EXPECT_EQ(Texts(dxf)[0], "道");
    // Reading into the same object again replaces the earlier contents, or text 0 would still be
    // the Chinese one.
    ASSERT_EQ(dxf.ReadDxfBytes(header("ANSI_1252") + body), 1);
    EXPECT_EQ(Texts(dxf)[0], "\u00B5\u00C0");
}

TEST_F(DrawingFile, BinaryAndBrokenFilesAreRefused) {
    CBase_SGT dxf;
    // The point gives the refused read something to clear: a refusal leaves an empty drawing, not
    // the old one.
    dxf.Draw_Point(0, 0);
    // The length is passed because the mark ends in a zero byte, at which a plain C string would
    // stop.
    EXPECT_EQ(dxf.ReadDxfBytes(std::string("AutoCAD Binary DXF\r\n\x1a\0", 22)), 0);
    EXPECT_EQ(dxf.GetEntityCount(), 0);
    EXPECT_EQ(dxf.ReadDxfBytes("  0\nSECTION\n  2\n"), 0);  // a code without its value
    EXPECT_EQ(dxf.ReadDxfBytes("zero\nSECTION\n"), 0);
    EXPECT_EQ(dxf.Read_FileDxf_To_Mem("/nonexistent.dxf"), 0);
}

TEST_F(DrawingFile, FileWriteIsAtomicAndReportsFailure) {
    drawing_test::TempFolder dir;
    auto c = drawing_test::AllEntitiesDrawing();
    EXPECT_EQ(c->Write_MemDxf_To_File(dir / "a.dxf", 1), 1);
    // A missing folder is not created; the write returns 0.
    EXPECT_EQ(c->Write_MemDxf_To_File(dir / "missing/a.dxf", 1), 0);
    DXF back;
    EXPECT_EQ(back.Open_MemDxf(dir / "a.dxf"), 1);
    EXPECT_EQ(back.GetEntityCount(), c->GetEntityCount());
}

}  // namespace
