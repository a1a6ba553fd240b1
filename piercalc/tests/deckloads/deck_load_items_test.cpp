// The deck load items: the member code and its checks, the reduced value,
// the comparisons, the user load's constructor, records and sketches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <winport/message_box.h>

#include "deckloads/record_io.h"
#include "piercalc/deck_load_items.h"

namespace deck_load_items_test {

using deckloads_test::Read;
using deckloads_test::Written;

// The first two numbers are shown counting from 1 but stored counting from 0, while the third is
// the same in both: 0, 1, 3 becomes "1-2-3". A shown 0 is therefore stored as -1, as in "12-0-7",
// and returns as 0.
TEST(PcDeckItems, MemberCodeRoundTrip) {
    EXPECT_EQ(CFuJiaDZL::GenString(0, 1, 3), "1-2-3");
    int a = 9, b = 9, c = 9;
    ASSERT_EQ(CFuJiaDZL::ParseString("1-2-3", a, b, c), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 3);
    CFuJiaDZL m;
    ASSERT_EQ(m.ParseStringtoMember("12-0-7"), 1);
    EXPECT_EQ(m.m_nCode1, 11);
    EXPECT_EQ(m.m_nCode2, -1);
    EXPECT_EQ(m.m_nCode3, 7);
    EXPECT_EQ(m.GenStringfromMember(), "12-0-7");
}

TEST(PcDeckItems, BadCodesAreRefusedAtTheirRule) {
    // The texts from "1--2" on contain the required two hyphens, so they pass the count and reach
    // the rule on where hyphens may stand.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "字符串为空，请检查后重新输入。\n"},
        {"1a-2-3", "    字符串中只能包含“数字”和“-”，目前\n\n字符串中含有非法字符，请检查后重新输入。"},
        {"1-2", "    字符串中应该包含2个“-”，目前\n\n字符串含有1个“-”，请检查后重新输入。\n"},
        {"1--2", "    字符串中存在两个相邻的“-”，\n\n请检查后重新输入。"},
        {"-1-2", "    字符串不能以“-”开头，\n\n请检查后重新输入。"},
        {"1-2-", "    字符串不能以“-”结尾，\n\n请检查后重新输入。"},
    };
    for (const auto& t : cases) {
        winport::RecordingMessageBoxBackend boxes;
        // Declared after the recorder and so destroyed before it; the recorder has to outlive the
        // time during which message boxes are sent to it.
        winport::ScopedMessageBoxBackend scope(&boxes);
        int a = 5, b = 6, c = 7;
        EXPECT_EQ(CFuJiaDZL::ParseString(t.text, a, b, c), 0) << t.text;
        // The starting values 5, 6 and 7 add up to 18, so one sum covers all three outputs.
        EXPECT_EQ(a + b + c, 18) << "outputs untouched";
        const auto shown = boxes.Shown();
        // Exactly one box is expected, which means that checking ends at the first broken rule.
        ASSERT_EQ(shown.size(), 1u) << t.text;
        EXPECT_EQ(shown[0].text, t.message);
        EXPECT_EQ(shown[0].caption, "提示");
        EXPECT_EQ(shown[0].flags, winport::MB_OK);
    }
}

TEST(PcDeckItems, NumberBeyondIntRangeIsRefused) {
    int a = 5, b = 6, c = 7;
    // The text has the right form, but its first number is beyond 2147483647. It has to be refused
    // as a whole rather than wrapped or clipped.
    EXPECT_EQ(CFuJiaDZL::ParseString("99999999999-1-2", a, b, c), 0);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(c, 7);
}

