#pragma once
// The cell of the default caisson: 3.75 × 3.7, 17 m high, corner haunch
// 0.2, bottom haunch 0.6 × 0.4.

#include "gravitymodel/rect_cell.h"

namespace gm_test {

inline gravitymodel::CMTRectCell DefaultCell(int corbelsAlongL = 0) {
    gravitymodel::CMTRectCell cell;
    cell.B = 3.75;
    cell.L = 3.7;
    cell.H = 17.0;
    cell.a = 0.6;
    cell.h = 0.4;
    cell.c = 0.2;
    cell.bNT_L = corbelsAlongL;
    return cell;
}

}  // namespace gm_test
