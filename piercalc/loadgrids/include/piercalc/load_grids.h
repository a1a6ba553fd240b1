#pragma once
// The grids that edit a slab load set in place: the wheels of the current
// machine, the machine parameters, the corner loads, the number of
// machinery cases, the cases and the action points of the current case.
// The classes ending in _SGQ edit the construction period, the others the
// use period. The creator sets m_pData before the first fill.

#include <string>

#include <quaytables/mt_table.h>

#include "piercalc/load_set.h"
#include "piercalc_export.h"

// The wheels of the period's current machine.
class PIERCALC_EXPORT CTabLunZai : public CMTTable {
public:
    CTabLunZai() = default;
    // 0 when there is no current machine (construction period: also when it
    // has no machines).
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CJsBase_Ban* m_pData = nullptr;  // not owned

protected:
    explicit CTabLunZai(bool construction) : m_bConstruction(construction) {}
    bool m_bConstruction = false;
};

class PIERCALC_EXPORT CTabLunZai_SGQ : public CTabLunZai {
public:
    CTabLunZai_SGQ() : CTabLunZai(true) {}
};

// The machine switch, the current machine and its parameters. An edit
// brings the current machine's wheels to its wheel count, new wheels named
// by the letters that follow ("E" after four, "AA" after "Z").
class PIERCALC_EXPORT CTabJXHZ : public CMTTable {
public:
    CTabJXHZ() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CJsBase_Ban* m_pData = nullptr;

protected:
    explicit CTabJXHZ(bool construction) : m_bConstruction(construction) {}
    bool m_bConstruction = false;
};

class PIERCALC_EXPORT CTabJXHZ_SGQ : public CTabJXHZ {
public:
    CTabJXHZ_SGQ() : CTabJXHZ(true) {}
};

// Container and hatch-cover corner loads; the fill makes the working
// copies the search uses.
class PIERCALC_EXPORT CTabJunBuHZ : public CMTTable {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CJsBase_Ban* m_pData = nullptr;
};

// The number of machinery cases: the fill sizes the case list and the case
// marks and names the default-named cases by their position.
class PIERCALC_EXPORT CTabLJGK_Num : public CMTTable {
public:
    CTabLJGK_Num() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CJsBase_Ban* m_pData = nullptr;
    int m_nGKNum = 0;  // the case count of the last fill

protected:
    explicit CTabLJGK_Num(bool construction) : m_bConstruction(construction) {}
    bool m_bConstruction = false;
};

class PIERCALC_EXPORT CTabLJGK_Num_SGQ : public CTabLJGK_Num {
public:
    CTabLJGK_Num_SGQ() : CTabLJGK_Num(true) {}
};

// The machinery cases. A fixed case's action-point button sends the code
// 740 + case index (use period) or 74 + case index (construction period).
class PIERCALC_EXPORT CTabLJGK : public CMTTable {
public:
    CTabLJGK() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;
    // 0 with a box naming the first two cases of the same name, else 1.
    int CheckName();

    CJsBase_Ban* m_pData = nullptr;
    std::string m_strButton = "-->";

protected:
    explicit CTabLJGK(bool construction) : m_bConstruction(construction) {}
    bool m_bConstruction = false;
};

class PIERCALC_EXPORT CTabLJGK_SGQ : public CTabLJGK {
public:
    CTabLJGK_SGQ() : CTabLJGK(true) {}
};

// The point count and the current machine of the current case, and the
// slab size basis.
class PIERCALC_EXPORT CTabLJPt_Num : public CMTTable {
public:
    CTabLJPt_Num() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CJsBase_Ban* m_pData = nullptr;

protected:
    explicit CTabLJPt_Num(bool construction) : m_bConstruction(construction) {}
    bool m_bConstruction = false;
};

class PIERCALC_EXPORT CTabLJPt_Num_SGQ : public CTabLJPt_Num {
public:
    CTabLJPt_Num_SGQ() : CTabLJPt_Num(true) {}
};

// The action points of the current case's shown machine. An edit selects
// the current point (construction period: only while none is selected).
class PIERCALC_EXPORT CTabLJPt : public CMTTable {
public:
    CTabLJPt() = default;
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

    CJsBase_Ban* m_pData = nullptr;

protected:
    explicit CTabLJPt(bool construction) : m_bConstruction(construction) {}
    bool m_bConstruction = false;
};

class PIERCALC_EXPORT CTabLJPt_SGQ : public CTabLJPt {
public:
    CTabLJPt_SGQ() : CTabLJPt(true) {}
};
