// Mobile machines: wheel numbering and default places, the plan drawing,
// the element with its coefficient rule and damaged counts, and the text
// records.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <markupio/xml_load_save.h>

#include "members_support.h"
#include "piermodel/pdqw_liuji.h"
#include "piermodel/read_check.h"
#include "site/site_support.h"

namespace pdqw_liuji_test {

using pm_site_test::Read;
using pm_site_test::Written;

// Follows a machine record from its defaults through its drawing, its XML element and its text
// form. Element and Written turn a record into bytes, and the tests compare those bytes to show
// that two records agree in all that is written, or that a failed read left a record like a new
// one. NLUN decides how many entries of the fixed wheel array are drawn and written. The XML and
// text readers differ in how they treat a zero K and in what they return for a damaged count.
std::string Element(const CPDQWLiuJi& m) {
    return pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) { m.SaveData(&xml, "LJ"); });
}

TEST(PmMachine, NewMachineWheelsAndTheirNumbers) {
    const CPDQWLiuJi m;
    const double places[4][2] = {{1.5, 0.35}, {1.5, 2.15}, {5.5, 0.35}, {5.5, 2.15}};
    for (int i = 0; i < 4; ++i) {
        const CPDQWLiuJiLun& w = m.Lun[static_cast<std::size_t>(i)];
        EXPECT_EQ(w.BH, std::string(1, static_cast<char>('A' + i)));
        EXPECT_EQ(w.X, places[i][0]);
        EXPECT_EQ(w.Y, places[i][1]);
        EXPECT_EQ(w.P, 15);
    }
    EXPECT_EQ(m.Lun[25].BH, "Z");
    // After Z the letters start again with the index divided by 26 behind them: 26 gives A1, 52
    // gives A2, and 99 = 3 * 26 + 21 gives V3.
    EXPECT_EQ(m.Lun[26].BH, "A1");
    EXPECT_EQ(m.Lun[52].BH, "A2");
    EXPECT_EQ(m.Lun[99].BH, "V3");
    // Only the first four wheels get default places; from the fifth on X starts at 0.
    EXPECT_EQ(m.Lun[4].X, 0);
}

TEST(PmMachine, PlanDrawsOutlineDimensionsWheelsAndAxes) {
    CPDQWLiuJi m;
    auto canvas = CBase_SGT::NewMemDxf();
    m.DrawMe(canvas.get(), 1000, 2000);
    const auto rects = pm_test::EntitiesOf<ACAD_POLYLINE>(*canvas);
    // One outline and four wheels, with the outline first.
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_TRUE(pm_test::At(rects[0]->m_min, 1000, 2000));
    // Metres are drawn as 1000 units from the insertion point: 1000 + 7.0 * 1000 = 8000 and 2000 +
    // 2.5 * 1000 = 4500.
    EXPECT_TRUE(pm_test::At(rects[0]->m_max, 8000, 4500));
    EXPECT_EQ(rects[0]->GetColor(), 1);
    for (std::size_t i = 1; i < 5; ++i) {
        // A wheel is drawn b = 0.25 m wide along x and a = 0.2 m along y, centred on its place.
        EXPECT_FLOAT_EQ(rects[i]->m_max.x - rects[i]->m_min.x, 250);
        EXPECT_FLOAT_EQ(rects[i]->m_max.y - rects[i]->m_min.y, 200);
        EXPECT_EQ(rects[i]->GetColor(), 2);
    }
    EXPECT_TRUE(pm_test::At(rects[4]->m_min, 1000 + 5500 - 125, 2000 + 2150 - 100));
    const auto dims = pm_test::EntitiesOf<ACAD_DIMENSION>(*canvas);
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_NEAR(dims[0]->textHeight, 3.0 * 0.7, 1e-6);
    std::vector<std::string> texts;
    for (const ACAD_TEXT* t : pm_test::EntitiesOf<ACAD_TEXT>(*canvas)) texts.push_back(t->text);
    // Wheel names come in array order before the axis letters, so text 0 below belongs to wheel A.
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "C", "D", "x", "y", "o"}));
    const auto wheelText = pm_test::EntitiesOf<ACAD_TEXT>(*canvas)[0];
    EXPECT_FLOAT_EQ(wheelText->height, 100);
    // Wheel A has its centre at (2500, 2350); the text sits 50 lower, half its height of 100.
    EXPECT_TRUE(pm_test::At(wheelText->pt, 2500, 2300));
    EXPECT_EQ(canvas->DimSize[5], 3.0f);  // the canvas's own sizes come back

    m.NLUN = 0;
    auto bare = CBase_SGT::NewMemDxf();
    m.DrawMe(bare.get(), 0, 0);
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_POLYLINE>(*bare).size(), 1u);
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_DIMENSION>(*bare).size(), 2u);
    EXPECT_EQ(pm_test::EntitiesOf<ACAD_TEXT>(*bare).size(), 3u);
}

