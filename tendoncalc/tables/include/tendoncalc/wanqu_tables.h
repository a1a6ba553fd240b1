#pragma once
// The input tables of the prestressed flexural member. Each table edits a
// CWanQuData (or its prestress block) in place through pointers bound into
// its cells; the owner sets the data pointer before the first fill and keeps
// the data alive as long as the table. A table whose pointer is null fills
// no rows. Fills build cells only, so the same object serves as a grid on a
// page and, filled without a window, as a table in a document.

#include <quaytables/mt_table.h>
#include <sectiondesign/tab_custom_rc.h>

#include "tendoncalc/wanqu_data.h"

#include "tendoncalc_export.h"

// Other parameters, JTJ 267-98: local compression, bar and stirrup grades,
// concrete, seismic factors, span, deflection and lifting factor.
class TENDONCALC_EXPORT CTabWQQiTa : public CTabCustomRC {
public:
    CTabWQQiTa() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CWanQuData* m_pData = nullptr;
    // The stirrup area per metre (mm²/m) the stirrup-area row shows, as of
    // the last fill.
    float m_fGuJinArea = 0;

protected:
    // The stirrup area of the data into m_fGuJinArea (a spacing not above
    // zero taken as 70; the data keeps its own).
    void UpdateGuJinArea();
};

// Other parameters, JTS 151-2011, with user-defined materials.
class TENDONCALC_EXPORT CTabWQQiTa_2011 : public CTabWQQiTa {
public:
    CTabWQQiTa_2011() = default;
    int ReSetCellData() override;
};

// Indirect reinforcement under the anchorages: the grid mesh
// (nIndirectForm 1) or the spiral (any other value).
class TENDONCALC_EXPORT CTabJuYa : public CMTTable {
public:
    CTabJuYa() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    int ReSetCellData_FangGe();
    int ReSetCellData_LuoXuan();

    CYYLData* m_pData = nullptr;
};

// Prestress parameters, JTJ 267-98.
class TENDONCALC_EXPORT CTabWQYYLCS : public CMTTable {
public:
    CTabWQYYLCS() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CWanQuData* m_pData = nullptr;
};

// Prestress parameters, JTS 151-2011.
class TENDONCALC_EXPORT CTabWQYYLCS_2011 : public CTabWQYYLCS {
public:
    CTabWQYYLCS_2011() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
};

// The four kinds of steel (PT, PC, ST, SC): row counts and the properties
// shared by the rows of a kind. Sends 0x1611 with the current row, which
// the owner maps to the rows table's kind.
class TENDONCALC_EXPORT CTabWQPeiJin1 : public CMTTable {
public:
    CTabWQPeiJin1() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    // The prestressing-steel diameter cell at (row, column) for the steel
    // kinds of JTS 151-2011, or of JTJ 267-98. The cell argument is unused.
    int ReSetCellData_YYL_D_2011(CETCell* cell, float& diameter, int row, int column);
    int ReSetCellData_YYL_D(CETCell* cell, float& diameter, int row, int column);

    CWanQuData* m_pData = nullptr;
};

// The rows of one kind of steel (m_nKind: 1 PT, 2 PC, 3 ST, 4 SC).
class TENDONCALC_EXPORT CTabWQPeiJin2 : public CMTTable {
public:
    CTabWQPeiJin2() = default;
    int ReSetCellData() override;
    // Compression-side distances beyond the depth become half the depth.
    void AfterDataChange(int row, int column) override;
    int ReSetCellData_YYL_La();
    int ReSetCellData_YYL_Ya();
    int ReSetCellData_FYYL_La();
    int ReSetCellData_FYYL_Ya();

    int m_nKind = 1;
    CWanQuData* m_pData = nullptr;
};
