// The beam table without a window: rows by direction, shape and batch
// mode, display factors, states and the shape change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piermodel/pdqw_liang_table.h"

namespace pdqw_liang_table_test {

using Texts = std::vector<std::string>;

// Rows and columns count from 1, with captions in column 1 and values in column 2. m_nHangNum is
// the row count of the last ReSetCellData, so call that first.
Texts Captions(CPDQWLiangTable& t) {
    Texts captions;
    for (int r = 1; r <= t.m_nHangNum; ++r) captions.push_back(t.GetHangLieString(r, 1));
    return captions;
}

TEST(PmBeamTable, UprightBeamLosesInvertedLAndShowsMillimetres) {
    CPDQWLiang beam;
    beam.SetType(PDQW_LJM_DAOL2);
    beam.LS = 0.25;
    beam.LE = 0.3;
    beam.DKS = 0.02;
    CPDQWLiangTable t;
    // The table works on the beam through this pointer, both when rows are built and when a text
    // is committed, so the beam has to outlive it.
    t.m_pLiang = &beam;
    t.m_nJieMianType = 4;
    ASSERT_EQ(t.ReSetCellData(), 1);
    // Direction 0 offers only three shapes, and shape 4 is not among them. ReSetCellData turns it
    // into T in the beam itself: shape 1, section code 9, and the table's own copy of the shape
    // follows.
    EXPECT_EQ(beam.TYPE, 1);
    EXPECT_EQ(beam.sect.TYPE, 9);
    EXPECT_EQ(t.m_nJieMianType, 1);
    EXPECT_EQ(Captions(t), (Texts{"上搁置长度(mm)", "下搁置长度(mm)", "截面类型", "腹板宽(mm)", "高(mm)", "上翼缘宽(mm)",
                                  "上翼缘外缘高(mm)", "上翼缘根部高(mm)", "现浇层宽(mm)", "现浇层高(mm)", "下垫块厚度(mm)",
                                  "上垫块厚度(mm)"}));
    // The upper row comes first and shows the end value LE, 0.3 m as 300; the lower row shows the
    // start value LS, 0.25 m as 250.
    EXPECT_EQ(t.GetHangLieString(1, 2), "300");
    EXPECT_EQ(t.GetHangLieString(2, 2), "250");
    EXPECT_EQ(t.GetHangLieString(11, 2), "20");
    EXPECT_EQ(t.GetCell(3, 2)->ChoiceTexts(), (Texts{"矩形", "T形", "工字形"}));
    EXPECT_EQ(t.GetCell(4, 2)->Limits()->second, 1e7);
    EXPECT_EQ(t.GetCell(9, 2)->TipText(), "相当于梁上板缝宽");
    EXPECT_EQ(t.ColumnWidth(1), 120);
    EXPECT_EQ(t.ColumnWidth(2), 100);

    ASSERT_TRUE(t.CommitText(1, 2, "400"));  // millimetres in, metres kept
    EXPECT_DOUBLE_EQ(beam.LE, 0.4);
}

TEST(PmBeamTable, ShapeRowsByShapeAndDirection) {
    const struct {
        int shape, direction;
        Texts section;
    } cases[] = {
        {0, 1, {"宽(mm)", "高(mm)"}},
        {3, 1, {"腹板宽(mm)", "高(mm)", "上翼缘宽(mm)", "上翼缘外缘高(mm)", "上翼缘根部高(mm)"}},
        {2, 2, {"腹板宽(mm)", "高(mm)", "上翼缘宽(mm)", "上翼缘外缘高(mm)", "上翼缘根部高(mm)", "下翼缘宽(mm)",
                "下翼缘外缘高(mm)", "下翼缘根部高(mm)"}},
        {5, 3, {"腹板宽(mm)", "高(mm)", "下翼缘宽(mm)", "下翼缘外缘高(mm)", "下翼缘根部高(mm)"}},
        {6, 0, {"腹板宽(mm)", "高(mm)"}},
        {7, 4, {"腹板宽(mm)", "高(mm)"}},
        {8, 1, {"腹板宽(mm)", "高(mm)"}},
    };
    for (const auto& c : cases) {
        CPDQWLiang beam;
        // Only TYPE is set, without SetType, so the section code keeps its default and the rows
        // can only follow TYPE.
        beam.TYPE = c.shape;
        CPDQWLiangTable t;
        t.m_pLiang = &beam;
        t.m_nFangXiang = c.direction;
        t.ReSetCellData();
        const Texts captions = Captions(t);
        Texts expected = c.direction == 0 ? Texts{"上搁置长度(mm)", "下搁置长度(mm)"} : Texts{"左搁置长度(mm)", "右搁置长度(mm)"};
        expected.push_back("截面类型");
        expected.insert(expected.end(), c.section.begin(), c.section.end());
        for (const char* s : {"现浇层宽(mm)", "现浇层高(mm)"}) expected.push_back(s);
        for (const char* s : c.direction == 0 ? std::vector<const char*>{"下垫块厚度(mm)", "上垫块厚度(mm)"}
                                              : std::vector<const char*>{"左垫块厚度(mm)", "右垫块厚度(mm)"})
            expected.push_back(s);
        EXPECT_EQ(captions, expected) << c.shape << " " << c.direction;
        // Directions 1 to 3 add both inverted L shapes to the three others.
        EXPECT_EQ(t.GetCell(3, 2)->ChoiceTexts().size(), c.direction >= 1 && c.direction <= 3 ? 5u : 3u);
        // Shapes 6 and 7 are kept even in directions 0 and 4, where the list offers three shapes;
        // only a change such as 4 to 1 in the first test touches the beam.
        EXPECT_EQ(beam.TYPE, c.shape);
    }
}

TEST(PmBeamTable, EnableBatchRowsAndShapeChange) {
    CPDQWLiang beam;
    CPDQWLiangTable t;
    t.m_pLiang = &beam;
    t.m_bEnable = 0;
    t.ReSetCellData();
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 0);
    EXPECT_EQ(t.GetCell(2, 2)->GetState(), 0);

