// The axial-tension member's input tables and the input part of its report.

#include "tendoncalc/zhouxin_tables.h"

#include <calcframe/rtf.h>
#include <ui/messages.h>

#include "../../tables/src/table_prompts.h"
#include "tendoncalc/wanqu_tables.h"

using tendoncalc::tables::Widened;

namespace {

// The order of these lists is part of the data, because the record keeps the position of the
// chosen text and the code compares it with plain numbers. For example, nTensionMethod 1 is 后张法,
// nSteelKind 2 is 热处理钢筋, and nAnchorType 0 and 5 bring in extra rows. Inserting an entry in the
// middle would shift those meanings and change the sense of stored records.
const char* const kAxialSections[] = {"矩形", "圆形"};
const char* const kAxialCrackGrades[] = {"A级", "B级"};
const char* const kAxialMethods[] = {"先张法", "后张法"};
const char* const kAxialOverTension[] = {"一次张拉", "超张拉"};
const char* const kAxialKinds[] = {"钢绞线", "消除应力钢丝", "热处理钢筋"};
const char* const kAxialAnchors[] = {"带螺帽的锚具", "钢丝束的镦头锚具", "钢丝束的钢制锥形锚具", "JM12锚具",
                                     "单根冷轧带肋钢筋的锥形锚夹具", "其他类型"};
const char* const kAxialRelaxation[] = {"低松弛", "普通松弛"};
const char* const kAxialDucts[] = {"预埋铁皮管", "预埋波纹管", "抽芯成型"};
const char* const kAxialEnvironment[] = {"高湿度环境", "正常环境", "干燥环境"};
// Unlike the lists above, these are offered for a float field, fTendonDia. Their lengths are typed
// by hand where they are used, so a new diameter also needs the count there changed.
const char* const kAxialStrandDias[] = {"8.6", "10.8", "12.9", "9.5", "11.1", "12.7", "15.2"};
const char* const kAxialWireDias[] = {"4", "5", "6", "7", "8", "9"};
const char* const kAxialBarDias[] = {"6", "8.2", "10"};

constexpr const char* kAxialDeadTip = "恒载引起的轴向拉力设计值＝轴向拉力标准值×恒载分项系数。\n";
constexpr const char* kAxialLiveTip = "活载引起的轴向拉力设计值＝轴向拉力标准值×活载分项系数。\n";

// N is deduced from the array, so the number of choices follows the list when it is edited.
template <std::size_t N>
CETCell* AxialChoice(CEasyTableWnd& t, int row, int* value, const char* const (&texts)[N]) {
    return t.AddInt(row, 2, value, static_cast<int>(N), texts, nullptr, nullptr, 0);
}

// The fill's start: columns 0, 180, 360 and the two messages.
void BeginAxialFill(CEasyTableWnd& t, int style) {
    // Clearing comes first because a table is filled again when the choice of rows changes; the
    // new rows must not join the old ones.
    t.ClearEasyTable();
    const int positions[] = {0, 180, 360, -1};
    t.IniEasyTable(style, 0, positions, nullptr);
    t.AddReact(5, ui::kMsgDataChanged, 0, 0);
    t.AddReact(5, ui::kMsgRefresh, 0, 0);
}

// The row helpers raise the counter before using it. A fill therefore starts at 0, and afterwards
// row is the number of the last line, which goes into m_nHangNum. The cell is returned so that the
// caller can chain a prompt to it.
CETCell* IntRow(CEasyTableWnd& t, int& row, const char* label, int* value, int low, int high) {
    ++row;
    t.AddText(row, 1, label);
    CETCell* cell = t.AddInt(row, 2, value);
    cell->SetLimit(low, high);
    return cell;
}

CETCell* FloatRow(CEasyTableWnd& t, int& row, const char* label, float* value, const char* format, double low,
                  double high) {
    ++row;
    t.AddText(row, 1, label);
    CETCell* cell = t.AddFloat(row, 2, value, format, 0, nullptr, 0);
    cell->SetLimit(low, high);
    return cell;
}

// A separate helper from FloatRow is needed because the cell takes the address of the field, and a
// float pointer cannot stand in for a double pointer.
CETCell* DoubleRow(CEasyTableWnd& t, int& row, const char* label, double* value, const char* format, double low,
                   double high) {
    ++row;
    t.AddText(row, 1, label);
    CETCell* cell = t.AddDouble(row, 2, value, format, 0, nullptr, 0);
    cell->SetLimit(low, high);
    return cell;
}

// No limits are set here, since the list itself bounds the choice.
template <std::size_t N>
CETCell* ChoiceRow(CEasyTableWnd& t, int& row, const char* label, int* value, const char* const (&texts)[N]) {
    ++row;
    t.AddText(row, 1, label);
    return AxialChoice(t, row, value, texts);
}

}  // namespace

