// Fills and reactions of the input tables.

#include "elasticbedbeam/djl_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <ui/backend.h>
#include <ui/messages.h>

namespace {

// Fills the input tables from the model and lets edits flow back into it. A ReSetCellData method
// clears its table, lays out the columns, by m_nKind where a table has several pages, and hands
// the addresses of model fields to the cells, so the model must outlive them. Filling also
// corrects values: load positions are cut to the span, the last connection is made rigid and
// section sizes are checked. m_nHangNum receives the number of rows. An edited crane or wheel
// count reaches AfterDataChange, which resizes the lists and posts a refresh.
constexpr float kDjlFloatMax = 1e10f;

// Pointers to the texts for a choice cell; the texts must outlive the call.
std::vector<const char*> TextPointers(const std::vector<std::string>& texts) {
    std::vector<const char*> out;
    for (const std::string& t : texts) out.push_back(t.c_str());
    return out;
}

template <std::size_t N>
std::vector<std::string> NameList(const std::array<std::string, N>& names) {
    return {names.begin(), names.end()};
}

// positions is taken by value because -1 is appended to mark its end; IniEasyTable gets a bare
// pointer and no length.
void Columns(CEasyTableWnd& table, std::vector<int> positions, int first = 1) {
    positions.push_back(-1);
    table.IniEasyTable(first, 0, positions.data(), static_cast<const char* const*>(nullptr));
}

// Uses the same end mark as Columns. Positions are column borders, so there is one more of them
// than there are titles: nine borders for the eight span columns.
void TitledColumns(CEasyTableWnd& table, std::vector<int> positions, const std::vector<std::string>& titles,
                   int titleHeight) {
    positions.push_back(-1);
    table.IniEasyTable(1, 0, positions.data(), titles);
    table.m_nTitleHeight = titleHeight;
}

// The pointer array is gone when this returns, and names may be a temporary, so AddInt is relied
// on to finish with both during the call.
CETCell* ChoiceCell(CEasyTableWnd& table, int row, int column, int* value, const std::vector<std::string>& names) {
    const auto pointers = TextPointers(names);
    return table.AddInt(row, column, value, static_cast<int>(pointers.size()), pointers.data());
}

}  // namespace

// ---- spans, left end, material -------------------------------------------

int CDJLSpanTable::ReSetCellData() {
    if (!m_pData) return 0;
    switch (m_nKind) {
    case 0:
        return FillSpans();
    case 1:
        return FillLeftEnd();
    case 2:
        return FillMaterial();
    default:
        return 0;
    }
}

