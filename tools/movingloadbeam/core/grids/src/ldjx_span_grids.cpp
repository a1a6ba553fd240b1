// The span count and end types, and the span table.

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "movingloadbeam/ldjx_grids.h"

using ldjxgrid::AddChoice;
using ldjxgrid::AddPageReactions;
using ldjxgrid::SetColumns;

namespace {

// Fills the one-row grid for span count, end types and drawing switch, and the table with one row
// per span. Both edit the same beam data and react to an edit in the same way, through
// RebuildSpans, before the page redraws or re-reads. The position of a text in the lists below is
// the value stored in the data, so reordering a list would change the meaning of stored values.
const std::vector<std::string> kLdjxEndTypes = {"自由", "简支", "固定"};
const std::vector<std::string> kLdjxSupportTypes = {"铰支", "弹性", "悬空"};
const char* const kLdjxSectionKinds[2] = {"宽高", "惯性矩"};
constexpr int kLdjxElasticSupport = 1;

// After an edit of the spans: positions, the input sketch's settings, the
// derived data.
void RebuildSpans(CLdjxData& data) {
    // Positions follow from the span lengths, so they are renewed first; the sketch settings and
    // the derived data come after them.
    data.CalcPositions();
    data.ResetDrawSet(data.m_drawSketch);
    data.UpdateDerived();
}

}  // namespace

int CTabLdjxZongKua::ReSetCellData() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    ClearEasyTable();
    SetColumns(*this, {0, 48, 109});
    AddPageReactions(*this, true);
    // The mode picks the single field shown in row 1; an unknown mode returns 0 with the table
    // already cleared.
    switch (m_nKind) {
        case 0: {
            AddText(1, 1, "总跨数");
            CETCell* count = AddInt(1, 2, &d.m_nKua);
            count->SetLimit(1, kLdjxMaxSpans);
            count->SetTiShi(calcframe::FormatTyped("注意： 包括悬挑跨在内，限制为1~%d跨", kLdjxMaxSpans));
            count->SetSelectList("1,2,3,4,5,6,7,8,9,10");
            break;
        }
        case -1:
            AddText(1, 1, "左端");
            AddChoice(*this, 1, 2, &d.m_nLeftEnd, kLdjxEndTypes);
            break;
        case 1:
            AddText(1, 1, "右端");
            AddChoice(*this, 1, 2, &d.m_nRightEnd, kLdjxEndTypes);
            break;
        case 2:
            AddText(1, 1, "施工图");
            AddCheck(1, 2, &d.m_bDrawing)->SetTiShi("是否经过配筋归并和绘施工图\n仅供测试时使用!");
            break;
        default:
            return 0;
    }
    m_nHangNum = 1;
    return 1;
}

void CTabLdjxZongKua::AfterDataChange(int, int) {
    // The same rebuild serves all modes, whichever cell was edited.
    if (m_pData) RebuildSpans(*m_pData);
}

