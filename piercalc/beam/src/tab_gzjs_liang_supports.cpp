// The beam calculation grid: the pile-cap weight, pile caps, berthing
// members, piles and span section views, and the edits' side effects.

#include <algorithm>
#include <string>
#include <vector>

#include <piermodel/option_arrays.h>
#include <ui/messages.h>

#include "piercalc/tab_gzjs_liang.h"

namespace {

// Lays out pages of the beam grid over the live calculation data and applies what follows from an
// edit. The builders hand field addresses to the cells, so a typed value needs no copying back,
// the section type excepted. The cap, berthing and pile pages all work on the supports in m_ZMs.
// AfterDataChange tells from m_nMode, row and column which field has just changed, so moving a
// column in a builder means changing its tests as well.
constexpr const char* kHaveNot[] = {"有", "无"};
constexpr const char* kPileTopRestraint[] = {"刚接", "铰接"};
constexpr const char* kSupportWidthTip = "支座宽度，取下横梁或者桩帽的宽度";

}  // namespace

int CTab_GzJs_Liang::ReSetCellData_ZM_control() {
    Begin({100, 80});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    if (!m_pData) return 1;
    Caption(1, 1, "桩帽容重(kN/m^3~)");
    Model(AddDouble(1, 2, &m_pData->m_MatCap.GAMA, "%.3f"));
    // Drawing this page also writes data: with IsPaiJia the flag is cleared, and
    // ReSetCellData_Zhuang then shows modulus, area and inertia instead of a segment count until
    // the flag is set again.
    if (m_pData->IsPaiJia()) m_pData->m_bVariablePiles = 0;
    m_nHangNum = 1;
    return 1;
}

int CTab_GzJs_Liang::ReSetCellData_ZhuangMao() {
    // Both pages edit the same supports, but their columns differ. AfterDataChange repeats this
    // pair of tests to know which page an edited column belongs to.
    if (m_pData && m_pData->IsZongLiang() && m_pData->IsQianBianLiang()) return ReSetCellData_KaoChuan();
    if (!m_pData) {
        Begin({30, 62, 62, 82, 50, 62, 62, 62});
        return 1;
    }
    CJsBase_Liang& d = *m_pData;
    const bool bent = d.IsPaiJia();
    // The width condition implies the stiffness condition, so column 10 is never filled without
    // column 9. Support type 1 with a nonzero model shows Ky alone, type 2 shows both, and model 0
    // hides both whatever the type.
    const bool stiffness = !bent && d.m_nSupportType != 0 && d.m_nModel != 0;
    const bool width = !bent && d.m_nSupportType == 2 && d.m_nModel != 0;
    if (bent) {
        Begin({30, 62, 62, 82, 50, 62, 62, 62},
              {"编号", "有无桩帽", "有无纵梁", "桩帽偏移(m)", "桩数", "桩帽L(m)", "桩帽B(m)", "桩帽H(m)"});
    } else {
        Begin({30, 40, 40, 45, 45, 50, 50, 50, 60, 60},
              {"编号", "有无\n桩帽", (d.m_nKind == 1 || d.m_nKind == 2) ? "有无\n横梁" : "有无\n纵梁", "桩帽\n偏移(m)",
               "桩数", "桩帽L\n(m)", "桩帽B\n(m)", "桩帽H\n(m)", stiffness ? "支座刚度\nKy(MN/m)" : " ",
               width ? "支座宽度\n(m)" : " "});
    }
    m_nTitleHeight = 30;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    // A beam of n spans has n + 1 supports, and the list may be longer or shorter than that. With
    // 3 spans, 6 stored supports give 4 rows and 2 stored supports give 2.
    const std::size_t count = std::min(d.m_ZMs.size(), d.m_Spans.size() + 1);
    for (std::size_t i = 0; i < count; ++i) {
        CGzJs_ZM_of_Liang& cap = d.m_ZMs[i];
        const int row = static_cast<int>(i) + 1;
        AddText(row, 1, "%d", row);
        Model(AddCheck(row, 2, &cap.BV, kHaveNot));
        Model(AddCheck(row, 3, &cap.BD, kHaveNot));
        AddDouble(row, 4, &cap.XOFF, "%.3f")->SetState(2);
        Model(AddInt(row, 5, &cap.m_nPileNum));
        double* sizes[] = {&cap.L, &cap.B, &cap.H};
        for (int c = 0; c < 3; ++c) {
            CETCell* cell = Model(AddDouble(row, 6 + c, sizes[c], "%.3f"));
            // A cap without piles has its three size cells put in state 0. This is decided while
            // the table is built, so a changed pile count shows here only after a rebuild.
            if (cap.m_nPileNum == 0) cell->SetState(0);
        }
        if (stiffness) AddDouble(row, 9, &cap.m_dKy, "%.3f");
        if (width) AddFloat(row, 10, &cap.m_fZZWidth, "%.3f")->SetTiShi(kSupportWidthTip);
    }
    m_nHangNum = static_cast<int>(count);
    return 1;
}

