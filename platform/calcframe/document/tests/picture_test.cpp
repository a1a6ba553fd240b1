// Pictures: drawings, metafiles and bitmaps; the WMF reader.
#include <gtest/gtest.h>

#include <cstdint>

#include "calcframe/dxf_render.h"
#include "calcframe/yq_metafile.h"
#include "document_test_support.h"

namespace {

namespace doc = calcframe::doc;

// Inserts drawings, metafiles and bitmaps into a CRTF and checks the size, kind and bytes of the
// pictures that reach the document. CYqMetaFile then reads metafiles back, both the embedded ones
// and one that WmfBuilder assembles record by record. OnlyPicture copies the document into the
// caller's keep and returns a reference into it, so keep must outlive that reference and stay
// unchanged while it is used.
const doc::Picture& OnlyPicture(const CRTF& rtf, doc::Document& keep) {
    keep = rtf.GetDocument();
    return *std::get<doc::Paragraph>(keep.blocks.at(0)).runs.at(0).picture;
}

TEST(CfDocPicture, DrawingFitsKeepingItsAspect) {
    DXF fixture;
    ASSERT_EQ(fixture.Read_FileDxf_To_Mem(document_test::DxfFixture()), 1);
    const CFRect extent = fixture.GetFRect();
    for (const auto& [w, h] : {std::pair{80.0, 160.0}, std::pair{200.0, 30.0}}) {
        CRTF rtf;
        ASSERT_EQ(rtf.InsertDXF(document_test::DxfFixture(), w, h), 1);
        doc::Document keep;
        const doc::Picture& p = OnlyPicture(rtf, keep);
        EXPECT_EQ(p.kind, doc::Picture::Kind::Wmf);
        const double pw = doc::TwipsToMm(p.widthTwips), ph = doc::TwipsToMm(p.heightTwips);
        EXPECT_LE(pw, w + 0.05);
        EXPECT_LE(ph, h + 0.05);
        // At least one side has to reach the box, or a picture scaled far too small would pass the
        // two upper bounds above. The 0.05 mm tolerance covers rounding to whole twips, one twip
        // being about 0.018 mm.
        EXPECT_TRUE(std::abs(pw - w) < 0.05 || std::abs(ph - h) < 0.05);
        EXPECT_NEAR(pw / ph, extent.Width() / extent.Height(), 0.01);

        // Our reader takes the embedded metafile back: its size and entities.
        CYqMetaFile back;
        ASSERT_EQ(back.LoadBytes(p.bytes), 1);
        EXPECT_NEAR(back.m_dWidth, pw, 0.05);
        EXPECT_NEAR(back.m_dHeight, ph, 0.05);
        EXPECT_GT(back.GetEntityCount(), 10);
        const CFRect drawn = back.GetFRect();
        EXPECT_GE(drawn.x1, -0.1f);
        EXPECT_LE(drawn.x2, pw + 0.1);
        // Metafile y grows downward and the reader negates it, so the drawing hangs below the
        // origin, from 0 down to -ph.
        EXPECT_LE(drawn.y2, 0.1f);
        EXPECT_GE(drawn.y1, -ph - 0.1);
    }
}

TEST(CfDocPicture, MissingSourcesInsertNothing) {
    CRTF rtf;
    EXPECT_EQ(rtf.InsertDXF("/no/such/file.dxf", 80, 60), 0);
    DXF empty;
    EXPECT_EQ(rtf.InsertDXF(empty, 80, 60), 0);
    EXPECT_EQ(rtf.InsertMeta("/no/such/file.wmf", 80, 60), 0);
    EXPECT_EQ(rtf.InsertMetaData("not a metafile", 80, 60), 0);
    EXPECT_EQ(rtf.InsertPngData("not a png", 10, 10), 0);
    EXPECT_EQ(rtf.InsertBitmap(999, 1000, 1000), 0);
    // A failed insertion must not leave even an empty paragraph behind.
    EXPECT_TRUE(rtf.GetDocument().blocks.empty());
}

TEST(CfDocPicture, MetafilesAndBitmaps) {
    DXF fixture;
    ASSERT_EQ(fixture.Read_FileDxf_To_Mem(document_test::DxfFixture()), 1);
    const std::string placeable = calcframe::RenderWmf(fixture, 50, 40);
    CRTF rtf;
    ASSERT_EQ(rtf.InsertMetaData(placeable, 25, 20), 1);
    // Sizes here are in hundredths of a millimetre: 1270 × 635 is 12.7 × 6.35 mm, which gives the
    // goals of 720 × 360 twips below.
    ASSERT_EQ(rtf.InsertBitmap(101, 1270, 635), 1);
    const doc::Document d = rtf.GetDocument();
    const auto& runs = std::get<doc::Paragraph>(d.blocks[0]).runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].picture->bytes, placeable.substr(22));  // embedded without the placeable header
    EXPECT_EQ(runs[0].picture->widthTwips, doc::MmToTwips(25));
    EXPECT_EQ(runs[1].picture->kind, doc::Picture::Kind::Png);
    EXPECT_EQ(runs[1].picture->widthTwips, doc::MmToTwips(12.7));
    EXPECT_EQ(runs[1].picture->heightTwips, doc::MmToTwips(6.35));
    EXPECT_NE(rtf.RtfBytes().find("{\\pict\\pngblip\\picw48\\pich24\\picwgoal720\\pichgoal360"), std::string::npos);
    // 25 mm is 1417.3 twips, rounded to 1417; picw is taken from that rounded value, 1417 × 2540 /
    // 1440 = 2499, where 25 mm directly would give 2500.
    EXPECT_NE(rtf.RtfBytes().find("{\\pict\\wmetafile8\\picw2499\\pich2000\\picwgoal1417\\pichgoal1134"), std::string::npos);
}

