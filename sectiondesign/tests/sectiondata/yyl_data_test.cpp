// Prestress input: steel properties, tendon areas, diameter lists, control
// stress and the prestress block in its versions.

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/yyl_data.h>

#include "sd_compare.h"
#include "sd_test_support.h"

namespace {

using calcframe::TextFile;

std::string SaveBlock(CBeamYYLData& p) {
    auto f = TextFile::ToMemory();
    // Non-fatal, because ASSERT macros can be used only in functions that return nothing. The
    // bytes are returned in either case.
    EXPECT_EQ(p.SaveData(f.get()), 1);
    return f->Bytes();
}

// Hands back the return code unchecked, so that it serves both successful loads and refusals. The
// optional rest receives what the load left in the stream, which shows where it stopped reading.
int LoadBlock(CBeamYYLData& p, std::string bytes, std::string* rest = nullptr) {
    auto f = TextFile::FromBytes(std::move(bytes));
    const int rc = p.LoadData(f.get());
    if (rest) *rest = f->ReadBytes(f->BytesLeft());
    return rc;
}

// The members put fyk before fy and fy1, unlike Rein_Prop, so a row cannot be copied straight into
// a property record.
struct PropRow {
    int kind, steelClass;
    float fyk, fy, fy1, Es;
};

TEST(SdPrestress, SteelPropertiesOfEveryKindAndClass) {
    const PropRow rows[] = {
        {0, 0, 1470, 1040, 390, 195000}, {0, 1, 1570, 1110, 390, 195000}, {0, 2, 1670, 1180, 390, 195000},
        {0, 3, 1720, 1220, 390, 195000}, {0, 4, 1770, 1250, 390, 195000}, {0, 5, 1820, 1290, 390, 195000},
        {0, 6, 1860, 1320, 390, 195000}, {0, 7, 1960, 1380, 390, 195000},
        {1, 0, 1470, 1040, 410, 205000}, {1, 1, 1570, 1110, 410, 205000}, {1, 2, 1670, 1180, 410, 205000},
        {1, 3, 1770, 1250, 410, 205000}, {1, 4, 1860, 1320, 410, 205000},
        {2, 0, 1080, 760, 400, 200000}, {2, 1, 1230, 870, 400, 200000}, {2, 2, 1420, 1005, 400, 200000},
        {2, 3, 1570, 1110, 400, 200000},
        {3, 0, 980, 650, 400, 200000}, {3, 1, 1030, 685, 400, 200000}, {3, 2, 1080, 720, 400, 200000},
        {3, 3, 1230, 820, 400, 200000},
        {4, 0, 500, 420, 360, 180000}, {4, 6, 500, 420, 360, 180000},
        // Classes outside the kind's list take the nearest end.
        {0, 9, 1960, 1380, 390, 195000}, {1, 9, 1860, 1320, 410, 205000}, {2, -3, 1080, 760, 400, 200000},
        {3, 4, 1230, 820, 400, 200000},
    };
    // Class 9 of kind 0 must give the values of class 7, its last, and class -3 of kind 2 those of
    // class 0. Kind 4 gives the same values for classes 0 and 6.
    for (const PropRow& row : rows) {
        CYYLDataBase p;
        p.m_nSteelKind = row.kind;
        p.m_nClass = row.steelClass;
        // The 7 shows that n is left to the caller, and the zeros that the other four are really
        // written.
        Rein_Prop prop{7, 0, 0, 0, 0};
        p.Get_Rein_Prop(prop);
        SCOPED_TRACE(testing::Message() << "kind " << row.kind << " class " << row.steelClass);
        EXPECT_EQ(prop.n, 7);  // untouched
        EXPECT_FLOAT_EQ(prop.fyk, row.fyk);
        EXPECT_FLOAT_EQ(prop.fy, row.fy);
        EXPECT_FLOAT_EQ(prop.fy1, row.fy1);
        EXPECT_FLOAT_EQ(prop.Es, row.Es);
    }
    // A kind outside the known ones must leave the record as it was, so Es keeps its 5.
    CYYLDataBase unknown;
    unknown.m_nSteelKind = 9;
    Rein_Prop prop{1, 2, 3, 4, 5};
    unknown.Get_Rein_Prop(prop);
    EXPECT_FLOAT_EQ(prop.Es, 5);
}

TEST(SdPrestress, TendonArea) {
    CYYLDataBase strand;
    strand.m_nSteelKind = CYYLDataBase::kStrand;
    // Strand areas are looked up, not computed: a full circle of 15.2 would give about 181, the
    // table says 140. Sizes beyond the ends take the end values, so 4.0 gives the 9.82 of 5.0, and
    // 20 the 223 of 18.0. A size between entries also gets a listed area: 15.3 gives 140. The pair
    // 8.73 and 8.74 guards two neighbouring entries, 37.7 and 38.6.
    const std::pair<double, double> table[] = {{15.2, 140}, {15.3, 140}, {15.7, 150}, {4.0, 9.82}, {20, 223},
                                               {5.0, 9.82}, {8.74, 38.6}, {8.73, 37.7}, {18.0, 223}, {12.8, 98.7}};
    for (auto [d, area] : table) EXPECT_DOUBLE_EQ(strand.Get_YYLGJ_Ap(d), area) << d;
    CYYLDataBase wire;
    wire.m_nSteelKind = CYYLDataBase::kWire;
    // Wire and cold-drawn bars use the full circle: for 5 it is pi times 25 over 4, or 19.635, and
    // for 20 it is pi times 100.
    EXPECT_NEAR(wire.Get_YYLGJ_Ap(5), 19.635, 1e-3);
    wire.m_nSteelKind = CYYLDataBase::kColdDrawn;
    EXPECT_DOUBLE_EQ(wire.Get_YYLGJ_Ap(20), std::numbers::pi * 100);
}

TEST(SdPrestress, DiameterLists) {
    using List = std::vector<double>;
    CYYLDataBase p;
    // A marker that must disappear: for strand and wire the call replaces the content, which is
    // why the strand calls below reuse the list without clearing it.
    List list = {99};
    p.m_nSteelKind = CYYLDataBase::kStrand;
    p.m_nClass = 2;
    p.Get_Rein_DAry(list);
    EXPECT_EQ(list, (List{8.74, 15.2}));
    p.m_nClass = 9;  // the last class's list
    p.Get_Rein_DAry(list);
    EXPECT_EQ(list, (List{5, 5.8, 6.2, 6.5, 8, 8.6, 9.5, 10, 10.8, 11.1, 12.7, 12.9, 15.2}));
    p.m_nClass = 0;
    p.Get_Rein_DAry(list);
    EXPECT_EQ(list, (List{8, 8.6, 10, 10.8, 12, 12.9, 15.2}));

    p.m_nSteelKind = CYYLDataBase::kWire;
    list = {99};
    p.Get_Rein_DAry(list);
    EXPECT_EQ(list, (List{4, 4.8, 5, 6, 6.25, 7, 8, 9, 10, 12}));

    // The bar kinds append to what the caller passes.
    p.m_nSteelKind = CYYLDataBase::kThreadedBar;
    // The marker 1 has to stay in front, unlike the 99 above. Because the bar kinds append, the
    // list is cleared by hand before each of the next two calls.
    list = {1};
    p.Get_Rein_DAry(list);
    EXPECT_EQ(list, (List{1, 18, 25, 32, 40, 50}));
    p.m_nSteelKind = CYYLDataBase::kSteelBar;
    list.clear();
    p.Get_Rein_DAry(list);
    EXPECT_EQ(list, (List{6, 7, 7.1, 8, 9, 10, 10.7, 11, 12, 12.6, 13, 14, 16}));
    p.m_nSteelKind = CYYLDataBase::kColdDrawn;
    list.clear();
    p.Get_Rein_DAry(list);
    EXPECT_EQ(list, (List{6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}));
}

TEST(SdPrestress, ControlStress) {
    CBeamYYLData p;
    // The result is the slot's coefficient times the strength. The first slot still has its
    // default of 0.9, so 0.9 times 1860 is 1674; with 0.75 in the second slot it is 1395. Slot 2
    // lies past the two slots and gives 0 rather than reading outside the array.
    EXPECT_DOUBLE_EQ(p.GetSigmacon(0, 1860), 1674);
    p.m_dConCoef[1] = 0.75;
    EXPECT_DOUBLE_EQ(p.GetSigmacon(1, 1860), 1395);
    EXPECT_EQ(p.GetSigmacon(2, 1860), 0);
}

// The stored steel kind (the beam's prestress table offers every kind) and
// strength ratio survive the block, in the beam's record and the column's.
TEST(SdStoredSteelKind, ChoiceSurvivesSaveAndLoad) {
    // Kind and ratio are changed from the golden 4 and 0.9, so values that match afterwards must
    // have come through the block.
    CBeamYYLData p = sdtest::GoldenPrestress();
    p.m_nSteelKind = CYYLDataBase::kSteelBar;
    p.m_dOverTensionFactor = 0.8;
    const std::string block = SaveBlock(p);
    CBeamYYLData loaded;
    std::string rest;
    // The extra line has to be left over exactly, which proves that the load consumes its own
    // block and no more. In a member file other data may follow, so reading one line too many
    // would shift it.
    ASSERT_EQ(LoadBlock(loaded, block + "next\n", &rest), 1);
    EXPECT_EQ(rest, "next\n");
    EXPECT_EQ(loaded.m_nSteelKind, 2);
    EXPECT_EQ(loaded.m_dOverTensionFactor, 0.8);
    sdtest::ExpectSamePrestress(loaded, p);
    // Saving what was loaded must give the same bytes, which also covers number formats the field
    // comparison cannot see.
    EXPECT_EQ(SaveBlock(loaded), block);

    // The column record has its own save and load, so it goes through a separate round trip that
    // checks just these two fields.
    CColuYYLData column;
    column.m_nSteelKind = CYYLDataBase::kStrand;
    column.m_dOverTensionFactor = 0.85;
    auto out = TextFile::ToMemory();
    ASSERT_EQ(column.SaveData(out.get()), 1);
    CColuYYLData columnBack;
    auto in = TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(columnBack.LoadData(in.get()), 1);
    EXPECT_EQ(columnBack.m_nSteelKind, 0);
    EXPECT_EQ(columnBack.m_dOverTensionFactor, 0.85);
}

// A block whose lines end before the steel kind and the strength ratio
// takes cold-drawn HRB400 and 0.9, whatever the record held before.
TEST(SdStoredSteelKind, BlockWithoutThemTakesColdDrawnAndPointNine) {
    // The third line holds only the method and the sixth only the over-tension flag, where the
    // block in FailuresAndBoundedCounts has three values on each. The other lines are complete, so
    // the load must accept the block and still find the later fields in place.
    const std::string shortLines = "3\n2\n1\n2.5,8\n15\n1\n0,1,0.0001,1\n0,0.3,1\n0,0,0\n"
                                   "4\n0\n0\n0\n0\n2\n60,0\n60,0\n100,100\n"
                                   "2\n0.9,100,100,8,12,2\n0.9,100,100,8,12,2\n3\n1,1,1\n1,1,0.75\n1,1,0.75\n";
    CBeamYYLData p;
    // Set to something other than the expected defaults, so that a load that merely skipped the
    // absent fields would leave wire and 0.5 and fail.
    p.m_nSteelKind = CYYLDataBase::kWire;
    p.m_dOverTensionFactor = 0.5;
    ASSERT_EQ(LoadBlock(p, shortLines), 1);
    EXPECT_EQ(p.m_nMethod, 1);
    EXPECT_EQ(p.m_nSteelKind, CYYLDataBase::kColdDrawn);
    EXPECT_EQ(p.m_bOverTension, 1);
    EXPECT_EQ(p.m_dOverTensionFactor, 0.9);
}

// The values the three prestress fixtures hold, before the version rules.
CBeamYYLData FixtureValues() {
    // Steel kind and strength ratio are not set here; the test adds them for each version. Method
    // 0 and class 3 hold for the first two fixtures, and version 3 replaces them with 1 and 5.
    CBeamYYLData e;
    e.m_nMethod = 0, e.m_nClass = 3;
    e.m_dAnchorDeform = 2.5, e.m_dAnchorDist = 8, e.m_dDeltaT = 15;
    e.m_bOverTension = 1, e.m_nRelaxType = 2;
    e.m_bTimeLoss = 1, e.m_dPhi = 1.8, e.m_dEpsCs = 0.0002, e.m_nEnvKind = 0;
    e.m_nCrackGrade = 1, e.m_dAlphaCt = 0.4, e.m_bTotalLossGiven = 1;
    e.m_bCrackAllowed = 1, e.m_dSigmaY = 1.5, e.m_dVk = 120;
    e.m_dAs[0] = 10, e.m_dAs[1] = 20, e.m_dAs[2] = 30, e.m_dAs[3] = 40;
    e.m_dap[0] = 65, e.m_dAp[0] = 700, e.m_dap[1] = 75, e.m_dAp[1] = 300;
    e.m_dMk = 800, e.m_dM2Qk = 400;
    e.m_dConCoef[0] = 0.8, e.m_dTotalLoss[0] = 210, e.m_dMinLoss[0] = 150;
    e.m_nDMin[0] = 10, e.m_nD[0] = 14, e.m_nNum[0] = 5;
    e.m_dConCoef[1] = 0.72, e.m_dTotalLoss[1] = 190, e.m_dMinLoss[1] = 140;
    e.m_nDMin[1] = 9, e.m_nD[1] = 13, e.m_nNum[1] = 3;
    const double relax[3] = {0.9, 0.8, 0.7}, shrink[3] = {0.8, 0.7, 0.6}, ratio[3] = {0.6, 0.5, 0.4};
    std::copy(std::begin(relax), std::end(relax), e.m_dRelaxFactor);
    std::copy(std::begin(shrink), std::end(shrink), e.m_dShrinkFactor);
    std::copy(std::begin(ratio), std::end(ratio), e.m_dStageRatio);
    return e;
}

// Versions below 3: stage ratios and tendon defaults as the older program
// set them.
void ApplyOldTendonDefaults(CBeamYYLData& e) {
    // Undoes part of FixtureValues: the ratios 0.6, 0.5, 0.4 become 1.0, 0.75, 0.75, and the
    // minimum losses 150 and 140 both become 100. Control coefficients, total losses and the
    // relaxation and shrinkage factors are still expected from the file.
    e.m_dStageRatio[0] = 1.0, e.m_dStageRatio[1] = 0.75, e.m_dStageRatio[2] = 0.75;
    for (int i = 0; i < 2; ++i) e.m_dMinLoss[i] = 100, e.m_nDMin[i] = 8, e.m_nD[i] = 12, e.m_nNum[i] = 2;
}

TEST(SdPrestress, VersionFixtures) {
    CBeamYYLData v1 = FixtureValues();
    ApplyOldTendonDefaults(v1);  // and the file's 0 inverted to 1
    CBeamYYLData v2 = FixtureValues();
    ApplyOldTendonDefaults(v2);
    CBeamYYLData v3 = FixtureValues();
    v3.m_nMethod = 1, v3.m_nClass = 5;
    // The stored steel kinds (steel bar, strand) and strength ratios.
    v1.m_nSteelKind = v2.m_nSteelKind = 2, v3.m_nSteelKind = 0;
    v1.m_dOverTensionFactor = v2.m_dOverTensionFactor = v3.m_dOverTensionFactor = 0.75;
    // Holds pointers, so the expected records are not copied into the list.
    const std::pair<const char*, CBeamYYLData*> cases[] = {
        {"prestress_v1.txt", &v1}, {"prestress_v2.txt", &v2}, {"prestress_v3.txt", &v3}};
    for (auto [file, expected] : cases) {
        SCOPED_TRACE(file);
        // A new record for each file, so that no value of the previous fixture can stand in for
        // one the load failed to set.
        CBeamYYLData p;
        ASSERT_EQ(LoadBlock(p, sdtest::ReadBytes(sdtest::FixturePath(file))), 1);
        sdtest::ExpectSamePrestress(p, *expected);
    }
}

TEST(SdPrestress, FailuresAndBoundedCounts) {
    CBeamYYLData p;
    // A null stream is refused with 0 by both directions.
    EXPECT_EQ(p.LoadData(nullptr), 0);
    EXPECT_EQ(p.SaveData(nullptr), 0);
    // The first line is the block version: 1 to 3 are accepted, while 0 and -1 are refused. The
    // second case has a good version but 0 on the second line, where the accepted blocks in this
    // test source have 2.
    EXPECT_EQ(LoadBlock(p, "0\n2\n"), 0);
    EXPECT_EQ(LoadBlock(p, "3\n0\n"), 0);
    EXPECT_EQ(LoadBlock(p, "-1\n"), 0);
    // The record that went through the refused loads must still save. Half of its bytes end in the
    // middle of the block, and the load has to report that rather than accept a partly filled
    // record.
    const std::string block = SaveBlock(p);
    EXPECT_EQ(LoadBlock(p, block.substr(0, block.size() / 2)), 0);

    // A list count other than the slots would read the lines after it as
    // other fields: refused with its line named. A newer block is refused
    // as newer.
    const std::string text =
        "3\n2\n0,4,0\n0,10\n0\n0,0.9,0\n0,1,0.0001,1\n0,0.3,1\n0,0,0\n"
        "6\n1\n2\n3\n4\n5\n6\n"
        "3\n61,1\n62,2\n63,3\n"
        "100,100\n"
        "5\n0.9,100,100,8,12,2\n0.8,100,100,8,12,3\n0.7,1,1,1,1,1\n0.7,1,1,1,1,1\n0.7,1,1,1,1,1\n"
        "4\n1,1,1\n1,1,0.75\n1,1,0.75\n9,9,9\n"
        "next\n";
    CBeamYYLData refused;
    // The tenth line says 6 where exactly 4 entries are allowed. The later counts 3, 5 and 4 are
    // off as well, but the first one met ends the load and is the one named.
    EXPECT_EQ(LoadBlock(refused, text), 0);
    EXPECT_EQ(refused.m_strLoadFault, "第10行的数目6不在4…4之内");
    EXPECT_EQ(LoadBlock(refused, "4\n2\n"), 0);
    EXPECT_NE(refused.m_strLoadFault.find("第1行：此文件由更高版本的程序保存"), std::string::npos)
        << refused.m_strLoadFault;
    EXPECT_TRUE(refused.m_bLoadNewer);
    EXPECT_EQ(LoadBlock(refused, "3\n3\n"), 0);
    EXPECT_NE(refused.m_strLoadFault.find("第2行：此文件由更高版本的程序保存"), std::string::npos)
        << refused.m_strLoadFault;

    CYYLDataBase base;
    // The base class has its own save and load and must refuse a null stream in the same way.
    EXPECT_EQ(base.SaveData(nullptr), 0);
    EXPECT_EQ(base.LoadData(nullptr), 0);
}

}  // namespace
