// The beam's XML element and text record: goldens, round trips, the shape
// stored as read, and damaged records.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>
#include <winport/text_file.h>

#include "members_support.h"
#include "piermodel/pdqw_liang.h"
#include "piermodel/read_check.h"

namespace pdqw_liang_io_test {

// Holds the beam's two storage forms, an XML element and a two-line text record, to fixture files
// byte for byte, then reads the written bytes back and compares the fields. SampleBeam gives the
// filled beam, Fixture the expected bytes and ExpectSameBeam the comparison. Faulty input is tried
// on both forms, and they answer differently: the XML load returns 1 and keeps the beam as it was,
// while the text load returns 0. In both cases the fault reaches a ReadCheck that is created
// before the load and never passed to it.
const std::string kFixtures = std::string(PIERMODEL_FIXTURES) + "/members/";

// Uses EXPECT because the ASSERT macros only work in functions returning void; after a failed read
// the caller goes on with whatever bytes holds.
std::string Fixture(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(winport::ReadFileBytes(kFixtures + name, bytes)) << name;
    return bytes;
}

// The assignments up to WZ follow the field order of the text record's first line, which then ends
// with TYPE. SetType stores shape 2 and section code 10 together.
CPDQWLiang SampleBeam() {
    CPDQWLiang b;
    b.ZXID = 3;
    b.DZXS = 1;
    b.IDS = 4;
    b.DZXE = 2;
    b.IDE = 5;
    b.XS = 5.2;
    b.YS = 1.8;
    b.XE = 10.4;
    b.YE = 1.8;
    b.SGFF = 1;
    b.LS = 0.3;
    b.LE = 0.35;
    b.DKS = 0.02;
    b.DKE = 0.025;
    b.OFF = 0.75;
    b.DJS = 2;
    b.WZ = 1;
    b.SetType(PDQW_LJM_GONGZI);
    b.sect.B = 450;
    b.sect.Hd2 = 120;
    b.sect.HXJ = 180;
    return b;
}

// Compares exactly, without tolerance, so the written digits must restore each number in full. Of
// the section it checks only the fields SampleBeam touches; a new field in the record needs a line
// here.
void ExpectSameBeam(const CPDQWLiang& a, const CPDQWLiang& b) {
    EXPECT_EQ(a.ZXID, b.ZXID);
    EXPECT_EQ(a.DZXS, b.DZXS);
    EXPECT_EQ(a.IDS, b.IDS);
    EXPECT_EQ(a.DZXE, b.DZXE);
    EXPECT_EQ(a.IDE, b.IDE);
    EXPECT_EQ(a.XS, b.XS);
    EXPECT_EQ(a.YS, b.YS);
    EXPECT_EQ(a.XE, b.XE);
    EXPECT_EQ(a.YE, b.YE);
    EXPECT_EQ(a.SGFF, b.SGFF);
    EXPECT_EQ(a.LS, b.LS);
    EXPECT_EQ(a.LE, b.LE);
    EXPECT_EQ(a.DKS, b.DKS);
    EXPECT_EQ(a.DKE, b.DKE);
    EXPECT_EQ(a.OFF, b.OFF);
    EXPECT_EQ(a.DJS, b.DJS);
    EXPECT_EQ(a.WZ, b.WZ);
    EXPECT_EQ(a.TYPE, b.TYPE);
    EXPECT_EQ(a.sect.TYPE, b.sect.TYPE);
    EXPECT_EQ(a.sect.B, b.sect.B);
    EXPECT_EQ(a.sect.Hd2, b.sect.Hd2);
    EXPECT_EQ(a.sect.HXJ, b.sect.HXJ);
}

TEST(PmBeamIo, XmlGoldenRoundTripAndShapeStoredAsRead) {
    CPDQWLiang fresh, sample = SampleBeam();
    const std::string bytes = pm_test::WrittenXml([&](CYqXMLLoadAndSave& w) {
        w.NewChild("JGD");
        // The default beam and the filled one go into one document under different names, which
        // also shows that each is found by its name.
        fresh.SaveData(&w, "HL");
        sample.SaveData(&w, "ZL");
        w.EndNode();
    });
    EXPECT_EQ(bytes, Fixture("beam.xml"));
    pier::ReadCheck check;
    // The braces matter: with parentheses this line would declare a function taking a parameter
    // named bytes.
    CYqXMLLoadAndSave reader{std::string_view(bytes)};
    CPDQWLiang a, b;
    EXPECT_EQ(a.LoadData(&reader, "HL"), 1);
    EXPECT_EQ(b.LoadData(&reader, "ZL"), 1);
    EXPECT_TRUE(check.Clean()) << check.First();
    ExpectSameBeam(a, fresh);
    ExpectSameBeam(b, sample);

    // TYPE 3 beside a rectangle section code: both kept as they stand.
    CYqXMLLoadAndSave odd(std::string_view("<J><HL ZXID=\"0\" DZXS=\"0\" IDS=\"0\" DZXE=\"0\" IDE=\"0\" XS=\"0\" YS=\"0\" "
                                           "XE=\"0\" YE=\"0\" SGFF=\"0\" LS=\"0\" LE=\"0\" DKS=\"0\" DKE=\"0\" "
                                           "OFF=\"0\" DJS=\"0\" WZ=\"0\" TYPE=\"3\"><SECT TYPE=\"1\"/></HL></J>"));
    CPDQWLiang c;
    c.LoadData(&odd, "HL");
    // SetType would have turned shape 3 into section code 12, so loading evidently stores both
    // numbers without going through it.
    EXPECT_EQ(c.TYPE, 3);
    EXPECT_EQ(c.sect.TYPE, 1);
}

TEST(PmBeamIo, NonFiniteNumbersAreNotedAndTheBeamKept) {
    const struct {
        const char* document;
        const char* fault;
    } cases[] = {
        {"<J><HL ZXID=\"1\" DZXS=\"0\" IDS=\"0\" DZXE=\"0\" IDE=\"0\" XS=\"nan\"><SECT/></HL></J>",
         "元素HL的属性XS不是有限数值"},
        {"<J><HL ZXID=\"1\"><SECT TYPE=\"8\" B=\"inf\"/></HL></J>", "元素HL的截面尺寸不是有限数值"},
        {"<J><ZL ZXID=\"1\"/></J>", "缺少元素HL"},
    };
    for (const auto& c : cases) {
        pier::ReadCheck check;
        CYqXMLLoadAndSave reader{std::string_view(c.document)};
        CPDQWLiang beam = SampleBeam();
        // A refused element still returns 1; only the check tells that something went wrong.
        EXPECT_EQ(beam.LoadData(&reader, "HL"), 1);
        // The first two documents carry a valid ZXID of 1, yet the beam keeps 3, so one bad number
        // stops the whole element from being applied.
        ExpectSameBeam(beam, SampleBeam());
        EXPECT_EQ(check.First(), c.fault);
    }
}

TEST(PmBeamIo, TextRecordGoldenRoundTripAndRefusals) {
    const CPDQWLiang sample = SampleBeam();
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(sample.SaveData(out.get()), 1);
    EXPECT_EQ(out->Bytes(), Fixture("beam.txt"));
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    CPDQWLiang read;
    ASSERT_EQ(read.LoadData(in.get()), 1);
    ExpectSameBeam(read, sample);

    // In turn: nan as XS, inf as the section's height, the section line missing, and the first
    // line cut off after YS.
    const char* refused[] = {
        "3,1,4,2,5,nan,1.8,10.4,1.8,1,0.3,0.35,0.02,0.025,0.75,2,1,2\n10,450,1500,2000,1600,300,100,1600,300,120,600,180\n",
        "3,1,4,2,5,5.2,1.8,10.4,1.8,1,0.3,0.35,0.02,0.025,0.75,2,1,2\n10,450,inf,2000,1600,300,100,1600,300,120,600,180\n",
        "3,1,4,2,5,5.2,1.8,10.4,1.8,1,0.3,0.35,0.02,0.025,0.75,2,1,2\n",
        "3,1,4,2,5,5.2,1.8\n10,450,1500,2000,1600,300,100,1600,300,120,600,180\n",
    };
    for (const char* record : refused) {
        pier::ReadCheck check;
        auto f = calcframe::TextFile::FromBytes(record);
        CPDQWLiang beam;
        EXPECT_EQ(beam.LoadData(f.get()), 0) << record;
        // The beam stays at its defaults even where the first line was complete and valid, as in
        // the second and third records.
        ExpectSameBeam(beam, CPDQWLiang());
        EXPECT_FALSE(check.Clean()) << record;
    }
    // A null file gives 0 for loading and saving alike.
    EXPECT_EQ(read.LoadData(static_cast<calcframe::TextFile*>(nullptr)), 0);
    EXPECT_EQ(sample.SaveData(static_cast<calcframe::TextFile*>(nullptr)), 0);
}

}  // namespace pdqw_liang_io_test
