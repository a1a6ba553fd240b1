// The painter's dispatch, colours, line types and the whole-drawing pass.

#include "spacekernel/dxf_painter_gl.h"

#include <calcframe/cad_color.h>
#include <glport/pick_names.h>
#include <glport/raster_size.h>
#include <glport/selection.h>
#include <glport/state.h>
#include <glport/hint.h>

#include "dxf_painter_context.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/progress_wnd.h"

#include <algorithm>

// Walks a drawing's entities and either draws each at once or files it in the batch arrays.
// DrawDxf resets the arrays, extents and insert stack, calls DrawEntity for each entity and draws
// the batches last. In GL_SELECT mode DrawEntity wraps an entity in a pick name, which
// PickedEntity later turns back into a pointer. Colours and line types come from the entity, the
// last entry of m_Inserts or a layer of m_pOwner. The options here are global and so shared by all
// painters.
CDxfPainterGLOption G_cPainterGLOption;

// Only the low byte counts, and the result is a grey: 0 gives 0xFFFFFF and 0xFFFFFF gives 0.
unsigned long GetInverseColor(unsigned long rgb) { return (255ul - (rgb & 0xFFul)) * 0x010101ul; }

unsigned short GetLineTypeByIndex(unsigned index) {
    static constexpr unsigned short kPatterns[] = {0xFCFC, 0x07FC, 0x1FFF, 0xFFCC, 0xF0F0, 0xC0C0, 0x5555};
    return index >= 1 && index <= 7 ? kPatterns[index - 1] : 0xFFFF;
}

// Shares its first seven patterns with the free function of the same name but goes on to 11: index
// 8 is 0xF8F8 here and solid there.
unsigned short CDxfPainterGL::GetLineTypeByIndex(unsigned short index) {
    static constexpr unsigned short kPatterns[] = {0xFCFC, 0x07FC, 0x1FFF, 0xFFCC, 0xF0F0, 0xC0C0,
                                                   0x5555, 0xF8F8, 0xFE10, 0xFFE4, 0x3333};
    return index >= 1 && index <= 11 ? kPatterns[index - 1] : 0xFFFF;
}

CDxfPainterGL::CDxfPainterGL() = default;

CDxfPainterGL::~CDxfPainterGL() { ClearAry(); }

void CDxfPainterGL::ClearAry() {
    m_aPoint.clear();
    m_aLine.clear();
    m_aArc.clear();
    m_aCircle.clear();
    m_a3DFaceLine.clear();
    m_a3DFaceFace.clear();
    m_aText.clear();
}

// The names are those of the latest GL_SELECT pass, since DrawDxf clears them when the next one
// starts.
const ACAD_ENTITY* CDxfPainterGL::PickedEntity(GLuint name) const {
    return static_cast<const ACAD_ENTITY*>(m_PickNames.ObjectOf(name));
}

// Inside an insert its highlight decides for all its parts, and the entity's own flag is not
// looked at.
bool CDxfPainterGL::Highlighted(const ACAD_ENTITY& e) const {
    return m_Inserts.empty() ? e.m_bHighlight : m_Inserts.back().highlight;
}

namespace {

// 0x00BBGGRR of an AutoCAD colour index (black outside 1..255).
unsigned long IndexToColorRef(int index) {
    int r = 0, g = 0, b = 0;
    Get_AcadRGB(index, r, g, b);
    return static_cast<unsigned long>(r) | (static_cast<unsigned long>(g) << 8) |
           (static_cast<unsigned long>(b) << 16);
}

}  // namespace

void CDxfPainterGL::EntityColour(const ACAD_ENTITY& e, float rgb[3]) const {
    if (Highlighted(e)) {
        rgb[0] = 1.0f;
        rgb[1] = rgb[2] = 0.0f;
        return;
    }
    unsigned long colour = 0;
    const int own = e.GetColorNew();
    if (own >= 0) {
        // 0xRRGGBB → 0x00BBGGRR.
        const unsigned long v = static_cast<unsigned long>(own);
        // Swaps red and blue: 0xFF8000 becomes 0x0080FF. From here on every branch has the byte
        // order that the background comparison needs.
        colour = ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
    } else if (e.GetColor() == kColorByBlock) {
        // By-block entities take the insert's colour; outside any insert they fall back to 7, as
        // do entities whose layer isn't found.
        colour = IndexToColorRef(m_Inserts.empty() ? 7 : m_Inserts.back().colourIndex);
    } else {
        const DXF_LAYER* layer = m_pOwner ? m_pOwner->GetLayer(e.GetLayer()) : nullptr;
        colour = IndexToColorRef(layer ? layer->color : 7);
    }
    // An entity in the background's colour could not be seen, so it takes the inverse.
    if (colour == m_nBackground) colour = GetInverseColor(m_nBackground);
    float rgba[4];
    RGBToGLColor(static_cast<std::uint32_t>(colour), rgba);
    rgb[0] = rgba[0];
    rgb[1] = rgba[1];
    rgb[2] = rgba[2];
}

