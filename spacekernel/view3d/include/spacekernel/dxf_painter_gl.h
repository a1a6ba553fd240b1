#pragma once
// CDxfPainterGL: draws an in-memory drawing (DXF) or a contour field (CChang)
// through the GL seam, normally into a display list of the window.
//
// Two render styles: batched (m_nBatch == 1), where points, lines, arcs,
// circles, 3DFACEs and shape-font text are gathered into interleaved vertex
// arrays and drawn with a handful of DrawArrays calls at the end of DrawDxf;
// and immediate, where every entity is drawn at once between Begin and End.
// A GL_SELECT pass names each pickable entity (pick index > 0) by the
// painter's pick-name table; the table stays valid until the next select
// pass of DrawDxf, so a display list of that pass keeps working with it.
//
// Entity colours: the entity's colour as 0xRRGGBB, BYLAYER through its
// layer, BYBLOCK through the insert it is drawn by (index 7 at top level);
// a colour equal to the background is drawn in GetInverseColor(background),
// a highlighted entity pure red.

#include <cstdint>
#include <vector>

#include <GL/gl.h>
#include <calcframe/chang.h>
#include <calcframe/dxf.h>
#include <glport/pick_names.h>

#include "spacekernel_export.h"

class CYqProgressWnd;

// Interleaved records for GL_C3F_V3F and GL_C4F_N3F_V3F.
struct GLVertexC3V3 {
    float r, g, b;
    float x, y, z;
};
struct GLVertexC4N3V3 {
    float r, g, b, a;
    float nx, ny, nz;
    float x, y, z;
};
using GLVertexC3V3Array = std::vector<GLVertexC3V3>;
using GLVertexC4N3V3Array = std::vector<GLVertexC4N3V3>;

// What the painter draws and how; one global set shared by every window.
class SPACEKERNEL_EXPORT CDxfPainterGLOption {
public:
    // The options table; the options change only when the user confirms.
    // The dialog's result (1 confirmed).
    int SetUpOptionParam();

    std::int32_t m_nSimplifyWhileMoving = 0;  // draw the extents box only while the view moves
    std::int32_t m_nAntiAlias = 0;
    std::int32_t m_nShowPoint = 1;
    std::int32_t m_nShowLine = 1;
    std::int32_t m_nShowLineType = 0;  // stipple on lines
    std::int32_t m_nShowArc = 1;
    std::int32_t m_nArcSegments = 10;
    std::int32_t m_nShowCircle = 1;
    std::int32_t m_nCircleSegments = 20;
    std::int32_t m_nShowPolyline = 1;
    std::int32_t m_nShowText = 0;
    std::int32_t m_nTextStyle = 0;  // 0 shape font, 1 Western 3D font, 2 flat bitmap text
    std::int32_t m_nShow3DFace = 1;
    std::int32_t m_n3DFaceStyle = 0;  // 0 edges, 1 faces
};

SPACEKERNEL_EXPORT extern CDxfPainterGLOption G_cPainterGLOption;

// (255 − red byte) × 0x010101 of a 0x00BBGGRR colour: a grey.
SPACEKERNEL_EXPORT unsigned long GetInverseColor(unsigned long rgb);
// Stipple pattern of a line-type index (1..7 dashes, others solid).
SPACEKERNEL_EXPORT unsigned short GetLineTypeByIndex(unsigned index);

class SPACEKERNEL_EXPORT CDxfPainterGL {
public:
    CDxfPainterGL();
    virtual ~CDxfPainterGL();
    CDxfPainterGL(const CDxfPainterGL&) = delete;
    CDxfPainterGL& operator=(const CDxfPainterGL&) = delete;

