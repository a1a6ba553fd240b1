#pragma once
// The wave-force override dialog: for one condition and water level at a
// time the computed crest or trough profile beside its editable adopted
// copy, both drawn side by side. The caller fills both arrays and reads
// the adopted one back after OK.

#include <array>
#include <memory>

#include <calcframe/dxf_wnd.h>
#include <gravitymodel/mt_load_kinds.h>
#include <quaytables/mt_table.h>
#include <ui/dialog.h>

#include "wavethrust/bll_host_data.h"

class CBase_SGT;

namespace wavethrust {

inline constexpr int kBllModifyTemplate = 26009;
inline constexpr int kBllModifyPreview = 26002;
inline constexpr int kBllModifyValues = 26003;
inline constexpr int kBllModifySelector = 26005;
inline constexpr int kBllCases = kWaterLevels * kConditions;  // index level·3 + condition

// The condition and water-level choice.
class CBLLCaseTable : public CMTTable {
public:
    int ReSetCellData() override;

    int* m_pCondition = nullptr;
    int* m_pLevel = nullptr;
    int m_nConstruction = 1;  // the construction condition is offered
};

// The computed profile beside the editable adopted one.
class CBLLModifyTable : public CMTTable {
public:
    int ReSetCellData() override;

    gravitymodel::CMTBoLangLi* m_pComputed = nullptr;
    gravitymodel::CMTBoLangLi* m_pAdopted = nullptr;
    int m_nTrough = 0;  // 0 crest, 1 trough
};

class CDlgBLLModify : public ui::Dialog {
public:
    explicit CDlgBLLModify(ui::Window* parent = nullptr);
    ~CDlgBLLModify() override;

    bool OnInitDialog() override;
    // 1 when a computed load of an offered condition has a profile with a
    // point.
    int HasProfiles() const;
    // The construction condition has no extreme levels (0 → 1, 3 → 2); the
    // selected loads follow the selection.
    void SelectCase();
    void DrawPreview();

    std::array<gravitymodel::CMTBoLangLi, kBllCases> m_computed;
    std::array<gravitymodel::CMTBoLangLi, kBllCases> m_adopted;
    int m_nConstruction = 1;
    CDxfWnd m_preview;
    std::unique_ptr<CBase_SGT> m_pDrawing;
    CBLLCaseTable m_caseTable;
    CBLLModifyTable m_valueTable;
    int m_nCondition = 0;
    int m_nLevel = 0;
    gravitymodel::CMTBoLangLi* m_pComputed = nullptr;
    gravitymodel::CMTBoLangLi* m_pAdopted = nullptr;

private:
    void OnDataChanged();
    void OnRefresh();
};

}  // namespace wavethrust