// Row i + 1 shows m_aKua[i]. Connection, support and spring belong to the span's right end; the
// left end of the beam has its own page in FillLeftEnd.
int CDJLSpanTable::FillSpans() {
    CDJLData& d = *m_pData;
    ClearEasyTable();
    TitledColumns(*this, {0, 40, 100, 160, 225, 290, 355, 430, 500},
                  {" 跨号 ", "梁跨长\n(m)", "分段长\n(m)", "梁截面", "基床系数\n(kN/m^3~)", "跨间连接", "支承类型",
                   "弹簧刚度\n(MN/m)"},
                  35);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    const int n = d.NumKua();
    m_strNames.assign(static_cast<std::size_t>(n), std::string());
    const auto connections = NameList(G_strLianJieName);
    const auto supports = NameList(G_strZhiChengName);
    for (int i = 0; i < n; ++i) {
        CDJLKua& span = *d.m_aKua[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddText(row, 1, "  %d", row);
        // The lower limit of 0.01 lies well above the 0.0001 below which CalcDivision stops
        // dividing.
        AddFloat(row, 2, &span.m_fLen, "%.3f")->SetLimit(0.01, CDJLData::kLongestSpan);
        CETCell* seg = AddFloat(row, 3, &span.m_fSegLen, "%.3f");
        seg->SetLimit(0.01, 10000);
        seg->AddReact(5, ui::kMsgRefresh, 0, 0);
        // Loads stay inside a span that was shortened.
        for (const auto& load : span.m_aHeZai) load->ClampToSpan(span.m_fLen);
        const int type = span.m_cJieMian.m_nType;
        m_strNames[static_cast<std::size_t>(i)] =
            type >= 0 && type < static_cast<int>(G_strJieMianName.size()) ? G_strJieMianName[static_cast<std::size_t>(type)]
                                                                           : G_strJieMianName[0];
        CETCell* section = AddText(row, 4, "%s", m_strNames[static_cast<std::size_t>(i)]);
        section->SetButton(1, elasticbedbeam::kSectionButtonCode);
        section->SetTiShi("点击右边按钮,可交互截面尺寸参数");
        section->AddReact(4, 0, 0, 0);
        AddFloat(row, 5, &span.m_fK, "%.2f")->SetLimit(0, kDjlFloatMax);
        // The last span has no next span: the restraint check makes its end
        // rigid, and the table shows that from the start.
        if (i == n - 1) span.m_nConnect = CDJLKua::kRigid;
        CETCell* connect = ChoiceCell(*this, row, 6, &span.m_nConnect, connections);
        connect->SetTiShi("本跨梁的右端与下一跨梁的连接方式");
        // State 2 is given in these tables to cells whose value does not apply.
        if (i == n - 1) connect->SetState(2);
        CETCell* support = ChoiceCell(*this, row, 7, &span.m_nSupport, supports);
        support->SetTiShi("本跨梁的右端支撑类型");
        support->AddReact(4, 0, 0, 0);
        CETCell* spring = AddFloat(row, 8, &span.m_fSpring, "%.2f");
        spring->SetLimit(0, kDjlFloatMax);
        // Entry 3 of G_strZhiChengName is the spring, the one support that uses m_fSpring. The
        // state is set during filling, so a new support choice shows here after the next fill.
        if (span.m_nSupport != 3) spring->SetState(2);
    }
    m_nHangNum = n;
    return 1;
}

// Spans keep the support at their right end, so the support at the far left of the beam lives in
// CDJLData itself. Its spring follows the rule of FillSpans and applies to support 3.
int CDJLSpanTable::FillLeftEnd() {
    CDJLData& d = *m_pData;
    ClearEasyTable();
    Columns(*this, {0, 80, 160, 260, 355});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddText(1, 1, "左端支承");
    ChoiceCell(*this, 1, 2, &d.m_nLeftSupport, NameList(G_strZhiChengName))->AddReact(4, 0, 0, 0);
    AddText(1, 3, "弹簧系数(MN/m)");
    CETCell* spring = AddFloat(1, 4, &d.m_fLeftSpring, "%.2f");
    if (d.m_nLeftSupport != 3) spring->SetState(2);
    m_nHangNum = 1;
    return 1;
}

// The concrete grade is stored with the reinforcement options in m_cPeiJin, the other four values
// in m_cCanShu.
int CDJLSpanTable::FillMaterial() {
    CDJLData& d = *m_pData;
    CDJLCanShu& c = d.m_cCanShu;
    ClearEasyTable();
    Columns(*this, {0, 130, 200}, 7);
    AddText(1, 1, "砼等级");
    Add_HunNingTu_JieBie(1, 2, &d.m_cPeiJin.m_nHNT);
    AddText(2, 1, "梁的弹模E`c~(×10^4~MPa)");
    AddFloat(2, 2, &c.m_fE, "%.3f")->SetLimit(0.001, 1000000);
    AddText(3, 1, "梁的泊松比u`c~");
    AddFloat(3, 2, &c.m_fMju, "%.3f")->SetLimit(0.001, 0.99);
    AddText(4, 1, "梁容重(kN/m^3~)");
    AddFloat(4, 2, &c.m_fGama, "%.2f");
    AddText(5, 1, "移动荷载步长(m)");
    AddFloat(5, 2, &c.m_fStep, "%.3f")->SetTiShi("门机2个相邻的位置的距离，\n即为门机的移动步长。");
    m_nHangNum = 5;
    return 1;
}

// ---- dead loads -------------------------------------------------------------

int CDJLDeadLoadTable::ReSetCellData() {
    if (!m_pData) return 0;
    CDJLData& d = *m_pData;
    // Pages 0 to 2 have a single row; page 3 lists the loads of the span picked on page 0.
    switch (m_nKind) {
    case 0: {
        ClearEasyTable();
        Columns(*this, {0, 80, 140});
        AddReact(5, ui::kMsgDataChanged, 0, 0);
        AddReact(5, ui::kMsgRefresh, 0, 0);
        AddText(1, 1, "当前跨号");
        std::vector<std::string> spans;
        // Labels count from 1 while m_nCurKua is an index from 0: picking 2 stores 1, and
        // FillLocalLoads then uses m_aKua[1].
        for (int i = 1; i <= d.NumKua(); ++i) spans.push_back(calcframe::FormatTyped(" %d", i));
        ChoiceCell(*this, 1, 2, &d.m_nCurKua, spans);
        m_nHangNum = 1;
        return 1;
    }
    case 1:
        ClearEasyTable();
        Columns(*this, {0, 80, 140});
        AddReact(5, ui::kMsgDataChanged, 0, 0);
        AddText(1, 1, "考虑自重");
        AddCheck(1, 2, &d.m_cCanShu.m_bZiZhong);
        m_nHangNum = 1;
        return 1;
    case 2:
        ClearEasyTable();
        Columns(*this, {0, 200, 390});
        AddText(1, 1, "满布恒载值(kN/m)");
        AddFloat(1, 2, &d.m_cCanShu.m_fHengZai, "%.2f")->AddReact(5, ui::kMsgDataChanged, 0, 0);
        m_nHangNum = 1;
        return 1;
    case 3:
        return FillLocalLoads();
    default:
        return 0;
    }
}

int CDJLDeadLoadTable::FillLocalLoads() {
    CDJLData& d = *m_pData;
    ClearEasyTable();
    TitledColumns(*this, {0, 50, 150, 210, 270, 330, 390}, {"荷载号", "荷载形式", "P1", "P2", "X1(m)", "X2(m)"}, 25);
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    // An index without a span leaves a table with headings and no rows, which still counts as
    // success.
    if (d.m_nCurKua < 0 || d.m_nCurKua >= d.NumKua()) return 1;
    CDJLKua& span = *d.m_aKua[static_cast<std::size_t>(d.m_nCurKua)];
    const float L = span.m_fLen;
    static const char* const kFormNames[6] = {"0", "1", "2", "3", "4", "5"};
    int row = 0;
    for (const auto& entry : span.m_aHeZai) {
        CDJLHeZai& q = *entry;
        ++row;
        const int form = q.m_nType;
        AddText(row, 1, "%d", row);
        CETCell* type = AddInt(row, 2, &q.m_nType, 6, kFormNames, elasticbedbeam::kLoadFormBitmaps);
        type->AddReact(4, 0, 0, 0);
        type->AddReact(5, ui::kMsgRowSelected, 0, 0);
        CETCell* p1 = AddFloat(row, 3, &q.m_fP1, "%.2f");
        p1->SetTiShi(form == CDJLHeZai::kForceForm    ? "此参数为 P1(kN)，请输入标准值。\n"
                     : form == CDJLHeZai::kMomentForm ? "此参数为 P1(kN.m)，请输入标准值。\n"
                                                      : "此参数为 P1(kN/m)，请输入标准值。\n");
        CETCell* p2 = AddFloat(row, 4, &q.m_fP2, "%.2f");
        if (form == CDJLHeZai::kPartialForm) p2->SetTiShi("此参数为 P2(kN/m)，请输入标准值。\n");
        else p2->SetState(2);
        const float bound = form == CDJLHeZai::kTrapezoidForm ? L / 2.0f : L;
        // A trapezoid has X1 at both ends, so X1 may reach half the span: L = 6 cuts X1 = 4 to 3.
        if (q.m_fX1 > bound) q.m_fX1 = bound;
        CETCell* x1 = AddFloat(row, 5, &q.m_fX1, "%.3f");
        x1->SetLimit(0, L);
        if (form == CDJLHeZai::kUniformForm || form == CDJLHeZai::kTriangleForm) x1->SetState(2);
        x1->SetTiShi(form == CDJLHeZai::kTrapezoidForm ? "此参数为 X1(m)，注意不能大于跨长的一半。\n"
                                                       : "此参数为 X1(m)，注意不能大于跨长。\n");
        CETCell* x2 = AddFloat(row, 6, &q.m_fX2, "%.3f");
        x2->SetLimit(0, L);
        if (form == CDJLHeZai::kPartialForm) {
            x2->SetTiShi("    此参数为 X2(m)，注意不能大于跨长。\n且X1+X2不能大于跨长。\n");
            // Here the length gives way, unlike in ClampToSpan, which moves the start: L = 6, X1 =
            // 5 and X2 = 2 give X2 = 1 here and X1 = 4 there. X1 was cut to L above, so the new X2
            // cannot be negative.
            if (q.m_fX1 + q.m_fX2 > L) q.m_fX2 = L - q.m_fX1;
        } else {
            x2->SetState(2);
        }
    }
    m_nHangNum = row;
    return 1;
}

// ---- cranes -----------------------------------------------------------------

CDJLCraneTable::CDJLCraneTable() {
    // The crane list keeps the edit box on its cell; the others move on.
    OnMessage(ui::kMsgNextEditPos, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        if (m_nKind == 1) {
            const auto [row, column] = GetEditPos();
            MoveEdit(row, column);
        } else {
            MoveEdit();
        }
        return 0;
    });
}