const DXF_LTYPE* CDxfPainterGL::EntityLineType(const ACAD_ENTITY& e) const {
    if (!m_pOwner) return nullptr;
    std::string name = e.GetLType();
    // Indirect names are resolved first, to the layer's or the insert's line type, with CONTINUOUS
    // when there is none, because only a concrete name can be looked up in the drawing.
    if (SameName(name, "BYLAYER")) {
        const DXF_LAYER* layer = m_pOwner->GetLayer(e.GetLayer());
        name = layer ? layer->ltype : "CONTINUOUS";
    } else if (SameName(name, "BYBLOCK")) {
        name = m_Inserts.empty() ? "CONTINUOUS" : m_Inserts.back().lineType;
    }
    return m_pOwner->GetLTypeDef(name);
}

// True means that line stippling is now on and stays on; false leaves GL as it was, for a solid
// line.
bool CDxfPainterGL::ApplyStipple(const DXF_LTYPE& type) {
    if (SameName(type.name, "CONTINUOUS") || type.dashes.empty()) return false;
    glport::Enable(GL_LINE_STIPPLE);
    // Three names have patterns of their own. Any other dashed type gets alternating bits
    // stretched by 3, so three pixels on and three off, whatever its dash lengths.
    if (SameName(type.name, "DASHED"))
        glport::LineStipple(1, 0xF8F8);
    else if (SameName(type.name, "DOT"))
        glport::LineStipple(1, 0x3333);
    else if (SameName(type.name, "DASHDOT"))
        glport::LineStipple(1, 0xFE10);
    else
        glport::LineStipple(3, 0xAAAA);
    return true;
}

// Changes GL state without saving it; DrawDxf and DrawBatches both call it inside their own
// PushAttrib. Smoothed lines carry their edge coverage in alpha, which shows only with blending
// on.
void spacekernel::view3d::ApplyLineQuality() {
    if (G_cPainterGLOption.m_nAntiAlias) {
        glport::LineWidth(1.2f);
        glport::Enable(GL_LINE_SMOOTH);
        glport::Enable(GL_BLEND);
        glport::Hint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    } else {
        glport::Enable(GL_DEPTH_TEST);
        glport::LineWidth(0.5f);
    }
}

namespace {

void GrowExtents(CDxfPainterGL& p, const ACAD_ENTITY& e) {
    // An entity without extents must not count, or its unset corners would distort the total.
    if (!e.m_bHasExtents) return;
    p.m_fMaxX = std::max(p.m_fMaxX, e.m_max.x);
    p.m_fMaxY = std::max(p.m_fMaxY, e.m_max.y);
    p.m_fMaxZ = std::max(p.m_fMaxZ, e.m_max.z);
    p.m_fMinX = std::min(p.m_fMinX, e.m_min.x);
    p.m_fMinY = std::min(p.m_fMinY, e.m_min.y);
    p.m_fMinZ = std::min(p.m_fMinZ, e.m_min.z);
}

}  // namespace

int CDxfPainterGL::DrawDxf(GLenum mode, DXF* dxf) {
    if (!dxf) return 0;
    if (m_pProgress) m_pProgress->SetText("正在导入DXF...");
    ClearAry();
    // Starting with the maximum far below the minimum lets the first entity set both. If they are
    // still crossed after the pass, nothing had extents.
    m_fMaxX = m_fMaxY = m_fMaxZ = -1e10f;
    m_fMinX = m_fMinY = m_fMinZ = 1e10f;
    // Cleared for pick passes only, so drawing the scene again does not invalidate the names of
    // the last pick.
    if (mode == GL_SELECT) m_PickNames.Clear();
    m_Inserts.clear();

    glport::PushAttrib(GL_ALL_ATTRIB_BITS);
    spacekernel::view3d::ApplyLineQuality();
    for (int i = 0; i < dxf->GetEntityCount(); ++i) {
        ACAD_ENTITY* e = dxf->GetEntity(i);
        // Must be set before the entity is drawn, as the colour and line type look-ups go through
        // it to the layers.
        m_pOwner = dxf;
        DrawEntity(mode, e);
        if (m_pProgress) m_pProgress->StepIt();
        const int type = e->GetType();
        // Only these four kinds widen the extents; circles, arcs, texts and inserts do not.
        if (type == DXF_POINT || type == DXF_LINE || type == DXF_POLYLINE || type == DXF_3DFACE)
            GrowExtents(*this, *e);
    }
    if (m_nBatch == 1 && mode == GL_RENDER) DrawBatches();  // a pick pass fills no arrays
    glport::PopAttrib();
    return 1;
}

