#pragma once
// The editing table of one pile, also used to change several piles at once
// (batch mode: each group of rows follows a "是否修改…" check row, and the
// owner copies the checked groups). For PHC and large tubular piles it
// offers the standard types of the pile database and takes the section
// from there. The owner sets every member before the first fill.

#include <string>
#include <vector>

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_zhuang.h"

#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQWZhuangTable : public CMTTable {
public:
    CPDQWZhuangTable() = default;

    // Rebuilds every row from the pile and the working values; for PHC and
    // large tubular piles it refills the standard types first. 1.
    int ReSetCellData() override;
    // Applies the changed row (found by its caption) to the pile.
    void AfterDataChange(int row, int column) override;
    // PHC and large tubular piles: the outer diameter and the wall of the
    // pile's standard type from the standard database, and the inner
    // diameter from them; nothing for other types or a type the database
    // does not hold.
    void UpdateSection();

    CPDQWZhuang* m_pZhuang = nullptr;  // edited in place
    double m_dPianZhuanJiao = 0;       // centre direction, degrees (entered by radius and angle)
    double m_dPianZhuanBanJing = 0;    // centre distance from the cap centroid, m
    int m_nZhuangXing = 0;             // working pile type, applied with SetType
    double m_dBiHou = 0;               // working wall of a pipe pile (of its top piece), mm
    int m_bPiLiang = 0;                // batch mode
    int m_bXiuGaiZhuangXin = 0;        // batch: apply the centre rows
    int m_bXiuGaiZhuangDi = 0;         // batch: apply the tip elevation
    int m_bXiuGaiPoBi = 0;             // batch: apply the vertical and batter rows
    int m_bXiuGaiZhuangXing = 0;       // batch: apply the type and section rows
    int m_nTiShiBmp = 0;               // picture of the centre rows' hints, 0 none
    std::vector<std::string> m_aBiaoZhunXing;  // standard types of the pile database
    int m_nBiHouRow = -1;              // rows remembered for AfterDataChange, -1 not shown
    int m_nWaiJingRow = -1;
    int m_nXiuGaiZhuangXingRow = -1;
    int m_nJieMianShu = 0;             // pieces of a changing steel pipe (1 … 3)
    double m_dJieMianChang[CPDQWZhuang::kMaxWallChanges] = {};  // lengths of the first pieces, m

private:
    // The standard types of the database kind of a PHC (4) or large
    // tubular (5) pile type.
    void FillStandardTypes(int pileType);
};
