// The crane, its legs and wheels, and the crane state: rails, the text
// records with their bounds, name cuts and the plan drawings.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>
#include <winport/encoding.h>
#include <winport/text_file.h>

#include "members_support.h"
#include "piermodel/pdqw_menji.h"
#include "piermodel/pdqw_mjstate.h"
#include "piermodel/read_check.h"

namespace pdqw_menji_test {

const std::string kFixtures = std::string(PIERMODEL_FIXTURES) + "/members/";

// With the default rail numbers 4 and 8 are accepted and 3 is not. A negative GDHQ is refused even
// for 8, which passed before.
TEST(PmCraneState, RailsAndElement) {
    CPDQWMJState s;
    EXPECT_EQ(s.IsGuiDaoValid(4), 1);
    EXPECT_EQ(s.IsGuiDaoValid(8), 1);
    EXPECT_EQ(s.IsGuiDaoValid(3), 0);
    s.GDHQ = -1;
    EXPECT_EQ(s.IsGuiDaoValid(8), 0);

    CPDQWMJState second;
    second.State = 0;
    second.GDHQ = 2;
    second.GDHH = 5;
    const std::string bytes = pm_test::WrittenXml([&](CYqXMLLoadAndSave& w) {
        w.NewChild("PDQWData");
        CPDQWMJState().SaveData(&w, "MenJi1");
        second.SaveData(&w, "MenJi2");
        w.EndNode();
    });
    std::string golden;
    ASSERT_TRUE(winport::ReadFileBytes(kFixtures + "states.xml", golden));
    EXPECT_EQ(bytes, golden);
    CYqXMLLoadAndSave reader{std::string_view(bytes)};
    CPDQWMJState read;
    // MenJi2 is asked for without reading MenJi1 first, so the load has to find its element by
    // name and pass over the other one.
    EXPECT_EQ(read.LoadData(&reader, "MenJi2"), 1);
    EXPECT_EQ(read.State, 0);
    EXPECT_EQ(read.GDHQ, 2);
    EXPECT_EQ(read.GDHH, 5);
    // The return value is 1 here too, so it does not tell whether an element was found.
    EXPECT_EQ(read.LoadData(&reader, "MenJi2"), 1);  // none left: unchanged
    EXPECT_EQ(read.GDHH, 5);
}

// The legs have different wheel counts, 3 and 1, so a record that mixed up the legs or their
// wheels would show. Only Lun[2] gets its own spacing; the first wheel keeps the default 0.177.
CPDQWMenJi TwoLegCrane() {
    CPDQWMenJi crane;
    crane.SetDaiHao("M2");
    crane.SetXingHao("MQ-40t");
    crane.GuiJu = 16;
    crane.JiJu = 10.5;
    crane.ZhiTuiShu = 2;
    crane.ZhiTui[0].LunShu = 3;
    crane.ZhiTui[0].TuiYa_Max = 500;
    crane.ZhiTui[0].Lun[2].JianJu = 0.8;
    crane.ZhiTui[1].LunShu = 1;
    crane.ZhiTui[1].TuiYa_4 = 12.5;
    return crane;
}

// The bytes must equal the golden file, and reading them back must restore the crane. Only the
// legs within ZhiTuiShu are in the record, so the third leg of the crane read keeps its default
// name.
TEST(PmCrane, TextRecordGoldenAndRoundTrip) {
    const CPDQWMenJi crane = TwoLegCrane();
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(crane.SaveData(out.get()), 1);
    std::string golden;
    ASSERT_TRUE(winport::ReadFileBytes(kFixtures + "crane.txt", golden));
    EXPECT_EQ(out->Bytes(), golden);

    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    CPDQWMenJi read;
    ASSERT_EQ(read.LoadData(in.get()), 1);
    EXPECT_EQ(read.DaiHao, "M2");
    EXPECT_EQ(read.XingHao, "MQ-40t");
    EXPECT_EQ(read.GuiJu, 16);
    EXPECT_EQ(read.ZhiTuiShu, 2);
    EXPECT_EQ(read.ZhiTui[0].LunShu, 3);
    EXPECT_EQ(read.ZhiTui[0].TuiYa_Max, 500);
    EXPECT_EQ(read.ZhiTui[0].Lun[0].JianJu, 0.177);
    EXPECT_EQ(read.ZhiTui[0].Lun[2].JianJu, 0.8);
    EXPECT_EQ(read.ZhiTui[1].LunShu, 1);
    EXPECT_EQ(read.ZhiTui[1].TuiYa_4, 12.5);
    EXPECT_EQ(read.ZhiTui[2].MingCheng, "C");  // legs past the count stay as they were
    EXPECT_EQ(crane.SaveData(static_cast<calcframe::TextFile*>(nullptr)), 0);
}

// A record is a header line ending in the leg count, then for each leg a line with its name, wheel
// count and four loads, followed by one line per wheel. More than 4 legs or 20 wheels is refused,
// as is a negative count.
TEST(PmCrane, OutOfRangeCountsAndBrokenRecordsAreRefused) {
    const struct {
        const char* record;
        const char* why;
    } refused[] = {
        {"M9,X,5,30,115,26,17.5,5\n", "five legs"},
        {"M9,X,5,30,115,26,17.5,-1\n", "negative legs"},
        {"M9,X,5,30,115,26,17.5,1\nA,21,440,440,440,440\n", "21 wheels"},
        {"M9,X,5,30,115,26,17.5,1\nA,-1,440,440,440,440\n", "negative wheels"},
        {"M9,X,5,30,115,26,17.5,1\nA,2,440,440,440,440\n0.2,0,0,0\n", "a wheel missing"},
        {"M9,X,5,30,nan,26,17.5,0\n", "self weight nan"},
        {"M9,X,5,30\n", "fields missing"},
    };
    // The crane starts with known values so that a partial load would show. In the record with a
    // wheel missing, the header and the leg line are readable and the lack appears only at the
    // end, yet DaiHao must still be M2.
    for (const auto& r : refused) {
        pier::ReadCheck check;
        auto in = calcframe::TextFile::FromBytes(r.record);
        CPDQWMenJi crane = TwoLegCrane();
        EXPECT_EQ(crane.LoadData(in.get()), 0) << r.why;
        EXPECT_EQ(crane.DaiHao, "M2") << r.why;
        EXPECT_EQ(crane.ZhiTuiShu, 2) << r.why;
        EXPECT_EQ(crane.ZhiTui[0].LunShu, 3) << r.why;
        EXPECT_FALSE(check.Clean()) << r.why;
    }
}

// The limit counts GBK bytes, not characters or UTF-8 bytes. The mixed name is 1 + 12 × 2 = 25
// bytes; M and nine Chinese characters make 1 + 9 × 2 = 19, which fills the limit exactly.
TEST(PmCrane, NamesCutAt19GbkBytesOnACharacter) {
    const std::string mixed = "M岸边起重机一二三四五六七";  // 25 GBK bytes
    ASSERT_EQ(winport::GbkLength(mixed), 25u);
    CPDQWMenJi crane;
    crane.SetDaiHao(mixed);
    EXPECT_EQ(crane.DaiHao, "M岸边起重机一二三四");
    crane.SetXingHao("岸边起重机一二三四五六七");  // 24 bytes: 18 kept, no half character
    EXPECT_EQ(crane.XingHao, "岸边起重机一二三四");
    // The text is converted to GBK before it is read, and loading has to cut names as the setters
    // do, both the crane's and the leg's. The leg has 0 wheels, so no wheel lines follow it.
    auto in = calcframe::TextFile::FromBytes(winport::Utf8ToGbk(mixed + ",型号,5,30,115,26,17.5,1\n" + mixed +
                                                                 ",0,1,2,3,4\n")
                                                       .text);
    ASSERT_EQ(crane.LoadData(in.get()), 1);
    EXPECT_EQ(winport::GbkLength(crane.DaiHao), 19u);
    EXPECT_EQ(crane.ZhiTui[0].MingCheng, "M岸边起重机一二三四");
}

// A leg without wheels draws nothing. A single wheel is a rectangle 100 by 300 set back from the
// leg's point by its spacing: 1000 − 177 = 823, so x runs from 773 to 873.
TEST(PmCrane, PlanDrawings) {
    auto canvas = CBase_SGT::NewMemDxf();
    CPDQWMenJiZhiTui leg;
    leg.LunShu = 0;
    leg.DrawMe(canvas.get(), 0, 0);
    EXPECT_EQ(canvas->GetEntityCount(), 0);
    leg.LunShu = 1;
    leg.DrawMe(canvas.get(), 1000, 0);
    ASSERT_EQ(canvas->GetEntityCount(), 1);
    const auto* wheel = dynamic_cast<const ACAD_POLYLINE*>(canvas->GetEntity(0));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->GetColor(), 2);
    EXPECT_TRUE(pm_test::At(wheel->m_min, 773, -150));
    EXPECT_TRUE(pm_test::At(wheel->m_max, 873, 150));

