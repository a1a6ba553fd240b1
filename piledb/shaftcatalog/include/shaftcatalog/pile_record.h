#pragma once
// CPileRecord: one pile of the database: its type row and its
// property rows as four parallel lists (always of one length).

#include <vector>

#include "piermodel/pile_specification.h"

class CPileRecord {
public:
    CPileRecord() = default;
    CPileRecord(const CPileRecord&) = default;
    CPileRecord& operator=(const CPileRecord&) = default;
    virtual ~CPileRecord();

    // A pile for the add command: the kind, an empty type, zero section
    // values and 22 rows at Nu = -8000 … 13000 kN with Mu, Mcr and Mcrftk 0
    // and flagged.
    static CPileRecord NewPile(int kind);

    CPileSpecification typeRow;
    std::vector<CValueData> nu;  // kN, flag always 1
    std::vector<CValueData> mu;
    std::vector<CValueData> mcr;
    std::vector<CValueData> mcrftk;
    // The ID of each property row as read, which updates are keyed on.
    std::vector<int> rowIds;
};
