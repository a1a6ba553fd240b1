// Berthing members and corbels: areas against the polygon integrals of the
// drawn profile, the 3D prisms, both records and the corbel gates.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <markupio/xml_load_save.h>
#include <winport/text_file.h>

#include "members_support.h"
#include "piermodel/model_functions.h"
#include "piermodel/pdqw_kcgj.h"
#include "piermodel/read_check.h"

namespace pdqw_kcgj_test {

// Area and centroid by the polygon integrals of the drawn outline.
void PolygonValues(const ACAD_POLYLINE& outline, double& area, double& cx, double& cy) {
    std::vector<double> xs, ys;
    for (const DxfVertex& v : outline.vertices) xs.push_back(v.x), ys.push_back(v.y);
    double sx = 0, sy = 0;
    // The last two arguments are the powers of x and y under the integral: 0, 0 gives the area, 1,
    // 0 and 0, 1 the first moments.
    GetArea_xn_yn(static_cast<int>(xs.size()), xs.data(), ys.data(), &area, 0, 0);
    GetArea_xn_yn(static_cast<int>(xs.size()), xs.data(), ys.data(), &sx, 1, 0);
    GetArea_xn_yn(static_cast<int>(xs.size()), xs.data(), ys.data(), &sy, 0, 1);
    // The sign depends on which way round the outline runs. Taking absolute values makes either
    // direction usable, but it also drops the centroid's own sign, so the outline has to lie where
    // both coordinates are positive.
    area = std::fabs(area);
    cx = std::fabs(sx / area);
    cy = std::fabs(sy / area);
}

TEST(PmBerthing, ProfileAreaAgreesWithItsOutline) {
    for (double h3 : {0.0, 0.35}) {
        CPDQWKCGJ member;
        member.H3 = h3;
        // The total height grows with H3, so the other parts keep their sizes.
        member.H += h3;
        double area = 0, cx = 0, cy = 0;
        member.GetArea(area, cx, cy);
        // The parts with the default sizes: 0.9425 + 0.145 + 1.0875 + 0.4225 = 2.5975.
        if (h3 == 0) EXPECT_NEAR(area, 0.65 * 1.45 + 0.2 * 1.45 / 2 + 1.45 * 0.75 + 0.65 * 0.65, 1e-12);
        EXPECT_NEAR(0.65 * 1.45 + 0.2 * 1.45 / 2 + 1.45 * 0.75 + 0.65 * 0.65, 2.5975, 1e-12);
        auto canvas = CBase_SGT::NewMemDxf();
        // Scale 1 draws in the member's own metres, so outline and GetArea compare directly.
        member.Draw_LeftViewTu(canvas.get(), 0, 0, 1);
        const auto lines = pm_test::EntitiesOf<ACAD_POLYLINE>(*canvas);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0]->vertices.size(), 10u);
        double pa = 0, px = 0, py = 0;
        PolygonValues(*lines[0], pa, px, py);
        EXPECT_NEAR(area, pa, 1e-6 * pa) << h3;
        EXPECT_NEAR(cx, px, 1e-6) << h3;
        // The member's origin is the beam part's bottom, a + H3 up the outline.
        EXPECT_NEAR(cy + member.TaperHeight() + h3, py, 1e-6) << h3;
    }
    CPDQWKCGJ none;
    none.B = none.B1 = none.B2 = none.B4 = 0;
    // Starting at 1 shows that the centroid is really written; with no area it has to become 0
    // instead of a division by zero.
    double area = 1, cx = 1, cy = 1;
    none.GetArea(area, cx, cy);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    double a = 0, i = 0;
    CPDQWKCGJ().GetAILXL(a, i);
    // Rectangle 1.45 wide and 0.75 high: area 1.0875 and b·h³/12, about 0.05098.
    EXPECT_DOUBLE_EQ(a, 1.45 * 0.75);
    EXPECT_NEAR(i, 1.45 * std::pow(0.75, 3) / 12, 1e-15);
}

