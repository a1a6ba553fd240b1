// The force record of one load combination: its four lines, the name's
// byte limit and the records that are refused.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "piercalc/pile_exchange.h"

namespace pai_jia_nei_li_data_test {

std::string Written(const CPaiJiaNeiLiData& data) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(data.SaveData(out.get()), 1);
    return out->Bytes();
}

int Read(CPaiJiaNeiLiData& data, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return data.LoadData(in.get());
}

CPaiJiaNeiLiData Changed() {
    CPaiJiaNeiLiData d;
    d.SetName("地震组合");
    d.m_nKind = CPaiJiaNeiLiData::kSeismicKind;
    d.m_nValueK2 = 4;
    d.m_bActive = 0;
    for (int i = 0; i < CPaiJiaNeiLiData::kValues; ++i) {
        d.m_fGroup1[i] = 0.5f * i;
        d.m_fGroup2[i] = -1.25f * i;
    }
    return d;
}

TEST(PcPileExchangeForces, FourLinesRoundTripByteEqual) {
    const CPaiJiaNeiLiData d = Changed();
    const std::string bytes = Written(d);
    const std::string gbkName = winport::Utf8ToGbk("地震组合").text;
    EXPECT_EQ(bytes.rfind(gbkName + "\n3,4,0\n0.000000,0.500000,1.000000,1.500000,", 0), 0u);
    EXPECT_NE(bytes.find("\n-0.000000,-1.250000,-2.500000,  -3.750000,-5.000000,"), std::string::npos);
    CPaiJiaNeiLiData back;
    ASSERT_EQ(Read(back, bytes), 1);
    EXPECT_EQ(Written(back), bytes);
    EXPECT_EQ(back.GetName(), "地震组合");
    EXPECT_EQ(back.m_fGroup2[18], -1.25f * 18);
    EXPECT_EQ(CPaiJiaNeiLiData().GetName(), "荷载组合1");
}

TEST(PcPileExchangeForces, NameKeepsAtMost99BytesCutOnACharacter) {
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "组";
    CPaiJiaNeiLiData d;
    d.SetName(fifty);
    EXPECT_EQ(winport::GbkLength(d.GetName()), 98u);
    d.SetName(std::string(120, 'a'));
    EXPECT_EQ(d.GetName(), std::string(99, 'a'));
    // Read back, the name stops at a comma.
    CPaiJiaNeiLiData back;
    ASSERT_EQ(Read(back, "A,B\n1,2,1\n1\n2\n"), 1);
    EXPECT_EQ(back.GetName(), "A");
    EXPECT_EQ(back.m_nKind, 1);
    EXPECT_EQ(back.m_fGroup1[0], 1.0f);
    EXPECT_EQ(back.m_fGroup1[1], 0.0f);  // fields a line does not hold keep their values
    EXPECT_EQ(back.m_fGroup2[0], 2.0f);
    // A comma first reads no name: the name is kept, never emptied.
    ASSERT_EQ(Read(back, ",B\n1,2,1\n1\n2\n"), 1);
    EXPECT_EQ(back.GetName(), "A");
    // Carriage returns ending the field are not part of the name.
    ASSERT_EQ(Read(back, "C\r\r,D\r\n1,2,1\n1\n2\n"), 1);
    EXPECT_EQ(back.GetName(), "C");
    CPaiJiaNeiLiData again;
    ASSERT_EQ(Read(again, Written(back)), 1);
    EXPECT_EQ(Written(again), Written(back));
}

TEST(PcPileExchangeForces, CutShortOrNonFiniteRecordsAreRefusedUnchanged) {
    const std::string whole = Written(Changed());
    const std::string cases[] = {
        whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1),
        "name\n1,2,1\nnan,1\n2\n",
        "name\n1,2,1\n1\n1e50\n",
        "",
    };
    for (const std::string& bytes : cases) {
        CPaiJiaNeiLiData d;
        EXPECT_EQ(Read(d, bytes), 0) << bytes;
        EXPECT_EQ(Written(d), Written(CPaiJiaNeiLiData())) << bytes;
    }
    CPaiJiaNeiLiData d;
    EXPECT_EQ(d.LoadData(nullptr), 0);
    EXPECT_EQ(d.SaveData(nullptr), 0);
}

}  // namespace pai_jia_nei_li_data_test