int CTabZhouXinJBCS::ReSetCellData() {
    BeginAxialFill(*this, 19);
    // The row count is reset before the data test, so a table without a record ends up empty with
    // a count of 0 and not with the count of an earlier fill.
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CZhouXinData& d = *m_pData;
    int row = 0;
    ChoiceRow(*this, row, "截面类型", &d.nSectionType, kAxialSections);
    // The shape changes the numbering of the lines below. A rectangle takes two lines and gives
    // ten in all, a circle takes one and gives nine, so code that refers to a row by number must
    // allow for both.
    if (d.nSectionType == 0) {
        IntRow(*this, row, "截面宽度b(mm)", &d.nB, 10, 9000);
        IntRow(*this, row, "截面高度h(mm)", &d.nH, 10, 9000);
    } else {
        IntRow(*this, row, "截面直径D(mm)", &d.nD, 10, 9000);
    }
    FloatRow(*this, row, "恒载引起的轴向拉力标准值(kN)", &d.fNg, "%.2f", 0, 1000000)->SetTiShi(kAxialDeadTip);
    FloatRow(*this, row, "恒载分项系数", &d.fGammaG, "%.2f", 0, 10)->SetTiShi(kAxialDeadTip);
    FloatRow(*this, row, "活载引起的轴向拉力标准值(kN)", &d.fNq, "%.2f", 0, 1000000)->SetTiShi(kAxialLiveTip);
    FloatRow(*this, row, "活载分项系数", &d.fGammaQ, "%.2f", 0, 10)->SetTiShi(kAxialLiveTip);
    FloatRow(*this, row, "活载准永久值系数", &d.fPsiQ, "%.2f", 0, 10);
    ChoiceRow(*this, row, "裂缝控制等级", &d.nCrackGrade, kAxialCrackGrades)->SetTiShi("预应力构件没有C级。");
    DoubleRow(*this, row, "结构重要性系数", &d.dGamma0, "%.2f", 0.5, 2)
        ->SetTiShi("结构安全等级为一级时, 可取为1.1;\n结构安全等级为二级时, 可取为1.0;\n结构安全等级为三级时, 可取为0.9;\n");
    m_nHangNum = row;
    return 1;
}

void CTabZhouXinJBCS::AfterDataChange(int, int) {}