    auto plan = CBase_SGT::NewMemDxf();
    TwoLegCrane().DrawMe(plan.get(), 0, 0);
    const auto texts = pm_test::EntitiesOf<ACAD_TEXT>(*plan);
    // The places follow from JiJu 10.5 and GuiJu 16: B is at x = 10500, D is 400 above y = 16000,
    // and the sea side label sits at half the base, 10500 / 2 = 5250.
    ASSERT_EQ(texts.size(), 5u);  // four legs whatever the count, then the sea side
    EXPECT_EQ(texts[0]->text, "A");
    EXPECT_TRUE(pm_test::At(texts[1]->pt, 10500, -900));
    EXPECT_EQ(texts[3]->text, "D");
    EXPECT_TRUE(pm_test::At(texts[3]->pt, 0, 16400));
    EXPECT_EQ(texts[4]->text, "海侧");
    EXPECT_EQ(texts[4]->pt.x, 5250);
    const auto rects = pm_test::EntitiesOf<ACAD_POLYLINE>(*plan);
    // Legs C and D are drawn with their default two wheels although ZhiTuiShu is 2, so the count
    // is 1 + 3 + 1 + 2 + 2 = 9.
    ASSERT_EQ(rects.size(), 1u + 3 + 1 + 2 + 2);  // the frame, then each leg's wheels
    EXPECT_EQ(rects[0]->GetColor(), 1);
    EXPECT_TRUE(pm_test::At(rects[0]->m_max, 10500, 16000));
    const auto links = pm_test::EntitiesOf<ACAD_LINE>(*plan);
    // A leg with n wheels has n − 1 link lines, so 3, 1, 2 and 2 wheels give 2 + 0 + 1 + 1 = 4.
    EXPECT_EQ(links.size(), 2u + 0 + 1 + 1);
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_POINT>(*plan).size(), 2u);
}

}  // namespace pdqw_menji_test
