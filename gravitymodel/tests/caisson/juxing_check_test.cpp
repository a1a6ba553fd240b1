// The rectangular caisson's input check: one mutation per message.

#include <gtest/gtest.h>

#include "gravitymodel/chenxiang_juxing.h"

using gravitymodel::CGRQWChenXiang_JuXing;

// The baseline for the mutation table below: defaults give no message, so whatever a row reports
// comes from its own edit.
TEST(GmRectCaissonCheck, NewCaissonIsClean) {
    CGRQWChenXiang_JuXing c;
    std::vector<std::string> errors, warnings;
    EXPECT_EQ(c.CheckData(errors, warnings), 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST(GmRectCaissonCheck, EachMutationGivesItsMessage) {
    // An edit is a plain function pointer, so the lambdas in the table cannot capture anything.
    // Both lists hold the full expected output in order, and an empty list means that no message
    // of that kind may appear.
    struct Case {
        void (*edit)(CGRQWChenXiang_JuXing&);
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    // Some rows come in pairs that show a check depends on its switch: an EndHeight of 0.6 is an
    // error with m_bNT_ZGQ set and silent without it, and a Chamfer of 0.45 counts only with
    // m_bOpens set. Fill edited in m_TianLiao[0] is reported for all three cells, while with
    // m_bTLSame at 0 an edit of entry 2 is reported for cell 3 alone.
    const Case cases[] = {
        {[](CGRQWChenXiang_JuXing& c) { c.m_JQJ_SX = 0.7; }, {"错误:竖向加强角尺寸不应大于底板加强角宽度!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_HQB[1] = 1.0; }, {"错误:横腔2宽度过小!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_ZQB = 1.0; },
         {"错误:横腔1长度过小!", "错误:横腔2长度过小!", "错误:横腔3长度过小!"}, {}},
        // Clear height 18.0 against both layers together.
        {[](CGRQWChenXiang_JuXing& c) { c.m_TianLiao[0].ServiceHeight = {10.0, 8.5}; },
         {"错误:横腔1内使用期填料高度不能高于沉箱顶!", "错误:横腔2内使用期填料高度不能高于沉箱顶!",
          "错误:横腔3内使用期填料高度不能高于沉箱顶!"},
         {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_bTLSame = 0, c.m_TianLiao[2].ConstructionHeight = {18.5, 0}; },
         {"错误:横腔3内施工期填料高度不能高于沉箱顶!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_B = 0.9; }, {"错误:沉箱底宽过小!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_B = 2.0, c.m_bDLQRight = 1; }, {"错误:沉箱底宽过小!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_ToeQ.m_HEnd = 0.9; }, {}, {"警告:前趾根部高不应小于端部高!"}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_ToeH.m_HEnd = 0.9; }, {}, {"警告:后趾根部高不应小于端部高!"}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_bNT_HGQ = 1, c.m_NTInner.Width = 0.05; },
         {"错误:竖向加强角不能越过牛腿!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_bNT_ZGQ = 1, c.m_NTInner.EndHeight = 0.6; },
         {"错误:内壁牛腿端部高不能大于根部高!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_NTInner.EndHeight = 0.6; }, {}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_bNT_QB = 1, c.m_NT_QB.EndHeight = 0.6; },
         {"错误:前壁牛腿端部高不能大于根部高!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_bNT_HB = 1, c.m_NT_HB.EndHeight = 0.6; },
         {"错误:后壁牛腿端部高不能大于根部高!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_bNT_QB = 1, c.m_NT_QB.RootHeight = 18.0; },
         {"错误:前壁外侧牛腿根部高与前趾根部高之和不能大于沉箱高度!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_ToeH.m_HRoot = 19.0, c.m_ToeH.m_HEnd = 0.4; },
         {"错误:后壁外侧牛腿根部高与后趾根部高之和不能大于沉箱高度!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_JQJ_DBH = 18.1; },
         {"错误:内隔墙牛腿根部高与底板厚度及底板加强角高度之和不能大于沉箱高度!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_bOpens = 1, c.m_OpenSizes[1].Chamfer = 0.45; },
         {"错误: 编号为2的孔洞倒角尺寸过大!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) { c.m_OpenSizes[1].Chamfer = 0.45; }, {}, {}},
        {[](CGRQWChenXiang_JuXing& c) {
             // Messages count from 1, so Lists[3] is reported as cell 4. AllAlike is 0 so that
             // this list is judged on its own.
             c.m_bOpens = 1, c.m_OpensQB.HasOpens = 1, c.m_OpensQB.AllAlike = 0;
             c.m_OpensQB.Lists[3].HasOpens = 1, c.m_OpensQB.Lists[3].ColumnOffset = 2.0;
         },
         {"错误:前壁第4个腔的开孔超出腔边界!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) {
             // Wall index 1 and list index 2 appear in the message as wall 2, cell 3.
             c.m_bOpens = 1, c.m_OpensHGQ[1].HasOpens = 1, c.m_OpensHGQ[1].AllAlike = 0;
             c.m_OpensHGQ[1].Lists[2].HasOpens = 1, c.m_OpensHGQ[1].Lists[2].TopOffset = 17.5;
         },
         {"错误:横隔墙2第3个腔的开孔超出腔边界!"}, {}},
        {[](CGRQWChenXiang_JuXing& c) {
             // Here the position is left alone and the size index is at fault: 12 lies past the
             // ten catalogue entries, and the same boundary message is expected.
             c.m_bOpens = 1, c.m_OpensZGQ[0].HasOpens = 1;
             c.m_OpensZGQ[0].Lists[0].HasOpens = 1, c.m_OpensZGQ[0].Lists[0].SizeIndices = {12};
         },
         {"错误:纵隔墙1第1个腔的开孔超出腔边界!"}, {}},
    };
    // Counts from 0 and is printed on a mismatch, since the rows have no names of their own.
    int row = 0;
    for (const Case& k : cases) {
        // A new caisson for each row keeps one edit from leaking into the next.
        CGRQWChenXiang_JuXing c;
        k.edit(c);
        std::vector<std::string> errors, warnings;
        c.CheckData(errors, warnings);
        // Whole vectors are compared, so an extra, missing or reordered message fails the row.
        EXPECT_EQ(errors, k.errors) << "row " << row;
        EXPECT_EQ(warnings, k.warnings) << "row " << row;
        ++row;
    }
}
