#pragma once
// The editing table of one deck slab (or of several in batch mode, each
// group behind a "是否修改…" check): laying, pieces, slab type, bearing
// across the laying direction, thicknesses and axis offsets. The kind
// picks the rows: 1 edge slab, 5 interval slab, 2, 6 and 7 further kinds,
// any other value a general slab.

#include <string>
#include <vector>

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_ban.h"
#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQWBanTable : public CMTTable {
public:
    static constexpr int kPieceButton = 20131205;  // + piece number
    static constexpr int kSlabButton = 20131206;

    CPDQWBanTable() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    // The owner's total length, and what the unequal pieces take of it.
    void GetDBLength(double& total, double& used) const;

    CPDQWBan* pBan = nullptr;  // edited in place
    int bThickOnly = 0;
    int kind = 0;
    std::vector<std::string> axisNames;
    const char* const* layoutNames = nullptr;  // the two laying choices, the owner's
    int bBatch = 0;
    int bEditLayout = 0, bEditType = 0, bEditThick = 0, bEditAxis = 0, bEditAir = 0;
    int bExpand = 0;
    std::vector<int> pieceEdit;  // batch: apply the hollow-core piece i
    double totalLength = 0;
    std::string buttonText = "点右侧按钮编辑";
};