int CTab_GzJs_Liang::ReSetCellData_KaoChuan() {
    // The headings depend on the support type, so it is read before the null check. Without data
    // it counts as 0, which leaves the last two headings blank.
    const int supportType = m_pData ? m_pData->m_nSupportType : 0;
    Begin({30, 40, 40, 50, 50, 50, 60, 60},
          {"编号", "有无\n靠船", "有无\n横梁", "靠船宽\n(m)", "左耳长\n(m)", "右耳长\n(m)",
           supportType == 0 ? " " : "支座刚度\nKy(MN/m)", supportType != 2 ? " " : "支座宽度\n(m)"});
    m_nTitleHeight = 30;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    if (!m_pData) return 1;
    CJsBase_Liang& d = *m_pData;
    const std::size_t count = std::min(d.m_ZMs.size(), d.m_Spans.size() + 1);
    for (std::size_t i = 0; i < count; ++i) {
        CGzJs_ZM_of_Liang& member = d.m_ZMs[i];
        const int row = static_cast<int>(i) + 1;
        AddText(row, 1, "%d", row);
        Model(AddCheck(row, 2, &member.BV, kHaveNot));
        Model(AddCheck(row, 3, &member.BD, kHaveNot));
        float* sizes[] = {&member.m_fKCWidth, &member.m_fLeftEar, &member.m_fRightEar};
        for (int c = 0; c < 3; ++c) {
            CETCell* cell = Model(AddFloat(row, 4 + c, sizes[c], "%.3f"));
            // Zero in BV stands for the first entry of kHaveNot, so a nonzero value means there is
            // no berthing member and its width and ears do not apply.
            if (member.BV != 0) cell->SetState(0);
        }
        // The support cells go to state 0 only when there is neither a pile nor a berthing member.
        // A member with BV 0 keeps them even though its pile count is 0, the value AfterDataChange
        // gives it when its width or ears are edited.
        const bool off = member.m_nPileNum == 0 && member.BV != 0;
        if (supportType > 0) {
            CETCell* ky = AddDouble(row, 7, &member.m_dKy, "%.3f");
            if (off) ky->SetState(0);
            if (supportType == 2) {
                CETCell* w = AddFloat(row, 8, &member.m_fZZWidth, "%.3f");
                w->SetTiShi(kSupportWidthTip);
                if (off) w->SetState(0);
            }
        }
    }
    m_nHangNum = static_cast<int>(count);
    return 1;
}

