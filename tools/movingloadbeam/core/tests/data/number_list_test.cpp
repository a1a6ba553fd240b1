// Number lists of the machinery input and the parse of one machine.

#include <gtest/gtest.h>

#include "movingloadbeam/ldjx_ji_xie.h"
#include "movingloadbeam/ldjx_number_list.h"

namespace number_list_test {

// A machine needs one spacing fewer than it has forces, counted after n*value is expanded:
// 100,2*150 200 gives 4 forces and takes 3 spacings. A lone force with no spacing is refused. Some
// faults are reported without the machine's prefix, so each row states the start it expects.
TEST(LxlNumberList, MachineTextsParseOrFailWithTheirMessage) {
    const std::string prefix = "第1个机械荷载的输入数据有误!";
    struct Case {
        const char* forces;
        const char* spacings;
        std::vector<float> wheels;  // expected forces, empty when the parse fails
        std::string message;        // expected message (start of it) on failure
    } cases[] = {
        {"100,2*150 200", "1 1 1", {100, 150, 150, 200}, ""},
        {"100 2*150,200", "3*1", {100, 150, 150, 200}, ""},
        {"0*150 100 5", "2", {100, 5}, ""},
        {"100 100", "5", {100, 100}, ""},
        {"3* 100", "5", {}, prefix + "\n集中力字符串输入有误\n"},
        {"*3 100", "5", {}, prefix + "\n集中力字符串输入有误\n"},
        {"1.2.3 5", "1", {}, "数据1.2.3是无效数值!"},
        {"-5 5", "1", {}, prefix + "\n集中力字符串输入有误\n输入字符串中有非法字符!\n只能输入数字0-9、*、小数点、空格、逗号!"},
        {"100 100", "5 5", {}, prefix + "\n力的数目与间距数目不匹配!"},
        {"100", "", {}, "没有有效数据!"},
        {"100 100", "5a", {}, prefix + "\n集中力间距字符串输入有误\n输入字符串中有非法字符!"},
        {"20000*1", "", {}, prefix + "\n集中力字符串输入有误\n"},
        {"1000000000*1", "", {}, prefix + "\n集中力字符串输入有误\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.forces) + " / " + c.spacings);
        CLdjxJiXie jx;
        jx.m_strForce[0] = c.forces;
        jx.m_strSpacing[0] = c.spacings;
        std::string message;
        std::vector<float> forces;
        std::vector<float> spacings;
        const int ok = jx.ParseOne(0, message, forces, spacings);
        EXPECT_EQ(ok, c.wheels.empty() ? 0 : 1) << message;
        if (!c.wheels.empty()) {
            EXPECT_EQ(forces, c.wheels);
        } else {
            // Compares only as many bytes as the row gives, because more explanation may follow.
            EXPECT_EQ(message.substr(0, c.message.size()), c.message);
        }
    }
}

TEST(LxlNumberList, ExpansionRules) {
    std::vector<std::string> items;
    EXPECT_EQ(ExpandNumberString(nullptr, items), 0);
    EXPECT_EQ(ExpandNumberCString("", items), 0);
    // 0*9 yields nothing, and the comma followed by a space makes no empty item.
    ASSERT_EQ(ExpandNumberCString("2*1.5*2, 0*9 1", items), 1);
    // The text after the first "*" is taken unchanged.
    EXPECT_EQ(items, (std::vector<std::string>{"1.5*2", "1.5*2", "1"}));
    // 9999 + 1 = 10000 items is the most a list may expand to; one more is refused. The size also
    // shows that the earlier three items were replaced and not added to.
    EXPECT_EQ(ExpandNumberCString("9999*1 1", items), 1);
    EXPECT_EQ(items.size(), 10000u);
    EXPECT_EQ(ExpandNumberCString("9999*1 1 1", items), 0);

    std::vector<float> values;
    std::string message;
    // With the check switched off by 0, 7x is read up to the x and the range 0 to 1 is ignored.
    EXPECT_EQ(StringsToFloats({"1.5", "7x"}, values, message, 0, 0.0f, 1.0f), 1);
    EXPECT_EQ(values, (std::vector<float>{1.5f, 7.0f}));
    EXPECT_EQ(StringsToFloats({"2.5"}, values, message, 1, 0.0f, 2.0f), 0);
    EXPECT_EQ(message, "数据2.5超出范围!\n应该在0.000000到2.000000之间!");
    // The upper limit has a small tolerance, so rounding in a float does not refuse a value that
    // is meant to equal it.
    EXPECT_EQ(StringsToFloats({"2.0000005"}, values, message, 1, 0.0f, 2.0f), 1);

    std::vector<std::string> names;
    EXPECT_EQ(MakeNumberedStrings(3, 2, "第", names), 1);
    EXPECT_EQ(names, (std::vector<std::string>{"第3", "第4"}));
    // A count of 0 succeeds and has to empty the list, which still holds the two names from
    // before.
    EXPECT_EQ(MakeNumberedStrings(1, 0, "x", names), 1);
    EXPECT_TRUE(names.empty());

    std::string line = "5 5\r\r\n";
    TrimLineEnd(line);
    EXPECT_EQ(line, "5 5");
}

TEST(LxlNumberList, MachinesBuiltFromTheTexts) {
    CLdjxJiXie jx;
    jx.m_nCount = 2;
    jx.m_strForce[0] = "100 2*150 200";
    jx.m_strSpacing[0] = "2*1.5 1";
    jx.m_strForce[1] = "80 80";
    jx.m_strSpacing[1] = "4";
    jx.m_fMinGap = 3.0f;
    jx.Update();
    // A reference, so the checks after the second Update see the changed set.
    const CLdjxJiXieZu& zu = jx.m_zu;
    ASSERT_EQ(zu.m_nMachines, 2);
    const CLdjxJiXieItem& m = zu.m_machines[0];
    ASSERT_EQ(m.m_nLun, 4);
    // Offsets add up the spacings from the first wheel: 0, 1.5, 1.5 + 1.5 = 3, 3 + 1 = 4. The last
    // offset is the machine's length.
    const float offsets[] = {0.0f, 1.5f, 3.0f, 4.0f};
    const float forces[] = {100.0f, 150.0f, 150.0f, 200.0f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(m.m_lun[static_cast<std::size_t>(k)].m_fOffset, offsets[k]);
        EXPECT_FLOAT_EQ(m.m_lun[static_cast<std::size_t>(k)].m_fForce, forces[k]);
    }
    EXPECT_FLOAT_EQ(m.Length(), 4.0f);
    EXPECT_EQ(m.m_bCoupled, 1);
    EXPECT_FLOAT_EQ(m.m_fMinGap, 3.0f);
    // Of the two machines only the first is marked as coupled, not the last.
    EXPECT_EQ(zu.m_machines[1].m_bCoupled, 0);
    EXPECT_FLOAT_EQ(zu.m_fStep, 0.2f);

    // A text that no longer parses leaves the machine as it was.
    jx.m_strForce[1] = "80 x";
    // Update reports nothing here, so the old wheels no longer match the text; CheckAll is what
    // tells the caller.
    jx.Update();
    EXPECT_EQ(zu.m_machines[1].m_nLun, 2);
    EXPECT_FLOAT_EQ(zu.m_machines[1].Length(), 4.0f);
    std::string message;
    EXPECT_EQ(jx.CheckAll(message), 0);
    // Finding the text at position 0 means that the message starts with it.
    EXPECT_EQ(message.rfind("第2个机械荷载的输入数据有误!", 0), 0u) << message;
}

// The texts a run does not parse hold number lists too: a machine beyond the
// count and the spare texts are held to the characters of a number list.
TEST(LxlUnparsedTexts, HeldToNumberLists) {
    const std::string chars = "\n输入字符串中有非法字符!\n只能输入数字0-9、*、小数点、空格、逗号!";
    // Number parsers commonly accept nan, inf and 1e9, so the check must go by the characters. No
    // row calls Update, as CheckAll reads the texts directly.
    const struct {
        void (*change)(CLdjxJiXie&);
        std::string message;
    } cases[] = {
        {[](CLdjxJiXie& j) { j.m_strSpacing[1] = "nan"; }, "第2个机械荷载的输入数据有误!\n集中力间距字符串输入有误" + chars},
        {[](CLdjxJiXie& j) { j.m_strForce[1] = "1e9"; }, "第2个机械荷载的输入数据有误!\n集中力字符串输入有误" + chars},
        {[](CLdjxJiXie& j) { j.m_strSpacingSpare[0] = "inf"; }, "备用机械荷载的输入数据有误!\n集中力间距字符串输入有误" + chars},
        {[](CLdjxJiXie& j) { j.m_strForceSpare[1] = "-1"; }, "备用机械荷载的输入数据有误!\n集中力字符串输入有误" + chars},
        {[](CLdjxJiXie& j) { j.m_strSpacing[1] = "3*0.5, 1"; }, ""},
    };
    for (const auto& c : cases) {
        CLdjxJiXie jx;
        // With a count of 1, index 1 lies beyond the machines in use. A larger default would send
        // these rows through the normal parse instead.
        ASSERT_EQ(jx.m_nCount, 1);
        c.change(jx);
        std::string message;
        EXPECT_EQ(jx.CheckAll(message), c.message.empty() ? 1 : 0) << c.message;
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace number_list_test
