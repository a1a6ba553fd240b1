// The case-count and case grids.

#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <winport/message_box.h>

#include "load_period.h"
#include "piercalc/load_grids.h"

using piercalc::loadgrids::BeginFill;
using piercalc::loadgrids::LoadPeriod;
using piercalc::loadgrids::Period;
using piercalc::loadgrids::ResizeWithin;

// ---- case count ----

int CTabLJGK_Num::ReSetCellData() {
    static const int positions[] = {0, 120, 200, -1};
    BeginFill(*this, 1, positions, nullptr);
    m_nHangNum = 1;
    if (!m_pData) return 1;
    const auto p = Period(m_pData->m_BanHeZai, m_bConstruction);
    AddText(1, 1, "%s", m_bConstruction ? "施工期流机工况数" : "使用期流机工况数");
    CETCell* count = AddInt(1, 2, &p.caseCount);
    count->SetLimit(0, CBanHeZai::kMaxCases);
    // An empty machine list changes only the cell's state; the stored count and the cases are
    // kept.
    if (p.machines.empty()) count->SetState(0);
    // `p` holds references, so this corrects the count in the load set itself: -3 becomes 0. It
    // must precede the later uses, so that the count equals the size of both lists.
    p.caseCount = std::clamp(p.caseCount, 0, CBanHeZai::kMaxCases);
    // A smaller count drops cases from the end, along with their points; a larger one appends
    // default cases.
    ResizeWithin(p.cases, p.caseCount, CBanHeZai::kMaxCases);
    ResizeWithin(p.caseMarks, p.caseCount, CBanHeZai::kMaxCases);
    // A freshly built case supplies the default name, which marks the cases just appended. In the
    // use period the third of them becomes "使用期流机工况-3", while a case renamed by the user keeps its
    // name.
    const std::string unnamed = CLJGK().m_strName;
    for (std::size_t i = 0; i < p.cases.size(); ++i)
        if (p.cases[i].m_strName == unnamed)
            p.cases[i].m_strName = calcframe::FormatTyped(p.caseNameFormat, static_cast<int>(i + 1));
    m_nGKNum = p.caseCount;
    return 1;
}

// Nothing to do here: the cell edits the count in place, and the lists follow at the next fill.
void CTabLJGK_Num::AfterDataChange(int, int) {}

// ---- cases ----

namespace {

// Borrows the characters of `texts`, which must stay alive and unchanged while the pointers are
// used.
std::vector<const char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<const char*> p;
    for (const auto& t : texts) p.push_back(t.c_str());
    return p;
}

// Two machines of a case that is not fixed: machine 2 follows machine 1.
void FollowMachine1(const LoadPeriod& p, CLJGK& c) {
    // Must come before the copy, so that machine 2 also gets a valid start index instead of a
    // negative one.
    if (c.m_nJX1 < 0) c.m_nJX1 = 0;
    c.m_nJX2 = c.m_nJX1;
    if (CJiXie* m = p.Machine(c.m_nJX2)) piercalc::loadgrids::BringWheelsToCount(*m);
}

}  // namespace

