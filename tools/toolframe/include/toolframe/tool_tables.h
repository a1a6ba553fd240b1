#pragma once
// The shapes of the tools' grid tables: a CMTTable bound to one object of
// the tool. Subclasses override ReSetCellData (rebuild the grid from the
// bound object) and may override AfterDataChange (take one changed cell
// back). The added members start zeroed; the page sets them before the
// table window is created.

#include <quaytables/mt_table.h>

namespace ui {
class Window;
}

template <class T>
class CToolTable : public CMTTable {
public:
    T* m_pData = nullptr;  // the object whose fields the grid edits
};

// A table that shows one of several things of its object (m_nKind) and
// knows its owner (a page, or an object of the tool that holds the table).
template <class T, class TOwner = ui::Window>
class CToolTablePane : public CMTTable {
public:
    T* m_pData = nullptr;
    int m_nKind = 0;
    TOwner* m_pOwner = nullptr;
};

// A table with two integers whose meaning the tool that uses it gives.
template <class T>
class CToolTableEx : public CMTTable {
public:
    T* m_pData = nullptr;
    int m_nParam1 = 0;
    int m_nParam2 = 0;
};