    t.m_bPiLiang = 1;
    t.ReSetCellData();
    EXPECT_EQ(Captions(t), (Texts{"是否修改搁置长度", "是否修改截面参数", "是否修改垫块厚度"}));
    // The batch switches have state 2 although m_bEnable is still 0, unlike the bearing cells
    // above, which went to 0.
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 2);
    t.m_bEnable = 1;
    // Switching on one group adds just that group's rows, below the three switches.
    t.m_bXiuGaiDK = 1;
    t.ReSetCellData();
    EXPECT_EQ(Captions(t), (Texts{"是否修改搁置长度", "是否修改截面参数", "是否修改垫块厚度", "下垫块厚度(mm)", "上垫块厚度(mm)"}));

    t.m_bPiLiang = 0;
    t.m_nFangXiang = 1;
    // Back from batch mode, the rows must be rebuilt before row 3 is the shape row again.
    t.ReSetCellData();
    ASSERT_EQ(t.GetHangLieString(3, 1), "截面类型");
    // The choice index is the shape number itself, so index 4 gives shape 4 and section code 14.
    ASSERT_TRUE(t.Choose(3, 2, 4));  // to the second inverted L, applied with SetType
    EXPECT_EQ(beam.TYPE, 4);
    EXPECT_EQ(beam.sect.TYPE, 14);
    // For the rectangle row 6 was the layer width; two bearing rows, the shape, web and height now
    // come before the flange.
    EXPECT_EQ(t.GetHangLieString(6, 1), "上翼缘宽(mm)");  // rebuilt for the new shape
    // Sets the beam apart from the choice still showing in row 3. If AfterDataChange applied the
    // shape for row 4 too, TYPE would go back to 4.
    beam.TYPE = 0;
    t.AfterDataChange(4, 2);  // another row changes nothing
    EXPECT_EQ(beam.TYPE, 0);
}

}  // namespace pdqw_liang_table_test
