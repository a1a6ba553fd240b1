// Checks of hand-edited column selections, the bar marks and the split of
// row texts into bar kinds.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhuxuanjin.h>

namespace zhuxuanjin_checks_test {

// Fills the first row and the combined text together, so the face agrees with itself whichever of
// the two a check reads. The rows by bar kind, m_Pai, are not touched.
void SetFace(CZongJinOneEdge& face, const std::string& text) {
    face.m_szPJ[0] = text;
    face.m_szOneEdgePJ = text;
}

// Keeps the data beside the selection that points to it. The pointer is raw, so the data must live
// as long as the selection is checked.
struct Bound {
    Bound() { s.pData = &data; }
    CZhuJMData data;
    CZhuXuanJinRes s;
};

// Returns the messages added after a remembered count, since the log is shared by the whole
// program. The min keeps the range valid if the log has become shorter than that count.
std::vector<calcframe::Message> Since(std::size_t from) {
    const auto all = calcframe::Messages();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

TEST(SdColumnSelectionChecks, ClearSpacingOfTheDesignedFaces) {
    Bound b;
    b.data.fB = 400;
    SetFace(b.s.ZJShang, "4D25");  // 2·22.5 + 3·50 + 4·25 = 295
    SetFace(b.s.ZJXia, "4D25");
    std::size_t before = calcframe::Messages().size();
    EXPECT_EQ(b.s.CheckDataOK(), 1);
    EXPECT_TRUE(Since(before).empty());

    // Eight bars need 2·22.5 + 7·50 + 8·25 = 595 mm, against a width of 400.
    SetFace(b.s.ZJShang, "8D25");  // 595 > 400
    SetFace(b.s.ZJXia, "8D25");
    before = calcframe::Messages().size();
    EXPECT_EQ(b.s.CheckDataOK(), 0);
    const auto messages = Since(before);
    ASSERT_EQ(messages.size(), 2u);  // the bottom face is still checked
    EXPECT_EQ(messages[0], (calcframe::Message{0, "上部钢筋净距太小，需调整!"}));
    EXPECT_EQ(messages[1], (calcframe::Message{0, "下部钢筋净距太小，需调整!"}));

    // Direction 0 compares with h.
    b.data.nPJFangXiang = 0;
    b.data.fH = 600;
    // Top and bottom still hold 8D25, too wide for 400, yet the check passes. With direction 0
    // they are no longer measured against b.
    SetFace(b.s.ZJZuo, "8D25");
    SetFace(b.s.ZJYou, "4D25");
    before = calcframe::Messages().size();
    EXPECT_EQ(b.s.CheckDataOK(), 1);  // 595 ≤ 600

    // X is no bar letter, so the text fails to parse and gives the format message with code 201
    // instead of a spacing message.
    SetFace(b.s.ZJZuo, "4X25");
    before = calcframe::Messages().size();
    EXPECT_EQ(b.s.CheckDataOK(), 0);
    ASSERT_EQ(Since(before).size(), 1u);
    EXPECT_EQ(Since(before)[0], (calcframe::Message{201, "钢筋格式错误!"}));
}

TEST(SdColumnSelectionChecks, ClearSpacingOnTheCircle) {
    Bound b;
    b.data.nJMType = 1;
    b.data.fD = 500;
    // π·(500 − 70) = 1350.9: 18 bars of 25 need 18·75 = 1350, 19 need 1425.
    SetFace(b.s.ZJYuan, "18D25");
    EXPECT_EQ(b.s.CheckDataOK(), 1);
    // One bar more adds 25 + 50 = 75 mm, which takes the need past the length of the bar circle.
    SetFace(b.s.ZJYuan, "19D25");
    const std::size_t before = calcframe::Messages().size();
    EXPECT_EQ(b.s.CheckDataOK(), 0);
    ASSERT_EQ(Since(before).size(), 1u);
    EXPECT_EQ(Since(before)[0], (calcframe::Message{0, "纵向钢筋净距太小，需调整!"}));
}

TEST(SdColumnSelectionChecks, NotationTexts) {
    Bound b;
    SetFace(b.s.ZJShang, "4D25");
    SetFace(b.s.ZJXia, "4D25");
    // A stirrup text must be present, or the notation check would report its absence, as tested
    // further down.
    b.s.GJ1.m_szPJ = "d10@100";
    EXPECT_EQ(b.s.CheckszPJ(), "");

    // With the first row empty, the second cannot stand. The check reports the missing bars and
    // also wipes the later row, both its text and its bar-kind entry.
    b.s.ZJXia.m_szPJ[0].clear();
    b.s.ZJXia.m_szPJ[1] = "2D20";
    b.s.ZJXia.m_Pai[1].m_szPJ1 = "2D20";
    EXPECT_EQ(b.s.CheckszPJ(), "下部无钢筋,错误!");
    EXPECT_EQ(b.s.ZJXia.m_szPJ[1], "");
    EXPECT_EQ(b.s.ZJXia.m_Pai[1].m_szPJ1, "");

    SetFace(b.s.ZJXia, "4D25");
    b.s.ZJXia.m_szPJ[2] = "2D20";  // no second row: the third goes
    EXPECT_EQ(b.s.CheckszPJ(), "");
    EXPECT_EQ(b.s.ZJXia.m_szPJ[2], "");

    // Ten bars are one more than a row may hold. The left face has an empty first row here, and
    // its second row is still examined.
    b.s.ZJZuo.m_szPJ[1] = "10D20";
    EXPECT_EQ(b.s.CheckszPJ(), "一排钢筋根数超过9根! 超出程序目前可处理范围.");
    b.s.ZJZuo.m_szPJ[1] = "4Q20";
    EXPECT_EQ(b.s.CheckszPJ(), "4Q20钢筋格式错误!");
    b.s.ZJZuo.m_szPJ[1].clear();

    // The bars are written with D, which does not go with grade 1 at this diameter. The grade goes
    // back to 3 before the next case.
    b.data.nZJGrade = 1;
    EXPECT_EQ(b.s.CheckszPJ(), "纵筋级别与直径不对应!");
    b.data.nZJGrade = 3;

    b.s.GJ1.m_szPJ.clear();
    EXPECT_EQ(b.s.CheckszPJ(), "腹板箍筋不应空");
    b.s.GJ1.m_szPJ = "d10@100";

    b.data.nJMType = 4;
    EXPECT_EQ(b.s.CheckszPJ(), "翼缘筋不应空");
    b.s.YYShang.m_szPJ2 = b.s.YYXia.m_szPJ2 = "d8@200";
    EXPECT_EQ(b.s.CheckszPJ(), "翼缘内侧纵筋不应空");
    b.s.YYShang.m_szPJ1 = "4E16";
    b.s.YYXia.m_szPJ1 = "4Q16";
    EXPECT_EQ(b.s.CheckszPJ(), "4Q16钢筋格式错误");
    b.s.YYXia.m_szPJ1 = "4E16";
    EXPECT_EQ(b.s.CheckszPJ(), "");

    // A circle has no bottom face, so clearing it no longer gives an error.
    b.data.nJMType = 1;
    b.s.ZJXia.m_szPJ[0].clear();
    EXPECT_EQ(b.s.CheckszPJ(), "");
}

TEST(SdColumnSelectionChecks, BarCountsAgainstStirrupLegs) {
    Bound b;
    b.s.GJ1.m_szPJ = "d10@100";
    // Three legs are odd, so top and bottom need odd bar counts. Four on top fails even though the
    // bottom has five; five on both passes.
    b.s.GJ1.m_nLegs = 3;
    SetFace(b.s.ZJShang, "4D25");
    SetFace(b.s.ZJXia, "5D25");
    EXPECT_EQ(b.s.CheckDrawSGTData(), "纵筋根数和箍筋肢数不匹配");
    SetFace(b.s.ZJShang, "5D25");
    EXPECT_EQ(b.s.CheckDrawSGTData(), "");
    // Two of the five legs are the outer ones, which leaves 5 − 2 = 3 inner legs. Two left bars
    // fail and three pass.
    b.s.GJ2.m_nLegs = 5;  // three inner legs across need three left bars
    SetFace(b.s.ZJZuo, "2D25");
    EXPECT_EQ(b.s.CheckDrawSGTData(), "纵筋根数和箍筋肢数不匹配");
    SetFace(b.s.ZJZuo, "3D25");
    EXPECT_EQ(b.s.CheckDrawSGTData(), "");
    b.s.GJ1.m_nLegs = 1;
    EXPECT_EQ(b.s.CheckDrawSGTData(), "单肢箍!");
    b.s.GJ1.m_nLegs = 0;
    EXPECT_EQ(b.s.CheckDrawSGTData(), "无箍筋!");

    b.data.nJMType = 4;
    // All four flange texts are filled because this check also reports notation errors, as its
    // last case below shows with an empty bottom face.
    b.s.YYShang.m_szPJ1 = b.s.YYXia.m_szPJ1 = "4E16";
    b.s.YYShang.m_szPJ2 = b.s.YYXia.m_szPJ2 = "d8@200";
    b.s.GJ1.m_nLegs = 3;
    EXPECT_EQ(b.s.CheckDrawSGTData(), "");  // 5 = 3 + 2, odd
    SetFace(b.s.ZJXia, "4D25");
    EXPECT_EQ(b.s.CheckDrawSGTData(), "纵筋根数和箍筋肢数不匹配");

    // The bars and legs that just failed pass for type 2, which has no such match to keep.
    b.data.nJMType = 2;
    EXPECT_EQ(b.s.CheckDrawSGTData(), "");
    b.data.nJMType = 0;
    b.s.ZJXia.m_szPJ[0].clear();
    EXPECT_EQ(b.s.CheckDrawSGTData(), "下部无钢筋,错误!");
}

// Writes the two bar kinds of a row directly, so the mark tests do not depend on the splitting of
// the row text.
void SetRow(CZongJinOneEdge& face, int row, const std::string& first, const std::string& second) {
    face.m_Pai[row].m_szPJ1 = first;
    face.m_Pai[row].m_szPJ2 = second;
}

TEST(SdColumnSelectionMarks, TopAndBottomDesigned) {
    Bound b;
    // Numbers start at 3 and follow the bar kinds: bottom 3, 4 and 5, top 6, the sides 7, the
    // stirrup 8. The return value is the next free number, 9.
    b.data.m_nFirstBarMark = 3;
    SetRow(b.s.ZJXia, 0, "4E25", "2E22");
    SetRow(b.s.ZJXia, 1, "2E20", "");
    SetRow(b.s.ZJShang, 0, "4E25", "");
    SetRow(b.s.ZJZuo, 0, "2E16", "");
    SetRow(b.s.ZJZuo, 2, "2E16", "");
    b.s.ZJYou.m_Pai[1].m_nMark1 = 77;  // cleared
    EXPECT_EQ(b.s.GetGangJinBianHao(), 9);
    EXPECT_EQ(b.s.ZJXia.m_Pai[0].m_nMark1, 3);
    EXPECT_EQ(b.s.ZJXia.m_Pai[0].m_nMark2, 4);
    EXPECT_EQ(b.s.ZJXia.m_Pai[1].m_nMark1, 5);
    EXPECT_EQ(b.s.ZJShang.m_Pai[0].m_nMark1, 6);
    EXPECT_EQ(b.s.ZJZuo.m_Pai[0].m_nMark1, 7);
    EXPECT_EQ(b.s.ZJZuo.m_Pai[2].m_nMark1, 7);
    // The right face has no bars of its own in this test and takes the number of the left one.
    EXPECT_EQ(b.s.ZJYou.m_Pai[0].m_nMark1, 7);
    EXPECT_EQ(b.s.ZJYou.m_Pai[1].m_nMark1, 0);
    EXPECT_EQ(b.s.GJ1.m_nMark, 8);
}

TEST(SdColumnSelectionMarks, LeftAndRightDesignedAndCircle) {
    Bound b;
    // The designed faces come first: left 1, then right 2 and 3. The stirrup follows with 4, and 5
    // is the next free number.
    b.data.nPJFangXiang = 0;
    SetRow(b.s.ZJZuo, 0, "4E25", "");
    SetRow(b.s.ZJYou, 0, "4E25", "1E20");
    EXPECT_EQ(b.s.GetGangJinBianHao(), 5);  // no bottom bars: no shared number
    EXPECT_EQ(b.s.ZJZuo.m_Pai[0].m_nMark1, 1);
    EXPECT_EQ(b.s.ZJYou.m_Pai[0].m_nMark1, 2);
    EXPECT_EQ(b.s.ZJYou.m_Pai[0].m_nMark2, 3);
    EXPECT_EQ(b.s.GJ1.m_nMark, 4);
    // Bottom bars now need a number shared with the top, 4, which moves the stirrup to 5 and the
    // next free number to 6.
    SetRow(b.s.ZJXia, 0, "3E16", "");
    EXPECT_EQ(b.s.GetGangJinBianHao(), 6);
    EXPECT_EQ(b.s.ZJXia.m_Pai[0].m_nMark1, 4);
    EXPECT_EQ(b.s.ZJShang.m_Pai[0].m_nMark1, 4);

    Bound c;
    c.data.nJMType = 1;
    c.data.m_nFirstBarMark = 10;
    SetRow(c.s.ZJYuan, 0, "12E25", "6E20");
    EXPECT_EQ(c.s.GetGangJinBianHao(), 13);
    EXPECT_EQ(c.s.ZJYuan.m_Pai[0].m_nMark1, 10);
    EXPECT_EQ(c.s.ZJYuan.m_Pai[0].m_nMark2, 11);
    EXPECT_EQ(c.s.GJ1.m_nMark, 12);

    // A first mark of 0 switches the numbering off: the call returns 0 and the marks from the
    // earlier run stay.
    c.data.m_nFirstBarMark = 0;
    EXPECT_EQ(c.s.GetGangJinBianHao(), 0);
    EXPECT_EQ(c.s.ZJYuan.m_Pai[0].m_nMark1, 10);
}

TEST(SdColumnSelectionMarks, IFlanges) {
    Bound b;
    b.data.nJMType = 4;
    b.data.fBfT = b.data.fBfB = 800;
    b.data.fHfT = b.data.fHfB = 150;
    // Bottom and top use up 1 and 2, the stirrup gets 3, and equal flanges share 4 and 5.
    SetRow(b.s.ZJXia, 0, "4E25", "");
    SetRow(b.s.ZJShang, 0, "4E25", "");
    EXPECT_EQ(b.s.GetGangJinBianHao(), 6);
    EXPECT_EQ(b.s.GJ1.m_nMark, 3);
    EXPECT_EQ(b.s.YYShang.m_nMark1, 4);
    EXPECT_EQ(b.s.YYXia.m_nMark1, 4);
    EXPECT_EQ(b.s.YYShang.m_nMark2, 5);
    EXPECT_EQ(b.s.YYXia.m_nMark2, 5);

    // With these flanges the top m_nMark1 is cleared to 0, and the two m_nMark2 differ: 4 at the
    // bottom and 5 at the top. The next free number is still 6.
    b.data.fHfT = 80;
    b.data.fHfB = 90;  // thin and unequal
    EXPECT_EQ(b.s.GetGangJinBianHao(), 6);
    EXPECT_EQ(b.s.YYShang.m_nMark1, 0);
    EXPECT_EQ(b.s.YYXia.m_nMark2, 4);
    EXPECT_EQ(b.s.YYShang.m_nMark2, 5);
}

TEST(SdColumnSelectionMarks, SplitNamesAndStandByDiameter) {
    Bound b;
    b.s.ZJXia.m_szPJ[0] = "4E25+2E20";
    b.s.ZJZuo.m_szPJ[0] = "3E16";
    EXPECT_EQ(b.s.ResetInputZJ(), 1);
    EXPECT_EQ(b.s.ZJXia.m_Pai[0].m_szPJ1, "4E25");
    EXPECT_EQ(b.s.ZJXia.m_Pai[0].m_szPJ2, "2E20");
    EXPECT_EQ(b.s.ZJZuo.m_Pai[0].m_szPJ1, "3E16");
    EXPECT_EQ(b.s.ZJZuo.m_Pai[0].m_szPJ2, "");

    b.data.nJMType = 1;
    b.s.ZJYuan.m_szPJ[0] = "12E25+6E20";
    // Only the first ring row is split into kinds; this second text must not reach m_Pai[1].
    b.s.ZJYuan.m_szPJ[1] = "2E20";
    b.s.ResetInputZJ();
    EXPECT_EQ(b.s.ZJYuan.m_Pai[0].m_szPJ1, "12E25");
    EXPECT_EQ(b.s.ZJYuan.m_Pai[0].m_szPJ2, "6E20");
    EXPECT_EQ(b.s.ZJYuan.m_Pai[1].m_szPJ1, "");

    std::string name = "keep";
    CZhuXuanJinRes::GetGJZhiString(3, name);
    EXPECT_EQ(name, "三肢箍");
    // Six legs have no name in the list, so the string passed in keeps its earlier content.
    CZhuXuanJinRes::GetGJZhiString(6, name);
    EXPECT_EQ(name, "三肢箍");
    int d = 0;
    // The step down is not constant: 8 gives 6 and 20 gives 18, but 25 gives 20. It cannot be
    // replaced by subtracting 2.
    CZhuXuanJinRes::SetVirtualD(8, d);
    EXPECT_EQ(d, 6);
    CZhuXuanJinRes::SetVirtualD(20, d);
    EXPECT_EQ(d, 18);
    CZhuXuanJinRes::SetVirtualD(25, d);
    EXPECT_EQ(d, 20);
}

}  // namespace zhuxuanjin_checks_test
