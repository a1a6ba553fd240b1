// Load cases, supports and the input checks, machinery limits included.

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>

#include "movingloadbeam/ldjx_data.h"

namespace cases_test {

// Three 6 m spans with 1, 0 and 2 loads (the first of span 3 live).
void ThreeSpans(CLdjxData& d, int liveArrange) {
    d.m_nKua = 3;
    // SetDefault wipes what an earlier call left in these spans, since the numbering test calls
    // this helper twice on one object.
    for (int i = 0; i < 3; ++i) d.m_kua[static_cast<std::size_t>(i)].SetDefault();
    d.m_kua[0].m_nLoads = 1;
    d.m_kua[2].m_nLoads = 2;
    d.m_kua[2].m_loads[0].m_nKind = 0;
    d.m_bLiveArrange = liveArrange;
    // Prepare has to come last: it numbers the cases from the span count, the load counts and the
    // arrangement switch set above.
    d.Prepare();
}

TEST(LxlCases, NumberingAndSwitches) {
    CLdjxData d;
    ThreeSpans(d, 1);
    // Own weight, dead and live load each take a block of one case per span, so 3 spans use 0 to
    // 2, 3 to 5 and 6 to 8.
    EXPECT_EQ(d.m_nSelfCase, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(d.m_nDeadCase, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(d.m_nLiveCase, (std::vector<int>{6, 7, 8}));
    // Single loads follow at 3 * 3 = 9, counted span by span. Span 2 has none and uses up no
    // number, so span 3 goes on with 10.
    EXPECT_EQ(d.m_kua[0].m_loads[0].m_nCase, 9);
    EXPECT_EQ(d.m_kua[2].m_loads[0].m_nCase, 10);
    EXPECT_EQ(d.m_kua[2].m_loads[1].m_nCase, 11);
    EXPECT_EQ(d.m_jiXie.m_nCase, 12);
    // With the arrangement on there is no all-live case, which -1 marks, and the machinery's 12
    // stays the last number.
    EXPECT_EQ(d.m_nAllLiveCase, -1);
    EXPECT_EQ(d.m_nCases, 13);

    // Case 10 is the first load of span 3. Its neighbour in the same span has to go off too, not
    // just the loads of other spans.
    EXPECT_EQ(d.SetOnlyCase(10, 1), 1);
    EXPECT_EQ(d.m_kua[2].m_loads[0].m_bActive, 1);
    EXPECT_EQ(d.m_kua[2].m_loads[1].m_bActive, 0);
    EXPECT_EQ(d.m_kua[0].m_loads[0].m_bActive, 0);
    EXPECT_EQ(d.m_jiXie.m_bActive, 0);
    EXPECT_EQ(d.m_bSelfActive, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(d.SetOnlyCase(4, 1), 1);
    EXPECT_EQ(d.m_bDeadActive, (std::vector<int>{0, 1, 0}));
    // -1 is also what an absent all-live case holds, so passing that number on must be refused and
    // not used as an index.
    EXPECT_EQ(d.SetCaseActive(-1, 1), 0);

    // Preparing the same object again renumbers from the start. The all-live case is added behind
    // the machinery, so the numbers before it do not move.
    ThreeSpans(d, 0);
    EXPECT_EQ(d.m_nAllLiveCase, 13);
    EXPECT_EQ(d.m_nCases, 14);
    // The all-live case picks by kind: the live load of each span and the single load of kind 0 go
    // on, the other load of span 3 stays off.
    d.SetOnlyCase(13, 1);
    EXPECT_EQ(d.m_bLiveActive, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(d.m_kua[2].m_loads[0].m_bActive, 1);  // live
    EXPECT_EQ(d.m_kua[2].m_loads[1].m_bActive, 0);  // dead
    EXPECT_EQ(d.m_bDeadActive, (std::vector<int>{0, 0, 0}));
}

// Prepare turns support types into codes, and the mapping differs by place. At an end, 0, 1 and 2
// become 0, 4 and 2; between spans they become 4, 3 and 0. The check then judges the codes
// together: one hinge is too little, a single fixed end is enough.
TEST(LxlCases, SupportCodesAndTheRestraintCheck) {
    struct Case {
        int left, right, inner;  // end types, right support type of span 1
        std::vector<int> codes;
        int ok;
    } cases[] = {
        {0, 0, 0, {0, 4, 0}, 0},  // free, hinged, free: one restraint
        {2, 0, 2, {2, 0, 0}, 1},  // a fixed end alone
        {1, 1, 1, {4, 3, 4}, 1},
        {0, 0, 2, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        CLdjxData d;
        d.m_nKua = 2;
        d.m_nLeftEnd = c.left;
        d.m_nRightEnd = c.right;
        d.m_kua[0].m_nRightSupport = c.inner;
        // The stiffness is set in all rows, so the zero expected below shows that Prepare passes
        // it on only for an inner support of type 1.
        d.m_kua[0].m_fK = 777.0f;
        d.Prepare();
        EXPECT_EQ(d.m_nZhiZuoCode, c.codes);
        EXPECT_FLOAT_EQ(d.m_fZhiZuoK[1], c.inner == 1 ? 777.0f : 0.0f);
        std::string message;
        EXPECT_EQ(d.CheckZhiZuo(message), c.ok);
        if (!c.ok) {
            EXPECT_EQ(message, "支座约束不足!");
        }
    }
    CLdjxData d;
    // 0 is the code of a free support as well, so a caller cannot tell from it that the index was
    // out of range.
    EXPECT_EQ(d.GetZhiZuoCode(-1), 0);
    EXPECT_EQ(d.GetZhiZuoCode(3), 0);
}

// Span length is 6 m. Type 4 may use up to half of it, 3 m, in parameter 3; type 5 needs
// parameters 3 and 4 to fit together, so 2 + 4.01 fails. With 6.5 and 0 the sum is too long as
// well, but the message names parameter 3, which is therefore tested first.
TEST(LxlCases, LoadChecksAtTheirTolerances) {
    struct Case {
        int type;
        float a, c;
        const char* message;  // empty: passes
    } cases[] = {
        {0, -0.00005f, 0.0f, ""},
        {0, -0.001f, 0.0f, "第1跨的第1个荷载是集中力，\n作用位置超出梁跨范围!"},
        {1, 6.01f, 0.0f, "第1跨的第1个荷载是集中弯矩，\n作用位置超出梁跨范围!"},
        {4, 3.0f, 0.0f, ""},
        {4, 3.01f, 0.0f, "第1跨的第1个荷载是满跨等腰梯形荷载,\n荷载参数3大于梁跨长度的一半!"},
        {4, -0.01f, 0.0f, "第1跨的第1个荷载是满跨等腰梯形荷载,\n荷载参数3不能小于0!"},
        {5, 2.0f, 4.0000005f, ""},
        {5, 2.0f, 4.01f, "第1跨的第1个荷载是局部梯形荷载,\n荷载参数3加荷载参数4不能大于梁跨长度!"},
        {5, 2.0f, -0.01f, "第1跨的第1个荷载是局部梯形荷载,\n荷载参数4不能小于0!"},
        {5, 6.5f, 0.0f, "第1跨的第1个荷载是局部梯形荷载,\n荷载参数3大于梁跨长度!"},
        {9, -50.0f, 0.0f, ""},  // a type outside 0 … 5 passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CLdjxData d;
        d.m_nKua = 1;
        d.m_kua[0].m_fL = 6.0f;
        d.m_kua[0].m_nLoads = 1;
        d.m_kua[0].m_loads[0].m_nType = c.type;
        d.m_kua[0].m_loads[0].m_fP[2] = c.a;
        d.m_kua[0].m_loads[0].m_fP[3] = c.c;
        d.Prepare();
        std::string message;
        EXPECT_EQ(d.CheckHeZai(message), *c.message ? 0 : 1);
        EXPECT_EQ(message, c.message);
    }
}

TEST(LxlCases, CheckInputShowsTheFirstFaultWithCode301) {
    CLdjxData d;
    d.m_nLeftEnd = d.m_nRightEnd = 0;
    d.m_kua[0].m_nRightSupport = 2;
    d.Prepare();
    // The message list and the error code are global, so leftovers of another test could otherwise
    // satisfy the checks below.
    calcframe::ResetMessageState();
    JS_ERROR_CODE = 0;
    std::string message;
    EXPECT_EQ(d.CheckInput(message), 0);
    EXPECT_EQ(JS_ERROR_CODE, 301);
    ASSERT_FALSE(calcframe::Messages().empty());
    EXPECT_EQ(calcframe::Messages().back(), (calcframe::Message{301, "支座约束不足!"}));

    // The machinery's message keeps the error code as it was.
    CLdjxData m;
    m.m_jiXie.m_strSpacing[0] = "%s%n";
    // Update drops a text it cannot parse without reporting it, so CheckInput has to find the
    // fault from the text itself.
    m.m_jiXie.Update();
    m.Prepare();
    JS_ERROR_CODE = 0;
    EXPECT_EQ(m.CheckInput(message), 0);
    EXPECT_EQ(JS_ERROR_CODE, 0);
    EXPECT_EQ(calcframe::Messages().back().code, 301);
    // Only the start is compared, because the parser's own explanation follows it.
    EXPECT_NE(calcframe::Messages().back().text.find("流动机械输入数据有误!\n第1个机械荷载的输入数据有误!"),
              std::string::npos);

    CLdjxData fine;
    EXPECT_EQ(fine.CheckInput(message), 1);
}

// Values no beam can have are refused first, with code 301 and the field.
TEST(LxlRanges, CheckInputRefusesImpossibleValues) {
    const struct {
        void (*change)(CLdjxData&);
        const char* message;
    } cases[] = {
        {[](CLdjxData& d) { d.m_fGammaG = -1.0f; }, "恒载分项系数必须大于零!"},
        {[](CLdjxData& d) { d.m_fGammaQ = 0.0f; }, "活载分项系数必须大于零!"},
        {[](CLdjxData& d) { d.m_fE = -1.0f; }, "梁弹性模量E(MPa)必须大于零!"},
        {[](CLdjxData& d) { d.m_kua[0].m_fL = -6.0f; }, "第1跨跨长(m)必须大于零!"},
        {[](CLdjxData& d) { d.m_kua[0].m_fH = 0.0f; }, "第1跨截面高度(mm)必须大于零!"},
        // More sections than a run can take, from a span or a division.
        {[](CLdjxData& d) { d.m_kua[1].m_fL = 1e9f; }, "第2跨跨长(m)不能大于10000!"},
        {[](CLdjxData& d) { d.m_jiXie.m_fDivLen = 0.0011f; }, "单元划分长度(m)过小：截面超过10000个!"},
    };
    for (const auto& c : cases) {
        CLdjxData d;
        c.change(d);
        // Prepare runs before the check, so it must get through a zero height or a 1e9 m span
        // without failing.
        d.Prepare();
        calcframe::ResetMessageState();
        JS_ERROR_CODE = 0;
        std::string message;
        EXPECT_EQ(d.CheckInput(message), 0) << c.message;
        EXPECT_EQ(JS_ERROR_CODE, 301);
        ASSERT_FALSE(calcframe::Messages().empty());
        EXPECT_EQ(calcframe::Messages().back(), (calcframe::Message{301, c.message}));
    }
    // A section given by A and I needs no width.
    CLdjxData byStiffness;
    // With m_nSection at 1 the area and inertia are taken as given and m_fB is not used.
    byStiffness.m_kua[0].m_nSection = 1;
    byStiffness.m_kua[0].m_fB = 0.0f;
    std::string message;
    EXPECT_EQ(byStiffness.CheckValues(message), 1) << message;
}

// A limit may exceed the beam by a small tolerance: 12.000005 on 12 m passes, 12.1 does not. With
// both limits on, the machine must also fit between them: 20 - 2 - 3 leaves 15 m, so 15.1 is
// refused. With one limit off the same machine passes.
TEST(LxlCases, MachineryLimitsAgainstTheBeam) {
    struct Case {
        float spans[2];
        int left, right;
        float leftDist, rightDist;
        const char* forces;
        const char* spacings;
        const char* message;
    } cases[] = {
        {{6.0f, 6.0f}, 1, 0, 12.000005f, 0.0f, "100 100", "5", ""},
        {{6.0f, 6.0f}, 1, 0, 12.1f, 0.0f, "100 100", "5", "流动机械输入数据有误!\n梁左限制移动距离超过梁长!"},
        {{6.0f, 6.0f}, 0, 1, 0.0f, 12.1f, "100 100", "5", "流动机械输入数据有误!\n梁右限制移动距离超过梁长!"},
        {{10.0f, 10.0f}, 1, 1, 2.0f, 3.0f, "100 100", "15.000005", ""},
        {{10.0f, 10.0f}, 1, 1, 2.0f, 3.0f, "100 100", "15.1",
         "流动机械输入数据有误!\n机械太长，无法摆放!\n建议去除梁两端移动限制或减少机械间最小间距"},
        {{10.0f, 10.0f}, 0, 1, 2.0f, 3.0f, "100 100", "15.1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CLdjxData d;
        d.m_nKua = 2;
        d.m_kua[0].m_fL = c.spans[0];
        d.m_kua[1].m_fL = c.spans[1];
        CLdjxJiXie& jx = d.m_jiXie;
        jx.m_bLeft = c.left;
        jx.m_bRight = c.right;
        jx.m_fLeft = c.leftDist;
        jx.m_fRight = c.rightDist;
        jx.m_strForce[0] = c.forces;
        jx.m_strSpacing[0] = c.spacings;
        // Update builds the machines from the texts. The right limit also needs the span lengths,
        // which only the beam data holds.
        jx.Update();
        d.Prepare();
        std::string message;
        EXPECT_EQ(d.CheckJiXie(message), *c.message ? 0 : 1);
        EXPECT_EQ(message, c.message);
        // The set and its machines take the limits, the right one from the left end.
        EXPECT_FLOAT_EQ(jx.m_zu.m_fRight, c.spans[0] + c.spans[1] - c.rightDist);
        // This holds for refused rows too: 12 - 12.1 gives a limit of -0.1.
        EXPECT_FLOAT_EQ(jx.m_zu.m_machines[0].m_fRight, c.spans[0] + c.spans[1] - c.rightDist);
        EXPECT_EQ(jx.m_zu.m_machines[0].m_bLeft, c.left);
    }
}

}  // namespace cases_test
