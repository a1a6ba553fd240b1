#pragma once
// The input tables of the geology and of the soil-domain model: the strata
// shared by the boreholes, the boreholes, the domain's nodes, its display
// switches and its fill regions. Each edits the data its owner points it
// at, in place, and leaves the grid empty without it.

#include <string>
#include <vector>

#include <quaytables/mt_table.h>

#include "gravitymodel/geology.h"
#include "gravitymodel/section_soil.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

// Pick-button codes of the node and fill-region tables.
inline constexpr int kPickNodeCode = 20140114;
inline constexpr int kPickRegionCode = 20140115;

// One row per layer of the first borehole: number, layer number, name and
// slope ratio; the row menu ("层") adds, inserts, deletes, copies and
// pastes layers, at most 19.
class GRAVITYMODEL_EXPORT CMTBZDCTable : public CMTTable {
public:
    static constexpr int kMaxTableLayers = 19;

    CMTBZDCTable();

    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    int DealMenuCmdAdd() override;
    int DealMenuCmdDel(int row) override;
    int DealMenuCmdIns(int row) override;
    int DealMenuCmdCopy(int row) override;
    int DealMenuCmdPaste(int row) override;

    CMTDiZhi* m_pDiZhi = nullptr;  // not owned
    CMTBZDC m_Clipboard;

private:
    // The owner re-reads the page (0x1601).
    void ReRead();
};

// A column per borehole in use: position (when shown), mouth and the
// bottom of every layer.
class GRAVITYMODEL_EXPORT CMTZKTable : public CMTTable {
public:
    int ReSetCellData() override;

    CMTDiZhi* m_pDiZhi = nullptr;  // not owned
    int m_bShowPosition = 1;
    int m_nPositionLabel = 0;  // 0 "距码头前沿距离(m)", else "孔口X坐标(m)"
};

// The extra nodes (editable, with pick buttons when picking is offered)
// and then the fixed nodes (shown only).
class GRAVITYMODEL_EXPORT CTabJieDian : public CMTTable {
public:
    int ReSetCellData() override;

    std::vector<CDMDiCeng_Node>* m_pNodesAdd = nullptr;        // not owned
    const std::vector<CDMDiCeng_Node>* m_pNodesFix = nullptr;  // not owned
    int m_bShowRowNumber = 1;
    int m_bShowComment = 1;
    // Set by a page that has a preview and a picker: the coordinate cells
    // then get pick buttons (while the table is editable).
    int m_bPick = 0;
};

// The display switches of the domain drawing.
class GRAVITYMODEL_EXPORT CTabQHTianLiao : public CMTTable {
public:
    int ReSetCellData() override;

    CDMDiCeng* m_pDiCeng = nullptr;  // not owned
};

// One row per fill region: number, name (read-only unless allowed) and
// the boundary node numbers as typed text.
class GRAVITYMODEL_EXPORT CTabDomainTC : public CMTTable {
public:
    static constexpr int kMaxRows = 300;
    static constexpr std::size_t kMaxTextBytes = 1023;
    static constexpr int kMaxNumbers = 1000;

    CTabDomainTC();

    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    // Region row − 1 takes the numbers of the text, at most 1000, each
    // held within the section's numbering (1 − fixed nodes … extra nodes);
    // nothing is taken when the domain has no nodes. 1.
    int Reset_Node_BianHao(int row, const std::string& text);

    CSoilLayerDomain* m_pDomain = nullptr;  // not owned
    std::string m_strTitle1 = "填料区\n域编号";
    std::string m_strTitle2 = "填料\n名称";
    int m_nWidth[3] = {40, 110, 240};
    int m_bEditName = 0;
    int m_bChanged = 0;
    int m_nNodeColumn = 3;
    int m_bPick = 0;  // as in CTabJieDian
    std::vector<std::string> m_strNodeTexts;  // one per row shown
};

}  // namespace gravitymodel
