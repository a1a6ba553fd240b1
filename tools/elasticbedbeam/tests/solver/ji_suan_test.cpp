// The calculation as the dialog shell starts it: its ways out, the figure
// tabs and the run seam.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/messages.h>
#include <dialogshell/run_record.h>

#include "elasticbedbeam/djl_ji_suan.h"

namespace ji_suan_test {

// data and result are declared before calc because calc is built from their addresses. The tests
// change c.data after construction and calc works on those same objects through its pointers, so a
// Calc must stay where it was built while calc is in use.
struct Calc {
    CDJLData data;
    CDJLResult result;
    CDJLJiSuan calc{&data, &result};
    Calc() { data.m_nTrace = 0; }
};

// Looks through every message held since the last ResetMessageState, so a test resets first;
// otherwise a text left by an earlier run could satisfy the search.
bool Said(const std::string& fragment) {
    for (const auto& m : calcframe::Messages())
        if (m.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Every way out leaves the quiet depth as found, from 0 and from 1.
TEST(DjlRunCalculation, EveryWayOutKeepsTheQuietDepth) {
    // The checks print the path as its number: "4 from 1" in a failure is kNoCranes entered at
    // depth 1.
    enum Path { kRestraint, kRefusedStep, kAbandoned, kCompleted, kNoCranes };
    for (int entryDepth : {0, 1}) {
        for (Path path : {kRestraint, kRefusedStep, kAbandoned, kCompleted, kNoCranes}) {
            calcframe::ResetMessageState();
            // The loop makes no call for depth 0 and one for depth 1. Each call raises the depth
            // by one, so the closing check compares with entryDepth and not with zero.
            for (int i = 0; i < entryDepth; ++i) tell_error(-8888, "FALSE");
            Calc c;
            int expected = 1;
            switch (path) {
                case kRestraint:
                    for (auto& span : c.data.m_aKua) span->m_fK = 0.0f;
                    expected = 0;
                    break;
                case kRefusedStep:
                    c.data.m_cCanShu.m_fStep = 0.0f;
                    expected = 0;
                    break;
                case kAbandoned:
                    // Stands in for a user who leaves after one position: it prepares, runs
                    // position 0 and returns 0. Prepare raises the quiet depth by one and the
                    // lambda makes no call to lower it, so the depth check below holds only if
                    // JiSuan restores the level itself.
                    c.calc.m_runCranes = [](CDJLJiSuan& calc) {
                        CDJLFenXi run;
                        run.m_pData = &calc.Data();
                        run.m_pResult = &calc.Result();
                        run.Prepare();
                        run.RunPosition(0);
                        return 0;  // "返回"
                    };
                    expected = entryDepth > 0 ? 1 : 0;  // a quiet start steps every position itself
                    break;
                case kCompleted:
                    break;
                case kNoCranes:
                    c.data.m_nNumMenJi = 0;
                    break;
            }
            EXPECT_EQ(c.calc.JiSuan(), expected) << path << " from " << entryDepth;
            EXPECT_EQ(calcframe::QuietDepth(), entryDepth) << path << " from " << entryDepth;
            if (path == kRestraint) {
                EXPECT_TRUE(Said("约束不足，终止计算!"));
            }
            if (path == kRefusedStep) {
                EXPECT_TRUE(Said("步长"));
            }
        }
    }
    // The last rounds end at depth 1, which would otherwise carry over into the tests that follow
    // in this process.
    calcframe::ResetMessageState();
}

TEST(DjlRunCalculation, FigureTabsFollowTheCranes) {
    Calc c;
    c.data.m_nNumMenJi = 0;
    ASSERT_EQ(c.calc.JiSuan(), 1);
    EXPECT_EQ(c.data.m_nNumJt, 2);
    EXPECT_EQ(c.data.m_strJtTitle[1], "计算结果");
    // Without cranes there is still one stored position, the one that goes with the dead loads.
    EXPECT_EQ(c.result.m_vPosRes.size(), 1u);

    // A later run with cranes brings back the four tabs.
    c.data.m_nNumMenJi = 2;
    // Lowering m_nNumMenJi left the crane list itself alone, so raising the count is enough. The
    // same calc object is used again to show that the tab count and titles are rebuilt on each
    // run.
    ASSERT_EQ(c.calc.JiSuan(), 1);
    ASSERT_EQ(c.data.m_nNumJt, 4);
    EXPECT_EQ(c.data.m_strJtTitle[0], "计算简图");
    EXPECT_EQ(c.data.m_strJtTitle[1], "包络图结果");
    EXPECT_EQ(c.data.m_strJtTitle[2], "最不利位置查询");
    EXPECT_EQ(c.data.m_strJtTitle[3], "计算结果查询");
    EXPECT_EQ(c.result.m_vPosRes.size(), 141u);
    EXPECT_EQ(c.calc.CreateJss(0, nullptr), -1);
}

TEST(DjlRunCalculation, SeamRunsTheCranesUnlessBatch) {
    Calc c;
    int seamRuns = 0, documents = 0;
    // The seam takes over the whole stepping and its return value decides the run, so it has to
    // run all the positions itself and pass their outcome on.
    c.calc.m_runCranes = [&](CDJLJiSuan& calc) {
        ++seamRuns;
        return calc.RunAllPositions();
    };
    c.calc.m_onDocuments = [&](CDJLFenXi&) { ++documents; };
    ASSERT_EQ(c.calc.JiSuan(), 1);
    EXPECT_EQ(seamRuns, 1);
    EXPECT_EQ(documents, 1);

    // Batch mode is set in dialogshell and not in calc, so it is switched back before the counts
    // are checked.
    dialogshell::SetBatchMode(true);
    ASSERT_EQ(c.calc.JiSuan(), 1);
    dialogshell::SetBatchMode(false);
    EXPECT_EQ(seamRuns, 1);  // batch: stepped without the seam
    // A second document call shows that the batch run went through to its end and did not merely
    // skip the cranes.
    EXPECT_EQ(documents, 2);
}

TEST(DjlRunCalculation, MergedNodesStopTheRun) {
    Calc c;
    // Ten segments of 1 m leave one of 0.005 m, too short to keep its own node. Index 1 is the
    // second span, and the message counts spans from 1.
    c.data.m_aKua[1]->m_fLen = 10.005f;
    c.data.m_aKua[1]->m_fSegLen = 1.0f;
    int documents = 0;
    c.calc.m_onDocuments = [&](CDJLFenXi&) { ++documents; };
    calcframe::ResetMessageState();
    EXPECT_EQ(c.calc.JiSuan(), 0);
    EXPECT_EQ(documents, 0);
    EXPECT_TRUE(Said("第2跨"));
    // At most one position may be stored: the run has to stop at the failure and not go on through
    // the other placements.
    EXPECT_LE(c.result.m_vPosRes.size(), 1u);
}

// Values no beam can have are refused before the calculation, the field
// (and its span) named; the defaults pass.
TEST(DjlRanges, CheckRefusesImpossibleValues) {
    {
        Calc c;
        calcframe::ResetMessageState();
        EXPECT_EQ(c.calc.CheckData(), 1);
        // Grades are not designed with when no reinforcement is asked for.
        c.data.m_cCanShu.m_bPeiJin = 0;
        // The same zero grade is refused in the table below, where m_bPeiJin keeps its default.
        c.data.m_cPeiJin.m_nZongJin = 0;
        EXPECT_EQ(c.calc.CheckData(), 1);
    }
    // Each case spoils fresh defaults in one place. For the two position limits, a step of 1e-7 m
    // over 20 m gives 200 million places, and a start at -2e6 m with 1 m steps gives over two
    // million, both beyond 1000000.
    const struct {
        void (*change)(CDJLData&);
        const char* message;
    } cases[] = {
        {[](CDJLData& d) { d.m_cCanShu.m_fGama = -1.0f; }, "梁容重(kN/m³)必须大于零，不计算!"},
        {[](CDJLData& d) { d.m_cCanShu.m_fE = 0.0f; }, "梁的弹模Ec(×10⁴MPa)必须大于零，不计算!"},
        {[](CDJLData& d) { d.m_cCanShu.m_fGama0 = -1.0f; }, "结构重要性系数必须大于零，不计算!"},
        {[](CDJLData& d) { d.m_fLeftSpring = -1.0f; }, "左端弹簧系数(MN/m)不能小于零，不计算!"},
        {[](CDJLData& d) { d.m_aKua[1]->m_fLen = -10.0f; }, "第2跨梁跨长(m)必须大于零，不计算!"},
        {[](CDJLData& d) { d.m_aKua[0]->m_cJieMian.m_fDim[3] = 0.0f; }, "第1跨梁高h(mm)必须大于零，不计算!"},
        // A walk that would never end, or not within a run's time.
        {[](CDJLData& d) { d.m_aKua[0]->m_fLen = 1e9f; }, "第1跨梁跨长(m)不能大于10000，不计算!"},
        {[](CDJLData& d) { d.m_cCanShu.m_fStep = 1e-7f; }, "移动荷载步长(m)过小：门机位置超过1000000个，不计算!"},
        {[](CDJLData& d) { d.m_aMenJi[0].m_bLeft = 1, d.m_aMenJi[0].m_fLeft = -2e6f; },
         "移动荷载步长(m)过小：门机位置超过1000000个，不计算!"},
        // Grades the material tables do not hold have no strength.
        {[](CDJLData& d) { d.m_cPeiJin.m_nZongJin = 0; }, "纵筋级别的值无效，不计算!"},
        {[](CDJLData& d) { d.m_cPeiJin.m_nHNT = -1; }, "砼等级的值无效，不计算!"},
        {[](CDJLData& d) { d.m_cPeiJin.m_nGuJinJB = 1000000000; }, "箍筋级别的值无效，不计算!"},
    };
    for (const auto& k : cases) {
        Calc c;
        k.change(c.data);
        calcframe::ResetMessageState();
        EXPECT_EQ(c.calc.CheckData(), 0) << k.message;
        ASSERT_FALSE(calcframe::Messages().empty()) << k.message;
        // The whole text of the last message is compared, which fixes the field name, its unit and
        // the span number. The assertion before it keeps back() from being called on an empty
        // list.
        EXPECT_EQ(calcframe::Messages().back().text, k.message);
    }
}

}  // namespace ji_suan_test
