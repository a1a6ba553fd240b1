// Reinforcement options and the section-design bundle: the member record's
// places that Init sets, copying, binding and the record lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "elasticbedbeam/djl_he_zai.h"
#include "elasticbedbeam/djl_pei_jin.h"

namespace bundle_test {

// Checks the bundle around one member record mostly by the text it saves. The tests fill an
// object, save it to a text file in memory, then compare whole lines or single fields, or read the
// bytes back into a fresh object. Lines splits the saved bytes and Fields splits one of those
// lines. Lines drops text after the last line break, so a record that does not end in one loses
// its last line here. Each test builds its own objects and shares no state with the others.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

// The text after the last comma is pushed even when it is empty, so "a," gives two fields and an
// empty line gives one. Spaces are kept, so a padded number compares with its padding.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

TEST(DjlBundle, InitSetsThePlacesOfTheMemberRecord) {
    CDJLLiangJM bundle;
    CLiangJMData& d = bundle.m_cData;
    // The fields get values that differ from those expected after Init, for example kind 3 where
    // the saved line must show 0, so a match cannot come from Init leaving a field alone.
    d.m_bShear = 1;
    d.m_bCrack = 0;
    d.m_bTorsion = 1;
    d.m_bFlexure = 0;
    d.m_nKind = 3;
    d.m_nPJMode = 0;
    d.m_bSingleM = 0;
    d.m_nOptionC = 4;
    d.m_fT = 55.0f;
    EXPECT_EQ(bundle.Init(), 1);

    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(d.SaveData(out.get()), 1);
    const auto lines = Lines(out->Bytes());
    // Index 7 is the highest read below; stopping here keeps a short record from being indexed
    // past its end.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "0,1,0,1");              // line 1
    EXPECT_EQ(Fields(lines[1])[0], "0");          // line 2, member kind
    EXPECT_EQ(Fields(lines[2])[2], "1");          // line 3, third integer
    EXPECT_EQ(Fields(lines[6])[0], "1");          // line 7, first two
    EXPECT_EQ(Fields(lines[6])[1], "0");
    EXPECT_EQ(Fields(lines[7])[3], "0.000000");   // line 8, fourth real
}

// Init copies none of the member record's spare stage pairs (which pair
// would go where is not determined): whatever they hold stays.
TEST(DjlBundle, InitLeavesTheSpareStagePairs) {
    CDJLLiangJM bundle;
    CLiangJMData& d = bundle.m_cData;
    // Six different values, so a swap between two places shows as well as an overwrite.
    d.m_dT1G[0] = 1, d.m_dT1G[1] = 2, d.m_dT1Q[0] = 3, d.m_dT1Q[1] = 4, d.m_dT2G = 5, d.m_dT2Q = 6;
    ASSERT_EQ(bundle.Init(), 1);
    EXPECT_EQ(d.m_dT1G[0], 1);
    EXPECT_EQ(d.m_dT1G[1], 2);
    EXPECT_EQ(d.m_dT1Q[0], 3);
    EXPECT_EQ(d.m_dT1Q[1], 4);
    EXPECT_EQ(d.m_dT2G, 5);
    EXPECT_EQ(d.m_dT2Q, 6);
}

TEST(DjlBundle, CopyAndBinding) {
    CDJLLiangJM a;
    a.m_cData.m_fb = 400;
    a.m_cData.m_fh = 900;
    a.m_cData.m_nShape = 0;
    EXPECT_EQ(a.Copy(a), 1);  // itself: nothing changes
    EXPECT_EQ(a.m_cData.m_fb, 400.0f);
    // The calculation object points at the data and result of its bundle. A plain member-wise copy
    // would leave b pointing into a, so the addresses are compared after each copy, the self copy
    // included.
    EXPECT_EQ(a.m_cJiSuan.GetData(), &a.m_cData);
    EXPECT_EQ(a.m_cJiSuan.GetResult(), &a.m_cResult);

    CDJLLiangJM b;
    EXPECT_EQ(b.Copy(a), 1);
    EXPECT_EQ(b.m_cData.m_fb, 400.0f);
    EXPECT_EQ(b.m_cJiSuan.GetData(), &b.m_cData);
    EXPECT_EQ(b.m_cJiSuan.GetResult(), &b.m_cResult);
    // The result measures its own bundle's data.
    b.m_cData.m_fb = 500;
    float area = 0;
    b.m_cResult.JS_As(area);
    EXPECT_NEAR(area, 500.0 * 900.0, 1.0);
    // The width of a is still 400, so 400 × 900 = 360000 shows that the 500 set in b (450000) did
    // not reach it.
    a.m_cResult.JS_As(area);
    EXPECT_NEAR(area, 400.0 * 900.0, 1.0);
}

TEST(DjlBundle, RecordRoundTripAtAFilePosition) {
    CDJLLiangJM a;
    // 321.5 is exact in binary and in a few decimals, so the value read back can be compared for
    // equality.
    a.m_cData.m_fM = 321.5f;
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(a.SaveData(out.get()), 1);
    EXPECT_EQ(a.SaveData(nullptr), 0);
    CDJLLiangJM b;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    EXPECT_EQ(b.LoadData(in.get()), 1);
    EXPECT_EQ(b.m_cData.m_fM, 321.5f);
    EXPECT_EQ(b.LoadData(nullptr), 0);
    EXPECT_EQ(b.m_cJiSuan.GetData(), &b.m_cData);
}

TEST(DjlBundle, OptionsAndLoadLines) {
    CDJLPeiJin options;
    options.m_nRes[1] = 5;
    EXPECT_EQ(options.ClearResult(), 1);
    EXPECT_EQ(options.m_nRes[1], 0);
    auto out = calcframe::TextFile::ToMemory();
    options.SaveData(out.get());
    const CDJLHeZai load;
    load.SaveData(out.get());
    const auto lines = Lines(out->Bytes());
    ASSERT_EQ(lines.size(), 2u);
    // Both records went to the same file, one line each. The options write reals plainly with six
    // decimals, the load pads them to ten characters with three.
    EXPECT_EQ(lines[0], "1,0,1,30,2,1,100.000000,1.000000,70.000000");
    EXPECT_EQ(lines[1], "0,1,   100.000,     0.000,     1.000,     2.000");

    CDJLPeiJin read;
    // The reader accepts more than SaveData writes: a ## line before the record, a space before a
    // number and reals without six decimals.
    auto in = calcframe::TextFile::FromBytes("## options\n0,7,0,40,3,2, 150.0,1.2,45\n");
    EXPECT_EQ(read.LoadData(in.get()), 1);
    EXPECT_EQ(read.m_bGuJin, 0);
    EXPECT_EQ(read.m_nSpare, 7);
    EXPECT_EQ(read.m_nMode, 0);
    EXPECT_EQ(read.m_nHNT, 40);
    EXPECT_EQ(read.m_nGuJinJB, 2);
    EXPECT_EQ(read.m_fGuJinS, 150.0f);
    EXPECT_EQ(read.m_fAs, 45.0f);
}

TEST(DjlBundle, CraneLinesAndAssignment) {
    CDJLMenJi crane;
    // The count and the wheel vector are separate, so both are set before wheel 2 is used.
    crane.m_nLunShu = 3;
    crane.ResizeWheels(3);
    crane.m_aLun[2].m_fP1 = 250.0f;
    CDJLMenJi copy;
    copy = crane;
    ASSERT_EQ(copy.m_aLun.size(), 3u);
    EXPECT_EQ(copy.m_aLun[2].m_fP1, 250.0f);

    // Wheels resized to the count before reading: two lines for two wheels.
    auto in = calcframe::TextFile::FromBytes("1,0,-1.5,0,2\n0,1,80,0,0,0\n## note\n0,1,90,0,2.5,0\n");
    // The copy held three wheels; the count 2, the fifth value of the first line, cuts them to
    // two. The return value is 0 although both wheels are read, so the fields below are what show
    // the result.
    EXPECT_EQ(copy.LoadData(in.get()), 0);
    ASSERT_EQ(copy.m_aLun.size(), 2u);
    EXPECT_EQ(copy.m_bLeft, 1);
    EXPECT_EQ(copy.m_fLeft, -1.5f);
    EXPECT_EQ(copy.m_aLun[1].m_fP1, 90.0f);
    EXPECT_EQ(copy.m_aLun[1].m_fX1, 2.5f);

    // A negative count reads no wheels and resizes nothing below zero.
    auto bad = calcframe::TextFile::FromBytes("0,0,0,0,-4\n");
    EXPECT_FALSE(copy.ReadWhole(bad.get()));
    EXPECT_TRUE(copy.m_aLun.empty());
}

}  // namespace bundle_test