int CTab_GzJs_Liang::ReSetCellData_Zhuang() {
    // Missing data makes this false, which keeps the next line from dereferencing null and selects
    // the same eight-column layout as a beam without IsPaiJia.
    const bool bent = m_pData && m_pData->IsPaiJia();
    const bool variable = bent && m_pData->m_bVariablePiles;
    if (!m_pData || !bent) {
        Begin({30, 50, 50, 50, 70, 70, 75, 75},
              {"编号", "桩偏移\n(m)", "桩长\n(m)", "角度\n(°)", "单桩竖向\nKy(MN/m)", "", "", ""});
    } else if (variable) {
        Begin({30, 50, 40, 50, 50, 50, 50, 50, 51, 51},
              {"编号", "桩偏移\n(m)", "桩顶\n约束", "桩长\n(m)", "角度\n(°)", "截面\n分段数", "", "灌芯重", "", ""});
    } else {
        Begin({30, 50, 40, 50, 50, 50, 50, 50, 51, 51},
              {"编号", "桩偏移\n(m)", "桩顶\n约束", "桩长(m)", "角度\n(°)", "弹模\nE(MPa)", "截面A\n(m2)",
               "截面I\n(m4)", "桩自重\n(kN)", "灌芯重\n(KN)"});
    }
    m_nTitleHeight = 34;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    if (!m_pData) return 1;
    CJsBase_Liang& d = *m_pData;

    // The current support is 1-based; one outside the list shows nothing.
    std::size_t first = 0, end = d.m_ZMs.size();
    if (!m_bShowAllZM) {
        // With 4 supports, current number 2 gives the range 1 to 2, and number 5 gives 4 to 4,
        // which is empty. Zero and negative numbers are raised to the first support.
        const int current = std::max(m_nCurZM - 1, 0);
        first = static_cast<std::size_t>(current);
        end = first < d.m_ZMs.size() ? first + 1 : first;
    }
    int row = 0;
    for (std::size_t c = first; c < end; ++c) {
        CGzJs_ZM_of_Liang& support = d.m_ZMs[c];
        for (std::size_t p = 0; p < support.m_Piles.size(); ++p) {
            CGzJs_Pile_of_Liang& pile = support.m_Piles[p];
            ++row;
            // The label restarts its pile number at each support while the row runs on: the first
            // pile of support 2 is "2-1" and sits in row 4 if support 1 has three piles.
            AddText(row, 1, "%d-%d", static_cast<int>(c) + 1, static_cast<int>(p) + 1);
            CETCell* offset = AddFloat(row, 2, &pile.m_fOffset, "%.3f");
            offset->SetTiShi("注意：此偏移为桩沿着梁计算方向，\n       相对于桩帽中心的偏移量。");
            if (!bent || d.m_bPileAtCapCentre) offset->SetState(2);
            // The restraint column exists only with IsPaiJia and pushes the later ones right, so
            // the length is in column 4 there and in column 3 otherwise. The cells must be added
            // in the order of the headings passed to Begin.
            int column = 3;
            if (bent) AddCheck(row, column++, &pile.m_nTopRestraint, kPileTopRestraint);
            CETCell* length = AddFloat(row, column++, &pile.m_fLen, "%.3f");
            length->SetTiShi("此处桩长为计算桩长");
            if (!bent) length->SetState(2);
            Model(AddFloat(row, column++, &pile.m_fAngle, "%.3f"));
            if (bent && variable) {
                CETCell* sections = AddInt(row, column++, &pile.m_nJMNum);
                sections->SetLimit(1, 5);
                sections->SetSelectList("1,2,3,4,5");
                sections->SetButton(1, 1002);
                sections->SetTiShi("注意：对于变截面桩点击右边按钮，\n在弹出对话框中设置桩的具体参数。");
            } else if (bent) {
                // A uniform pile is described by its first segment alone. The list must hold one
                // before front() is called, so an empty list gets a segment with the default
                // values.
                if (pile.m_JM.empty()) pile.m_JM.resize(1);
                JieMian& top = pile.m_JM.front();
                AddDouble(row, column++, &top.m_dE, "%.1f");
                AddDouble(row, column++, &top.m_dA, "%.4f");
                AddDouble(row, column++, &top.m_dI, "%.6f");
            }
            if (bent) {
                AddFloat(row, column++, &pile.m_fWeight, "%.3f");
                AddFloat(row, column++, &pile.m_fWeightGX, "%.3f")->SetLimit(0, 1e10);
            } else {
                CETCell* ky = AddDouble(row, column, &pile.m_dKy, "%.3f");
                // A lone pile keeps its stiffness cell as it is. IsHaveZhiZhuang is asked only
                // about a support with two or more piles, and a zero answer puts the cells of all
                // its piles in state 0.
                if (support.m_Piles.size() > 1 && d.IsHaveZhiZhuang(&support) == 0) ky->SetState(0);
            }
        }
    }
    m_nHangNum = row;
    return 1;
}

