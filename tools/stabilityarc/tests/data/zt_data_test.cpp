// The stability data file (version 4 written and read back, versions 1 to 3
// read by their own rules, counts that would overrun the load arrays), the
// fill domain's fixed and default nodes, and the loads in force.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "stabilityarc/zhengti_data.h"

namespace zt_data_test {

std::string Written(const CZhengTiWenDingData& d) {
    auto f = calcframe::TextFile::ToMemory();
    d.SaveData(f.get());
    return f->Bytes();
}

int ReadInto(CZhengTiWenDingData& d, const std::string& bytes) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return d.LoadData(f.get());
}

// A file of an older version laid out block by block from the record
// writers: the options, route 1's target (route 2's from version 4), the
// geology, excavation and water lines, then the version's ground-line,
// domain and load blocks, then the interlayer.
struct OldFile {
    int version = 3;
    int fenBu = 0, fenBuT = 0, jiZhong = 0, jiZhongT = 0;  // the one-route count line
    std::string oldDomain = "0,0,0\n";                       // version 1
    std::string Bytes(const CZhengTiWenDingData& d) const {
        auto f = calcframe::TextFile::ToMemory();
        f->Printf("%d\n", version);
        const std::string full = Written(d);
        // The options line is the second line of a version-4 file.
        const std::size_t a = full.find('\n') + 1;
        f->WriteBytes(full.substr(a, full.find('\n', a) + 1 - a));
        d.m_HuaDongMian[0].SaveData(f.get());
        if (version >= 4) d.m_HuaDongMian[1].SaveData(f.get());
        d.m_DiZhi.Save_Data(f.get());
        d.m_KaiWaXian.Save_Data(f.get());
        d.m_ShuiWeiXian.Save_Data(f.get());
        if (version >= 2) {
            d.m_DiMianXian.Save_Data(f.get());
            gravitymodel::CSoilLayerDomain().SaveData(f.get());
        } else {
            f->Puts(oldDomain);
        }
        if (version >= 3) {
            f->Puts("0,0,0,0\n0,0\n");
        } else {
            f->Printf("%d,%d,%d,%d\n", fenBu, fenBuT, jiZhong, jiZhongT);
        }
        const auto fenBuLoad = [&](double q) {
            gravitymodel::CMTLoadFenBuShuXiang load;
            load.q1 = q;
            load.Save_Data(f.get());
        };
        const auto jiZhongLoad = [&](double p) {
            gravitymodel::CMTLoadJiZhong load;
            load.Value = p;
            load.Save_Data(f.get());
        };
        for (int i = 0; i < fenBu; ++i) fenBuLoad(10 + i);
        for (int i = 0; i < jiZhong; ++i) jiZhongLoad(20 + i);
        for (int i = 0; i < fenBuT; ++i) fenBuLoad(30 + i);
        for (int i = 0; i < jiZhongT; ++i) jiZhongLoad(40 + i);
        f->Puts("1\n");
        d.m_JiaCeng.Save_Data(f.get());
        d.m_JiaCengXian.Save_Data(f.get());
        return f->Bytes();
    }
};

TEST(ZtDataFile, FreshObjectRoundTrips) {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData d;
    d.m_pDomain = &domain;
    d.AddDefaultNodes();
    d.m_HuaDongMian[1].nMuBiao = 1;
    d.m_HuaDongMian[1].dR = 17.25;
    d.m_nFenBuNum[1] = 2;
    d.m_FenBu[1][1].q2 = 12.5;
    d.m_nJiZhongNumT = 1;
    d.m_JiZhongT[0].Value = 80.0;
    const std::string bytes = Written(d);
    EXPECT_EQ(bytes.substr(0, 2), "4\n");
    EXPECT_NE(bytes.find("2.666667,2.000000,1,0,0\n"), std::string::npos);

    gravitymodel::CSoilLayerDomain backDomain;
    CZhengTiWenDingData back;
    back.m_pDomain = &backDomain;
    ASSERT_EQ(ReadInto(back, bytes), 1);
    EXPECT_EQ(Written(back), bytes);
    EXPECT_NEAR(back.m_ShuiWeiXian.X0, 8.0 / 3.0, 5e-7);
    EXPECT_EQ(back.m_HuaDongMian[1].nMuBiao, 1);
    EXPECT_DOUBLE_EQ(back.m_HuaDongMian[1].dR, 17.25);
    EXPECT_DOUBLE_EQ(back.m_FenBu[1][1].q2, 12.5);
    EXPECT_DOUBLE_EQ(back.m_JiZhongT[0].Value, 80.0);
    ASSERT_EQ(backDomain.NodesAdd.size(), 2u);
    EXPECT_EQ(backDomain.NodesAdd[1].No, 2);
    EXPECT_DOUBLE_EQ(backDomain.NodesAdd[0].Y, 6.0);
}

