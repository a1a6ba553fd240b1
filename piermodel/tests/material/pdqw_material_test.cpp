// Material records: XML at version 5 against committed files, the old
// attribute lists, missing children and attributes, text records, names cut
// to 31 bytes, and the editing table's rows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>
#include <materials/material_lookup.h>
#include <sectiondesign/custom_jm_data.h>
#include <winport/text_file.h>

#include "piermodel/pdqw_material.h"
#include "qbtest/scratch_folder.h"

namespace pdqw_material_test {

// Writes the material records of the general, pile, beam and slab classes and reads them back as
// XML and as text, then checks the table that edits them. The layout of the XML depends on the
// global G_nFileVersion, so each XML test sets it through ScopedFileVersion before it writes or
// reads. The concrete grade HNT and the property block prop are separate data, and setting one
// does not update the other. The committed fixtures fix the exact bytes of version 5.
const std::string kMaterialFixtures = std::string(PIERMODEL_FIXTURES) + "/materials/";

// Sets the file version for the scope.
struct ScopedFileVersion {
    // The old version is kept before the new one is set, and the destructor puts it back even when
    // an ASSERT leaves the test early.
    explicit ScopedFileVersion(int v) : kept(G_nFileVersion) { G_nFileVersion = v; }
    ~ScopedFileVersion() { G_nFileVersion = kept; }
    int kept;
};

std::string WrittenXml(CPDQWMaterial& m) {
    const qbtest::ScratchFolder scratch("pm_material_test");
    const std::string path = scratch.File("material.xml");
    {
        // The inner block destroys the writer before the file is read, so the bytes are those of a
        // finished document.
        CYqXMLLoadAndSave writer(path.c_str(), 1);
        writer.NewChild("Segment");
        m.SaveData(&writer, "Mat");
        writer.EndNode();
    }
    std::string bytes;
    winport::ReadFileBytes(path, bytes);
    return bytes;
}

// Compares exactly, without a tolerance, so a property that lost digits on its way through a file
// counts as different.
bool SameProps(const Con_Prop& a, const Con_Prop& b) {
    return a.fcuk == b.fcuk && a.fc == b.fc && a.fcm == b.fcm && a.ft == b.ft && a.fck == b.fck && a.fcmk == b.fcmk &&
           a.ftk == b.ftk && a.Ec == b.Ec && a.Ecc == b.Ecc && a.Vc == b.Vc && a.at == b.at;
}

TEST(PmMaterial, XmlOfEachClassAtVersionFive) {
    ScopedFileVersion version(5);
    CPDQWMaterial concrete;
    concrete.HNT = 40;
    concrete.CS = 1;
    concrete.N = "海工C40";
    // Setting HNT does not touch prop, so the properties of grade 40 are fetched by hand; without
    // this the record would carry grade 40 with the properties of 45.
    get_rc_property(40, &concrete.prop);
    CPDQWMat_Zhuang pile;
    pile.GANG = 2;
    pile.NGX = "灌芯";
    CPDQWMat_Liang beam;
    beam.HNTYZ = 50;
    beam.DCH = 22.5;
    CPDQWMat_Ban slab;
    const struct {
        CPDQWMaterial* material;
        const char* file;
    } cases[] = {{&concrete, "material.xml"}, {&pile, "pile.xml"}, {&beam, "beam.xml"}, {&slab, "slab.xml"}};
    for (const auto& c : cases) {
        const std::string bytes = WrittenXml(*c.material);
        const std::string fixture = kMaterialFixtures + c.file;
        // With the variable set the fixture is rewritten before it is read, so the comparison
        // below then holds against bytes just written. Check the changed files by eye before
        // keeping them.
        if (std::getenv("QB_REGEN_FIXTURES")) winport::WriteFileAtomic(fixture, bytes);
        std::string stored;
        ASSERT_TRUE(winport::ReadFileBytes(fixture, stored)) << c.file;
        EXPECT_EQ(bytes, stored) << c.file;
    }

    // Read back, each into a fresh record of its class.
    auto readBack = [](CPDQWMaterial& into, const std::string& file) {
        CYqXMLLoadAndSave reader((kMaterialFixtures + file).c_str(), 0);
        return into.LoadData(&reader, "Mat");
    };
    CPDQWMaterial c2;
    EXPECT_EQ(readBack(c2, "material.xml"), 1);
    EXPECT_EQ(c2.HNT, 40);
    EXPECT_EQ(c2.CS, 1);
    EXPECT_EQ(c2.N, "海工C40");
    EXPECT_TRUE(SameProps(c2.prop, concrete.prop));
    CPDQWMat_Zhuang p2;
    // The written pile still had the properties of its constructor, and a new record has the same
    // ones. Clearing them first makes the comparison show that they came from the file.
    p2.propGX = Con_Prop{};
    readBack(p2, "pile.xml");
    EXPECT_EQ(p2.GANG, 2);
    EXPECT_EQ(p2.NGX, "灌芯");
    EXPECT_TRUE(SameProps(p2.propGX, pile.propGX));
    CPDQWMat_Liang b2;
    readBack(b2, "beam.xml");
    EXPECT_EQ(b2.HNTYZ, 50);
    EXPECT_EQ(b2.DCH, 22.5);
    EXPECT_EQ(slab.GetClassNameA(), "CPDQWMat_Ban");
}

TEST(PmMaterial, OlderFilesAndMissingParts) {
    {
        // Version 4: the beam's five old attributes in their order.
        ScopedFileVersion version(4);
        CPDQWMat_Liang beam;
        CYqXMLLoadAndSave reader(std::string_view(
            "<Segment><Mat HNT=\"35\" GAMA=\"24.5\" HNTYZ=\"50\" GAMAYZ=\"26\" DCH=\"18\"><RC fcuk=\"1\"/></Mat>"
            "</Segment>"));
        beam.LoadData(&reader, "Mat");
        EXPECT_EQ(beam.HNT, 35);
        EXPECT_EQ(beam.GAMA, 24.5);
        EXPECT_EQ(beam.HNTYZ, 50);
        EXPECT_EQ(beam.GAMAYZ, 26.0);
        EXPECT_EQ(beam.DCH, 18.0);
        // Neither CS nor N is in the old list, so both keep the record's own values. At version 5
        // a missing attribute is instead read as 0 or as an empty name.
        EXPECT_EQ(beam.CS, 0);
        EXPECT_EQ(beam.N, "自定义");
        EXPECT_EQ(beam.prop.fcuk, 45);  // no "RC" read before version 5
    }
    ScopedFileVersion version(5);
    {
        // No "RC" children: the constructor's properties stay.
        CPDQWMat_Zhuang pile;
        // Kept before loading, since propGX has to be compared with what the constructor gave it.
        const Con_Prop before = pile.propGX;
        // Here the element is the root of the document; above it lay under a Segment. LoadData
        // finds it in both places.
        CYqXMLLoadAndSave reader(std::string_view("<Mat HNT=\"30\" GAMA=\"25\" CS=\"0\" N=\"x\"/>"));
        pile.LoadData(&reader, "Mat");
        EXPECT_EQ(pile.HNT, 30);
        EXPECT_TRUE(SameProps(pile.propGX, before));
        // Fewer attributes: the missing numbers 0, names empty.
        EXPECT_EQ(pile.GANG, 0);
        EXPECT_EQ(pile.GGAMA, 0.0);
        EXPECT_EQ(pile.NGX, "");
    }
    {
        // No such element: nothing changes.
        CPDQWMaterial m;
        CYqXMLLoadAndSave reader(std::string_view("<Other HNT=\"30\"/>"));
        // A missing element also returns 1, so the result does not tell whether anything was read.
        EXPECT_EQ(m.LoadData(&reader, "Mat"), 1);
        EXPECT_EQ(m.HNT, 45);
    }
}

TEST(PmMaterial, TextRecordsAndLongNames) {
    CPDQWMat_Liang beam;
    beam.N = "现浇";
    beam.NYZ = "预制";
    beam.GAMAYZ = 26.5;
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(beam.Save_Data(out.get()), 1);
    CPDQWMat_Liang back;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    EXPECT_EQ(back.Load_Data(in.get()), 1);
    EXPECT_EQ(back.N, "现浇");
    EXPECT_EQ(back.NYZ, "预制");
    EXPECT_EQ(back.GAMAYZ, 26.5);
    EXPECT_TRUE(SameProps(back.propYZ, beam.propYZ));
    // Without a file the text reader reports 0.
    EXPECT_EQ(back.Load_Data(nullptr), 0);

    CPDQWMat_Zhuang pile;
    pile.NGX = "一二三四五六七八九十一二三四五六七八九十";  // 40 GBK bytes
    pile.N = "a,b";                                        // a comma ends the name on reading
    auto out2 = calcframe::TextFile::ToMemory();
    pile.Save_Data(out2.get());
    CPDQWMat_Zhuang pile2;
    auto in2 = calcframe::TextFile::FromBytes(out2->Bytes());
    pile2.Load_Data(in2.get());
    // Names are cut to 31 bytes. Fifteen characters take 30, and the sixteenth would need byte 32,
    // so it is dropped whole.
    EXPECT_EQ(pile2.NGX, "一二三四五六七八九十一二三四五");  // 30 bytes: whole characters
    EXPECT_EQ(pile2.N, "a");

    // The grade alone does not refresh the properties.
    CPDQWMaterial concrete;
    concrete.HNT = 30;
    EXPECT_EQ(concrete.prop.fcuk, 45);
}

// Finds a row by its caption, since row positions change with the material class and the flags.
// Rows count from 1, so 0 can mean that no row has the text.
int RowWithText(CPDQWMatTable& t, const std::string& text) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (t.GetHangLieString(r, 1) == text) return r;
    return 0;
}

