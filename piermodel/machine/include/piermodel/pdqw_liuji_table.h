#pragma once
// The editing tables of a mobile machine: its code, outline, nearest
// approaches and wheel count (the page is redrawn and re-read after every
// change, so that the wheel table follows the count), and its wheels, one
// row each (redrawn after every change).

#include <quaytables/mt_table.h>

#include "piermodel/pdqw_liuji.h"
#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQWLiuJiTable : public CMTTable {
public:
    CPDQWLiuJiTable() = default;
    // Six rows; 1 (0 without a machine).
    int ReSetCellData() override;

    CPDQWLiuJi* m_pLiuJi = nullptr;  // edited in place
};

class PIERMODEL_EXPORT CPDQWLiuJiLunTable : public CMTTable {
public:
    CPDQWLiuJiLunTable() = default;
    // A row per wheel in use under the column headers; 1 (0 without a
    // machine).
    int ReSetCellData() override;

    CPDQWLiuJi* m_pLiuJi = nullptr;  // edited in place
};
