// The deck slab: piece arrays, the outline on its beams, bearing lengths,
// hollow-core piece sizes and hole ratio, plan and 3D, both records.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <markupio/xml_load_save.h>
#include <winport/text_file.h>

#include "members_support.h"
#include "piermodel/pdqw_ban.h"
#include "piermodel/pdqw_liang.h"
#include "piermodel/read_check.h"

namespace pdqw_ban_test {

// Tests the deck slab together with the beams that carry it, from piece arrays and outline to
// solids and stored records. Axis positions, piece widths and gaps are in metres; offsets,
// thicknesses, bearing lengths and the computed outline are in millimetres. This beam is 600 wide
// with a 400 wide upper layer, so the layer reaches 200 from the axis and leaves a ledge of 100 on
// each side. SetBanNum sizes the width and gap arrays, and InitAirSlab then creates the hollow
// pieces. SetInfo, the readers and the drawing calls all build on that state.
CPDQWLiang LayeredBeam(int wz = 0) {
    CPDQWLiang beam;
    beam.sect.B = 600;
    beam.sect.BXJ = 400;
    beam.sect.HXJ = 150;
    beam.WZ = wz;
    return beam;
}

// A panel of 8 m by 6 m. The four edge offsets differ, so a mix-up of sides changes the result.
CPDQWBan Panel() {
    CPDQWBan slab;
    slab.XS = 1, slab.YS = 2, slab.XE = 9, slab.YE = 8;
    slab.OZS = 10, slab.OZE = 20, slab.OHS = 30, slab.OHE = 40;
    return slab;
}

// The type has to be set before InitAirSlab, which creates nothing for a solid slab.
CPDQWBan HollowPanel(int pieces) {
    CPDQWBan slab = Panel();
    slab.SLABTYPE = 1;
    slab.SUPPORTAIR = 1;
    slab.SetBanNum(pieces);
    slab.InitAirSlab(pieces);
    return slab;
}

// The NEXT element behind the slab lets the readers show that they consumed the slab and nothing
// more.
std::string SlabDocument(const CPDQWBan& slab) {
    return pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) {
        xml.NewChild("JGD");
        slab.SaveData(&xml, "BAN");
        xml.NewSimpleChild("NEXT", "%d", 3);
        xml.EndNode();
    });
}

TEST(PmSlab, PieceArrays) {
    CPDQWBan slab;
    slab.DBK = {1.0};
    // The count is already 1, so the width entered by hand survives.
    slab.SetBanNum(1);
    EXPECT_EQ(slab.DBK, std::vector<double>{1.0});
    slab.JJ = 0.25;
    slab.SetBanNum(3);
    EXPECT_EQ(slab.NUM, 3);
    // A changed count refills both arrays: default widths, and the gap JJ before all pieces but
    // the first.
    EXPECT_EQ(slab.DBK, (std::vector<double>{2.5, 2.5, 2.5}));
    EXPECT_EQ(slab.BJJ, (std::vector<double>{0, 0.25, 0.25}));
    EXPECT_EQ(slab.InitAirSlab(3), 0);  // solid
    slab.SLABTYPE = 1;
    slab.HYZ = 420;
    EXPECT_EQ(slab.InitAirSlab(3), 1);
    ASSERT_EQ(slab.pAirSlab.size(), 3u);
    EXPECT_EQ(slab.pAirSlab[2].H, 420);
    slab.pAirSlab[0].Num = 4;
    slab.InitAirSlab(2);
    EXPECT_EQ(slab.pAirSlab[1].Num, 4);  // copies of the first piece
    // At this position the pieces start from defaults instead of copying the first one, so the
    // hole count falls back from 4 to 1.
    slab.WZ = 15;
    slab.InitAirSlab(2);
    EXPECT_EQ(slab.pAirSlab[1].Num, 1);
    CPDQWBan copy;
    copy.SetInfo(&slab);
    EXPECT_EQ(copy.BJJ, slab.BJJ);
    // NUM is still 3, and the copy has that many pieces although the last InitAirSlab call asked
    // for 2.
    EXPECT_EQ(copy.pAirSlab.size(), 3u);
    EXPECT_EQ(copy.HYZ, 420);
}

