// Prestress settings and calculation content of a beam: rows by member kind
// and content, the sign rules of Mk and Mq, the crack-width rules and a
// member marked prestressed without its record.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/prestress_tables.h>

#include "support/grid_snapshot.h"

namespace beam_prestress_table_test {

using Rows = std::vector<std::string>;

// Reads column 1 from row 1 to m_nHangNum. Rows count from 1 and the result from 0, so entry 1 is
// row 2. A row with no cell in column 1 is left out, which would shift the later entries against
// their rows.
Rows Captions(const CEasyTableWnd& t) {
    Rows out;
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1)) out.push_back(c->Text());
    return out;
}

// Gives the first row whose column 1 text equals the caption exactly, or -1, which cannot clash
// with a real row as rows start at 1.
int RowOf(const CEasyTableWnd& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1); c && c->Text() == caption) return r;
    return -1;
}

template <class Table>
struct Beam {
    // Ties the three members together by address: the table reads the data, and the data leads on
    // to the record. A copied Beam would still point into its source, so the tests build one in
    // place and never copy it.
    Beam() {
        data.m_pYYLData = &record;
        table.m_pLiangData = &data;
    }
    CBeamYYLData record;
    CLiangJMData data;
    Table table;
};

TEST(SdPrestressTableBeam, SettingsRowsByKindAndContent) {
    Beam<CTabYYLLiang> b;
    b.record.m_nContent = 0;
    b.table.UpdateTable();
    EXPECT_EQ(Captions(b.table), (Rows{"配筋计算内容"}));
    EXPECT_EQ(b.table.GetCell(1, 2)->ChoiceTexts().size(), 5u);

    // The content is still 0, so this switch alone brings in the two ap rows.
    b.data.m_bYYL = 1;
    b.table.UpdateTable();
    EXPECT_EQ(Captions(b.table), (Rows{"配筋计算内容", "ap下(mm)", "ap上(mm)"}));

    // Content 2 opens the tensioning, loss and steel area rows, and kind 1 is set with it. Steel
    // kind 4 asks for no strength or sort row, so the diameter switch follows directly on the
    // steel kind.
    b.record.m_nContent = 2;
    b.record.m_nSteelKind = 4;
    b.data.m_nKind = 1;
    b.record.m_nCrackGrade = 0;
    b.table.UpdateTable();
    EXPECT_EQ(Captions(b.table),
              (Rows{"配筋计算内容", "张拉类型", "预应力钢筋类别", "指定预应力钢筋直径", "预制截面下侧张拉控制应力系数",
                    "预制截面上侧张拉控制应力系数", "预制截面下侧总的预应力损失(N/mm^2~)",
                    "预制截面上侧总的预应力损失(N/mm^2~)", "ap下(mm)", "ap上(mm)", "裂缝控制等级", "剪力标准值V`k~(kN)",
                    "上部非预应力钢筋面积(mm2)", "现浇层上部非预应力钢筋面积(mm2)", "下部非预应力钢筋面积(mm2)"}));
    // Row 6 is the sixth caption above, the upper-side control stress coefficient. The limits are
    // optional, so they are asserted before being read.
    const CETCell* upper = b.table.GetCell(6, 2);
    ASSERT_TRUE(upper->Limits().has_value());
    EXPECT_EQ(upper->Limits()->second, 0.8);

    b.data.m_nKind = 4;  // pile cap: the content cell read-only, no steel rows
    b.table.UpdateTable();
    EXPECT_EQ(b.table.GetCell(1, 2)->GetState(), 2);
    // Entry 1 is row 2. Content is still 2, yet the ap row now follows the content row at once,
    // which shows that the kind outweighs the stored content.
    EXPECT_EQ(Captions(b.table)[1], "ap下(mm)");
}

// A fill shows the characteristic moment as given (the beam tool's run
// signs it).
TEST(SdPrestressTableBeam, CharacteristicMomentKeptAsGiven) {
    // The nonzero moments are paired with an Mk of the opposite sign, and zero is tried with both
    // signs. A fill that made Mk follow M would turn -800 into 800 in the first case.
    const struct {
        float m;
        double mk, expected;
    } cases[] = {{1500, -800, -800}, {0, -800, -800}, {-1500, 800, 800}, {0, 800, 800}};
    for (const auto& k : cases) {
        // A new Beam for each case keeps a sign written in one case from reaching the next.
        Beam<CTabYYLLiang> b;
        b.data.m_bYYL = 1;
        b.data.m_fM = k.m;
        b.record.m_nContent = 2;
        b.record.m_dMk = k.mk;
        b.table.UpdateTable();
        EXPECT_EQ(b.record.m_dMk, k.expected) << k.m << "/" << k.mk;
        // Proves that the Mk row was really built. Without it, an unchanged value could just mean
        // that the fill never came to Mk.
        EXPECT_NE(RowOf(b.table, "弯矩标准值M`k~(kN.m)"), -1);
    }
}