int CTab_GzJs_Liang::ReSetCellData_LiangJM() {
    Begin({120, 100});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    if (!m_pLiang) return 1;
    Caption(1, 1, "截面类型");
    const char* shapes[5];
    for (int i = 0; i < 5; ++i) shapes[i] = pier::G_strLJM[static_cast<std::size_t>(i)].c_str();
    AddInt(1, 2, &m_nJMType, 5, shapes)->AddReact(4, 0, 0, 0);
    CPDQWSection_L& sect = m_pLiang->sect;
    const int shape = m_pLiang->GetType();
    // Rows are numbered as they are added because the shape decides how many there are. Shape 0
    // without the half-composite stage ends at row 10. Shape 2 adds three rows for each flange and
    // ends at 16, and the half-composite stage adds two more.
    int row = 1;
    auto size = [&](const char* caption, double* value) {
        Caption(++row, 1, caption);
        CETCell* cell = AddDouble(row, 2, value, "%.0f");
        cell->SetLimit(0, 1e7);
        return cell;
    };
    size(shape == 0 ? "宽(mm)" : "腹板宽(mm)", &sect.B);
    size("高(mm)", &sect.H);
    if (shape == 1 || shape == 2) {
        size("上翼缘宽(mm)", &sect.Bt);
        size("上翼缘外缘高(mm)", &sect.Ht1);
        size("上翼缘根部高(mm)", &sect.Ht2);
    }
    if (shape == 2 || shape == 5) {
        size("下翼缘宽(mm)", &sect.Bd);
        size("下翼缘外缘高(mm)", &sect.Hd1);
        size("下翼缘根部高(mm)", &sect.Hd2);
    }
    size("现浇层宽(mm)", &sect.BXJ)->SetTiShi("相当于梁上板缝宽");
    size("现浇层高(mm)", &sect.HXJ);
    Caption(++row, 1, "截面参数");
    AddText(row, 2, "");
    auto stage = [&](const char* area, const char* inertia, double a, double i) {
        Caption(++row, 1, area);
        AddText(row, 2, "%.0f", a);
        Caption(++row, 1, inertia);
        AddText(row, 2, "%.0f", i);
    };
    // The three variables are reused, so each stage has to be printed before the next call
    // overwrites them. The results are plain text, not bound cells, which is why AfterDataChange
    // rebuilds the table after a size is edited.
    double a = 0, i = 0, y = 0;
    sect.GetJieMianCS_NoDieHe(a, i, y);
    stage("截面A0(mm^2~)", "截面I0(mm^4~)", a, i);
    if (m_pData && m_pData->GetType_BanDieHe() == 1) {
        // A beam that is not a CGzJs_LiangKua has no half-composite layer depth of its own, so the
        // cast yields null and the depth passed is 0.
        const auto* span = dynamic_cast<const CGzJs_LiangKua*>(m_pLiang);
        sect.GetJieMianCS_BanDieHe(a, i, y, span ? span->m_fHXJ_BDH : 0.0);
        stage("半叠合截面A1(mm^2~)", "半叠合截面I1(mm^4~)", a, i);
        sect.GetJieMianCS_QuanDiHe(a, i, y);
        stage("全截面A2(mm^2~)", "全截面I2(mm^4~)", a, i);
    } else {
        sect.GetJieMianCS_QuanDiHe(a, i, y);
        stage("全截面A1(mm^2~)", "全截面I1(mm^4~)", a, i);
    }
    if (m_pData && m_pData->m_bFromModel == 1) SetTableState(2);
    m_nHangNum = row;
    return 1;
}

