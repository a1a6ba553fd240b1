// The hollow-core piece: spacings, ribs, the coefficient table, the
// equivalent I-section against its closed form, checks and their
// messages, both records read back, and its drawings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/line_reader.h>
#include <markupio/xml_load_save.h>
#include <winport/text_file.h>

#include "members_support.h"
#include "piermodel/pdqw_airslab.h"
#include "piermodel/read_check.h"

namespace pdqw_airslab_test {

// Exercises the hollow-core piece from hole layout to drawing, mostly on this sample of five holes
// 300 wide and 250 high. B1, B2 and L are in metres, while the hole, groove and height values are
// in millimetres, hence the literal 2500 in the expectations. AutoSetHoleSpace runs last here
// because it works from the count and the hole width, and it replaces the edge distance of 10 as
// well. The section tests recompute areas and centroids independently, and the record tests
// compare a second write with the first. Several calls accept null for an optional input or
// output.
CPDQWAirSlab FiveHoles() {
    CPDQWAirSlab piece;
    piece.Num = 5;
    piece.hole.shape = 1;
    piece.hole.d = 300;
    piece.hole.h = 250;
    piece.pos.c2 = 10;
    piece.AutoSetHoleSpace();
    return piece;
}

std::vector<std::string> Messages(const CPDQWAirSlab& piece) {
    std::vector<std::string> out;
    piece.CheckData(&out);
    return out;
}

TEST(PmAirSlab, SpacingsAndRibs) {
    CPDQWAirSlab piece;
    // The default width difference is 60 mm, so the top is 2.5 - 0.06 m wide.
    EXPECT_DOUBLE_EQ(piece.B2, 2.44);
    // Left-over spacings have to go: a single hole has no neighbour to be spaced from.
    piece.pos.spaces = {1, 2};
    piece.AutoSetHoleSpace();
    EXPECT_TRUE(piece.pos.spaces.empty());
    // One hole of 250 leaves 1125 on each side, and the groove takes another 70, so the rib is
    // 1055. Without grooves the full 1125 counts.
    EXPECT_DOUBLE_EQ(piece.Getb0(nullptr), (2500 - 250) / 2.0 - 70);
    piece.mortice.Set = 0;
    EXPECT_DOUBLE_EQ(piece.Getb0(nullptr), 1125);

    const CPDQWAirSlab five = FiveHoles();
    ASSERT_EQ(five.pos.spaces.size(), 4u);
    for (double s : five.pos.spaces) EXPECT_DOUBLE_EQ(s, (2500 - 290 - 300 - 140) / 4.0);
    EXPECT_DOUBLE_EQ(five.pos.spaces[0], 442.5);
    // The 10 set in the sample is overwritten with 145.
    EXPECT_DOUBLE_EQ(five.pos.c2, 145);
    // 442.5 - 300 = 142.5, which is just less than the edge distance of 145, so the rib between
    // holes governs.
    EXPECT_DOUBLE_EQ(five.Getb0(nullptr), 142.5);  // spacing less width
    CPDQWAirSlab uneven = five;
    uneven.pos.SameSpace = 0;
    uneven.pos.spaces = {500, 400, 450, 480};
    const double w = 200;
    // The given width replaces the hole's own 300. The closest pair then leaves 400 - 200 = 200,
    // more than the 145 at the edges.
    EXPECT_DOUBLE_EQ(uneven.Getb0(&w), 145);  // the edge distances are narrower
    uneven.pos.spaces[1] = 320;
    // Null means the hole's own width again: 320 - 300 = 20 is the narrowest rib.
    EXPECT_DOUBLE_EQ(uneven.Getb0(nullptr), 20);
}

TEST(PmAirSlab, CoefficientTableCappedAtOne) {
    CPDQWAirSlab piece;
    // GetAlfa takes pointers so that null can select a default; the lambda lets the cases pass
    // plain numbers.
    const auto alfa = [&](double h, double a, double b0) { return piece.GetAlfa(h, &a, &b0); };
    // The table is entered with a / h and r = a / (a + b0), here 225 / 500 = 0.45 and 225 / 562.5
    // = 0.4. The cases below write b0 as a / r - a to hit a chosen r.
    EXPECT_NEAR(alfa(500, 225, 337.5), 0.57, 1e-6);
    EXPECT_NEAR(alfa(500, 400, 600), 0.43, 1e-6);
    EXPECT_NEAR(alfa(500, 400, 400 / 0.7 - 400), 0.37, 1e-6);  // last row, last column
    // r = 0.45 lies halfway between 0.57 at 0.4 and 0.56 at 0.5.
    EXPECT_NEAR(alfa(500, 225, 225 / 0.45 - 225), 0.565, 1e-6);  // between the first two rows
    EXPECT_NEAR(alfa(500, 275, 275 / 0.6 - 275), (0.53 + 0.48) / 2, 1e-6);  // r 0.55 on row 0.6
    // Outside the table the lines extend; the result never exceeds 1.
    EXPECT_NEAR(alfa(500, 225, 225 / 0.3 - 225), 0.58, 1e-6);
    EXPECT_DOUBLE_EQ(alfa(-100, 100, 300), 1.0);
    // r = 225 / (225 - 270) = -5. The first two rows extend as 0.61 - 0.1 r, which would give
    // 1.11, so the cap cuts it to 1. With a sum of 0 the same line is taken at r = 0 and gives
    // 0.61.
    EXPECT_DOUBLE_EQ(alfa(500, 225, -270), 1.0);
    // b + a = 0 and h = 0 divide nothing.
    EXPECT_NEAR(alfa(500, 225, -225), 0.61, 1e-6);
    // a / h has no finite value at h = 0, so the ratio must not be formed there.
    EXPECT_TRUE(std::isfinite(alfa(0, 225, 100)));
    // Defaults: the hole's width and the piece's rib.
    const double a = 250, b0 = piece.Getb0(nullptr);
    EXPECT_DOUBLE_EQ(piece.GetAlfa(500, nullptr, nullptr), piece.GetAlfa(500, &a, &b0));
}

// The I-section has to keep the area and the moment of inertia of the real piece. With straight
// sides and no grooves both have a closed form, so the result is compared with gross section less
// holes.
TEST(PmAirSlab, IShapeOfAPlainPieceIsTheGrossLessTheHoles) {
    for (int shape : {0, 1, 3}) {
        CPDQWAirSlab piece = FiveHoles();
        piece.DeltaB = 0;
        // B2 is a stored field and does not follow DeltaB by itself, so both are set to make the
        // sides vertical.
        piece.B2 = piece.B1;
        piece.mortice.Set = 0;
        piece.hole.shape = shape;
        // The holes sit 20 below mid-height, so the centroid moves and a calculation that assumed
        // symmetry would fail.
        piece.pos.d1 = 230;
        double bh = 0, hh = 0;
        // ToRect gives the width and height of the rectangle that replaces the hole; the section
        // is built from these for all shapes.
        piece.hole.ToRect(bh, hh, nullptr, nullptr);
        std::vector<double> out, trace;
        double Ix = 0, Iy = 0;
        piece.ToIShaped(out, &Ix, &Iy, &trace);
        ASSERT_EQ(out.size(), 6u);
        const double B = 2500, H = 500, n = 5, d1 = 230;
        const double area = B * H - n * bh * hh;
        // Measured from the bottom. For a hole rectangle of 300 by 250 it is (312.5e6 - 86.25e6) /
        // 875000, about 258.6, which is above mid-height because the holes lie low.
        const double yc = (B * H * H / 2 - n * bh * hh * d1) / area;
        // Parallel axis theorem: the rectangle's own inertia plus its shift to yc, less the same
        // two terms for the n holes.
        const double ix = B * H * H * H / 12 + B * H * std::pow(H / 2 - yc, 2) -
                          n * (bh * hh * hh * hh / 12 + bh * hh * std::pow(d1 - yc, 2));
        // The section is ordered web width, height, top flange width and thickness, bottom flange
        // width and thickness.
        const double bw = out[0], ht = out[3], hb = out[5];
        EXPECT_DOUBLE_EQ(out[1], H);
        EXPECT_DOUBLE_EQ(out[2], B);
        EXPECT_DOUBLE_EQ(out[4], B);
        EXPECT_NEAR(hb, d1 - hh / 2, 1e-9);
        EXPECT_NEAR(bw * (H - ht - hb) + B * ht + B * hb, area, 1e-6) << shape;
        EXPECT_NEAR(Ix, ix, 1e-9 * ix) << shape;
        EXPECT_GT(Iy, 0);
        // Without grooves the trace stops after five values; with them it has eleven, as the next
        // test shows.
        ASSERT_EQ(trace.size(), 5u);
        EXPECT_DOUBLE_EQ(trace[0], hh);
        EXPECT_DOUBLE_EQ(trace[1], bh);
        EXPECT_DOUBLE_EQ(trace[2], n * bh * hh);
        EXPECT_DOUBLE_EQ(trace[3], H / 2);
        EXPECT_DOUBLE_EQ(trace[4], n * bh * hh * H / 2);
    }
}

TEST(PmAirSlab, IShapeWithJointsTracesItsSteps) {
    const CPDQWAirSlab piece = FiveHoles();
    double Am = 0, ym = 0;
    piece.CaldMorticeAreaCentroid(Am, ym);
    // Both grooves of the default joint: 2 × 19375 mm².
    EXPECT_DOUBLE_EQ(Am, 2 * 19375.0);
    EXPECT_GT(ym, 0);
    EXPECT_LT(ym, piece.H);
    // The net ratio takes the same groove area off the gross section.
    const double gross = piece.H * 2500;
    EXPECT_NEAR(piece.GetHoleRatio(0), piece.GetHoleArea() / gross, 1e-15);
    // Only the divisor differs: 1250000 gross against 1250000 - 38750 = 1211250 net.
    EXPECT_NEAR(piece.GetHoleRatio(1), piece.GetHoleArea() / (gross - Am), 1e-15);

    std::vector<double> out, trace;
    piece.ToIShaped(out, nullptr, nullptr, &trace);
    double bh = 0, hh = 0;
    piece.hole.ToRect(bh, hh, nullptr, nullptr);
    // The common centroid of grooves and holes, weighted by area. The flanges are measured from
    // it, not from the hole centre alone.
    const double Ah = 5 * bh * hh, yh = (Am * ym + Ah * 250) / (Am + Ah);
    // The trace keeps the steps in the order of calculation: hole rectangle, its area and moment,
    // the grooves as a slot of height hh, their area and moment, then the common centroid.
    const std::vector<double> expected = {hh, bh, Ah, 250, Ah * 250, hh, Am / hh, Am, ym, Am * ym, yh};
    ASSERT_EQ(trace.size(), expected.size());
    // The tolerance grows with the value because the entries range from lengths in millimetres to
    // area moments many orders larger.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(trace[i], expected[i], 1e-9 * (1 + std::fabs(expected[i]))) << i;
    // The grooves are treated as one more slot of hole height, so their width Am / hh comes off
    // the web along with the holes.
    const std::vector<double> section = {2500 - Ah / hh - Am / hh, 500, 2500, 500 - yh - hh / 2, 2500, yh - hh / 2};
    ASSERT_EQ(out.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(out[i], section[i], 1e-9) << i;

    // One-sided joints take the whole width difference and count once.
    CPDQWAirSlab one = piece;
    one.mortice.Set = 2;
    double Am2 = 0, ym2 = 0;
    one.CaldMorticeAreaCentroid(Am2, ym2);
    EXPECT_NEAR(one.GetHoleRatio(1), one.GetHoleArea() / (gross - Am2), 1e-15);
}

TEST(PmAirSlab, DegeneratePiecesGiveZeros) {
    CPDQWAirSlab piece = FiveHoles();
    piece.H = 0;
    EXPECT_EQ(piece.GetHoleRatio(0), 0);
    CPDQWAirSlab flat = FiveHoles();
    // The hole rectangle then has no height, and the groove width Am / hh would divide by 0.
    flat.hole.d = 0;
    flat.hole.h = 0;
    std::vector<double> out, trace;
    double Ix = -1, Iy = -1;
    flat.ToIShaped(out, &Ix, &Iy, &trace);
    for (double v : out) EXPECT_TRUE(std::isfinite(v));
    for (double v : trace) EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(Ix));
    // A hole-free piece that is exactly the groove gives ratio 0, not inf.
    CPDQWAirSlab grooves;
    grooves.mortice.Set = 0;
    grooves.B1 = 0;
    // With no width and no grooves the net area is 0 as well, so the net ratio needs its own
    // guard.
    EXPECT_EQ(grooves.GetHoleRatio(1), 0);
}

TEST(PmAirSlab, CheckMessages) {
    struct Case {
        const char* what;
        CPDQWAirSlab piece;
        std::vector<std::string> messages;
    };
    // (500 - 400) / 2 leaves 50 above and below the hole, short of the required 70 on both sides,
    // hence two messages.
    CPDQWAirSlab thick = FiveHoles();
    thick.hole.h = 400;
    CPDQWAirSlab wide;
    wide.hole.shape = 1;
    // 2500 less 145 at each edge is 2210, so this hole is 1 too wide and the 2210 of the next
    // piece just fits.
    wide.hole.d = 2500 - 145 - 145 + 1;
    wide.Num = 1;
    CPDQWAirSlab fits = wide;
    fits.hole.d = 2210;
    CPDQWAirSlab overlap = FiveHoles();
    // Two spacings are smaller than the hole width of 300, yet the overlap is reported once.
    overlap.pos.spaces[1] = overlap.pos.spaces[3] = 250;
    CPDQWAirSlab joint;
    // The joint error ends the check at once: even the warning about a single hole is absent from
    // the expected list.
    joint.mortice.h3 = 300;
    joint.hole.h = 1;  // never checked: the joints failed first
    CPDQWAirSlab odd = FiveHoles();
    odd.hole.shape = 5;
    odd.hole.h = 280;
    const Case cases[] = {
        {"sound", FiveHoles(), {}},
        {"one hole", CPDQWAirSlab(), {"警告：孔洞数=1!"}},
        {"thin", thick, {"错误：孔洞顶混凝土厚度不应小于70mm!", "错误：孔洞底混凝土厚度不应小于70mm!"}},
        {"beyond the piece", wide, {"警告：孔洞数=1!", "错误：孔洞超出板范围!"}},
        {"just inside", fits, {"警告：孔洞数=1!"}},
        {"overlap", overlap, {"错误：孔洞重叠!"}},
        {"joints", joint, {"错误：榫槽超出板范围!"}},
        {"shape", odd, {"错误：孔洞尺寸不合理!"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Messages(c.piece), c.messages) << c.what;
        // The result has to be the same without a message list. It is 0 for a warning too, not
        // only for errors.
        EXPECT_EQ(c.piece.CheckData(nullptr), c.messages.empty() ? 1 : 0) << c.what;
    }
}

TEST(PmAirSlab, ElementRoundTripAndDamage) {
    CPDQWAirSlab piece = FiveHoles();
    piece.pos.SameSpace = 0;
    piece.pos.spaces = {440, 445.5, 442.5, 441};
    // B2 is left at its old value on purpose: the reader has to work it out again from B1 and
    // DeltaB, 2.5 - 0.08 = 2.42.
    piece.DeltaB = 80;
    piece.mortice.Set = 2;
    piece.hole.shape = 2;
    const std::string bytes = pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) {
        xml.NewChild("BAN");
        piece.SaveData(&xml, "AIRSLAB");
        // A sibling after the piece shows that the writer closed its element and that the reader
        // leaves off where the next value can be found.
        xml.NewSimpleChild("NEXT", "%d", 7);
        xml.EndNode();
    });
    EXPECT_NE(bytes.find("<AIRSLAB B1=\"2.5\" DeltaB=\"80\" L=\"2.5\" H=\"500\">"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<HOLE Num=\"5\" Type=\"2\">"), std::string::npos) << bytes;
    pier::ReadCheck check;
    CYqXMLLoadAndSave reader(bytes);
    CPDQWAirSlab back;
    EXPECT_EQ(back.LoadData(&reader, "AIRSLAB"), 1);
    int next = 0;
    EXPECT_EQ(reader.GetValue("NEXT", next), 1);
    EXPECT_EQ(next, 7);
    EXPECT_TRUE(check.Clean()) << check.First();
    EXPECT_DOUBLE_EQ(back.B2, 2.42);
    EXPECT_EQ(back.pos.spaces, piece.pos.spaces);
    EXPECT_EQ(back.mortice.Set, 2);
    EXPECT_EQ(back.hole.shape, 2);
    EXPECT_EQ(back.Num, 5);
    EXPECT_EQ(pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) {
                  xml.NewChild("BAN");
                  back.SaveData(&xml, "AIRSLAB");
                  xml.NewSimpleChild("NEXT", "%d", 7);
                  xml.EndNode();
              }),
              bytes);
    {
        CYqXMLLoadAndSave none(std::string("<BAN><OTHER/></BAN>"));
        CPDQWAirSlab missing;
        EXPECT_EQ(missing.LoadData(&none, "AIRSLAB"), 0);
    }
    // The count may run from 1 to 100. The last value would also ask for an enormous spacing array
    // if it were used before the check.
    for (const char* num : {"0", "101", "100000000"}) {
        std::string doc = bytes;
        doc.replace(doc.find("Num=\"5\""), 7, std::string("Num=\"") + num + "\"");
        pier::ReadCheck damaged;
        CYqXMLLoadAndSave bad(doc);
        CPDQWAirSlab kept;
        // The result only says that the element was found. The refusal shows in the ReadCheck and
        // in the piece keeping its defaults, so callers cannot rely on the return value alone.
        EXPECT_EQ(kept.LoadData(&bad, "AIRSLAB"), 1);
        EXPECT_NE(damaged.First().find("AIRSLAB"), std::string::npos) << num;
        EXPECT_EQ(kept.Num, 1);
        EXPECT_TRUE(kept.pos.spaces.empty());
        EXPECT_DOUBLE_EQ(kept.B1, 2.5);
    }
}

