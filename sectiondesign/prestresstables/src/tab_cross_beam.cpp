// The cross-beam section of a composite beam and the bent-up bars.

#include <iterator>
#include <vector>

#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/prestress_tables.h"

namespace {

// Proposal lists of the cross-beam sizes end with twenty blanks.
constexpr const char* kCrossHeightList = "50,100,200,1000,                    ";
constexpr const char* kCrossCoverList = "5,15,25,55,                    ";
constexpr const char* kCrossSmallList = "5,10,20,100,200,                    ";

CETCell* AddCrossDouble(CEasyTableWnd& t, int& row, const char* caption, double* value, double low, double high,
                        const char* list, const char* tip) {
    // The row is advanced first, so on entry it is the last row used and on return the row just
    // filled. A caller that starts with 0 fills row 1.
    ++row;
    t.AddText(row, 1, "%s", caption);
    // The cell is given the address of the value, so the number must outlive the table's use of
    // it. The limits bind what is entered, while the list only offers proposals.
    CETCell* cell = t.AddDouble(row, 2, value, "%.2f", 0, nullptr, 0);
    cell->SetLimit(low, high);
    if (list) cell->SetSelectList(list);
    cell->SetTiShi(tip);
    return cell;
}

}  // namespace

int CTabBotCrossBeam::ReSetCellData() {
    // The record is dereferenced only after this check. A fill that does not start still returns
    // 1, so the result does not tell the two cases apart.
    if (!sectiondesign::BeginBeamTableFill(*this, m_pLiangData, 1, {0, 180, 300}, {ui::kMsgRefresh})) return 1;
    CLiangJMData& d = *m_pLiangData;
    CCustomJMData& c = d.m_CustomRC;
    int row = 0;
    AddCrossDouble(*this, row, "自重产生M`1G~值(kN.m)", &d.m_dM1G[1], -1000000, 1000000, nullptr,
                   "面层等自重设计值在计算截面产生的弯矩设计值(kN.m)。\n下部受拉为正,上部受拉为负");
    // The shear row appears only for composite members, so the numbers of all rows below shift by
    // one. This is why rows are counted and not fixed.
    if (d.IsComposite())
        AddCrossDouble(*this, row, "    └V`1G~值(kN)", &d.m_dV1G[1], -1000000, 1000000, nullptr,
                       "面层等自重设计值在计算截面产生的剪力设计值(kN)。\n向下为正,向上为负。(计算时不考虑正负)");
    SetConDengJi(row, "现浇砼", d.m_nConGrades[2], c.m_bCustomCon[2], c.m_strConName[2], &c.m_ConProp[2], 2);
    SetZJGrade(row, "顶部纵筋", d.m_nZJGrade[3], c.m_bCustomZJ[3], c.m_strZJName[3], &c.m_ZJProp[3], 3);
    ++row;
    AddText(row, 1, "顶部纵筋直径(mm)");
    Add_GangJin_ZhiJin(row, 2, &d.m_nZJD[3], d.Get_ZJGrade(3));
    ++row;
    AddText(row, 1, "截面宽(mm)");
    // The width is taken over from m_fbf2 at every fill and shown as plain text, so a different
    // value stored in m_dLayerB[1] is overwritten here.
    d.m_dLayerB[1] = d.m_fbf2;
    AddText(row, 2, "%.0f", d.m_dLayerB[1]);
    AddCrossDouble(*this, row, "截面高(mm)", &d.m_dLayerH[1], 0, 10000, kCrossHeightList, "上截面尺寸-截面高");
    AddCrossDouble(*this, row, "砼保护层厚度(mm)", &d.m_dCover[3], 0, 1000, kCrossCoverList, "上部钢筋混凝土保护层厚度");
    AddCrossDouble(*this, row, "a`s~(mm)", &d.m_dAs[3], 0, 1000, kCrossSmallList, "上部钢筋合力点至所在截面边缘距离");
    // The ordinary steel area lives in the prestress record, so without one the row is left out.
    if (d.m_pYYLData)
        AddCrossDouble(*this, row, "非预应力钢筋(mm^2~)", &d.m_pYYLData->m_dAs[3], 0, 1000, kCrossSmallList,
                       "上部纵向普通钢筋面积");
    m_nHangNum = row;
    return 1;
}

int CTabBeamAsb::ReSetCellData() {
    if (!m_pAsb) return 0;
    // The closing -1 is an end mark for LieWid2LiePos and not a column. It is cut off when the
    // array is copied into the vector below.
    int positions[] = {0, 110, 70, -1};
    LieWid2LiePos(positions);
    sectiondesign::BeginBeamTableFill(*this, m_pAsb, 1, std::vector<int>(std::begin(positions), std::end(positions) - 1),
                                      {ui::kMsgRefresh});
    CAsbSteel& a = *m_pAsb;
    int row = 1;
    AddText(row, 1, "弯起钢筋等级");
    Add_ZongJin_JiBie(row, 2, &a.m_nGrade)->AddReact(4, 0, 0, 0);
    ++row;
    AddText(row, 1, "弯起钢筋根数");
    AddInt(row, 2, &a.m_nNum)->SetLimit(1, 100);
    ++row;
    AddText(row, 1, "弯起钢筋直径(mm)");
    // The diameter choice depends on the grade at the time of the fill, so it has to be built
    // again when the grade changes.
    Add_GangJin_ZhiJin(row, 2, &a.m_nD, a.m_nGrade);
    ++row;
    AddText(row, 1, "弯起钢筋弯角(°)");
    CETCell* angle = AddDouble(row, 2, &a.m_dAngle, "%.2f", 0, nullptr, 0);
    angle->SetLimit(0, 180);
    angle->SetTiShi("弯起钢筋切线与构件纵向轴线夹角");
    if (m_bComposite) {
        ++row;
        AddText(row, 1, "弯起钢筋应力系数");
        AddDouble(row, 2, &a.m_dFactor, "%.2f", 0, nullptr, 0)->SetTiShi("叠合梁弯起钢筋应力不均匀系数");
    }
    // Set last, because the count is 5 with the stress factor row and 4 without it.
    m_nHangNum = row;
    return 1;
}
