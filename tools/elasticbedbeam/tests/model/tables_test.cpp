// The input tables driven as scripts drive them: rows, read-only cells,
// clamping and the crane and wheel resizing.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/resources.h>
#include <ui/messages.h>

#include "elasticbedbeam/djl_tables.h"

namespace tables_test {

// These tests work the input tables with no window open. Each one points a table's m_pData at a
// data object on the stack, sets m_nKind where the table has several forms, and calls UpdateTable
// before touching a cell. Edits go in through CommitText, Toggle and Choose, and the checks read
// both the table and the data behind it. A fill also writes: for spans, local loads and sections
// it pulls stored values back into range.
TEST(DjlTables, ReinforcementRows) {
    CDJLData data;
    CDJLRebarTable table;
    table.m_pData = &data;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 10);
    EXPECT_EQ(table.GetCell(8, 2)->TipText(), " 箍筋间距s值仅影响计算所得Av值，\n Av/s值不变。");
    const auto factors = table.GetCell(10, 2)->ChoiceTexts();
    ASSERT_EQ(factors.size(), 16u);
    EXPECT_EQ(factors.front(), "0.5");
    EXPECT_EQ(factors.back(), "2.5");
    ASSERT_TRUE(table.Toggle(6, 2));                           // 箍筋计算 off
    EXPECT_EQ(data.m_cPeiJin.m_bGuJin, 0);
    // Switching the stirrups off takes two rows away, so row numbers hold only for the current
    // layout: row 7 is now as(mm).
    EXPECT_EQ(table.m_nHangNum, 8);
    EXPECT_EQ(table.GetHangLieString(7, 1), "as(mm)");
    ASSERT_TRUE(table.Toggle(1, 2));  // 是否配筋 off
    EXPECT_EQ(table.m_nHangNum, 1);
    // Switching back on gives 8 rows and not 10, because the stirrup switch turned off above is
    // still off.
    ASSERT_TRUE(table.Toggle(1, 2));
    EXPECT_EQ(table.m_nHangNum, 8);  // the stored values come back
    EXPECT_FALSE(table.CommitText(7, 2, "4"));  // as below 5
    EXPECT_TRUE(table.CommitText(7, 2, "60"));
    EXPECT_EQ(data.m_cPeiJin.m_fAs, 60.0f);
}

TEST(DjlTables, CraneCountAndWheelCounts) {
    CDJLData data;
    // With no crane to start from, both records checked below must come from the commit.
    data.m_nNumMenJi = 0;
    data.m_aMenJi.clear();
    CDJLCraneTable count;
    count.m_pData = &data;
    count.m_nKind = 0;
    count.UpdateTable();
    EXPECT_FALSE(count.CommitText(1, 2, "3"));
    ASSERT_TRUE(count.CommitText(1, 2, "2")) << count.LastRefusal();
    ASSERT_EQ(data.m_aMenJi.size(), 2u);
    for (const CDJLMenJi& crane : data.m_aMenJi) {
        ASSERT_EQ(crane.m_aLun.size(), 4u);
        EXPECT_EQ(crane.m_nLunShu, 4);
        const float gaps[4] = {0, 1, 1, 1};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(crane.m_aLun[i].m_fP1, 100.0f);
            EXPECT_EQ(crane.m_aLun[i].m_fX1, gaps[i]);
        }
    }

    CDJLCraneTable list;
    list.m_pData = &data;
    list.m_nKind = 1;
    list.UpdateTable();
    EXPECT_EQ(list.m_nHangNum, 2);
    // A load other than the default 100 marks this wheel, so the check after the resize can tell a
    // kept wheel from a newly made one.
    data.m_aMenJi[1].m_aLun[3].m_fP1 = 140.0f;
    ASSERT_TRUE(list.CommitText(2, 3, "6"));
    // The commit also makes its crane current; table rows count from 1 and m_nCurMenJi from 0, so
    // row 2 gives 1.
    EXPECT_EQ(data.m_nCurMenJi, 1);
    ASSERT_EQ(data.m_aMenJi[1].m_aLun.size(), 6u);
    EXPECT_EQ(data.m_aMenJi[1].m_aLun[3].m_fP1, 140.0f);  // kept
    EXPECT_EQ(data.m_aMenJi[1].m_aLun[4].m_fP1, 100.0f);
    EXPECT_EQ(data.m_aMenJi[1].m_aLun[5].m_fX1, 1.0f);

    // A crane with no wheels that gets some starts at distance 0.
    data.m_aMenJi[0].m_nLunShu = 0;
    data.m_aMenJi[0].ResizeWheels(0);
    list.UpdateTable();
    ASSERT_TRUE(list.CommitText(1, 3, "2"));
    ASSERT_EQ(data.m_aMenJi[0].m_aLun.size(), 2u);
    EXPECT_EQ(data.m_aMenJi[0].m_aLun[0].m_fX1, 0.0f);

    // Committing 0 removes the crane records themselves, not just the count.
    ASSERT_TRUE(count.CommitText(1, 2, "0"));
    EXPECT_TRUE(data.m_aMenJi.empty());
}