void CTab_GzJs_Liang::AfterDataChange(int row, int column) {
    // This block comes before the null check because the section page needs only m_pLiang. The
    // type cell is bound to m_nJMType, so the choice must reach the beam before the table is
    // rebuilt from GetType.
    if (m_nMode == 8 && column == 2) {
        if (row == 1 && m_pLiang) m_pLiang->SetType(static_cast<PDQW_LJM_TYPE>(m_nJMType));
        UpdateTable();
    }
    if (!m_pData) return;
    CJsBase_Liang& d = *m_pData;
    // Column 5 is the pile count only on the cap page; on the berthing page it is the left ear,
    // hence the exclusion.
    if (m_nMode == 6 && column == 5 && !(d.IsZongLiang() && d.IsQianBianLiang())) {
        // A support outside the list changes nothing.
        const auto index = static_cast<std::size_t>(std::max(row - 1, 0));
        if (index < d.m_ZMs.size()) {
            CGzJs_ZM_of_Liang& support = d.m_ZMs[index];
            // Lowering the count drops piles from the end, raising it appends default ones, and a
            // negative count empties the list. Resizing can move the piles in memory and leave
            // cells bound to them with stale addresses, so the refresh is sent afterwards.
            support.m_Piles.resize(static_cast<std::size_t>(std::clamp(support.m_nPileNum, 0, CGzJs_ZM_of_Liang::kMaxPiles)));
            if (ui::Window* page = Owner()) page->Send(ui::kMsgRefresh);
        }
    }
    if (m_nMode == 0) {
        if ((column == 2 && row == 4) || (column == 6 && (row == 1 || row == 2 || row == 5))) {
            // The data is reset before the message goes out, so that receivers read the new state.
            d.ResetData_All();
            SendToPageHolder(ui::kMsgDataChanged);
        }
        if (column == 4 && row == 3) SendToPageHolder(ui::kMsgDataChanged);
        if (column == 4 && row == 4) {
            // Kind 0 with right end 3 forces support type 0, which also removes the stiffness and
            // width columns from the support pages.
            if (d.m_nKind == 0 && d.m_nRightEnd == 3) d.m_nSupportType = 0;
            SendToPageHolder(ui::kMsgDataChanged);
        }
        if (column == 2 && row == 1 && d.m_nConstruction == 1) d.m_PJ.m_nOptionK = 0;
    }
    if (m_nMode == 2 && column == 6) d.ResetData_All();
    if (m_nMode == 6 && d.IsZongLiang() && d.IsQianBianLiang() && column >= 4 && column <= 6) {
        const int last = static_cast<int>(d.m_Spans.size());
        // A row past the last span end is pulled back to it, unlike in the pile-count branch: with
        // 3 spans, row 9 gives index 3, the fourth support.
        const auto index = static_cast<std::size_t>(std::min(std::max(row - 1, 0), last));
        if (index < d.m_ZMs.size()) {
            CGzJs_ZM_of_Liang& member = d.m_ZMs[index];
            // The cap length and offset are derived from the berthing sizes. Width 2.0 with ears
            // of 0.5 left and 1.0 right gives L 3.5 and XOFF 0.25, so a longer right ear makes the
            // offset positive.
            member.L = member.m_fKCWidth + member.m_fLeftEar + member.m_fRightEar;
            member.m_nPileNum = 0;
            member.XOFF = (member.m_fRightEar - member.m_fLeftEar) * 0.5;
        }
    }
}
