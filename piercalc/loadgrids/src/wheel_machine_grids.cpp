// The wheel, machine and corner-load grids.

#include <string>
#include <vector>

#include <calcframe/typed_format.h>

#include "load_period.h"
#include "piercalc/load_grids.h"

namespace piercalc::loadgrids {

namespace {

constexpr double kLargest = 1000000;
constexpr ui::Colour kLabelColour = 0;

// Counts in letters without a zero digit, which is why 1 is taken off before each division. Index
// 25 gives "Z". Index 26 starts with n = 27: the remainder 0 gives "A", then n = 1 gives another
// "A", so the name is "AA".
std::string WheelLetters(std::size_t index) {
    std::string name;
    for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
    return name;
}

}  // namespace

// Wheels that remain keep their values; surplus ones are cut from the end. m_nLunNum itself is not
// corrected, so code that loops up to it must check the list size too.
void BringWheelsToCount(CJiXie& machine) {
    const std::size_t count = static_cast<std::size_t>(std::clamp(machine.m_nLunNum, 0, CJiXie::kMaxWheels));
    if (machine.m_aLun.size() > count) machine.m_aLun.resize(count);
    while (machine.m_aLun.size() < count) {
        CLunZai wheel;
        // The size before the push is the new wheel's index, so the name matches its place in the
        // list.
        wheel.m_strName = WheelLetters(machine.m_aLun.size());
        machine.m_aLun.push_back(wheel);
    }
}

// Position i in the result is machine i, which lets a case store the chosen position directly as
// its machine index.
std::vector<std::string> MachineNames(const std::vector<CJiXie>& machines, std::size_t max) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < machines.size() && i < max; ++i) names.push_back(machines[i].m_strName);
    return names;
}

}  // namespace piercalc::loadgrids

using piercalc::loadgrids::BeginFill;
using piercalc::loadgrids::Period;

// ---- wheels ----

int CTabLunZai::ReSetCellData() {
    static const int positions[] = {0, 60, 140, 220, 300, 380, 460, -1};
    static const char* const titles[] = {"车轮号", "轮中心x\n(m)", "轮中心y\n(m)", "纵向着地\n(m)", "横向着地\n(m)",
                                         "轮压值\n(kN/m2)", nullptr};
    BeginFill(*this, 1, positions, titles);
    m_nTitleHeight = 30;
    m_nHangNum = 0;
    if (!m_pData) return 0;
    const auto p = Period(m_pData->m_BanHeZai, m_bConstruction);
    // Only a negative index, or an empty construction list, returns 0. An index past the end of
    // the list passes this test and leads to an empty grid with result 1 below.
    if (p.currentMachine < 0 || (m_bConstruction && p.machines.empty())) return 0;
    CJiXie* machine = p.CurrentMachine();
    // The wheels are shown only while the switch in the machine grid is 1.
    if (p.machineSwitch != 1 || !machine) return 1;
    int row = 0;
    for (int i = 0; i < machine->m_nLunNum && static_cast<std::size_t>(i) < machine->m_aLun.size(); ++i) {
        CLunZai& w = machine->m_aLun[static_cast<std::size_t>(i)];
        ++row;
        AddText(row, 1, "%s", w.m_strName);
        AddFloat(row, 2, &w.m_fx, "%.3f")->SetState(2);
        AddFloat(row, 3, &w.m_fy, "%.3f")->SetState(2);
        CETCell* length = AddFloat(row, 4, &w.m_fLen, "%.3f");
        length->SetLimit(0.1, 1000000);
        // Nothing in this grid recalculates m_fP when a contact length or width changes, so the
        // hint tells the user to adjust the pressure by hand.
        length->SetTiShi("纵向着地变化时，轮压值需要手动进行调整!");
        CETCell* width = AddFloat(row, 5, &w.m_fWid, "%.3f");
        width->SetLimit(0.1, 1000000);
        width->SetTiShi("横向着地变化时，轮压值需要手动进行调整!");
        AddFloat(row, 6, &w.m_fP, "%.3f")->SetLimit(0, 1000000);
    }
    m_nHangNum = row;
    return 1;
}