TEST(PmSlab, OutlineOnTheBeams) {
    const CPDQWLiang beam = LayeredBeam();
    CPDQWLiang plain;
    plain.sect.BXJ = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CPDQWBan cast = Panel();
    // With SGFF at 1 the outline is the axis rectangle itself; beams, edge offsets and overlap
    // have no effect.
    cast.SGFF = 1;
    cast.GetBanZuoBiao(&beam, &beam, &beam, &beam, x1, y1, x2, y2, 1);
    EXPECT_EQ(x1, 1000);
    EXPECT_EQ(y1, 2000);
    EXPECT_EQ(x2, 9000);
    EXPECT_EQ(y2, 8000);
    struct Case {
        int wz, overlap;
        double x1, y1, x2, y2;
    };
    // An inner side moves in by half the layer, 200, and an edge beam's side by the whole 400, so
    // y1 becomes 2400 for position 1. The overlap flag lets the x sides reach 30 back over the
    // beam, giving 1170. Position 16 keeps the axis rectangle.
    for (const Case c : {Case{0, 0, 1200, 2200, 8800, 7800}, Case{1, 0, 1200, 2400, 8800, 7800},
                         Case{2, 1, 1170, 2200, 8830, 7600}, Case{7, 0, 1200, 2200, 8800, 7600},
                         Case{16, 1, 1000, 2000, 9000, 8000}}) {
        CPDQWBan slab = Panel();
        slab.WZ = c.wz;
        slab.GetBanZuoBiao(&beam, &beam, &beam, &beam, x1, y1, x2, y2, c.overlap);
        EXPECT_EQ(x1, c.x1) << c.wz;
        EXPECT_EQ(y1, c.y1) << c.wz;
        EXPECT_EQ(x2, c.x2) << c.wz;
        EXPECT_EQ(y2, c.y2) << c.wz;
    }
    // Without layers (or beams) the edge offsets apply.
    Panel().GetBanZuoBiao(&plain, nullptr, &plain, nullptr, x1, y1, x2, y2, 1);
    // The offsets belong to the sides as follows: 1000 + 30, 2000 + 10, 9000 - 40 and 8000 - 20.
    EXPECT_EQ(x1, 1030);
    EXPECT_EQ(y1, 2010);
    EXPECT_EQ(x2, 8960);
    EXPECT_EQ(y2, 7980);
}

TEST(PmSlab, BearingLengths) {
    CPDQWBan slab = Panel();
    CPDQWLiang lower = LayeredBeam(0), upper = LayeredBeam(2), side = LayeredBeam(1);
    side.TYPE = 3;  // inverted L
    side.sect.TYPE = 5;
    side.sect.Bt = 900;
    slab.CalDaJieLen(&lower, &upper, &side, &side, 0);
    EXPECT_EQ(slab.ZLS, 600 / 2 - 200);
    // The upper beam is an edge beam with its layer at one side, so the whole 600 - 400 = 200 is
    // ledge here.
    EXPECT_EQ(slab.ZLE, 2 * (600 / 2 - 200));
    // The inverted L has a wider foot on one side: 900 less half the beam, 300, and half the
    // layer, 200, leaves 400. Type 4 is its mirror image, so the 400 then appears at the other
    // end.
    EXPECT_EQ(slab.HLS, 900 - 300 - 200);
    EXPECT_EQ(slab.HLE, 300 - 200);
    side.TYPE = 4;
    slab.CalDaJieLen(nullptr, nullptr, &side, &side, 0);
    // No beam means no bearing, so the 100 from the previous call has to be overwritten.
    EXPECT_EQ(slab.ZLS, 0);
    EXPECT_EQ(slab.HLS, 100);
    EXPECT_EQ(slab.HLE, 400);
    slab.CalDaJieLen(&lower, &upper, &side, &side, 1);
    // With overlap on, the bearing across the laying direction is a fixed 30, whatever the beam's
    // shape.
    EXPECT_EQ(slab.HLS, 30);
    EXPECT_EQ(slab.HLE, 30);
    // A beam without a layer loses the edge offset, never below 0.
    CPDQWLiang plain;
    plain.sect.B = 500;
    plain.sect.BXJ = 0;
    slab.OZS = 300;
    slab.OHS = 100;
    slab.CalDaJieLen(&plain, nullptr, &plain, nullptr, 0);
    // Half the beam is 250. Less the offset of 300 that would be -50, so it is cut to 0; with the
    // offset of 100 it is 150.
    EXPECT_EQ(slab.ZLS, 0);
    EXPECT_EQ(slab.HLS, 150);
    slab.WZ = 15;
    slab.CalDaJieLen(&plain, nullptr, nullptr, nullptr, 0);
    // At position 15 the slab rests on the full beam width, and the offset is not taken off.
    EXPECT_EQ(slab.ZLS, 500);
}