// Callers must have checked m_pData. A null result means that no crane sits at m_nCurMenJi or that
// its wheel list is shorter than m_nLunShu, as can happen between an edit of the count and the
// resize in AfterDataChange.
CDJLMenJi* CDJLCraneTable::CurrentWholeCrane() const {
    CDJLData& d = *m_pData;
    const int i = d.m_nCurMenJi;
    if (i < 0 || i >= d.m_nNumMenJi || i >= static_cast<int>(d.m_aMenJi.size())) return nullptr;
    CDJLMenJi& crane = d.m_aMenJi[static_cast<std::size_t>(i)];
    if (static_cast<int>(crane.m_aLun.size()) < crane.m_nLunShu) return nullptr;
    return &crane;
}

int CDJLCraneTable::ReSetCellData() {
    if (!m_pData) return 0;
    CDJLData& d = *m_pData;
    ClearEasyTable();
    // Set before the switch so that a page that finds no crane ends with no rows.
    m_nHangNum = 0;
    switch (m_nKind) {
    case 0: {
        Columns(*this, {0, 60, 140});
        AddReact(5, ui::kMsgDataChanged, 0, 0);
        AddText(1, 1, "门机数");
        CETCell* count = AddInt(1, 2, &d.m_nNumMenJi);
        count->SetLimit(0, CDJLData::kMaxMenJi);
        count->SetTiShi("最多可交互2台门机荷载");
        count->SetSelectList("0, 1, 2");
        m_nHangNum = 1;
        return 1;
    }
    case 1: {
        TitledColumns(*this, {0, 60, 140, 200}, {"编号", "名称", "轮数"}, 25);
        AddReact(5, ui::kMsgDataChanged, 0, 0);
        // The page follows the chosen crane.
        AddReact(5, ui::kMsgRowSelected, 0, 0);
        // m_nNumMenJi is edited before m_aMenJi is resized, so the smaller of the two bounds the
        // loop.
        const int n = std::min(d.m_nNumMenJi, static_cast<int>(d.m_aMenJi.size()));
        for (int i = 0; i < n; ++i) {
            AddText(i + 1, 1, " %d", i + 1);
            AddText(i + 1, 2, " M%d", i + 1);
            CETCell* wheels = AddInt(i + 1, 3, &d.m_aMenJi[static_cast<std::size_t>(i)].m_nLunShu);
            wheels->SetTiShi("每台门机单侧参与计算的轮子数，\n常用轮数选择如下：");
            wheels->SetSelectList("4, 6,8,10,12,14 16, 20,24,30");
        }
        m_nHangNum = std::max(n, 0);
        return 1;
    }
    case 2: {
        TitledColumns(*this, {0, 60, 140, 200}, {"轮号", "轮间距(m)", "轮压(kN)"}, 25);
        AddReact(5, ui::kMsgDataChanged, 0, 0);
        AddReact(5, ui::kMsgRefresh, 0, 0);
        CDJLMenJi* crane = CurrentWholeCrane();
        if (!crane) return 0;
        int row = 0;
        // Wheels reuse the load record: m_fX1 holds the spacing and m_fP1 the wheel load.
        for (CDJLHeZai& wheel : crane->m_aLun) {
            ++row;
            AddText(row, 1, " %d", row);
            AddFloat(row, 2, &wheel.m_fX1, "%.3f");
            AddFloat(row, 3, &wheel.m_fP1, "%.2f");
        }
        m_nHangNum = row;
        return 1;
    }
    case 3: {
        Columns(*this, {0, 140, 200});
        AddReact(5, ui::kMsgDataChanged, 0, 0);
        AddReact(5, ui::kMsgRefresh, 0, 0);
        CDJLMenJi* crane = CurrentWholeCrane();
        if (!crane) return 0;
        AddText(1, 1, " 梁左限制");
        AddCheck(1, 2, &crane->m_bLeft)->AddReact(4, 0, 0, 0);
        AddText(2, 1, " 梁左限制范围");
        CETCell* left = AddFloat(2, 2, &crane->m_fLeft, "%.3f");
        left->SetTiShi("门机的左端到梁的最左端的距离，\n向右为正，向左为负！");
        if (!crane->m_bLeft) left->SetState(2);
        AddText(3, 1, " 梁右限制");
        AddCheck(3, 2, &crane->m_bRight)->AddReact(4, 0, 0, 0);
        AddText(4, 1, " 梁右限制范围");
        CETCell* right = AddFloat(4, 2, &crane->m_fRight, "%.3f");
        right->SetTiShi("门机的左端到梁的最右端的距离，\n向左为正，向右为负！");
        if (!crane->m_bRight) right->SetState(2);
        m_nHangNum = 4;
        return 1;
    }
    case 4: {
        Columns(*this, {0, 140, 200});
        AddReact(5, ui::kMsgDataChanged, 0, 0);
        AddReact(5, ui::kMsgRefresh, 0, 0);
        AddText(1, 1, "门机间最小间距(m)");
        CETCell* gap = AddFloat(1, 2, &d.m_fMinDist, "%.3f");
        gap->SetLimit(0, kDjlFloatMax);
        if (d.m_nNumMenJi < 2) gap->SetState(2);
        m_nHangNum = 1;
        return 1;
    }
    default:
        return 0;
    }
}