int CTabLdjxKua::ReSetCellData() {
    if (!m_pData) return 0;
    CLdjxData& d = *m_pData;
    ClearEasyTable();
    SetColumns(*this, {0, 32, 109, 188, 271, 357, 426, 528, 614},
               {"跨号", "跨长(m)", "尺寸类型", "截面参数1", "截面参数2", "支座类型", "支座刚度\n(MN/m)", "荷载数"}, 36);
    EnableRowMenu("跨");
    AddPageReactions(*this, true);
    // The chosen row becomes the current span on the page.
    AddReact(5, ui::kMsgRowSelected, 0, 0);
    CLdjxCellMaker maker = ldjxgrid::MakerFor(*this);
    // The clamp keeps the rows inside the span array, even for a stored count of 0, which still
    // shows one row.
    const int n = std::clamp(d.m_nKua, 1, kLdjxMaxSpans);
    const bool locked = d.m_nInputLocked != 0;
    for (int i = 0; i < n; ++i) {
        CLdjxKua& span = d.m_kua[static_cast<std::size_t>(i)];
        const int row = i + 1;
        const bool last = i == n - 1;
        AddText(row, 1, "%d", row);

        CETCell* length = AddFloat(row, 2, &span.m_fL, "%.3f");
        length->SetLimit(0.001, kLdjxLongestSpan);
        length->SetTiShi("                    ");
        length->SetSelectList(
            "0.6, 0.9, 1.2, 1.5, 1.8, 2.1, 2.4, 2.7, 3.0, 3.3, 3.6, 3.9, 4.2, 4.5, 4.8, 5.1, 5.4, 5.7, 6.0");

        // Locked input forces width and height. The fill itself changes the stored kind here, so
        // the branch below binds B and H.
        if (locked) span.m_nSection = 0;
        CETCell* kind = AddCheck(row, 3, &span.m_nSection, kLdjxSectionKinds);
        if (locked) kind->SetState(2);
        kind->AddReact(4, 0, 0, 0);
        kind->SetTiShi(std::string("注意：\n") + "    可以输入截面的宽高，也可直接输入截面的\n" +
                       "惯性矩和截面积，各参数的单位如下：\n" + "     宽     B----- (mm)\n" +
                       "     高     H----- (mm)\n" + "     面积   A----- (cm2)\n" + "     惯性矩 I----- (cm4)\n");

        // Columns 4 and 5 bind to different fields by section kind: B and H in mm, or A and I.
        // Switching the kind leaves the other pair's values in the data.
        if (span.m_nSection == 0) {
            if (CETCell* b = maker.AddWidthCell(row, 4, &span.m_fB, "%.0f")) {
                b->SetLimit(1, 10000);
                b->SetTiShi("此参数为截面宽B, 单位(mm)\n");
            }
            if (CETCell* h = maker.AddHeightCell(row, 5, &span.m_fH, "%.0f")) {
                h->SetLimit(1, 10000);
                h->SetTiShi("此参数为截面高H, 单位(mm)\n");
            }
        } else {
            CETCell* a = AddFloat(row, 4, &span.m_fA, "%.3e");
            a->SetLimit(0.00001, 1e8);
            a->SetTiShi("此参数为截面积A, 单位(cm2)\n");
            CETCell* inertia = AddFloat(row, 5, &span.m_fI, "%.3e");
            inertia->SetLimit(0.00001, 1e8);
            // The field holds cm4 and the cell shows units of 10^4 cm4: a stored 250000 appears as
            // 25.
            inertia->SetDisplayFactor(0.0001);
            inertia->SetTiShi("此参数为截面惯性矩I, 单位(X104cm4)\n");
        }

        CETCell* support = AddChoice(*this, row, 6, &span.m_nRightSupport, kLdjxSupportTypes);
        support->AddReact(4, 0, 0, 0);
        support->SetTiShi("注意：\n此处支座类型是指本跨右端支座类型。");
        // The right end of the last span is the end of the beam, whose type is chosen in the
        // one-row grid's mode 1.
        if (last) support->SetState(0);

        CETCell* stiffness = AddFloat(row, 7, &span.m_fK, "%.3f");
        // The column title gives MN/m and the factor is 0.001, so a stored 5000 appears as 5.
        stiffness->SetDisplayFactor(0.001);
        stiffness->SetLimit(0, 1e8);
        stiffness->AddReact(4, 0, 0, 0);
        // Stiffness can be entered only for an elastic support between two spans, and not while
        // the input is locked with m_nFlag[1] set.
        if (last || span.m_nRightSupport != kLdjxElasticSupport || (locked && d.m_nFlag[1]))
            stiffness->SetState(0);

        // The same count is bound in the current-span grid, which sets its limits.
        AddInt(row, 8, &span.m_nLoads)->SetState(2);
    }
    m_nHangNum = n;
    return 1;
}

void CTabLdjxKua::AfterDataChange(int, int) {
    // The arguments do not matter, which is why the row commands can call this with a fixed (1,
    // 1).
    if (m_pData) RebuildSpans(*m_pData);
}
