// The other-parameter tables of both editions and the indirect
// reinforcement table: rows by condition with their cells, the side effects
// of a fill and the document copy.

#include <numbers>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <tendoncalc/wanqu_tables.h>

#include "support/table_rows.h"

namespace qita_table_test {

using tctest::Labels;
using tctest::Lines;
using tctest::RowLines;
using tctest::RowOf;

// Fills a table from a CWanQuData block through m_pData and UpdateTable, turns the rows into text
// and compares them with expected lines. Names maps the address of a data field to a label, so a
// line shows which field a cell is bound to and not merely what it displays. AllRows gives the
// common starting block, from which the tests switch off single conditions. The grid shows the
// block as of the last fill, so a test that changes the data refills before it reads the cells.
// The last test hands tables to CRTF instead and compares the document with the grid.
sdtest::Bindings Names(CWanQuData& d) {
    return {{&d.bLocalCompression, "bLocalCompression"},
            {&d.dAl, "dAl"},
            {&d.dAb, "dAb"},
            {&d.nRebarGrade, "nRebarGrade"},
            {&d.nStirrupGrade, "nStirrupGrade"},
            {&d.nStirrupLegs, "nStirrupLegs"},
            {&d.nStirrupDia, "nStirrupDia"},
            {&d.nStirrupSpacing, "nStirrupSpacing"},
            {&d.nConcreteGrade, "nConcreteGrade"},
            {&d.dStrengthRatio, "dStrengthRatio"},
            {&d.fUnitWeight, "fUnitWeight"},
            {&d.dAlphaCt, "dAlphaCt"},
            {&d.bSeismic, "bSeismic"},
            {&d.dSeismicBending, "dSeismicBending"},
            {&d.dSeismicShear, "dSeismicShear"},
            {&d.fSpan, "fSpan"},
            {&d.fDeflCoef, "fDeflCoef"},
            {&d.fLiftFactor, "fLiftFactor"}};
}

// Every switch on: all rows shown.
CWanQuData AllRows() {
    CWanQuData d;
    // 1 stands for post-tensioning here: the local compression rows depend on it, and the cases
    // below set 0 for a pretensioned member.
    d.nTensionMethod = 1;
    d.bLocalCompression = 1;
    d.bCheckShear = 1;
    d.nCrackGrade = 1;
    d.bSeismic = 1;
    d.bCheckConstruction = 1;
    return d;
}

TEST(TcTableQiTa, AllRowsOf2011WithCells) {
    CWanQuData d = AllRows();
    CTabWQQiTa_2011 t;
    t.m_pData = &d;
    t.UpdateTable();
    const sdtest::Bindings names = Names(d);
    // The stirrup area is a member of the table, not of the data block, so its address has to be
    // added to the names. Names alone would not know the cell bound to it.
    sdtest::Bindings withArea = names;
    withArea[&t.m_fGuJinArea] = "area";
    // A line reads label, cell type, bound field, number format, limits, state and prompt,
    // separated by bars. The area row has state 2 where the others have 1, because its value is
    // worked out from the legs, diameter and spacing.
    const Lines expected{
        "是否进行局部受压验算|check|@bLocalCompression|||1|如果进行局压验算，请点击右侧按钮交互间接钢筋信息。",
        "   砼局部受压面积Al(mm^2~)|double|@dAl|%.2f|[1e-06,1e+06]|1|后张法局压验算用参数。",
        "   砼局部受压计算底面积Ab(mm^2~)|double|@dAb|%.2f|[1e-06,1e+06]|1|可根据局部受压面积与计算底面积",
        "非预应力钢筋级别|choice|@nRebarGrade|||1|",
        "箍筋信息：|text||||1|",
        "箍筋级别|choice|@nStirrupGrade|||1|",
        "   箍筋肢数|int|@nStirrupLegs||[2,60]|1|",
        "  箍筋直径(mm)|int|@nStirrupDia||[6,50]|1|",
        "  箍筋间距(mm)|int|@nStirrupSpacing||[70,500]|1|",
        "  配置箍筋截面面积(mm^2~/m)|float|@area|%.3f||2|",
        "混凝土信息：|text||||1|",
        "  混凝土等级|choice|@nConcreteGrade|||1|",
        "  施加预应力时砼强度百分比|double|@dStrengthRatio|%.2f|[0.75,1]|1|"
        "施加预应力时，混凝土立方体抗压强度应经计算确定，但不宜低于设计的混凝土强度等级的75％。",
        "  钢筋混凝土重度(kN/m^3~)|float|@fUnitWeight|%.2f|[0,100]|1|",
        "  混凝土拉应力限制系数|double|@dAlphaCt|%.1f|[0,1]|1|  依据规范表3.3.4取值。",
        "是否考虑抗震|check|@bSeismic|||1|如果考虑抗震时，荷载乘以抗震调整系数。",
        "  抗弯计算时抗震调整系数|double|@dSeismicBending|%.2f||1|",
        "  抗剪计算时抗震调整系数|double|@dSeismicShear|%.2f||1|",
        "计算跨度(m)|float|@fSpan|%.3f|[1e-06,1e+06]|1|",
        "挠度系数α|float|@fDeflCoef|%.5f|[0,1]|1|受弯构件的挠度 f = αM*l*l/B。",
        "起吊动力系数|float|@fLiftFactor|%.2f|[1,10]|1|",
    };
    EXPECT_EQ(RowLines(t, withArea), expected);
    // The lower bounds "above zero" are the single-precision 1e-6 widened.
    EXPECT_EQ(t.GetCell(2, 2)->Limits()->first, static_cast<double>(1e-6f));
    // Row 19 is the span. The line comparison prints this limit as 1e-06 whether it was stored in
    // single or double precision, so only this exact comparison tells the two apart.
    EXPECT_EQ(t.GetCell(19, 2)->Limits()->first, static_cast<double>(1e-6f));
    // The expected line of row 15 holds just the beginning of the prompt. The table of limits that
    // follows inside the same prompt is searched for piece by piece, including the box-drawing
    // corners that frame it.
    const std::string& alphaCt = t.GetCell(15, 2)->TipText();
    for (const char* part : {"淡水港", "海水港", "钢筋种类", "HRB400", "螺纹钢", "0.8", "--", "┌", "┘"})
        EXPECT_NE(alphaCt.find(part), std::string::npos) << part;
}

TEST(TcTableQiTa, AllRowsOf1998WithGlyphLabels) {
    CWanQuData d = AllRows();
    d.bCheckShear = 0;  // the 1998 stirrup and shear rows do not depend on it
    CTabWQQiTa t;
    t.m_pData = &d;
    t.UpdateTable();
    sdtest::Bindings names = Names(d);
    names[&t.m_fGuJinArea] = "area";
    // The labels carry tree glyphs: ├ for a row with another one of its group below it, ┕ for the
    // last. Units are written plainly as mm2, without the ^2~ marks of the 2011 labels, so a label
    // found in one edition may be missing in the other.
    const Lines expected{
        "是否进行局部受压验算|check|@bLocalCompression|||1|如果进行局压验算，请点击右侧按钮交互间接钢筋信息。",
        "  ├砼局部受压面积Al(mm2)|double|@dAl|%.2f|[1e-06,1e+06]|1|后张法局压验算用参数。",
        "  ┕砼局部受压计算底面积Ab(mm2)|double|@dAb|%.2f|[1e-06,1e+06]|1|可根据局部受压面积与计算底面积",
        "非预应力钢筋级别|choice|@nRebarGrade|||1|",
        "箍筋信息：|text||||1|",
        "  ├箍筋级别|choice|@nStirrupGrade|||1|",
        "  ├箍筋肢数|int|@nStirrupLegs||[2,60]|1|",
        "  ├箍筋直径(mm)|int|@nStirrupDia||[6,50]|1|",
        "  ├箍筋间距(mm)|int|@nStirrupSpacing||[70,500]|1|",
        "  ┕配置箍筋截面面积(mm2/m)|float|@area|%.3f||2|",
        "混凝土信息：|text||||1|",
        "  ├混凝土强度等级|choice|@nConcreteGrade|||1|预应力混凝土构件的混凝土强度等级不应低于C30。",
        "  ├施加预应力时砼强度百分比|double|@dStrengthRatio|%.2f|[0.75,1]|1|  对混凝土构件施加预应力时混凝土立方体抗压",
        "  ├钢筋混凝土重度(kN/m3)|float|@fUnitWeight|%.2f|[0,100]|1|",
        "  ┕混凝土拉应力限制系数|double|@dAlphaCt|%.1f|[0,1]|1|"
        "  裂缝控制等级为B级的构件验算抗裂时使用,按规范表3.3.2取值。",
        "是否考虑抗震|check|@bSeismic|||1|如果考虑抗震时，荷载乘以抗震调整系数。",
        "  ├抗弯计算时抗震调整系数|double|@dSeismicBending|%.2f||1|",
        "  ┕抗剪计算时抗震调整系数|double|@dSeismicShear|%.2f||1|",
        "计算跨度(m)|float|@fSpan|%.3f|[1e-06,1e+06]|1|",
        "挠度系数α|float|@fDeflCoef|%.5f|[0,1]|1|受弯构件的挠度 f = αM*l*l/B。",
        "起吊动力系数|float|@fLiftFactor|%.2f|[1,10]|1|",
    };
    EXPECT_EQ(RowLines(t, names), expected);
    // Row 13 is the strength percentage. Its line above shows the prompt's beginning, so the input
    // hint with the lower bound 0.75 is looked for in the full text.
    EXPECT_NE(t.GetCell(13, 2)->TipText().find("请按小数形式输入。规范要求不得小于0.75\n"), std::string::npos);
    const std::string& alphaCt = t.GetCell(15, 2)->TipText();
    for (const char* part : {"淡水港", "海水港", "碳素钢丝", "冷轧带肋", "1.0", "--"})
        EXPECT_NE(alphaCt.find(part), std::string::npos) << part;
}

TEST(TcTableQiTa, RowsFollowTheSwitches) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. Each one
        // changes a single field of the AllRows block, so a row that disappears can be traced to
        // that field.
        void (*set)(CWanQuData&);
        bool edition2011;
        Lines present;
        Lines absent;
    };
    // Labels are matched whole, glyphs included. In the 1998 case with crack grade 0 the tension
    // limit row goes, the unit weight becomes the last of its group, and its glyph must change
    // from ├ to ┕; the old spelling is therefore listed as absent.
    const Case cases[] = {
        {"pretensioned", [](CWanQuData& d) { d.nTensionMethod = 0; }, true, {}, {"是否进行局部受压验算"}},
        {"post, switch off", [](CWanQuData& d) { d.bLocalCompression = 0; }, true, {"是否进行局部受压验算"},
         {"   砼局部受压面积Al(mm^2~)", "   砼局部受压计算底面积Ab(mm^2~)"}},
        {"2011 without shear", [](CWanQuData& d) { d.bCheckShear = 0; }, true, {"  抗弯计算时抗震调整系数"},
         {"箍筋信息：", "箍筋级别", "   箍筋肢数", "  箍筋直径(mm)", "  箍筋间距(mm)", "  配置箍筋截面面积(mm^2~/m)",
          "  抗剪计算时抗震调整系数"}},
        {"2011 crack grade 0", [](CWanQuData& d) { d.nCrackGrade = 0; }, true, {"  钢筋混凝土重度(kN/m^3~)"},
         {"  混凝土拉应力限制系数"}},
        {"1998 crack grade 0", [](CWanQuData& d) { d.nCrackGrade = 0; }, false, {"  ┕钢筋混凝土重度(kN/m3)"},
         {"  ┕混凝土拉应力限制系数", "  ├钢筋混凝土重度(kN/m3)"}},
        {"1998 pretensioned", [](CWanQuData& d) { d.nTensionMethod = 0; }, false, {}, {"是否进行局部受压验算"}},
        {"seismic off", [](CWanQuData& d) { d.bSeismic = 0; }, true, {"是否考虑抗震"},
         {"  抗弯计算时抗震调整系数", "  抗剪计算时抗震调整系数"}},
    };
    for (const Case& c : cases) {
        CWanQuData d = AllRows();
        c.set(d);
        CTabWQQiTa_2011 t2011;
        CTabWQQiTa t1998;
        // The fill runs through a base reference. The 2011 cases look for 2011 labels, so they
        // also show that UpdateTable acts on the actual type of the table.
        CTabWQQiTa& t = c.edition2011 ? static_cast<CTabWQQiTa&>(t2011) : t1998;
        t.m_pData = &d;
        t.UpdateTable();
        // Rows count from 1 and RowOf gives -1 for a label that is not there, so a value above 0
        // means the row was found.
        for (const std::string& label : c.present) EXPECT_GT(RowOf(t, label), 0) << c.name << ": " << label;
        for (const std::string& label : c.absent) EXPECT_EQ(RowOf(t, label), -1) << c.name << ": " << label;
    }
    // Pretensioned: the table opens with the bar grade; without the
    // construction check it ends with the deflection coefficient.
    CWanQuData d = AllRows();
    d.nTensionMethod = 0;
    d.bCheckConstruction = 0;
    CTabWQQiTa_2011 t;
    t.m_pData = &d;
    t.UpdateTable();
    const Lines labels = Labels(t);
    // Stops the test here on an empty table, since front and back of an empty list are undefined.
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "非预应力钢筋级别");
    EXPECT_EQ(labels.back(), "挠度系数α");
    // A shear factor kept while its row is hidden.
    d.bCheckShear = 0;
    // The fill must not write a default into a field whose row is hidden. Comparing doubles
    // exactly is right here, because the value should come back untouched and not recomputed.
    d.dSeismicShear = 0.85;
    t.UpdateTable();
    EXPECT_EQ(d.dSeismicShear, 0.85);
}