void CTabLunZai::AfterDataChange(int, int) {}

// ---- machines ----

int CTabJXHZ::ReSetCellData() {
    static const int positions[] = {0, 150, 230, 380, 460, -1};
    BeginFill(*this, 1, positions, nullptr);
    // Set before the early returns, which leave just the switch row; the full form raises it to 6
    // at the end.
    m_nHangNum = 1;
    if (!m_pData) return 1;
    CBanHeZai& s = m_pData->m_BanHeZai;
    const auto p = Period(s, m_bConstruction);
    AddText(1, 1, "流机参数交互");
    AddCheck(1, 2, &p.machineSwitch);
    if (p.machineSwitch != 1) return 1;
    const auto label = [this](int row, int column, const char* text) {
        AddText(row, column, "%s", text)->SetTextColor(piercalc::loadgrids::kLabelColour);
    };
    label(1, 3, "流机编号");
    // One choice per machine of the list, labelled from 1.
    std::vector<std::string> labels, values;
    for (std::size_t i = 0; i < p.machines.size(); ++i) {
        labels.push_back(calcframe::FormatTyped("%d", static_cast<int>(i + 1)));
        // The label counts from 1 but the stored value from 0: choosing "2" sets currentMachine to
        // 1.
        values.push_back(calcframe::FormatTyped("%d", static_cast<int>(i)));
    }
    std::vector<const char*> labelPtrs, valuePtrs;
    // The pointers are taken in a second loop, once both lists have stopped growing. A push_back
    // can move the strings, and short strings keep their characters inside the object, so pointers
    // taken earlier could dangle.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labelPtrs.push_back(labels[i].c_str());
        valuePtrs.push_back(values[i].c_str());
    }
    if (!labels.empty())
        AddInt(1, 4, &p.currentMachine, static_cast<int>(labels.size()), labelPtrs.data(), nullptr, valuePtrs.data());
    CJiXie* m = p.CurrentMachine();
    // Without a valid current machine only the switch and, if there are machines, the choice are
    // shown.
    if (!m) return 1;
    label(2, 1, "流机名称");
    AddChar(2, 2, &m->m_strName, static_cast<int>(CJiXie::kNameBytes));
    label(3, 1, "流机外轮廓长(m)");
    AddFloat(3, 2, &m->m_fL, "%.3f")->SetState(2);
    label(4, 1, "流机外轮廓宽(m)");
    AddFloat(4, 2, &m->m_fW, "%.3f")->SetState(2);
    label(5, 1, "车轮数(个)");
    AddInt(5, 2, &m->m_nLunNum)->SetState(2);
    label(2, 3, "流机纵向间距(m)");
    AddFloat(2, 4, &m->m_fZongJJ, "%.3f")->SetTiShi("当流机联合作用时，指顺机械对称轴线上的间距");
    label(3, 3, "流机横向间距(m)");
    AddFloat(3, 4, &m->m_fHengJJ, "%.3f")->SetTiShi("当流机联合作用时，指垂直机械对称轴线上的间距");
    label(4, 3, "流机冲击系数");
    AddFloat(4, 4, &m->m_fChongJi, "%.3f");
    label(5, 3, "纵向搜索步长(m)");
    // The search steps belong to the period, not to the machine, so they stay the same when
    // another machine is chosen.
    AddFloat(5, 4, &p.stepAlong, "%.3f")->SetLimit(0.1, 100);
    label(6, 3, "横向搜索步长(m)");
    AddFloat(6, 4, &p.stepAcross, "%.3f")->SetLimit(0.1, 100);
    m_nHangNum = 6;
    return 1;
}