TEST(PmBerthing, CorbelAreaBothWays) {
    CPDQWKJEar ear;
    ear.BT = 0.6, ear.HT = 0.3, ear.HB = 0.4, ear.BB = 0.2;
    for (int left : {1, 0}) {
        ear.LEFT = left;
        double area = 0, cx = 0, cy = 0;
        ear.GetArea(2, 5, area, cx, cy);
        EXPECT_NEAR(area, 0.6 * 0.3 + (0.6 + 0.2) * 0.4 / 2, 1e-12) << left;
        // First moment about the column face: the upper rectangle, then the lower part split into
        // a 0.2 wide rectangle and a triangle with its centroid a third of the way out. The sum
        // 0.08867 over the area 0.34 gives an arm of 0.2608.
        const double sx = 0.18 * 0.3 + 0.2 * 0.4 * 0.1 + 0.4 * 0.4 / 2 * (0.2 + 0.4 / 3);
        EXPECT_NEAR(std::fabs(cx - 2), sx / area, 1e-12) << left;
        // LEFT 1 puts the corbel on the low side, with the centroid near 1.739; LEFT 0 mirrors it
        // to 2.261.
        EXPECT_EQ(cx < 2, left == 1);
    }
}

TEST(PmBerthing, PrismsHoldTheProfile) {
    CPDQWKCGJ member;
    member.T = 1.2;
    member.POS = 0;
    member.H3 = 0.2;
    member.H = 3.05;
    member.FormMe_3D(10, 20, 4);
    // One prism for each part of the profile, the H3 part included.
    ASSERT_EQ(member.objects3D.size(), 4u);
    double volume = 0, area = 0, cx = 0, cy = 0;
    for (const auto& s : member.objects3D) {
        volume += pm_test::Volume(*s);
        EXPECT_EQ(s->m_fColor[1], 0.3f);
    }
    member.GetArea(area, cx, cy);
    EXPECT_NEAR(volume, area * 1.2, 1e-5);
    float top = -1e9f, bottom = 1e9f, maxY = -1e9f;
    for (const auto& s : member.objects3D)
        for (std::size_t i = 0; i < s->m_aVertex.size(); i += 3) {
            top = std::max(top, s->m_aVertex[i + 2]);
            bottom = std::min(bottom, s->m_aVertex[i + 2]);
            maxY = std::max(maxY, s->m_aVertex[i + 1]);
        }
    // The z argument is the member's top; the body hangs down from it by H, to 0.95.
    EXPECT_NEAR(top, 4, 1e-5);
    EXPECT_NEAR(bottom, 4 - 3.05, 1e-5);
    EXPECT_NEAR(maxY, 20, 1e-5);  // POS 0 lies toward −y
    member.TYPE = 0;
    member.SPC = 1;
    member.LEARSPC.HT = 0.2;
    member.FormMe_3D(0, 0, 0);
    // Four profile parts and two more. The count is not ten, so a second call rebuilds the list
    // instead of adding to it.
    EXPECT_EQ(member.objects3D.size(), 6u);  // the brace and its corbel
    CPDQWKCGJ plain;  // H3 0: that part is empty
    plain.FormMe_3D(0, 0, 0);
    EXPECT_EQ(plain.objects3D.size(), 3u);
}

std::string MemberDocument(const CPDQWKCGJ& member) {
    return pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) {
        xml.NewChild("JGD");
        member.SaveData(&xml, "KC");
        // Placed behind the member so that a reader can show it has moved past the whole element,
        // corbels included.
        xml.NewSimpleChild("NEXT", "%d", 9);
        xml.EndNode();
    });
}

