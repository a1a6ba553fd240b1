#pragma once
// The relative compression depth ξ of a symmetric rectangle in
// small-eccentric compression, tabulated by the section parameters ν1 and ν2
// (appendix E of the 1998 code): one table for grade-1 bars ("E.2.a"), one
// for the other grades ("E.2.b").
//
// Text form (GBK; lines beginning "//" or "##" are comments anywhere):
//   the number of groups
//   per group, in ascending ν1: "ν1 n", then n ascending ν2 values, then
//   the n ξ values that belong to them (values separated by blanks).
// Every group must be one of the code's groups (its ν1 and its entry count)
// and its ξ row must follow the table's pattern; any other text refuses the
// whole table. A table may hold fewer groups than the code lists.
// PJ_COLUMN_GangGong98::Init_Data_XPY_csi parses the form.

#include <vector>

#include "sectiondesign_export.h"

namespace sectiondesign {

enum class XiTableKind {
    kGrade1,       // "E.2.a": ξ rows begin with the ξb placeholder 0, then 0.65 …
    kOtherGrades,  // "E.2.b": ξ rows 0.55, 0.60 …
};

struct XiTableGroup {
    double nu1 = 0;
    std::vector<double> nu2;  // ascending
    std::vector<double> ksi;  // one per ν2
};

struct XiTable {
    XiTableKind kind = XiTableKind::kGrade1;
    std::vector<XiTableGroup> groups;  // ascending ν1
};

// The code's groups of a table: their ν1 in ascending order and the number
// of entries of each.
struct XiCodeGroup {
    double nu1;
    int count;
};
std::vector<XiCodeGroup> XiCodeGroups(XiTableKind kind);

// The table shipped in the library's "GRID" resources, parsed on first use
// (once per process); empty when the resource is missing or refused.
SECTIONDESIGN_EXPORT const XiTable& ShippedXiTable(XiTableKind kind);

}  // namespace sectiondesign
