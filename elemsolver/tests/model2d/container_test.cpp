// The 2D model container: the text data file, the data check and the
// linking chains with their messages.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calcframe/messages.h"
#include "calcframe/text_file.h"
#include "elemsolver/fem_data_easy2d.h"

namespace {

using Chain = std::vector<std::pair<int, std::string>>;

// Flattens the recorded messages into code and text pairs, in the order they were reported, so
// that a test can compare a whole chain with one equality. The tests that look at back() rely on
// that order too.
Chain Messages() {
    Chain chain;
    for (const auto& m : calcframe::Messages()) chain.emplace_back(m.code, m.text);
    return chain;
}

// Every record kind: two points (one with a load), four lines (one arc with
// division points), a square domain and a hole domain, a line member with a
// load and an area member with a hole and two loads.
const std::string kGolden =
    "##澈衡有限元内部数据文件\n"
    "##m_nDivType m_eEleType3 m_eEleType4 m_nGauss m_nHammer\n"
    "1, \t64, \t130, \t2, \t3 \n"
    "##nNode nLine nDomain nLineGj nMianGj\n"
    "4, \t4, \t2, \t1, \t1, \n"
    "##CJsNodeLoad: m_dwTmp,m_nID, m_nGongKuangHao, m_fP[1,2,3]\n"
    "##CJsNode: m_dwTmp,m_nID,m_fx, m_fy, m_fAnglem_eYS[0,1,2], m_fYSValue[0,1,2], m_cLoad.GetSize\n"
    "0,1,\t0.000000,0.000000,0.000000,\t2,2,2,\t0.000000,0.000000,0.000000,\t0\n"
    "0,2,\t4.000000,0.000000,0.000000,\t0,1,0,\t0.000000,50.000000,0.000000,\t1\n"
    "5,7,\t1,\t-10,0.5,1e+06,\n"
    "0,3,\t4.000000,3.000000,30.000000,\t0,0,0,\t0.000000,0.000000,0.000000,\t0\n"
    "0,4,\t0.000000,3.000000,0.000000,\t0,0,0,\t0.000000,0.000000,0.000000,\t0\n"
    "##CJsLine m_dwTmp, m_nID, m_nNodeID[0,1], m_bArc, m_fxc, m_fyc,m_fDivLen,m_eYS[0,1,2],m_fYSValue[0,1,2], "
    "m_cFixedDivPoint \n"
    "0,1,\t1,2,0,\t0.000000,0.000000,\t0.500000,\t0,0,0,\t0.000000,0.000000,0.000000,2\n"
    "0.250000,\t0.750000,\t\n"
    "0,2,\t2,3,1,\t2.000000,1.500000,\t0.500000,\t0,0,0,\t0.000000,0.000000,0.000000,0\n"
    "0,3,\t3,4,0,\t0.000000,0.000000,\t0.500000,\t0,0,0,\t0.000000,0.000000,0.000000,0\n"
    "0,4,\t4,1,0,\t0.000000,0.000000,\t0.500000,\t2,0,0,\t0.000000,0.000000,0.000000,0\n"
    "##m_cDomain: m_dwTmp, m_nID,   m_cLineID\n"
    "0,1,\t4\n"
    "1,\t2,\t3,\t4,\t\n"
    "0,7,\t0\n"
    "##m_cLineGJ:m_dwTmp, m_nID,m_nJsLineID, m_bVirtual, m_bJiao[0,1], m_fE,  m_fIy,  m_fIt, m_fG,  m_fFai,  m_fB,  "
    "m_fK,m_fMju,\t  m_fA,  m_fIz,  m_cLoad, m_fGama \n"
    "0,11,\t1,0,1,0,\t30000000.000000,0.010000,0.020000,\t12000000.000000,1.200000,0.000000,\t0.000000,0.200000,"
    "0.300000,0.004000,\t1,25,1\n"
    "##CJsLineLoad: m_dwTmp,m_nID, m_nGongKuangHao,m_nType, m_fP[1,2,3,4]\n"
    "0,3,\t1,2,\t-5.000000,-5.000000,0.000000,4.000000\n"
    "##m_cMianGJ:m_dwTmp, m_nID,m_nDomainID,  nHole, m_fE,m_fMju,   m_fK, m_fThick, m_cLoad, m_bVirtual, m_fGama\n"
    "0,21,1,1,30000000.000000,0.200000,0.000000,0.300000,2,0,25.000000\n"
    "7,\n"
    "##m_dwTmp, m_nID, m_nGongKuangHao, m_nLoadType,m_fQ, m_nHostID, m_nDaoHeType\n"
    "0,1,1,0,-10.000000,0,-1\n"
    "0,2,2,2,-3.000000,11,-1\n";

// The text as stored on disk (GBK).
std::string Stored(const std::string& text) {
    // The expected text goes through the same in-memory file class as the model's own output, so
    // both sides of a byte comparison have had the same conversion.
    auto file = calcframe::TextFile::ToMemory();
    file->Puts(text);
    return file->Bytes();
}

// Saves the model and returns the bytes as a full picture of its stored state. The check inside is
// an EXPECT because ASSERT macros only compile in functions returning void, so a failed save is
// reported but the bytes are still returned.
std::string Written(CFemDataEasy2D& model) {
    auto file = calcframe::TextFile::ToMemory();
    EXPECT_EQ(model.SaveData(file.get()), 1);
    return file->Bytes();
}

// Hands back the result of LoadData unchecked, since callers expect 1 for good input and 0 for
// refused input. The model is not cleared first: records are added to what it already holds.
int Read(CFemDataEasy2D& model, const std::string& bytes) {
    auto file = calcframe::TextFile::FromBytes(bytes);
    return model.LoadData(file.get());
}

class FemDataEasy2DTest : public ::testing::Test {
protected:
    // The message list lives outside the fixture and outlasts a test, so it is emptied here;
    // otherwise a chain compared in full would include messages from an earlier test.
    void SetUp() override { calcframe::ResetMessageState(); }
};

TEST_F(FemDataEasy2DTest, GoldenFileReadsAndWritesBackByteIdentical) {
    CFemDataEasy2D model;
    const std::string golden = Stored(kGolden);
    ASSERT_EQ(Read(model, golden), 1);
    const std::string written = Written(model);
    // Byte identity needs kGolden to be in the exact form the writer produces: tabs, trailing
    // commas, six decimals for most reals and the short form for a few, such as 1e+06.
    EXPECT_EQ(written, golden);
    EXPECT_EQ(model.m_eEleType3, 64);
    ASSERT_EQ(model.m_cNode.size(), 4u);
    // The load record "5,7, 1, -10,0.5,1e+06" follows its point directly: 5 is m_dwTmp, 7 the
    // identifier, 1 the m_nGongKuangHao value, and the last three fill m_fP[0] to m_fP[2].
    EXPECT_EQ(model.m_cNode[1]->m_cLoad[0]->m_fP[2], 1e6);
    EXPECT_EQ(model.m_cNode[1]->m_cLoad[0]->m_dwTmp, 5u);
    EXPECT_EQ(model.m_cLine[0]->m_cFixedDivPoint, (std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(model.m_cDomain[0]->m_cLineID, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(model.m_cMianGJ[0]->m_cHoleID, std::vector<int>{7});
    EXPECT_EQ(model.m_cLineGJ[0]->m_cLoad[0]->m_nType, 2);
    EXPECT_EQ(model.m_cMianGJ[0]->m_cLoad[1]->m_nHostID, 11);
    // Up to here only identifiers were read; this call turns them into pointers, which the next
    // two checks need. The text of the last message is added on failure, guarded because back() on
    // an empty chain is undefined.
    ASSERT_EQ(model.SetPtrByID(), 1) << (Messages().empty() ? "" : Messages().back().second);
    // The second area load names host 11, the identifier of the line member, so its pointer must
    // lead to that very object.
    EXPECT_EQ(model.m_cMianGJ[0]->m_cLoad[1]->m_pHostLineGJ, model.m_cLineGJ[0].get());
    EXPECT_EQ(model.m_cDomain[0]->m_cNode.size(), 4u);
    EXPECT_EQ(model.ShuJian(1), 1);
}

TEST_F(FemDataEasy2DTest, ModelBuiltInCodeRoundTripsWithRoundedReals) {
    CFemDataEasy2D model;
    auto node = std::make_unique<CJsNode>();
    node->m_nID = 3, node->m_fx = 1.23456789, node->m_fy = -2.0;
    auto load = std::make_unique<CJsNodeLoad>();
    load->m_fP[0] = 1.234567891;
    node->m_cLoad.push_back(std::move(load));
    model.m_cNode.push_back(std::move(node));
    auto member = std::make_unique<CJsLineGouJian>();
    // 2.5e-7 is below the sixth decimal, so "%f" writes it as 0.000000 and it comes back as
    // exactly zero.
    member->m_fGama = 0.123456789, member->m_fE = 2.5e-7;
    model.m_cLineGJ.push_back(std::move(member));
    CFemDataEasy2D back;
    // The comparisons below are exact, without a tolerance: the rounded decimal text and the
    // literal in the test convert to the same double, for example 1.23456789 is written as
    // 1.234568.
    ASSERT_EQ(Read(back, Written(model)), 1);
    EXPECT_EQ(back.m_cNode[0]->m_fx, 1.234568);                 // "%f"
    EXPECT_EQ(back.m_cNode[0]->m_cLoad[0]->m_fP[0], 1.23457);   // "%g"
    EXPECT_EQ(back.m_cLineGJ[0]->m_fGama, 0.123457);
    EXPECT_EQ(back.m_cLineGJ[0]->m_fE, 0.0);
    EXPECT_EQ(back.m_cLineGJ[0]->m_fAlfa, 1.0);
    // Loading again appends; the first of each identifier wins in linking.
    ASSERT_EQ(Read(back, Written(model)), 1);
    EXPECT_EQ(back.m_cNode.size(), 2u);
}

TEST_F(FemDataEasy2DTest, HostileCountsLeaveTheContainerAsItWas) {
    CFemDataEasy2D model;
    ASSERT_EQ(Read(model, Stored(kGolden)), 1);
    // The saved text serves as a snapshot, so the loop can compare every stored field at once
    // instead of naming members.
    const std::string before = Written(model);
    // Each text goes wrong at one count: minus one point, two billion points, a point with 999999
    // loads, a line promising five division points with two given, a domain promising three lines
    // with two given, an area member with minus four holes, and one promising two holes with one
    // given.
    const std::string cases[] = {
        "0,60,130,0,0\n-1,0,0,0,0\n",
        "0,60,130,0,0\n2000000000,0,0,0,0\n",
        "0,60,130,0,0\n1,0,0,0,0\n0,1,0,0,0,0,0,0,0,0,0,999999\n",
        "0,60,130,0,0\n0,1,0,0,0\n0,1,1,2,0,0,0,0,0,0,0,0,0,0,5\n0.1,0.2\n",
        "0,60,130,0,0\n0,0,1,0,0\n0,1,3\n1,2\n",
        "0,60,130,0,0\n0,0,0,0,1\n0,1,1,-4,0,0,0,0,0,0,0\n",
        "0,60,130,0,0\n0,0,0,0,1\n0,1,1,2,0,0,0,0,0,0,0\n7\n",
    };
    // One model takes all the cases in turn, so anything a refused file left behind would also
    // show in the comparisons that follow.
    for (const std::string& bytes : cases) {
        EXPECT_EQ(Read(model, bytes), 0) << bytes;
        EXPECT_EQ(Written(model), before);
    }
    EXPECT_EQ(model.LoadData(nullptr), 0);
    EXPECT_EQ(model.SaveData(nullptr), 0);
    // Seeded mutations of the golden file never crash; a refused one
    // changes nothing.
    std::mt19937 random(5);
    // The seed is fixed and the generator's raw output is used without a distribution, so each run
    // mutates the same bytes and a failure can be repeated.
    for (int round = 0; round < 300; ++round) {
        // Every round starts from a fresh copy, so at most four bytes differ from the golden text
        // and the damage does not build up.
        std::string bytes = Stored(kGolden);
        for (int k = 0; k < 4; ++k) {
            const std::size_t at = random() % bytes.size();
            const char pick[] = "0123456789,-\n\t9";
            // The subtraction leaves out the terminating zero of the literal, giving indices 0 to
            // 14. The digit 9 stands in the list twice and is drawn twice as often.
            bytes[at] = pick[random() % (sizeof pick - 1)];
        }
        CFemDataEasy2D mutated;
        // The result of linking is ignored, because a changed digit may leave a readable file
        // whose identifiers lead nowhere. Both outcomes are acceptable here.
        if (Read(mutated, bytes)) mutated.SetPtrByID();
        else EXPECT_EQ(mutated.m_cNode.size(), 0u);
    }
}

// A square domain 1-2-3-4 with a line member on line 1 and an area member.
void Square(CFemDataEasy2D& model) {
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        auto p = std::make_unique<CJsNode>();
        p->m_nID = i + 1, p->m_fx = xy[i][0], p->m_fy = xy[i][1];
        model.m_cNode.push_back(std::move(p));
        auto l = std::make_unique<CJsLine>();
        l->m_nID = i + 1, l->m_nNodeID[0] = i + 1, l->m_nNodeID[1] = (i + 1) % 4 + 1;
        model.m_cLine.push_back(std::move(l));
    }
    auto d = std::make_unique<CJsDomain>();
    d->m_nID = 1, d->m_cLineID = {1, 2, 3, 4};
    model.m_cDomain.push_back(std::move(d));
    auto hole = std::make_unique<CJsDomain>();
    // The hole uses the same four lines as domain 1. That is enough for linking, which resolves
    // each domain by its own list of identifiers.
    hole->m_nID = 7, hole->m_cLineID = {1, 2, 3, 4};
    model.m_cDomain.push_back(std::move(hole));
    auto lm = std::make_unique<CJsLineGouJian>();
    lm->m_nID = 11, lm->m_nJsLineID = 1;
    model.m_cLineGJ.push_back(std::move(lm));
    auto am = std::make_unique<CJsMianGouJian>();
    am->m_nID = 21, am->m_nDomainID = 1;
    model.m_cMianGJ.push_back(std::move(am));
}

TEST_F(FemDataEasy2DTest, LinkFailuresReportTheirChains) {
    // spoil is a plain function pointer, so the lambdas in the table must not capture anything.
    // expected is the complete chain, with the innermost failure first and the container's own
    // message last.
    struct Case {
        const char* name;
        void (*spoil)(CFemDataEasy2D&);
        Chain expected;
    };
    const Case cases[] = {
        {"missing line of a domain", [](CFemDataEasy2D& m) { m.m_cDomain[0]->m_cLineID.push_back(9); },
         {{3, "错误：域上的线索引无效"}}},
        {"unclosed domain", [](CFemDataEasy2D& m) { m.m_cDomain[0]->m_cLineID.pop_back(); },
         {{7, "出错：设置域上线排序时，区域未封闭"}, {7, "出错：设置域上结点时，区域[0]出错"}, {3, "错误：域上的点索引无效"}}},
        {"holes 7 and 9", [](CFemDataEasy2D& m) { m.m_cMianGJ[0]->m_cHoleID = {7, 9}; },
         {{3, "错误：面构件上的域索引无效"}}},
        {"holes 9 and 7", [](CFemDataEasy2D& m) { m.m_cMianGJ[0]->m_cHoleID = {9, 7}; },
         {{3, "错误：面构件上的域索引无效"}}},
        {"area load kind 4",
         [](CFemDataEasy2D& m) {
             auto load = std::make_unique<CJsMianLoad>();
             // No host is set on this load. The chain starts with the host message and ends with
             // the area member's general message about domains, although its domains can be found.
             load->m_nLoadType = 4;
             m.m_cMianGJ[0]->m_cLoad.push_back(std::move(load));
         },
         {{3, "错误：面上荷载的宿主索引无效"}, {3, "错误：面构件上的域索引无效"}}},
        {"line member on no line", [](CFemDataEasy2D& m) { m.m_cLineGJ[0]->m_nJsLineID = 5; },
         {{3, "错误：线构件上的线索引无效"}}},
        {"line end missing", [](CFemDataEasy2D& m) { m.m_cLine[2]->m_nNodeID[1] = 8; }, {{3, "错误：线上的结点索引无效"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, as one test body runs them all and SetUp is called only once.
        calcframe::ResetMessageState();
        CFemDataEasy2D model;
        Square(model);
        c.spoil(model);
        EXPECT_EQ(model.SetPtrByID(), 0);
        EXPECT_EQ(Messages(), c.expected);
    }
    calcframe::ResetMessageState();
    CFemDataEasy2D good;
    Square(good);
    good.m_cMianGJ[0]->m_cHoleID = {7};
    ASSERT_EQ(good.SetPtrByID(), 1);
    EXPECT_EQ(good.m_cMianGJ[0]->m_cHole[0], good.m_cDomain[1].get());
    CJsLineGouJian* found = nullptr;
    EXPECT_EQ(good.FindLineGouJianByLine(good.m_cLine[0].get(), &found), 1);
    EXPECT_EQ(found, good.m_cLineGJ[0].get());
    EXPECT_EQ(good.FindLineGouJianByLine(good.m_cLine[1].get(), &found), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FemDataEasy2DTest, DataCheck) {
    CFemDataEasy2D model;
    Square(model);
    // The check runs on a model that has not been linked, so it works from identifiers and plain
    // values.
    EXPECT_EQ(model.ShuJian(1), 1);
    model.m_cLine[1]->m_nNodeID[1] = 2;
    EXPECT_EQ(model.ShuJian(1), 0);
    EXPECT_EQ(Messages().back(), std::make_pair(7, std::string("错误：线上结点重合[id=2]")));
    // The same data with coinciding line ends passes when the argument is 0.
    EXPECT_EQ(model.ShuJian(0), 1);
    model.m_cLine[1]->m_nNodeID[1] = 3;
    auto load = std::make_unique<CJsMianLoad>();
    load->m_nID = 5;
    load->m_nDaoHeType = 0;  // a passed-on load on a real member
    model.m_cMianGJ[0]->m_cLoad.push_back(std::move(load));
    EXPECT_EQ(model.ShuJian(1), 0);
    EXPECT_EQ(Messages().back().second, "错误：虚构件[id=21]上有非导算荷载[id=5]或导算荷载加在实的面构件上");
    // The load kind and the member must agree: -1 belongs on a real member, 0 on a virtual one.
    // Making the member virtual therefore cures the refusal, and setting the load back to -1
    // brings it on again.
    model.m_cMianGJ[0]->m_bVirtual = 1;
    EXPECT_EQ(model.ShuJian(1), 1);
    model.m_cMianGJ[0]->m_cLoad[0]->m_nDaoHeType = -1;  // a direct load on a virtual member
    EXPECT_EQ(model.ShuJian(1), 0);
    model.FemClear();
    model.Clear();
    EXPECT_TRUE(model.m_cNode.empty());
    EXPECT_EQ(model.m_eEleType3, 60);
}

}  // namespace
