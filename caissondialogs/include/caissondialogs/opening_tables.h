#pragma once
// The grids of the opening dialogs: the opening sizes, the arrangement of
// a wall's vertical holes per face, and the clear distances and sizes of
// one face's holes.

#include <string>
#include <vector>

#include <gravitymodel/wall_opens.h>
#include <quaytables/mt_table.h>

// Button codes of the two hole tables.
inline constexpr int kArrangeFaceCode = 2016030801;
inline constexpr int kChooseSizeCode = 2016030802;

// The list of opening sizes: height, width and chamfer, the chamfer
// limited to half the smaller side.
class CKongDongChiCunTable : public CMTTable {
public:
    int ReSetCellData() override;
    // The chamfers offered for a height and width: 0.1, 0.2, … while within
    // half the smaller side (1e-5 spare), at most five, one decimal each.
    static std::vector<std::string> ChamferChoices(double height, double width);

    std::vector<gravitymodel::CGRQWCXOpen>* m_pSizes = nullptr;
};

// One row per face of a wall (one when the wall is uniform): switch, top
// distance, hole count, offset and the button of the face's holes.
class CKongDongPaiLieTable : public CMTTable {
public:
    int ReSetCellData() override;
    // A new hole count brings the face's clear distances (count − 1) and
    // size choices (count) in step.
    void AfterDataChange(int row, int column) override;
    // The face a row shows (face 1 for a uniform wall); null beyond them.
    gravitymodel::CGRQWCXOpens* FaceOfRow(int row) const;

    gravitymodel::CGRQWWallOpens* m_pOpens = nullptr;
    int m_bMultiColumn = 0;  // the multi-column layout; never switched on here
    std::string m_strButton = "点击右侧按钮交互";
    int m_nCountColumn = 2;
};

// The vertical holes of one face: their clear distances and size buttons.
class CCaptionTable : public CMTTable {
public:
    int ReSetCellData() override;

    std::vector<double>* m_pGaps = nullptr;
    std::string m_strCaption = "点击右侧按钮选择";
};