TEST(SdPrestressTableBeam, ContentRowsAndQuasiPermanentSign) {
    Beam<CTabNeiRongLiang> b;
    b.data.m_bCrack = 0;
    b.table.UpdateTable();
    EXPECT_EQ(Captions(b.table), (Rows{"裂缝宽度计算"}));

    b.data.m_bCrack = 1;
    // 40 differs from the 50 expected at places 1 and 2 below, so a fill that copied this cover to
    // the upper places would show.
    b.data.m_dCover[0] = 40;
    b.table.UpdateTable();
    EXPECT_EQ(Captions(b.table), (Rows{"裂缝宽度计算", "最大裂缝宽限值(mm)", "砼保护层厚度(mm)", "弯矩准永久值Mq(kN.m)",
                                       "构件受力特征系数α1", "钢筋形状影响系数α2", "荷载影响系数α3", "裂缝反算配筋"}));
    // The covers and Mq stay as given: the run takes the cover for the
    // upper places and signs Mq.
    EXPECT_EQ(b.data.m_dCover[1], 50);
    EXPECT_EQ(b.data.m_dCover[2], 50);

    const struct {
        float m, mq, expected;
    } cases[] = {{1500, -40, -40}, {-1500, 40, 40}, {0, -40, -40}, {0, 40, 40}};
    // The Beam is shared by these cases, so both the moment and Mq are set anew before each fill.
    for (const auto& k : cases) {
        b.data.m_fM = k.m;
        b.data.m_fMq = k.mq;
        b.table.UpdateTable();
        EXPECT_EQ(b.data.m_fMq, k.expected) << k.m << "/" << k.mq;
    }

    b.data.m_nKind = 0;
    b.data.m_nBeamType = 1;  // deep beam: the switch is read-only
    b.table.UpdateTable();
    EXPECT_EQ(b.table.GetCell(1, 2)->GetState(), 2);
}

// For kind 1 the single Mq row gives way to four moment rows, and the α3 row splits into one for
// use and one for construction. The characteristic moments are given signs opposite to their
// design moments, 80 against -100 and -30 against 50, and must come through unchanged.
TEST(SdPrestressTableBeam, CompositeMomentRows) {
    Beam<CTabNeiRongLiang> b;
    b.data.m_nKind = 1;
    b.data.m_bCrack = 1;
    b.data.m_dM1G[0] = -100;
    b.data.m_dM1Gk[0] = 80;
    b.data.m_dM2Q = 50;
    b.data.m_dM2Qq = -30;
    b.table.UpdateTable();
    EXPECT_EQ(Captions(b.table),
              (Rows{"裂缝宽度计算", "最大裂缝宽限值(mm)", "砼保护层厚度(mm)", "M`1Gk~(kN.m)", "M`2Gk~(kN.m)",
                    "M`1Qk~(kN.m)", "M`2Qq~(kN.m)", "构件受力特征系数α1", "钢筋形状影响系数α2", "荷载影响系数α3(使用)",
                    "荷载影响系数α3(施工)", "裂缝反算配筋"}));
    EXPECT_EQ(b.data.m_dM1Gk[0], 80);
    EXPECT_EQ(b.data.m_dM2Qq, -30);
}

// Follows one table through changes of the crack rules, so each step starts from the state left by
// the step before.
TEST(SdPrestressTableBeam, PrestressedContentAndCrackRule) {
    Beam<CTabNeiRongLiang> b;
    b.data.m_bYYL = 1;
    b.data.m_bCrack = 1;
    b.record.m_nContent = 2;
    b.record.m_nCrackGrade = 1;
    b.record.m_bCrackAllowed = 0;
    b.table.UpdateTable();
    // No crack-width or coefficient rows; grade 1 still asks for Mq.
    EXPECT_EQ(Captions(b.table), (Rows{"弯矩准永久值Mq(kN.m)"}));

    b.record.m_bCrackAllowed = 1;
    b.data.m_bCrack = 0;
    b.table.UpdateTable();
    // Toggle gives true because the edit was taken, not because the new value stayed. With grade 1
    // the switch falls back to 0; with grade 2 the same edit below leaves it at 1.
    ASSERT_TRUE(b.table.Toggle(1, 2));  // ticking row 1 is undone
    EXPECT_EQ(b.data.m_bCrack, 0);
    b.record.m_nCrackGrade = 2;
    b.table.UpdateTable();
    ASSERT_TRUE(b.table.Toggle(1, 2));
    EXPECT_EQ(b.data.m_bCrack, 1);

    // Moves the crack grade row into this table, where it comes first, ahead of the crack-width
    // rows.
    b.table.m_nAntiCrackInContent = 1;
    b.record.m_nCrackGrade = 0;
    b.table.UpdateTable();
    EXPECT_EQ(Captions(b.table)[0], "裂缝控制等级");
    // Called here as a method of the table, despite a name that looks like a type. It gives 1 and
    // clears the placement flag, so the flag has to be set again before a later fill can show the
    // grade row.
    EXPECT_EQ(b.table.CTabGJQiTaLiang(), 1);
    EXPECT_EQ(b.table.m_nAntiCrackInContent, 0);
}

// The two tables treat a null record differently: the settings table reports 1 but has no rows,
// while the content table falls back to its ordinary rows. A return of 1 therefore does not mean
// that rows exist.
TEST(SdPrestressTableBeam, PrestressedWithoutRecord) {
    CLiangJMData d;
    d.m_bYYL = 1;
    d.m_bCrack = 1;
    CTabYYLLiang settings;
    settings.m_pLiangData = &d;
    EXPECT_EQ(settings.ReSetCellData(), 1);
    EXPECT_EQ(settings.m_nHangNum, 0);
    CTabNeiRongLiang content;
    content.m_pLiangData = &d;
    content.m_nAntiCrackInContent = 1;
    content.UpdateTable();
    // As if not prestressed: the ordinary crack rows.
    EXPECT_EQ(Captions(content).front(), "裂缝宽度计算");
    EXPECT_EQ(Captions(content).back(), "裂缝反算配筋");
}

}  // namespace beam_prestress_table_test