// Brings the lists in line with a count that was just edited; edits in other cells change nothing
// here. On page 0 the crane list follows m_nNumMenJi, on page 1 the wheel list of the edited crane
// follows its m_nLunShu.
void CDJLCraneTable::AfterDataChange(int row, int column) {
    if (!m_pData) return;
    CDJLData& d = *m_pData;
    if (m_nKind == 0 && row == 1 && column == 2) {
        const int count = std::max(d.m_nNumMenJi, 0);
        const std::size_t before = d.m_aMenJi.size();
        // Resizing may move the cranes in memory, so cells that were given addresses in the list
        // need a fresh fill.
        d.m_aMenJi.resize(static_cast<std::size_t>(count));
        // Going from 1 crane to 2, before is 1, so crane 0 keeps its data and crane 1 gets the
        // defaults. A smaller count drops cranes from the end, and the loop does not run.
        for (std::size_t i = before; i < d.m_aMenJi.size(); ++i) d.m_aMenJi[i] = DefaultMenJi();
        PostRefresh();
    } else if (m_nKind == 1 && column == 3 && row >= 1 && row <= static_cast<int>(d.m_aMenJi.size())) {
        // The crane whose count was edited becomes the current one, which pages 2 and 3 then show.
        d.m_nCurMenJi = row - 1;
        CDJLMenJi& crane = d.m_aMenJi[static_cast<std::size_t>(row - 1)];
        const bool hadNone = crane.m_aLun.empty();
        crane.ResizeWheels(crane.m_nLunShu);
        // The first wheel has no wheel before it, so its spacing starts at 0. A list that already
        // had wheels keeps the spacing entered.
        if (hadNone && !crane.m_aLun.empty()) crane.m_aLun[0].m_fX1 = 0.0f;
        PostRefresh();
    }
}