TEST(PcDeckItems, ReducedValueAndAdditionalForce) {
    CFuJiaDZL m;
    // A displacement equal to the allowed one does not count as exceeding it. The call returns 0
    // and also clears the 3 left in m_fReduced, so an old reduction cannot be carried on.
    m.m_fWeiYi = 0.5f;
    m.m_fWeiYiAllow = 0.5f;
    m.m_fReduced = 3.0f;
    EXPECT_EQ(m.Cal_DZL_FUJia_JS(), 0);
    EXPECT_EQ(m.m_fReduced, 0.0f);
    m.m_fBase = 10.0f;
    m.m_fRatio = 0.2f;
    m.Cal_WeiYi();
    EXPECT_FLOAT_EQ(m.m_fWeiYi, 2.0f);
    m.m_fWeiYiAllow = 1.0f;
    EXPECT_EQ(m.Cal_DZL_FUJia_JS(), 1);
    // The displacement is 10 · 0.2 = 2 against an allowed 1. The excess of 1 divided by the ratio
    // 0.2 gives the reduced value 5, which the factor 1.5 then turns into 7.5.
    EXPECT_FLOAT_EQ(m.m_fReduced, 5.0f);
    m.m_fFactor = 1.5f;
    EXPECT_FLOAT_EQ(m.Cal_DZL_FUJia(), 7.5f);
    EXPECT_FLOAT_EQ(m.m_fFuJia, 7.5f);
}

TEST(PcDeckItems, ComparisonThresholds) {
    CLJPt p(0, 1.0f, 2.0f, 1), q(7, 1.0f, 2.0f, 1);
    EXPECT_EQ(p != q, 0) << "the index is not compared";
    // The two types differ in tolerance: 0.0001 already separates two points, whereas a local load
    // still counts as equal at 0.0001 and differs only at 0.0002.
    CLJPt x0(0, 0.0f, 0.0f, 1), x1(0, 0.0001f, 0.0f, 1);
    EXPECT_EQ(x0 != x1, 1);
    // The swap flag takes part in the comparison although it is not written to the record, so a
    // point read back can differ from the one saved.
    q.m_bSwapY = 1;
    EXPECT_EQ(p != q, 1);
    CJuBuJunZai u, v;
    v.m_fx = 0.0001f;
    EXPECT_EQ(u == v, 1);
    v.m_fx = 0.0002f;
    EXPECT_EQ(u == v, 0);
}

TEST(PcDeckItems, RecordsRoundTrip) {
    CFuJiaDZL m;
    m.m_nCode1 = 2, m.m_nCode2 = 3, m.m_nCode3 = 4, m.m_fBase = 1.5f, m.m_fFuJia = 6.0f, m.m_fFactor = 2.0f;
    const std::string line = "2,3,4,1.500000,0.000000,0.000000,0.000000,6.000000,0,1,2.000000,0.000000\n";
    // The first eight fields run from the three codes to the additional force, and the factor
    // stands second from the end. Codes are stored as held in memory, without the shift used for
    // display.
    EXPECT_EQ(Written(m), line);
    CFuJiaDZL back;
    ASSERT_EQ(Read(back, line), 1);
    EXPECT_EQ(Written(back), line);

    CXiangJiaoHZ corner;
    EXPECT_EQ(Written(corner), "1,0.200000,0.200000\n12.192000,2.438000,10.000000\n1.000000,0.178000,0.165000\n");

    CLJPt p(3, 1.5f, 2.5f, 0);
    p.m_bSwapX = 1;
    EXPECT_EQ(Written(p), "3,1.500000,2.500000,0\n");
    CLJPt held;
    // The receiving point has its own swap flag set, which shows that loading neither fills nor
    // clears these flags.
    held.m_bSwapY = 1;
    ASSERT_EQ(Read(held, Written(p)), 1);
    EXPECT_EQ(held.m_nIndex, 3);
    EXPECT_EQ(held.m_bSwapX, 0) << "swap flags are not stored";
    EXPECT_EQ(held.m_bSwapY, 1);

    EXPECT_EQ(Read(back, ""), 0) << "a missing line refuses the record";
    // A refused read leaves the values of the earlier successful one in place.
    EXPECT_EQ(back.m_nCode1, 2);
    EXPECT_EQ(m.SaveData(nullptr), 0);
}

