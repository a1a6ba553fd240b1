// The prestress-parameter tables of both editions: rows by kind, method and
// switches, the refill reactions and the dependent values set after edits.

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <tendoncalc/wanqu_tables.h>

#include "support/table_rows.h"

namespace yylcs_table_test {

using tctest::Labels;
using tctest::Lines;
using tctest::RowLines;
using tctest::RowOf;

// Checks which rows the two prestress tables show for a given data block and which fields an edit
// changes besides its own. The fill tests assign m_pData, call UpdateTable and compare labels or
// whole row lines, using Names to turn bound addresses into field names. The edit tests place the
// table on a page through tctest::Placed and act with Choose and CommitText, so the reactions run
// as part of the edit. Fields are often preset to values that no rule would produce, which tells a
// kept value from a recomputed one. The two editions number the steel kinds differently, so a kind
// index has meaning only together with its table class.
sdtest::Bindings Names(CWanQuData& d) {
    return {{&d.nSteelKind, "nSteelKind"},           {&d.nSteelGrade, "nSteelGrade"},
            {&d.nFptk, "nFptk"},                     {&d.dSigconCoef, "dSigconCoef"},
            {&d.fSigconCoefC, "fSigconCoefC"},       {&d.dAnchorSlip, "dAnchorSlip"},
            {&d.nRelaxation, "nRelaxation"},         {&d.nOverTension, "nOverTension"},
            {&d.dOverTensionFactor, "dOverTensionFactor"}, {&d.nDuctType, "nDuctType"},
            {&d.dTendonLength, "dTendonLength"},     {&d.dTempDiff, "dTempDiff"},
            {&d.nEnvironment, "nEnvironment"},       {&d.nDaysToLoad, "nDaysToLoad"},
            {&d.fShrinkageStrain, "fShrinkageStrain"}, {&d.fCreepCoef, "fCreepCoef"},
            {&d.fTimeRelaxation, "fTimeRelaxation"}, {&d.fTimeShrinkCreep, "fTimeShrinkCreep"},
            {&d.bSpiralRing, "bSpiralRing"},         {&d.nAnchorType, "nAnchorType"},
            {&d.nShimPlates, "nShimPlates"},         {&d.nShimGap, "nShimGap"}};
}

TEST(TcTableYYLCS, AllRowsOf2011WithCells) {
    CWanQuData d;
    d.nTensionMethod = 1;
    d.nSteelKind = 0;
    // Relaxation 1 brings the over-tension choice for this kind, and over-tension 1 brings the
    // factor row below it. With relaxation 0 both would be hidden.
    d.nRelaxation = 1;
    d.nOverTension = 1;
    // More than 0 days to loading adds the four time-dependent rows, 13 to 16.
    d.nDaysToLoad = 30;
    // A row count in the second bar group adds the compression-zone coefficient as row 4 and moves
    // the later rows down by one. The row numbers used below depend on this.
    d.nRowCount[1] = 1;
    CTabWQYYLCS_2011 t;
    t.m_pData = &d;
    t.UpdateTable();
    const Lines expected{
        "预应力钢筋类别|choice|@nSteelKind|||1|",
        "  强度标准值fptk(N/mm^2~)|choice|@nSteelGrade|||1|",
        "受拉区张拉控制应力系数|double|@dSigconCoef|%.2f|[0.4,1]|1|依据规范表6.1.2",
        "受压区张拉控制应力系数|float|@fSigconCoefC|%.2f|[0.4,0.8]|1|依据规范表6.1.2",
        "锚具变形和内缩值a(mm)|double|@dAnchorSlip|%.0f||1|依据规范表6.2.2：",
        "松弛类型|choice|@nRelaxation|||1|",
        "超张拉类型|choice|@nOverTension|||1|",
        "  超张拉时张拉控制应力增大倍数|double|@dOverTensionFactor|%.2f|[1,10]|1|超张拉的张拉程序：",
        "孔道成型方式|choice|@nDuctType|||1|计算第二项预应力损失时使用，规范表6.2.1。",
        "张拉端至锚固端的距离(m)|double|@dTendonLength|%.3f|[1e-06,1e+06]|1|"
        "配置预应力直线钢筋时,从张拉端到锚固端的水平距离。",
        "构件的工作环境|choice|@nEnvironment|||1|",
        "预加应力到承受外荷载的天数|int|@nDaysToLoad|||1|输入0，则表示不考虑时间的影响。",
        "混凝土收缩应变系数终极值(X10^-4~)|float|@fShrinkageStrain|%.3f|[0,1e+07]|1|见规范附录E，表E.0.1",
        "混凝土徐变系数终极值|float|@fCreepCoef|%.3f|[0,1e+07]|1|见规范附录E，表E.0.1",
        "随时间变化的预应力松弛损失系数|float|@fTimeRelaxation|%.3f|[0.1,1]|1|见规范附录E，表E.0.2",
        "随时间变化的预应力收缩徐变损失系数|float|@fTimeShrinkCreep|%.3f|[0.1,1]|1|见规范附录E，表E.0.2",
        "是否为配螺旋筋的环形构件|check|@bSpiralRing|||1|规范表6.2.8规定:",
    };
    EXPECT_EQ(RowLines(t, Names(d)), expected);
    // Single-precision limits widened, pick lists and the composed prompts.
    EXPECT_EQ(t.GetCell(3, 2)->Limits()->first, static_cast<double>(0.4f));
    // 0.8f widened to double is about 0.800000012, not 0.8, so comparing with the plain literal
    // would fail although the printed line reads 0.8.
    EXPECT_EQ(t.GetCell(4, 2)->Limits()->second, static_cast<double>(0.8f));
    EXPECT_EQ(t.GetCell(15, 2)->Limits()->first, static_cast<double>(0.1f));
    EXPECT_EQ(t.GetCell(10, 2)->Limits()->first, static_cast<double>(1e-6f));
    // The coefficient and slip cells are numbers that also offer a list of suggested values, which
    // the row lines do not show. The compression coefficient in row 4 offers none.
    EXPECT_EQ(t.GetCell(3, 2)->ChoiceTexts(), (Lines{"0.65", "0.70", "0.75", "0.9"}));
    EXPECT_TRUE(t.GetCell(4, 2)->ChoiceTexts().empty());
    EXPECT_EQ(t.GetCell(5, 2)->ChoiceTexts(), (Lines{"1", "5", "6", "8"}));
    const std::string& sigcon = t.GetCell(3, 2)->TipText();
    // Pieces from the start, the middle and the end of the prompt show that it was put together
    // completely, as the row line holds only its beginning.
    for (const char* part : {"张拉控制应力值", "先张法", "后张法", "0.75fptk", "0.65fptk", "0.90fpyk",
                             "冷拉热轧钢筋", "宜小于0.5 fpyk 。\n"})
        EXPECT_NE(sigcon.find(part), std::string::npos) << part;
    const std::string& slip = t.GetCell(5, 2)->TipText();
    for (const char* part : {"锚 具 种 类", "螺帽缝隙", "每块后加垫板的缝隙", "钢丝束的镦头锚具", "有顶压时", "6～8",
                             "单根螺纹钢筋的锥形锚夹具", "注：表中a 值也可以根据实测数据确定。\n"})
        EXPECT_NE(slip.find(part), std::string::npos) << part;
    // The position in this list is the stored nSteelKind of the 2011 table: 0 is strand, 3 is
    // threaded bar and 4 is cold-drawn HRB400.
    EXPECT_EQ(t.GetCell(1, 2)->ChoiceTexts(), (Lines{"钢绞线", "消除应力钢丝", "钢棒", "螺纹钢筋", "冷拉HRB400钢筋"}));
}

TEST(TcTableYYLCS, RowsOf2011ByKindMethodAndSwitches) {
    struct Case {
        int kind, method, relaxation, overTension, days, pcRows;
        Lines labels;
    };
    // The labels are compared as a complete ordered list, so an extra or misplaced row fails as
    // well as a missing one. Kind 3 also renames the grade row, and its over-tension row appears
    // although relaxation is 0.
    const Case cases[] = {
        // Pretensioned wire, low relaxation: no over-tension, duct or ring
        // row; the temperature row instead.
        {1, 0, 0, 1, 0, 0,
         {"预应力钢筋类别", "  强度标准值fptk(N/mm^2~)", "受拉区张拉控制应力系数", "锚具变形和内缩值a(mm)", "松弛类型",
          "张拉端至锚固端的距离(m)", "砼加热养护时的温差(°C)", "构件的工作环境", "预加应力到承受外荷载的天数"}},
        // Cold-drawn HRB400: no grade or relaxation row, over-tension always.
        {4, 1, 0, 0, 0, 0,
         {"预应力钢筋类别", "受拉区张拉控制应力系数", "锚具变形和内缩值a(mm)", "超张拉类型", "孔道成型方式",
          "张拉端至锚固端的距离(m)", "构件的工作环境", "预加应力到承受外荷载的天数", "是否为配螺旋筋的环形构件"}},
        {3, 1, 0, 1, 0, 0,
         {"预应力钢筋类别", "  种类", "受拉区张拉控制应力系数", "锚具变形和内缩值a(mm)", "超张拉类型",
          "  超张拉时张拉控制应力增大倍数", "孔道成型方式", "张拉端至锚固端的距离(m)", "构件的工作环境",
          "预加应力到承受外荷载的天数", "是否为配螺旋筋的环形构件"}},
    };
    for (const Case& c : cases) {
        CWanQuData d;
        d.nSteelKind = c.kind;
        d.nTensionMethod = c.method;
        d.nRelaxation = c.relaxation;
        d.nOverTension = c.overTension;
        d.nDaysToLoad = c.days;
        d.nRowCount[1] = c.pcRows;
        // These values are markers. The checks after the fill expect most of them back unchanged,
        // in particular the slip of 7, which this edition takes as entered instead of deriving it
        // from the anchorage type.
        d.dSigconCoef = 0.7;
        d.fSigconCoefC = 0.5f;
        d.nAnchorType = 0;
        d.nShimPlates = 4;
        d.dAnchorSlip = 7;
        CTabWQYYLCS_2011 t;
        t.m_pData = &d;
        t.UpdateTable();
        EXPECT_EQ(Labels(t), c.labels) << c.kind;
        // The hidden over-tension row leaves the stored choice alone; no
        // anchorage-type data is touched; without PC rows the compression
        // coefficient is neither shown nor written.
        EXPECT_EQ(d.nOverTension, c.overTension);
        EXPECT_EQ(d.nAnchorType, 0);
        EXPECT_EQ(d.nShimPlates, 4);
        EXPECT_EQ(d.dAnchorSlip, 7);
        EXPECT_EQ(d.fSigconCoefC, 0.5f);
    }
}

TEST(TcTableYYLCS, Reactions2011ThroughTheEditProtocol) {
    CWanQuData d;
    d.nTensionMethod = 1;
    d.nSteelKind = 0;
    d.nSteelGrade = 6;
    d.nRelaxation = 0;
    d.nDaysToLoad = 0;
    // Placing the table on a page makes it a live control whose notifications the page records.
    // The bare tables of the tests above have no parent to notify.
    tctest::Placed<CTabWQYYLCS_2011, CWanQuData> p(d);
    ASSERT_TRUE(p.created);
    CTabWQYYLCS_2011& t = p.table;
    EXPECT_EQ(t.GetCell(2, 2)->Text(), "1860");
    EXPECT_EQ(RowOf(t, "超张拉类型"), -1);

    // Ordinary relaxation shows the over-tension row at once.
    ASSERT_TRUE(t.Choose(RowOf(t, "松弛类型"), 2, 1));
    EXPECT_GT(RowOf(t, "超张拉类型"), 0);
    // Days to loading: the four time coefficients appear at once.
    EXPECT_EQ(RowOf(t, "混凝土徐变系数终极值"), -1);
    // The row is looked up again because the over-tension row has just pushed the later ones down.
    ASSERT_TRUE(t.CommitText(RowOf(t, "预加应力到承受外荷载的天数"), 2, "30"));
    EXPECT_EQ(d.nDaysToLoad, 30);
    for (const char* label : {"混凝土收缩应变系数终极值(X10^-4~)", "混凝土徐变系数终极值", "随时间变化的预应力松弛损失系数",
                              "随时间变化的预应力收缩徐变损失系数"})
        EXPECT_GT(RowOf(t, label), 0) << label;
    // Two edits have been made and each sends the data change first and the refresh second. The
    // order matters to a page that recalculates on the first message and redraws on the second.
    EXPECT_EQ(p.page.Messages(), (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh, ui::kMsgDataChanged,
                                                        ui::kMsgRefresh}));