// Both kinds show the current crane, so they need a valid m_nCurMenJi and a wheel array as long as
// m_nLunShu. When either fails, the fill leaves no rows.
TEST(DjlTables, ShortWheelArrayShowsEmptyWheelAndLimitTables) {
    CDJLData data;
    data.m_nCurMenJi = 0;
    for (int kind : {2, 3}) {
        CDJLCraneTable table;
        table.m_pData = &data;
        table.m_nKind = kind;
        table.UpdateTable();
        EXPECT_EQ(table.m_nHangNum, 4) << kind;
        EXPECT_EQ(table.GetCell(2, 2)->GetState(), kind == 3 ? 2 : 1) << kind;  // limit off: read-only
        data.m_aMenJi[0].m_nLunShu = 6;  // wheels not resized
        table.UpdateTable();
        EXPECT_EQ(table.m_nHangNum, 0) << kind;
        // The data is shared by both passes of the loop, so the count, and below it the current
        // crane, must be put back before the next kind is tried.
        data.m_aMenJi[0].m_nLunShu = 4;
        data.m_nCurMenJi = 2;  // no such crane
        table.UpdateTable();
        EXPECT_EQ(table.m_nHangNum, 0) << kind;
        data.m_nCurMenJi = 0;
    }
    CDJLCraneTable gap;
    gap.m_pData = &data;
    gap.m_nKind = 4;
    gap.UpdateTable();
    EXPECT_EQ(gap.GetCell(1, 2)->GetState(), 1);
    // Only the count changes here, not the records; the fill goes by it and turns the gap cell
    // from editable (1) to read-only (2).
    data.m_nNumMenJi = 1;
    gap.UpdateTable();
    EXPECT_EQ(gap.GetCell(1, 2)->GetState(), 2);
}

// Shortening a span has to bring its loads along. On 10 m both loads fit: 4 is under L/2 = 5, and
// 5 + 3 = 8. On 6 m neither does.
TEST(DjlTables, SpansClampLoadsAndLockTheLastConnection) {
    CDJLData data;
    CDJLKua& first = *data.m_aKua[0];
    auto trapezoid = std::make_unique<CDJLHeZai>();
    trapezoid->m_nType = CDJLHeZai::kTrapezoidForm;
    trapezoid->m_fX1 = 4.0f;
    auto partial = std::make_unique<CDJLHeZai>();
    partial->m_nType = CDJLHeZai::kPartialForm;
    partial->m_fX1 = 5.0f;
    partial->m_fX2 = 3.0f;
    first.m_aHeZai.push_back(std::move(trapezoid));
    first.m_aHeZai.push_back(std::move(partial));

    CDJLSpanTable table;
    table.m_pData = &data;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 2);
    ASSERT_TRUE(table.CommitText(1, 2, "6"));
    table.UpdateTable();  // the next fill of the span table
    EXPECT_FLOAT_EQ(first.m_aHeZai[0]->m_fX1, 3.0f);  // L/2
    // X1 gives way here and X2 stays 3, since 6 - 3 = 3. The local load table does it the other
    // way round and cuts X2.
    EXPECT_FLOAT_EQ(first.m_aHeZai[1]->m_fX1, 3.0f);  // X1 + X2 = L
    EXPECT_FLOAT_EQ(first.m_aHeZai[1]->m_fX2, 3.0f);

    EXPECT_TRUE(table.IsCellEditable(1, 6));
    EXPECT_FALSE(table.IsCellEditable(2, 6));  // last span's connection
    EXPECT_FALSE(table.IsCellEditable(1, 8));  // spring only for "弹簧"
    // Choices count from 0, rows and columns from 1. Column 8 opens at once, with no new
    // UpdateTable.
    ASSERT_TRUE(table.Choose(1, 7, 3));
    EXPECT_TRUE(table.IsCellEditable(1, 8));
    EXPECT_EQ(table.m_strNames, (std::vector<std::string>{"倒T形", "倒T形"}));
    EXPECT_EQ(table.GetCell(1, 4)->ButtonCode(), elasticbedbeam::kSectionButtonCode);
    EXPECT_FALSE(table.CommitText(1, 2, "0.005"));
}

