/*
 * Box arithmetic under the octree: a box is grown, cut into eight cells and tested against
 * another. The tree descends by the strict IsInside when it stores and prunes by the closed
 * IsOverlaped when it searches, so an item that merely touches a query is still reached. Corners
 * are taken as given and not put in order.
 */
#include "spacekernel/octree.h"

#include <glport/immediate.h>

void CYqOctaBox::SetBox(double x0, double y0, double z0, double x1, double y1, double z1) {
    *this = CYqOctaBox(x0, y0, z0, x1, y1, z1);
}

int CYqOctaBox::IsValid() const { return xmin < xmax && ymin < ymax && zmin < zmax; }

void CYqOctaBox::Inflate(double dx, double dy, double dz) {
    xmin -= dx / 2;
    xmax += dx / 2;
    ymin -= dy / 2;
    ymax += dy / 2;
    zmin -= dz / 2;
    zmax += dz / 2;
}

void CYqOctaBox::Split(CYqOctaBox out[8], float loose) const {
    // With loose 0.2 a box 0..10 gives h = 10 * 1.2 * 0.5 = 6: low cells take 0..6, high cells
    // 4..10, sharing a band of 2. This box must not be an element of out, as its bounds are read
    // again for each child.
    const double f = static_cast<double>(loose) + 1.0;
    const double hx = Width() * f * 0.5, hy = Length() * f * 0.5, hz = Height() * f * 0.5;
    // Which half each child takes along x, y, z (true: the high half).
    static constexpr bool kHigh[8][3] = {{false, false, true}, {false, true, true},
                                         {true, true, true},   {true, false, true},
                                         {false, false, false}, {false, true, false},
                                         {true, true, false},  {true, false, false}};
    // The side on the parent's face is copied and only the inner side is computed, so outer faces
    // stay exactly equal.
    auto span = [](bool high, double lo, double hi, double h, double& a, double& b) {
        a = high ? hi - h : lo;
        b = high ? hi : lo + h;
    };
    for (int i = 0; i < 8; ++i) {
        CYqOctaBox& c = out[i];
        span(kHigh[i][0], xmin, xmax, hx, c.xmin, c.xmax);
        span(kHigh[i][1], ymin, ymax, hy, c.ymin, c.ymax);
        span(kHigh[i][2], zmin, zmax, hz, c.zmin, c.zmax);
    }
}

int CYqOctaBox::IsInside(const CYqOctaBox& outer) const {
    // A box of zero size passes when it lies between the faces, so points can be stored.
    return xmin > outer.xmin && xmax < outer.xmax && ymin > outer.ymin && ymax < outer.ymax &&
           zmin > outer.zmin && zmax < outer.zmax;
}

int CYqOctaBox::IsOverlaped(const CYqOctaBox& other) const {
    return xmin <= other.xmax && xmax >= other.xmin && ymin <= other.ymax &&
           ymax >= other.ymin && zmin <= other.zmax && zmax >= other.zmin;
}

void CYqOctaBox::DrawMeGL() const {
    const double xs[2] = {xmin, xmax}, ys[2] = {ymin, ymax}, zs[2] = {zmin, zmax};
    glport::Begin(GL_LINES);
    // Four edges along each axis, one for each corner of the other two.
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            glport::Vertex3d(xmin, ys[a], zs[b]);
            glport::Vertex3d(xmax, ys[a], zs[b]);
            glport::Vertex3d(xs[a], ymin, zs[b]);
            glport::Vertex3d(xs[a], ymax, zs[b]);
            glport::Vertex3d(xs[a], ys[b], zmin);
            glport::Vertex3d(xs[a], ys[b], zmax);
        }
    glport::End();
}