// A fill keeps the factors whatever the switch (the calculation takes 1.0
// while it is off); switching it starts them from 1.0.
TEST(TcTableQiTa, SeismicFactorsKeptByAFillAndSwitchingOnStartsFromOne) {
    for (bool edition2011 : {true, false}) {
        CWanQuData d = AllRows();
        d.bSeismic = 0;
        // Two different values, neither of them 1.0, so that a reset or a swap of the factors by
        // the fill would show.
        d.dSeismicBending = 0.8;
        d.dSeismicShear = 0.9;
        CTabWQQiTa_2011 t2011;
        CTabWQQiTa t1998;
        CTabWQQiTa& t = edition2011 ? static_cast<CTabWQQiTa&>(t2011) : t1998;
        t.m_pData = &d;
        t.UpdateTable();
        EXPECT_EQ(d.dSeismicBending, 0.8);
        EXPECT_EQ(d.dSeismicShear, 0.9);
        // The row number stays valid after the refill below, because the two factor rows are
        // inserted after the switch and not before it. They are then row + 1 for bending and row +
        // 2 for shear.
        const int row = RowOf(t, "是否考虑抗震");
        ASSERT_TRUE(t.Toggle(row, 2));
        t.UpdateTable();  // as the page does on 0x1601
        EXPECT_EQ(d.bSeismic, 1);
        EXPECT_EQ(t.GetCell(row + 1, 2)->Text(), "1.00") << edition2011;
        EXPECT_EQ(t.GetCell(row + 2, 2)->Text(), "1.00") << edition2011;
    }
}