    // Another coefficient leaves the grade; a new kind starts at its first grade.
    ASSERT_TRUE(t.CommitText(3, 2, "0.70"));
    // A grade index counts within the list of its kind: 6 is 1860 for strand, while 0 is the plain
    // bar for kind 2. Changing the kind must therefore reset it, and changing a coefficient must
    // not.
    EXPECT_EQ(d.nSteelGrade, 6);
    ASSERT_TRUE(t.Choose(1, 2, 2));
    t.UpdateTable();
    EXPECT_EQ(d.nSteelKind, 2);
    EXPECT_EQ(d.nSteelGrade, 0);
    EXPECT_EQ(t.GetCell(2, 2)->Text(), "光圆");
}

TEST(TcTableYYLCS, RowsOf1998ByKindAndAnchorage) {
    CWanQuData d;
    d.nTensionMethod = 1;
    // In the 1998 table kind 4 is described by its strength in nFptk, not by a grade index, so row
    // 2 is bound to a different field than in the 2011 table.
    d.nSteelKind = 4;
    d.nFptk = 1860;
    d.nOverTension = 1;
    // Anchorage type 0 shows the number of shim plates and the gap behind each. Type 5, set
    // further down, replaces both rows with one for the slip itself.
    d.nAnchorType = 0;
    d.nRowCount[1] = 1;
    CTabWQYYLCS t;
    t.m_pData = &d;
    t.UpdateTable();
    const Lines expected{
        "预应力钢筋类别|choice|@nSteelKind|||1|",
        "  ┕极限抗拉强度标准值(N/mm2)|choice|@nFptk|||1|",
        "受拉区张拉控制应力系数|double|@dSigconCoef|%.2f|[0.4,1]|1|规范规定: 控制应力系数不应小于0.4。",
        "是否采用超张拉|choice|@nOverTension|||1|",
        "  ┕超张拉时张拉控制应力增大倍数|double|@dOverTensionFactor|%.2f|[1,10]|1|超张拉的张拉程序：",
        "锚具类型|choice|@nAnchorType|||1|程序根据规范JTJ267-98表6.1.7取值。",
        "  ├加垫板的块数|int|@nShimPlates||[1,100]|1|",
        "  ┕每块后加垫板的缝隙(mm)|int|@nShimGap||[1,10]|1|",
        "松弛类型|choice|@nRelaxation|||1|",
        "孔道成型方法|choice|@nDuctType|||1|计算第二项预应力损失时使用，规范JTJ267-98表6.1.9。",
        "张拉端至锚固端的距离(m)|double|@dTendonLength|%.3f|[1e-06,1e+06]|1|"
        "配置预应力直线钢筋时,从张拉端到锚固端的水平距离。",
        "构件的工作环境|choice|@nEnvironment|||1|",
        "预加应力到承受外荷载的天数|int|@nDaysToLoad|||1|输入0，则表示不考虑时间的影响。",
        "受压区张拉控制应力系数|float|@fSigconCoefC|%.2f|[0.4,0.8]|1|规范规定: 控制应力系数不应小于0.4。",
        "是否为配螺旋筋的环形构件|check|@bSpiralRing|||1|《港口工程混凝土结构设计规范》JTJ267-98规定:",
    };
    EXPECT_EQ(RowLines(t, Names(d)), expected);
    // Row 13 is the days to loading. Its edit adds no rows in this edition, so it needs no refill,
    // unlike the 2011 cell that brings the four time coefficients.
    EXPECT_FALSE(t.GetCell(13, 2)->RefillsTable());
    // The strength list stores the number shown.
    EXPECT_EQ(t.GetCell(2, 2)->Text(), "1860");
    ASSERT_TRUE(t.Choose(2, 2, 2));
    // Entry 2 of the list is the text 1820, and that number is what gets stored. Storing the index
    // would have left 2 here.
    EXPECT_EQ(d.nFptk, 1820);

    // Other anchorage: a entered in its row; pretensioned: temperature row.
    d.nAnchorType = 5;
    // Together the three changes remove the grade, relaxation, duct and ring rows and add the
    // temperature row. The compression coefficient stays, since its row count is still 1.
    d.nTensionMethod = 0;
    d.nSteelKind = 2;
    t.UpdateTable();
    EXPECT_EQ(Labels(t), (Lines{"预应力钢筋类别", "受拉区张拉控制应力系数", "是否采用超张拉",
                                "  ┕超张拉时张拉控制应力增大倍数", "锚具类型", "  ┕锚具变形和钢筋内缩值a(mm)",
                                "张拉端至锚固端的距离(m)", "砼蒸汽养护时的温差(°C)", "构件的工作环境",
                                "预加应力到承受外荷载的天数", "受压区张拉控制应力系数"}));
    // A stored index outside the list is shown as the grid shows it, and kept.
    d.nSteelKind = 0;
    d.nSteelGrade = 9;
    t.UpdateTable();
    // -1 means that no entry is selected. The fill must not correct the data to a valid index
    // merely because it cannot show the stored one.
    EXPECT_EQ(t.GetCell(2, 2)->ChoiceIndex(), -1);
    EXPECT_EQ(d.nSteelGrade, 9);
}

