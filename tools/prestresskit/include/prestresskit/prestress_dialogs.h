#pragma once
// The tabs both prestressed member tools share: the prestress parameters
// (230), the other parameters (231) with the button to the indirect
// reinforcement under the anchorages (235), and the steel-area estimate of
// the reinforcement tabs. Each tab holds one grid bound to the member,
// which edits it in place; Enter and Esc do nothing on a tab.

#include <string>
#include <string_view>

#include <tendoncalc/wanqu_tables.h>
#include <toolframe/tool_sub_page.h>
#include <ui/dialog.h>

class CPrestressToolJiSuan;

namespace prestresskit {
inline constexpr int kPrestressTabId = 230;
inline constexpr int kOtherTabId = 231;
inline constexpr int kIndirectDialogId = 235;
inline constexpr int kGridPlaceholderId = 1103;
inline constexpr int kIndirectButtonId = 1198;
inline constexpr int kIndirectGridId = 1196;
inline constexpr int kFormNoneId = 1161;
inline constexpr int kFormMeshId = 1162;
inline constexpr int kFormSpiralId = 1163;
inline constexpr int kEstimateTextId = 1014;

// The templates in dialog units, for "宋体" 10.
const ui::DialogTemplate& PrestressTabTemplate();
const ui::DialogTemplate& OtherTabTemplate();
const ui::DialogTemplate& IndirectDialogTemplate();

// Whether the other-parameters tab offers the indirect reinforcement:
// post-tensioned with the local-compression check on.
bool OffersIndirectReinforcement(const CWanQuData& data);

// The estimate text of a reinforcement tab: the calculation (a temporary
// one of the tool, bound to the member) prepared, the areas As, A's, A'p,
// the tool's fourth line, the required and the entered Ap.
std::string SteelAreaEstimate(CPrestressToolJiSuan& calc, CWanQuData& data, std::string_view fourthLine);
}  // namespace prestresskit

// "预应力参数".
class CDlgYYLCanShu : public CToolSubPage {
public:
    CDlgYYLCanShu();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void Refresh();

    CWanQuData* m_pData = nullptr;
    CTabWQYYLCS_2011 m_table;
};

// "其它信息".
class CDlgQiTaCanShu : public CToolSubPage {
public:
    CDlgQiTaCanShu();
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    // The button's visibility, then the grid.
    void Refresh();
    // Button 1198: the indirect reinforcement of the member.
    void OnIndirectButton();

    CWanQuData* m_pData = nullptr;
    CTabWQQiTa_2011 m_table;
};

// "间接钢筋的配置": the form of the indirect reinforcement, stored in the
// member as soon as a radio is clicked, and the grid of its sizes.
class CDlgJianJieGangJin : public ui::Dialog {
public:
    explicit CDlgJianJieGangJin(CWanQuData* data);
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnFormClicked();

    CWanQuData* m_pData = nullptr;
    int m_nForm = 0;
    CTabJuYa m_table;
};
