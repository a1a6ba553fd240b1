// The cut of a polygon by a straight line into the pieces on its two sides.
//
// The edges are walked in order while a side flag says which piece (the
// first F or the second S) the current vertex belongs to. Each crossing
// closes a piece of S (it is appended at once) or continues F, which holds
// vertex 0 and is appended after the last edge.

#include <spacekernel/space_math.h>

#include "spacekernel/polygon_set.h"

namespace {

enum class Side { First, Second };

void AppendPiece(const CGeoPolygon& piece, CYqPolygonSet& C) {
    if (piece.GetVertexCount() >= 3) C.Add_Polygon(piece, 0);
}

}  // namespace

int PolyA_ClipBy_LineB(const CGeoPolygon& P, double x1, double y1, double x2, double y2,
                       CYqPolygonSet& C) {
    const CGeoVertex L0(x1, y1, 0.0), L1(x2, y2, 0.0);
    CGeoPolygon first, second;
    Side side = Side::First;
    const int n = P.GetVertexCount();
    for (int k = 0; k < n; ++k) {
        const CGeoVertex& pv = P.GetVertex(k);
        const CGeoVertex& pw = P.GetVertex((k + 1) % n);
        const CGeoVertex V(pv.x, pv.y, 0.0), W(pw.x, pw.y, 0.0);
        CGeoVertex X;
        switch (CYqSpaceMath::Test_Insertsect_Seg_And_Line_2D(V, W, L0, L1, X)) {
            case 0:
                (side == Side::Second ? second : first).AddVertex(V);
                break;
            case 1: {
                const bool atV = X == V;
                const bool atW = X == W;
                if (side == Side::Second) {
                    if (!atV) second.AddVertex(V);
                    second.AddVertex(X);
                    AppendPiece(second, C);
                    if (!atV) second.Clear();
                } else {
                    if (!atW) second.AddVertex(X);
                    first.AddVertex(V);
                }
                if (!atW) {
                    first.AddVertex(X);
                    side = side == Side::First ? Side::Second : Side::First;
                }
                break;
            }
            default:  // the edge lies on the line
                first.AddVertex(V);
                second.AddVertex(V);
                side = Side::First;
                break;
        }
    }
    AppendPiece(first, C);
    return 1;
}