TEST(DjlTables, LocalLoadCellsByForm) {
    CDJLData data;
    data.m_nCurKua = 1;
    CDJLKua& span = *data.m_aKua[1];
    // The forms fill rows 1 to 4 in this order: point force, uniform, trapezoid, partial. X1 = 9
    // and X2 = 4 add up to 13 on a 10 m span, so the fill has to cut them.
    for (int form : {0, 2, 4, 5}) {
        auto q = std::make_unique<CDJLHeZai>();
        q->m_nType = form;
        q->m_fX1 = 9.0f;
        q->m_fX2 = 4.0f;
        span.m_aHeZai.push_back(std::move(q));
    }
    CDJLDeadLoadTable table;
    table.m_pData = &data;
    table.m_nKind = 3;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 4);
    EXPECT_EQ(table.GetCell(1, 3)->TipText(), "此参数为 P1(kN)，请输入标准值。\n");
    EXPECT_FALSE(table.IsCellEditable(1, 4));
    EXPECT_FALSE(table.IsCellEditable(2, 5));       // uniform: no X1
    EXPECT_FLOAT_EQ(span.m_aHeZai[2]->m_fX1, 5.0f);  // trapezoid: L/2
    EXPECT_TRUE(table.IsCellEditable(4, 4));
    EXPECT_FLOAT_EQ(span.m_aHeZai[3]->m_fX2, 1.0f);  // X1 + X2 = L
    // A typed distance past the end of the span is refused, whereas the fill corrects one that is
    // already stored.
    EXPECT_FALSE(table.CommitText(1, 5, "10.5"));

    CDJLDeadLoadTable current;
    current.m_pData = &data;
    current.m_nKind = 0;
    current.UpdateTable();
    EXPECT_EQ(current.GetCell(1, 2)->ChoiceTexts(), (std::vector<std::string>{" 1", " 2"}));
    // The list shows spans from 1, but the stored index counts from 0, so choosing " 1" stores 0.
    ASSERT_TRUE(current.Choose(1, 2, 0));
    EXPECT_EQ(data.m_nCurKua, 0);
}

TEST(DjlTables, SectionTableChecksOnFill) {
    CDJLJieMian section;
    section.m_fDim[4] = 900;
    section.m_fDim[5] = 300;
    section.m_fDim[2] = -7;
    CDJLSectionTable table;
    table.m_pData = &section;
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 4);
    // 1200 is 900 + 300. The fill has also raised the negative size, so Bf() gives 1.
    EXPECT_EQ(section.H(), 1200.0f);
    EXPECT_EQ(section.Bf(), 1.0f);
    EXPECT_FALSE(table.CommitText(2, 2, "39"));
    ASSERT_TRUE(table.Choose(1, 2, 0));
    // Section types count from 1, so choice 0 is stored as type 1. That type has its own rows, and
    // the next fill goes from 4 to 2.
    EXPECT_EQ(section.m_nType, 1);
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 2);
}

}  // namespace tables_test

namespace tables_test {

// Every picture the tables and the section dialog name is embedded.
TEST(DjlTables, PicturesAreEmbedded) {
    // The load form numbers are read from the program's own array, so a picture added there is
    // checked too; the two below are listed by hand.
    std::vector<int> ids(std::begin(elasticbedbeam::kLoadFormBitmaps), std::end(elasticbedbeam::kLoadFormBitmaps));
    ids.push_back(3013);
    ids.push_back(284);
    for (int id : ids) {
        const auto png = calcframe::FindResourceData("BITMAP", std::to_string(id));
        ASSERT_TRUE(png.has_value()) << id;
        // A PNG file starts with the byte 0x89, so its letters stand at bytes 1 to 3.
        EXPECT_EQ(png->substr(1, 3), "PNG") << id;
    }
}

}  // namespace tables_test

namespace tables_test {

// "Move the edit box on": the crane list keeps its cell, the wheels move.
TEST(DjlTables, NextEditPositionRule) {
    CDJLData data;
    CDJLCraneTable list;
    list.m_pData = &data;
    list.m_nKind = 1;
    list.UpdateTable();
    list.MoveEdit(1, 3);
    list.Send(ui::kMsgNextEditPos, 0, 0);
    EXPECT_EQ(list.GetEditPos(), std::make_pair(1, 3));

    CDJLCraneTable wheels;
    wheels.m_pData = &data;
    wheels.m_nKind = 2;
    wheels.UpdateTable();
    wheels.MoveEdit(1, 2);
    // The same message takes the wheel table one column on, from (1, 2) to (1, 3).
    wheels.Send(ui::kMsgNextEditPos, 0, 0);
    EXPECT_EQ(wheels.GetEditPos(), std::make_pair(1, 3));
}

}  // namespace tables_test