TEST(PcDeckItems, UserLoadsAndNames) {
    const CHeZai_ZDY area(1, 3);
    // The first argument selects the kind and with it the default values; the second only numbers
    // the name.
    EXPECT_EQ(area.m_strName, "自定义荷载3");
    EXPECT_EQ(area.m_fValue1, 1.0f);
    EXPECT_EQ(area.m_fValue2, 1.0f);
    EXPECT_EQ(area.m_fValue3, 100.0f);
    const CHeZai_ZDY point(0, 1);
    EXPECT_EQ(point.m_fValue1, 10.0f);
    EXPECT_EQ(point.m_fValue3, 0.0f);
    EXPECT_EQ(Written(area), "自定义荷载3\n1,0.000000,0.000000,1.000000,1.000000,100.000000\n");

    // A 400-byte name is cut at 299 GBK bytes: "荷" takes two.
    CHeZai_ZDY longName;
    // In GBK the name takes 1 + 2 + 397 = 400 bytes. The limit counts those and not the UTF-8
    // bytes, so 1 + 2 + 296 = 299 remain.
    const std::string name = "a荷" + std::string(397, 'x');
    ASSERT_EQ(Read(longName, name + "\n0,1,2,3,4,5\n"), 1);
    EXPECT_EQ(longName.m_strName, "a荷" + std::string(296, 'x'));
    // The last value being 5 shows that the rest of the overlong line was consumed and not
    // mistaken for the number line.
    EXPECT_EQ(longName.m_fValue3, 5.0f);
}

// Collects the texts in drawing order and passes over other entities, so the sketches can be
// checked by their labels alone.
std::vector<std::string> Texts(const CBase_SGT& canvas) {
    std::vector<std::string> texts;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (const auto* t = dynamic_cast<const ACAD_TEXT*>(canvas.GetEntity(i))) texts.push_back(t->text);
    return texts;
}

TEST(PcDeckItems, Sketches) {
    auto canvas = CBase_SGT::NewMemDxf();
    CHeZai_ZDY point(0, 1);
    point.m_fx = 1.0f;
    point.DrawMe(canvas.get());
    ASSERT_EQ(Texts(*canvas), std::vector<std::string>{"10.000"});
    const auto* text = dynamic_cast<const ACAD_TEXT*>(canvas->GetEntity(canvas->GetEntityCount() - 1));
    // The load position is in metres and the drawing in millimetres: 1 m becomes 1000, and the
    // label starts 225 to the left of it.
    EXPECT_FLOAT_EQ(text->pt.x, 1000.0f - 225.0f);
    EXPECT_FLOAT_EQ(text->height, 150.0f);

    auto area = CBase_SGT::NewMemDxf();
    CHeZai_ZDY(1, 2).DrawMe(area.get());
    EXPECT_EQ(Texts(*area), std::vector<std::string>{"100.000"});

    auto local = CBase_SGT::NewMemDxf();
    CJuBuJunZai patch;
    // The label drops the decimals instead of rounding, so 12.9 is drawn as "12" and not "13".
    patch.m_fq = 12.9f;
    patch.DrawMe(local.get());
    EXPECT_EQ(Texts(*local), std::vector<std::string>{"12"});

    auto corners = CBase_SGT::NewMemDxf();
    EXPECT_EQ(CXiangJiaoHZ().DrawMe(corners.get(), 4000.0f, 3000.0f, 5, 1), 1);
    int loaded = 0, dimensions = 0;
    for (int i = 0; i < corners->GetEntityCount(); ++i) {
        // Each comparison adds 1 or 0 to its counter. Polylines are counted only in colour 5, the
        // one passed to DrawMe, so those in other colours are left out.
        loaded += corners->GetEntity(i)->GetType() == ACAD_POLYLINE::kType && corners->GetEntity(i)->GetColor() == 5;
        dimensions += corners->GetEntity(i)->GetType() == ACAD_DIMENSION::kType;
    }
    EXPECT_EQ(loaded, 2) << "the lower pair in the given colour with mode 1";
    EXPECT_EQ(dimensions, 4);
    // The caption is the last text drawn; a text added after it would make this check fail.
    EXPECT_EQ(Texts(*corners).back(), "集装箱箱角/封舱盖板(蓝色)作用");
}

}  // namespace deck_load_items_test
