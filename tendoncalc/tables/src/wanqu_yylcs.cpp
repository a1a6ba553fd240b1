/*
 * Fills the two editable tables of prestress-loss parameters, one for JTS 151-2011 and one for JTJ
 * 267-98, with rows bound to the fields of one CWanQuData. Each fill clears the table and appends
 * rows from top to bottom; kind, tensioning method and earlier choices decide which rows follow.
 * The helpers take the running row number by reference, so skipped rows leave no gaps, and the
 * last number goes to m_nHangNum. After an edit AfterDataChange sets the dependent fields, finding
 * the edited row by its label and not by its number.
 */
#include <ui/messages.h>

#include "table_prompts.h"
#include "tendoncalc/wanqu_tables.h"

using tendoncalc::tables::LabelOf;
using tendoncalc::tables::Widened;

namespace {

constexpr const char* kOverTensionTip =
    "超张拉的张拉程序：\n    从应力为零开始至(1.03~1.05)倍σcon，\n    持荷2min，卸载至σcon。\n";
constexpr const char* kTendonLengthTip =
    "配置预应力直线钢筋时,从张拉端到锚固端的水平距离。\n本参数用于计算预应力损失。\n"
    "注意：两端张拉时，只输入孔道水平距离的一半即可。\n";
constexpr const char* kTempDiffTip =
    "第三项损失计算，先张法构件，混凝土加热养护时，\n受张拉的预应力钢筋与承受拉力的设备之间的温差。";
constexpr const char* kDaysTip = "输入0，则表示不考虑时间的影响。";

// In lists shown through AddChoice the position is the stored value: nOverTension 1 is 超张拉 and
// nRelaxation 1 is 普通松弛. The row conditions below test these numbers, so reordering a list changes
// what they mean.
const char* const kOverTension[] = {"一次张拉", "超张拉"};
const char* const kRelaxation[] = {"低松弛", "普通松弛"};
const char* const kEnvironment[] = {"高湿度环境", "正常环境", "干燥环境"};

// Kinds, grades and strengths of JTS 151-2011.
const char* const kKinds2011[] = {"钢绞线", "消除应力钢丝", "钢棒", "螺纹钢筋", "冷拉HRB400钢筋"};
const char* const kDucts2011[] = {"预埋铁皮管", "预埋波纹管", "橡胶管或钢管抽心成型", "预埋钢管"};

// Kinds, grades and strengths of JTJ 267-98.
const char* const kKinds1998[] = {"冷拉钢筋", "冷轧带肋钢筋", "热处理钢筋", "碳素钢丝", "钢绞线"};
const char* const kColdDrawnGrades[] = {"Ⅰ级", "Ⅱ级d≤25", "Ⅱ级d＝28～40", "Ⅲ级", "Ⅳ级"};
const char* const kColdRolledGrades[] = {"LL550", "LL650", "LL800"};
// These two lists store the shown number itself in nFptk, so the texts must stay plain integers.
// AfterDataChange defaults to 1770 and 1720, the first entry of each.
const char* const kWireStrengths[] = {"1770", "1670", "1570", "1470"};
const char* const kStrandStrengths[] = {"1720", "1860", "1820"};
// The order matches the cases on nAnchorType in AfterDataChange: entry 0 takes its slip from the
// shim plates, entry 5 leaves it to the user.
const char* const kAnchors[] = {"带螺帽的锚具", "钢丝束的镦头锚具", "钢丝束的钢制锥形锚具", "JM12锚具",
                                "单根冷轧带肋钢筋的锥形锚夹具", "其他类型"};
const char* const kDucts1998[] = {"预埋铁皮管", "预埋波纹管", "抽芯成型"};

// Except for kSigconLabel, these labels are also keys: AfterDataChange compares the edited row's
// text with them. Show and compare the same constant, or an edit no longer triggers its defaults.
constexpr const char* kKindLabel = "预应力钢筋类别";
constexpr const char* kSigconLabel = "受拉区张拉控制应力系数";
constexpr const char* kColdDrawnLabel = "  ┕冷拉钢筋级别";
constexpr const char* kColdRolledLabel = "  ┕冷轧带肋钢筋级别";
constexpr const char* kStrengthLabel = "  ┕极限抗拉强度标准值(N/mm2)";

// Taking the array by reference lets N be deduced, so the count cannot drift from the list.
template <std::size_t N>
CETCell* AddChoice(CEasyTableWnd& t, int row, int* value, const char* const (&texts)[N]) {
    // With no list of values given, the cell stores the index of the chosen text.
    return t.AddInt(row, 2, value, static_cast<int>(N), texts, nullptr, nullptr, 0);
}

// A choice storing the number its chosen text shows.
template <std::size_t N>
CETCell* AddNumberChoice(CEasyTableWnd& t, int row, int* value, const char* const (&texts)[N]) {
    // The texts are passed again as the values: choosing the second strand strength stores 1860,
    // not 1.
    return t.AddInt(row, 2, value, static_cast<int>(N), texts, nullptr, texts, 0);
}

// Both fills call this before they look for a member, so a table without data ends up cleared and
// set up but without rows.
void BeginFill(CEasyTableWnd& t) {
    t.ClearEasyTable();
    const int positions[] = {0, 220, 400, -1};
    t.IniEasyTable(19, 0, positions, nullptr);
    t.AddReact(5, ui::kMsgDataChanged, 0, 0);
    t.AddReact(5, ui::kMsgRefresh, 0, 0);
}

// Advances the row before using it, so on return `row` is the last row in use. Callers rely on
// this when they add the next row or store the total.
CETCell* AddDoubleRow(CEasyTableWnd& t, int& row, const char* label, double* value, const char* format) {
    ++row;
    t.AddText(row, 1, label);
    return t.AddDouble(row, 2, value, format, 0, nullptr, 0);
}

// The float twin of AddDoubleRow. The pointer type must match the field, because the cell writes
// through it.
CETCell* AddFloatRow(CEasyTableWnd& t, int& row, const char* label, float* value, const char* format) {
    ++row;
    t.AddText(row, 1, label);
    return t.AddFloat(row, 2, value, format, 0, nullptr, 0);
}

// The rows both editions share in this form: tendon length and, for
// pretensioning, the curing temperature difference under `tempLabel`.
void AddLengthAndTemperature(CEasyTableWnd& t, CWanQuData& d, int& row, const char* tempLabel) {
    CETCell* length = AddDoubleRow(t, row, "张拉端至锚固端的距离(m)", &d.dTendonLength, "%.3f");
    // The tiny positive lower limit keeps a length of zero out of range.
    length->SetLimit(Widened(1e-6f), 1000000);
    length->SetTiShi(kTendonLengthTip);
    // The duct and spiral rows ask for nTensionMethod 1, so they never appear together with this
    // one.
    if (d.nTensionMethod == 0) {
        CETCell* temp = AddDoubleRow(t, row, tempLabel, &d.dTempDiff, "%.3f");
        temp->SetLimit(0, 100);
        temp->SetTiShi(kTempDiffTip);
    }
    ++row;
    t.AddText(row, 1, "构件的工作环境");
    AddChoice(t, row, &d.nEnvironment, kEnvironment);
}

void AddSpiralRing(CEasyTableWnd& t, CWanQuData& d, int& row, const char* tip) {
    // Returning before the row number advances leaves no empty line; AddSigconC does the same.
    if (d.nTensionMethod != 1) return;
    ++row;
    t.AddText(row, 1, "是否为配螺旋筋的环形构件");
    t.AddCheck(row, 2, &d.bSpiralRing)->SetTiShi(tip);
}

// The compression-zone coefficient row while there are compression-zone
// tendons (without them the calculation takes the tension-zone one; the
// table writes nothing).
void AddSigconC(CEasyTableWnd& t, CWanQuData& d, int& row, const std::string& tip) {
    if (d.nRowCount[1] <= 0) return;
    CETCell* cell = AddFloatRow(t, row, "受压区张拉控制应力系数", &d.fSigconCoefC, "%.2f");
    cell->SetLimit(Widened(0.4f), Widened(0.8f));
    cell->SetTiShi(tip);
}

// Tension-zone tendon diameter of a JTJ 267-98 kind and grade; -1 keeps
// the entered one.
float DefaultTendonDia1998(int kind, int grade) {
    switch (kind) {
    // Grades 0 and 1 give 12, grades 2 to 4 give 30, and an index outside the list gives -1 so
    // that the caller changes nothing.
    case 0: return grade == 0 || grade == 1 ? 12.0f : grade >= 2 && grade <= 4 ? 30.0f : -1.0f;
    case 1: return grade == 0 ? 8.0f : grade == 1 ? 6.0f : grade == 2 ? 5.0f : -1.0f;
    case 2: return 6.0f;
    case 3: return 8.0f;
    case 4: return 12.0f;
    default: return -1.0f;
    }
}

}  // namespace