// Which rows appear depends on the values in the record at the time of the fill, so a changed
// choice shows its rows only after another fill. The fill also writes to the record: it clears
// inputs that do not apply to the chosen method. Calling it merely to show or print the table can
// therefore change later results.
int CTabZhouXinYYL::ReSetCellData() {
    BeginAxialFill(*this, 12);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CZhouXinData& d = *m_pData;
    const bool post = d.nTensionMethod == 1;
    int row = 0;
    ChoiceRow(*this, row, "张拉方法", &d.nTensionMethod, kAxialMethods);
    ChoiceRow(*this, row, "是否采用超张拉", &d.nOverTension, kAxialOverTension);
    ChoiceRow(*this, row, "预应力钢筋类别", &d.nSteelKind, kAxialKinds);
    ChoiceRow(*this, row, "锚具类型", &d.nAnchorType, kAxialAnchors)
        ->SetTiShi("程序根据规范JTJ267-98表6.1.7取值。\n自定义a值，请选择“其他类型”。\n");
    // Shim plates matter only for the first anchor type, and the slip is typed in only for the
    // last one, 其他类型; the four types between them add no row.
    if (d.nAnchorType == 0) {
        IntRow(*this, row, "加垫板的块数", &d.nShimPlates, 1, 100);
        IntRow(*this, row, "每块后加垫板的缝隙(mm)", &d.nShimGap, 1, 10);
    }
    if (d.nAnchorType == 5) DoubleRow(*this, row, "锚具变形和钢筋内缩值a(mm)", &d.dAnchorSlip, "%.0f", 0, 100);
    // The grade the material routine takes fptk and fpy from, in the list
    // of the kind it reads.
    if (const auto grades = tendoncalc::tables::SteelGradeTexts2011(d.nSteelKind); !grades.empty()) {
        ++row;
        AddText(row, 1, d.nSteelKind <= 1 ? "预应力钢筋极限抗拉强度标准值(N/mm2)" : "预应力钢筋种类");
        AddInt(row, 2, &d.nSteelGrade, static_cast<int>(grades.size()), grades.data(), nullptr, nullptr, 0);
    }
    // Heat-treated bars have no choice between low and normal relaxation, so nRelaxation keeps its
    // earlier value for them.
    if (d.nSteelKind != 2) ChoiceRow(*this, row, "松弛类型", &d.nRelaxation, kAxialRelaxation);
    if (post)
        ChoiceRow(*this, row, "孔道成型方法", &d.nDuctType, kAxialDucts)
            ->SetTiShi("计算第二项预应力损失时使用，规范JTJ267-98表6.1.9。\n");
    if (d.nOverTension == 1)
        DoubleRow(*this, row, "超张拉时张拉控制应力增大倍数", &d.dOverTensionFactor, "%.2f", 1, 10)
            ->SetTiShi("超张拉的张拉程序：\n    从应力为零开始至(1.03~1.05)倍σcon，\n    持荷2min，卸载至σcon。\n");
    DoubleRow(*this, row, "张拉端至锚固端的距离(m)", &d.dTendonLength, "%.3f", Widened(1e-6f), 1000000)
        ->SetTiShi("配置预应力直线钢筋时,从张拉端到锚固端的水平距离。\n本参数用于计算预应力损失。\n"
                   "注意：两端张拉时，只输入孔道水平距离的一半即可。\n");
    if (post) {
        DoubleRow(*this, row, "曲线预应力筋的曲率半径(m)", &d.dCurveRadius, "%.3f", 0, 1000000)
            ->SetTiShi("当配置直线预应力钢筋时，在此处应填入 0。");
        // A radius of 0 stands for a straight tendon. Only a curved one needs the angle and the
        // duct distance.
        if (d.dCurveRadius > 1e-6) {
            DoubleRow(*this, row, "曲线筋与X轴的夹角(度)", &d.dAngle, "%.3f", 0, 30)
                ->SetTiShi("曲线预应力钢筋起始端与水平轴的夹角, \n程序默认计算截面处的切线平行于X轴, \n"
                           "此角度不得大于 30 度 \n");
            DoubleRow(*this, row, "张拉端至计算截面的孔道距离(m)", &d.dDistX, "%.3f", Widened(1e-6f), 1000000)
                ->SetTiShi("可近似取该段孔道在纵轴上的投影长度。");
        } else {
            // A straight tendon has no turning angle; an angle left from an earlier curved layout
            // would otherwise stay in the record with no row to show it.
            d.dAngle = 0;
        }
    } else {
        // Pre-tensioned tendons run straight, so radius and angle are cleared, and going back to
        // post-tensioning starts from a straight tendon.
        d.dCurveRadius = 0;
        d.dAngle = 0;
        DoubleRow(*this, row, "砼蒸汽养护时的温差(°C)", &d.dTempDiff, "%.3f", 0, 100)
            ->SetTiShi("第三项损失计算，先张法构件，混凝土加热养护时，\n受张拉的预应力钢筋与承受拉力的设备之间的温差。");
    }
    ChoiceRow(*this, row, "构件的工作环境", &d.nEnvironment, kAxialEnvironment);
    ++row;
    AddText(row, 1, "预加应力到承受外荷载的天数");
    AddInt(row, 2, &d.nDaysToLoad)->SetTiShi("输入0，则表示不考虑时间的影响。");
    DoubleRow(*this, row, "张拉控制应力系数", &d.dSigconCoef, "%.2f", Widened(0.4f), Widened(0.8f))
        ->SetTiShi("规范规定: 控制应力系数不应小于0.4。\n最终计算以输入值为准。");
    if (post) {
        ++row;
        AddText(row, 1, "是否为配螺旋筋的环形构件");
        AddCheck(row, 2, &d.bSpiralRing)
            ->SetTiShi("《混凝土结构设计规范》GB50010-2002规定:\n用螺旋式预应力钢筋作配筋的环形构件,\n"
                       "当直径≤3m时,由于混凝土的局部挤压而引起的预应力损失。\n当直径＞3m时,请选择“×”。\n");
        DoubleRow(*this, row, "截面上的孔道面积(mm2)", &d.dDuctArea, "%.3f", Widened(1e-6f), 1000000)
            ->SetTiShi("采用后张法施工时, 截面上穿预应力钢筋所留的孔道面积。");
    } else {
        // Without ducts nothing is to be deducted. Clearing the field keeps a hidden value from an
        // earlier post-tensioned input out of areas such as the net bearing area in LocalCompress.
        d.dDuctArea = 0;
    }
    m_nHangNum = row;
    return 1;
}

void CTabZhouXinYYL::AfterDataChange(int row, int) {
    if (!m_pData || row != 2) return;
    if (m_pData->nSteelKind == 3) m_pData->nFptk = 1770;
    else if (m_pData->nSteelKind == 4) m_pData->nFptk = 1720;
}

