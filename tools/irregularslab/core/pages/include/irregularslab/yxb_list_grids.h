#pragma once
// The list grids of the irregular slab: the corners and edges of the
// boundary, of the current opening and of the current local uniform load's
// region (at most 20 corners each), the concentrated loads and the line
// loads (at most 5 each). Cells are bound to the slab data; the row menu
// adds, deletes, inserts, copies and pastes rows, refusing beyond the
// limit with a message at 101.

#include <string>
#include <vector>

#include <toolframe/tool_tables.h>

#include "irregularslab/yxb_data.h"

// Row operations over one list of the slab data. Rows are 1-based.
template <class Item>
class CYxbListGrid : public CToolTable<CYxbData> {
public:
    int DealMenuCmdAdd() override;
    int DealMenuCmdDel(int row) override;
    int DealMenuCmdIns(int row) override;
    // Rows 1 to count − 1 only: the last row is not copied.
    int DealMenuCmdCopy(int row) override;
    int DealMenuCmdPaste(int row) override;

protected:
    // The list the grid holds; null when there is none to edit.
    virtual std::vector<Item>* Items() = 0;
    // Relinks the region or renumbers the loads after a row operation.
    virtual void AfterRows() = 0;
    virtual int Limit() const = 0;
    virtual const char* LimitText() const = 0;

private:
    bool AtLimit(const std::vector<Item>& items);
    int InsertBefore(int row, const Item& item);

    Item m_clipboard{};  // a default row until a row is copied
};

// The corners and edges of one region: number, x, y, [corner restraint],
// edge kind, radius (disabled for a straight edge), [edge restraint],
// [divisions]; a last row repeats corner 1 read-only.
class CYxbCornerGrid : public CYxbListGrid<CYxbBian> {
public:
    int ReSetCellData() override;
    void AfterDataChange(int row, int column) override;

protected:
    // The region of the grid; null when there is none.
    virtual CYxbQuYu* Region() = 0;
    virtual bool HasRestraints() const { return false; }
    virtual bool HasDivisions() const { return true; }
    std::vector<CYxbBian>* Items() override;
    void AfterRows() override;
    int Limit() const override { return 20; }
    const char* LimitText() const override { return "角点数目最多是20个!"; }
};

class CTabYxbBianJie : public CYxbCornerGrid {
protected:
    CYxbQuYu* Region() override;
    bool HasRestraints() const override { return true; }
};

// The current opening.
class CTabYxbDongJiao : public CYxbCornerGrid {
protected:
    CYxbQuYu* Region() override;
};

// The current local uniform load's region.
class CTabYxbJunBuJiao : public CYxbCornerGrid {
protected:
    CYxbQuYu* Region() override;
    bool HasDivisions() const override { return false; }
};

// One row per concentrated load: number, property, x, y, value.
class CTabYxbJiZhong : public CYxbListGrid<CYxbJuBuJiZhong> {
public:
    int ReSetCellData() override;

protected:
    std::vector<CYxbJuBuJiZhong>* Items() override;
    void AfterRows() override;
    int Limit() const override { return 5; }
    const char* LimitText() const override { return "局部集中荷载最多是5个!"; }
};

// One row per line load: number, property, x1, y1, q1, x2, y2, q2.
class CTabYxbXian : public CYxbListGrid<CYxbJuBuXianZai> {
public:
    int ReSetCellData() override;

protected:
    std::vector<CYxbJuBuXianZai>* Items() override;
    void AfterRows() override;
    int Limit() const override { return 5; }
    const char* LimitText() const override { return "局部线性荷载最多是5个!"; }
};