TEST(PmSlab, HollowPieceSizesAndHoleRatio) {
    CPDQWBan slab = HollowPanel(3);
    slab.JJ = 0.3;
    slab.FX = 0;
    // The outline is given in millimetres, and the sizes are stored in metres. With FX at 0 the
    // pieces divide the x side: (8 - 0.6) / 3, about 2.467 wide and 6 long.
    ASSERT_EQ(slab.CalAirSlabB(1000, 2000, 9000, 8000), 1);
    for (const CPDQWAirSlab& piece : slab.pAirSlab) {
        EXPECT_DOUBLE_EQ(piece.B1, (8 - 2 * 0.3) / 3);
        EXPECT_DOUBLE_EQ(piece.B2, (8 - 2 * 0.3) / 3 - 0.06);
        EXPECT_DOUBLE_EQ(piece.L, 6);
    }
    // Turning the laying direction swaps the sides: (6 - 0.6) / 3 = 1.8 wide and 8 long.
    slab.FX = 1;
    slab.CalAirSlabB(1000, 2000, 9000, 8000);
    EXPECT_DOUBLE_EQ(slab.pAirSlab[2].B1, (6 - 0.6) / 3);
    EXPECT_DOUBLE_EQ(slab.pAirSlab[2].L, 8);
    CPDQWBan whole = HollowPanel(2);
    whole.WZ = 15;
    whole.MB = 1;
    // Unequal pieces take their widths from DBK, and the outline supplies only the length.
    whole.DBK = {1.2, 1.8};
    whole.CalAirSlabB(0, 0, 5000, 7000);
    EXPECT_DOUBLE_EQ(whole.pAirSlab[0].B1, 1.2);
    EXPECT_DOUBLE_EQ(whole.pAirSlab[1].B1, 1.8);
    EXPECT_DOUBLE_EQ(whole.pAirSlab[1].B2, 1.74);
    EXPECT_DOUBLE_EQ(whole.pAirSlab[1].L, 7);
    // Hole area over the whole width (pieces and gaps) times the height.
    const double area = 2 * whole.pAirSlab[0].GetHoleArea();
    EXPECT_NEAR(whole.GetHoleRatio(), area / ((1.2 + 1.8 + whole.BJJ[1]) * 1000 * 500), 1e-15);
    whole.MB = 0;
    // With equal pieces the gap comes from JJ instead of BJJ. Both are 0.3 here, so the ratio does
    // not change.
    EXPECT_NEAR(whole.GetHoleRatio(), area / ((1.2 + 1.8 + 0.3) * 1000 * 500), 1e-15);
    // Nothing to size and no width divide nothing.
    CPDQWBan none = HollowPanel(0);
    EXPECT_EQ(none.CalAirSlabB(0, 0, 1000, 1000), 0);
    EXPECT_EQ(none.GetHoleRatio(), 0);
    CPDQWBan flat = HollowPanel(1);
    // A width of 0 with a single piece, and so without a gap, would make the divisor 0.
    flat.pAirSlab[0].B1 = 0;
    EXPECT_EQ(flat.GetHoleRatio(), 0);
    EXPECT_EQ(Panel().GetHoleRatio(), 0);
}

