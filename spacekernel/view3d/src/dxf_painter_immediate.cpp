// Immediate drawing of points, lines, arcs, circles, SOLIDs, 3DFACEs and
// inserts. In GL_SELECT mode the same geometry goes out without attribute
// pushes or line types (colour has no effect there).

#include <cmath>
#include <vector>

#include <glport/immediate.h>
#include <glport/lighting.h>
#include <glport/matrix.h>
#include <glport/raster_size.h>
#include <glport/state.h>

#include "dxf_painter_context.h"

using spacekernel::view3d::ForEachArcAngle;
using spacekernel::view3d::kDegToRad;

namespace {

// Enable switches, line stipple and width, and the current colour all belong to these groups, so
// one PopAttrib puts back whatever a render branch changed among them.
constexpr GLbitfield kLineAttribs = GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_CURRENT_BIT;

// The attribute push and the matrix push of one immediate entity.
class ImmediateScope {
public:
    // The mode is kept as render_ so that the destructor pops attributes exactly when they were
    // pushed here. In other modes nothing is saved, so a state change that must not leak has to
    // sit inside a GL_RENDER branch.
    ImmediateScope(GLenum mode, GLbitfield attribs) : render_(mode == GL_RENDER) {
        if (render_) glport::PushAttrib(attribs);
        glport::PushMatrix();
    }
    // Also runs on the early returns for a missing line type, so those paths need no pops of their
    // own.
    ~ImmediateScope() {
        glport::PopMatrix();
        if (render_) glport::PopAttrib();
    }
    // A copy would pop both stacks a second time when it is destroyed.
    ImmediateScope(const ImmediateScope&) = delete;
    ImmediateScope& operator=(const ImmediateScope&) = delete;

private:
    bool render_;
};

void Vertex(const CFPoint& p) { glport::Vertex3d(p.x, p.y, p.z); }

// Arc or circle points in a buffer that grows with the segment count.
std::vector<CFPoint> ArcPoints(const CFPoint& centre, double radius, double startDeg, double endDeg, int segments) {
    std::vector<CFPoint> points;
    // There is one point more than there are segments, for example 37 for 36. The max keeps a zero
    // or negative count from turning into a huge unsigned size.
    points.reserve(static_cast<std::size_t>(std::max(1, segments)) + 1);
    ForEachArcAngle(startDeg, endDeg, segments, [&](double a) {
        points.push_back({static_cast<float>(centre.x + radius * std::cos(a * kDegToRad)),
                          static_cast<float>(centre.y + radius * std::sin(a * kDegToRad)), centre.z});
    });
    return points;
}

}  // namespace

int CDxfPainterGL::DrawPoint(GLenum mode, ACAD_POINT* e) {
    // GL_POINT_BIT is added because the point size set below is not covered by kLineAttribs.
    ImmediateScope scope(mode, kLineAttribs | GL_POINT_BIT);
    if (mode == GL_RENDER) {
        float rgb[3];
        EntityColour(*e, rgb);
        glport::Color3fv(rgb);
        glport::PointSize(3.0f);
        glport::Disable(GL_BLEND);
        glport::Enable(GL_DEPTH_TEST);
    }
    glport::Begin(GL_POINTS);
    Vertex(e->pt);
    glport::End();
    return 1;
}

int CDxfPainterGL::DrawLine(GLenum mode, ACAD_LINE* e) {
    ImmediateScope scope(mode, kLineAttribs);
    if (mode == GL_RENDER) {
        // The type is looked up only while the option is on. With it off, a line is drawn solid
        // even if its type cannot be found; with it on, a missing type ends the method before any
        // vertex is sent.
        if (G_cPainterGLOption.m_nShowLineType) {
            const DXF_LTYPE* type = EntityLineType(*e);
            if (!type) return 0;
            ApplyStipple(*type);
        }
        float rgb[3];
        EntityColour(*e, rgb);
        glport::Color3fv(rgb);
    }
    glport::Begin(GL_LINES);
    Vertex(e->p1);
    Vertex(e->p2);
    glport::End();
    return 1;
}

int CDxfPainterGL::DrawCircle(GLenum mode, ACAD_CIRCLE* e) {
    ImmediateScope scope(mode, kLineAttribs);
    if (mode == GL_RENDER) {
        const DXF_LTYPE* type = EntityLineType(*e);
        if (!type) return 0;
        ApplyStipple(*type);
        float rgb[3];
        EntityColour(*e, rgb);
        glport::Color3fv(rgb);
    }
    const std::vector<CFPoint> points =
        ArcPoints(e->center, e->radius, 0.0, 360.0, G_cPainterGLOption.m_nCircleSegments);
    glport::Begin(GL_LINE_LOOP);
    // The last point, at 360 degrees, repeats the first, and GL_LINE_LOOP closes the ring itself,
    // so it is left out. Writing k + 1 < size() rather than k < size() - 1 keeps an empty buffer
    // from wrapping round.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) Vertex(points[k]);
    glport::End();
    return 1;
}