// Pre-tensioning gives eight rows. Post-tensioning adds the check box for local compression, which
// makes nine, and ticking it adds the two areas, which makes eleven. The areas serve as divisor
// and dividend in LocalCompress, hence their lower limits just above zero.
int CTabZhouXinQiTa::ReSetCellData() {
    BeginAxialFill(*this, 6);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CZhouXinData& d = *m_pData;
    int row = 0;
    ++row;
    AddText(row, 1, "混凝土强度等级");
    Add_HunNingTu_JieBie(row, 2, &d.nConcreteGrade)->SetTiShi("预应力混凝土构件的混凝土强度等级不应低于C30。");
    ++row;
    AddText(row, 1, "非预应力钢筋级别");
    Add_ZongJin_JiBie(row, 2, &d.nRebarGrade);
    IntRow(*this, row, "非预应力钢筋根数", &d.nBarCount, 0, 100);
    IntRow(*this, row, "非预应力钢筋直径(mm)", &d.nBarDia, 6, 50);
    if (d.nTensionMethod == 1) {
        ++row;
        AddText(row, 1, "是否进行局部受压验算");
        AddCheck(row, 2, &d.bLocalCompression)->SetTiShi("如果进行局压验算，请点击右侧按钮交互间接钢筋信息。");
        if (d.bLocalCompression != 0) {
            DoubleRow(*this, row, "砼局部受压面积Al(mm2)", &d.dAl, "%.2f", Widened(1e-6f), 1000000)
                ->SetTiShi("后张法局压验算用参数。\n");
            DoubleRow(*this, row, "砼局部受压计算底面积Ab(mm2)", &d.dAb, "%.2f", Widened(1e-6f), 1000000)
                ->SetTiShi("根据局部受压面积与计算底面积\n同心、对称的原则来确定。\n");
        }
    }
    ++row;
    AddText(row, 1, "预应力钢筋直径(mm)");
    // Each steel kind has its own diameters, and the counts 7, 6 and 3 must match the arrays. An
    // unknown kind leaves the label without an input cell.
    switch (d.nSteelKind) {
    case 0: AddFloat(row, 2, &d.fTendonDia, "%.1f", 7, kAxialStrandDias, 0); break;
    case 1: AddFloat(row, 2, &d.fTendonDia, "%.1f", 6, kAxialWireDias, 0); break;
    case 2: AddFloat(row, 2, &d.fTendonDia, "%.1f", 3, kAxialBarDias, 0); break;
    default: break;
    }
    IntRow(*this, row, "预应力钢筋根数", &d.nTendonCount, 0, 100);
    // The value is a fraction, so 75 percent is entered as 0.75.
    DoubleRow(*this, row, "施加预应力时砼强度百分比", &d.dStrengthRatio, "%.2f", 0.75, 1)
        ->SetTiShi("施加预应力时混凝土立方体抗压强度\n与最终立方体抗压强度的百分比值。\n注意：请按小数形式输入。\n"
                   "规范要求不得小于0.75\n");
    IntRow(*this, row, "砼保护层厚度(mm)", &d.nCover, 50, 200)
        ->SetTiShi("最外层纵向受拉钢筋外边缘至受拉区底边\n的距离 (mm), 该值用于计算最大裂缝宽度\n");
    m_nHangNum = row;
    return 1;
}

void CTabZhouXinQiTa::AfterDataChange(int, int) {}

// Prints the input through the same table classes that take it, so rows hidden for the chosen
// options are handled alike in both. A null rtf writes nothing and still returns 1. The function
// cannot be const, since the tables get a pointer to this record and their fills may clear fields
// in it.
int CZhouXinData::Out_TiaoJian(CRTF* rtf) {
    if (!rtf) return 1;
    rtf->InsertText("\n  (%d)基本信息：", 1);
    rtf->InsertText("\n");
    CTabZhouXinJBCS basic;
    // The record must be attached before InsertTable, because a fill without one produces an empty
    // table.
    basic.m_pData = this;
    rtf->InsertTable(&basic, 10, 70, 0, 0, 1);
    rtf->InsertText("\n  (%d)预应力参数：", 2);
    rtf->InsertText("\n");
    CTabZhouXinYYL prestress;
    prestress.m_pData = this;
    rtf->InsertTable(&prestress, 10, 70, 0, 0, 1);
    rtf->InsertText("\n  (%d)其他信息：", 3);
    rtf->InsertText("\n");
    CTabZhouXinQiTa other;
    other.m_pData = this;
    rtf->InsertTable(&other, 10, 70, 0, 0, 1);
    if (bLocalCompression == 1) {
        rtf->InsertText("\n  (%d)局压验算时间接钢筋信息：", 4);
        rtf->InsertText("\n           间接钢筋形式：");
        const char* const forms[] = {"不配置", "方格网式间接钢筋", "螺旋式间接钢筋"};
        // The range test keeps the index inside the three names; any other form prints the caption
        // alone.
        if (nIndirectForm >= 0 && nIndirectForm <= 2) rtf->InsertText("%s", forms[nIndirectForm]);
        rtf->InsertText("\n");
        CTabJuYa indirect;
        indirect.m_pData = this;
        rtf->InsertTable(&indirect, 10, 70, 1, 0, 1);
    }
    rtf->InsertText("\n");
    return 1;
}