TEST(ZtRefusedFile, NullFileAndDamagedHeads) {
    CZhengTiWenDingData d;
    EXPECT_EQ(d.LoadData(static_cast<calcframe::TextFile*>(nullptr)), 0);
    EXPECT_EQ(d.SaveData(static_cast<calcframe::TextFile*>(nullptr)), 0);
    const std::string defaults = Written(d);
    const std::string options = defaults.substr(2, defaults.find('\n', 2) - 1);
    // No version line, a version of 0 or less, random bytes, the version
    // line alone, and a version this program does not know.
    const struct {
        std::string bytes;
        const char* fault;
    } cases[] = {{"", "文件是空的"},
                 {"0\n" + options, "第1行"},
                 {"-3\n" + options, "第1行"},
                 {"\x8f\x12qz!#%\x01\n\x7f\x80\n", "第1行"},
                 {"4\n", "第1行（文件末尾）"},
                 {"99\n" + defaults.substr(2), "文件版本99"}};
    for (const auto& c : cases) {
        CZhengTiWenDingData fresh;
        EXPECT_EQ(ReadInto(fresh, c.bytes), 0) << c.bytes;
        EXPECT_NE(fresh.m_strLoadFault.find(c.fault), std::string::npos) << fresh.m_strLoadFault;
        EXPECT_EQ(fresh.m_bLoadNewer, c.bytes.starts_with("99")) << c.bytes;
        EXPECT_EQ(Written(fresh), defaults);
    }
}

TEST(ZtDataFile, VersionThreeLeavesRouteTwoTargetAtDefaults) {
    CZhengTiWenDingData d;
    d.m_HuaDongMian[0].dXc = 7.5;
    d.m_dGamaR = 1.1;
    const OldFile v3{3};
    CZhengTiWenDingData back;
    back.m_HuaDongMian[1].dR = 99.0;  // a version-3 file does not touch it
    ASSERT_EQ(ReadInto(back, v3.Bytes(d)), 1);
    EXPECT_DOUBLE_EQ(back.m_HuaDongMian[0].dXc, 7.5);
    EXPECT_DOUBLE_EQ(back.m_dGamaR, 1.1);
    EXPECT_DOUBLE_EQ(back.m_HuaDongMian[1].dR, 99.0);
    EXPECT_EQ(back.m_bJiaCeng, 1);
    CZhengTiWenDingData fresh;
    ASSERT_EQ(ReadInto(fresh, v3.Bytes(d)), 1);
    const CZTWDHuaDongMian& t = fresh.m_HuaDongMian[1];
    EXPECT_EQ(t.nMuBiao, 0);
    EXPECT_DOUBLE_EQ(t.dXc, 4.0);
    EXPECT_DOUBLE_EQ(t.dYc, 11.0);
    EXPECT_DOUBLE_EQ(t.dR, 15.0);
    EXPECT_DOUBLE_EQ(t.dTuTiaoB, 5.0);
    EXPECT_DOUBLE_EQ(t.dXcStep, 5.0);
    EXPECT_DOUBLE_EQ(t.dRStep, 5.0);
}

TEST(ZtDataFile, VersionTwoReadsOneRouteOfLoadsInBlockOrder) {
    OldFile v2{2};
    v2.fenBu = 2;
    v2.fenBuT = 1;
    v2.jiZhong = 0;
    v2.jiZhongT = 3;
    CZhengTiWenDingData back;
    ASSERT_EQ(ReadInto(back, v2.Bytes(CZhengTiWenDingData())), 1);
    EXPECT_EQ(back.m_nFenBuNum[0], 2);
    EXPECT_EQ(back.m_nFenBuNumT, 1);
    EXPECT_EQ(back.m_nJiZhongNum[0], 0);
    EXPECT_EQ(back.m_nJiZhongNumT, 3);
    EXPECT_DOUBLE_EQ(back.m_FenBu[0][1].q1, 11.0);
    EXPECT_DOUBLE_EQ(back.m_FenBuT[0].q1, 30.0);
    EXPECT_DOUBLE_EQ(back.m_JiZhongT[2].Value, 42.0);
    EXPECT_EQ(back.m_nFenBuNum[1], 0);
    EXPECT_EQ(back.m_nJiZhongNum[1], 0);
    EXPECT_EQ(back.m_bJiaCeng, 1);
}