// A standard metafile written record by record.
class WmfBuilder {
public:
    void Record(std::uint16_t function, std::vector<std::int16_t> params) {
        // A record's size counts 16-bit words and includes its own two size words and the function
        // word, so two parameters give 5.
        const std::uint32_t words = static_cast<std::uint32_t>(3 + params.size());
        Word(static_cast<std::uint16_t>(words & 0xFFFF));
        Word(static_cast<std::uint16_t>(words >> 16));
        Word(function);
        for (auto p : params) Word(static_cast<std::uint16_t>(p));
    }
    std::string Bytes() {
        // The closing record is appended to records_ itself, so call this once, after the last
        // Record; a second call would add another.
        Record(0, {});
        std::string header;
        // The file size and largest record fields stay 0, so the reader has to manage without
        // them.
        for (std::uint16_t w : {1, 9, 0x300, 0, 0, 4, 0, 0, 0}) {
            header.push_back(static_cast<char>(w & 0xFF));
            header.push_back(static_cast<char>(w >> 8));
        }
        return header + records_;
    }

private:
    void Word(std::uint16_t w) {
        records_.push_back(static_cast<char>(w & 0xFF));
        records_.push_back(static_cast<char>(w >> 8));
    }
    std::string records_;
};

TEST(CfDocPicture, MetafileReaderRecords) {
    WmfBuilder wmf;
    wmf.Record(0x020B, {0, 0});            // window origin
    // Parameters run in reverse, y before x: 1440 is the height and 2880 the width.
    wmf.Record(0x020C, {1440, 2880});      // extent: 2 × 1 inch
    wmf.Record(0x02FA, {0, 10, 0, 0x00FF, 0});  // red pen (COLORREF 0x000000FF)
    // Objects are numbered in order of creation, so 0 selects the pen and 1 the brush made next.
    wmf.Record(0x012D, {0});
    wmf.Record(0x02FC, {1, 0, 0, 0});      // null brush
    wmf.Record(0x012D, {1});
    // Unlike the records around it, a polyline lists its points after the count as x, y: (0, 0),
    // (1440, 720), (2880, 0).
    wmf.Record(0x0325, {3, 0, 0, 1440, 720, 2880, 0});  // polyline
    wmf.Record(0x041B, {1440, 2880, 0, 0});              // rectangle: outline only
    wmf.Record(0x0418, {1440, 1440, 0, 0});              // ellipse
    wmf.Record(0x0521, {2, 0x4241, 720, 0});             // TextOut "AB" at (0, 720)
    wmf.Record(0x0999, {1, 2, 3});                       // unknown: skipped
    CYqMetaFile m;
    ASSERT_EQ(m.LoadBytes(wmf.Bytes()), 1);
    // With no placeable header to give a scale, 1440 units make an inch: 2880 / 1440 × 25.4 = 50.8
    // mm.
    EXPECT_NEAR(m.m_dWidth, 50.8, 1e-9);
    EXPECT_NEAR(m.m_dHeight, 25.4, 1e-9);
    ASSERT_EQ(m.GetEntityCount(), 4);
    EXPECT_EQ(m.GetEntity(0)->GetType(), DXF_POLYLINE);
    EXPECT_EQ(m.GetEntity(0)->GetColor(), 1);  // red
    const auto& line = static_cast<const ACAD_POLYLINE&>(*m.GetEntity(0));
    EXPECT_NEAR(line.vertices[1].x, 25.4, 1e-4);
    EXPECT_NEAR(line.vertices[1].y, -12.7, 1e-4);
    EXPECT_TRUE(static_cast<const ACAD_POLYLINE&>(*m.GetEntity(1)).IsClosed());
    EXPECT_EQ(m.GetEntity(3)->GetType(), DXF_TEXT);
    EXPECT_EQ(static_cast<const ACAD_TEXT&>(*m.GetEntity(3)).text, "AB");

    // Too short for a header twice, then long enough but without a valid one; a refused load must
    // leave neither size nor entities.
    for (const std::string& bad : {std::string(), std::string("\xD7\xCD\xC6\x9A", 4), std::string(40, '\0')}) {
        CYqMetaFile none;
        EXPECT_EQ(none.LoadBytes(bad), 0);
        EXPECT_LE(none.m_dWidth, 0);
        EXPECT_EQ(none.GetEntityCount(), 0);
    }
}

}  // namespace