int CDxfPainterGL::DrawArc(GLenum mode, ACAD_ARC* e) {
    ImmediateScope scope(mode, kLineAttribs);
    if (mode == GL_RENDER) {
        const DXF_LTYPE* type = EntityLineType(*e);
        if (!type) return 0;
        ApplyStipple(*type);
        float rgb[3];
        EntityColour(*e, rgb);
        glport::Color3fv(rgb);
    }
    double end = e->endAngle;
    // Arcs run counterclockwise, so one that crosses zero needs its end moved up a turn: 350 to 10
    // becomes 350 to 370, a sweep of 20 degrees. Equal angles are left alone and give a zero
    // sweep.
    if (end < e->startAngle) end += 360.0;
    const std::vector<CFPoint> points =
        ArcPoints(e->center, e->radius, e->startAngle, end, G_cPainterGLOption.m_nArcSegments);
    glport::Begin(GL_LINE_STRIP);
    for (const CFPoint& p : points) Vertex(p);
    glport::End();
    return 1;
}

int CDxfPainterGL::DrawSolid(GLenum mode, ACAD_SOLID* e) {
    ImmediateScope scope(mode, GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    if (mode == GL_RENDER) {
        // Without lighting and texture the fill shows the plain entity colour, whatever state the
        // caller had on.
        glport::Disable(GL_LIGHTING);
        glport::Disable(GL_TEXTURE_2D);
        glport::Disable(GL_BLEND);
        glport::Enable(GL_LINE_SMOOTH);
        float rgb[3];
        EntityColour(*e, rgb);
        glport::Color3fv(rgb);
    }
    // Four corners as triangles: 1-2-3 is filled, corner 4 starts a
    // triangle that is never completed.
    glport::Begin(GL_TRIANGLES);
    for (const CFPoint& p : e->pts) Vertex(p);
    glport::End();
    return 1;
}

int CDxfPainterGL::Draw3DFace(GLenum mode, ACAD_3DFACE* e) {
    ImmediateScope scope(mode, GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    const bool faces = G_cPainterGLOption.m_n3DFaceStyle == 1;
    if (mode == GL_RENDER) {
        glport::Enable(GL_DEPTH_TEST);
        glport::Enable(GL_LIGHTING);
        // With lighting on, glColor is ignored unless colour material is enabled, so the entity
        // colour set below depends on this.
        glport::Enable(GL_COLOR_MATERIAL);
        glport::Enable(GL_POLYGON_SMOOTH);
        glport::Disable(GL_BLEND);
        glport::ShadeModel(GL_SMOOTH);
        // The wireframe style sends no normal, so its lines are drawn unlit in the plain colour.
        if (!faces) glport::Disable(GL_LIGHTING);
        float rgb[3];
        EntityColour(*e, rgb);
        glport::Color3fv(rgb);
    }
    if (faces) {
        float c[4][3], n[3];
        for (int i = 0; i < 4; ++i) {
            c[i][0] = e->pts[i].x;
            c[i][1] = e->pts[i].y;
            c[i][2] = e->pts[i].z;
        }
        // One normal, taken from the first three corners, serves the whole face, so a face whose
        // fourth corner is off that plane is still shaded as flat.
        spacekernel::view3d::FaceNormal(c[0], c[1], c[2], n);
        glport::Normal3fv(n);
        glport::Begin(GL_TRIANGLE_STRIP);
        // A strip joins each vertex to the two before it. This order gives triangles 0-1-3 and
        // 1-3-2, which together cover the quadrilateral; 0, 1, 2, 3 would give 0-1-2 and 1-2-3,
        // which overlap and leave a gap. If corners 2 and 3 coincide, the second triangle has no
        // area.
        for (int i : {0, 1, 3, 2}) Vertex(e->pts[i]);
    } else {
        glport::Begin(GL_LINE_LOOP);
        for (const CFPoint& p : e->pts) Vertex(p);
    }
    glport::End();
    return 1;
}

int CDxfPainterGL::DrawBlock(GLenum, const DXF_BLOCK* block) {
    if (!block) return 0;
    // Block entities sit relative to the base point, which lands at the
    // origin (as the drawing model places them).
    glport::PushMatrix();
    glport::Translated(-block->base.x, -block->base.y, -block->base.z);
    for (const auto& e : block->entities) DrawEntity(GL_RENDER, e.get());
    glport::PopMatrix();
    return 1;
}

namespace {

// column-major a · b.
std::array<double, 16> MultiplyPlacements(const std::array<double, 16>& a, const std::array<double, 16>& b) {
    // Element (row, column) is stored at column * 4 + row, as OpenGL stores it. The product
    // applies b first: a translation by 5 times a scale of 2 takes x = 1 to 2 and then to 7.
    std::array<double, 16> r{};
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) r[c * 4 + row] += a[k * 4 + row] * b[c * 4 + k];
    return r;
}

std::array<double, 16> PlacementIdentity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

std::array<double, 16> TranslationMatrix(double x, double y, double z) {
    std::array<double, 16> m = PlacementIdentity();
    // Indices 12 to 14 are the fourth column, which holds the translation in this layout.
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

}  // namespace

// Places a block twice in step: on the OpenGL matrix stack for the vertices, and as a matrix in
// m_Inserts for the code that needs the placement as numbers. Children are drawn through
// DrawEntity, so a nested insert comes back here and builds on the top entry of m_Inserts.
int CDxfPainterGL::DrawInsert(GLenum mode, ACAD_INSERT* e) {
    const DXF_BLOCK* block = m_pOwner ? m_pOwner->GetBlock(e->block) : nullptr;
    if (!block) return 0;
    if (static_cast<int>(m_Inserts.size()) >= kMaxBlockNesting) return 0;  // too deep or cyclic

    // Insertion point · rotation about Z · scale (x, y, 1).
    const double a = e->angle * kDegToRad;
    std::array<double, 16> rotation = PlacementIdentity();
    rotation[0] = std::cos(a);
    rotation[1] = std::sin(a);
    rotation[4] = -std::sin(a);
    rotation[5] = std::cos(a);
    std::array<double, 16> scale = PlacementIdentity();
    scale[0] = e->sx;
    scale[5] = e->sy;
    // Worked example: with pt (10, 0, 0), angle 90 and sx 2, the block point (1, 0, 0) is scaled
    // to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2, 0).
    const std::array<double, 16> local =
        MultiplyPlacements(MultiplyPlacements(TranslationMatrix(e->pt.x, e->pt.y, e->pt.z), rotation), scale);
    // Taken by value, because the push_back calls below may reallocate m_Inserts and would
    // invalidate a reference to its last entry.
    const std::array<double, 16> outer = m_Inserts.empty() ? PlacementIdentity() : m_Inserts.back().placement;

    InsertContext context;
    context.highlight = Highlighted(*e);
    // A by-block colour comes from the enclosing insert, a by-layer colour from the insert's own
    // layer, and any other index is used as it is. Colour 7 stands in when there is no enclosing
    // insert or the layer is not found.
    context.colourIndex = e->GetColor() == kColorByBlock   ? (m_Inserts.empty() ? 7 : m_Inserts.back().colourIndex)
                          : e->GetColor() == kColorByLayer ? [&] {
                                const DXF_LAYER* layer = m_pOwner->GetLayer(e->GetLayer());
                                return layer ? layer->color : 7;
                            }()
                                                           : e->GetColor();
    const DXF_LTYPE* type = EntityLineType(*e);
    context.lineType = type ? type->name : "CONTINUOUS";

    glport::PushMatrix();
    // These calls must build the same product as local above; a change to one has to be made in
    // the other, or the tracked placement drifts away from what is drawn.
    glport::Translated(e->pt.x, e->pt.y, e->pt.z);
    glport::Rotated(e->angle, 0, 0, 1);
    glport::Scaled(e->sx, e->sy, 1);
    const std::array<double, 16> throughBase =
        MultiplyPlacements(MultiplyPlacements(outer, local), TranslationMatrix(-block->base.x, -block->base.y, -block->base.z));
    for (const auto& child : block->entities) {
        const int kind = child->GetType();
        // Nested inserts and dimensions are drawn without the base point shift, the other kinds
        // with it. The stored placement and the matrix push below both follow this flag and have
        // to agree.
        const bool direct = kind == DXF_INSERT || kind == DXF_DIMENSION;
        context.placement = direct ? MultiplyPlacements(outer, local) : throughBase;
        // The entry is on the stack only while its child is drawn. Push and pop must stay paired,
        // since the size of m_Inserts is also the nesting depth tested at the top.
        m_Inserts.push_back(context);
        if (!direct) {
            glport::PushMatrix();
            glport::Translated(-block->base.x, -block->base.y, -block->base.z);
        }
        DrawEntity(mode, child.get());
        if (!direct) glport::PopMatrix();
        m_Inserts.pop_back();
    }
    glport::PopMatrix();
    return 1;
}

int CDxfPainterGL::DrawDimension(GLenum mode, ACAD_DIMENSION* e) {
    if (!m_pOwner) return 0;
    // Called before e->block is read, so a block name that it sets on the dimension is the one
    // used below.
    m_pOwner->SetVirtDimInsert(*e);
    ACAD_INSERT insert;
    insert.block = e->block;
    insert.m_strLayer = e->m_strLayer;
    insert.m_nColor = e->m_nColor;
    insert.m_strLType = e->m_strLType;
    insert.m_bHighlight = e->m_bHighlight;
    return DrawInsert(mode, &insert);
}
