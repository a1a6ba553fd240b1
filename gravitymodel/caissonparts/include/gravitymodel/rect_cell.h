#pragma once
// One cell of a rectangular caisson seen as the empty space inside it: a
// shaft B × L standing on the base slab, with vertical corner haunches
// (legs c), bottom haunches (a wide, h high) and corbels along two or four
// of its walls. Heights are measured up from the cell bottom; the corbel
// zone works in depths below the cell top. Output centroids are
// (B/2, height) with their z untouched; the corbel-zone routines write the
// depth into y.

#include <array>

#include <spacekernel/dpt_array.h>

#include "gravitymodel/niutui.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

// One part's volume split at a level.
class CGRQWDeadWeightRes {
public:
    virtual ~CGRQWDeadWeightRes() = default;

    double V = 0;        // the whole part
    CDPoint C;           // its centroid
    double VAbove = 0;   // part above the level
    double VBelow = 0;   // part below it
    CDPoint CAbove;
    CDPoint CBelow;
};

class GRAVITYMODEL_EXPORT CMTRectCell {
public:
    virtual ~CMTRectCell() = default;

    // The cell's empty space split at the level (a height above the bottom).
    void GetV(double level, double& volumeAbove, CDPoint& centroidAbove, double& volumeBelow,
              CDPoint& centroidBelow);
    // The empty space of the bottom-haunch zone up to min(level, h); the
    // centroid is written when asked for.
    double GetV_DBJQJ(double level, CDPoint* centroid);
    // The empty space from the bottom up to `top`, split at the level.
    void GetV_ExceptNiuTui(double level, double& above, CDPoint& cAbove, double& below, CDPoint& cBelow, double top);
    // The solid of a corbel ring along all four walls split at the level
    // (depths below the cell top in the centroids' y).
    void GetV_NiuTui(double level, double& above, CDPoint& cAbove, double& below, CDPoint& cBelow);

    double B = 0, L = 0, H = 0;  // width, length, height to the caisson top
    double c = 0;                // vertical corner haunch
    double a = 0, h = 0;         // bottom haunch width and height
    CGRQWNiuTui NiuTui;          // the corbel shape inside the cell
    int bNT_L = 0;               // corbels along the two walls of length L
    int bNT_B = 0;               // corbels along the two walls of length B
    CGRQWDeadWeightRes Whole;    // the owner's totals
    // [0] corbel zone, [1] the rest of the cell.
    std::array<CGRQWDeadWeightRes, 2> Zones;
    // [0] corbel-zone box, [1] corbels, [2] corner pyramids, [4]-[6] pieces
    // below the corbel zone ([3], [7] unused).
    std::array<CGRQWDeadWeightRes, 8> Pieces;
    // [0] box, [1] inner prism, [2] frustum of the four-wall corbel ring.
    std::array<CGRQWDeadWeightRes, 3> Ring;
    // B, L, corbel width, smaller and larger corbel height, inner L, inner B.
    std::array<double, 7> RingDims{};
    CGRQWDeadWeightRes HaunchZone;
    // Central prism, two corner pieces, two side wedges.
    std::array<CGRQWDeadWeightRes, 5> Haunch;
    // B − 2a, L − 2a, h, a, a − c, s, a, s, √2·c.
    std::array<double, 9> HaunchDims{};

private:
    // The corbel zone (the top root height of the cell) split at the level.
    void GetV_WithNiuTui(double level, double& above, CDPoint& cAbove, double& below, CDPoint& cBelow);
};

}  // namespace gravitymodel
