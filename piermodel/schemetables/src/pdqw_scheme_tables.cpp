// The scheme's platform, segment, axis and crane-state tables.

#include "piermodel/pdqw_scheme_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <ui/messages.h>

#include "piermodel/pdqw_jiegouduan.h"
#include "piermodel/pdqw_zhouxian.h"
#include "scheme_table_setup.h"

// Fills the grids for platforms, their axes and segments, the transverse bays and the crane
// states. Cells are bound to the model's fields, so a count typed by the user is already stored
// when AfterDataChange runs; that method then passes it to the matching setter, which has to bring
// the dependent data into line. Changes to a platform's spacings or segment count end with
// SetJGDZZX. The crane grid reads the first platform's axes, so it must be rebuilt when those
// change.
int CPDQWFATable::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {55, 50, 50, 50}, {"桩台", "伸缩缝\n(mm)", "纵轴线\n个数", "结构段\n个数"},
                           pier::kHeaderHeight30);
    if (!m_pFAData) return 0;
    CPDQWFAData& data = *m_pFAData;
    const int count = static_cast<int>(data.ZT.size());
    for (int i = 0; i < count; ++i) {
        const int row = i + 1;
        CPDQWZhuangTai& platform = *data.ZT[static_cast<std::size_t>(i)];
        // The second platform is the middle one only when ZTLX is not 1; with type 1 it is already
        // the rear one.
        const char* name = i == 0 ? "前桩台" : i == 1 && data.ZTLX != 1 ? "中桩台" : "后桩台";
        AddText(row, 1, "%s", name);
        // Platform i has its joint in SSF[i - 1], so the first has none. A platform whose joint is
        // missing from SSF also shows dashes, which avoids reading past the end.
        if (i == 0 || static_cast<std::size_t>(i - 1) >= data.SSF.size()) {
            AddText(row, 2, "%s", "---");
        } else {
            CETCell* joint = AddDouble(row, 2, &data.SSF[static_cast<std::size_t>(i - 1)], "%.1f");
            joint->SetDisplayFactor(1000);
        }
        CETCell* axes = AddInt(row, 3, &platform.yzxNum);
        axes->SetLimit(4, CPDQWZhuangTai::kMaxLongitudinalAxes);
        axes->AddReact(5, ui::kMsgRefresh, 0, 0);
        axes->SetTiShi("纵轴线最多20条\n点击右侧按钮可快速录入轴线数据");
        axes->SetButton(1, kAxisButton);
        CETCell* segments = AddInt(row, 4, &platform.jgdNum);
        segments->SetLimit(1, 20);
        segments->AddReact(5, ui::kMsgRefresh, 0, 0);
    }
    m_nHangNum = count;
    Invalidate();
    return 1;
}

void CPDQWFATable::AfterDataChange(int row, int column) {
    if (!m_pFAData || row < 1 || row > static_cast<int>(m_pFAData->ZT.size())) return;
    CPDQWZhuangTai& platform = *m_pFAData->ZT[static_cast<std::size_t>(row - 1)];
    // The field is handed to its own setter because the cell has changed only the number, not the
    // axes that go with it.
    if (column == 3) platform.SetYZXNum(platform.yzxNum);
    if (column == 4) {
        platform.SetJGDNum(platform.jgdNum);
        // Called after SetJGDNum so that it works on the new set of segments.
        platform.SetJGDZZX();
    }
}

int CPDQWZTTable::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {85, 50}, {}, 0);
    if (!m_pZT) return 0;
    CPDQWZhouXian& axes = m_pZT->ZZX;
    // Rows follow the spacings and not the axes: row k is the span between axes k - 1 and k, kept
    // in m_aJianJu[k - 1].
    const int spans = static_cast<int>(axes.m_aJianJu.size());
    for (int k = 1; k <= spans; ++k) {
        AddText(k, 1, "%s-%s：", CPDQWZhouXian::GetBHZ(k - 1, axes.m_bMaTouQianYan),
                CPDQWZhouXian::GetBHZ(k, axes.m_bMaTouQianYan));
        AddDouble(k, 2, &axes.m_aJianJu[static_cast<std::size_t>(k - 1)], "%.3f")->SetLimit(0.1, 1000);
    }
    m_nHangNum = spans;
    Invalidate();
    return 1;
}

void CPDQWZTTable::AfterDataChange(int, int column) {
    if (m_pZT && column == 2) m_pZT->SetJGDZZX();
}