void CTabJXHZ::AfterDataChange(int, int) {
    if (!m_pData) return;
    // The current machine is looked up at the time of the call, so choosing another machine also
    // brings that one's wheels to its count.
    if (CJiXie* m = Period(m_pData->m_BanHeZai, m_bConstruction).CurrentMachine())
        piercalc::loadgrids::BringWheelsToCount(*m);
}

// ---- corner loads ----

int CTabJunBuHZ::ReSetCellData() {
    static const int positions[] = {0, 150, 230, 380, 460, -1};
    BeginFill(*this, 1, positions, nullptr);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CBanHeZai& s = m_pData->m_BanHeZai;
    struct Labels {
        const char* text[10];
    };
    static const Labels containers = {{"集装箱长度l(m)", "集装箱宽度b(m)", "箱间横向距dx(m)", "箱间纵向距dy(m)",
                                       "集装箱垒放层数", "  堆高层折减系数", "单个箱角荷载值P(kN)", "  箱角边长a(m)",
                                       "  箱角边长c(m)", "搜索步长(m)"}};
    static const Labels covers = {{"封舱盖板长度l(m)", "封舱盖板宽度b(m)", "板间横向距dx(m)", "板间纵向距dy(m)",
                                   "板垒放层数", "  堆高层折减系数", "单个板角荷载值P(kN)", "  板角边长a(m)",
                                   "  板角边长c(m)", "搜索步长(m)"}};
    // The load and the step are taken by reference because the cells edit them in place; a copy
    // would be gone when the lambda returns.
    const auto rows = [this](int column, const Labels& labels, CXiangJiaoHZ& c, float& step, bool coloured) {
        // The order must match the label texts: entry i belongs to row i + 1. The null entry keeps
        // the place of row 5, the layer count, which is an integer and gets its own cell below.
        float* reals[] = {&c.m_fL, &c.m_fB, &c.m_fDx, &c.m_fDy, nullptr, &c.m_fZheJian, &c.m_fP, &c.m_fA, &c.m_fC};
        for (int i = 0; i < 10; ++i) {
            CETCell* text = AddText(i + 1, column, "%s", labels.text[i]);
            if (coloured) text->SetTextColor(piercalc::loadgrids::kLabelColour);
        }
        for (int i = 0; i < 9; ++i)
            if (reals[i]) AddFloat(i + 1, column + 1, reals[i], "%.3f")->SetLimit(0, piercalc::loadgrids::kLargest);
        AddInt(5, column + 1, &c.m_nCeng)->SetLimit(1, 100);
        AddFloat(10, column + 1, &step, "%.3f")->SetLimit(0.1, 100);
    };
    // m_bXJFC turns on both halves; the other two flags turn on one each.
    const bool showContainers = s.m_bXJ || s.m_bXJFC, showCovers = s.m_bFC || s.m_bXJFC;
    if (showContainers) {
        rows(1, containers, s.m_XJ, s.m_fStep[0], false);
        // Edits change m_XJ only, so the working copy follows at the next fill. It is copied whole
        // first and adjusted afterwards, which leaves the entered values untouched.
        s.m_XJ_Use = s.m_XJ;
        s.m_fXJStep_Use = s.m_fStep[0];
        // The working copy takes the smaller spacing of containers and covers: 0.5 against 0.3
        // gives 0.3.
        s.m_XJ_Use.m_fDx = std::min(s.m_XJ_Use.m_fDx, s.m_FC.m_fDx);
        s.m_XJ_Use.m_fDy = std::min(s.m_XJ_Use.m_fDy, s.m_FC.m_fDy);
    }
    if (showCovers) {
        rows(3, covers, s.m_FC, s.m_fStep[1], true);
        s.m_FC_Use = s.m_FC;
        s.m_fFCStep_Use = s.m_fStep[1];
    }
    // Either half fills ten rows, so the count is the same for one or both.
    m_nHangNum = showContainers || showCovers ? 10 : 0;
    return 1;
}

void CTabJunBuHZ::AfterDataChange(int, int) {}