TEST(TcTableYYLCS, ColdRolledShowsSingleTensioningAndForcesIt) {
    CWanQuData d;
    d.nSteelKind = 1;
    d.nOverTension = 1;
    CTabWQYYLCS t;
    t.m_pData = &d;
    t.UpdateTable();
    const int row = RowOf(t, "是否采用超张拉");
    ASSERT_GT(row, 0);
    // The choice becomes a fixed text here, and the fill itself writes 0 into the data. This
    // differs from the 2011 table, where a hidden over-tension row leaves the stored choice alone.
    EXPECT_EQ(t.GetCell(row, 2)->GetType(), CETCell::Type::Text);
    EXPECT_EQ(t.GetCell(row, 2)->Text(), "一次张拉");
    EXPECT_EQ(d.nOverTension, 0);
    EXPECT_EQ(RowOf(t, "  ┕超张拉时张拉控制应力增大倍数"), -1);
}

TEST(TcTableYYLCS, Reactions1998SetDependentValuesByCellRole) {
    // Heat-treated bars have no grade row: row 2 is the coefficient, whose
    // edit keeps the entered diameter; editing the kind sets it.
    {
        CWanQuData d;
        d.nSteelKind = 2;
        d.fPTDia = 9.5f;
        tctest::Placed<CTabWQYYLCS, CWanQuData> p(d);
        ASSERT_TRUE(p.created);
        // The edit below addresses row 2 by number, so the test first makes sure that this row
        // really is the coefficient and not a grade.
        ASSERT_EQ(p.table.GetCell(2, 1)->Text(), "受拉区张拉控制应力系数");
        ASSERT_TRUE(p.table.CommitText(2, 2, "0.70"));
        EXPECT_EQ(d.fPTDia, 9.5f);
        // Kind 2 is already selected, yet choosing it again counts as an edit and sets the grade
        // to 1 and the diameter to 6.
        ASSERT_TRUE(p.table.Choose(1, 2, 2));
        EXPECT_EQ(d.fPTDia, 6.0f);
        EXPECT_EQ(d.nSteelGrade, 1);
    }
    // Kind edits: default grade or strength, then the diameter of kind and grade.
    struct KindCase {
        int kind;
        int grade;   // expected after the edit
        int fptk;    // expected after the edit
        float dia;
    };
    // Kinds 0 to 2 reset the grade to 1 and leave the strength at the preset 1000. Kinds 3 and 4
    // do the reverse: the grade keeps its preset 3, and the strength becomes 1770 or 1720.
    const KindCase kinds[] = {{0, 1, 1000, 12}, {1, 1, 1000, 6}, {2, 1, 1000, 6}, {3, 3, 1770, 8}, {4, 3, 1720, 12}};
    for (const KindCase& k : kinds) {
        CWanQuData d;
        // Starts from another kind so that the choice is a real change, also for kind 0. The
        // diameter of 99 is a marker that each case must replace.
        d.nSteelKind = k.kind == 0 ? 4 : 0;
        d.nSteelGrade = 3;
        d.nFptk = 1000;
        d.fPTDia = 99;
        tctest::Placed<CTabWQYYLCS, CWanQuData> p(d);
        ASSERT_TRUE(p.created);
        ASSERT_TRUE(p.table.Choose(1, 2, k.kind));
        EXPECT_EQ(d.nSteelGrade, k.grade) << k.kind;
        EXPECT_EQ(d.nFptk, k.fptk) << k.kind;
        EXPECT_EQ(d.fPTDia, k.dia) << k.kind;
    }
    // Grade edits of cold-drawn and cold-rolled bars.
    struct GradeCase {
        int kind, grade;
        float dia;
    };
    // The diameter follows kind and grade together: grade 0 gives 12 for kind 0 but 8 for kind 1.
    const GradeCase grades[] = {{0, 0, 12}, {0, 3, 30}, {1, 0, 8}, {1, 2, 5}};
    for (const GradeCase& g : grades) {
        CWanQuData d;
        d.nSteelKind = g.kind;
        d.nSteelGrade = g.grade == 0 ? 1 : 0;
        d.fPTDia = 99;
        tctest::Placed<CTabWQYYLCS, CWanQuData> p(d);
        ASSERT_TRUE(p.created);
        ASSERT_TRUE(p.table.Choose(2, 2, g.grade));
        EXPECT_EQ(d.fPTDia, g.dia) << g.kind << "," << g.grade;
    }
}