// Joints come from three places. With 3 segments, row 1 edits SSFS, rows 2 and 3 edit SSF[0] and
// SSF[1], and the closing row 4 edits SSFE.
int CPDQWJGDTable::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {60, 50, 50}, {"结构段", "伸缩缝\n(mm)", "横轴线\n个数"}, pier::kHeaderHeight30);
    if (!m_pZT) return 0;
    CPDQWZhuangTai& platform = *m_pZT;
    const int count = static_cast<int>(platform.JGD.size());
    // The column is headed in mm and the cell has a display factor of 1000, so the stored value is
    // not in the unit shown.
    const auto joint = [&](int row, double* value) { AddDouble(row, 2, value, "%.1f")->SetDisplayFactor(1000); };
    for (int i = 1; i <= count; ++i) {
        AddText(i, 1, "结构段%d", i);
        if (i == 1)
            joint(i, &platform.SSFS);
        else if (static_cast<std::size_t>(i - 2) < platform.SSF.size())
            joint(i, &platform.SSF[static_cast<std::size_t>(i - 2)]);
        CPDQWJieGouDuan& seg = *platform.JGD[static_cast<std::size_t>(i - 1)];
        CETCell* axes = AddInt(i, 3, &seg.xzxNum);
        axes->SetLimit(2, 20);
        axes->AddReact(5, ui::kMsgRefresh, 0, reinterpret_cast<ui::LPARAM>(this));
        axes->SetTiShi("横轴线个数包括两个悬臂端\n即如果是n个排架，则此处输入n+2\n点击右侧按钮可快速录入轴线数据");
        axes->SetButton(1, kAxisButton);
    }
    AddText(count + 1, 1, "%s", "结束端");
    joint(count + 1, &platform.SSFE);
    AddText(count + 1, 3, "%s", "---");
    m_nHangNum = count + 1;
    Invalidate();
    return 1;
}

void CPDQWJGDTable::AfterDataChange(int row, int column) {
    // The closing row has no segment behind it; the test against JGD.size() keeps it from being
    // used as an index.
    if (!m_pZT || column != 3 || row < 1 || row > static_cast<int>(m_pZT->JGD.size())) return;
    CPDQWJieGouDuan& seg = *m_pZT->JGD[static_cast<std::size_t>(row - 1)];
    seg.SetXZXNum(seg.xzxNum);
}

int CPDQWHZXTable::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {60, 60}, {}, 0);
    if (!m_pJGD) return 0;
    std::vector<double>& bays = m_pJGD->HZX.m_aJianJu;
    const int count = static_cast<int>(bays.size());
    for (int a = 0; a < count; ++a) {
        const int row = a + 1;
        // The first and last entries are the cantilevers, so the axis numbers start one entry
        // later: entry 1 is the bay between axes 0 and 1. With 5 entries, rows 2 to 4 are bays.
        if (a == 0)
            AddText(row, 1, "%s", "左悬臂：");
        else if (a == count - 1)
            AddText(row, 1, "%s", "右悬臂：");
        else
            AddText(row, 1, "%s-%s：", CPDQWZhouXian::GetBHH(a - 1), CPDQWZhouXian::GetBHH(a));
        CETCell* width = AddDouble(row, 2, &bays[static_cast<std::size_t>(a)], "%.3f");
        width->SetLimit(0.1, 1000);
        if (a > 0 && a < count - 1) width->SetTiShi("规范4.1.5：码头排架间距取值范围宜取6~12m");
    }
    m_nHangNum = count;
    Invalidate();
    return 1;
}

int CPDQWMJStateTable::ReSetCellData() {
    pier::SetUpSchemeTable(*this, {80, 60}, {}, 0);
    if (!m_pFAData || m_pFAData->ZT.empty()) return 0;
    const CPDQWZhouXian& axes = m_pFAData->ZT.front()->ZZX;
    // Leaves out the first and last axis: with 6 axes, numbered 0 to 5, a rail may stand on 1 to
    // 4, so `last` is 4.
    const int last = axes.GetNum() - 2;
    std::vector<std::string> labels, values;
    for (int i = 1; i <= last; ++i) {
        labels.push_back(CPDQWZhouXian::GetBHZ(i, axes.m_bMaTouQianYan));
        // The value kept for a choice is the axis index itself, since list positions start at 0
        // and would be one too low.
        values.push_back(std::to_string(i));
    }
    // The pointers are gathered in a second pass, once the string vectors have stopped growing; a
    // reallocation could move the strings and leave earlier c_str() results dangling.
    std::vector<const char*> labelPtrs, valuePtrs;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labelPtrs.push_back(labels[i].c_str());
        valuePtrs.push_back(values[i].c_str());
    }
    static const char* const kTakesPart[] = {"不参与", "参与"};
    int row = 0;
    for (int c = 0; c < 2; ++c) {
        CPDQWMJState& state = m_pFAData->MJState[static_cast<std::size_t>(c)];
        // Building the grid changes the model here: with `last` at 4, a rail on axis 6 moves to 4.
        // Lower values are left as they are.
        state.GDHQ = std::min(state.GDHQ, last);
        state.GDHH = std::min(state.GDHH, last);
        AddText(++row, 1, "%s%d", "岸边起重机", c + 1);
        AddCheck(row, 2, &state.State, kTakesPart);
        for (auto [caption, rail] : {std::pair{"  前轨道号", &state.GDHQ}, std::pair{"  后轨道号", &state.GDHH}}) {
            AddText(++row, 1, "%s", caption);
            AddInt(row, 2, rail, static_cast<int>(labelPtrs.size()), labelPtrs.data(), nullptr, valuePtrs.data());
        }
    }
    m_nHangNum = row;
    Invalidate();
    return 1;
}