int CDxfPainterGL::DrawEntity(GLenum mode, ACAD_ENTITY* e) {
    if (!e) return 0;
    if (mode != GL_SELECT && mode != GL_RENDER) return 1;
    const CDxfPainterGLOption& o = G_cPainterGLOption;
    const int type = e->GetType();
    if (mode == GL_SELECT) {
        // Entities with an index of 0 or below can't be picked, nor can the four kinds tested
        // next.
        if (e->GetGJIndex() <= 0) return 1;
        if (type == DXF_TEXT || type == DXF_INSERT || type == DXF_DIMENSION || type == DXF_HATCH) return 1;
        // Hidden kinds leave before a name is pushed. Each early return in this method has to stay
        // above PushName, or the name stack would no longer match the PopName at the end.
        const bool gated = (type == DXF_POINT && !o.m_nShowPoint) || (type == DXF_LINE && !o.m_nShowLine) ||
                           (type == DXF_CIRCLE && !o.m_nShowCircle) || (type == DXF_ARC && !o.m_nShowArc) ||
                           (type == DXF_POLYLINE && !o.m_nShowPolyline) ||
                           (type == DXF_3DFACE && !o.m_nShow3DFace);
        if (gated) return 1;
        const GLuint name = m_PickNames.NameOf(e);
        if (name == 0) return 1;  // every name of the pass is taken
        glport::PushName(name);
    }
    // Inside an insert the batch records are placed through its transform
    // (see Place); everything else is drawn under its matrix.
    const bool batched = mode == GL_RENDER && m_nBatch == 1;
    switch (type) {
        case DXF_POINT:
            if (o.m_nShowPoint) batched ? FormPointAry(static_cast<ACAD_POINT*>(e), m_aPoint)
                                        : DrawPoint(mode, static_cast<ACAD_POINT*>(e));
            break;
        case DXF_LINE:
            if (o.m_nShowLine) batched ? FormLineAry(static_cast<ACAD_LINE*>(e), m_aLine)
                                       : DrawLine(mode, static_cast<ACAD_LINE*>(e));
            break;
        case DXF_TEXT:
            if (o.m_nShowText) {
                // Only text style 0 is batched, which matches the test in DrawBatches; other
                // styles are drawn at once even in batch mode.
                if (batched && o.m_nTextStyle == 0)
                    FormTextAry(static_cast<ACAD_TEXT*>(e), m_aText);
                else
                    DrawTextA(mode, static_cast<ACAD_TEXT*>(e));
            }
            break;
        case DXF_CIRCLE:
            if (o.m_nShowCircle) batched ? FormCircleAry(static_cast<ACAD_CIRCLE*>(e), m_aCircle)
                                         : DrawCircle(mode, static_cast<ACAD_CIRCLE*>(e));
            break;
        case DXF_ARC:
            if (o.m_nShowArc) batched ? FormArcAry(static_cast<ACAD_ARC*>(e), m_aArc)
                                      : DrawArc(mode, static_cast<ACAD_ARC*>(e));
            break;
        case DXF_POLYLINE:
            // Polylines, like solids, inserts, dimensions and hatches, have no batch form and are
            // drawn at once, before the arrays that follow at the end of the pass.
            if (o.m_nShowPolyline) DrawPolyline(mode, static_cast<ACAD_POLYLINE*>(e));
            break;
        case DXF_SOLID: DrawSolid(mode, static_cast<ACAD_SOLID*>(e)); break;
        case DXF_3DFACE:
            // When batching, style 0 files the outline and style 1 the filled face, in separate
            // arrays; any other style files nothing.
            if (!o.m_nShow3DFace) break;
            if (!batched)
                Draw3DFace(mode, static_cast<ACAD_3DFACE*>(e));
            else if (o.m_n3DFaceStyle == 0)
                Form3DFaceAryLine(static_cast<ACAD_3DFACE*>(e), m_a3DFaceLine);
            else if (o.m_n3DFaceStyle == 1)
                Form3DFaceAryFace(static_cast<ACAD_3DFACE*>(e), m_a3DFaceFace);
            break;
        case DXF_INSERT: DrawInsert(mode, static_cast<ACAD_INSERT*>(e)); break;
        case DXF_DIMENSION: DrawDimension(mode, static_cast<ACAD_DIMENSION*>(e)); break;
        case DXF_HATCH: DrawHatch(mode, static_cast<ACAD_HATCH*>(e)); break;
        default: break;
    }
    if (mode == GL_SELECT) glport::PopName();
    return 1;
}
