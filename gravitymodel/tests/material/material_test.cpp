// Material records (current and older form), fill strengths, byte limits of
// names and the lists with their capacity.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gravitymodel/material_list.h"
#include "gravitymodel/mt_material.h"

#include "gm_test_support.h"

namespace {

using calcframe::TextFile;
using namespace gravitymodel;

// Checks material records by writing them to in-memory text files and reading them back, and by
// loading hand-written or fixture bytes. Save gives the bytes of one record; a fresh record's
// Load_Data or LoadMaterialList then takes them. Load and save calls return 1 when they succeed
// and 0 for a null file. Where a line such as NEXT follows the data, reading it with
// gm_test::NextLine proves that the loader took exactly its own lines. Texts are UTF-8 in memory
// and GBK in files, so expected or input text with Chinese passes through Utf8ToGbk.
template <class M>
std::string Save(const M& m) {
    auto f = TextFile::ToMemory();
    // EXPECT rather than ASSERT: a fatal assertion needs a function returning void, and this one
    // returns the bytes.
    EXPECT_EQ(m.Save_Data(f.get()), 1);
    return f->Bytes();
}



// The defaults also decide what a short record loads as, since a missing field leaves the value
// already in the object.
TEST(GmMaterial, Defaults) {
    const CMTMaterial_GJ gj;
    EXPECT_EQ(gj.Name, "混凝土");
    EXPECT_EQ(gj.Flag, 0);
    EXPECT_EQ(gj.GamaAbove, 24.0);
    EXPECT_EQ(gj.GamaBelow, 14.0);
    EXPECT_EQ(gj.GamaSat, 24.0);
    const CMTMaterial_TL tl;
    EXPECT_EQ(tl.Name, "细砂");
    EXPECT_EQ(tl.FaiAbove, 30.0);
    EXPECT_EQ(tl.FaiBelow, 28.0);
    EXPECT_EQ(tl.CAbove, 0.0);
    EXPECT_EQ(tl.CBelow, 0.0);
}

TEST(GmMaterial, CurrentRecordKeepsNameWithComma) {
    CMTMaterial_GJ m;
    m.Flag = 7;
    m.Name = "C30,水下 混凝土";
    m.GamaAbove = 25;
    m.GamaBelow = 15.5;
    m.GamaSat = 25.25;
    const std::string bytes = Save(m);
    // The last field of the first line is the version; with 1 the name has a line of its own, so
    // its comma separates no fields. Doubles are written with six decimals.
    EXPECT_EQ(bytes, "7,1,25.000000,15.500000,25.250000,1\n" + winport::Utf8ToGbk("C30,水下 混凝土\n").text);
    CMTMaterial_GJ back;
    auto f = TextFile::FromBytes(bytes);
    ASSERT_EQ(back.Load_Data(f.get()), 1);
    EXPECT_EQ(back.Name, m.Name);
    EXPECT_EQ(back.Flag, 7);
    EXPECT_EQ(back.GamaBelow, 15.5);
    EXPECT_EQ(back.GamaSat, 25.25);
}

TEST(GmMaterial, FillRecordStrengthOrder) {
    CMTMaterial_TL m;
    m.FaiAbove = 35;
    m.FaiBelow = 33;
    m.CAbove = 1.5;
    m.CBelow = 0.5;
    const std::string bytes = Save(m);
    // The two Fai values come first, then the two C values, above before below in both pairs. Four
    // different numbers make any swap visible.
    EXPECT_NE(bytes.find("\n35.000000,33.000000,1.500000,0.500000\n"), std::string::npos) << bytes;
    CMTMaterial_TL back;
    auto f = TextFile::FromBytes(bytes + "NEXT\n");
    ASSERT_EQ(back.Load_Data(f.get()), 1);
    EXPECT_EQ(back.Name, "细砂");
    EXPECT_EQ(back.FaiAbove, 35);
    EXPECT_EQ(back.FaiBelow, 33);
    EXPECT_EQ(back.CAbove, 1.5);
    EXPECT_EQ(back.CBelow, 0.5);
    EXPECT_EQ(gm_test::NextLine(f.get()), "NEXT\n");
}

TEST(GmMaterial, OlderRecordsFromFixture) {
    auto f = TextFile::FromBytes(gm_test::Fixture("material", "v0_list.cl"));
    std::vector<CMTMaterial_GJ> list;
    ASSERT_EQ(LoadMaterialList(f.get(), list, 20), 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Name, "钢筋混凝土");
    EXPECT_EQ(list[0].GamaAbove, 25);
    EXPECT_EQ(list[1].Flag, 2);
    EXPECT_EQ(list[1].Name, "块石");  // no version field: the older form
    EXPECT_EQ(list[1].GamaAbove, 17.5);
    EXPECT_EQ(list[1].GamaSat, 19);
    EXPECT_EQ(list[2].Name, "浆砌片石");
    EXPECT_EQ(gm_test::NextLine(f.get()), "END\n");  // no name lines were read

    // The older form loses what follows a comma in the name, and the
    // fields after it shift.
    CMTMaterial_GJ shifted;
    auto g = TextFile::FromBytes(winport::Utf8ToGbk("1,浆砌,片石,22,12\n").text);
    ASSERT_EQ(shifted.Load_Data(g.get()), 1);
    EXPECT_EQ(shifted.Name, "浆砌");
    // 片石 takes the third field, is no number and leaves the default 24.0, while 22 moves on into
    // GamaBelow.
    EXPECT_EQ(shifted.GamaAbove, 24.0);
    EXPECT_EQ(shifted.GamaBelow, 22);
}

TEST(GmMaterial, LongNamesCutOnCharacterBoundary) {
    std::string longName;
    // One 砂 is 3 bytes in UTF-8 and 2 in GBK, so the name is 90 bytes in memory and 60 in the
    // file.
    for (int i = 0; i < 30; ++i) longName += "砂";  // 60 GBK bytes
    CMTMaterial_TL m;
    // Direct assignment goes round SetName, so the cut must come from saving or loading.
    m.Name = longName;
    CMTMaterial_TL back;
    auto f = TextFile::FromBytes(Save(m));
    back.Load_Data(f.get());
    // 24 whole characters make 48 GBK bytes; a 25th would make 50. In UTF-8 the same 24 characters
    // are 72 bytes.
    EXPECT_EQ(winport::GbkLength(back.Name), 48u);
    EXPECT_EQ(back.Name, longName.substr(0, 24 * 3));
    EXPECT_EQ(back.FaiAbove, 30);  // the strength line still read in step

    CMTMaterial_GJ older;
    auto g = TextFile::FromBytes(winport::Utf8ToGbk("0,A" + longName + ",20,10,21,0\n").text);
    older.Load_Data(g.get());
    // The one-byte A shifts the boundary: 1 + 24 * 2 = 49 bytes still fit, so the limit is counted
    // in bytes and not in characters.
    EXPECT_EQ(winport::GbkLength(older.Name), 49u);
    EXPECT_EQ(older.GamaAbove, 20);
    older.SetName(longName);
    EXPECT_EQ(winport::GbkLength(older.Name), 48u);
}

TEST(GmMaterial, MissingFieldsKeepValuesAndNullFiles) {
    CMTMaterial_GJ m;
    // A single field carries no version, so the older form applies and no name line is expected;
    // the load succeeds with only Flag changed.
    auto f = TextFile::FromBytes("5\n");
    ASSERT_EQ(m.Load_Data(f.get()), 1);
    EXPECT_EQ(m.Flag, 5);
    EXPECT_EQ(m.Name, "混凝土");
    EXPECT_EQ(m.GamaAbove, 24.0);
    EXPECT_EQ(m.Load_Data(nullptr), 0);
    EXPECT_EQ(m.Save_Data(nullptr), 0);
    CMTMaterial_TL t;
    EXPECT_EQ(t.Load_Data(nullptr), 0);
    EXPECT_EQ(t.Save_Data(nullptr), 0);
}

TEST(GmMaterial, ListRoundTripAndCapacity) {
    std::vector<CMTMaterial_TL> list(3);
    list[0].Name = "中砂";
    list[1].FaiBelow = 31;
    list[2].Name = "回填,块石";
    auto w = TextFile::ToMemory();
    ASSERT_EQ(SaveMaterialList(w.get(), list), 1);

    std::vector<CMTMaterial_TL> back;
    auto r = TextFile::FromBytes(w->Bytes());
    ASSERT_EQ(LoadMaterialList(r.get(), back, 30), 1);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].Name, "中砂");
    EXPECT_EQ(back[1].FaiBelow, 31);
    EXPECT_EQ(back[2].Name, "回填,块石");

    // Above the capacity: the extra records are read and dropped, so what
    // follows the list is read in step.
    auto c = TextFile::FromBytes(w->Bytes() + "NEXT\n");
    // The vector still holds three records from the load before; a size of 2 shows that loading
    // replaces the contents and does not append.
    ASSERT_EQ(LoadMaterialList(c.get(), back, 2), 1);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].FaiBelow, 31);
    EXPECT_EQ(gm_test::NextLine(c.get()), "NEXT\n");

    // A negative count is an empty list; a huge one stops at the end.
    auto n = TextFile::FromBytes("-4\nNEXT\n");
    ASSERT_EQ(LoadMaterialList(n.get(), back, 30), 1);
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(gm_test::NextLine(n.get()), "NEXT\n");
    // The list gets its size from the records actually read, not from the stated count, and
    // running out of input still returns 1.
    auto h = TextFile::FromBytes(winport::Utf8ToGbk("2000000000\n0,1,20,10,20,1\n碎石\n").text);
    std::vector<CMTMaterial_GJ> gj;
    ASSERT_EQ(LoadMaterialList(h.get(), gj, 20), 1);
    ASSERT_EQ(gj.size(), 1u);
    EXPECT_EQ(gj[0].Name, "碎石");
    EXPECT_EQ(LoadMaterialList(nullptr, gj, 20), 0);
    // A null file fails before the list is touched, so the earlier record stays.
    EXPECT_EQ(gj.size(), 1u);
}

}  // namespace