// A spacing of 0 shows the area at 70 and stays 0 in the data (the check
// refuses it).
TEST(TcTableQiTa, StirrupAreaShownAndZeroSpacingTakenAs70) {
    CWanQuData d = AllRows();
    d.nStirrupLegs = 2;
    d.nStirrupDia = 8;
    d.nStirrupSpacing = 0;
    CTabWQQiTa_2011 t;
    t.m_pData = &d;
    t.UpdateTable();
    // Two legs of 8 mm give 2 × 50.27 = 100.53 mm². Divided by the 70 mm spacing and multiplied by
    // 1000 mm, that is 1436.157 mm² per metre. The product starts with a double, so the integer
    // factors and divisors after it lose nothing.
    const double expected = 2 * std::numbers::pi * 8 * 8 / 4 / 70 * 1000;  // 1436.2 mm²/m
    EXPECT_EQ(d.nStirrupSpacing, 0);
    EXPECT_NEAR(t.m_fGuJinArea, expected, 0.01);
    EXPECT_EQ(t.GetCell(10, 2)->Text(), "1436.157");
    // Each table keeps its own value, current as of its own last fill.
    CWanQuData other = AllRows();
    // Legs and diameter stay at their defaults here. The expected value, 1436.157 × 70 / 100 =
    // 1005.31, therefore holds only while the defaults give the same steel area as two legs of 8
    // mm.
    other.nStirrupSpacing = 100;
    CTabWQQiTa t1998;
    t1998.m_pData = &other;
    t1998.UpdateTable();
    EXPECT_NEAR(t1998.m_fGuJinArea, expected * 70 / 100, 0.01);
    // The first table was not refilled and has its own block, so filling the second one must leave
    // its text as it was.
    EXPECT_EQ(t.GetCell(10, 2)->Text(), "1436.157");
}