TEST(PmBerthing, ElementAndRecordWithCorbels) {
    CPDQWKCGJ member;
    member.HID = 4, member.TYPE = 0, member.SPC = 1, member.EAR = 1, member.QBL = 0.25, member.SC = 3;
    member.LEAR.BT = 0.4, member.LEAR.HT = 0.5;
    member.REAR = member.LEAR;
    member.REAR.LEFT = 0;
    member.LEARSPC.HB = 0.2;
    const std::string bytes = MemberDocument(member);
    // The two marks tell the loader that corbel data follows.
    EXPECT_NE(bytes.find("EAR=\"1\" VER=\"1\" VER2=\"1\""), std::string::npos) << bytes;
    CYqXMLLoadAndSave reader(bytes);
    CPDQWKCGJ back;
    back.LoadData(&reader, "KC");
    int next = 0;
    // Succeeds only if LoadData left the reader just behind the member.
    EXPECT_EQ(reader.GetValue("NEXT", next), 1);
    EXPECT_EQ(back.LEAR.BT, 0.4);
    EXPECT_EQ(back.REAR.LEFT, 0);
    EXPECT_EQ(back.LEARSPC.HB, 0.2);
    EXPECT_EQ(back.QBL, 0.25);
    EXPECT_EQ(back.SC, 3);
    // Writing the loaded member again also covers the fields not compared one by one.
    EXPECT_EQ(MemberDocument(back), bytes);

    // Without VER / VER2 the corbels keep their defaults.
    std::string old = bytes;
    // The 17 characters are exactly the two attributes with their leading spaces. The corbel data
    // stays in the text, but without the marks it is not taken up.
    old.erase(old.find(" VER=\"1\" VER2=\"1\""), 17);
    CYqXMLLoadAndSave oldReader(old);
    CPDQWKCGJ legacy;
    legacy.LoadData(&oldReader, "KC");
    EXPECT_EQ(legacy.HID, 4);
    EXPECT_EQ(legacy.LEAR.BT, 0);
    EXPECT_EQ(legacy.LEARSPC.HB, 0);
    EXPECT_EQ(legacy.LEARSPC.T, 0.3);
    EXPECT_EQ(legacy.REARSPC.LEFT, 0);

    auto out = calcframe::TextFile::ToMemory();
    member.SaveData(out.get());
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    CPDQWKCGJ text;
    ASSERT_EQ(text.LoadData(in.get()), 1);
    auto again = calcframe::TextFile::ToMemory();
    text.SaveData(again.get());
    EXPECT_EQ(again->Bytes(), out->Bytes());
    // Cleared trailing flags: no corbel records follow.
    std::string flagless = out->Bytes();
    const auto flags = flagless.find(",1,1,1\n");
    // Guards the substr below, which would otherwise keep the entire record when the flags are not
    // found.
    ASSERT_NE(flags, std::string::npos);
    // Everything after the flag line is cut off too, so success shows that the loader does not
    // look for corbel lines. The first of the three flags is EAR and stays 1.
    flagless = flagless.substr(0, flags) + ",1,0,0\n";
    auto short_in = calcframe::TextFile::FromBytes(flagless);
    CPDQWKCGJ shortRecord;
    EXPECT_EQ(shortRecord.LoadData(short_in.get()), 1);
    EXPECT_EQ(shortRecord.LEAR.BT, 0);
    EXPECT_EQ(shortRecord.EAR, 1);

    std::string fixture;
    ASSERT_TRUE(winport::ReadFileBytes(std::string(PIERMODEL_FIXTURES) + "/deck/kc.txt", fixture));
    auto corpus = calcframe::TextFile::FromBytes(fixture);
    CPDQWKCGJ fromFixture;
    EXPECT_EQ(fromFixture.LoadData(corpus.get()), 1);
    EXPECT_EQ(fromFixture.REARSPC.BT, 0.3);
}

TEST(PmBerthing, CopyAndPlan) {
    CPDQWKCGJ slabType;
    slabType.TYPE = 1;
    slabType.T = 3;
    slabType.HID = 7;
    slabType.QBL = 2;
    CPDQWKCGJ copy;
    copy.SetInfo(&slabType);
    EXPECT_EQ(copy.TYPE, 1);
    EXPECT_EQ(copy.T, 1.5);  // a slab type's thickness stays
    // Neither the identity nor the QBL value travels with SetInfo: HID keeps its -1 and QBL its 0.
    EXPECT_EQ(copy.HID, -1);
    EXPECT_EQ(copy.QBL, 0);
    auto canvas = CBase_SGT::NewMemDxf();
    slabType.DrawPM(canvas.get(), 100, 0);
    auto rects = pm_test::EntitiesOf<ACAD_POLYLINE>(*canvas);
    ASSERT_EQ(rects.size(), 1u);
    CPDQWKCGJ eared;
    eared.EAR = 1;
    eared.LEAR.BT = eared.REAR.BT = 0.5;
    eared.LEAR.T = eared.REAR.T = 0.4;
    auto plan = CBase_SGT::NewMemDxf();
    eared.DrawPM(plan.get(), 0, 0);
    // The member's own rectangle and one for each of the two corbels.
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_POLYLINE>(*plan).size(), 3u);
    auto dims = CBase_SGT::NewMemDxf();
    const float before = dims->DimSize[0];
    eared.Draw_LeftView_Dim(dims.get(), 0, 0, 1000);
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_DIMENSION>(*dims).size(), 3u + 2u + 4u);
    // Drawing must leave the canvas's dimension size as it found it, because later drawings share
    // that setting.
    EXPECT_EQ(dims->DimSize[0], before);
}

}  // namespace pdqw_kcgj_test