TEST(ZtDataFile, VersionOneKeepsGroundLineAndSkipsLines) {
    CZhengTiWenDingData d;
    d.m_DiMianXian.Dy[0] = 9.0;  // not in a version-1 file
    OldFile v1{1};
    v1.oldDomain = "2,1,0\nskipped one\nskipped two\n3,4.5,6.5\n";
    v1.fenBu = 1;
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData back;
    back.m_pDomain = &domain;
    ASSERT_EQ(ReadInto(back, v1.Bytes(d)), 1);
    EXPECT_DOUBLE_EQ(back.m_DiMianXian.Dx[0], 8.0);
    EXPECT_DOUBLE_EQ(back.m_DiMianXian.Dy[0], 6.0);
    ASSERT_EQ(domain.NodesAdd.size(), 1u);
    EXPECT_EQ(domain.NodesAdd[0].No, 3);
    EXPECT_DOUBLE_EQ(domain.NodesAdd[0].X, 4.5);
    EXPECT_EQ(back.m_nFenBuNum[0], 1);
    EXPECT_EQ(back.m_bJiaCeng, 1);
}

TEST(ZtDataFile, CountsBeyondTheArraysAreRefused) {
    // 41 loads, a negative count, and more loads than the bytes left hold.
    for (const std::string counts : {"41,0,0,0\n", "0,-1,0,0\n", "40,40,40,40\n"}) {
        CZhengTiWenDingData d;
        std::string bytes = Written(d);
        const std::size_t at = bytes.find("0,0,0,0\n");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, 8, counts);
        // 160 loads need at least 320 bytes: a short rest cannot hold them.
        if (counts[0] == '4') bytes.resize(at + counts.size() + 100);
        CZhengTiWenDingData back;
        EXPECT_EQ(ReadInto(back, bytes), 0) << counts;
        EXPECT_FALSE(back.m_strLoadFault.empty()) << counts;
        EXPECT_EQ(back.m_nFenBuNum[0], 0) << counts;
        EXPECT_EQ(back.m_nFenBuNum[1], 0) << counts;
    }
}

// Sets field `field` (from 1) of line `line` (from 1) of the bytes.
std::string WithField(const std::string& bytes, int line, int field, const std::string& value) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = bytes.find('\n', start) + 1;
    const std::size_t end = bytes.find('\n', start);
    std::string row = bytes.substr(start, end - start);
    std::size_t from = 0;
    for (int i = 1; i < field; ++i) from = row.find(',', from) + 1;
    const std::size_t to = std::min(row.find(',', from), row.size());
    row.replace(from, to - from, value);
    return bytes.substr(0, start) + row + bytes.substr(end);
}

// A switch or index outside the values the format gives it is refused with
// its line and field, never taken as another value; the route stays one
// the arrays hold.
TEST(ZtFlagRefused, WithItsLineAndField) {
    CZhengTiWenDingData d;
    const std::string bytes = Written(d);
    // The interlayer switch follows the two load count lines.
    const std::size_t counts = bytes.find("0,0,0,0\n0,0\n");
    ASSERT_NE(counts, std::string::npos);
    const int interlayerLine = static_cast<int>(std::count(bytes.begin(), bytes.begin() + counts, '\n')) + 3;
    const struct {
        int line, field;
        const char* value;
        const char* fault;
    } cases[] = {{2, 20, "2", "第2行第20项的工艺条件2不在0…1之内"},
                 {2, 20, "-1", "第2行第20项的工艺条件-1不在0…1之内"},
                 {2, 20, "1000000000", "第2行第20项的工艺条件1000000000不在0…1之内"},
                 {2, 14, "5", "第2行第14项的计算水位5不在0…4之内"},
                 {2, 5, "2", "第2行第5项的计算方法2不在0…1之内"},
                 {2, 21, "-1", "第2行第21项的快速计算-1不在0…1之内"},
                 {3, 1, "-1", "第3行第1项的滑动面目标-1不在0…1之内"},
                 {4, 8, "2", "第4行第8项的指定搜索范围2不在0…1之内"},
                 {interlayerLine, 1, "3", "项的是否有软弱夹层或倾斜岩面3不在0…1之内"}};
    for (const auto& c : cases) {
        CZhengTiWenDingData back;
        EXPECT_EQ(ReadInto(back, WithField(bytes, c.line, c.field, c.value)), 0) << c.fault;
        EXPECT_NE(back.m_strLoadFault.find(c.fault), std::string::npos) << back.m_strLoadFault;
        EXPECT_EQ(back.m_nGongYi, 0) << c.fault;
    }
    // Every value the format gives the route is taken.
    CZhengTiWenDingData second;
    ASSERT_EQ(ReadInto(second, WithField(bytes, 2, 20, "1")), 1) << second.m_strLoadFault;
    EXPECT_EQ(second.m_nGongYi, 1);
}