TEST(TcTableYYLCS, AnchorSlip1998AfterEveryEdit) {
    struct Case {
        int anchor, kind, plates, gap;
        double slip;
    };
    // Type 0 adds 1 mm to plates times gap: 2 × 1 + 1 = 3 and 3 × 2 + 1 = 7. Types 1, 2 and 4 give
    // 1, 5 and 5 here. Type 3 depends on the steel, 5 for kind 4 and 3 for kinds 0 and 3. Type 5
    // keeps the entered 42.
    const Case cases[] = {{0, 0, 2, 1, 3}, {0, 3, 3, 2, 7}, {1, 0, 1, 1, 1}, {2, 0, 1, 1, 5}, {3, 4, 1, 1, 5},
                          {3, 3, 1, 1, 3}, {3, 0, 1, 1, 3}, {4, 2, 1, 1, 5}, {5, 0, 1, 1, 42}};
    for (const Case& c : cases) {
        CWanQuData d;
        d.nAnchorType = c.anchor;
        d.nSteelKind = c.kind;
        d.nShimPlates = c.plates;
        d.nShimGap = c.gap;
        d.dAnchorSlip = 42;
        tctest::Placed<CTabWQYYLCS, CWanQuData> p(d);
        ASSERT_TRUE(p.created);
        // The edited length has nothing to do with the slip. It is chosen to show that the slip is
        // worked out again after an edit elsewhere in the table.
        ASSERT_TRUE(p.table.CommitText(RowOf(p.table, "张拉端至锚固端的距离(m)"), 2, "20"));
        EXPECT_EQ(d.dAnchorSlip, c.slip) << c.anchor << "," << c.kind;
    }
}

TEST(TcTableYYLCS, EmptyWithoutDataAndDocumentRowsAreGridRows) {
    CTabWQYYLCS_2011 empty;
    empty.UpdateTable();
    EXPECT_EQ(empty.m_nHangNum, 0);
    CWanQuData d;
    CTabWQYYLCS_2011 t2011;
    CTabWQYYLCS t1998;
    t2011.m_pData = &d;
    t1998.m_pData = &d;
    for (CEasyTableWnd* t : {static_cast<CEasyTableWnd*>(&t2011), static_cast<CEasyTableWnd*>(&t1998)}) {
        CRTF rtf;
        ASSERT_EQ(rtf.InsertTable(t, 10, 120, 0, 1, 1), 1);
        const calcframe::doc::Document doc = rtf.GetDocument();
        // The reference points into doc, so the document copy has to stay alive in a variable of
        // its own while the rows are counted.
        const auto& table = std::get<calcframe::doc::Table>(doc.blocks.at(0));
        EXPECT_GT(t->m_nHangNum, 0);
        EXPECT_EQ(static_cast<int>(table.rows.size()), t->m_nHangNum);
    }
}

}  // namespace yylcs_table_test