int CTabLJGK::ReSetCellData() {
    static const char* const titles[] = {"工况号", "工况名称", "定点", "掉头", "流机台数", "流机1", "流机2",
                                         "双机合并方式", "作用点", nullptr};
    // These are column widths, unlike the running positions in the other grids. LieWid2LiePos
    // converts the array in place, so it can't be static: a second fill would convert it again.
    int positions[] = {0, 40, 120, 40, 40, 70, 140, 140, 90, 60, -1};
    LieWid2LiePos(positions);
    BeginFill(*this, 1, positions, titles);
    m_nTitleHeight = 30;
    m_nHangNum = 0;
    if (!m_pData) return 1;
    const auto p = Period(m_pData->m_BanHeZai, m_bConstruction);
    const std::vector<std::string> names = piercalc::loadgrids::MachineNames(p.machines, CBanHeZai::kMaxMachines);
    const std::vector<const char*> namePtrs = Pointers(names);
    const int nameCount = static_cast<int>(names.size());
    static const char* const mergeLabels[] = {"串联合并", "并联合并", "串联+并联合并"};
    static const char* const mergeValues[] = {"0", "1", "2"};
    int row = 0;
    // Both bounds are needed, because the count can be edited before the lists are resized.
    for (int i = 0; i < p.caseCount && static_cast<std::size_t>(i) < p.cases.size(); ++i) {
        CLJGK& c = p.cases[static_cast<std::size_t>(i)];
        ++row;
        AddText(row, 1, "%d", row);
        AddCString(row, 2, &c.m_strName);
        AddCheck(row, 3, &c.m_bDingDian);
        CETCell* turning = AddCheck(row, 4, &c.m_bDiaoTou);
        if (c.m_bDingDian) {
            c.m_bDiaoTou = 0;
            turning->SetState(0);
        } else {
            turning->SetTiShi("流机掉头搜索");
        }
        CETCell* count = AddInt(row, 5, &c.m_nJXNum);
        count->SetLimit(1, 2);
        count->SetTiShi("参与工况组合的流机最多2台.");
        // With no machines there are no choices to offer, so the cell is left out.
        if (nameCount > 0) AddInt(row, 6, &c.m_nJX1, nameCount, namePtrs.data());
        if (c.m_nJXNum != 2) {
            AddText(row, 7, "---");
            c.m_nJX2 = -1;
            if (c.m_nJX1 < 0) c.m_nJX1 = 0;
        } else if (c.m_bDingDian) {
            if (nameCount > 0) AddInt(row, 7, &c.m_nJX2, nameCount, namePtrs.data());
        } else {
            // Runs before the cell is added, so that the cell shows the machine just copied from
            // column 6.
            FollowMachine1(p, c);
            if (nameCount > 0) AddInt(row, 7, &c.m_nJX2, nameCount, namePtrs.data())->SetState(2);
        }
        if (c.m_nJXNum == 2 && !c.m_bDingDian)
            AddInt(row, 8, &c.m_nHeBing, 3, mergeLabels, nullptr, mergeValues);
        else
            AddText(row, 8, "---");
        if (c.m_bDingDian) {
            CETCell* button = AddText(row, 9, "%s", m_strButton);
            // `i` counts from 0, so the third row sends 742 in the use period and 76 in the
            // construction period.
            button->SetButton(1, (m_bConstruction ? 74 : 740) + i);
            button->SetTiShi(m_bConstruction ? "点击右侧箭头可以指定施工期跑车位置!" : "点击右侧箭头可以指定使用期跑车位置!");
            button->AddReact(4, 0, 0, 0);
        } else {
            AddText(row, 9, "---");
            // Only fixed cases keep action points. Clearing the check drops them at the next fill,
            // and setting it again starts with none.
            c.m_nPtNum = 0;
            c.m_aPt1.clear();
            if (c.m_nJXNum == 2) c.m_aPt2.clear();
        }
    }
    m_nHangNum = row;
    return 1;
}

// Compares each pair once and stops at the first match. If cases 1 and 3 share a name, the box
// names case 3 first, then case 1.
int CTabLJGK::CheckName() {
    if (!m_pData) return 1;
    const auto& cases = Period(m_pData->m_BanHeZai, m_bConstruction).cases;
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (std::size_t j = i + 1; j < cases.size(); ++j)
            if (cases[i].m_strName == cases[j].m_strName) {
                winport::MessageBox(nullptr,
                                    calcframe::FormatTyped("第%d个工况与第%d个工况重名, 请重新命名!",
                                                           static_cast<int>(j + 1), static_cast<int>(i + 1)),
                                    "提示", winport::MB_OK);
                return 0;
            }
    return 1;
}

void CTabLJGK::AfterDataChange(int row, int column) {
    // While two cases share a name, the edit has no further effect here: machine 2 is not
    // synchronised and the current case does not move.
    if (!m_pData || !CheckName()) return;
    const auto p = Period(m_pData->m_BanHeZai, m_bConstruction);
    CLJGK* c = LoadPeriod::At(p.cases, row - 1);
    // Columns 3 to 5 are the fixed, turning and machine-count cells. Edits of the machine choices
    // are left out, otherwise a different second machine picked for a fixed case would be
    // overwritten at once.
    if (c && column >= 3 && column <= 5) {
        if (c->m_nJXNum != 2) {
            c->m_nJX2 = -1;
            ResizeWithin(c->m_aPt1, c->m_nPtNum, CLJGK::kMaxPoints);
        } else {
            if (c->m_nJX1 < 0) c->m_nJX1 = 0;
            c->m_nJX2 = c->m_nJX1;
            ResizeWithin(c->m_aPt1, c->m_nPtNum, CLJGK::kMaxPoints);
            ResizeWithin(c->m_aPt2, c->m_nPtNum, CLJGK::kMaxPoints);
        }
    }
    // Rows count from 1 and cases from 0. The point grids read this index to find the case they
    // show.
    p.currentCase = row - 1;
    m_strButton = "-->";
}