    // mode GL_RENDER or GL_SELECT; 0 for null, else 1.
    int DrawDxf(GLenum mode, DXF* dxf);
    // One entity of m_pOwner (set by DrawDxf; callers drawing single
    // entities set it themselves).
    int DrawEntity(GLenum mode, ACAD_ENTITY* e);
    // Triangles coloured by value: the maximum AutoCAD colour 10, the
    // minimum 200 (a field of one value: all 10).
    int DrawChang(GLenum mode, CChang* field);
    // Every entity of the block, translated by its base point.
    int DrawBlock(GLenum mode, const DXF_BLOCK* block);
    void ClearAry();

    // The entity named in the last select pass, null for a name not issued.
    const ACAD_ENTITY* PickedEntity(GLuint name) const;
    const glport::PickNames& PickNames() const { return m_PickNames; }

    // Shape-font strokes of a text into out (text style 0); 0 when its
    // style is missing, else 1.
    int FormTextAry(ACAD_TEXT* t, GLVertexC3V3Array& out);
    // Text styles 1 and 2 in render mode; 0 when the style is missing.
    int DrawTextA(GLenum mode, ACAD_TEXT* t);

    static unsigned short GetLineTypeByIndex(unsigned short index);

    CYqProgressWnd* m_pProgress = nullptr;
    DXF* m_pOwner = nullptr;
    float m_fMaxX = -1e10f, m_fMaxY = -1e10f, m_fMaxZ = -1e10f;
    float m_fMinX = 1e10f, m_fMinY = 1e10f, m_fMinZ = 1e10f;
    int m_nBatch = 1;
    unsigned long m_nBackground = 255;  // 0x00BBGGRR

    GLVertexC3V3Array m_aPoint;
    GLVertexC3V3Array m_aLine;
    GLVertexC3V3Array m_aArc;
    GLVertexC3V3Array m_aCircle;
    GLVertexC3V3Array m_a3DFaceLine;
    GLVertexC4N3V3Array m_a3DFaceFace;
    GLVertexC3V3Array m_aText;

private:
    struct InsertContext;

    int DrawPoint(GLenum mode, ACAD_POINT* e);
    int DrawLine(GLenum mode, ACAD_LINE* e);
    int DrawCircle(GLenum mode, ACAD_CIRCLE* e);
    int DrawArc(GLenum mode, ACAD_ARC* e);
    int DrawPolyline(GLenum mode, ACAD_POLYLINE* e);
    int DrawSolid(GLenum mode, ACAD_SOLID* e);
    int Draw3DFace(GLenum mode, ACAD_3DFACE* e);
    int DrawInsert(GLenum mode, ACAD_INSERT* e);
    int DrawDimension(GLenum mode, ACAD_DIMENSION* e);
    int DrawHatch(GLenum mode, ACAD_HATCH* e);
    void DrawBatches() const;

    int FormPointAry(ACAD_POINT* e, GLVertexC3V3Array& out);
    int FormLineAry(ACAD_LINE* e, GLVertexC3V3Array& out);
    int FormArcAry(ACAD_ARC* e, GLVertexC3V3Array& out);
    int FormCircleAry(ACAD_CIRCLE* e, GLVertexC3V3Array& out);
    int Form3DFaceAryLine(ACAD_3DFACE* e, GLVertexC3V3Array& out);
    int Form3DFaceAryFace(ACAD_3DFACE* e, GLVertexC4N3V3Array& out);

    // Colour of an entity (rules above) as GL floats.
    void EntityColour(const ACAD_ENTITY& e, float rgb[3]) const;
    bool Highlighted(const ACAD_ENTITY& e) const;
    // The entity's line type after BYLAYER/BYBLOCK, looked up in the owner;
    // null when missing.
    const DXF_LTYPE* EntityLineType(const ACAD_ENTITY& e) const;
    // Stipple for a line type; true when it enabled one.
    static bool ApplyStipple(const DXF_LTYPE& type);
    // A point of an entity as a batch record position: through the inserts
    // it is drawn by (the batch arrays are drawn after them).
    void Place(double x, double y, double z, float out[3]) const;

    glport::PickNames m_PickNames;
    // Inserts being drawn, innermost last.
    std::vector<InsertContext> m_Inserts;
};
