#pragma once
// Input tables of a beam or slab section (CLiangJMData): member type, loads,
// geometry, grades, bar ranges and other settings. Each table edits the data
// its owner points it at, in place, and owns nothing; a fill without data
// leaves the grid empty. Rows are numbered from 1: column 1 the caption,
// column 2 the cell (the bar-range table has two caption/value pairs).

#include <string>

#include <materials/guifan_easy_table.h>
#include <quaytables/mt_table.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/tab_custom_rc.h>

#include "sectiondesign_export.h"

// Member type: the kind choice and, for beams, ordinary or deep. Keeps the
// last data shown for each kind and brings it back when the kind returns;
// the first switch to a kind applies that kind's starting values. A fill
// writes nothing into the data (the beam tool's run takes the kind's own
// settings on its copy).
class SECTIONDESIGN_EXPORT CTabLeiXingLiang : public CMTTable {
public:
    CTabLeiXingLiang() = default;

    CLiangJMData* m_pData = nullptr;
    // Remembered data per kind; public so that the owner can assign the
    // loaded data to them before the first fill.
    CLiangJMData m_DeepBeam;
    CLiangJMData m_OrdinaryBeam;
    CLiangJMData m_CompositeBeam;
    CLiangJMData m_Slab;
    CLiangJMData m_CompositeSlab;
    CLiangJMData m_PileCap;
    int m_nFirstFill = 1;
    // In the order ordinary beam, deep beam, composite beam, slab, composite
    // slab, pile cap: 1 until the kind's starting values were applied.
    int m_nFirstUse[6] = {1, 1, 1, 1, 1, 1};

    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

private:
    // The copy of a kind (kind 0: by `deep`) and its first-use index; null
    // for a kind outside 0..4.
    CLiangJMData* CopyOf(int kind, bool deep, int* useIndex);
    void StampCopies();
    void SwitchTo(int kind, bool deep);
};

// Design forces: M, V, T of ordinary members, the stage forces of composite
// members. An edit keeps the torsion switch and the sign of Mq consistent;
// a fill writes nothing.
class SECTIONDESIGN_EXPORT CTabHeZaiLiang : public CMTTable {
public:
    CTabHeZaiLiang() = default;

    CLiangJMData* m_pData = nullptr;
    int m_nTorqueRow = -1;         // row of the torque cell of the last fill with one
    int m_nSpareRow[4] = {-1, -1, -1, -1};

    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    // Part fills: append rows after `row` and leave it at the last row. The
    // second moments' rows only of data with the single-moment switch off,
    // and never in the whole fill (the run takes one moment).
    int ReSetCellData_PT(int& row, std::string scratch, CETCell* cell);
    int ReSetCellData_ZZ(int& row, std::string scratch, CETCell* cell);
    int ReSetCellData_YZ(int& row, std::string scratch, CETCell* cell);
    int ReSetCellData_DH(int& row, std::string scratch, CETCell* cell);

private:
    // A caption and a "%.2f" force cell (float or double) of range ±1000000.
    template <class T>
    CETCell* AddForce(int& row, const char* caption, T* value, const char* tip);
    bool SecondMoments() const { return !m_bWholeFill && m_pData->m_bSingleM == 0; }

    bool m_bWholeFill = false;
};

// Section shape and dimensions as given: a kind without a choice of shape
// shows a rectangle. A fill writes nothing (the beam tool's run fits and
// rounds the sizes on its copy).
class SECTIONDESIGN_EXPORT CTabJiHeLiang : public CMTTable {
public:
    static constexpr const char* kWidthList = "300,350,360,370,400,500,600,700,800,900,1000,2000,3000";
    static constexpr const char* kHeightList = "300,400,500,600,700,800,900,1000,1500,4000";

    CTabJiHeLiang() = default;

    CLiangJMData* m_pData = nullptr;

    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    // Part fills of the shapes.
    int ReSetCellData_JX(int& row, CETCell* cell, std::string widths, std::string heights);
    int ReSetCellData_GZX(int& row, CETCell* cell, std::string widths, std::string heights);
    int ReSetCellData_TX(int& row, CETCell* cell, std::string widths, std::string heights);
    int ReSetCellData_DTX(int& row, CETCell* cell, std::string widths, std::string heights);
    int ReSetCellData_HLX1(int& row, CETCell* cell, std::string widths, std::string heights);
    int ReSetCellData_HLX2(int& row, CETCell* cell, std::string widths, std::string heights);
    // L and inverted L sections have no rows of their own here.
    int ReSetCellData_LX(int& row, CETCell* cell, std::string widths, std::string heights);
    int ReSetCellData_DLX(int& row, CETCell* cell, std::string widths, std::string heights);

private:
    CETCell* AddSize(int& row, const char* caption, float* value, const std::string& list, const char* tip,
                     double low);
};

// Concrete and steel grades, reinforcement mode and the deep-beam settings.
// A steel grade change resets the diameter ranges of the bar selection.
class SECTIONDESIGN_EXPORT CTabDengJiLiang : public CTabCustomRC {
public:
    // The button code of the cross-beam row (composite beam with a bottom
    // cross beam): the owner opens the cross-beam editor.
    static constexpr int kCrossBeamButton = 20140418;

    CTabDengJiLiang() = default;

    CLiangJMData* m_pData = nullptr;
    // An input page's table offers the cross-beam editor's row; a document's
    // table lists values only.
    bool m_bOffersCrossBeamEditor = false;

    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// Bar diameters (and counts of prestressed members) per group, and the
// stirrup or deep-beam horizontal bar diameter and legs.
class SECTIONDESIGN_EXPORT CTabGJFanWeiLiang : public CGuiFanEasyTableWnd {
public:
    CTabGJFanWeiLiang() = default;

    CLiangJMData* m_pData = nullptr;

    int ReSetCellData() override;
};

// Calculation switches (shown), steel centroid distances, the deep beam's
// vertical distributed bars and the torsion ratio ζ.
class SECTIONDESIGN_EXPORT CTabGJQiTaLiang : public CGuiFanEasyTableWnd {
public:
    CTabGJQiTaLiang() = default;

    CLiangJMData* m_pData = nullptr;

    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

private:
    // The torsion switch as the torque makes it, which the read-only box
    // shows; the data keeps its own.
    int m_bTorsionShown = 0;
};