TEST(PmAirSlab, TextRecordRoundTripAndRefusals) {
    CPDQWAirSlab piece = FiveHoles();
    piece.DeltaB = 40;
    // One spacing is made unequal by hand; it has to come back as stored, not recalculated from
    // the layout.
    piece.pos.spaces[2] = 400.25;
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(piece.SaveData(out.get()), 1);
    const std::string bytes = out->Bytes();
    // The first line tells whether a piece follows. With 0 the reader returns at once, and the
    // rest of the stream stays for the next reader.
    EXPECT_EQ(bytes.substr(0, 2), "1\n");
    auto in = calcframe::TextFile::FromBytes(bytes);
    CPDQWAirSlab back;
    ASSERT_EQ(back.LoadData(in.get()), 1);
    EXPECT_DOUBLE_EQ(back.B2, 2.46);
    EXPECT_EQ(back.pos.spaces, piece.pos.spaces);
    auto again = calcframe::TextFile::ToMemory();
    back.SaveData(again.get());
    EXPECT_EQ(again->Bytes(), bytes);

    auto absent = calcframe::TextFile::FromBytes("0\n3.0,60,2.5,500\n");
    CPDQWAirSlab untouched;
    EXPECT_EQ(untouched.LoadData(absent.get()), 0);
    EXPECT_DOUBLE_EQ(untouched.B1, 2.5);
    std::string line;
    ASSERT_TRUE(fgets_skip_comment(line, 490, absent.get()));  // nothing past the first line was read
    EXPECT_EQ(line.substr(0, 3), "3.0");

    std::string many = bytes;
    // The hole count 5 in front of shape 1 becomes 500, above the limit of 100.
    many.replace(many.find("5,1,"), 4, "500,1,");
    pier::ReadCheck check;
    auto damaged = calcframe::TextFile::FromBytes(many);
    // Unlike the XML reader, the text reader returns 0 for a refused record.
    EXPECT_EQ(untouched.LoadData(damaged.get()), 0);
    EXPECT_FALSE(check.Clean());
    EXPECT_EQ(untouched.Num, 1);
    // The cast gives the null pointer the text file type, so the text reader is the one called.
    EXPECT_EQ(untouched.LoadData(static_cast<calcframe::TextFile*>(nullptr)), 0);
}

