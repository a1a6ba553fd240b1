// The short-axis point and the pile cap: goldens of the elements and the
// text record, refused records, SetInfo, drawings and the 3D box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>
#include <winport/text_file.h>

#include <glport/polygon_pole.h>

#include "members_support.h"
#include "piermodel/pdqw_duanzhouxian.h"
#include "piermodel/pdqw_zhuangmao.h"
#include "piermodel/read_check.h"

namespace pdqw_zhuangmao_test {

const std::string kFixtures = std::string(PIERMODEL_FIXTURES) + "/members/";

// A helper that returns a value cannot use ASSERT_TRUE, so a failed read is recorded here and the
// test runs on to its comparison.
std::string Fixture(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(winport::ReadFileBytes(kFixtures + name, bytes)) << name;
    return bytes;
}

// X[5] lies past N = 2, so ExpectSameCap does not look at it. SetInfoKeepsThePlacement does, to
// tell a copy of the whole array from a copy of the first N entries.
CPDQWZhuangMao SampleCap() {
    CPDQWZhuangMao c;
    c.BD = 1;
    c.DZXID = 3;
    c.ZZXID = 2;
    c.HZXID = 4;
    c.XOFF = 0.25;
    c.YOFF = -0.5;
    c.LEVEL = 2.1;
    c.H = 1.2;
    c.BV = 1;
    c.SECT = 1;
    c.L = 3;
    c.B = 2.75;
    c.N = 2;
    c.X[0] = 0.5;
    c.X[1] = -0.5;
    c.Y[0] = 1.25;
    c.Y[1] = 7;  // past N: not stored
    c.X[5] = 9;
    return c;
}

// Only the first N offsets are compared, since the records hold no more. A differing N leaves the
// helper before the loop, but the calling test goes on. The tag is not compared.
void ExpectSameCap(const CPDQWZhuangMao& a, const CPDQWZhuangMao& b) {
    EXPECT_EQ(a.BD, b.BD);
    EXPECT_EQ(a.DZXID, b.DZXID);
    EXPECT_EQ(a.ZZXID, b.ZZXID);
    EXPECT_EQ(a.HZXID, b.HZXID);
    EXPECT_EQ(a.XOFF, b.XOFF);
    EXPECT_EQ(a.YOFF, b.YOFF);
    EXPECT_EQ(a.LEVEL, b.LEVEL);
    EXPECT_EQ(a.H, b.H);
    EXPECT_EQ(a.BV, b.BV);
    EXPECT_EQ(a.SECT, b.SECT);
    EXPECT_EQ(a.L, b.L);
    EXPECT_EQ(a.B, b.B);
    ASSERT_EQ(a.N, b.N);
    for (int i = 0; i < a.N; ++i) {
        EXPECT_EQ(a.X[i], b.X[i]);
        EXPECT_EQ(a.Y[i], b.Y[i]);
    }
}

TEST(PmCap, XmlGoldensAndRoundTrip) {
    CPDQWZhuangMao fresh;
    CPDQWZhuangMao sample = SampleCap();
    sample.Y[1] = 8;
    CPDQWDuanZhouXian point;
    point.TYPE = 1;
    point.IDZ = 2;
    point.IDH = 5;
    point.DIST = 1.75;
    // The elements are written as children of one JGD root, which NewChild opens and the closing
    // EndNode ends. Their order here is the order in the golden file.
    const std::string bytes = pm_test::WrittenXml([&](CYqXMLLoadAndSave& w) {
        w.NewChild("JGD");
        fresh.SaveData(&w, "ZM");
        sample.SaveData(&w, "ZM");
        point.SaveData(&w, "DZX");
        w.EndNode();
    });
    EXPECT_EQ(bytes, Fixture("cap.xml"));

    pier::ReadCheck check;
    CYqXMLLoadAndSave reader{std::string_view(bytes)};
    // Both caps are read under the same name from one reader, and each load takes the next ZM
    // element. So a receives the fresh cap and b the sample, and swapping the two loads would
    // break the comparisons below.
    CPDQWZhuangMao a, b;
    CPDQWDuanZhouXian p;
    EXPECT_EQ(a.LoadData(&reader, "ZM"), 1);
    EXPECT_EQ(b.LoadData(&reader, "ZM"), 1);
    EXPECT_EQ(p.LoadData(&reader, "DZX"), 1);
    EXPECT_TRUE(check.Clean()) << check.First();
    ExpectSameCap(a, fresh);
    ExpectSameCap(b, sample);
    EXPECT_EQ(p.TYPE, 1);
    EXPECT_EQ(p.IDZ, 2);
    EXPECT_EQ(p.IDH, 5);
    EXPECT_EQ(p.DIST, 1.75);
}

// A damaged element still makes LoadData return 1; the fault shows only in the ReadCheck, and the
// object keeps the values it had. The text record below behaves differently and returns 0.
TEST(PmCap, DamagedElementsKeepTheCap) {
    // Each row pairs a document with the exact message it must produce. The accepted N runs from 0
    // to 6, so 7 and −1 sit just outside it.
    const struct {
        const char* document;
        const char* fault;
    } cases[] = {
        {"<J><ZM BD=\"1\" DZXID=\"0\" ZZXID=\"0\" HZXID=\"0\" XOFF=\"0\" YOFF=\"0\" LEVEL=\"1\" H=\"1\" BV=\"0\" "
         "SECT=\"0\" L=\"1\" B=\"1\" N=\"7\"><X>1,2,3,4,5,6,7</X><Y></Y></ZM></J>",
         "元素ZM的N超出范围：7（0…6）"},
        {"<J><ZM BD=\"1\" DZXID=\"0\" ZZXID=\"0\" HZXID=\"0\" XOFF=\"0\" YOFF=\"0\" LEVEL=\"1\" H=\"1\" BV=\"0\" "
         "SECT=\"0\" L=\"1\" B=\"1\" N=\"-1\"><X></X><Y></Y></ZM></J>",
         "元素ZM的N超出范围：-1（0…6）"},
        {"<J><ZM BD=\"1\" DZXID=\"0\" ZZXID=\"0\" HZXID=\"0\" XOFF=\"inf\" N=\"0\"><X></X><Y></Y></ZM></J>",
         "元素ZM的属性XOFF不是有限数值"},
        {"<J><ZM BD=\"1\" DZXID=\"0\" ZZXID=\"0\" HZXID=\"0\" XOFF=\"0\" YOFF=\"0\" LEVEL=\"1\" H=\"1\" BV=\"0\" "
         "SECT=\"0\" L=\"1\" B=\"1\" N=\"1\"><X>nan</X><Y>1</Y></ZM></J>",
         "元素ZM的X或Y不是有限数值"},
        {"<J><ZM BD=\"1\" DZXID=\"0\" ZZXID=\"0\" HZXID=\"0\" XOFF=\"0\" YOFF=\"0\" LEVEL=\"1\" H=\"1\" BV=\"0\" "
         "SECT=\"0\" L=\"1\" B=\"1\" N=\"1\"><X>1</X></ZM></J>",
         "缺少元素Y"},
        {"<J><DZX TYPE=\"1\" IDZ=\"1\" IDH=\"1\" DIST=\"nan\"/></J>", "元素DZX的属性DIST不是有限数值"},
    };
    // Both loaders run on every document, each with a reader of its own so that the point's search
    // starts from the beginning. Where a document lacks the wanted element, the load must also
    // return 1 and leave the defaults.
    for (const auto& c : cases) {
        pier::ReadCheck check;
        CYqXMLLoadAndSave reader{std::string_view(c.document)};
        CPDQWZhuangMao cap;
        CPDQWDuanZhouXian point;
        EXPECT_EQ(cap.LoadData(&reader, "ZM"), 1);
        CYqXMLLoadAndSave again{std::string_view(c.document)};
        EXPECT_EQ(point.LoadData(&again, "DZX"), 1);
        ExpectSameCap(cap, CPDQWZhuangMao());
        EXPECT_EQ(point.TYPE, 0);
        EXPECT_EQ(point.DIST, 2.0);
        // The message is looked up among all the faults instead of being compared with First(), so
        // a document may raise further faults.
        const auto faults = check.Faults();
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.fault << " / " << check.First();
    }
}

// The record is three lines: thirteen fields ending in N, then the X values, then the Y values.
TEST(PmCap, TextRecordGoldenRoundTripAndRefusals) {
    const CPDQWZhuangMao sample = SampleCap();
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(sample.SaveData(out.get()), 1);
    EXPECT_EQ(out->Bytes(), Fixture("cap.txt"));
    {
        // A line starting with ## ahead of the record has to be skipped, not taken for its first
        // line.
        auto in = calcframe::TextFile::FromBytes("## a comment\n" + out->Bytes());
        CPDQWZhuangMao read;
        EXPECT_EQ(read.LoadData(in.get()), 1);
        ExpectSameCap(read, sample);
    }
    // With N = 0 the X and Y lines are empty but must still be there, which is why the record
    // called "two lines" is refused.
    const struct {
        const char* record;
        const char* why;
    } refused[] = {
        {"0,-1,-1,-1,0,0,1.6,1.5,0,0,2,2.5,7\n1,2,3,4,5,6,7\n1,2,3,4,5,6,7\n", "N 7"},
        {"0,-1,-1,-1,0,0,1.6,1.5,0,0,2,2.5,-2\n\n\n", "N negative"},
        {"0,-1,-1,-1,nan,0,1.6,1.5,0,0,2,2.5,0\n\n\n", "XOFF nan"},
        {"0,-1,-1,-1,0,0,1.6,1.5,0,0,2,2.5,1\ninf\n0\n", "X inf"},
        {"0,-1,-1,-1,0,0,1.6,1.5,0,0,2,2.5,0\n\n", "two lines"},
        {"0,-1,-1,-1,0,0,1.6\n\n\n", "fields missing"},
    };
    // The cap starts from the sample and not from the defaults, so a partly applied record would
    // show: BD, for example, is 1 in the sample and 0 in these records. A refused record has to
    // change nothing.
    for (const auto& r : refused) {
        pier::ReadCheck check;
        auto in = calcframe::TextFile::FromBytes(r.record);
        CPDQWZhuangMao cap = SampleCap();
        EXPECT_EQ(cap.LoadData(in.get()), 0) << r.why;
        ExpectSameCap(cap, SampleCap());
        EXPECT_FALSE(check.Clean()) << r.why;
    }
    CPDQWZhuangMao cap;
    EXPECT_EQ(cap.SaveData(static_cast<calcframe::TextFile*>(nullptr)), 0);
    EXPECT_EQ(cap.LoadData(static_cast<calcframe::TextFile*>(nullptr)), 0);
}

// SetInfo copies the shape and pile offsets but leaves what ties a cap to its place. The source is
// tied by BD = 1 and DZXID = 3, the target by ZZXID = 5 and HZXID = 6, and the target must keep
// its own ties and its tag.
TEST(PmCap, SetInfoKeepsThePlacement) {
    CPDQWZhuangMao onPoint = SampleCap();
    CPDQWZhuangMao onCrossing;
    onCrossing.ZZXID = 5;
    onCrossing.HZXID = 6;
    onCrossing.tag = 9;
    onCrossing.SetInfo(&onPoint);
    EXPECT_EQ(onCrossing.BD, 0);
    EXPECT_EQ(onCrossing.DZXID, -1);
    EXPECT_EQ(onCrossing.ZZXID, 5);
    EXPECT_EQ(onCrossing.HZXID, 6);
    EXPECT_EQ(onCrossing.tag, 9);
    EXPECT_EQ(onCrossing.L, 3);
    EXPECT_EQ(onCrossing.BV, 1);
    EXPECT_EQ(onCrossing.N, 2);
    EXPECT_EQ(onCrossing.X[5], 9);  // all six entries
    EXPECT_EQ(onCrossing.Y[1], 7);
}

// The tick is 1000 long and centred at DIST, 2.0 m by default. TYPE 1 offsets it along y and draws
// it horizontally; TYPE 0 offsets it along x and draws it vertically, so base (100, 200) gives x =
// 2100 and y from −300 to 700.
TEST(PmCap, PointTickAndCapDrawings) {
    auto canvas = CBase_SGT::NewMemDxf();
    CPDQWDuanZhouXian point;
    point.TYPE = 1;
    point.DrawPM(canvas.get(), 0, 0);
    point.TYPE = 0;
    point.DrawPM(canvas.get(), 100, 200);
    const auto ticks = pm_test::EntitiesOf<ACAD_LINE>(*canvas);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_TRUE(pm_test::At(ticks[0]->p1, -500, 2000));
    EXPECT_TRUE(pm_test::At(ticks[0]->p2, 500, 2000));
    EXPECT_TRUE(pm_test::At(ticks[1]->p1, 2100, -300));
    EXPECT_TRUE(pm_test::At(ticks[1]->p2, 2100, 700));

    // In plan the centre is (1000 + 500, 2000 − 250) = (1500, 1750), with L = 2 m along x and B =
    // 2.5 m along y. The section shows B across, centred at 3000 − 250 = 2750, and rises from
    // LEVEL 1600 by H 1500 to 3100. BV changes only the colour, 8 against 2.
    for (int bv : {0, 1}) {
        auto plan = CBase_SGT::NewMemDxf();
        plan->SetCurColor(5);
        CPDQWZhuangMao cap;
        cap.BV = bv;
        cap.XOFF = 0.5;
        cap.YOFF = -0.25;
        cap.DrawPM(plan.get(), 1000, 2000);
        cap.DrawHDM(plan.get(), 3000, 0);
        EXPECT_EQ(plan->GetCurColor(), 5);
        const auto rects = pm_test::EntitiesOf<ACAD_POLYLINE>(*plan);
        ASSERT_EQ(rects.size(), 2u);
        for (const auto* r : rects) EXPECT_EQ(r->GetColor(), bv ? 8 : 2);
        EXPECT_TRUE(pm_test::At(rects[0]->m_min, 500, 500));
        EXPECT_TRUE(pm_test::At(rects[0]->m_max, 2500, 3000));
        EXPECT_TRUE(pm_test::At(rects[1]->m_min, 1500, 1600));
        EXPECT_TRUE(pm_test::At(rects[1]->m_max, 4000, 3100));
    }
    // SECT = 1 leaves both drawings empty, while FormMe_3D does not depend on it in this way.
    auto none = CBase_SGT::NewMemDxf();
    CPDQWZhuangMao round;
    round.SECT = 1;
    round.DrawPM(none.get(), 0, 0);
    round.DrawHDM(none.get(), 0, 0);
    EXPECT_EQ(none->GetEntityCount(), 0);
    round.FormMe_3D(0, 0, 0);  // still a box in 3D
    EXPECT_EQ(round.objects3D.size(), 1u);
}

// FormMe_3D replaces objects3D on each call, so a second call with the same base still leaves one
// solid.
TEST(PmCap3D, OneGreySolidBoxOfTheCapsVolume) {
    CPDQWZhuangMao cap;
    cap.XOFF = 0.5;
    cap.L = 2.4;
    cap.B = 3.0;
    cap.H = 1.25;
    cap.FormMe_3D(10, 20, -1);
    cap.FormMe_3D(10, 20, -1);  // rebuilt, not added
    ASSERT_EQ(cap.objects3D.size(), 1u);
    const CPole3D& box = *cap.objects3D[0];
    EXPECT_NE(dynamic_cast<const CPolygonPole*>(&box), nullptr);
    EXPECT_EQ(box.m_bSolid, 1);
    EXPECT_EQ(box.m_fColor[0], 0.5f);
    EXPECT_EQ(box.m_fColor[1], 0.5f);
    EXPECT_EQ(box.m_fColor[2], 0.5f);
    EXPECT_NEAR(pm_test::Volume(box), 2.4 * 3.0 * 1.25, 1e-5);
    // Vertices are stored as x, y, z triples, hence the step of 3. The left face is at 10 + 0.5 −
    // 2.4/2 = 9.3, the bottom at −1 + 1.6 = 0.6 with the default LEVEL, and the top 1.25 above it
    // at 1.85.
    float zLow = 1e9f, zHigh = -1e9f, xLow = 1e9f;
    for (std::size_t i = 0; i < box.m_aVertex.size(); i += 3) {
        xLow = std::min(xLow, box.m_aVertex[i]);
        zLow = std::min(zLow, box.m_aVertex[i + 2]);
        zHigh = std::max(zHigh, box.m_aVertex[i + 2]);
    }
    EXPECT_NEAR(xLow, 9.3f, 1e-5);
    EXPECT_NEAR(zLow, 0.6f, 1e-6);
    EXPECT_NEAR(zHigh, 1.85f, 1e-6);
}

}  // namespace pdqw_zhuangmao_test
