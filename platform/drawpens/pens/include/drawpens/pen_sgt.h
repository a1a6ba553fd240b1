#pragma once
// Sketch pens: CPenSGT draws sketches in millimetres; CPenSGT2 adds
// tables of texts.

#include <string>
#include <vector>

#include "drawpens/pen_jt.h"

#include "drawpens_export.h"

class DRAWPENS_EXPORT CPenSGT : public CPenJT {
public:
    // The option set's tables and sizes (null: the defaults).
    explicit CPenSGT(const COptItem* opt = nullptr);
    ~CPenSGT() override;
};

struct Cp_dbl2 {
    double x = 0.0;
    double y = 0.0;
};

class DRAWPENS_EXPORT CPenSGT2 : public CPenSGT {
public:
    using CPenSGT::CPenSGT;

    // A grid from the top-left origin: columns of the widths, rows of the
    // height, each cell's text centred in it (table text height). Shape 0
    // draws every line (others: only the frame and the header line). 1, or
    // 0 without columns or rows.
    int draw_sheet(Cp_dbl2 origin, int shape, const std::vector<double>& colWidths, double rowHeight,
                   const std::vector<std::vector<std::string>>& rows);
};
