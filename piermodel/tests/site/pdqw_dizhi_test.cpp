// Soil layers, boreholes, the geology and the standard stratum: positions
// in a borehole, size factors, text records and elements with their
// goldens, and the refused counts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>
#include <winport/text_file.h>

#include "members_support.h"
#include "piermodel/pdqw_dizhi.h"
#include "piermodel/read_check.h"
#include "site/site_support.h"

namespace pdqw_dizhi_test {

using pm_site_test::Fixture;
using pm_site_test::Read;
using pm_site_test::StoredBytes;
using pm_site_test::Written;

// Checks soil layers, boreholes, the geology and the standard stratum: two size factors, the place
// of a level in a borehole, and the text and XML forms. Stored forms are compared byte for byte
// with fixtures or literals, then read back into objects whose differing values show what was
// really loaded. Bad input must leave the target as it was and be reported by a ReadCheck that
// lives during the read. The return value differs: the geology's text read gives 0 for a refused
// record, the stratum's element read still gives 1.
TEST(PmSiteStratum, SizeFactorsBySoilKind) {
    CPDQWBZDC_CS clay;
    // The base is 0.8 / 1.6 = 0.5, and the exponents 1/5 and 1/4 give about 0.871 and 0.841. For
    // sand, TLB = 1, both exponents are 1/3 and the factors about 0.794.
    EXPECT_DOUBLE_EQ(clay.GetPxsi(1.6), std::pow(0.5, 1.0 / 5));
    EXPECT_DOUBLE_EQ(clay.GetPxp(1.6), std::pow(0.5, 1.0 / 4));
    EXPECT_EQ(clay.GetPxsi(0.8), 1.0);
    // 0.8 / 0.5 would be 1.6; the factor is held at 1, so small diameters never raise the
    // resistance.
    EXPECT_EQ(clay.GetPxp(0.5), 1.0);
    CPDQWBZDC_CS sand;
    sand.TLB = 1;
    EXPECT_DOUBLE_EQ(sand.GetPxsi(1.6), std::pow(0.5, 1.0 / 3));
    EXPECT_DOUBLE_EQ(sand.GetPxp(1.6), std::pow(0.5, 1.0 / 3));
}

TEST(PmSiteBorehole, PositionAgainstALayer) {
    CPDQWBZZK hole;
    hole.DingGaoCheng = 2;
    hole.CengShu = 2;
    hole.DiCeng[0].HouDu = 3;  // 2 … -1
    hole.DiCeng[1].HouDu = 4;  // -1 … -5
    struct Case {
        int layer;
        float y;
        int where;
    };
    // -1 means at or above the layer's top, 1 at or below its bottom, and 0 between them. A level
    // within 0.0005 of a boundary counts as on it: 1.9995 is the top of layer 0, while 1.99 is
    // inside. Layers 2 and -1 do not exist here and also give 0, so a caller cannot tell them from
    // a level inside a layer.
    for (const Case& c : {Case{0, 2.5f, -1}, Case{0, 2.0f, -1}, Case{0, 1.9995f, -1}, Case{0, 1.99f, 0},
                          Case{0, -0.9995f, 1}, Case{0, -3.0f, 1}, Case{1, -1.0f, -1}, Case{1, -3.0f, 0},
                          Case{1, -5.0f, 1}, Case{1, -4.9995f, 1}, Case{2, -3.0f, 0}, Case{-1, 0.0f, 0}}) {
        EXPECT_EQ(hole.GetWeiZhi(c.layer, c.y), c.where) << c.layer << " " << c.y;
    }
    CPDQWBZZK fresh;
    // New layers 0 to 9 carry their own index as BH, while layer 12 has 0.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fresh.DiCeng[static_cast<std::size_t>(i)].BH, i);
    EXPECT_EQ(fresh.DiCeng[12].BH, 0);
}

TEST(PmSiteStratum, TextGoldenAndPointCountCutTo20) {
    CPDQWBZDC_CS s;
    s.SetName("粉质黏土");
    s.HouDu = 4.5;
    s.TLB = 1;
    s.YLNUM = 3;
    const std::string golden = Fixture("stratum.txt");
    EXPECT_EQ(StoredBytes(s), golden);
    CPDQWBZDC_CS back;
    // Cleared so that the 3 checked below can come from the file alone.
    back.YLNUM = 0;
    // The fixture is stored in GBK and Read takes UTF-8, hence the conversion. StoredBytes goes
    // the other way for the byte comparison.
    EXPECT_EQ(Read(back, winport::GbkToUtf8(golden).text), 1);
    EXPECT_EQ(back.MingCheng, "粉质黏土");
    EXPECT_EQ(back.YLNUM, 3);
    EXPECT_EQ(back.P[2], 100);
    EXPECT_EQ(back.e[2], 0.664);
    EXPECT_EQ(back.TLB, 1);
    EXPECT_EQ(StoredBytes(back), golden);

    std::string values;
    for (int i = 0; i < 25; ++i) values += (i ? "," : "") + std::to_string(i + 1);
    const std::string record = "淤泥,6\n18,20,10,25,5,25,5,0\n25\n" + values + "\n" + values +
                               "\n19,800,0.7,15,160,0,1\n1.75,2.5\n";
    CPDQWBZDC_CS cut;
    pier::ReadCheck check;
    EXPECT_EQ(Read(cut, record), 1);
    EXPECT_TRUE(check.Clean()) << check.First();
    // 25 points are declared and present, but 20 are kept and nothing is reported. Further1 = 1.75
    // shows that the surplus values were passed over and the later lines still read in place.
    EXPECT_EQ(cut.YLNUM, 20);
    EXPECT_EQ(cut.P[19], 20);
    EXPECT_EQ(cut.e[0], 1);
    EXPECT_EQ(cut.Further1, 1.75);

    // Without the mark the further values keep theirs; a count of 0 reads
    // the empty array lines and no values.
    CPDQWBZDC_CS old;
    EXPECT_EQ(Read(old, "淤泥,6\n18,20,10,25,5,25,5,0\n0\n\n\n19,800,0.7,15,160,0,0\n"), 1);
    EXPECT_EQ(old.YLNUM, 0);
    EXPECT_EQ(old.P[1], 50);
    EXPECT_EQ(old.Further1, 1.6);
}

TEST(PmSiteStratum, ElementGoldenAndDamagedElementKept) {
    CPDQWBZDC_CS s;
    s.SetName("粉砂");
    s.BH = 2;
    s.YLNUM = 4;
    s.Further1 = 9;
    const std::string golden = Fixture("stratum.xml");
    const std::string bytes = pm_test::WrittenXml([&](CYqXMLLoadAndSave& xml) { s.SaveData(&xml, "BZDC"); });
    EXPECT_EQ(bytes, golden);
    CYqXMLLoadAndSave reader(golden);
    CPDQWBZDC_CS back;
    EXPECT_EQ(back.LoadData(&reader, "BZDC"), 1);
    EXPECT_EQ(back.MingCheng, "粉砂");
    EXPECT_EQ(back.BH, 2);
    EXPECT_EQ(back.YLNUM, 4);
    EXPECT_EQ(back.P[3], 200);
    // The element does not carry Further1: the 9 set before writing is absent, and the reader
    // keeps its default 1.6.
    EXPECT_EQ(back.Further1, 1.6);

    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string doc = golden;
        doc.replace(doc.find(from), from.size(), to);
        return doc;
    };
    // Cutting at the first array and closing the element gives well-formed XML that lacks its
    // arrays, which is a different fault from a bad value.
    const std::size_t p = golden.find("<P>");
    for (const std::string& doc : {replaced("YLNUM=\"4\"", "YLNUM=\"-1\""), replaced("THICK=\"6.000000\"", "THICK=\"inf\""),
                                   replaced("<e>0.754000", "<e>1e999"), golden.substr(0, p) + "</BZDC>"}) {
        pier::ReadCheck check;
        CYqXMLLoadAndSave r{std::string_view(doc)};
        CPDQWBZDC_CS kept;
        // The return value stays 1 for a damaged element, so the check is what reveals the damage.
        // The name remains the default and not the one in the document, which shows that nothing
        // was taken over in part.
        EXPECT_EQ(kept.LoadData(&r, "BZDC"), 1);
        EXPECT_EQ(kept.MingCheng, "淤泥") << doc;
        EXPECT_FALSE(check.Clean()) << doc;
    }
}