TEST(PmAirSlab, Drawings) {
    CPDQWAirSlab piece = FiveHoles();
    auto section = CBase_SGT::NewMemDxf();
    section->SetCurColor(2);
    piece.Draw(section.get(), 0, 0, 0, 1);
    // Drawing changes the pen colour on the way and has to put back the one the caller had set.
    EXPECT_EQ(section->GetCurColor(), 2);
    // Two joint outlines of five segments, the bottom and top lines, and
    // five hole rectangles.
    const auto edges = pm_test::EntitiesOf<ACAD_LINE>(*section);
    // 2 × 5 + 2 = 12. The indexes 10 and 11 below depend on the outlines being drawn before the
    // bottom and top lines.
    ASSERT_EQ(edges.size(), 12u);
    EXPECT_FLOAT_EQ(edges[10]->p2.x - edges[10]->p1.x, 2500);  // bottom
    EXPECT_FLOAT_EQ(edges[11]->p1.x, -1250 + 30);               // top starts ΔB/2 in
    EXPECT_FLOAT_EQ(edges[11]->p2.x - edges[11]->p1.x, 2440);
    const auto holes = pm_test::EntitiesOf<ACAD_POLYLINE>(*section);
    ASSERT_EQ(holes.size(), 5u);
    // The first hole's left edge lies c1 past the groove: −1250 + 70 + 145.
    float minX = 1e9f;
    for (const auto& v : holes[0]->vertices) minX = std::min(minX, v.x);
    EXPECT_FLOAT_EQ(minX, -1035);
    EXPECT_FALSE(pm_test::EntitiesOf<ACAD_DIMENSION>(*section).empty());

    auto along = CBase_SGT::NewMemDxf();
    along->SetBiLiChi(20);
    piece.Draw(along.get(), 0, 0, 1, 0);
    const auto lines = pm_test::EntitiesOf<ACAD_LINE>(*along);
    ASSERT_EQ(lines.size(), 2u);
    // The bottom lies at -250, the hole centre 250 above it, and half the hole height of 250 goes
    // off and on: -125 and 125.
    EXPECT_FLOAT_EQ(lines[0]->p1.y, -250 + 250 - 125);
    EXPECT_FLOAT_EQ(lines[1]->p1.y, -250 + 250 + 125);
    const DXF_LTYPE* dashed = along->GetLTypeDef("DASHEDKXB");
    ASSERT_NE(dashed, nullptr);
    ASSERT_EQ(dashed->dashes.size(), 2u);
    EXPECT_FLOAT_EQ(dashed->dashes[0], 2.5f);  // 50 at scale 20
    // A new canvas supplies the default line type, which has to be current again after the dashed
    // lines.
    EXPECT_EQ(along->GetCurLType(), CBase_SGT().GetCurLType());

    auto plan = CBase_SGT::NewMemDxf();
    piece.Draw(plan.get(), 0, 0, 2, 0);
    EXPECT_EQ(plan->GetEntityCount(), 1);
}

}  // namespace pdqw_airslab_test