int CTabWQYYLCS_2011::ReSetCellData() {
    BeginFill(*this);
    // Cleared before the member is checked, so a table without data reports no rows from an
    // earlier fill.
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CWanQuData& d = *m_pData;
    const int kind = d.nSteelKind;
    int row = 0;
    ++row;
    AddText(row, 1, kKindLabel);
    AddChoice(*this, row, &d.nSteelKind, kKinds2011);
    // A kind without grades gets no row here, which moves up all rows below it.
    if (const auto grades = tendoncalc::tables::SteelGradeTexts2011(kind); !grades.empty()) {
        ++row;
        // Kinds 0 and 1 choose among strengths, the others among types, hence the two labels for
        // one field.
        AddText(row, 1, kind == 0 || kind == 1 ? "  强度标准值fptk(N/mm^2~)" : "  种类");
        AddInt(row, 2, &d.nSteelGrade, static_cast<int>(grades.size()), grades.data(), nullptr, nullptr, 0);
    }
    const std::string& sigconTip = tendoncalc::tables::SigconPrompt2011();
    CETCell* sigcon = AddDoubleRow(*this, row, kSigconLabel, &d.dSigconCoef, "%.2f");
    sigcon->SetLimit(Widened(0.4f), 1);
    sigcon->SetTiShi(sigconTip);
    sigcon->SetSelectList("0.65,0.70,0.75,0.9");
    AddSigconC(*this, d, row, sigconTip);

    // Here the slip is entered directly; the 1998 table derives it from the anchor type unless
    // that is 其他类型.
    CETCell* slip = AddDoubleRow(*this, row, "锚具变形和内缩值a(mm)", &d.dAnchorSlip, "%.0f");
    slip->SetTiShi(tendoncalc::tables::AnchorSlipPrompt2011());
    slip->SetSelectList("1,5,6,8");

    const bool relaxationShown = kind == 0 || kind == 1;
    if (relaxationShown) {
        ++row;
        AddText(row, 1, "松弛类型");
        // This reaction is set on relaxation, over-tensioning and days, three values that decide
        // whether rows further down appear.
        AddChoice(*this, row, &d.nRelaxation, kRelaxation)->AddReact(4, 0, 0, 0);
    }
    // Only strand or wire of low relaxation (kind 0 or 1 with nRelaxation 0) goes without the
    // over-tensioning row.
    if (!relaxationShown || d.nRelaxation == 1) {
        ++row;
        AddText(row, 1, "超张拉类型");
        AddChoice(*this, row, &d.nOverTension, kOverTension)->AddReact(4, 0, 0, 0);
        if (d.nOverTension == 1) {
            CETCell* factor =
                AddDoubleRow(*this, row, "  超张拉时张拉控制应力增大倍数", &d.dOverTensionFactor, "%.2f");
            factor->SetLimit(1, 10);
            factor->SetTiShi(kOverTensionTip);
        }
    }
    if (d.nTensionMethod == 1) {
        ++row;
        AddText(row, 1, "孔道成型方式");
        AddChoice(*this, row, &d.nDuctType, kDucts2011)->SetTiShi("计算第二项预应力损失时使用，规范表6.2.1。\n");
    }
    AddLengthAndTemperature(*this, d, row, "砼加热养护时的温差(°C)");

    ++row;
    AddText(row, 1, "预加应力到承受外荷载的天数");
    CETCell* days = AddInt(row, 2, &d.nDaysToLoad);
    days->SetTiShi(kDaysTip);
    days->AddReact(4, 0, 0, 0);
    // Zero days means time is ignored, so the four coefficients are asked for only from one day
    // up.
    if (d.nDaysToLoad > 0) {
        struct TimeRow {
            const char* label;
            float* value;
            double low;
            double high;
            const char* tip;
        };
        // Each entry points at a float of the member, and the loop adds the rows in this order.
        // The two time-dependent loss factors are held between 0.1 and 1.
        const TimeRow timeRows[] = {
            {"混凝土收缩应变系数终极值(X10^-4~)", &d.fShrinkageStrain, 0, 1e7, "见规范附录E，表E.0.1"},
            {"混凝土徐变系数终极值", &d.fCreepCoef, 0, 1e7, "见规范附录E，表E.0.1"},
            {"随时间变化的预应力松弛损失系数", &d.fTimeRelaxation, Widened(0.1f), 1, "见规范附录E，表E.0.2"},
            {"随时间变化的预应力收缩徐变损失系数", &d.fTimeShrinkCreep, Widened(0.1f), 1, "见规范附录E，表E.0.2"},
        };
        for (const TimeRow& t : timeRows) {
            CETCell* cell = AddFloatRow(*this, row, t.label, t.value, "%.3f");
            cell->SetLimit(t.low, t.high);
            cell->SetTiShi(t.tip);
        }
    }
    AddSpiralRing(*this, d, row,
                  "规范表6.2.8规定:\n用螺旋式预应力钢筋作配筋的环形构件,\n当直径小于等于3m时,由于混凝土的局部\n"
                  "挤压而引起的预应力损失。\n");
    m_nHangNum = row;
    return 1;
}