// Posts a request instead of refilling directly, so the table is not rebuilt in the middle of the
// edit that led to AfterDataChange. The table's address goes along as a ui::Window pointer, and a
// receiver must cast it back to that type first. Without an owner nothing is posted.
void CDJLCraneTable::PostRefresh() {
    if (ui::Window* owner = Owner())
        ui::Post(owner->Handle(), ui::kMsgRefresh, 0, reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(this)));
}

// ---- reinforcement ------------------------------------------------------------

int CDJLRebarTable::ReSetCellData() {
    if (!m_pData) return 0;
    CDJLData& d = *m_pData;
    CDJLCanShu& c = d.m_cCanShu;
    CDJLPeiJin& p = d.m_cPeiJin;
    ClearEasyTable();
    Columns(*this, {0, 140, 240});
    // row moves on with a label and stays for the value beside it, so optional rows need no fixed
    // numbers. The table has 1 row with reinforcement off, 8 with it on and 10 with the stirrup
    // rows as well.
    int row = 1;
    AddText(row, 1, "是否配筋");
    AddCheck(row, 2, &c.m_bPeiJin)->AddReact(4, 0, 0, 0);
    if (c.m_bPeiJin) {
        AddText(++row, 1, "结构重要性系数");
        AddFloat(row, 2, &c.m_fGama0, "%.2f")->SetLimit(0, kDjlFloatMax);
        AddText(++row, 1, "综合分项系数");
        AddFloat(row, 2, &c.m_fGamaF, "%.2f")->SetLimit(0, kDjlFloatMax);
        AddText(++row, 1, "配筋方式");
        static const char* const kModes[2] = {"单筋", "双筋"};
        AddCheck(row, 2, &p.m_nMode, kModes);
        AddText(++row, 1, "纵筋级别");
        CGuiFanEasyTableWnd::Add_ZongJin_JiBie(this, row, 2, &p.m_nZongJin);
        AddText(++row, 1, "箍筋计算");
        AddCheck(row, 2, &p.m_bGuJin)->AddReact(4, 0, 0, 0);
        if (p.m_bGuJin) {
            AddText(++row, 1, " ├箍筋级别");
            CGuiFanEasyTableWnd::Add_GuJin_JieBie(this, row, 2, &p.m_nGuJinJB);
            AddText(++row, 1, " └箍筋间距(mm)");
            CETCell* s = AddFloat(row, 2, &p.m_fGuJinS, "%.f");
            s->SetLimit(5, 1000000);
            s->SetTiShi(" 箍筋间距s值仅影响计算所得Av值，\n Av/s值不变。");
        }
        AddText(++row, 1, "as(mm)");
        CETCell* as = AddFloat(row, 2, &p.m_fAs, "%.f");
        as->SetLimit(5, 200);
        as->SetTiShi("钢筋合力点至截面边缘的距离(mm)。");
        AddText(++row, 1, "配筋调整系数");
        static const char* const kFactors[16] = {"0.5", "0.6", "0.8", "0.9", "1.0", "1.1", "1.2", "1.3",
                                                 "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2.0", "2.5"};
        CETCell* adjust = AddFloat(row, 2, &p.m_fTiaoZheng, "%.2f", 16, kFactors);
        adjust->SetLimit(0, kDjlFloatMax);
        adjust->SetTiShi("配筋调整系数：\n选筋面积=计算配筋面积*调整系数。");
    }
    m_nHangNum = row;
    return 1;
}

