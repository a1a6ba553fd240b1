// The pile's XML element and text record: byte-exact forms, round trips,
// the version gate of the second section, the number's byte cut, and the
// records a reader refuses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <markupio/xml_load_save.h>
#include <winport/encoding.h>
#include <winport/text_file.h>

#include "piermodel/pdqw_zhuang.h"

namespace pdqw_zhuang_io_test {

const std::string kFixtures = std::string(PIERMODEL_FIXTURES) + "/pile/";

// G_nFileVersion is process-wide, so the old value goes back in the destructor, which also runs
// when a failed ASSERT leaves the test early. Otherwise one test's version would decide how later
// tests read sect2.
struct ScopedFileVersion {
    explicit ScopedFileVersion(int v) : kept(G_nFileVersion) { G_nFileVersion = v; }
    ~ScopedFileVersion() { G_nFileVersion = kept; }
    int kept;
};

std::string Fixture(const std::string& name) {
    std::string bytes;
    // A fatal ASSERT cannot be used in a function that returns a value, so a file that fails to
    // load is reported by name and the caller goes on with whatever bytes there are.
    EXPECT_TRUE(winport::ReadFileBytes(kFixtures + name, bytes)) << name;
    return bytes;
}

// The pile written as element "Z" of a document "Segment".
std::string WrittenXml(CPDQWZhuang& pile) {
    std::string folder = (std::filesystem::temp_directory_path() / "pm-pile-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and the file path
    // can be built only after this call.
    EXPECT_NE(mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/pile.xml";
    {
        // The inner block ends the writer's life before the file is read back, so whatever its
        // destructor still does to the file is done by then.
        CYqXMLLoadAndSave writer(path.c_str(), 1);
        writer.NewChild("Segment");
        pile.SaveData(&writer, "Z");
        writer.EndNode();
    }
    std::string bytes;
    winport::ReadFileBytes(path, bytes);
    std::filesystem::remove_all(folder);
    return bytes;
}

// This constructor takes the document text, not a path as in WrittenXml. LoadData is expected to
// return 1 even when the element is absent or its record is refused, so callers must look at the
// fields to learn whether anything was read.
void ReadXml(const std::string& document, CPDQWZhuang& pile) {
    CYqXMLLoadAndSave reader(document);
    EXPECT_EQ(pile.LoadData(&reader, "Z"), 1);
}

// A pile whose every field differs from the defaults.
CPDQWZhuang SamplePile() {
    CPDQWZhuang p;
    p.ZMID = 3;
    p.XOFF = 0.25;
    p.YOFF = -0.5;
    p.DBG = -31.5;
    p.ALFA = 120;
    p.ZZ = 0;
    p.PB = 5;
    p.SetType(PDQW_ZHUANG_GANGGUAN);
    p.CCLTX = 2;
    p.SetBH("Z-12号");
    p.X = 12.25;
    p.Y = 40.5;
    p.Z = 3.2;
    p.LenIn = 1.2;
    p.GX = 1;
    p.GXLEN = 7.5;
    p.GXHNT = 40;
    p.BJM = 1;
    p.BJMNUM = 2;
    p.ZJFK = 1;
    p.Off = 1;
    p.PileType = "PHC600AB110";
    p.t[0] = 16;
    p.s[0] = 6;
    p.s[1] = 14.5;
    p.sect.B = 1000;
    p.sect.H = 960;
    p.SetType2(PDQW_ZHUANG_PHC);
    p.sect2.B = 600;
    p.sect2.H = 380;
    return p;
}

// Off and the second section are left out because their survival depends on the route: the text
// record does not carry Off, and the XML reader takes sect2 only at version 2. Callers check those
// themselves. Doubles are compared exactly, so the written form must lose no digits of the sample
// values.
void ExpectSameRecord(const CPDQWZhuang& a, const CPDQWZhuang& b) {
    EXPECT_EQ(a.ZMID, b.ZMID);
    EXPECT_EQ(a.XOFF, b.XOFF);
    EXPECT_EQ(a.YOFF, b.YOFF);
    EXPECT_EQ(a.DBG, b.DBG);
    EXPECT_EQ(a.ALFA, b.ALFA);
    EXPECT_EQ(a.ZZ, b.ZZ);
    EXPECT_EQ(a.PB, b.PB);
    EXPECT_EQ(a.ZX, b.ZX);
    EXPECT_EQ(a.CCLTX, b.CCLTX);
    EXPECT_EQ(a.BH, b.BH);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.Z, b.Z);
    EXPECT_EQ(a.LenIn, b.LenIn);
    EXPECT_EQ(a.GX, b.GX);
    EXPECT_EQ(a.GXLEN, b.GXLEN);
    EXPECT_EQ(a.GXHNT, b.GXHNT);
    EXPECT_EQ(a.BJM, b.BJM);
    EXPECT_EQ(a.BJMNUM, b.BJMNUM);
    EXPECT_EQ(a.ZJFK, b.ZJFK);
    EXPECT_EQ(a.PileType, b.PileType);
    // The whole arrays are compared, not just the first BJMNUM entries, so unused slots must
    // survive the trip too.
    for (int i = 0; i < CPDQWZhuang::kMaxWallChanges; ++i) {
        EXPECT_EQ(a.t[i], b.t[i]) << i;
        EXPECT_EQ(a.s[i], b.s[i]) << i;
    }
    EXPECT_EQ(a.sect.TYPE, b.sect.TYPE);
    EXPECT_EQ(a.sect.B, b.sect.B);
    EXPECT_EQ(a.sect.H, b.sect.H);
}

TEST(PmPileFiles, XmlElementByteExactAndBack) {
    // The version must be set before the read, since LoadData consults it to decide on sect2.
    ScopedFileVersion version(2);
    CPDQWZhuang pile = SamplePile();
    const std::string written = WrittenXml(pile);
    EXPECT_EQ(written, Fixture("pile.xml"));
    CPDQWZhuang back;
    ReadXml(written, back);
    ExpectSameRecord(back, pile);
    EXPECT_EQ(back.Off, 1);
    EXPECT_EQ(back.sect2.TYPE, 4);  // version 2 reads the second section
    EXPECT_EQ(back.sect2.B, 600.0);
    // Writing the pile once more also covers what ExpectSameRecord does not compare: a value lost
    // on reading would change these bytes.
    EXPECT_EQ(WrittenXml(back), written);
}

TEST(PmPileFiles, SecondSectionReadOnlyAtVersionTwo) {
    const std::string document = Fixture("pile.xml");
    // Versions on both sides of 2 are tried, so the gate has to be equality; a test for "2 or
    // later" would fail at 3 and 5.
    for (int v : {1, 3, 5}) {
        ScopedFileVersion version(v);
        CPDQWZhuang back;
        // 1234 differs from the 600 stored in the document, so it shows whether the reader touched
        // the field.
        back.sect2.B = 1234;
        ReadXml(document, back);
        EXPECT_EQ(back.sect.B, 1000.0) << v;
        EXPECT_EQ(back.sect2.B, 1234.0) << v;  // kept
        EXPECT_EQ(back.sect2.TYPE, 0) << v;
    }
    CPDQWZhuang untouched;  // no element of that name
    untouched.DBG = -9;
    // The element ZM begins with the name that is looked up, so a match on the first letter alone
    // would wrongly read it.
    ReadXml("<?xml version=\"1.0\" encoding=\"GB2312\" ?><Segment><ZM A=\"1\"/></Segment>", untouched);
    EXPECT_EQ(untouched.DBG, -9.0);
}

TEST(PmPileFiles, TextRecordByteExactAndBack) {
    CPDQWZhuang pile = SamplePile();
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(pile.SaveData(out.get()), 1);
    EXPECT_EQ(out->Bytes(), Fixture("pile.txt"));
    CPDQWZhuang back;
    // The line that starts with ## has to be skipped as a comment before the record is parsed.
    auto in = calcframe::TextFile::FromBytes("## a pile\n" + out->Bytes());
    ASSERT_EQ(back.LoadData(in.get()), 1);
    ExpectSameRecord(back, pile);
    EXPECT_EQ(back.Off, 0);  // not in the text record
    EXPECT_EQ(back.sect2.B, 600.0);

    // Without the flag no type line follows: the next line holds the walls.
    CPDQWZhuang noType;
    // The last field of the first line is the flag for a type line. It is 0 here, so PileType
    // keeps its default and the second line fills t with its first five numbers and s with the
    // other five. The tenth field, the pile's number, may be empty.
    auto old = calcframe::TextFile::FromBytes(
        "-1,0,0,-28,0,1,4,0,0,,0,0,0,1,0,6,45,0,1,0,0\n"
        "30,18,16,14,12,2.5,2.5,3,3.5,4\n");
    ASSERT_EQ(noType.LoadData(old.get()), 1);
    EXPECT_EQ(noType.PileType, "PHC700A");
    EXPECT_EQ(noType.t[0], 30.0);
    EXPECT_EQ(noType.s[0], 2.5);

    EXPECT_EQ(back.SaveData(nullptr), 0);
    EXPECT_EQ(back.LoadData(nullptr), 0);
}

// A 120-byte number is kept to 99 GBK bytes, cut before a character that
// would not fit whole (49 two-byte characters: 98 bytes).
TEST(PmPileFiles, LongNumberCutOnACharacter) {
    std::string number;
    for (int i = 0; i < 60; ++i) number += "桩";
    // Checks the premise of the test: 60 characters of two bytes each.
    ASSERT_EQ(winport::GbkLength(number), 120u);
    std::string expected;
    // The 50th character would take bytes 99 and 100, one past the limit, so 49 remain.
    for (int i = 0; i < 49; ++i) expected += "桩";

    CPDQWZhuang p;
    p.SetBH(number);
    EXPECT_EQ(p.GetBH(), expected);

    const std::string ascii = "A" + number;  // 121 bytes: 1 + 49 characters fit in 99
    auto in = calcframe::TextFile::FromBytes(winport::Utf8ToGbk("-1,0,0,-28,0,1,4,0,0," + ascii +
                                                                ",0,0,0,1,0,6,45,0,1,0,1\nPHC\n20,18,16,14,12,2,2.5,3,3.5,4\n")
                                                 .text);
    CPDQWZhuang fromText;
    ASSERT_EQ(fromText.LoadData(in.get()), 1);
    // With the one-byte letter in front, 1 + 98 fills the 99 bytes exactly. Together with the
    // first number this tells a cut at 99 on a character boundary from a fixed cut at 98.
    EXPECT_EQ(fromText.GetBH(), "A" + expected);
    EXPECT_EQ(winport::GbkLength(fromText.GetBH()), 99u);

    CPDQWZhuang fromXml;
    std::string document = Fixture("pile.xml");
    const std::string stored = "BH=\"Z-12号\"";
    // The fixture is GBK, so the pattern is converted before the search. The length replaced below
    // must be that of the converted text too, because 号 takes three bytes in UTF-8 but two in GBK.
    const auto at = document.find(winport::Utf8ToGbk(stored).text);
    ASSERT_NE(at, std::string::npos);
    document.replace(at, winport::Utf8ToGbk(stored).text.size(), winport::Utf8ToGbk("BH=\"" + number + "\"").text);
    ReadXml(document, fromXml);
    EXPECT_EQ(fromXml.GetBH(), expected);
}

// A change-point count outside 0 … 5 or a number that is not finite makes
// the reader refuse the record: the text reader returns 0, the element
// reader leaves the pile as it was; neither indexes past the walls.
TEST(PmPileFiles, UnsoundRecordsRefused) {
    const struct {
        const char* file;
    } texts[] = {{"bjmnum9.txt"}, {"bjmnum_negative.txt"}, {"nan_batter.txt"}};
    for (const auto& c : texts) {
        CPDQWZhuang p;
        // DBG is the fourth field of the text record and the change-point count comes far later,
        // so finding -9 afterwards means that the record was checked before its values were
        // stored.
        p.DBG = -9;
        auto in = calcframe::TextFile::FromBytes(Fixture(c.file));
        EXPECT_EQ(p.LoadData(in.get()), 0) << c.file;
        EXPECT_EQ(p.DBG, -9.0) << c.file;
        EXPECT_EQ(p.BJMNUM, 1) << c.file;
        EXPECT_EQ(p.PileType, "PHC700A") << c.file;
    }
    for (const char* file : {"bjmnum9.xml", "inf_offset.xml"}) {
        ScopedFileVersion version(2);
        CPDQWZhuang p;
        p.DBG = -9;
        // ReadXml expects a return of 1 here as well; the refusal shows only in the fields below,
        // which keep -9 or their defaults.
        ReadXml(Fixture(file), p);
        EXPECT_EQ(p.DBG, -9.0) << file;
        EXPECT_EQ(p.BJMNUM, 1) << file;
        EXPECT_EQ(p.sect.B, 820.0) << file;
        EXPECT_EQ(p.XOFF, 0.0) << file;
    }
}

}  // namespace pdqw_zhuang_io_test