void CTabWQYYLCS_2011::AfterDataChange(int row, int) {
    if (!m_pData) return;
    // Each kind has its own grade list, so an index kept from a longer list could lie past the end
    // of the new one. Index 0 exists in every list that has entries.
    if (LabelOf(*this, row) == kKindLabel) m_pData->nSteelGrade = 0;
}

int CTabWQYYLCS::ReSetCellData() {
    BeginFill(*this);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CWanQuData& d = *m_pData;
    const int kind = d.nSteelKind;
    int row = 0;
    ++row;
    AddText(row, 1, kKindLabel);
    AddChoice(*this, row, &d.nSteelKind, kKinds1998);
    // Kinds 0 and 1 store a grade index, kinds 3 and 4 a strength in nFptk, and kind 2 has no such
    // row.
    if (kind == 0) {
        ++row;
        AddText(row, 1, kColdDrawnLabel);
        AddChoice(*this, row, &d.nSteelGrade, kColdDrawnGrades);
    } else if (kind == 1) {
        ++row;
        AddText(row, 1, kColdRolledLabel);
        AddChoice(*this, row, &d.nSteelGrade, kColdRolledGrades);
    } else if (kind == 3 || kind == 4) {
        ++row;
        AddText(row, 1, kStrengthLabel);
        if (kind == 3) AddNumberChoice(*this, row, &d.nFptk, kWireStrengths);
        else AddNumberChoice(*this, row, &d.nFptk, kStrandStrengths);
    }
    const char* sigconTip = "规范规定: 控制应力系数不应小于0.4。\n最终计算以输入值为准。";
    CETCell* sigcon = AddDoubleRow(*this, row, kSigconLabel, &d.dSigconCoef, "%.2f");
    sigcon->SetLimit(Widened(0.4f), 1);
    sigcon->SetTiShi(sigconTip);

    ++row;
    AddText(row, 1, "是否采用超张拉");
    // Cold-rolled ribbed bars are tensioned once only. The fill itself writes 0 to the member, so
    // the factor row below stays away even if over-tensioning was chosen for another kind.
    if (kind == 1) {
        AddText(row, 2, "一次张拉");
        d.nOverTension = 0;
    } else {
        AddChoice(*this, row, &d.nOverTension, kOverTension);
    }
    if (d.nOverTension == 1) {
        CETCell* factor =
            AddDoubleRow(*this, row, "  ┕超张拉时张拉控制应力增大倍数", &d.dOverTensionFactor, "%.2f");
        factor->SetLimit(1, 10);
        factor->SetTiShi(kOverTensionTip);
    }

    ++row;
    AddText(row, 1, "锚具类型");
    AddChoice(*this, row, &d.nAnchorType, kAnchors)
        ->SetTiShi("程序根据规范JTJ267-98表6.1.7取值。\n自定义a值，请选择“其他类型”。\n");
    // The two shim inputs feed the slip formula in AfterDataChange; within their limits it gives 2
    // (1·1+1) to 1001 (100·10+1).
    if (d.nAnchorType == 0) {
        ++row;
        AddText(row, 1, "  ├加垫板的块数");
        AddInt(row, 2, &d.nShimPlates)->SetLimit(1, 100);
        ++row;
        AddText(row, 1, "  ┕每块后加垫板的缝隙(mm)");
        AddInt(row, 2, &d.nShimGap)->SetLimit(1, 10);
    } else if (d.nAnchorType == 5) {
        AddDoubleRow(*this, row, "  ┕锚具变形和钢筋内缩值a(mm)", &d.dAnchorSlip, "%.0f")->SetLimit(0, 100);
    }
    if (kind == 3 || kind == 4) {
        ++row;
        AddText(row, 1, "松弛类型");
        AddChoice(*this, row, &d.nRelaxation, kRelaxation);
    }
    if (d.nTensionMethod == 1) {
        ++row;
        AddText(row, 1, "孔道成型方法");
        AddChoice(*this, row, &d.nDuctType, kDucts1998)
            ->SetTiShi("计算第二项预应力损失时使用，规范JTJ267-98表6.1.9。\n");
    }
    AddLengthAndTemperature(*this, d, row, "砼蒸汽养护时的温差(°C)");
    ++row;
    AddText(row, 1, "预加应力到承受外荷载的天数");
    AddInt(row, 2, &d.nDaysToLoad)->SetTiShi(kDaysTip);
    AddSigconC(*this, d, row, sigconTip);
    AddSpiralRing(*this, d, row,
                  "《港口工程混凝土结构设计规范》JTJ267-98规定:\n用螺旋式预应力钢筋作配筋的环形构件,\n"
                  "当直径小于等于3m时,由于混凝土的局部\n挤压而引起的预应力损失。\n");
    m_nHangNum = row;
    return 1;
}