TEST(PmMachine, ElementWithWheelsAndTheCoefficientRule) {
    CPDQWLiuJi m;
    m.SetCode("汽车吊");
    // The fifth wheel counts only once NLUN covers it; the edits to Lun[4] would otherwise stay
    // out of the element.
    m.NLUN = 5;
    m.Lun[4].X = 3.5;
    m.Lun[4].P = 120;
    const std::string bytes = Element(m);
    EXPECT_NE(bytes.find("L=\"7.000000\" W=\"2.500000\" NL=\"0.500000\" NW=\"0.100000\" NLUN=\"5\" K=\"1.000000\">"
                         "<Lun BH=\"A\" P=\"15.000000\" a=\"0.200000\" b=\"0.250000\" X=\"1.500000\" Y=\"0.350000\"/>"),
              std::string::npos)
        << bytes;
    CYqXMLLoadAndSave reader(bytes);
    CPDQWLiuJi back;
    EXPECT_EQ(back.LoadData(&reader, "LJ"), 1);
    EXPECT_EQ(back.BH, "汽车吊");
    EXPECT_EQ(back.Lun[4].P, 120);
    // Writing the record again compares the fields not checked one by one above.
    EXPECT_EQ(Element(back), bytes);

    // In XML a K of 0 and a missing K both load as 1.
    for (const char* doc : {"<LJ BH=\"Q\" L=\"7\" W=\"2\" NL=\"0\" NW=\"0\" NLUN=\"0\" K=\"0\"/>",
                            "<LJ BH=\"Q\" L=\"7\" W=\"2\" NL=\"0\" NW=\"0\" NLUN=\"0\"/>"}) {
        CYqXMLLoadAndSave r{std::string_view(doc)};
        CPDQWLiuJi q;
        q.LoadData(&r, "LJ");
        EXPECT_EQ(q.K, 1.0) << doc;
        EXPECT_EQ(q.NLUN, 0);
        EXPECT_EQ(Element(q).find("<Lun"), std::string::npos);
    }
    // The text reader has no such rule and keeps the 0.
    CPDQWLiuJi text;
    EXPECT_EQ(Read(text, "Q,7,2,0,0,0,0\n"), 1);
    EXPECT_EQ(text.K, 0);
}

TEST(PmMachine, WheelCountsBeyondTheArrayAreDamaged) {
    std::string wheels;
    for (int i = 0; i < 101; ++i) wheels += "<Lun BH=\"W\" P=\"1\"/>";
    const std::string doc = "<LJ BH=\"Q\" L=\"7\" W=\"2\" NL=\"0\" NW=\"0\" NLUN=\"101\" K=\"1\">" + wheels + "</LJ>";
    // The first document really holds 101 wheels, so it is the count itself that is refused and
    // not a lack of elements.
    for (const std::string& bad : {doc, std::string("<LJ BH=\"Q\" L=\"7\" W=\"2\" NL=\"0\" NW=\"0\" NLUN=\"-1\" K=\"1\"/>")}) {
        pier::ReadCheck check;
        CYqXMLLoadAndSave r{std::string_view(bad)};
        CPDQWLiuJi kept;
        // The XML reader returns 1 even for a damaged count; the damage shows only in the read
        // check. The text reader below returns 0 as well.
        EXPECT_EQ(kept.LoadData(&r, "LJ"), 1);
        // Nothing of the damaged element is kept, not even the code or the sizes that came before
        // the count.
        EXPECT_EQ(Element(kept), Element(CPDQWLiuJi()));
        EXPECT_FALSE(check.Clean());
    }
    std::string text = "Q,7,2,0,0,101,1\n";
    for (int i = 0; i < 101; ++i) text += "W,1,1,1,1,1\n";
    pier::ReadCheck check;
    CPDQWLiuJi kept;
    EXPECT_EQ(Read(kept, text), 0);
    EXPECT_EQ(Written(kept), Written(CPDQWLiuJi()));
    EXPECT_FALSE(check.Clean());
}

TEST(PmMachine, TextRecordsRoundTripWithCutNames) {
    CPDQWLiuJi m;
    m.NLUN = 2;
    m.Lun[1].SetBH("后轮");
    m.K = 0.5;
    const std::string text = Written(m);
    // The first line holds BH, L, W, NL, NW, NLUN and K; each wheel line then holds BH, P, a, b, X
    // and Y.
    EXPECT_EQ(text, "JX,7.000000,2.500000,0.500000,0.100000,2,0.500000\nA,15.000000,0.200000,0.250000,1.500000,0.350000\n"
                    "后轮,15.000000,0.200000,0.250000,1.500000,2.150000\n");
    CPDQWLiuJi back;
    EXPECT_EQ(Read(back, text), 1);
    EXPECT_EQ(Written(back), text);

    std::string code;
    for (int i = 0; i < 20; ++i) code += "吊";
    CPDQWLiuJi named;
    EXPECT_EQ(Read(named, code + ",7,2,0,0,0,1\n"), 1);
    // The limit works on GBK bytes but the string is UTF-8, where each of these characters takes 3
    // bytes: 45 bytes remain of 60.
    EXPECT_EQ(named.BH.size(), 15u * 3);  // 15 characters of 2 GBK bytes
    CPDQWLiuJi cut;
    // The first line promises two wheels and only one follows, so the read fails.
    EXPECT_EQ(Read(cut, "Q,7,2,0,0,2,1\nA,1,1,1,1,1\n"), 0);
}

}  // namespace pdqw_liuji_test