TEST(PmSlab, PlanAndBoxes) {
    CPDQWBan slab = Panel();
    slab.FormMe_3D_B(0, 0, 5, nullptr, nullptr, nullptr, nullptr);
    const double area = (8 - 0.03 - 0.04) * (6 - 0.01 - 0.02);
    ASSERT_EQ(slab.objects3D.size(), 2u);
    // The thickness of 0.8 m is 0.5 precast plus 0.3 cast on top, built as two solids that differ
    // in colour.
    EXPECT_NEAR(pm_test::Volume(*slab.objects3D[0]) + pm_test::Volume(*slab.objects3D[1]), area * 0.8, 1e-4);
    EXPECT_EQ(slab.objects3D[0]->m_fColor[0], 0.5f);
    EXPECT_EQ(slab.objects3D[1]->m_fColor[0], 1.0f);

    CPDQWBan three = Panel();
    three.OZS = three.OZE = three.OHS = three.OHE = 0;
    // NUM is set without SetBanNum, so the width and gap arrays stay empty and the layout has to
    // come from NUM and JJ alone.
    three.NUM = 3;
    three.JJ = 1;
    three.FormMe_3D_B(0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(three.objects3D.size(), 6u);
    double total = 0;
    for (const auto& s : three.objects3D) total += pm_test::Volume(*s);
    EXPECT_NEAR(total, (8 - 2) * 6 * 0.8, 1e-4);  // two 1 m gaps
    // The second piece starts 2 m + 1 m from the left edge.
    float minX = 1e9f;
    // The vertices are a flat list of x, y, z, so a step of 3 visits the x values. Each piece has
    // two solids, which makes index 2 the lower index of the second piece.
    for (std::size_t i = 0; i < three.objects3D[2]->m_aVertex.size(); i += 3)
        minX = std::min(minX, three.objects3D[2]->m_aVertex[i]);
    EXPECT_NEAR(minX, 4, 1e-5);

    auto canvas = CBase_SGT::NewMemDxf();
    three.DrawPM(canvas.get(), 0, 0, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_POLYLINE>(*canvas).size(), 3u);
    CPDQWBan hollow = HollowPanel(2);
    auto dashed = CBase_SGT::NewMemDxf();
    hollow.DrawPM(dashed.get(), 0, 0, nullptr, nullptr, nullptr, nullptr, 0);
    // Hollow pieces are drawn with a line type of their own, which is defined on the canvas when
    // first needed.
    EXPECT_NE(dashed->GetLTypeDef("DASHED_AIRSLAB"), nullptr);
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_POLYLINE>(*dashed).size(), 2u);

    // 16 and -1 are positions at which the slab has no plan and no solids.
    for (int wz : {16, -1}) {
        CPDQWBan outside = Panel();
        outside.WZ = wz;
        auto none = CBase_SGT::NewMemDxf();
        outside.DrawPM(none.get(), 0, 0, nullptr, nullptr, nullptr, nullptr, 0);
        EXPECT_EQ(none->GetEntityCount(), 0);
        outside.FormMe_3D_B(0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        EXPECT_TRUE(outside.objects3D.empty());
    }
    CPDQWBan empty = Panel();
    empty.NUM = 0;
    auto nothing = CBase_SGT::NewMemDxf();
    empty.DrawPM(nothing.get(), 0, 0, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(nothing->GetEntityCount(), 0);
}

TEST(PmSlab, ElementWithTwoHollowPieces) {
    CPDQWBan slab = HollowPanel(2);
    slab.MB = 1;
    slab.DBK = {2.25, 2.75};
    slab.ZLS = 1, slab.ZLE = 2, slab.HLS = 3, slab.HLE = 4;
    // Only the second piece gets five holes, so a reader that copied the first piece to the second
    // would be caught.
    slab.pAirSlab[1].Num = 5;
    slab.pAirSlab[1].AutoSetHoleSpace();
    const std::string bytes = SlabDocument(slab);
    EXPECT_NE(bytes.find("<PARAM H=\"500.000000\" HYZ=\"500.000000\" HXJ=\"300.000000\" NUM=\"2\" JJ=\"0.300000\" "
                         "DKS=\"0.000000\" DKE=\"0.000000\" JZ=\"0\" L=\"5.000000\" FX=\"0\" DJ=\"1\" "
                         "ZLS=\"1.000000\" ZLE=\"2.000000\" HLS=\"3.000000\" HLS=\"4.000000\"/>"),
              std::string::npos)
        << bytes;
    const auto first = bytes.find("<AIRSLAB"), second = bytes.find("<AIRSLAB", first + 1);
    ASSERT_NE(second, std::string::npos);
    // Both pieces have to be written before the slab's closing tag, or the reader would leave them
    // behind.
    EXPECT_LT(second, bytes.find("</BAN>"));
    EXPECT_LT(bytes.find("</BAN>"), bytes.find("<NEXT>"));

    pier::ReadCheck check;
    CYqXMLLoadAndSave reader(bytes);
    CPDQWBan back;
    back.LoadData(&reader, "BAN");
    int next = 0;
    EXPECT_EQ(reader.GetValue("NEXT", next), 1);
    EXPECT_EQ(next, 3);
    EXPECT_TRUE(check.Clean()) << check.First();
    EXPECT_EQ(back.HLE, 4);
    EXPECT_EQ(back.DBK, slab.DBK);
    ASSERT_EQ(back.pAirSlab.size(), 2u);
    EXPECT_EQ(back.pAirSlab[1].pos.spaces, slab.pAirSlab[1].pos.spaces);
    EXPECT_EQ(SlabDocument(back), bytes);

    // A hollow-core slab without pieces still writes NUM of them.
    CPDQWBan bare = Panel();
    // The type is switched without InitAirSlab, so there are no pieces to write. The writer then
    // supplies three of them with the thickness from HYZ.
    bare.SLABTYPE = 1;
    bare.NUM = 3;
    bare.HYZ = 450;
    const std::string written = SlabDocument(bare);
    CYqXMLLoadAndSave again(written);
    CPDQWBan full;
    full.LoadData(&again, "BAN");
    EXPECT_EQ(again.GetValue("NEXT", next), 1);
    ASSERT_EQ(full.pAirSlab.size(), 3u);
    EXPECT_EQ(full.pAirSlab[2].H, 450);
}

TEST(PmSlab, CountsFromFiles) {
    CPDQWBan slab = Panel();
    slab.NUM = 3;
    const std::string bytes = SlabDocument(slab);
    {
        CYqXMLLoadAndSave reader(bytes);
        CPDQWBan back;
        back.LoadData(&reader, "BAN");
        EXPECT_EQ(back.NUM, 3);
        // Equal pieces are stored by count and gap alone, and the reader leaves the arrays empty.
        EXPECT_TRUE(back.DBK.empty());
        EXPECT_TRUE(back.BJJ.empty());
    }
    // Unequal pieces without arrays still write the NUM widths and gaps
    // their reader seeks.
    CPDQWBan unequal = Panel();
    unequal.NUM = 3;
    unequal.MB = 1;
    const std::string arrays = SlabDocument(unequal);
    EXPECT_NE(arrays.find("<DBK>2.500000,2.500000,2.500000</DBK>"), std::string::npos) << arrays;
    EXPECT_NE(arrays.find("<BJJ>0.000000,0.300000,0.300000</BJJ>"), std::string::npos) << arrays;
    {
        CYqXMLLoadAndSave reader(arrays);
        CPDQWBan back;
        back.LoadData(&reader, "BAN");
        int next = 0;
        EXPECT_EQ(reader.GetValue("NEXT", next), 1);
        EXPECT_EQ(back.DBK, (std::vector<double>{2.5, 2.5, 2.5}));
    }
    // The count is limited to 50 and cannot be negative. A refused slab keeps its defaults,
    // including the positions stored in the same record.
    for (const char* num : {"51", "-1"}) {
        std::string doc = bytes;
        doc.replace(doc.find("NUM=\"3\""), 7, std::string("NUM=\"") + num + "\"");
        pier::ReadCheck check;
        CYqXMLLoadAndSave reader(doc);
        CPDQWBan back;
        back.LoadData(&reader, "BAN");
        EXPECT_NE(check.First().find("BAN"), std::string::npos) << num;
        EXPECT_EQ(back.NUM, 1);
        EXPECT_EQ(back.XS, 0);
    }
}

TEST(PmSlab, TextRecordRoundTrip) {
    CPDQWBan slab = HollowPanel(2);
    slab.MB = 1;
    slab.DBK = {2.25, 2.75};
    slab.pAirSlab[0].Num = 3;
    slab.pAirSlab[0].AutoSetHoleSpace();
    auto out = calcframe::TextFile::ToMemory();
    // The text record carries the widths and the hollow pieces too; the second write below has to
    // match it byte for byte.
    ASSERT_EQ(slab.SaveData(out.get()), 1);
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    CPDQWBan back;
    ASSERT_EQ(back.LoadData(in.get()), 1);
    EXPECT_EQ(back.DBK, slab.DBK);
    ASSERT_EQ(back.pAirSlab.size(), 2u);
    EXPECT_EQ(back.pAirSlab[0].pos.spaces, slab.pAirSlab[0].pos.spaces);
    auto again = calcframe::TextFile::ToMemory();
    back.SaveData(again.get());
    EXPECT_EQ(again->Bytes(), out->Bytes());

    std::string many = out->Bytes();
    // The three characters of the piece count with its commas are replaced, turning 2 into 60,
    // which is above the limit of 50.
    many.replace(many.find(",2,0.300000,"), 3, ",60,");
    pier::ReadCheck check;
    auto bad = calcframe::TextFile::FromBytes(many);
    CPDQWBan kept;
    EXPECT_EQ(kept.LoadData(bad.get()), 0);
    EXPECT_FALSE(check.Clean());
    EXPECT_EQ(kept.NUM, 1);
}

}  // namespace pdqw_ban_test

namespace pdqw_ban_fixture_test {

// Reads a deck fixture from the directory fixed at build time. A failed read marks the test as
// failed but still returns the bytes, so the caller goes on.
std::string Fixture(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(winport::ReadFileBytes(std::string(PIERMODEL_FIXTURES) + "/deck/" + name, bytes)) << name;
    return bytes;
}

// The deck fixtures are whole records: every reader takes them cleanly.
TEST(PmSlab, DeckFixturesReadClean) {
    // One check covers all the reads in this test, XML and text, so a complaint from an earlier
    // one still shows at the end.
    pier::ReadCheck check;
    CYqXMLLoadAndSave xml(Fixture("deck.xml"));
    CPDQWBan slab;
    slab.LoadData(&xml, "BAN");
    EXPECT_TRUE(check.Clean()) << check.First();
    ASSERT_EQ(slab.pAirSlab.size(), 2u);
    EXPECT_EQ(slab.pAirSlab[1].hole.shape, 3);
    EXPECT_EQ(slab.BJJ, (std::vector<double>{0, 0.3}));
    CPDQWAirSlab piece;
    // The same reader goes on from the slab to the separate piece, so this also needs the slab to
    // have been read to its end.
    EXPECT_EQ(piece.LoadData(&xml, "AIRSLAB"), 1);
    EXPECT_EQ(piece.Num, 5);
    EXPECT_TRUE(check.Clean()) << check.First();
    for (const char* name : {"slab.txt", "airslab.txt"}) {
        auto in = calcframe::TextFile::FromBytes(Fixture(name));
        CPDQWBan s;
        CPDQWAirSlab p;
        // The file name picks the reader: the slab record goes to the slab and the other to the
        // piece, and both have to return 1.
        EXPECT_EQ(std::string(name) == "slab.txt" ? s.LoadData(in.get()) : p.LoadData(in.get()), 1) << name;
    }
    EXPECT_TRUE(check.Clean()) << check.First();
}

}  // namespace pdqw_ban_fixture_test