// ---- section ------------------------------------------------------------------

int CDJLSectionTable::ReSetCellData() {
    if (!m_pData) return 0;
    CDJLJieMian& s = *m_pData;
    ClearEasyTable();
    Columns(*this, {0, 60, 120, 180, 240});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    std::vector<std::string> ids, names;
    s.GetTypeList(ids, names);
    const auto namePointers = TextPointers(names);
    const auto idPointers = TextPointers(ids);
    AddText(1, 1, "截面类型");
    // The ids make the stored type 1 or 2 rather than the list position 0 or 1.
    AddInt(1, 2, &s.m_nType, static_cast<int>(names.size()), namePointers.data(), nullptr, idPointers.data());
    // Runs before the size cells are added, so that they start from corrected sizes. The limits of
    // 40 below are set on the cells, while CheckData itself raises b, h and bf just to 1.
    s.CheckData();
    // Puts the label in the given column and the size, shown without decimals, in the next one;
    // low is the smallest entry.
    auto size = [&](int row, int column, const char* label, float* value, double low) {
        AddText(row, column, "%s", label);
        AddFloat(row, column + 1, value, "%.0f")->SetLimit(low, 100000);
    };
    int rows = 1;
    if (s.m_nType == CDJLJieMian::kRectangle || s.m_nType == CDJLJieMian::kInvertedT) {
        // m_fDim holds b, bf, h, hf and dh at indexes 1 to 5, an order shared with CheckData and
        // the saved text line.
        size(2, 1, "h(mm)", &s.m_fDim[3], 40);
        size(2, 3, "b(mm)", &s.m_fDim[1], 40);
        rows = 2;
    }
    if (s.m_nType == CDJLJieMian::kInvertedT) {
        size(3, 1, "h`f~(mm)", &s.m_fDim[4], 0);
        size(3, 3, "d`h~(mm)", &s.m_fDim[5], 0);
        size(4, 1, "b`f~(mm)", &s.m_fDim[2], 40);
        rows = 4;
    }
    m_nHangNum = rows;
    return 1;
}