TEST(ZtRefusedFile, CutAfterAnyLine) {
    CZhengTiWenDingData d;
    d.m_nFenBuNum[0] = 1;
    d.m_nJiZhongNumT = 1;
    const std::string bytes = Written(d);
    ASSERT_EQ(ReadInto(d, bytes), 1);
    // Cut after every line but the last, and inside the last line's record.
    for (std::size_t end = bytes.find('\n'); end + 1 < bytes.size(); end = bytes.find('\n', end + 1)) {
        CZhengTiWenDingData back;
        EXPECT_EQ(ReadInto(back, bytes.substr(0, end + 1)), 0) << end;
        // Where the read stopped: the end of the file, or a load count the
        // lines left cannot hold.
        EXPECT_EQ(back.m_strLoadFault.rfind("第", 0), 0u) << back.m_strLoadFault;
    }
}

TEST(ZtDataNodes, FixedNodesOfTheDefaultLines) {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData d;
    d.m_pDomain = &domain;
    d.RebuildFixedNodes();
    const struct {
        double x, y;
        int no;
    } expected[] = {{0, 0, 0}, {8, 6, -1}, {3, -2, -2}, {13, -2, -3}, {16, 0, -4}, {26, 0, -5}};
    ASSERT_EQ(domain.NodesFix.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_DOUBLE_EQ(domain.NodesFix[i].X, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(domain.NodesFix[i].Y, expected[i].y) << i;
        EXPECT_EQ(domain.NodesFix[i].No, expected[i].no) << i;
    }
    d.RebuildFixedNodes();  // rebuilt, not appended
    EXPECT_EQ(domain.NodesFix.size(), std::size(expected));
}

TEST(ZtDataNodes, DefaultNodesOnlyStandAlone) {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData host;
    host.m_pDomain = &domain;
    host.m_bStandAlone = 0;
    host.AddDefaultNodes();
    EXPECT_TRUE(domain.NodesAdd.empty());
    CZhengTiWenDingData d;
    d.m_pDomain = &domain;
    d.AddDefaultNodes();
    ASSERT_EQ(domain.NodesAdd.size(), 2u);
    EXPECT_DOUBLE_EQ(domain.NodesAdd[0].X, 20.0);
    EXPECT_DOUBLE_EQ(domain.NodesAdd[0].Y, 6.0);
    EXPECT_DOUBLE_EQ(domain.NodesAdd[1].Y, 0.0);
    EXPECT_EQ(domain.NodesAdd[0].No, 1);
    EXPECT_EQ(domain.NodesAdd[1].No, 2);
}

TEST(ZtDataLoads, LoadsInForceAndTheCraneLoad) {
    CZhengTiWenDingData d;
    d.m_nFenBuNum[0] = 3;
    d.m_nFenBuNumT = 2;
    d.m_nJiZhongNum[1] = 4;
    d.m_dJiSuanT = 10.0;
    d.m_dHeZaiT = 30.0;
    const gravitymodel::CMTLoadFenBuShuXiang* fenBu = nullptr;
    EXPECT_EQ(d.GetFenBuLoads(0, fenBu), 2);
    EXPECT_EQ(fenBu, d.m_FenBuT.data());
    d.m_bStandAlone = 0;  // host mode: the route's loads whatever the times
    EXPECT_EQ(d.GetFenBuLoads(0, fenBu), 3);
    EXPECT_EQ(fenBu, d.m_FenBu[0].data());
    d.m_bStandAlone = 1;
    d.m_dJiSuanT = 30.0;
    EXPECT_EQ(d.GetFenBuLoads(0, fenBu), 3);

    const gravitymodel::CMTLoadJiZhong* jiZhong = nullptr;
    d.m_bMenJiJiZhong = 1;  // the crane load appended last …
    EXPECT_EQ(d.GetJiZhongLoads(1, jiZhong), 3);  // … and left out while the crane is off
    EXPECT_EQ(jiZhong, d.m_JiZhong[1].data());
    d.m_bMenJi = 1;
    EXPECT_EQ(d.GetJiZhongLoads(1, jiZhong), 4);
    EXPECT_EQ(d.GetFenBuLoads(0, fenBu), 3);  // the distributed flag is not set
}

}  // namespace zt_data_test