// Reacts by the role of the edited cell, read from its label: a reaction
// by row number would take the control-stress row of a kind without a
// grade row for the grade row and overwrite the entered diameter.
void CTabWQYYLCS::AfterDataChange(int row, int) {
    if (!m_pData) return;
    CWanQuData& d = *m_pData;
    // The row number is only meaningful while the table still has the layout in which the edit was
    // made.
    const std::string label = LabelOf(*this, row);
    const bool kindEdited = label == kKindLabel;
    const bool gradeEdited = label == kColdDrawnLabel || label == kColdRolledLabel || label == kStrengthLabel;
    // A new kind needs a valid choice of its own: grade index 1 for kinds 0 to 2, the first listed
    // strength for wire and strand.
    if (kindEdited) {
        if (d.nSteelKind >= 0 && d.nSteelKind <= 2) d.nSteelGrade = 1;
        else if (d.nSteelKind == 3) d.nFptk = 1770;
        else if (d.nSteelKind == 4) d.nFptk = 1720;
    }
    // Runs after the defaults above so that it sees the new grade: changing to kind 1 sets grade 1
    // and thus a diameter of 6. Edits of other rows keep the entered diameter.
    if (kindEdited || gradeEdited) {
        const float dia = DefaultTendonDia1998(d.nSteelKind, d.nSteelGrade);
        if (dia > 0) d.fPTDia = dia;
    }
    // Worked out after every edit, whichever row it was, because kind, anchor and shims all act on
    // it. Three plates with gaps of 2 mm give 2·3+1 = 7; type 5 falls to the default and keeps the
    // typed value.
    switch (d.nAnchorType) {
    case 0: d.dAnchorSlip = d.nShimGap * d.nShimPlates + 1; break;
    case 1: d.dAnchorSlip = 1; break;
    case 2: d.dAnchorSlip = 5; break;
    case 3: d.dAnchorSlip = d.nSteelKind == 4 ? 5 : 3; break;
    case 4: d.dAnchorSlip = 5; break;
    default: break;
    }
}