TEST(PmSiteGeology, BoreholesRoundTripAndCountsBeyondTheArraysRefused) {
    CPDQWDiZhi geology;
    geology.ZuanKongShu = 2;
    geology.ZuanKong[1].MingCheng = "钻孔2";
    geology.ZuanKong[1].CengShu = 3;
    geology.ZuanKong[1].DiCeng[2].SetName("中砂");
    geology.ZuanKong[1].DiCeng[2].HouDu = 12.25;
    const std::string text = Written(geology);
    // A borehole writes as many layers as CengShu says: two for the first, three for the second.
    // Layers beyond that count stay out of the file.
    EXPECT_EQ(text,
              "2\n2,0.000000,钻孔1\n淤泥,6.000000\n淤泥,6.000000\n3,0.000000,钻孔2\n淤泥,6.000000\n淤泥,6.000000\n"
              "中砂,12.250000\n");
    CPDQWDiZhi back;
    EXPECT_EQ(Read(back, text), 1);
    EXPECT_EQ(Written(back), text);

    // Eleven boreholes, or sixteen layers, are refused whole: the surplus
    // lines are never taken as the following records.
    std::string eleven = "11\n";
    for (int i = 0; i < 11; ++i) eleven += "1,0,K\nA,1\n";
    std::string sixteen = "1\n16,0,K\n";
    for (int i = 0; i < 16; ++i) sixteen += "A,1\n";
    for (const std::string& bad : {eleven, sixteen, std::string("1\n-1,0,K\n"), std::string("2\n1,0,K\nA,1\n")}) {
        pier::ReadCheck check;
        // The target starts as a copy of a filled geology, so a read that replaced even part of it
        // before failing would change the text compared below.
        CPDQWDiZhi kept = back;
        EXPECT_EQ(Read(kept, bad), 0);
        EXPECT_EQ(Written(kept), text);
        EXPECT_FALSE(check.Clean());
    }

    CPDQWBZDC layer;
    std::string longName;
    // The limit is counted in GBK bytes: 60 characters take 120 there, and the 51 that remain take
    // 102. In the UTF-8 string each has three bytes, so the cut must fall between characters.
    for (int i = 0; i < 60; ++i) longName += "砂";
    layer.SetName(longName);
    EXPECT_EQ(layer.MingCheng.size(), 51u * 3);  // 51 characters of 2 GBK bytes
}

}  // namespace pdqw_dizhi_test