// Both grid directions have the same four fields, so the prefix x or y keeps their names apart.
// That matters in row 2, where a cell bound to the wrong direction could show the same number.
sdtest::Bindings GridNames(CYYLData& d) {
    sdtest::Bindings names;
    const char* dirs[] = {"x", "y"};
    for (int i = 0; i < 2; ++i) {
        const std::string p = dirs[i];
        names[&d.aGrid[i].nCount] = p + ".nCount";
        names[&d.aGrid[i].nDiameter] = p + ".nDiameter";
        names[&d.aGrid[i].fLength] = p + ".fLength";
        names[&d.aGrid[i].fSpacing] = p + ".fSpacing";
    }
    names[&d.spiral.nDiameter] = "s.nDiameter";
    names[&d.spiral.fCoreDiameter] = "s.fCoreDiameter";
    names[&d.spiral.fPitch] = "s.fPitch";
    return names;
}

TEST(TcTableJuYa, MeshOrSpiralByForm) {
    CWanQuData d;
    CTabJuYa t;
    t.m_pData = &d;
    const sdtest::Bindings names = GridNames(d);
    // Only form 1 gives the mesh; 0, 2 and the out-of-range 7 fall to the spiral. One table object
    // goes through them in turn, so columns, widths and titles must be replaced in both
    // directions, from spiral to mesh and back.
    for (int form : {0, 1, 2, 7}) {
        d.nIndirectForm = form;
        // The spacings are set anew on each pass and differ on purpose. A mesh fill copies 45 over
        // the 80 of the second direction, while a spiral fill must leave 80 alone.
        d.aGrid[0].fSpacing = 45;
        d.aGrid[1].fSpacing = 80;
        t.UpdateTable();
        if (form == 1) {
            EXPECT_EQ(t.ColumnCount(), 5);
            EXPECT_EQ(t.ColumnWidth(1), 64);
            EXPECT_EQ(t.ColumnWidth(5), 64);
            EXPECT_EQ(t.m_nTitleHeight, 40);
            EXPECT_EQ(t.ColumnTitle(1), "方格网式\n间接钢筋");
            EXPECT_EQ(t.ColumnTitle(5), "方格网的\n间距(mm)");
            EXPECT_EQ(sdtest::CellLines(t, 5,
                                        [&names](const CETCell& c, std::ostringstream& s) {
                                            // The lookup with at throws for a bound address that
                                            // is not among the names, so a cell tied to an
                                            // unexpected field fails the test instead of printing
                                            // a blank name.
                                            if (c.BoundAddress()) s << '@' << names.at(c.BoundAddress());
                                            if (const auto l = c.Limits()) s << '[' << l->first << ',' << l->second << ']';
                                            s << '|' << c.GetState();
                                        }),
                      (Lines{"1,1:text:横向钢筋|1", "1,2:int:4@x.nCount|1", "1,3:int:8@x.nDiameter[6,60]|1",
                             "1,4:float:300@x.fLength[1e-06,1e+06]|1", "1,5:float:45@x.fSpacing[1e-06,1e+06]|1",
                             "2,1:text:纵向钢筋|1", "2,2:int:4@y.nCount|1", "2,3:int:8@y.nDiameter[6,60]|1",
                             "2,4:float:300@y.fLength[1e-06,1e+06]|1", "2,5:float:45@y.fSpacing|2"}));
            // A new transverse spacing shows in both rows after the refill.
            ASSERT_TRUE(t.CommitText(1, 5, "60"));
            // The commit changes only the first direction. It is the fill that carries 60 over to
            // the second one, whose cell has state 2 and no limits of its own.
            t.UpdateTable();
            EXPECT_EQ(d.aGrid[1].fSpacing, 60.0f);
            EXPECT_EQ(t.GetCell(2, 5)->Text(), "60");
        } else {
            EXPECT_EQ(t.ColumnCount(), 4) << form;
            EXPECT_EQ(t.ColumnWidth(4), 80);
            EXPECT_EQ(t.m_nTitleHeight, 60);
            EXPECT_EQ(t.ColumnTitle(3), "螺旋钢筋\n内砼直径\n(mm)");
            // The last argument picks the column to describe: 2 is the bar diameter and 4 the
            // pitch. The single expected line also proves that the spiral form has just one row.
            EXPECT_EQ(RowLines(t, names, 2), (Lines{"螺旋钢筋|int|@s.nDiameter||[6,60]|1|"})) << form;
            EXPECT_EQ(RowLines(t, names, 4), (Lines{"螺旋钢筋|float|@s.fPitch|%.0f|[1e-06,1e+06]|1|"})) << form;
            EXPECT_EQ(d.aGrid[1].fSpacing, 80.0f) << form;
        }
    }
}