TEST(PmMaterial, TableRowsByClass) {
    CPDQWMat_Liang beam;
    int castInPlace = 1;
    CPDQWMatTable table;
    table.pMaterial = &beam;
    // The table keeps a pointer to the flag, so a changed castInPlace shows after the next
    // UpdateTable. The flag is declared before the table and outlives it.
    table.pXianJiao = &castInPlace;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 2);
    EXPECT_NE(RowWithText(table, "现浇梁砼容重(kN/m3)"), 0);
    castInPlace = 0;
    table.UpdateTable();
    // A precast beam has one row more than one cast in place.
    EXPECT_EQ(table.m_nHangNum, 3);
    const int precast = RowWithText(table, "预制梁砼容重(kN/m3)");
    ASSERT_NE(precast, 0);
    // A value above the limit is refused; an accepted one goes straight into the beam behind
    // pMaterial.
    EXPECT_FALSE(table.CommitText(precast, 2, "100001"));
    EXPECT_TRUE(table.CommitText(precast, 2, "26.5"));
    EXPECT_EQ(beam.GAMAYZ, 26.5);
    EXPECT_EQ(table.GetCell(precast, 2)->Format(), "%.3f");

    CPDQWMat_Ban slab;
    table.pMaterial = &slab;
    table.UpdateTable();
    EXPECT_NE(RowWithText(table, "预制板砼容重(kN/m^3~)"), 0);

    CPDQWMat_Zhuang pile;
    table.pMaterial = &pile;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 5);
    const int steel = RowWithText(table, "钢材号");
    ASSERT_NE(steel, 0);
    EXPECT_EQ(table.GetCell(steel, 2)->ChoiceTexts().size(), 4u);
    EXPECT_NE(RowWithText(table, "灌芯混凝土等级"), 0);

    const int kept = G_bCustomRC;
    // The flag is global and is put back by hand at the end. The checks between are EXPECT and not
    // ASSERT, because an early return would leave it set for later tests.
    G_bCustomRC = 1;
    table.UpdateTable();
    EXPECT_NE(RowWithText(table, "自定义混凝土"), 0);
    EXPECT_NE(RowWithText(table, "自定义灌芯混凝土"), 0);
    G_bCustomRC = kept;
}

}  // namespace pdqw_material_test