TEST(TcTableQiTa, EmptyWithoutDataAndDocumentRowsAreGridRows) {
    // No data block is assigned, and the fill must then end with zero rows.
    CTabWQQiTa_2011 empty;
    empty.UpdateTable();
    EXPECT_EQ(empty.m_nHangNum, 0);
    CTabJuYa noBlock;
    noBlock.UpdateTable();
    EXPECT_EQ(noBlock.m_nHangNum, 0);

    CWanQuData d = AllRows();
    CTabWQQiTa_2011 t2011;
    CTabWQQiTa t1998;
    CTabJuYa mesh;
    t2011.m_pData = &d;
    t1998.m_pData = &d;
    mesh.m_pData = &d;
    // The casts give the list one element type, without which the loop could not deduce it from
    // three different table classes.
    for (CEasyTableWnd* t : {static_cast<CEasyTableWnd*>(&t2011), static_cast<CEasyTableWnd*>(&t1998),
                             static_cast<CEasyTableWnd*>(&mesh)}) {
        CRTF rtf;
        // None of these tables was filled beforehand, so the row count above 0 checked below shows
        // that inserting a table fills it.
        ASSERT_EQ(rtf.InsertTable(t, 10, 120, 0, 1, 1), 1);
        const calcframe::doc::Document doc = rtf.GetDocument();
        // Must hold before blocks[0] is read. The std::get after it throws if that block is
        // something other than a table.
        ASSERT_EQ(doc.blocks.size(), 1u);
        const auto& table = std::get<calcframe::doc::Table>(doc.blocks[0]);
        EXPECT_GT(t->m_nHangNum, 0);
        EXPECT_EQ(static_cast<int>(table.rows.size()), t->m_nHangNum);
    }
}

}  // namespace qita_table_test
